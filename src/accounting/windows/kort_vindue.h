#pragma once
// The item cards of the accounting module on the screen: a subwindow of the main window's area, 730 x 480,
// showing an item-card model (accounting/forms/kort_form.h): the header and input grids, the numbered
// tabs with "&Opret", "&Slet", "<<  &Forrige" and "&Næste  >>", and below a splitter the sums with the
// person filter. The window passes keys, clicks, focus changes and drops to the model; chooser and note
// requests run as queued calls after the event that made them.

#include <functional>
#include <memory>

#include "accounting/forms/hjaelp_numre.h"
#include "accounting/forms/kort_form.h"
#include "accounting/windows/pr_main_form.h"
#include "ui/qt/sdi_main.h"

class QMenu;
class QPushButton;
class QTabBar;

namespace quarel::ui {
class GridView;
}

namespace quarel::accounting::windows {

class TfKort : public ui::TfKWSDICh, public forms::SkaermVindue, public PRValiderbar {
  Q_OBJECT

 public:
  TfKort(TMainForm& main, const QString& navn, const forms::KortFormTabel& tabel);
  ~TfKort() override;

  forms::KortFormModel& Model() { return *model_; }
  ui::GridView& HeaderView() { return *headerView_; }
  ui::GridView& InputView() { return *inputView_; }
  QTabBar& Faner() { return *faner_; }
  // "&Handler..." of the securities; none on the other cards.
  QPushButton* HandelKnap() { return handel_; }

  // forms::SkaermVindue
  forms::PRSkaermType SkaermType() const override { return model_->Tabel().type; }
  void SaetHjaelpTag(std::string_view kontrol, std::int32_t nummer) override;
  // PRValiderbar
  bool ValidateInput() override;
  // ui::TfKWSDICh
  bool FormCloseQuery() override;

 protected:
  bool eventFilter(QObject* objekt, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void Aktiveret(QMdiSubWindow* vindue);
  void FokusSkiftet(QWidget* fra, QWidget* til);
  // Tabs and buttons as the model has them, then the focus where the model puts it.
  void Opdater();
  void Fokus();
  void AabnNote();
  void TilpasBredder();
  void Handler();

  TMainForm& main_;
  std::unique_ptr<forms::KortFormModel> model_;
  ui::GridView* headerView_;
  ui::GridView* inputView_;
  ui::GridView* sumView_;
  QTabBar* faner_;
  QPushButton* opret_;
  QPushButton* slet_;
  QPushButton* forrige_;
  QPushButton* naeste_;
  QPushButton* aktieIndk_ = nullptr;
  QPushButton* handel_ = nullptr;
  QMenu* popup_;
  QAction* lommeregner_;
  QAction* separator_;
  QAction* hvadErDet_;
  int hjaelpNummer_ = -1;
  bool opdaterer_ = false;
};

// The sub-window of a row's box on the screen type's card, for the item at element of its list; returns when it
// has closed.
using KortRaekkeVindue = std::function<void(TMainForm& main, int raekke, int element)>;
void RegistrerKortRaekkeVindue(forms::PRSkaermType type, KortRaekkeVindue vindue);

// Registers the openers of the item cards with the main window's commands.
void RegistrerKortVinduer(TMainForm& main);
void FjernKortVinduer();

}  // namespace quarel::accounting::windows
