#pragma once
// The accounting module's main window (TMainForm) on the window framework's main window: the menus and
// the tool strip built from the module's command table, the caption and enabling of the model, the
// commands turned into the model's calls with the dialogs they need, and the answers of the tax module
// that come over the module's own channel.

#include <map>
#include <string>

#include "accounting/forms/skaerm_tabeller.h"
#include "accounting/forms/skatte_forbindelse.h"
#include "accounting/hint.h"
#include "accounting/shell/pr_hoved.h"
#include "ui/qt/person_valg.h"
#include "ui/qt/sdi_main.h"

class QAction;

namespace quarel::ui {
class OnlineLinks;
}

namespace quarel::accounting::windows {

// An input window that checks its entries before the module saves and closes.
class PRValiderbar {
 public:
  virtual ~PRValiderbar() = default;
  // False keeps the user on the window.
  virtual bool ValidateInput() = 0;
};

// The header (hoved) or footer definition of the accounting printouts ("HeadPR14.dat", "FootPR14.dat" in the
// settings folder); a missing file first gets its default.
void RedigerSidehoved(bool hoved, const std::string& indstillinger);

class TMainForm : public ui::TfKWSDI, public forms::SkatteForbindelse {
  Q_OBJECT

 public:
  explicit TMainForm(PRHoved& model, QWidget* parent = nullptr);
  ~TMainForm() override;

  PRHoved& Model() { return model_; }
  // The command of that item name; nullptr when the window has none.
  QAction* Kommando(const std::string& navn) const;
  void OpdaterMenuer();
  // The first activation: the first start's migration, then the customer of "/K="; the program ends with
  // 18 when the opening refuses.
  void FoersteAktivering();
  bool Aabnet() const { return aabnet_; }
  // The session ends the program (every signal that ends it comes here): the dialogs are left unanswered and
  // nothing is asked; the close runs as a user's does, and without saving when a window refuses.
  void AfslutVedSignal();
  void BringForrest();
  int GangeFremhaevet() const { return fremhaevet_; }
  // A message of the module's own channel.
  void Kanalbesked(const platform::ChannelMessage& m);
  // The tax module's screen 3526, 3527 or 3528, the window disabled until its answer (or the tax module's end).
  void VisSkatSkaerm(std::uint32_t kode) override;
  // The shell's calculation; a transfer error is shown and counts as no calculation.
  std::optional<tax_exchange::SkatTilPRRec> BeregnSkat() override;
  // How often a waiting screen request looks whether the tax module still runs (ms).
  int SkaermTjek = 1'000;
  ui::TPersonValg& PersonValg() { return personValg_; }
  // The input tips; with VisHint on, those of the input window in front (none for its screen type: nothing).
  THint& Hint() { return hint_; }
  void VisIndtastningsTips();
  // With VisHint on, the input tip of the screen type (none: nothing).
  void VisIndtastningsTips(forms::PRSkaermType type);

  void miSystemSetupClick();
  void miHjaelpClick(int emne);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void miPrintClick() override;
  void miPreviewClick() override;
  void miChoosePrinterClick() override;

 private:
  void ByggMenuer();
  void ByggVaerktoejslinje();
  void ByggOnline();
  bool ValiderAlleVinduer();

  PRHoved& model_;
  ui::TPersonValg personValg_{this};
  THint hint_;
  std::map<std::string, QAction*> kommandoer_;
  ui::OnlineLinks* onlineLinks_ = nullptr;
  bool aabnet_ = false;
  bool lukker_ = false;
  bool afsluttes_ = false;  // the session ends the program: nothing is asked
  int fremhaevet_ = 0;
};

}  // namespace quarel::accounting::windows
