#pragma once
// The business-object dialogs on Qt. A descendant fills its controls from the object (ObjToControls),
// stores them back (ControlsToObj, may raise EBusinessObjError), says whether anything changed
// (IsModified) and puts the cursor on a failing control (FocusError); the close check, the backup for
// Cancel, the save prompt and the list handling are the models of ui/core/business_dialog_model.h.
//
// TfModalAnc: the modal dialog with "OK", "Annuller" and "&Hjælp" below its client panel. TfDynamicTab:
// the tabbed editor of a list, one tab per item at the bottom of the client panel and "&Forrige",
// "&Næste", "&Indsæt", "&Slet" beside it.

#include <QString>
#include <memory>
#include <string>

#include "ui/core/business_dialog_model.h"
#include "ui/qt/base_dialog.h"

class QPushButton;
class QTabBar;
class QWidget;

namespace quarel::ui {

// The text of a control for comparing it before and after editing: an edit's or combo box's text, a
// check box's or radio button's BoolTekst; any other control raises base::Exception
// "'<class>' is unsupported in 'GetVisualControlStr'".
std::string GetVisualControlStr(const QWidget& control);

class TfBusinessAnc : public TfQDBaseDialog {
  Q_OBJECT

 public:
  ~TfBusinessAnc() override;

  virtual void ObjToControls(TBusinessObj&) {}
  virtual void ControlsToObj(TBusinessObj&) {}
  virtual bool IsModified() { return false; }
  virtual void FocusError(int) {}

  // Sets the object to edit and takes its backup.
  void EditObject(TBusinessObj& obj, std::uint8_t mode = 1, int context = 0);
  BusinessAncModel& Model() { return *model_; }

 protected:
  TfBusinessAnc(const QString& name, QWidget* parent, std::unique_ptr<BusinessAncModel> model);
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<BusinessAncModel> model_;
};

class TfModalAnc : public TfBusinessAnc {
  Q_OBJECT

 public:
  TfModalAnc(const QString& name, QWidget* parent = nullptr);

  ModalAncModel& Modal() { return static_cast<ModalAncModel&>(Model()); }
  // The descendant's controls go here.
  QWidget* ClientPanel() const { return clientPanel_; }
  QPushButton* btnOK() const { return btnOK_; }
  QPushButton* btnCancel() const { return btnCancel_; }
  QPushButton* btnHelp() const { return btnHelp_; }
  int HelpContext = 0;

  // Closes only when the close check allows it.
  void done(int result) override;

 protected:
  TfModalAnc(const QString& name, QWidget* parent, std::unique_ptr<ModalAncModel> model);
  void showEvent(QShowEvent* event) override;
  QWidget* BottomPanel() const { return bottomPanel_; }

 private:
  void Build();
  void ArrangeTabOrder();

  QWidget* clientPanel_ = nullptr;
  QWidget* bottomPanel_ = nullptr;
  QPushButton* btnOK_ = nullptr;
  QPushButton* btnCancel_ = nullptr;
  QPushButton* btnHelp_ = nullptr;
};

class TfDynamicTab : public TfModalAnc {
  Q_OBJECT

 public:
  TfDynamicTab(const QString& name, QWidget* parent = nullptr);

  DynamicTabModel& Tabs() { return static_cast<DynamicTabModel&>(Model()); }
  // The descendant's controls of one item go here (above the tabs).
  QWidget* ItemPanel() const { return itemPanel_; }
  QTabBar* TabControl() const { return tabBar_; }
  QPushButton* btnPrev() const { return btnPrev_; }
  QPushButton* btnNext() const { return btnNext_; }
  QPushButton* btnInsert() const { return btnInsert_; }
  QPushButton* btnDelete() const { return btnDelete_; }

  // A descendant must give these; the base raises EfBusinessAnc.
  void ObjToControls(TBusinessObj&) override;
  void ControlsToObj(TBusinessObj&) override;
  virtual TBusinessObj* NewItem();
  virtual void DeleteItem(TBusinessObj*& item);
  virtual int ItemCount();
  virtual TBusinessObj* GetItem(int index);
  virtual std::string TabCaption(TBusinessObj& item, int index);
  // The further check of the shown item (DynamicTabModel::ElementKontrol).
  virtual bool ElementKontrol();

 private:
  void Refresh();

  QWidget* itemPanel_;
  QTabBar* tabBar_;
  QPushButton* btnPrev_;
  QPushButton* btnNext_;
  QPushButton* btnInsert_;
  QPushButton* btnDelete_;
  bool refreshing_ = false;
};

}  // namespace quarel::ui
