#pragma once
// The logic of the business-object dialogs, without a screen: the dialog that edits one business object
// and keeps a backup for Cancel (BusinessAncModel), the modal dialog with its close check and save
// prompt (ModalAncModel), and the tabbed editor of a list of objects (DynamicTabModel). The Qt forms
// (ui/qt/business_forms.h) hold such a model and forward the virtual hooks to their controls; a test
// derives from the model and answers the hooks itself. Boxes and questions go through the installed
// platform::UserInteraction.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/core/business_obj.h"

namespace quarel::ui {

// The texts that stand for a checked and an unchecked box when controls are compared as texts.
std::string BoolTekst(bool value);

class BusinessAncModel {
 public:
  BusinessAncModel() = default;
  virtual ~BusinessAncModel();
  BusinessAncModel(const BusinessAncModel&) = delete;
  BusinessAncModel& operator=(const BusinessAncModel&) = delete;

  TBusinessObj* BusinessObj() const { return businessObj_; }
  TBusinessObj* Backup() const { return backup_.get(); }
  // Given with the object and passed on unchanged to its copy, validation and warning operations.
  std::uint8_t Mode = 1;
  int Kontekst = 0;
  // Size limits in pixels; 0 means none.
  int MinHoejde = 0, MaksHoejde = 0, MinBredde = 0, MaksBredde = 0;
  // Called when a new object is set.
  std::function<void(BusinessAncModel&)> OnEditObject;

  // Fill the controls from the object; store the controls into the object (may raise
  // EBusinessObjError). Empty in the base.
  virtual void ObjToControls(TBusinessObj&) {}
  virtual void ControlsToObj(TBusinessObj&) {}
  // Sets the object and takes a backup copy of it.
  virtual void EditObject(TBusinessObj& obj, std::uint8_t mode, int context);
  virtual bool IsModified() { return false; }
  // Puts the cursor on the control of the error.
  virtual void FocusError(int) {}

  // The dialog was activated: it goes in front of the controller's recent dialogs.
  void Activated();
  // Validates each kind in turn until one fails; unless silent the failure is shown in an error box.
  bool ValiderTyper(TBusinessObj& obj, const std::vector<int>& kinds, int& errorIndex, bool silent, int context,
                    int mode);
  // Collects the warnings of the kinds; unless silent each is shown in a warning box. True when any.
  bool VisAdvarsler(TBusinessObj& obj, const std::vector<int>& kinds, bool silent, int context, int mode);

 protected:
  // An error box with the part of the text before any character 0.
  static void VisFejl(const std::string& text);

 private:
  TBusinessObj* businessObj_ = nullptr;
  std::unique_ptr<TBusinessObj> backup_;
};

class ModalAncModel : public BusinessAncModel {
 public:
  bool OKTrykket = false;
  // Fill the controls when the dialog is shown.
  bool IndlaesVedVisning = true;
  // Run the close check when the dialog closes.
  bool KontrolVedLuk = true;
  // The user chose not to save.
  bool Kasseret = false;
  std::string GemSpoergsmaal = "Billedets data er ændrede. Skal ændringerne gemmes?";

  virtual void FormShow();
  void OkClicked() { OKTrykket = true; }
  // May the dialog close now? Runs the close check when KontrolVedLuk.
  virtual bool CloseQuery();
  // The close check: the save prompt for a changed object closed without OK (No restores the object
  // from the backup), then on OK or Yes the store of the controls and the validation of the kinds, and
  // the warnings. False keeps the dialog open, with OK cleared.
  bool LukKontrol(const std::vector<int>& validationKinds, const std::vector<int>& warningKinds, int context,
                  int mode);

 protected:
  enum class GemSvar { IkkeSpurgt, Gem, Kasser, Fortryd };
  // The save prompt when the object changed and OK was not pressed; "No" restores the object.
  GemSvar SpoergOmGem();
};

// The tabbed editor of a list: one tab per item, Previous/Next wrapping round, Insert and Delete.
class DynamicTabModel : public ModalAncModel {
 public:
  DynamicTabModel();

  // An empty first item was made when the dialog was shown.
  bool NytElementVedVisning = false;
  // Items were inserted or deleted.
  bool ListeAendret = false;
  std::string SletSpoergsmaal = "Slet?";

  // A descendant fills and stores the controls of one item; the base raises EfBusinessAnc.
  void ObjToControls(TBusinessObj&) override;
  void ControlsToObj(TBusinessObj&) override;
  bool IsModified() override { return ListeAendret; }

  // A warning box with the text; true.
  virtual bool ShowMessage(const std::string& text);
  // The list operations of the descendant; the base raises EfBusinessAnc.
  virtual TBusinessObj* NewItem();
  virtual void DeleteItem(TBusinessObj*& item);
  virtual int ItemCount();
  virtual TBusinessObj* GetItem(int index);
  virtual std::string TabCaption(TBusinessObj& item, int index);
  // A descendant's further check of the shown item, after it stored and validated, before another item
  // is shown and before closing by OK; false keeps the item. True in the base.
  virtual bool ElementKontrol() { return true; }

  // The state the form shows.
  const std::vector<std::string>& Tabs() const { return tabs_; }
  int Selected() const { return selected_; }
  bool PrevEnabled() const { return navigate_; }
  bool NextEnabled() const { return navigate_; }
  bool DeleteEnabled() const { return delete_; }
  bool ClientVisible() const { return client_; }
  // The item of the selected tab, or none.
  TBusinessObj* AktueltElement();

  void FormShow() override;
  // A tab chosen by the user: allowed only when the current item stores and checks out.
  bool SelectTab(int index);
  void Prev();
  void Next();
  void Insert();
  void Delete();
  bool CloseQuery() override;
  // Stores and checks the selected item; true when there is none.
  bool GemAktuelt();

  // Called whenever tabs, selection or buttons changed, for the form to redraw.
  std::function<void()> OnChanged;

 private:
  void BuildTabs();
  void ShowSelected();
  void UpdateButtons();
  void Changed();
  void MoveBy(int step);

  std::vector<std::string> tabs_;
  int selected_ = -1;
  bool navigate_ = false;
  bool delete_ = false;
  bool client_ = false;
};

}  // namespace quarel::ui
