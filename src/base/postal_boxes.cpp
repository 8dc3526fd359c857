#include "base/postal_boxes.h"

#include <algorithm>
#include <typeinfo>

#include "base/numbers.h"
#include "base/postal_data.h"
#include "base/texts.h"
#include "platform/codec.h"

namespace quarel::base {

namespace {

// Same text without regard to case, as the platform's combo box compares.
bool SameText(std::string_view a, std::string_view b) { return UpperStr(a) == UpperStr(b); }

bool BeginsWith(std::string_view text, std::string_view prefix) {
  return UpperStr(text).starts_with(UpperStr(prefix));
}

// The part of text after its first n characters.
std::string AfterChars(std::string_view text, std::size_t n) {
  const std::u32string chars = platform::utf8ToCodePoints(text);
  if (n >= chars.size()) return {};
  return platform::codePointsToUtf8(std::u32string_view(chars).substr(n));
}

std::uint16_t IntegerValue(std::string_view value) {
  bool ok = false;
  const std::int32_t number = StrToLong(value, ok);
  if (!ok) throw EConvertError("'" + std::string(value) + "' is not a valid integer value");
  return static_cast<std::uint16_t>(number);
}

bool MunicipalityOffered(const TSortedObjBase& item, const TPostByKomLink* link) {
  const auto* kom = dynamic_cast<const TKomObj*>(&item);
  if (!kom || !link) return false;
  const std::uint16_t year = link->AppYear();
  const bool notReplaced = kom->FoersteAar == 0 || kom->FoersteAar > year;
  const bool exists = kom->StartAar > 2000 && kom->StartAar <= year;
  return notReplaced && exists;
}

}  // namespace

// ---- The box ----

TBaseComboBox::~TBaseComboBox() {
  if (link_) link_->ForgetBox(this);
}

int TBaseComboBox::Kind() const {
  const std::type_info& type = typeid(*this);
  if (type == typeid(TPostNrComboBox)) return pbkPostNr;
  if (type == typeid(TByNavnComboBox)) return pbkByNavn;
  if (type == typeid(TKomNavnComboBox)) return pbkKomNavn;
  if (type == typeid(TKomNrComboBox)) return pbkKomNr;
  return -1;
}

void TBaseComboBox::RaiseWrongType(const char* operation) const {
  throw Exception(std::string(operation) + ": Wrong combobox type. Type = " + ClassName());
}

void TBaseComboBox::SetLink(TPostByKomLink* value) {
  if (value == link_) return;
  const int kind = Kind();
  if (kind < 0) RaiseWrongType("TBaseComboBox.SetLink");
  if (value) {
    TBaseComboBox* previous = value->GetBox(kind);
    if (previous && previous != this) previous->SetLink(nullptr);
  }
  // The old link must not keep a box that now follows another.
  if (link_) link_->ForgetBox(this);
  link_ = value;
  if (value) value->RegisterBox(kind, this);
}

void TBaseComboBox::CallNotifyChange() {
  if (!link_) return;
  switch (Kind()) {
    case pbkPostNr: link_->PostNrChanged(); break;
    case pbkByNavn: link_->ByNavnChanged(); break;
    case pbkKomNavn: link_->KomNavnChanged(); break;
    case pbkKomNr: link_->KomNrChanged(); break;
    default: RaiseWrongType("TBaseComboBox.CallNotifyChange");
  }
}

void TBaseComboBox::Change() {
  if (OnChange) OnChange();
  CallNotifyChange();
}

void TBaseComboBox::Selected() {
  if (OnClick) OnClick();
  if (OnSelect) {
    OnSelect();
  } else {
    Change();
  }
}

void TBaseComboBox::StateChanged() const {
  if (OnStateChanged) OnStateChanged();
}

void TBaseComboBox::UserEdit(std::string_view text) {
  text_ = text;
  itemIndex_ = IndexOfItem(text_);
  Change();
}

void TBaseComboBox::UserPick(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  SetItemIndex(index);
  Selected();
}

void TBaseComboBox::DoExit() {
  if (TextIsItem()) return;
  if (IndexOfItem(DefaultValue) >= 0) {
    SelectText(DefaultValue);
  } else {
    text_.clear();
    itemIndex_ = -1;
    StateChanged();
  }
}

bool TBaseComboBox::SelectText(std::string_view text) {
  if (text.empty()) {
    itemIndex_ = -1;
    text_.clear();
    StateChanged();
    Change();
    return false;
  }
  const int index = IndexOfPrefix(text);
  if (index < 0) return false;
  const bool changed = index != itemIndex_;
  itemIndex_ = index;
  text_ = std::string(text) + AfterChars(items_[index], platform::utf8ToCodePoints(text).size());
  StateChanged();
  if (changed) Selected();
  return true;
}

std::uint16_t TBaseComboBox::GetNumber() const {
  bool ok = false;
  const std::int32_t number = StrToLong(text_, ok);
  return ok && number >= 0 && number <= 65535 ? static_cast<std::uint16_t>(number) : kUkendtNr;
}

void TBaseComboBox::FillFromList(const TSortedObjList& list) {
  items_.clear();
  text_.clear();
  itemIndex_ = -1;
  // A thousand post codes are shown once, not once per item.
  for (std::int32_t i = 0; i < list.Count(); ++i) {
    const TSortedObjBase& item = list.GetSorted(i);
    if (AcceptItem(item)) InsertItem(ItemText(item));
  }
  StateChanged();
}

void TBaseComboBox::SetItemIndex(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) {
    itemIndex_ = -1;
    text_.clear();
  } else {
    itemIndex_ = index;
    text_ = items_[index];
  }
  StateChanged();
}

