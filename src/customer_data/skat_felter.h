#pragma once
// The field objects of the tax return: one object per field of the return, named by its four-character
// field code and carrying the values of both persons (1 the customer, 2 the spouse or cohabitant).
// Amount fields keep each value as the total of a line list; yes/no, toggle, small-number, date and text
// fields keep one value per person. The values are held in the stored form that the tax data object
// defines (customer_data/sind_obj.h); the operations here copy them unchanged. Person and part numbers
// are 1 and 2; another number raises std::out_of_range.

#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "base/dates.h"
#include "base/obj_list.h"
#include "base/obj_values.h"
#include "customer_data/linje_lister.h"
#include "customer_data/prvd_blocks.h"

namespace quarel::customer_data {

// The base of every field: the code, held as given. In the field list of the tax data object the code
// is held with its characters reversed ("0200" as "0020").
class TSFeltObj : public TPrvdBaseObj {
 public:
  static constexpr std::uint16_t kRegId = 9010;

  TSFeltObj() = default;
  explicit TSFeltObj(base::TStrmDskObj& s);

  const std::string& GetKode() const { return kode_.GetValue(); }
  void SetKode(std::string kode) { kode_.SetValue(std::move(kode)); }

  // Deletes the lines of the field's line lists; the totals stay.
  virtual void ClearLines() {}
  // Writes raw empty values: zero bytes, zero totals, no date, empty texts.
  virtual void ClearValues() {}
  // The same for one person's value (amount fields: one person and part).
  virtual void ClearPersonValue(int /*person*/, int /*part*/) {}

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 private:
  base::TObjShortString kode_;
};

// An amount field: per person a part-year value (part 1) and a whole-year value (part 2), each the
// total of a line list. Stored in the order person 1 part 1, person 1 part 2, person 2 part 1, person 2
// part 2.
class TSDoubFeltObj : public TSFeltObj {
 public:
  static constexpr std::uint16_t kRegId = 9060;

  TSDoubFeltObj();
  explicit TSDoubFeltObj(base::TStrmDskObj& s);

  TSSpcFeltObj& GetSpcFelt(int person, int part) { return *spc_.at(Idx(person, part)); }
  const TSSpcFeltObj& GetSpcFelt(int person, int part) const { return *spc_.at(Idx(person, part)); }
  // Puts the list in that slot (the field owns it from then on) and hands back the list held before.
  std::unique_ptr<TSSpcFeltObj> SetSpcFelt(int person, int part, std::unique_ptr<TSSpcFeltObj> felt);

  void ClearLines() override;
  void ClearValues() override;
  void ClearPersonValue(int person, int part) override;

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 private:
  static std::size_t Idx(int person, int part) { return static_cast<std::size_t>(2 * (person - 1) + (part - 1)); }

  std::array<std::unique_ptr<TSSpcFeltObj>, 4> spc_;
};

// An amount with one line list per person and no parts (the estate block's amounts, and the base of the
// voluntary payments of residual tax).
class TSDoubObj : public TSFeltObj {
 public:
  static constexpr std::uint16_t kRegId = 9065;

  TSDoubObj();
  explicit TSDoubObj(base::TStrmDskObj& s);

  TSSpcFeltObj& GetSpcFelt(int person) { return *spc_.at(Idx(person)); }
  const TSSpcFeltObj& GetSpcFelt(int person) const { return *spc_.at(Idx(person)); }
  // A new empty list and a zero total for the person.
  void ClearPerson(int person) { spc_.at(Idx(person))->Clear(); }

  void ClearLines() override;
  void ClearValues() override;

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 protected:
  static std::size_t Idx(int person) { return static_cast<std::size_t>(person - 1); }

 private:
  std::array<std::unique_ptr<TSSpcFeltObj>, 2> spc_;
};

// The voluntary payments of residual tax: per person the entered payments (lines of
// TSSpcFrivilligIndbetalingAfRestskatObj) with their total, the interest rate of the income year that
// the payments window stores, and one further line list per person that is kept with the object.
class TSFrivilligeIndbetalingerAfRestskatObj : public TSDoubObj {
 public:
  static constexpr std::uint16_t kRegId = 9067;

  TSFrivilligeIndbetalingerAfRestskatObj();
  explicit TSFrivilligeIndbetalingerAfRestskatObj(base::TStrmDskObj& s);

  double GetRenteSats() const { return renteSats_; }
  void SetRenteSats(double renteSats) { renteSats_ = renteSats; }
  TSSpcFelt0Obj& GetEkstraListe(int person) { return *ekstra_.at(Idx(person)); }
  const TSSpcFelt0Obj& GetEkstraListe(int person) const { return *ekstra_.at(Idx(person)); }
  // A new empty further list for the person, then TSDoubObj::ClearPerson.
  void ClearPerson(int person);

