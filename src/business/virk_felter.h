#pragma once
// How the business module's fixed records are addressed. Each group of a record (HovedTalType,
// OverDispType, ...) is a layout: one list of its fields in record order, from which the field offsets
// follow by adding up the widths, so an offset can never drift from its neighbours. A field is a typed
// constant of its layout (OverDispType::VMedArb is a DoubleFelt at 24); a view over the bytes of a group
// reads and writes its fields by those constants:
//
//   Visning<OverDispType> od = kunde.Person(1)[Persontype::OverDisp];
//   od[OverDispType::VMedArb] = 0.0;
//   double haevning = od[OverDispType::VHaevning];
//   od[OverDispType::OPOvUltFor].Nulstil();
//
// Fields are little-endian and read and written by offset, never through a struct overlay. A layout also
// carries a table of its named fields (name, kind, offset), which the XML export walks; unnamed ranges are
// in the layout but not among the names, so no field reaches them: only copying or clearing a whole group
// or record does.
//
// A layout is declared by an X-list of its fields:
//   D(name) double   B(name) boolean   Y(name) byte   W(name) word   I(name) signed 32-bit
//   S(name, n) short string of at most n characters (n + 1 bytes)   G(name, Layout) a group
//   T(name, n) n raw bytes   R(name, n) n unnamed bytes (the name only orders the list)

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "customer_data/fixed_record.h"

namespace quarel::business {

using customer_data::LoadLE;
using customer_data::StoreLE;

struct DoubleFelt {
  std::uint16_t off;
};
struct BoolFelt {
  std::uint16_t off;
};
struct ByteFelt {
  std::uint16_t off;
};
struct WordFelt {
  std::uint16_t off;
};
struct HeltalFelt {
  std::uint16_t off;
};
struct TekstFelt {
  std::uint16_t off;
  std::uint16_t tegn;
};
struct RaaFelt {
  std::uint16_t off;
  std::uint16_t bredde;
};
template <class L>
struct GruppeFelt {
  std::uint16_t off;
};

// A field of a group inside a record, as a field of the record: Inde(VirkRecType::S569, S569Type::Sum1).
template <class G>
constexpr DoubleFelt Inde(GruppeFelt<G> g, DoubleFelt f) {
  return DoubleFelt{static_cast<std::uint16_t>(g.off + f.off)};
}
template <class G, class H>
constexpr GruppeFelt<H> Inde(GruppeFelt<G> g, GruppeFelt<H> h) {
  return GruppeFelt<H>{static_cast<std::uint16_t>(g.off + h.off)};
}

enum class FeltArt : std::uint8_t { Double, Bool, Byte, Word, Heltal, Tekst, Gruppe, Raa, Ubenaevnt };

struct GruppeInfo;

// One entry of a layout's table.
struct FeltInfo {
  std::string_view navn;  // empty for an unnamed range
  FeltArt art;
  std::uint16_t off;
  std::uint16_t bredde;
  std::uint16_t tegn;              // short strings: their capacity
  const GruppeInfo* gruppe;        // groups: their layout
};

struct GruppeInfo {
  std::string_view type;  // the name of the group's type ("OpOvType")
  std::span<const FeltInfo> felter;
  std::uint16_t stoerrelse;
};

namespace detail {
// The offset of entry i: the sum of the widths before it.
template <std::size_t N>
constexpr std::uint16_t Offset(const std::array<std::uint16_t, N>& bredder, std::size_t i) {
  std::size_t sum = 0;
  for (std::size_t k = 0; k < i; ++k) sum += bredder[k];
  return static_cast<std::uint16_t>(sum);
}
}  // namespace detail

// ---- views

// A number field of a writable view: reads and writes the bytes it stands on.
template <class T>
class FeltRef {
 public:
  explicit FeltRef(std::uint8_t* p) : p_(p) {}
  operator T() const { return LoadLE<T>(p_); }
  FeltRef& operator=(T v) {
    StoreLE<T>(p_, v);
    return *this;
  }
  FeltRef& operator=(const FeltRef& o) { return *this = static_cast<T>(o); }
  FeltRef& operator+=(T v) { return *this = static_cast<T>(*this + v); }
  FeltRef& operator-=(T v) { return *this = static_cast<T>(*this - v); }

