#pragma once
// The transfer listing window ("Resultater", "Selvangivelse" when opened as a window): the SK lines that the transfer
// would write into the tax return, in the table handler's grid, printed or previewed through the section writer with
// the accounting module's header and footer. One window at a time.

#include <QPointer>
#include <memory>

#include "accounting/calc/context.h"
#include "accounting/shell/sk_liste.h"
#include "customer_data/work_areas.h"
#include "accounting/windows/ud_tabel_vindue.h"

namespace quarel::accounting::windows {

class TableHandlerView;

class TfUdSK : public TfUdTabelVindue {
  Q_OBJECT

 public:
  static constexpr int kHjaelp = 6000;

  explicit TfUdSK(ui::TfKWSDI* main);
  ~TfUdSK() override;

  // The listing window while one exists.
  static TfUdSK* Aktuel();

  void FyldTabel(std::unique_ptr<base::TObjList> list);
  void VisPerson1Kolonne(bool vis) { tabel_.VisPerson1Kolonne(vis); }
  void VisPerson2Kolonne(bool vis) { tabel_.VisPerson2Kolonne(vis); }
  // The printout from the grid's rows, with the header and footer of the definition files.
  void OpbygUdskrift() override;

  TUdSKTabel& Tabel() { return tabel_; }
  ui::GridModel& Grid() { return *grid_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool Registreret() const override;

 private:
  TUdSKTabel tabel_;
  std::unique_ptr<ui::GridModel> grid_;
  TableHandlerView* view_ = nullptr;
};

// The open customer's master data and tax data for the print codes of the header and footer, on work areas of a
// printout's own.
std::unique_ptr<customer_data::Beregningsomraader> KundensOmraader();

// Mode 1 prints at once, 2 previews (printing when the user chooses so), 3 opens the window. False when there is
// nothing to show ("Der er ingen resultater at vise på nuværende tidspunkt."). An open listing closes first.
bool UdfyldSKListe(TAcctContext& k, ui::TfKWSDI& main, int mode);

}  // namespace quarel::accounting::windows
