#pragma once
// The information-slip dialog on the screen: modal, 730 x 480, on the tabbed dialog of the window framework (its tab
// row, its Previous, Next, New and Delete buttons and its OK, Annuller and help), around the slip model
// (accounting/forms/opl_seddel.h): the top fields, the point table in the one grid with the director box on row 17,
// and the pop-up menu. The buttons and tabs are wired to the slip model, whose rules they follow.

#include <memory>

#include "accounting/forms/opl_seddel.h"
#include "accounting/windows/pr_main_form.h"
#include "ui/qt/business_forms.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;

namespace quarel::ui {
class GridView;
}

namespace quarel::accounting::windows {

class TfIndOpl : public ui::TfDynamicTab {
  Q_OBJECT

 public:
  TfIndOpl(TMainForm& main, int person);
  ~TfIndOpl() override;

  forms::OplSeddelModel& Model() { return *model_; }
  ui::GridView& InputView() { return *inputView_; }
  QLineEdit& SENrField() { return *seNr_; }
  QLineEdit& BilagNrField() { return *bilagNr_; }
  QCheckBox& NoteCheckbox() { return *note_; }
  QCheckBox& DirektoerBoks() { return *direktoer_; }

  // Closes only when the slip model lets it (the equal-slips warning may keep it open).
  void done(int result) override;
  // The framework's list of items is not used: the slips are the model's tabs.
  int ItemCount() override { return 0; }
  ui::TBusinessObj* NewItem() override { return nullptr; }
  void ObjToControls(ui::TBusinessObj&) override {}
  void ControlsToObj(ui::TBusinessObj&) override {}

 protected:
  bool eventFilter(QObject* objekt, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void Opdater();
  void VisHoved();
  void FokusTabel();
  void AabnNote();
  void FokusSkift(QWidget* gammel, QWidget* ny);

  TMainForm& main_;
  std::unique_ptr<forms::OplSeddelModel> model_;
  QWidget* topPanel_ = nullptr;
  QLineEdit* seNr_ = nullptr;
  QLineEdit* bilagNr_ = nullptr;
  QCheckBox* note_ = nullptr;
  QCheckBox* direktoer_ = nullptr;
  ui::GridView* inputView_ = nullptr;
  QMenu* popup_ = nullptr;
  QAction* lommeregner_ = nullptr;
  QAction* separator_ = nullptr;
  QAction* hvadErDet_ = nullptr;
  int hjaelpNummer_ = -1;
  bool opdaterer_ = false;
  bool lukket_ = false;
};

}  // namespace quarel::accounting::windows
