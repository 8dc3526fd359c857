#pragma once
// The stored fields of an accounting class, described once: a table per class lists its own fields in
// stream order, each with its kind (deduced from the member's type), the versions in which it is stored,
// its default, whether CopyTo, IsEqual and IsEmpty look at it, and its XML key. Loading, saving, copying,
// comparing, the empty test, the defaults of the plain constructor and the XML keys all come from that
// table, so a class is its members, its table and its accessors:
//
//   class TFoo : public TItemObj<TFoo, TBasisObj> {
//    public:
//     static constexpr std::uint16_t kRegId = 11099;
//     TFoo() { InitFields(); }
//     explicit TFoo(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
//     static schema::Table<TFoo> Fields();
//     std::string Tekst;
//     std::uint8_t Andel1 = 0;
//     Amounts<3> Formue;
//   };
//
//   schema::Table<TFoo> TFoo::Fields() {
//     static constexpr std::array kFields = {
//         schema::Fld<&TFoo::Tekst>("Tekst"),
//         schema::Fld<&TFoo::Andel1>("Andel1").Setting(&TAcctDefaults::DefaultAndel).NotInEmpty(),
//         schema::Fld<&TFoo::Formue>("Formue").FullFrom(156),    // two columns up to version 155
//     };
//     return kFields;
//   }
//
// Readings of old files are fields too: Skip (bytes read and dropped), Dropped (an object read and freed),
// the short form of an array (one element fewer before FullFrom), and Fixup (a value derived from others
// after reading). A field that is absent in the version being read takes its default.

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "accounting/acct_globals.h"
#include "base/obj_list.h"
#include "base/obj_values.h"
#include "base/strm_dsk.h"

namespace quarel::accounting {

// Amounts of N year columns (or of persons 1 and 2), indexed from 1 as the columns are numbered: 1 this
// year, 2 last year, 3 the year before. Stored element 1 first, 8 bytes each.
template <std::size_t N>
struct Amounts {
  std::array<double, N> v{};

  double& operator[](int column) { return v[Slot(column)]; }
  const double& operator[](int column) const { return v[Slot(column)]; }
  static constexpr std::size_t kCount = N;

 private:
  static std::size_t Slot(int column) {
    if (column < 1 || column > static_cast<int>(N)) throw base::EListError("Amounts: column out of bounds");
    return static_cast<std::size_t>(column - 1);
  }
};

// A byte per year column, indexed from 1.
template <std::size_t N>
struct ByteValues {
  std::array<std::uint8_t, N> v{};

  std::uint8_t& operator[](int column) { return v[Slot(column)]; }
  const std::uint8_t& operator[](int column) const { return v[Slot(column)]; }

 private:
  static std::size_t Slot(int column) {
    if (column < 1 || column > static_cast<int>(N)) throw base::EListError("ByteValues: column out of bounds");
    return static_cast<std::size_t>(column - 1);
  }
};

// Bytes of a record that nothing interprets: read and written back unchanged, not copied or compared.
template <std::size_t N>
struct Reserved {
  std::array<std::uint8_t, N> bytes{};
};

// Receives the fields of an object under their XML keys (the accounting shell's XML writer); an array
// gives one key per element, the name followed by the column digit.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Integer(const std::string& key, std::int64_t value) = 0;
  virtual void Number(const std::string& key, double value) = 0;
  virtual void Text(const std::string& key, const std::string& value) = 0;
  // Nested objects, lists and string lists.
  virtual void Object(const std::string& key, const base::TObjStrmBase& obj) = 0;
};

// True when the list holds no line, or exactly two lines that are both empty (TBasisObj::IsEmpty).
bool IsBlankLineList(const base::TObjList& list);

