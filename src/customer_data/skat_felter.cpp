/*
 * Reads, writes, copies, clears and dumps the field objects of a return. A stream constructor
 * reads back what the same class's Save writes, base part first, so the two must change together.
 * Amount fields keep their line lists in fixed arrays, filled on construction and replaced by
 * clones in a copy, so a copied field shares no list with its source. The one-value-per-person
 * kinds share a template that is instantiated here for four classes. New fields enter a field list
 * through the Opret functions, which reverse the code and leave ownership with the list.
 */
#include "customer_data/skat_felter.h"

#include <algorithm>

#include "base/numbers.h"
#include "customer_data/skat_hjaelp.h"
#include "platform/codec.h"

namespace quarel::customer_data {

using base::TStrmDskObj;

namespace {

template <std::size_t N, class T>
void NyeLister(std::array<std::unique_ptr<T>, N>& lister) {
  // No slot may stay null: GetSpcFelt, the clearing methods, Save and CopyTo dereference the
  // pointers unchecked.
  for (auto& l : lister) l = std::make_unique<T>();
}

template <std::size_t N, class T>
void LaesLister(TStrmDskObj& s, std::array<std::unique_ptr<T>, N>& lister) {
  // The records carry no slot number, so the array order alone decides which person and part a
  // list belongs to.
  for (auto& l : lister) l = s.ReadNextIDAs<T>(T::kRegId);
}

template <std::size_t N, class T>
void GemLister(TStrmDskObj& s, const std::array<std::unique_ptr<T>, N>& lister) {
  for (const auto& l : lister) l->Save(s);
}

template <std::size_t N, class T>
void KopierLister(const std::array<std::unique_ptr<T>, N>& fra, std::array<std::unique_ptr<T>, N>& til) {
  // The assignment frees the list the target held, so references taken earlier from the target's
  // GetSpcFelt end here.
  for (std::size_t i = 0; i < N; ++i) til[i] = base::CloneAs(*fra[i]);
}

std::string Nr(int i) { return std::to_string(i); }

std::string ValueLinje(int person, const std::string& tekst) { return "Value(" + Nr(person) + ")   =" + tekst; }

}  // namespace

// ---- TSFeltObj

TSFeltObj::TSFeltObj(TStrmDskObj& s) : TPrvdBaseObj(s) { LaesTekst(s, kode_); }

void TSFeltObj::CopyTo(base::TObjBase& dest) const {
  TPrvdBaseObj::CopyTo(dest);
  CastDest<TSFeltObj>(dest).kode_.SetValue(GetKode());
}

void TSFeltObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TPrvdBaseObj::WriteTxt(f, indent);
  kode_.WriteTxt(f, static_cast<std::uint8_t>(indent + 3));
}

void TSFeltObj::Save(TStrmDskObj& s) const {
  TPrvdBaseObj::Save(s);
  kode_.Save(s);
}

// ---- TSDoubFeltObj

TSDoubFeltObj::TSDoubFeltObj() { NyeLister(spc_); }

// The base constructor has taken the code from the stream before the four lists are read, matching
// Save.
TSDoubFeltObj::TSDoubFeltObj(TStrmDskObj& s) : TSFeltObj(s) { LaesLister(s, spc_); }

// The new list must not be null, because later accesses dereference the slot unchecked. Person 2,
// part 1 gives index 2 * 1 + 0 = 2, the third slot.
std::unique_ptr<TSSpcFeltObj> TSDoubFeltObj::SetSpcFelt(int person, int part, std::unique_ptr<TSSpcFeltObj> felt) {
  std::unique_ptr<TSSpcFeltObj>& slot = spc_.at(Idx(person, part));
  // After the swap the parameter holds the previous list, and returning it passes ownership to the
  // caller, who may drop it.
  std::swap(slot, felt);
  return felt;
}

void TSDoubFeltObj::ClearLines() {
  for (auto& l : spc_) l->NyListe();
}

void TSDoubFeltObj::ClearValues() {
  for (auto& l : spc_) l->Clear();
}

void TSDoubFeltObj::ClearPersonValue(int person, int part) { GetSpcFelt(person, part).Clear(); }

void TSDoubFeltObj::CopyTo(base::TObjBase& dest) const {
  TSFeltObj::CopyTo(dest);
  KopierLister(spc_, CastDest<TSDoubFeltObj>(dest).spc_);
}

void TSDoubFeltObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TSFeltObj::WriteTxt(f, indent);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) {
      TxtLinje(f, indent, "i,j=   " + Nr(i) + "," + Nr(j));
      GetSpcFelt(i, j).WriteTxt(f, indent);
    }
}

