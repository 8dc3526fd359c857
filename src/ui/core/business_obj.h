#pragma once
// Business objects: editable data objects that copy, compare, validate and sum themselves and list
// warnings, paired with the business-object dialogs (ui/core/business_dialog_model.h) that edit them.
// One application controller keeps every live business object and the recently activated dialogs.
//
// A class of its own derives through TBusinessObjClass, which gives it CreateNew, the class test of
// Assign and Equals, and its class text:
//
//   class TEjendom : public TBusinessObjClass<TEjendom, TBusinessObj> {
//    public:
//     using TBusinessObjClass::TBusinessObjClass;
//     void Assign(const TBusinessObj& src, int mode, int extra, int context) override {
//       TBusinessObjClass::Assign(src, mode, extra, context);          // checks the class
//       value = static_cast<const TEjendom&>(src).value;
//     }
//   };

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/exceptions.h"
#include "base/obj_base.h"

namespace quarel::base {
class TObjLoaderRegistry;
}

namespace quarel::ui {

class TBusinessObj;
class BusinessAncModel;

// Raised by business objects; a dialog takes it as a failed validation.
class EBusinessObjError : public base::Exception {
 public:
  using Exception::Exception;
};

// Raised by the business-object dialogs for a programming error.
class EfBusinessAnc : public base::Exception {
 public:
  using Exception::Exception;
};

// The one application controller: every live business object and the recent dialogs, most recently
// activated first (at most 10; the same dialog may stand there several times).
class TAppController {
 public:
  static constexpr std::size_t kRecentLimit = 10;

  static TAppController& Instance();

  const std::vector<TBusinessObj*>& AlleObjekter() const { return objects_; }
  const std::vector<BusinessAncModel*>& SenesteDialoger() const { return recent_; }

  // Puts the dialog in front; above 10 entries the list is cut back to 9.
  void RegistrerAktivDialog(BusinessAncModel* dialog);
  // Removes every occurrence of the dialog.
  void AfmeldDialog(BusinessAncModel* dialog);

  void RegistrerObjekt(TBusinessObj* obj);
  void AfmeldObjekt(TBusinessObj* obj);

 private:
  std::vector<TBusinessObj*> objects_;
  std::vector<BusinessAncModel*> recent_;
};

// The base business object (stream RegId 9000). Record after the streamable object's: KopierBoern and
// SammenlignBoern one byte each, then KlasseTekst as a string object (RegId 112).
class TBusinessObj : public base::TObjStrmBase {
 public:
  static constexpr std::uint16_t kRegId = 9000;

  explicit TBusinessObj(TBusinessObj* owner = nullptr);
  explicit TBusinessObj(base::TStrmDskObj& s);
  ~TBusinessObj() override;

  // Not 0: Assign also takes the source's children (the same objects, not copies).
  std::uint8_t KopierBoern = 0;
  // How Equals compares children: 0 not at all, 1 the same objects in order, 2 each by its own Equals.
  std::uint8_t SammenlignBoern = 0;
  // The class name, set at creation; Assign copies it from the source.
  std::string KlasseTekst;

  TBusinessObj* Ejer() const { return owner_; }
  // The children: the objects whose owner this is, and after Assign with KopierBoern the source's
  // children too (shared, not copied).
  const std::vector<TBusinessObj*>& Boern() const { return children_; }
  // Leaves the old owner's children and joins the new owner's.
  void SaetEjer(TBusinessObj* owner);

  // Copies the source into this object; a source of another class than this one (or one of its
  // descendants) raises EBusinessObjError "<source> er ikke assignment kompatibel med <this>".
  virtual void Assign(const TBusinessObj& source, int mode, int extra, int context);
  // False for an object of another class; with SammenlignBoern 1 or 2 also compares the children.
  virtual bool Equals(const TBusinessObj& other, int mode, int extra, int context) const;
  // A new object of this very class with the given owner.
  virtual std::unique_ptr<TBusinessObj> CreateNew(TBusinessObj* owner) const;
  virtual void EkstraTrin() {}
  // The base answers true with the message empty and the index -1.
  virtual bool Validate(const TBusinessObj* sender, int kind, int& errorIndex, std::string& message, int context,
                        int mode);
  // Adds warning lines; the base adds none and answers true.
  virtual bool Advarsler(const TBusinessObj* sender, int kind, std::vector<std::string>& warnings, int context,
                         int mode);
  // Computes the object's amount of the kind into amount; the base leaves it.
  virtual void Sum(const TBusinessObj* sender, int kind, double& amount, int context, int mode);

