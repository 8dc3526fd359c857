#pragma once
// The business module's main window (TMainForm) on the window framework's main
// window: the menus built from the module's command table, the tool buttons,
// the caption and menu state of the model, and the commands turned into the
// model's calls with the dialogs they need.

#include <QPointer>
#include <map>
#include <memory>
#include <string>

#include "business/shell/virk_hoved.h"
#include "ui/qt/sdi_main.h"

class QAction;

namespace quarel::ui {
class OnlineLinks;
}

namespace quarel::business {

class TMainForm : public ui::TfKWSDI {
  Q_OBJECT

 public:
  explicit TMainForm(shell::VirkHoved& model, QWidget* parent = nullptr);
  ~TMainForm() override;

  shell::VirkHoved& Model() { return model_; }
  // The command of that item name; nullptr when the window has none.
  QAction* Kommando(const std::string& navn) const;
  // The caption and the enabling of every command from the model.
  void OpdaterMenuer();
  // The first activation's step: the customer of "/K=" opened; the program ends
  // with 18 when the opening refuses.
  void FoersteAktivering();
  bool Aabnet() const { return aabnet_; }
  // The session ends the program: what changed is saved, no question is asked,
  // and the program ends as after a close.
  void Afslut();
  // Raised by a second copy's notice.
  void BringForrest();
  int GangeFremhaevet() const { return fremhaevet_; }
  // The notice of what the save could not hand over to the tax module, with its
  // print button.
  void VisOverfoertTekst(const std::vector<std::string>& linjer);

  // ---- commands
  void miSystemSetupClick();
  void miImportClick();
  void miNulstilClick();
  void miOverfoerClick(int art);
  void miDispClick(shell::Disposition art, const char* navn);
  void miHjaelpClick(int emne);
  // The help handler of the main window's own requests (kKontekstAnmodning,
  // kIndholdAnmodning): the current screen's own help, else the topic.
  void HjaelpHaendelse(int kommando, int emne);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* objekt, QEvent* event) override;
  void miCalculatorClick() override;
  // The print selection for the persons with businesses.
  void miPrintClick() override;
  // The open screens closed first (one may refuse), then the printer's set-up.
  void miChoosePrinterClick() override;

 private:
  void ByggMenuer();
  void ByggVaerktoejslinje();
  void ByggHjaelpemenu();
  void Hjemmeside();

  shell::VirkHoved& model_;
  std::map<std::string, QAction*> kommandoer_;
  bool aabnet_ = false;
  bool lukker_ = false;
  int fremhaevet_ = 0;
  ui::OnlineLinks* onlineLinks_ = nullptr;
};

// Prints the notice's lines as plain text on the program's printer.
bool UdskrivOverfoertTekst(const std::vector<std::string>& linjer, QWidget* parent = nullptr);

}  // namespace quarel::business