void TSDoubFeltObj::Save(TStrmDskObj& s) const {
  TSFeltObj::Save(s);
  GemLister(s, spc_);
}

// ---- TSDoubObj

TSDoubObj::TSDoubObj() { NyeLister(spc_); }

TSDoubObj::TSDoubObj(TStrmDskObj& s) : TSFeltObj(s) { LaesLister(s, spc_); }

void TSDoubObj::ClearLines() {
  for (auto& l : spc_) l->NyListe();
}

void TSDoubObj::ClearValues() {
  for (auto& l : spc_) l->Clear();
}

void TSDoubObj::CopyTo(base::TObjBase& dest) const {
  TSFeltObj::CopyTo(dest);
  KopierLister(spc_, CastDest<TSDoubObj>(dest).spc_);
}

void TSDoubObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TSFeltObj::WriteTxt(f, indent);
  for (int i = 1; i <= 2; ++i) {
    TxtLinje(f, indent, "i=   " + Nr(i));
    GetSpcFelt(i).WriteTxt(f, indent);
  }
}

void TSDoubObj::Save(TStrmDskObj& s) const {
  TSFeltObj::Save(s);
  GemLister(s, spc_);
}

// ---- TSFrivilligeIndbetalingerAfRestskatObj

TSFrivilligeIndbetalingerAfRestskatObj::TSFrivilligeIndbetalingerAfRestskatObj() { NyeLister(ekstra_); }

// Base part, rate and further lists are read in that order: the initialisers run before the body,
// so the rate is taken from the stream ahead of the lists.
TSFrivilligeIndbetalingerAfRestskatObj::TSFrivilligeIndbetalingerAfRestskatObj(TStrmDskObj& s)
    : TSDoubObj(s), renteSats_(s.ReadDouble()) {
  LaesLister(s, ekstra_);
}

// This hides the base's ClearPerson, which is not virtual, so a call through a TSDoubObj reference
// leaves the further list alone. A person number other than 1 or 2 throws in at() before either
// list has changed.
void TSFrivilligeIndbetalingerAfRestskatObj::ClearPerson(int person) {
  ekstra_.at(Idx(person)) = std::make_unique<TSSpcFelt0Obj>();
  TSDoubObj::ClearPerson(person);
}

void TSFrivilligeIndbetalingerAfRestskatObj::ClearValues() {
  renteSats_ = 0.0;
  // The further lists become new objects, so references from GetEkstraListe do not survive this
  // call.
  NyeLister(ekstra_);
  TSDoubObj::ClearValues();
}

void TSFrivilligeIndbetalingerAfRestskatObj::CopyTo(base::TObjBase& dest) const {
  TSDoubObj::CopyTo(dest);
  auto& d = CastDest<TSFrivilligeIndbetalingerAfRestskatObj>(dest);
  d.renteSats_ = renteSats_;
  KopierLister(ekstra_, d.ekstra_);
}

void TSFrivilligeIndbetalingerAfRestskatObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TSDoubObj::WriteTxt(f, indent);
  TxtLinje(f, indent, "RenteSats= " + base::FormatReal(0, 2, true, renteSats_));
  for (const auto& l : ekstra_) l->WriteTxt(f, indent);
}

void TSFrivilligeIndbetalingerAfRestskatObj::Save(TStrmDskObj& s) const {
  TSDoubObj::Save(s);
  s.WriteDouble(renteSats_);
  GemLister(s, ekstra_);
}

// ---- the fields with one value per person

namespace detail {

template <class Self, class V>
TSPersonFelt<Self, V>::TSPersonFelt(TStrmDskObj& s) : TSFeltObj(s) {
  for (V& v : values_) {
    // The width of V picks the stream call: one byte for the yes/no, toggle and small-number
    // fields, sixteen bits for day numbers. Save makes the same choice.
    if constexpr (sizeof(V) == 1)
      v = s.ReadU8();
    else
      v = s.ReadU16();
  }
}

template <class Self, class V>
void TSPersonFelt<Self, V>::CopyTo(base::TObjBase& dest) const {
  TSFeltObj::CopyTo(dest);
  CastDest<Self>(dest).values_ = values_;
}

template <class Self, class V>
void TSPersonFelt<Self, V>::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TSFeltObj::WriteTxt(f, indent);
  // Self::Tekst is chosen at compile time; a yes/no field with 1 for person 1 gives "Value(1)
  // =TRUE".
  for (int i = 1; i <= 2; ++i) TxtLinje(f, indent, ValueLinje(i, Self::Tekst(GetValue(i))));
}

