/*
 * Implements business objects that link to owner and children by plain pointers, a list that runs
 * the same operations over its items, and the registry of live objects and dialogs. Constructors
 * enter the object in the registry, and the destructor walks it to remove the dying object from
 * the other objects' child lists. Copying takes two steps, a virtual CreateNew for the right class
 * and then a virtual Assign for the data; Clone and the list's deep copy both go that way. Save
 * and the stream constructors must handle the same fields in the same order.
 */
#include "ui/core/business_obj.h"

#include <algorithm>

#include "base/obj_list.h"
#include "base/obj_values.h"
#include "base/strm_dsk.h"

namespace quarel::ui {

// ---- TAppController

TAppController& TAppController::Instance() {
  // Built on first use: a business object with static lifetime registers in its constructor, so
  // the controller is complete before it and destroyed after it.
  static TAppController controller;
  return controller;
}

void TAppController::RegistrerAktivDialog(BusinessAncModel* dialog) {
  recent_.insert(recent_.begin(), dialog);
  // The eleventh entry leaves the newest 9, so the next activation makes 10 and drops nothing.
  if (recent_.size() > kRecentLimit) recent_.resize(kRecentLimit - 1);
}

void TAppController::AfmeldDialog(BusinessAncModel* dialog) { std::erase(recent_, dialog); }

void TAppController::RegistrerObjekt(TBusinessObj* obj) { objects_.push_back(obj); }

void TAppController::AfmeldObjekt(TBusinessObj* obj) { std::erase(objects_, obj); }

// ---- TBusinessObj

TBusinessObj::TBusinessObj(TBusinessObj* owner) {
  // Names the base only; the constructor of TBusinessObjClass runs later and overwrites it with
  // the descendant's name.
  KlasseTekst = base::ClassNameOf(typeid(TBusinessObj));
  SaetEjer(owner);
  TAppController::Instance().RegistrerObjekt(this);
}

// Owner and children are not part of the record, so a loaded object starts with neither.
TBusinessObj::TBusinessObj(base::TStrmDskObj& s) : TObjStrmBase(s) {
  KopierBoern = s.ReadU8();
  SammenlignBoern = s.ReadU8();
  KlasseTekst = s.ReadNextIDAs<base::TObjString>(base::TObjString::kRegId)->GetValue();
  TAppController::Instance().RegistrerObjekt(this);
}

// Children are not freed, they only lose their owner. The owner test matters because a child
// shared through Assign may belong to another object.
TBusinessObj::~TBusinessObj() {
  for (TBusinessObj* child : children_)
    if (child->owner_ == this) child->owner_ = nullptr;
  // Assign can share children between objects: no list may keep pointing at this one.
  TAppController& controller = TAppController::Instance();
  controller.AfmeldObjekt(this);
  // This sweep also reaches the owner's child list. Its cost grows with the number of live
  // objects.
  for (TBusinessObj* obj : controller.AlleObjekter()) std::erase(obj->children_, this);
}

// Null detaches the object. Setting the same owner again moves it to the end of that owner's
// children, which matters where Equals compares them in order.
void TBusinessObj::SaetEjer(TBusinessObj* owner) {
  if (owner_ != nullptr) std::erase(owner_->children_, this);
  owner_ = owner;
  if (owner_ != nullptr) owner_->children_.push_back(this);
}

bool TBusinessObj::IsClassOf(const TBusinessObj&) const { return true; }

void TBusinessObj::Assign(const TBusinessObj& source, int, int, int) {
  // The test is virtual and asked of the destination: a list refuses a plain TBusinessObj, while a
  // plain TBusinessObj accepts a list.
  if (!IsClassOf(source))
    throw EBusinessObjError(source.ClassNameStr() + " er ikke assignment kompatibel med " + ClassNameStr());
  KlasseTekst = source.KlasseTekst;
  // The destination's flag decides, and the shared children keep their owner.
  if (KopierBoern != 0 && &source != this) children_ = source.children_;
}

bool TBusinessObj::Equals(const TBusinessObj& other, int mode, int extra, int context) const {
  if (!IsClassOf(other)) return false;
  // With 0, two objects of a fitting class count as equal here; descendants must compare their own
  // data.
  if (SammenlignBoern == 0) return true;
  if (children_.size() != other.children_.size()) return false;
  for (std::size_t i = 0; i < children_.size(); ++i) {
    switch (SammenlignBoern) {
      case 1:
        if (children_[i] != other.children_[i]) return false;
        break;
      case 2:
        if (!children_[i]->Equals(*other.children_[i], mode, extra, context)) return false;
        break;
      default:
        // Reached only with a value above 2 and at least one child on each side.
        throw EBusinessObjError("Der opstod en ukendt fejl");
    }
  }
  return true;
}

std::unique_ptr<TBusinessObj> TBusinessObj::CreateNew(TBusinessObj* owner) const {
  return std::make_unique<TBusinessObj>(owner);
}

bool TBusinessObj::Validate(const TBusinessObj*, int, int& errorIndex, std::string& message, int, int) {
  message.clear();
  errorIndex = -1;
  return true;
}

bool TBusinessObj::Advarsler(const TBusinessObj*, int, std::vector<std::string>&, int, int) { return true; }

void TBusinessObj::Sum(const TBusinessObj*, int, double&, int, int) {}

void TBusinessObj::Save(base::TStrmDskObj& s) const {
  TObjStrmBase::Save(s);
  s.WriteU8(KopierBoern);
  s.WriteU8(SammenlignBoern);
  base::TObjString(KlasseTekst).Save(s);
}

void TBusinessObj::CopyTo(base::TObjBase& dest) const {
  auto* d = dynamic_cast<TBusinessObj*>(&dest);
  if (d == nullptr) throw base::EInvalidCast("Invalid class typecast");
  // The flags go first because Assign reads KopierBoern from the destination; set later, they
  // would come too late for the children to be taken along.
  d->KopierBoern = KopierBoern;
  d->SammenlignBoern = SammenlignBoern;
  d->Assign(*this, 0, 0, 0);
}

std::unique_ptr<base::TObjBase> TBusinessObj::Clone() const {
  std::unique_ptr<TBusinessObj> copy = CreateNew(nullptr);
  CopyTo(*copy);
  return copy;
}

// ---- TBusinessObjList

TBusinessObjList::TBusinessObjList(TBusinessObj* owner) : TBusinessObjClass(owner) {}

TBusinessObjList::TBusinessObjList(base::TStrmDskObj& s) : TBusinessObjClass(s) {
  std::unique_ptr<base::TObjList> list = s.ReadNextIDAs<base::TObjList>(base::TObjList::kRegId);
  // EjerElementer follows the items in the record, so ownership is unknown while they are checked.
  // Until then they stay in smart pointers, and an item of a wrong class frees those already read.
  std::vector<std::unique_ptr<TBusinessObj>> items;
  for (auto& item : list->RemoveAll()) {
    auto* obj = dynamic_cast<TBusinessObj*>(item.get());
    if (obj == nullptr)
      throw base::ESDIdWrong("TBusinessObjList: object of class " + item->ClassNameStr() + " in a business list",
                             kRegId);
    item.release();
    items.emplace_back(obj);
  }
  EjerElementer = s.ReadU8();
  Praefiks = s.ReadU8();
  for (auto& item : items) items_.push_back(item.get());
  if (EjerElementer != 0) {
    for (auto& item : items) item.release();
  } else {
    // These items live until the list itself is destroyed, even after Clear or Remove has taken
    // them out of items_.
    loaded_ = std::move(items);
  }
}

TBusinessObjList::~TBusinessObjList() { FreeOwnedItems(); }

void TBusinessObjList::FreeOwnedItems() {
  // The flag's present value decides, not its value when the item was added. With 0, Clear(true)
  // just empties the list.
  if (EjerElementer != 0)
    for (TBusinessObj* item : items_) delete item;
  items_.clear();
}

void TBusinessObjList::Clear(bool freeItems) {
  if (freeItems)
    FreeOwnedItems();
  else
    items_.clear();
}

TBusinessObj* TBusinessObjList::GetItem(int index) const {
  if (index < 0 || index >= Count()) throw base::EListError("TBusinessObjList: index out of bounds");
  return items_[static_cast<std::size_t>(index)];
}

int TBusinessObjList::Add(TBusinessObj* obj) {
  items_.push_back(obj);
  return Count() - 1;
}

// Takes out the first occurrence only, and later items move down one index. An item the list owned
// now belongs to the caller.
int TBusinessObjList::Remove(TBusinessObj* obj) {
  const auto it = std::find(items_.begin(), items_.end(), obj);
  if (it == items_.end()) return -1;
  const int index = static_cast<int>(it - items_.begin());
  items_.erase(it);
  return index;
}

void TBusinessObjList::Assign(const TBusinessObj& source, int mode, int extra, int context) {
  // Runs first so that a source of the wrong class raises before any item is cleared.
  TBusinessObjClass::Assign(source, mode, extra, context);
  const auto* list = dynamic_cast<const TBusinessObjList*>(&source);
  // Assigning a list to itself must stop here, since Clear would free the very items to be copied.
  if (list == nullptr || list == this) return;
  BevarEjer = list->BevarEjer;
  Clear(EjerElementer != 0);
  for (TBusinessObj* item : list->items_) {
    if (EjerElementer != 0) {
      // CreateNew gives the copy the item's own class. With BevarEjer set, the copy also joins the
      // children of the source item's owner.
      std::unique_ptr<TBusinessObj> copy = item->CreateNew(BevarEjer != 0 ? item->Ejer() : nullptr);
      copy->Assign(*item, mode, extra, context);
      Add(std::move(copy));
    } else {
      // Shared items must be kept alive by whoever owns them for as long as this list uses them.
      Add(item);
    }
  }
}

bool TBusinessObjList::Equals(const TBusinessObj& other, int mode, int extra, int context) const {
  if (!TBusinessObjClass::Equals(other, mode, extra, context)) return false;
  const auto* list = dynamic_cast<const TBusinessObjList*>(&other);
  if (list == nullptr) return true;
  if (Count() != list->Count()) return false;
  // Compares position by position, so the same items in another order are unequal.
  for (int i = 0; i < Count(); ++i)
    if (!items_[static_cast<std::size_t>(i)]->Equals(*list->items_[static_cast<std::size_t>(i)], mode, extra, context))
      return false;
  return true;
}

std::unique_ptr<TBusinessObj> TBusinessObjList::CreateNew(TBusinessObj* owner) const {
  auto list = std::make_unique<TBusinessObjList>(owner);
  // Makes a following Assign copy the items, so a Clone has its own items even when the source
  // list only shares them.
  list->EjerElementer = 1;
  return list;
}

bool TBusinessObjList::Validate(const TBusinessObj* sender, int kind, int& errorIndex, std::string& message,
                                int context, int mode) {
  // The base resets the message and index, so an empty list answers with both cleared.
  if (!TBusinessObjClass::Validate(sender, kind, errorIndex, message, context, mode)) return false;
  for (TBusinessObj* item : items_) {
    if (!item->Validate(this, kind, errorIndex, message, context, mode)) {
      // Nested lists add one prefix per level, the outermost in front.
      if (Praefiks != 0) message = item->KlasseTekst + ": " + message;
      return false;
    }
  }
  return true;
}

bool TBusinessObjList::Advarsler(const TBusinessObj* sender, int kind, std::vector<std::string>& warnings,
                                 int context, int mode) {
  TBusinessObjClass::Advarsler(sender, kind, warnings, context, mode);
  for (TBusinessObj* item : items_) {
    // Marks where this item's lines begin: with 2 lines present and 1 added, only index 2 gets the
    // prefix.
    const std::size_t before = warnings.size();
    if (!item->Advarsler(this, kind, warnings, context, mode) && Praefiks != 0)
      for (std::size_t i = before; i < warnings.size(); ++i) warnings[i] = item->KlasseTekst + ": " + warnings[i];
  }
  // Lines already in the vector on entry count too, so pass an empty one to learn about this list
  // alone.
  return warnings.empty();
}

void TBusinessObjList::Sum(const TBusinessObj*, int kind, double& amount, int context, int mode) {
  double total = 0;
  for (TBusinessObj* item : items_) {
    // Reset for each item because the base Sum leaves it untouched: 5 followed by an item without
    // a sum gives 5, not 10.
    double v = 0;
    item->Sum(this, kind, v, context, mode);
    total += v;
  }
  amount = total;
}

void TBusinessObjList::Save(base::TStrmDskObj& s) const {
  // The count is written as 16 bits, and checking it before the first write avoids leaving a
  // partial record.
  if (Count() > base::TObjList::kMaxCount)
    throw base::EObjListFull("TBusinessObjList.Save: more than 32767 items");
  TBusinessObjClass::Save(s);
  s.WriteRegId(base::TObjList::kRegId);
  s.WriteI16(static_cast<std::int16_t>(Count()));
  for (const TBusinessObj* item : items_) item->Save(s);
  s.WriteU8(EjerElementer);
  s.WriteU8(Praefiks);
}

void RegisterBusinessObjLoaders(base::TObjLoaderRegistry& loaders) {
  loaders.Register<TBusinessObj>();
  loaders.Register<TBusinessObjList>();
}

}  // namespace quarel::ui
