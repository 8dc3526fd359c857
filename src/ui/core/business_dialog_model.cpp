/*
 * Holds the logic of the business dialogs apart from their controls: editing with a backup,
 * validation, warnings, the save question and a tabbed list of items. Data moves through
 * ObjToControls when something is shown and back through ControlsToObj before it is validated.
 * ModalAncModel handles one object from EditObject to CloseQuery, while DynamicTabModel saves and
 * checks the selected item before it moves to another. OKTrykket steers closing in both and is
 * cleared when closing is refused.
 */
#include "ui/core/business_dialog_model.h"

#include "base/texts.h"
#include "platform/user_interaction.h"

namespace quarel::ui {

namespace {

const char* const kSkalOverrides = "Metoden må ikke kaldes direkte (skal overrides)";

void VisAdvarsel(const std::string& text) {
  platform::userInteraction().showMessage(platform::MessageKind::Warning, "", text);
}

}  // namespace

std::string BoolTekst(bool value) { return value ? "@@TRUE@@" : "@@FALSE@@"; }

// ---- BusinessAncModel

BusinessAncModel::~BusinessAncModel() { TAppController::Instance().AfmeldDialog(this); }

void BusinessAncModel::VisFejl(const std::string& text) {
  platform::userInteraction().showMessage(platform::MessageKind::Error, "", base::StrBeforeNul(text));
}

// The object is kept by pointer and must outlive its use here. OnEditObject runs before the backup
// is taken, so what the handler changes in the object is part of the backup and survives a later
// discard.
void BusinessAncModel::EditObject(TBusinessObj& obj, std::uint8_t mode, int context) {
  businessObj_ = &obj;
  Mode = mode;
  Kontekst = context;
  if (OnEditObject) OnEditObject(*this);
  backup_ = obj.CreateNew(nullptr);
  backup_->Assign(obj, Mode, 0, Kontekst);
}

void BusinessAncModel::Activated() { TAppController::Instance().RegistrerAktivDialog(this); }

// Stops at the first kind that fails, so at most one error is shown. With silent set, the caller
// still gets the result and the errorIndex, but no message.
bool BusinessAncModel::ValiderTyper(TBusinessObj& obj, const std::vector<int>& kinds, int& errorIndex, bool silent,
                                    int context, int mode) {
  for (int kind : kinds) {
    std::string message;
    if (!obj.Validate(nullptr, kind, errorIndex, message, context, mode)) {
      if (!silent) VisFejl(message);
      return false;
    }
  }
  return true;
}

bool BusinessAncModel::VisAdvarsler(TBusinessObj& obj, const std::vector<int>& kinds, bool silent, int context,
                                    int mode) {
  std::vector<std::string> warnings;
  // The warnings of all kinds are gathered before the first is shown. The result tells whether
  // there were any, also when silent keeps them from the user.
  for (int kind : kinds) obj.Advarsler(nullptr, kind, warnings, context, mode);
  if (!silent)
    for (const std::string& line : warnings) VisAdvarsel(line);
  return !warnings.empty();
}

// ---- ModalAncModel

void ModalAncModel::FormShow() {
  Kasseret = false;
  if (IndlaesVedVisning && BusinessObj() != nullptr) ObjToControls(*BusinessObj());
}

bool ModalAncModel::CloseQuery() {
  if (!KontrolVedLuk) return true;
  return LukKontrol({0, 1}, {0, 1}, Kontekst, Mode);
}

ModalAncModel::GemSvar ModalAncModel::SpoergOmGem() {
  // Pressing OK already answers the question, so the user is not asked again. Callers must
  // therefore test OKTrykket as well as the answer Gem.
  if (!IsModified() || OKTrykket) return GemSvar::IkkeSpurgt;
  using platform::Answer;
  const Answer answer = platform::userInteraction().ask(
      platform::MessageKind::Information, "", GemSpoergsmaal,
      platform::Yes | platform::No | platform::Cancel, Answer::Yes);
  if (answer == Answer::Yes) return GemSvar::Gem;
  if (answer == Answer::No) {
    Kasseret = true;
    // Answering No puts the object back to the state EditObject saved, using the same Mode and
    // Kontekst.
    if (BusinessObj() != nullptr && Backup() != nullptr) BusinessObj()->Assign(*Backup(), Mode, 0, Kontekst);
    return GemSvar::Kasser;
  }
  return GemSvar::Fortryd;
}

bool ModalAncModel::LukKontrol(const std::vector<int>& validationKinds, const std::vector<int>& warningKinds,
                               int context, int mode) {
  if (BusinessObj() == nullptr) throw EfBusinessAnc("BusinessObj er ikke assigned");
  bool canClose = true;
  const GemSvar svar = SpoergOmGem();
  if (svar == GemSvar::Fortryd) canClose = false;
  // Without OK or a Yes, the controls are neither copied nor validated: an unmodified dialog
  // closes at once, and a discarded one keeps the restored object.
  if (canClose && (OKTrykket || svar == GemSvar::Gem)) {
    int errorIndex = -1;
    bool ok = true;
    try {
      ControlsToObj(*BusinessObj());
    } catch (const EBusinessObjError& e) {
      VisFejl(e.what());
      ok = false;
    }
    if (ok) ok = ValiderTyper(*BusinessObj(), validationKinds, errorIndex, false, context, mode);
    if (!ok) {
      // The index stays -1 when no field was pointed out, as when ControlsToObj raised, and the
      // focus is then left alone.
      if (errorIndex >= 0) FocusError(errorIndex);
      canClose = false;
    } else {
      VisAdvarsler(*BusinessObj(), warningKinds, false, context, mode);
    }
  }
  // Without this reset, the next attempt to close would count as OK and skip the save question.
  if (!canClose) OKTrykket = false;
  return canClose;
}

// ---- DynamicTabModel

DynamicTabModel::DynamicTabModel() {
  // The single-object load and close check of ModalAncModel are switched off, because FormShow and
  // CloseQuery here work on the selected item instead.
  IndlaesVedVisning = false;
  KontrolVedLuk = false;
}

void DynamicTabModel::ObjToControls(TBusinessObj&) { throw EfBusinessAnc(kSkalOverrides); }
void DynamicTabModel::ControlsToObj(TBusinessObj&) { throw EfBusinessAnc(kSkalOverrides); }
TBusinessObj* DynamicTabModel::NewItem() { throw EfBusinessAnc(kSkalOverrides); }
void DynamicTabModel::DeleteItem(TBusinessObj*&) { throw EfBusinessAnc(kSkalOverrides); }
int DynamicTabModel::ItemCount() { throw EfBusinessAnc(kSkalOverrides); }
TBusinessObj* DynamicTabModel::GetItem(int) { throw EfBusinessAnc(kSkalOverrides); }

std::string DynamicTabModel::TabCaption(TBusinessObj&, int index) { return std::to_string(index + 1); }

bool DynamicTabModel::ShowMessage(const std::string& text) {
  VisAdvarsel(text);
  return true;
}

TBusinessObj* DynamicTabModel::AktueltElement() {
  if (selected_ < 0 || selected_ >= ItemCount()) return nullptr;
  return GetItem(selected_);
}

void DynamicTabModel::BuildTabs() {
  tabs_.clear();
  const int n = ItemCount();
  for (int i = 0; i < n; ++i) tabs_.push_back(TabCaption(*GetItem(i), i));
  // Keeps the selection inside the list: with index 2 selected and two items left it becomes 1,
  // with none left -1, and with items again 0.
  if (selected_ >= n) selected_ = n - 1;
  if (selected_ < 0 && n > 0) selected_ = 0;
}

void DynamicTabModel::ShowSelected() {
  if (TBusinessObj* item = AktueltElement()) ObjToControls(*item);
}

void DynamicTabModel::UpdateButtons() {
  const int n = ItemCount();
  navigate_ = n > 1;
  delete_ = n >= 1;
  client_ = n >= 1;
}

void DynamicTabModel::Changed() {
  if (OnChanged) OnChanged();
}

void DynamicTabModel::FormShow() {
  ModalAncModel::FormShow();
  ListeAendret = false;
  // An empty list gets one item to show. The flag lets CloseQuery remove it again if the user
  // leaves it untouched.
  if (ItemCount() == 0) {
    NewItem();
    NytElementVedVisning = true;
  }
  selected_ = 0;
  BuildTabs();
  ShowSelected();
  UpdateButtons();
  Changed();
}

bool DynamicTabModel::SelectTab(int index) {
  if (index == selected_ || index < 0 || index >= ItemCount()) return index == selected_;
  // The current item must be saved before selected_ changes, since GemAktuelt writes the controls
  // into the item selected_ points to. A failure keeps the old tab.
  if (!GemAktuelt() || !ElementKontrol()) return false;
  selected_ = index;
  ShowSelected();
  Changed();
  return true;
}

void DynamicTabModel::MoveBy(int step) {
  const int n = ItemCount();
  if (n < 1 || !GemAktuelt() || !ElementKontrol()) return;
  // Wraps round at both ends, also for a negative step: with three items, -1 from index 0 gives 2,
  // and +1 from 2 gives 0.
  selected_ = ((selected_ + step) % n + n) % n;
  ShowSelected();
  Changed();
}

void DynamicTabModel::Prev() { MoveBy(-1); }
void DynamicTabModel::Next() { MoveBy(1); }

void DynamicTabModel::Insert() {
  if (!GemAktuelt() || !ElementKontrol()) return;
  TBusinessObj* item = NewItem();
  // Relies on NewItem placing the new item last in the list.
  const int index = ItemCount() - 1;
  tabs_.push_back(TabCaption(*item, index));
  selected_ = index;
  ShowSelected();
  UpdateButtons();
  ListeAendret = true;
  Changed();
}

void DynamicTabModel::Delete() {
  TBusinessObj* item = AktueltElement();
  if (item == nullptr) return;
  using platform::Answer;
  if (platform::userInteraction().ask(platform::MessageKind::Information, "", SletSpoergsmaal,
                                      platform::Yes | platform::No, Answer::Yes) != Answer::Yes)
    return;
  DeleteItem(item);
  // All captions are rebuilt because the default ones are numbers that shift after a deletion. The
  // selected index is kept where possible, so the following item takes the place of the deleted
  // one.
  BuildTabs();
  ShowSelected();
  UpdateButtons();
  ListeAendret = true;
  Changed();
}

bool DynamicTabModel::CloseQuery() {
  bool canClose = ModalAncModel::CloseQuery();
  GemSvar svar = GemSvar::IkkeSpurgt;
  if (!IsModified()) {
    if (NytElementVedVisning && !OKTrykket && ItemCount() == 1) {
      TBusinessObj* untouched = GetItem(0);
      DeleteItem(untouched);
    }
  } else {
    svar = SpoergOmGem();
    if (svar == GemSvar::Fortryd) canClose = false;
  }
  // Saving follows OK or a Yes, but ElementKontrol below runs only after OK. A No closes without
  // saving the controls.
  if (canClose && (OKTrykket || svar == GemSvar::Gem)) canClose = GemAktuelt();
  if (canClose && OKTrykket) canClose = ElementKontrol();
  if (!canClose) OKTrykket = false;
  return canClose;
}

bool DynamicTabModel::GemAktuelt() {
  TBusinessObj* item = AktueltElement();
  if (item == nullptr) return true;
  try {
    // The controls are copied before validation, so an item that fails already holds the new
    // values.
    ControlsToObj(*item);
  } catch (const EBusinessObjError& e) {
    VisFejl(e.what());
    return false;
  }
  int errorIndex = -1;
  if (!ValiderTyper(*item, {0, 1}, errorIndex, false, 0, 0)) {
    if (errorIndex >= 0) FocusError(errorIndex);
    return false;
  }
  // Kinds 0 and 1 are validated, but warnings are shown for kind 1 alone, and they do not stop the
  // save.
  VisAdvarsler(*item, {1}, false, 0, 0);
  return true;
}

}  // namespace quarel::ui