template <class Self, class V>
void TSPersonFelt<Self, V>::Save(TStrmDskObj& s) const {
  TSFeltObj::Save(s);
  for (V v : values_) {
    if constexpr (sizeof(V) == 1)
      s.WriteU8(v);
    else
      s.WriteU16(v);
  }
}

// The template's member bodies exist only in this source file, so a new per-person class needs its
// own line here or its users fail to link.
template class TSPersonFelt<TSBoolFeltObj, std::uint8_t>;
template class TSPersonFelt<TSToggFeltObj, std::uint8_t>;
template class TSPersonFelt<TSByteFeltObj, std::uint8_t>;
template class TSPersonFelt<TSDateFeltObj, base::DayNo>;

}  // namespace detail

// ---- TSStrengFeltObj

TSStrengFeltObj::TSStrengFeltObj() = default;

TSStrengFeltObj::TSStrengFeltObj(TStrmDskObj& s) : TSFeltObj(s) {
  // The whole buffer is read whatever the length byte says, which keeps the next record at its
  // fixed distance.
  for (Buffer& b : buffers_) s.Read(b.data(), static_cast<std::int32_t>(b.size()));
}

std::string TSStrengFeltObj::GetValue(int person) const {
  const Buffer& b = Buf(person);
  // The length byte is at most 255, so the view stays inside the buffer. The stored text has no
  // terminator and must be read by this length.
  return platform::cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(b.data() + 1), b[0]));
}

void TSStrengFeltObj::SetValue(int person, std::string_view text) {
  // The cut comes before the conversion; Windows-1252 uses one byte per character, so the result
  // fits the length byte. For example "bø" is three bytes in UTF-8 but gives length 2 here.
  const std::string bytes = platform::utf8ToCp1252(platform::utf8Truncate(text, kBufferStoerrelse - 1));
  Buffer& b = Buf(person);
  b[0] = static_cast<std::uint8_t>(bytes.size());
  // Only the new text's bytes are overwritten: "AB" set over "HEST" leaves "ABST" in the
  // positions, and length 2 makes GetValue return "AB".
  std::copy(bytes.begin(), bytes.end(), b.begin() + 1);
}

void TSStrengFeltObj::ClearValues() {
  for (Buffer& b : buffers_) b[0] = 0;
}

void TSStrengFeltObj::ClearPersonValue(int person, int /*part*/) { Buf(person)[0] = 0; }

void TSStrengFeltObj::CopyTo(base::TObjBase& dest) const {
  TSFeltObj::CopyTo(dest);
  CastDest<TSStrengFeltObj>(dest).buffers_ = buffers_;
}

void TSStrengFeltObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TSFeltObj::WriteTxt(f, indent);
  for (int i = 1; i <= 2; ++i) TxtLinje(f, indent, ValueLinje(i, GetValue(i)));
}

void TSStrengFeltObj::Save(TStrmDskObj& s) const {
  TSFeltObj::Save(s);
  for (const Buffer& b : buffers_) s.Write(b.data(), static_cast<std::int32_t>(b.size()));
}

// ---- adding fields to a field list

std::string VendKode(std::string_view kode) { return std::string(kode.rbegin(), kode.rend()); }

namespace {

// Shared body of the Opret functions. The returned reference is valid only as long as the list
// keeps the field.
template <class T>
T& OpretFelt(base::TObjList& felter, std::string_view kode) {
  auto felt = std::make_unique<T>();
  // "0307" is stored as "7030", so GetKode on a listed field returns the reversed form.
  felt->SetKode(VendKode(kode));
  // The reference has to be taken before the move, which leaves felt null.
  T& ref = *felt;
  felter.Add(std::move(felt));
  return ref;
}

}  // namespace

TSDoubFeltObj& OpretDoubFelt(base::TObjList& felter, std::string_view kode) {
  return OpretFelt<TSDoubFeltObj>(felter, kode);
}
TSBoolFeltObj& OpretBoolFelt(base::TObjList& felter, std::string_view kode) {
  return OpretFelt<TSBoolFeltObj>(felter, kode);
}
TSToggFeltObj& OpretToggFelt(base::TObjList& felter, std::string_view kode) {
  return OpretFelt<TSToggFeltObj>(felter, kode);
}
TSByteFeltObj& OpretByteFelt(base::TObjList& felter, std::string_view kode) {
  return OpretFelt<TSByteFeltObj>(felter, kode);
}
TSDateFeltObj& OpretDatoFelt(base::TObjList& felter, std::string_view kode) {
  return OpretFelt<TSDateFeltObj>(felter, kode);
}
TSStrengFeltObj& OpretStrengFelt(base::TObjList& felter, std::string_view kode) {
  return OpretFelt<TSStrengFeltObj>(felter, kode);
}

}  // namespace quarel::customer_data