namespace schema {

inline constexpr std::uint16_t kAlways = 0xFFFF;

enum class Kind : std::uint8_t {
  Byte,
  Word,
  Int32,
  Double,
  Amounts,     // amounts of year columns or persons
  Bytes,       // a byte per year column
  Reserved,    // bytes nothing interprets
  Text,        // a TObjString record (type id 112)
  ShortText,   // a length byte and a fixed number of character bytes
  List,        // a TObjList record (105)
  StringList,  // a TObjStringList record (111)
  Object,      // a nested object record of the member's class
  Objects,     // a row of nested object records of one class (the part-year objects of year columns)
  Skip,        // bytes of old files, read and dropped
  Dropped,     // an object of old files, read and freed
  Fixup,       // a value derived from others after reading; no bytes
};

// What IsEmpty asks of a field.
enum class EmptyRule : std::uint8_t {
  // Every element at its default: amounts 0, texts empty, lists without items, objects IsEmpty (part-year
  // objects IsStandard).
  AtDefault,
  FirstColumn,  // element 1 at its default
  Ignore,       // not looked at
  BlankLines,   // a line list without lines or with exactly two empty lines
};

// A field's default: a constant, a setting of the accounting module, or the deferred-tax percentages
// (column 1 this year's setting, column 2 last year's, column 3 0).
struct DefaultValue {
  double constant = 0;
  std::uint8_t TAcctDefaults::*setting = nullptr;
  bool udsSkatPct = false;

  // The default of element (0-based) of the field.
  double At(std::size_t element) const {
    const TAcctDefaults& d = ItemDefaults();
    if (udsSkatPct) return element == 0 ? d.UdsSkatPctNuAar : element == 1 ? d.UdsSkatPctExAar : 0.0;
    if (setting != nullptr) return d.*setting;
    return constant;
  }
};

// The part of a field that does not depend on the class.
struct FieldInfo {
  const char* name = nullptr;  // XML key; nil: not exported
  Kind kind = Kind::Byte;
  std::uint16_t count = 0;     // elements of an array; bytes of Skip; characters of ShortText
  std::uint16_t regId = 0;     // the record id of Object, Objects and Dropped
  // In the stream when since <= version < before; in the short form (arrays: one element fewer) while
  // version < fullFrom.
  std::uint16_t since = 0;
  std::uint16_t fullFrom = 0;
  std::uint16_t before = kAlways;
  // When absent, the rest of this load treats the version as treatAs (0: unchanged).
  std::uint16_t treatAs = 0;
  DefaultValue def{};
  EmptyRule empty = EmptyRule::AtDefault;
  bool copied = true;
  bool compared = true;
  bool rawCompare = false;    // compared as raw bytes (0.0 and -0.0 differ); arrays always are
  bool setsVersion = false;   // the value read becomes the version the rest of the load compares with
  bool stored = true;         // false: kept in memory and exported only
  std::uint16_t writtenAs = 0;  // a word field: Save writes this value in its place (0: the member's)
  std::uint16_t exportedBy = 0; // exported only by objects of this RegId (0: by every class)

  constexpr bool InStream(std::uint16_t version) const { return version >= since && version < before; }
  // Written by Save: stored in the newest layout.
  constexpr bool Written() const {
    return stored && before == kAlways && kind != Kind::Fixup && kind != Kind::Skip && kind != Kind::Dropped;
  }
};

template <class C>
struct Field;

// The operations on one member of C, made by Fld and FldAt.
template <class C>
struct MemberOps {
  void (*read)(C&, base::TStrmDskObj&, const FieldInfo&, bool shortForm);
  void (*write)(const C&, base::TStrmDskObj&, const FieldInfo&);
  void (*reset)(C&, const FieldInfo&);
  void (*copy)(const C&, C&);
  bool (*equal)(const C&, const C&, const FieldInfo&);
  bool (*isEmpty)(const C&, const FieldInfo&);
  void (*visit)(const C&, const FieldInfo&, FieldVisitor&);
  std::uint16_t (*word)(const C&);  // the value of a word field (for setsVersion)
};

template <class C>
struct Field : FieldInfo {
  const MemberOps<C>* ops = nullptr;
  void (*fixup)(C&) = nullptr;

