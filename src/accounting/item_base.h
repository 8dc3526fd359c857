#pragma once
// The base of every line of the accounting data (TBasisObj: voucher number, note, carried-over and done
// marks), the class templates that give a class described by a field table its virtual operations, and
// the small classes beside the items: part-year settings, correction lines and the old foreign record.

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "accounting/field_schema.h"
#include "base/obj_values.h"
#include "customer_data/prvd_blocks.h"

namespace quarel::accounting {

// Raises "<class name>: Index out of Bounds" (base::Exception): an accessor's kind or year column outside
// its range.
[[noreturn]] void RaiseIndexOutOfBounds(const base::TObjBase& obj);

// Column index (1 to N) of year-column values (Amounts or ByteValues), or RaiseIndexOutOfBounds for obj.
template <class A>
auto& ColumnOf(const base::TObjBase& obj, A& values, int index) {
  if (index < 1 || index > static_cast<int>(std::tuple_size_v<decltype(values.v)>)) RaiseIndexOutOfBounds(obj);
  return values[index];
}

// Get<Name> (Index) and Set<Name> (Index, Value) of an amount array member, the column checked.
#define QUAREL_ACCT_AMOUNT_ACCESSORS(Name)                                                      \
  double Get##Name(int index) const { return ::quarel::accounting::ColumnOf(*this, Name, index); } \
  void Set##Name(int index, double value) { ::quarel::accounting::ColumnOf(*this, Name, index) = value; }

// Get<Name> (Index) and Set<Name> (Index, Value) of a byte-per-column member, the column checked.
#define QUAREL_ACCT_BYTE_ACCESSORS(Name)                                                              \
  std::uint8_t Get##Name(int index) const { return ::quarel::accounting::ColumnOf(*this, Name, index); } \
  void Set##Name(int index, std::uint8_t value) { ::quarel::accounting::ColumnOf(*this, Name, index) = value; }

// Get<Name> and Set<Name> of a text member.
#define QUAREL_ACCT_TEXT_ACCESSORS(Name)                 \
  const std::string& Get##Name() const { return Name; } \
  void Set##Name(std::string value) { Name = std::move(value); }

// The member of kind (0-based) among kinds, the members listed in kind order; RaiseIndexOutOfBounds out
// of range. obj may be const.
template <class C, class M, std::size_t K>
auto& KindMember(C& obj, const std::array<M, K>& kinds, int kind) {
  if (kind < 0 || kind >= static_cast<int>(K)) RaiseIndexOutOfBounds(obj);
  return obj.*kinds[static_cast<std::size_t>(kind)];
}

// Every accounting line. Record after the RegId: BilagNr (word), the note (a TObjStringList record),
// NoteBool, Transfered (from version 120), Finished (from version 145).
class TBasisObj : public customer_data::TPrvdBaseObj {
 public:
  static constexpr std::uint16_t kRegId = 11012;

  TBasisObj();
  explicit TBasisObj(base::TStrmDskObj& s);

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  bool IsEqual(const base::TObjBase* other) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }
  // True while the line holds what a new line holds, so that a screen can drop it untouched: here the
  // voucher number 0, no note lines and NoteBool 0; each class adds its own fields.
  virtual bool IsEmpty() const;
  // Every field under its XML key: the class's own fields first, these five last.
  virtual void VisitFields(FieldVisitor& visitor) const;
  // BilagNr, NoteBool, Transfered, Finished and NoteObj, in this order.
  void VisitBaseFields(FieldVisitor& visitor) const;

  static schema::Table<TBasisObj> Fields();

  std::uint16_t BilagNr = 0;                   // voucher number
  std::unique_ptr<base::TObjStringList> NoteObj;  // the lines of the note; an attached object is the line's
  std::uint8_t NoteBool = 0;                   // 1 when the note has lines
  std::uint8_t Transfered = 0;                 // carried over from last year's data
  std::uint8_t Finished = 0;                   // the user's done mark
};

// The virtual operations of a class described by a field table: Self::kRegId and Self::Fields(), the own
// fields of Self in stream order. Self's constructors call InitFields (plain) or LoadFields (load).
template <class Self, class Parent>
class TSchemaObj : public Parent {
 public:
  using Parent::Parent;

  void Save(base::TStrmDskObj& s) const override {
    Parent::Save(s);
    schema::Save(Me(), Self::Fields(), s);
  }
  std::uint16_t GetRegId() const override { return Self::kRegId; }
  void CopyTo(base::TObjBase& dest) const override {
    Parent::CopyTo(dest);
    schema::Copy(Me(), base::ObjAs<Self>(dest), Self::Fields());
  }
  std::unique_ptr<base::TObjBase> Clone() const override {
    auto copy = std::make_unique<Self>();
    CopyTo(*copy);
    return copy;
  }
  bool IsEqual(const base::TObjBase* other) const override {
    return Parent::IsEqual(other) && schema::Equal(Me(), static_cast<const Self&>(*other), Self::Fields());
  }