 private:
  std::uint8_t* p_;
};

// A boolean is one byte, 0 false and anything else true; true is written as 1.
template <>
class FeltRef<bool> {
 public:
  explicit FeltRef(std::uint8_t* p) : p_(p) {}
  operator bool() const { return *p_ != 0; }
  FeltRef& operator=(bool v) {
    *p_ = v ? 1 : 0;
    return *this;
  }
  FeltRef& operator=(const FeltRef& o) { return *this = static_cast<bool>(o); }

 private:
  std::uint8_t* p_;
};

// A short string: UTF-8 in memory, a length byte and Windows-1252 in the record. Writing cuts the text to
// the capacity and clears the rest of the slot.
class TekstRef {
 public:
  TekstRef(std::uint8_t* p, std::uint16_t tegn) : p_(p), tegn_(tegn) {}
  operator std::string() const { return customer_data::ReadShortString({p_, tegn_ + 1u}, tegn_); }
  std::string Tekst() const { return *this; }
  TekstRef& operator=(std::string_view v) {
    customer_data::WriteShortString({p_, tegn_ + 1u}, tegn_, v);
    return *this;
  }
  friend bool operator==(const TekstRef& a, std::string_view b) { return a.Tekst() == b; }

 private:
  std::uint8_t* p_;
  std::uint16_t tegn_;
};

template <class L>
class KonstVisning;

// The bytes of one group kept apart from its record (a saved copy), read and written through the views.
template <class L>
using GruppeBytes = std::array<std::uint8_t, L::kStoerrelse>;

// A writable view of the group L at p (L::kStoerrelse bytes).
template <class L>
class Visning {
 public:
  static_assert(L::kStoerrelse > 0);
  explicit Visning(std::uint8_t* p) : p_(p) {}
  explicit Visning(std::span<std::uint8_t> bytes) : p_(bytes.data()) {
    if (bytes.size() != L::kStoerrelse) base::RaiseRunError(201);
  }
  explicit Visning(GruppeBytes<L>& bytes) : p_(bytes.data()) {}

  FeltRef<double> operator[](DoubleFelt f) const { return FeltRef<double>(at(f.off, 8)); }
  FeltRef<bool> operator[](BoolFelt f) const { return FeltRef<bool>(at(f.off, 1)); }
  FeltRef<std::uint8_t> operator[](ByteFelt f) const { return FeltRef<std::uint8_t>(at(f.off, 1)); }
  FeltRef<std::uint16_t> operator[](WordFelt f) const { return FeltRef<std::uint16_t>(at(f.off, 2)); }
  FeltRef<std::int32_t> operator[](HeltalFelt f) const { return FeltRef<std::int32_t>(at(f.off, 4)); }
  TekstRef operator[](TekstFelt f) const { return TekstRef(at(f.off, f.tegn + 1u), f.tegn); }
  std::span<std::uint8_t> operator[](RaaFelt f) const { return {at(f.off, f.bredde), f.bredde}; }
  template <class G>
  Visning<G> operator[](GruppeFelt<G> f) const {
    return Visning<G>(at(f.off, G::kStoerrelse));
  }

  std::span<std::uint8_t, L::kStoerrelse> Bytes() const { return std::span<std::uint8_t, L::kStoerrelse>(p_, L::kStoerrelse); }
  // Every byte of the group, unnamed ones included, zero.
  void Nulstil() const { std::memset(p_, 0, L::kStoerrelse); }
  // Every byte of the group from another of the same layout.
  void KopierFra(KonstVisning<L> kilde) const;

 private:
  // A field outside the group is a programming error (run-time error 201), as in a FixedRecord.
  std::uint8_t* at(std::size_t off, std::size_t bredde) const {
    if (off + bredde > L::kStoerrelse) base::RaiseRunError(201);
    return p_ + off;
  }