void TBaseComboBox::Clear() {
  items_.clear();
  text_.clear();
  itemIndex_ = -1;
  StateChanged();
}

void TBaseComboBox::AddItem(std::string_view text) {
  InsertItem(text);
  StateChanged();
}

void TBaseComboBox::InsertItem(std::string_view text) {
  auto at = items_.end();
  if (sorted_) {
    at = std::upper_bound(items_.begin(), items_.end(), text,
                          [](std::string_view a, const std::string& b) { return CompareTextDanish(a, b) < 0; });
  }
  const int index = static_cast<int>(at - items_.begin());
  items_.insert(at, std::string(text));
  if (itemIndex_ >= index) ++itemIndex_;
}

void TBaseComboBox::SetSorted(bool value) {
  if (value == sorted_) return;
  sorted_ = value;
  if (!sorted_) return;
  const std::string selected = itemIndex_ >= 0 ? items_[itemIndex_] : std::string();
  std::stable_sort(items_.begin(), items_.end(),
                   [](const std::string& a, const std::string& b) { return CompareTextDanish(a, b) < 0; });
  if (itemIndex_ >= 0) itemIndex_ = static_cast<int>(std::find(items_.begin(), items_.end(), selected) - items_.begin());
  StateChanged();
}

int TBaseComboBox::IndexOfItem(std::string_view text) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (SameText(items_[i], text)) return static_cast<int>(i);
  }
  return -1;
}

int TBaseComboBox::IndexOfPrefix(std::string_view prefix) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (BeginsWith(items_[i], prefix)) return static_cast<int>(i);
  }
  return -1;
}

// ---- The four kinds ----

bool TPostNrComboBox::AcceptItem(const TSortedObjBase& item) const {
  return dynamic_cast<const TPostNrByNavnObj*>(&item) != nullptr;
}

std::string TPostNrComboBox::ItemText(const TSortedObjBase& item) const {
  return PostNrToStr(dynamic_cast<const TPostNrByNavnObj&>(item).PostNr);
}

bool TByNavnComboBox::AcceptItem(const TSortedObjBase& item) const {
  return dynamic_cast<const TPostNrByNavnObj*>(&item) != nullptr;
}

std::string TByNavnComboBox::ItemText(const TSortedObjBase& item) const {
  return dynamic_cast<const TPostNrByNavnObj&>(item).ByNavn;
}

bool TKomNavnComboBox::AcceptItem(const TSortedObjBase& item) const { return MunicipalityOffered(item, Link()); }

std::string TKomNavnComboBox::ItemText(const TSortedObjBase& item) const {
  return dynamic_cast<const TKomObj&>(item).KomNavn;
}

bool TKomNrComboBox::AcceptItem(const TSortedObjBase& item) const { return MunicipalityOffered(item, Link()); }

std::string TKomNrComboBox::ItemText(const TSortedObjBase& item) const {
  return std::to_string(dynamic_cast<const TKomObj&>(item).KomNr);
}

// ---- The link's side ----

TBaseComboBox* TPostByKomLink::GetBox(int kind) const { return kind >= 0 && kind < 4 ? boxes_[kind] : nullptr; }

void TPostByKomLink::RegisterBox(int kind, TBaseComboBox* box) {
  if (kind < 0 || kind >= 4) return;
  boxes_[kind] = box;
  if (std::find(followers_.begin(), followers_.end(), box) == followers_.end()) followers_.push_back(box);
}

void TPostByKomLink::ForgetBox(const TBaseComboBox* box) {
  for (auto*& slot : boxes_) {
    if (slot == box) slot = nullptr;
  }
  std::erase(followers_, box);
}

void TPostByKomLink::FillBox(TBaseComboBox* box, const TSortedObjList& list) {
  if (box) box->FillFromList(list);
}

void TPostByKomLink::FillAllBoxes() {
  if (std::all_of(std::begin(boxes_), std::end(boxes_), [](const TBaseComboBox* b) { return b == nullptr; })) return;
  LoadIfDeferred();
  FillBox(boxes_[pbkPostNr], *postNrList_);
  FillBox(boxes_[pbkByNavn], *byNavnList_);
  FillBox(boxes_[pbkKomNavn], *komNavnList_);
  FillBox(boxes_[pbkKomNr], *komNrList_);
}

void TPostByKomLink::SetKomLinkToPostBy(bool value) {
  if (value == komLinkToPostBy_) return;
  komLinkToPostBy_ = value;
  LinkBoxes(boxes_[pbkPostNr] ? boxes_[pbkPostNr] : boxes_[pbkByNavn]);
}