  // Every field under its XML key; a line's base fields come last.
  virtual void VisitFields(FieldVisitor& visitor) const {
    VisitClassFields(visitor);
    if constexpr (std::is_base_of_v<TBasisObj, Self>) static_cast<const TBasisObj&>(*this).VisitBaseFields(visitor);
  }
  // The fields of the classes from the first one described by a table down to Self. A class whose XML
  // order differs from its stream order gives it as Self::XmlOrder(), positions in its table.
  void VisitClassFields(FieldVisitor& visitor) const {
    if constexpr (requires(const Parent& p, FieldVisitor& v) { p.VisitClassFields(v); }) Parent::VisitClassFields(visitor);
    if constexpr (requires { Self::XmlOrder(); }) {
      if (HasOwnXmlOrder()) {
        const schema::Table<Self> fields = Self::Fields();
        for (const std::size_t i : Self::XmlOrder()) schema::Visit(Me(), fields.subspan(i, 1), visitor);
        return;
      }
    }
    schema::Visit(Me(), Self::Fields(), visitor);
  }

 protected:
  void InitFields() { schema::Init(static_cast<Self&>(*this), Self::Fields()); }
  void LoadFields(base::TStrmDskObj& s) { LoadFields(s, LoadVersion()); }
  // For records whose layout follows another version than the accounting block's.
  void LoadFields(base::TStrmDskObj& s, std::uint16_t version) {
    schema::Load(static_cast<Self&>(*this), Self::Fields(), s, version);
  }

 private:
  const Self& Me() const { return static_cast<const Self&>(*this); }
  // A subclass inherits its base's static XmlOrder, which holds positions in the base's table, not its own.
  static bool HasOwnXmlOrder() {
    if constexpr (!requires { Self::XmlOrder(); }) {
      return false;
    } else if constexpr (requires { Parent::XmlOrder(); }) {
      return Self::XmlOrder().data() != Parent::XmlOrder().data();
    } else {
      return true;
    }
  }
};

// An item class: its fields also count in IsEmpty.
template <class Self, class Parent>
class TItemObj : public TSchemaObj<Self, Parent> {
 public:
  using TSchemaObj<Self, Parent>::TSchemaObj;

  bool IsEmpty() const override {
    return Parent::IsEmpty() && schema::IsEmpty(static_cast<const Self&>(*this), Self::Fields());
  }
};

// How one amount is converted between a part-year and a full-year figure (one per year column).
class TDelAarObj : public TSchemaObj<TDelAarObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11014;

  TDelAarObj() { InitFields(); }
  explicit TDelAarObj(base::TStrmDskObj& s) : TSchemaObj(s) { LoadFields(s); }
  static schema::Table<TDelAarObj> Fields();

  // Empty, and every setting at the default: the standard conversion.
  virtual bool IsStandard() const;

  std::uint8_t InputPrincip = 1;  // 1 part-year amount, 2 full-year amount, 3 both
  std::uint8_t OmregnMetode = 1;  // 1 standard, 2 by days, 3 by months
  double AntalDage = 0;
  double AntalMdr = 0;
  Amounts<2> BeloebA;
  Amounts<2> BeloebB;
};

// A line of the customer's correction lists.
class TKorrektionObj : public TSchemaObj<TKorrektionObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11019;

  TKorrektionObj() { InitFields(); }
  explicit TKorrektionObj(base::TStrmDskObj& s) : TSchemaObj(s) { LoadFields(s); }
  static schema::Table<TKorrektionObj> Fields();

  // Empty, and the text, FraQVAnl and the amounts at their defaults; VurdPrin is not looked at.
  virtual bool IsBlank() const;
  // Kind 0 P1Tal, 1 P2Tal of year column index; anything else raises
  // "TKorrektionObj.GetTal: Index out of bounds".
  double GetTal(int index, int kind) const;
  const std::string& GetTekst() const { return Tekst; }

  std::string Tekst;
  std::uint8_t VurdPrin = 1;   // valuation principle
  std::uint8_t FraQVAnl = 0;   // taken over from the securities program's holdings
  Amounts<2> P1Tal;            // person 1
  Amounts<2> P2Tal;            // person 2
};

// A foreign-data record that old files may hold; only read, written and compared.
class TBaseUdlandObj : public TSchemaObj<TBaseUdlandObj, customer_data::TPrvdBaseObj> {
 public:
  static constexpr std::uint16_t kRegId = 11010;

  TBaseUdlandObj() { InitFields(); }
  explicit TBaseUdlandObj(base::TStrmDskObj& s) : TSchemaObj(s) { LoadFields(s); }
  static schema::Table<TBaseUdlandObj> Fields();

  std::uint8_t UdlType = 0;
  std::string UdlKode;  // at most 3 characters
  double UdlTal1 = 0;
  double UdlTal2 = 0;
};

}  // namespace quarel::accounting