  // Rate 0 and new empty further lists, then TSDoubObj::ClearValues.
  void ClearValues() override;

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 private:
  double renteSats_ = 0.0;
  std::array<std::unique_ptr<TSSpcFelt0Obj>, 2> ekstra_;
};

namespace detail {

// A field with one byte or one day number per person. Self gives kTom (the raw empty value) and
// Tekst(value) (the value in the text dump).
template <class Self, class V>
class TSPersonFelt : public TSFeltObj {
 public:
  TSPersonFelt() { values_.fill(Self::kTom); }
  explicit TSPersonFelt(base::TStrmDskObj& s);

  V GetValue(int person) const { return values_.at(static_cast<std::size_t>(person - 1)); }
  void SetValue(int person, V value) { values_.at(static_cast<std::size_t>(person - 1)) = value; }

  void ClearValues() override { values_.fill(Self::kTom); }
  // The part is not used.
  void ClearPersonValue(int person, int /*part*/) override { SetValue(person, Self::kTom); }

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(static_cast<const Self&>(*this)); }
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return Self::kRegId; }

 private:
  std::array<V, 2> values_;
};

}  // namespace detail

// Yes/no per person.
class TSBoolFeltObj : public detail::TSPersonFelt<TSBoolFeltObj, std::uint8_t> {
 public:
  static constexpr std::uint16_t kRegId = 9061;
  static constexpr std::uint8_t kTom = 0;
  using TSPersonFelt::TSPersonFelt;
  static std::string Tekst(std::uint8_t v) { return v != 0 ? "TRUE" : "FALSE"; }
};

// A toggle per person.
class TSToggFeltObj : public detail::TSPersonFelt<TSToggFeltObj, std::uint8_t> {
 public:
  static constexpr std::uint16_t kRegId = 9062;
  static constexpr std::uint8_t kTom = 0;
  using TSPersonFelt::TSPersonFelt;
  static std::string Tekst(std::uint8_t v) { return std::to_string(v); }
};

// A small number per person.
class TSByteFeltObj : public detail::TSPersonFelt<TSByteFeltObj, std::uint8_t> {
 public:
  static constexpr std::uint16_t kRegId = 9064;
  static constexpr std::uint8_t kTom = 0;
  using TSPersonFelt::TSPersonFelt;
  static std::string Tekst(std::uint8_t v) { return std::to_string(v); }
};

// A date per person as a day number; base::kNoDayNo (all sixteen bits set) is no date.
class TSDateFeltObj : public detail::TSPersonFelt<TSDateFeltObj, base::DayNo> {
 public:
  static constexpr std::uint16_t kRegId = 9063;
  static constexpr base::DayNo kTom = base::kNoDayNo;
  using TSPersonFelt::TSPersonFelt;
  static std::string Tekst(base::DayNo v) { return base::DayNoToStr(v, ".", true); }
};

// A text of at most 255 characters per person, stored as the whole 256-byte buffer (length byte and 255
// positions); the positions beyond the text keep what they held, so a loaded record saves back unchanged.
class TSStrengFeltObj : public TSFeltObj {
 public:
  static constexpr std::uint16_t kRegId = 9066;
  static constexpr std::size_t kBufferStoerrelse = 256;

  TSStrengFeltObj();
  explicit TSStrengFeltObj(base::TStrmDskObj& s);

  std::string GetValue(int person) const;
  // Keeps at most 255 characters.
  void SetValue(int person, std::string_view text);

  void ClearValues() override;
  // The part is not used.
  void ClearPersonValue(int person, int part) override;

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 private:
  using Buffer = std::array<std::uint8_t, kBufferStoerrelse>;
  Buffer& Buf(int person) { return buffers_.at(static_cast<std::size_t>(person - 1)); }
  const Buffer& Buf(int person) const { return buffers_.at(static_cast<std::size_t>(person - 1)); }

  std::array<Buffer, 2> buffers_{};
};

// The code as the field list holds it: the characters in reverse order ("T201" -> "102T").
std::string VendKode(std::string_view kode);

// Adding a field to a field list: a new field of the kind with the initial values of its class, its code
// the natural code reversed, appended at the end of the list. The answer is the new field.
TSDoubFeltObj& OpretDoubFelt(base::TObjList& felter, std::string_view kode);
TSBoolFeltObj& OpretBoolFelt(base::TObjList& felter, std::string_view kode);
TSToggFeltObj& OpretToggFelt(base::TObjList& felter, std::string_view kode);
TSByteFeltObj& OpretByteFelt(base::TObjList& felter, std::string_view kode);
TSDateFeltObj& OpretDatoFelt(base::TObjList& felter, std::string_view kode);
TSStrengFeltObj& OpretStrengFelt(base::TObjList& felter, std::string_view kode);

}  // namespace quarel::customer_data