  // Stored from version v on (absent before).
  constexpr Field Since(std::uint16_t v) const { return With([v](Field& f) { f.since = v; }); }
  // Stored only in versions below v (a reading of old files).
  constexpr Field Before(std::uint16_t v) const { return With([v](Field& f) { f.before = v; }); }
  // The short form (one element fewer) in versions below v.
  constexpr Field FullFrom(std::uint16_t v) const { return With([v](Field& f) { f.fullFrom = v; }); }
  constexpr Field TreatAsWhenAbsent(std::uint16_t v) const { return With([v](Field& f) { f.treatAs = v; }); }
  constexpr Field Default(double v) const { return With([v](Field& f) { f.def.constant = v; }); }
  constexpr Field Setting(std::uint8_t TAcctDefaults::*s) const { return With([s](Field& f) { f.def.setting = s; }); }
  constexpr Field UdsSkatPctDefault() const { return With([](Field& f) { f.def.udsSkatPct = true; }); }
  constexpr Field Empty(EmptyRule r) const { return With([r](Field& f) { f.empty = r; }); }
  constexpr Field NotInEmpty() const { return Empty(EmptyRule::Ignore); }
  constexpr Field NotCopied() const { return With([](Field& f) { f.copied = false; }); }
  constexpr Field NotCompared() const { return With([](Field& f) { f.compared = false; }); }
  constexpr Field RawCompare() const { return With([](Field& f) { f.rawCompare = true; }); }
  constexpr Field SetsVersion() const { return With([](Field& f) { f.setsVersion = true; }); }
  // Save writes v instead of the member (a version word that must match the layout written).
  constexpr Field WrittenAs(std::uint16_t v) const { return With([v](Field& f) { f.writtenAs = v; }); }
  // Exported only by objects whose class answers the RegId id (a field of a base class that one subclass
  // uses).
  constexpr Field ExportedOnlyBy(std::uint16_t id) const { return With([id](Field& f) { f.exportedBy = id; }); }
  // Kept in memory and exported; never read, written, copied or compared.
  constexpr Field MemoryOnly() const {
    return With([](Field& f) {
      f.stored = false;
      f.copied = false;
      f.compared = false;
      f.empty = EmptyRule::Ignore;
    });
  }
  // A text stored as a length byte and chars character bytes instead of a TObjString record.
  constexpr Field ShortText(std::uint16_t chars) const {
    return With([chars](Field& f) {
      f.kind = Kind::ShortText;
      f.count = chars;
    });
  }

 private:
  template <class F>
  constexpr Field With(F change) const {
    Field f = *this;
    change(f);
    return f;
  }
};

template <class C>
using Table = std::span<const Field<C>>;

// ---- the operations of each member type

namespace detail {

template <class T>
struct ValueOps;

template <class T>
  requires std::is_arithmetic_v<T>
struct ValueOps<T> {
  static constexpr Kind kKind = std::is_same_v<T, std::uint8_t>                                  ? Kind::Byte
                                : std::is_same_v<T, std::uint16_t> || std::is_same_v<T, std::int16_t> ? Kind::Word
                                : std::is_same_v<T, std::int32_t>                                ? Kind::Int32
                                                                                                 : Kind::Double;
  static_assert(std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::uint16_t> ||
                std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, double>);
  static constexpr std::uint16_t kCount = 1;
  static constexpr std::uint16_t kRegId = 0;