  // True when other is an object of this class or a descendant.
  virtual bool IsClassOf(const TBusinessObj& other) const;

  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }
  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override;

 private:
  TBusinessObj* owner_ = nullptr;
  std::vector<TBusinessObj*> children_;  // not owned
  std::int32_t spare1_ = 0;
  std::int32_t spare2_ = 0;
};

// Gives a class of its own what each class must answer itself: its creation, its class test and its
// class text.
template <class Self, class Base>
class TBusinessObjClass : public Base {
 public:
  explicit TBusinessObjClass(TBusinessObj* owner = nullptr) : Base(owner) { this->KlasseTekst = base::ClassNameOf(typeid(Self)); }
  explicit TBusinessObjClass(base::TStrmDskObj& s) : Base(s) {}

  std::unique_ptr<TBusinessObj> CreateNew(TBusinessObj* owner) const override { return std::make_unique<Self>(owner); }
  bool IsClassOf(const TBusinessObj& other) const override { return dynamic_cast<const Self*>(&other) != nullptr; }
};

// A list of business objects (stream RegId 9001). Record after the base's: the items as an object list
// (RegId 105, count, items), then EjerElementer and Praefiks one byte each.
class TBusinessObjList : public TBusinessObjClass<TBusinessObjList, TBusinessObj> {
 public:
  static constexpr std::uint16_t kRegId = 9001;

  explicit TBusinessObjList(TBusinessObj* owner = nullptr);
  explicit TBusinessObjList(base::TStrmDskObj& s);
  ~TBusinessObjList() override;

  // Deep copies get the owner of the source items.
  std::uint8_t BevarEjer = 0;
  // The list owns its items: it frees them, and Assign copies the source items instead of sharing them.
  std::uint8_t EjerElementer = 0;
  // Validation and warning texts get the failing item's class text in front.
  std::uint8_t Praefiks = 1;

  void Assign(const TBusinessObj& source, int mode, int extra, int context) override;
  bool Equals(const TBusinessObj& other, int mode, int extra, int context) const override;
  std::unique_ptr<TBusinessObj> CreateNew(TBusinessObj* owner) const override;
  bool Validate(const TBusinessObj* sender, int kind, int& errorIndex, std::string& message, int context,
                int mode) override;
  bool Advarsler(const TBusinessObj* sender, int kind, std::vector<std::string>& warnings, int context,
                 int mode) override;
  // The total of the items' amounts.
  void Sum(const TBusinessObj* sender, int kind, double& amount, int context, int mode) override;

  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

  // Empties the list, freeing the items when freeItems is set.
  void Clear(bool freeItems);
  TBusinessObj* GetItem(int index) const;
  int Count() const { return static_cast<int>(items_.size()); }
  // Appends; answers the index. With EjerElementer set the list takes the object over.
  int Add(TBusinessObj* obj);
  int Add(std::unique_ptr<TBusinessObj> obj) { return Add(obj.release()); }
  // Takes the object out of the list (not freed); its former index, or -1.
  int Remove(TBusinessObj* obj);

 private:
  void FreeOwnedItems();

  std::vector<TBusinessObj*> items_;
  // Items read from a stream by a list that does not own its items: kept alive by the list all the same.
  std::vector<std::unique_ptr<TBusinessObj>> loaded_;
};

// Registers the two classes for reading.
void RegisterBusinessObjLoaders(base::TObjLoaderRegistry& loaders);

}  // namespace quarel::ui