void TPostByKomLink::LinkBoxes(TBaseComboBox* box) {
  if (!box) return;
  LoadIfDeferred();
  TBaseComboBox* name = boxes_[pbkKomNavn];
  TBaseComboBox* number = boxes_[pbkKomNr];
  if (!komLinkToPostBy_) {
    if (name) name->SetSorted(false);
    const std::string nameText = name ? name->Text() : std::string();
    const std::string numberText = number ? number->Text() : std::string();
    FillBox(name, *komNavnList_);
    FillBox(number, *komNrList_);
    if (name) name->SelectText(nameText);
    if (number) number->SelectText(numberText);
    return;
  }

  const TPostNrByNavnObj* entry = nullptr;
  if (box->Kind() == pbkPostNr) entry = FindPostNr(box->GetNumber());
  if (box->Kind() == pbkByNavn) entry = FindByNavn(box->Text());
  if (name) name->Clear();
  if (number) number->Clear();
  if (!entry) return;

  for (std::int32_t i = 0; i < entry->KomNumre.Count(); ++i) {
    const TKomObj* kom = FindKomNr(entry->KomNumre.ItemAs<TKomNrObj>(i).KomNr);
    if (!kom) continue;
    if (name && name->AcceptItem(*kom)) name->AddItem(kom->KomNavn);
    if (number && number->AcceptItem(*kom)) number->AddItem(std::to_string(kom->KomNr));
  }
  if (!name) return;
  name->SetSorted(true);
  // A town named after its municipality, perhaps with a district after it, chooses that one.
  int choice = -1;
  if (const TBaseComboBox* town = boxes_[pbkByNavn]) {
    const auto& items = name->Items();
    for (std::size_t i = 0; i < items.size() && choice < 0; ++i) {
      if (BeginsWith(town->Text(), items[i])) choice = static_cast<int>(i);
    }
  }
  if (choice < 0 && !name->Items().empty()) choice = 0;
  if (choice >= 0) name->SelectText(name->Items()[choice]);
}

void TPostByKomLink::PostNrChanged() {
  TBaseComboBox* post = boxes_[pbkPostNr];
  if (!post) return;
  if (TBaseComboBox* town = boxes_[pbkByNavn]) {
    town->SetItemIndex(post->TextIsItem() ? town->IndexOfItem(GetByNavn(post->GetNumber())) : -1);
  }
  LinkBoxes(post);
}

void TPostByKomLink::ByNavnChanged() {
  TBaseComboBox* town = boxes_[pbkByNavn];
  if (!town) return;
  if (TBaseComboBox* post = boxes_[pbkPostNr]) {
    post->SetItemIndex(town->TextIsItem() ? post->IndexOfItem(PostNrToStr(GetPostNr(town->Text()))) : -1);
  }
  LinkBoxes(town);
}

void TPostByKomLink::KomNavnChanged() {
  TBaseComboBox* name = boxes_[pbkKomNavn];
  TBaseComboBox* number = boxes_[pbkKomNr];
  if (!name || !number) return;
  number->SetItemIndex(name->TextIsItem() ? number->IndexOfItem(std::to_string(GetKomNr(name->Text()))) : -1);
}

void TPostByKomLink::KomNrChanged() {
  TBaseComboBox* name = boxes_[pbkKomNavn];
  TBaseComboBox* number = boxes_[pbkKomNr];
  if (!name || !number) return;
  name->SetItemIndex(number->TextIsItem() ? name->IndexOfItem(GetKomNavn(number->GetNumber())) : -1);
}

bool TPostByKomLink::SetBoxValue(int kind, std::string_view value) {
  TBaseComboBox* box = GetBox(kind);
  if (!box) return false;
  std::string normalised;
  switch (kind) {
    case pbkPostNr:
      if (GetPostNr(GetByNavn(IntegerValue(value))) != kUkendtNr) normalised = value;
      break;
    case pbkByNavn: normalised = GetByNavn(GetPostNr(value)); break;
    case pbkKomNavn: normalised = GetKomNavn(GetKomNr(value)); break;
    case pbkKomNr: {
      const std::uint16_t komNr = GetKomNr(GetKomNavn(IntegerValue(value)));
      if (komNr != kUkendtNr) normalised = std::to_string(komNr);
      break;
    }
    default: break;
  }
  if (!TrimBlanks(normalised).empty()) return box->SelectText(normalised);
  box->SelectText({});
  return false;
}

bool TPostByKomLink::InitControls(std::uint16_t postNr, std::string_view byNavn, std::string_view komNavn,
                                  std::uint16_t komNr) {
  bool address = SetBoxValue(pbkPostNr, PostNrToStr(postNr));
  if (!address) address = SetBoxValue(pbkByNavn, byNavn);
  bool municipality = SetBoxValue(pbkKomNavn, komNavn);
  if (!municipality) municipality = SetBoxValue(pbkKomNr, std::to_string(komNr));
  return address || municipality;
}

void TPostByKomLink::UnlinkBoxes() {
  for (auto*& box : boxes_) box = nullptr;
}

}  // namespace quarel::base