  static void Read(base::TStrmDskObj& s, T& v, const FieldInfo&, bool) {
    if constexpr (std::is_same_v<T, std::uint8_t>) v = s.ReadU8();
    else if constexpr (std::is_same_v<T, std::uint16_t>) v = s.ReadU16();
    else if constexpr (std::is_same_v<T, std::int16_t>) v = s.ReadI16();
    else if constexpr (std::is_same_v<T, std::int32_t>) v = s.ReadI32();
    else v = s.ReadDouble();
  }
  static void Write(base::TStrmDskObj& s, const T& v, const FieldInfo&) {
    if constexpr (std::is_same_v<T, std::uint8_t>) s.WriteU8(v);
    else if constexpr (std::is_same_v<T, std::uint16_t>) s.WriteU16(v);
    else if constexpr (std::is_same_v<T, std::int16_t>) s.WriteI16(v);
    else if constexpr (std::is_same_v<T, std::int32_t>) s.WriteI32(v);
    else s.WriteDouble(v);
  }
  static void Reset(T& v, const FieldInfo& f) { v = static_cast<T>(f.def.At(0)); }
  static void Copy(const T& from, T& to) { to = from; }
  static bool Equal(const T& a, const T& b, const FieldInfo& f) {
    return f.rawCompare ? std::memcmp(&a, &b, sizeof(T)) == 0 : a == b;
  }
  static bool Empty(const T& v, const FieldInfo& f) { return v == static_cast<T>(f.def.At(0)); }
  static void Visit(const T& v, const FieldInfo& f, FieldVisitor& visitor) {
    if constexpr (std::is_same_v<T, double>) visitor.Number(f.name, v);
    else visitor.Integer(f.name, v);
  }
};

// Amounts and ByteValues: the elements one after the other; the short form lacks the last one.
template <class A, class E, std::size_t N, Kind K>
struct ArrayOps {
  static constexpr Kind kKind = K;
  static constexpr std::uint16_t kCount = N;
  static constexpr std::uint16_t kRegId = 0;

  static void Read(base::TStrmDskObj& s, A& a, const FieldInfo& f, bool shortForm) {
    const std::size_t n = shortForm ? N - 1 : N;
    for (std::size_t i = 0; i < n; ++i) ValueOps<E>::Read(s, a.v[i], f, false);
    for (std::size_t i = n; i < N; ++i) a.v[i] = static_cast<E>(f.def.At(i));
  }
  static void Write(base::TStrmDskObj& s, const A& a, const FieldInfo& f) {
    for (const E& e : a.v) ValueOps<E>::Write(s, e, f);
  }
  static void Reset(A& a, const FieldInfo& f) {
    for (std::size_t i = 0; i < N; ++i) a.v[i] = static_cast<E>(f.def.At(i));
  }
  static void Copy(const A& from, A& to) { to.v = from.v; }
  static bool Equal(const A& a, const A& b, const FieldInfo&) { return std::memcmp(a.v.data(), b.v.data(), sizeof a.v) == 0; }
  static bool Empty(const A& a, const FieldInfo& f) {
    const std::size_t n = f.empty == EmptyRule::FirstColumn ? 1 : N;
    for (std::size_t i = 0; i < n; ++i)
      if (a.v[i] != static_cast<E>(f.def.At(i))) return false;
    return true;
  }
  static void Visit(const A& a, const FieldInfo& f, FieldVisitor& visitor) {
    for (std::size_t i = 0; i < N; ++i) {
      const std::string key = f.name + std::to_string(i + 1);
      if constexpr (std::is_same_v<E, double>) visitor.Number(key, a.v[i]);
      else visitor.Integer(key, a.v[i]);
    }
  }
};

template <std::size_t N>
struct ValueOps<Amounts<N>> : ArrayOps<Amounts<N>, double, N, Kind::Amounts> {};
template <std::size_t N>
struct ValueOps<ByteValues<N>> : ArrayOps<ByteValues<N>, std::uint8_t, N, Kind::Bytes> {};

template <std::size_t N>
struct ValueOps<Reserved<N>> {
  static constexpr Kind kKind = Kind::Reserved;
  static constexpr std::uint16_t kCount = N;
  static constexpr std::uint16_t kRegId = 0;
  static void Read(base::TStrmDskObj& s, Reserved<N>& r, const FieldInfo&, bool) { s.Read(r.bytes.data(), N); }
  static void Write(base::TStrmDskObj& s, const Reserved<N>& r, const FieldInfo&) { s.Write(r.bytes.data(), N); }
  static void Reset(Reserved<N>& r, const FieldInfo&) { r.bytes.fill(0); }
  static void Copy(const Reserved<N>& from, Reserved<N>& to) { to.bytes = from.bytes; }
  static bool Equal(const Reserved<N>& a, const Reserved<N>& b, const FieldInfo&) { return a.bytes == b.bytes; }
  static bool Empty(const Reserved<N>&, const FieldInfo&) { return true; }
  static void Visit(const Reserved<N>&, const FieldInfo&, FieldVisitor&) {}
};

template <>
struct ValueOps<std::string> {
  static constexpr Kind kKind = Kind::Text;
  static constexpr std::uint16_t kCount = 0;
  static constexpr std::uint16_t kRegId = base::TObjString::kRegId;
  static void Read(base::TStrmDskObj& s, std::string& v, const FieldInfo& f, bool) {
    if (f.kind == Kind::ShortText) {
      ReadShort(s, v, f.count);
      return;
    }
    v = s.ReadNextIDAs<base::TObjString>(base::TObjString::kRegId)->GetValue();
  }
  static void Write(base::TStrmDskObj& s, const std::string& v, const FieldInfo& f) {
    if (f.kind == Kind::ShortText) {
      WriteShort(s, v, f.count);
      return;
    }
    base::TObjString(v).Save(s);
  }
  static void Reset(std::string& v, const FieldInfo&) { v.clear(); }
  static void Copy(const std::string& from, std::string& to) { to = from; }
  static bool Equal(const std::string& a, const std::string& b, const FieldInfo&) { return a == b; }
  static bool Empty(const std::string& v, const FieldInfo&) { return v.empty(); }
  static void Visit(const std::string& v, const FieldInfo& f, FieldVisitor& visitor) { visitor.Text(f.name, v); }

