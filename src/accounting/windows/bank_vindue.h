#pragma once
// The bank accounts' windows on the screen: "Bankmellemværender" from the main window's command, its modal
// interest window from the button "R&enter..." and the modal part-year window of an account's net interest.

#include <memory>
#include <string>

#include "accounting/forms/delaar_form.h"
#include "accounting/windows/pr_main_form.h"
#include "ui/qt/kw_dialogs.h"

class QMenu;
class QPushButton;

namespace quarel::ui {
class GridView;
}

namespace quarel::accounting::windows {

// "Delår": the part-year settings of one amount in one line above its sums, with "&Standard", OK, Annuller
// and the help button.
class TfDelAar : public ui::TfKWDlg {
  Q_OBJECT

 public:
  TfDelAar(TMainForm& main, TDelAarObj& delAar, double beloeb, const std::string& tekst, QWidget* ejer);
  ~TfDelAar() override;

  forms::DelAarModel& Model() { return *model_; }
  ui::GridView& InputView() { return *inputView_; }
  void done(int r) override;

 protected:
  bool eventFilter(QObject* objekt, QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  TMainForm& main_;
  std::unique_ptr<forms::DelAarModel> model_;
  ui::GridView* inputView_;
  ui::GridView* sumView_;
  QPushButton* standard_;
  QMenu* popup_;
  QAction* sorter_;
  QAction* hvadErDet_;
  int hjaelpNummer_ = -1;
  bool lukket_ = false;
};

// "Bankmellemværender" behind the main window's command, its interest window behind "R&enter..." and the
// part-year window as its accounts' second cell action.
void RegistrerBankVinduer(TMainForm& main);

// Runs the part-year window; returns when it has closed.
void KoerDelAar(TMainForm& main, TDelAarObj& delAar, double beloeb, const std::string& tekst, QWidget* ejer);

}  // namespace quarel::accounting::windows