  std::uint8_t* p_;
};

// A read-only view of the group L at p.
template <class L>
class KonstVisning {
 public:
  explicit KonstVisning(const std::uint8_t* p) : p_(p) {}
  explicit KonstVisning(std::span<const std::uint8_t> bytes) : p_(bytes.data()) {
    if (bytes.size() != L::kStoerrelse) base::RaiseRunError(201);
  }
  explicit KonstVisning(const GruppeBytes<L>& bytes) : p_(bytes.data()) {}
  KonstVisning(Visning<L> v) : p_(v.Bytes().data()) {}  // NOLINT: a writable view reads as well

  double operator[](DoubleFelt f) const { return LoadLE<double>(at(f.off, 8)); }
  bool operator[](BoolFelt f) const { return *at(f.off, 1) != 0; }
  std::uint8_t operator[](ByteFelt f) const { return *at(f.off, 1); }
  std::uint16_t operator[](WordFelt f) const { return LoadLE<std::uint16_t>(at(f.off, 2)); }
  std::int32_t operator[](HeltalFelt f) const { return LoadLE<std::int32_t>(at(f.off, 4)); }
  std::string operator[](TekstFelt f) const {
    return customer_data::ReadShortString({at(f.off, f.tegn + 1u), f.tegn + 1u}, f.tegn);
  }
  std::span<const std::uint8_t> operator[](RaaFelt f) const { return {at(f.off, f.bredde), f.bredde}; }
  template <class G>
  KonstVisning<G> operator[](GruppeFelt<G> f) const {
    return KonstVisning<G>(at(f.off, G::kStoerrelse));
  }

  std::span<const std::uint8_t, L::kStoerrelse> Bytes() const {
    return std::span<const std::uint8_t, L::kStoerrelse>(p_, L::kStoerrelse);
  }

 private:
  const std::uint8_t* at(std::size_t off, std::size_t bredde) const {
    if (off + bredde > L::kStoerrelse) base::RaiseRunError(201);
    return p_ + off;
  }

  const std::uint8_t* p_;
};

template <class L>
void Visning<L>::KopierFra(KonstVisning<L> kilde) const {
  std::memmove(p_, kilde.Bytes().data(), L::kStoerrelse);
}

// A record of the business module: its bytes, with its layout's fields reachable directly
// (rec[VirkRecType::Driftleder]).
template <class L>
class VirkRecord : public customer_data::FixedRecord<L::kStoerrelse>, public L {
 public:
  Visning<L> Felter() { return Visning<L>(this->bytes_.data()); }
  KonstVisning<L> Felter() const { return KonstVisning<L>(this->bytes_.data()); }

  template <class F>
  decltype(auto) operator[](F f) {
    return Felter()[f];
  }
  template <class F>
  decltype(auto) operator[](F f) const {
    return Felter()[f];
  }

  bool operator==(const VirkRecord& o) const { return this->bytes_ == o.bytes_; }
};

}  // namespace quarel::business

// ---- the X-list generators

#define QUAREL_VF_IDX1(n) i_##n,
#define QUAREL_VF_IDX2(n, x) i_##n,

#define QUAREL_VF_W_D(n) 8,
#define QUAREL_VF_W_B(n) 1,
#define QUAREL_VF_W_Y(n) 1,
#define QUAREL_VF_W_W(n) 2,
#define QUAREL_VF_W_I(n) 4,
#define QUAREL_VF_W_S(n, c) (c) + 1,
#define QUAREL_VF_W_G(n, t) t::kStoerrelse,
#define QUAREL_VF_W_T(n, w) w,
#define QUAREL_VF_W_R(n, w) w,

#define QUAREL_VF_OFF(n) ::quarel::business::detail::Offset(kBredder, i_##n)
#define QUAREL_VF_C_D(n) static constexpr ::quarel::business::DoubleFelt n{QUAREL_VF_OFF(n)};
#define QUAREL_VF_C_B(n) static constexpr ::quarel::business::BoolFelt n{QUAREL_VF_OFF(n)};
#define QUAREL_VF_C_Y(n) static constexpr ::quarel::business::ByteFelt n{QUAREL_VF_OFF(n)};
#define QUAREL_VF_C_W(n) static constexpr ::quarel::business::WordFelt n{QUAREL_VF_OFF(n)};
#define QUAREL_VF_C_I(n) static constexpr ::quarel::business::HeltalFelt n{QUAREL_VF_OFF(n)};
#define QUAREL_VF_C_S(n, c) static constexpr ::quarel::business::TekstFelt n{QUAREL_VF_OFF(n), c};
#define QUAREL_VF_C_G(n, t) static constexpr ::quarel::business::GruppeFelt<t> n{QUAREL_VF_OFF(n)};
#define QUAREL_VF_C_T(n, w) static constexpr ::quarel::business::RaaFelt n{QUAREL_VF_OFF(n), w};
#define QUAREL_VF_C_R(n, w)