  // A length byte and always chars character bytes.
  static void ReadShort(base::TStrmDskObj& s, std::string& v, std::uint16_t chars);
  static void WriteShort(base::TStrmDskObj& s, const std::string& v, std::uint16_t chars);
};

template <class T>
bool ObjectEmpty(const T& obj, EmptyRule rule) {
  if constexpr (std::is_same_v<T, base::TObjList>) {
    return rule == EmptyRule::BlankLines ? IsBlankLineList(obj) : obj.Count() == 0;
  } else if constexpr (std::is_same_v<T, base::TObjStringList>) {
    return obj.Count() == 0;
  } else if constexpr (requires { obj.IsStandard(); }) {
    return obj.IsStandard();
  } else if constexpr (requires { obj.IsEmpty(); }) {
    return obj.IsEmpty();
  } else {
    return true;  // a class without an empty test (a customer's person) has no say
  }
}

// Nested objects (lists and string lists too): owned, read by the record id of their class.
template <class T>
struct ValueOps<std::unique_ptr<T>> {
  static constexpr Kind kKind = std::is_same_v<T, base::TObjList>         ? Kind::List
                                : std::is_same_v<T, base::TObjStringList> ? Kind::StringList
                                                                          : Kind::Object;
  static constexpr std::uint16_t kCount = 1;
  static constexpr std::uint16_t kRegId = T::kRegId;
  static void Read(base::TStrmDskObj& s, std::unique_ptr<T>& p, const FieldInfo&, bool) {
    p = s.ReadNextIDAs<T>(T::kRegId);
  }
  static void Write(base::TStrmDskObj& s, const std::unique_ptr<T>& p, const FieldInfo&) { p->Save(s); }
  static void Reset(std::unique_ptr<T>& p, const FieldInfo&) { p = std::make_unique<T>(); }
  static void Copy(const std::unique_ptr<T>& from, std::unique_ptr<T>& to) { to = base::CloneAs(*from); }
  static bool Equal(const std::unique_ptr<T>& a, const std::unique_ptr<T>& b, const FieldInfo&) {
    return a->IsEqual(b.get());
  }
  static bool Empty(const std::unique_ptr<T>& p, const FieldInfo& f) { return ObjectEmpty(*p, f.empty); }
  static void Visit(const std::unique_ptr<T>& p, const FieldInfo& f, FieldVisitor& visitor) { visitor.Object(f.name, *p); }
};

// A row of nested objects of one class (a part-year object per year column): not exported.
template <class T, std::size_t N>
struct ValueOps<std::array<std::unique_ptr<T>, N>> {
  using Row = std::array<std::unique_ptr<T>, N>;
  using One = ValueOps<std::unique_ptr<T>>;
  static constexpr Kind kKind = Kind::Objects;
  static constexpr std::uint16_t kCount = N;
  static constexpr std::uint16_t kRegId = T::kRegId;
  static void Read(base::TStrmDskObj& s, Row& row, const FieldInfo& f, bool) {
    for (auto& p : row) One::Read(s, p, f, false);
  }
  static void Write(base::TStrmDskObj& s, const Row& row, const FieldInfo& f) {
    for (const auto& p : row) One::Write(s, p, f);
  }
  static void Reset(Row& row, const FieldInfo& f) {
    for (auto& p : row) One::Reset(p, f);
  }
  static void Copy(const Row& from, Row& to) {
    for (std::size_t i = 0; i < N; ++i) One::Copy(from[i], to[i]);
  }
  static bool Equal(const Row& a, const Row& b, const FieldInfo& f) {
    for (std::size_t i = 0; i < N; ++i)
      if (!One::Equal(a[i], b[i], f)) return false;
    return true;
  }
  static bool Empty(const Row& row, const FieldInfo& f) {
    for (const auto& p : row)
      if (!One::Empty(p, f)) return false;
    return true;
  }
  static void Visit(const Row&, const FieldInfo&, FieldVisitor&) {}
};

template <class M>
struct MemberPointerClass;
template <class T, class C>
struct MemberPointerClass<T C::*> {
  using Class = C;
  using Type = T;
};

// The member a field stands for: the member itself, or element I of an array member.
template <auto M>
struct MemberAccess {
  using Class = typename MemberPointerClass<decltype(M)>::Class;
  using Type = typename MemberPointerClass<decltype(M)>::Type;
  static Type& Get(Class& c) { return c.*M; }
  static const Type& Get(const Class& c) { return c.*M; }
};

template <auto M, std::size_t I>
struct ElementAccess {
  using Class = typename MemberPointerClass<decltype(M)>::Class;
  using Type = std::remove_cvref_t<decltype((std::declval<Class&>().*M)[I])>;
  static Type& Get(Class& c) { return (c.*M)[I]; }
  static const Type& Get(const Class& c) { return (c.*M)[I]; }
};

template <class A>
struct BoundOps {
  using C = typename A::Class;
  using T = typename A::Type;
  using V = ValueOps<T>;

