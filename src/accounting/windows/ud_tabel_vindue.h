#pragma once
// The ancestor of the accounting module's results windows that show a table and print it through the section
// writer with the module's header and footer: the print component and its preview, "&Udskriv" and "&Vis udskrift"
// (portrait, 1 cm margins; a warning and nothing printed without a printer), and the window closing itself when the
// main window or another window of the area becomes active, though not while its own print run or preview is open.

#include <QPointer>
#include <memory>
#include <string>

#include "print/prog_print.h"
#include "print/section_writer.h"
#include "print/table_print.h"
#include "ui/qt/sdi_main.h"

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace quarel::accounting::windows {

class TfUdTabelVindue : public ui::TfKWSDICh {
  Q_OBJECT

 public:
  TfUdTabelVindue(const QString& navn, ui::TfKWSDI* main);
  ~TfUdTabelVindue() override;

  // The printout in a new section writer, from what the window shows now.
  virtual void OpbygUdskrift() = 0;
  void PrnBtnClick();
  void VisPrnBtnClick();

  print::THiPrintNT& HiPrintNT() { return *hiPrint_; }
  print::TProgPrint ProgPrint1;
  print::TTablePrint TablePrint1;
  QPushButton* PrnBtn = nullptr;
  QPushButton* VisPrnBtn = nullptr;

 protected:
  // The content's column (tables first) and the button row under it.
  QVBoxLayout* Indhold() { return indhold_; }
  QHBoxLayout* Knapper() { return knapper_; }
  // A new section writer bound to the print component; the previous one goes.
  print::THiPrintNT& NyUdskrift();
  // The module's header and footer files on the writer.
  void SidehovedFod(print::THiPrintNT& hp) const;
  // The print setting "Grafik"; off, its default, while the program has no settings.
  static bool Grafik();
  // Whether this window is the one of its kind registered now: only that one closes itself when left.
  virtual bool Registreret() const = 0;

 private:
  bool HarPrinter();
  // Printed, or with vis previewed and printed when the user chooses so there.
  void Udskriv(bool vis);
  void OmraadeAktiveret(QMdiSubWindow* vindue);

  QVBoxLayout* indhold_ = nullptr;
  QHBoxLayout* knapper_ = nullptr;
  std::unique_ptr<print::TViewPrint0> viewPrint1_;
  std::unique_ptr<print::THiPrintNT> hiPrint_ = std::make_unique<print::THiPrintNT>();
  std::string hovedFil_, fodFil_;
  bool udskriver_ = false;  // its own print run or preview is open
  bool lukker_ = false;
};

}  // namespace quarel::accounting::windows