#define QUAREL_VF_INFO(n, art, bredde, tegn, gruppe) \
  ::quarel::business::FeltInfo{#n, ::quarel::business::FeltArt::art, QUAREL_VF_OFF(n), bredde, tegn, gruppe},
#define QUAREL_VF_I_D(n) QUAREL_VF_INFO(n, Double, 8, 0, nullptr)
#define QUAREL_VF_I_B(n) QUAREL_VF_INFO(n, Bool, 1, 0, nullptr)
#define QUAREL_VF_I_Y(n) QUAREL_VF_INFO(n, Byte, 1, 0, nullptr)
#define QUAREL_VF_I_W(n) QUAREL_VF_INFO(n, Word, 2, 0, nullptr)
#define QUAREL_VF_I_I(n) QUAREL_VF_INFO(n, Heltal, 4, 0, nullptr)
#define QUAREL_VF_I_S(n, c) QUAREL_VF_INFO(n, Tekst, (c) + 1, c, nullptr)
#define QUAREL_VF_I_G(n, t) QUAREL_VF_INFO(n, Gruppe, t::kStoerrelse, 0, &t::kInfo)
#define QUAREL_VF_I_T(n, w) QUAREL_VF_INFO(n, Raa, w, 0, nullptr)
#define QUAREL_VF_I_R(n, w)                                                                                      \
  ::quarel::business::FeltInfo{{}, ::quarel::business::FeltArt::Ubenaevnt, QUAREL_VF_OFF(n), w, 0, nullptr},

// The body of a layout struct from its X-list: the field constants, kStoerrelse, kFelter and kInfo.
#define QUAREL_VIRK_LAYOUT(LISTE, TYPENAVN)                                                                     \
  enum Indeks : int {                                                                                          \
    LISTE(QUAREL_VF_IDX1, QUAREL_VF_IDX1, QUAREL_VF_IDX1, QUAREL_VF_IDX1, QUAREL_VF_IDX1, QUAREL_VF_IDX2,      \
          QUAREL_VF_IDX2, QUAREL_VF_IDX2, QUAREL_VF_IDX2) kAntalFelter                                         \
  };                                                                                                           \
  static constexpr std::array<std::uint16_t, kAntalFelter> kBredder{                                           \
      LISTE(QUAREL_VF_W_D, QUAREL_VF_W_B, QUAREL_VF_W_Y, QUAREL_VF_W_W, QUAREL_VF_W_I, QUAREL_VF_W_S,          \
            QUAREL_VF_W_G, QUAREL_VF_W_T, QUAREL_VF_W_R)};                                                     \
  static constexpr std::uint16_t kStoerrelse = ::quarel::business::detail::Offset(kBredder, kAntalFelter);     \
  LISTE(QUAREL_VF_C_D, QUAREL_VF_C_B, QUAREL_VF_C_Y, QUAREL_VF_C_W, QUAREL_VF_C_I, QUAREL_VF_C_S,              \
        QUAREL_VF_C_G, QUAREL_VF_C_T, QUAREL_VF_C_R)                                                           \
  static constexpr ::quarel::business::FeltInfo kFelter[] = {                                                  \
      LISTE(QUAREL_VF_I_D, QUAREL_VF_I_B, QUAREL_VF_I_Y, QUAREL_VF_I_W, QUAREL_VF_I_I, QUAREL_VF_I_S,          \
            QUAREL_VF_I_G, QUAREL_VF_I_T, QUAREL_VF_I_R)};                                                     \
  static constexpr ::quarel::business::GruppeInfo kInfo{TYPENAVN, kFelter, kStoerrelse};