  static void Read(C& c, base::TStrmDskObj& s, const FieldInfo& f, bool shortForm) { V::Read(s, A::Get(c), f, shortForm); }
  static void Write(const C& c, base::TStrmDskObj& s, const FieldInfo& f) { V::Write(s, A::Get(c), f); }
  static void Reset(C& c, const FieldInfo& f) { V::Reset(A::Get(c), f); }
  static void Copy(const C& from, C& to) { V::Copy(A::Get(from), A::Get(to)); }
  static bool Equal(const C& a, const C& b, const FieldInfo& f) { return V::Equal(A::Get(a), A::Get(b), f); }
  static bool Empty(const C& c, const FieldInfo& f) { return V::Empty(A::Get(c), f); }
  static void Visit(const C& c, const FieldInfo& f, FieldVisitor& visitor) { V::Visit(A::Get(c), f, visitor); }
  static std::uint16_t Word(const C& c) {
    if constexpr (std::is_same_v<T, std::uint16_t>) return A::Get(c);
    else return 0;
  }

  static constexpr MemberOps<C> kOps{&Read, &Write, &Reset, &Copy, &Equal, &Empty, &Visit, &Word};
};

template <class A>
constexpr Field<typename A::Class> MakeField(const char* name) {
  using V = ValueOps<typename A::Type>;
  Field<typename A::Class> f{};
  f.name = name;
  f.kind = V::kKind;
  f.count = V::kCount;
  f.regId = V::kRegId;
  f.ops = &BoundOps<A>::kOps;
  return f;
}

// Reads and drops count bytes; reads and frees one object of regId.
void SkipBytes(base::TStrmDskObj& s, std::uint16_t count);
void DropObject(base::TStrmDskObj& s, std::uint16_t regId);

}  // namespace detail

// ---- building tables

// The member M of its class, under the XML key name (nil: not exported).
template <auto M>
constexpr auto Fld(const char* name) {
  return detail::MakeField<detail::MemberAccess<M>>(name);
}

// Element I of the array member M.
template <auto M, std::size_t I>
constexpr auto FldAt(const char* name) {
  return detail::MakeField<detail::ElementAccess<M, I>>(name);
}

// count bytes of old files, read and dropped (give the versions with Before).
template <class C>
constexpr Field<C> Skip(std::uint16_t count) {
  Field<C> f{};
  f.kind = Kind::Skip;
  f.count = count;
  return f;
}

// An object of old files, read and freed (give the versions with Before).
template <class C>
constexpr Field<C> Dropped(std::uint16_t regId) {
  Field<C> f{};
  f.kind = Kind::Dropped;
  f.regId = regId;
  return f;
}

// fn run at this place of the load when the version lies in the field's range.
template <class C>
constexpr Field<C> Fixup(void (*fn)(C&)) {
  Field<C> f{};
  f.kind = Kind::Fixup;
  f.fixup = fn;
  return f;
}

// ---- the operations on a whole table

// The plain constructor's defaults.
template <class C>
void Init(C& obj, Table<C> fields) {
  for (const Field<C>& f : fields)
    if (f.ops != nullptr) f.ops->reset(obj, f);
}

// Reads the fields stored in version; a field that is absent takes its default. version may change on
// the way (SetsVersion, TreatAsWhenAbsent).
template <class C>
void Load(C& obj, Table<C> fields, base::TStrmDskObj& s, std::uint16_t& version) {
  for (const Field<C>& f : fields) {
    if (!f.stored) {
      f.ops->reset(obj, f);
      continue;
    }
    const bool present = f.InStream(version);
    switch (f.kind) {
      case Kind::Fixup:
        if (present) f.fixup(obj);
        continue;
      case Kind::Skip:
        if (present) detail::SkipBytes(s, f.count);
        continue;
      case Kind::Dropped:
        if (present) detail::DropObject(s, f.regId);
        continue;
      default:
        break;
    }
    if (!present) {
      f.ops->reset(obj, f);
      if (f.treatAs != 0) version = f.treatAs;
      continue;
    }
    f.ops->read(obj, s, f, version < f.fullFrom);
    if (f.setsVersion) version = f.ops->word(obj);
  }
}

// Writes every field of the newest layout.
template <class C>
void Save(const C& obj, Table<C> fields, base::TStrmDskObj& s) {
  for (const Field<C>& f : fields) {
    if (!f.Written()) continue;
    if (f.writtenAs != 0)
      s.WriteU16(f.writtenAs);
    else
      f.ops->write(obj, s, f);
  }
}

template <class C>
void Copy(const C& from, C& to, Table<C> fields) {
  for (const Field<C>& f : fields)
    if (f.ops != nullptr && f.copied) f.ops->copy(from, to);
}

// False at the first difference, after a.NotEqualFound().
template <class C>
bool Equal(const C& a, const C& b, Table<C> fields) {
  for (const Field<C>& f : fields) {
    if (f.ops == nullptr || !f.compared) continue;
    if (!f.ops->equal(a, b, f)) {
      a.NotEqualFound();
      return false;
    }
  }
  return true;
}

// Every field that the empty test looks at holds what a new object holds.
template <class C>
bool IsEmpty(const C& obj, Table<C> fields) {
  for (const Field<C>& f : fields)
    if (f.ops != nullptr && f.empty != EmptyRule::Ignore && !f.ops->isEmpty(obj, f)) return false;
  return true;
}

template <class C>
void Visit(const C& obj, Table<C> fields, FieldVisitor& visitor) {
  for (const Field<C>& f : fields)
    if (f.ops != nullptr && f.name != nullptr && (f.exportedBy == 0 || obj.GetRegId() == f.exportedBy))
      f.ops->visit(obj, f, visitor);
}

}  // namespace schema
}  // namespace quarel::accounting
