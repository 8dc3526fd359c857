#pragma once
// Reading and writing the cells of one person and one column in the flat tax record and the derived
// sums, the way the derived-sum steps speak of them ("field 0201", "SummerRec field 107"). Field codes
// are turned into blocks when compiling, so a code the record does not hold does not compile.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "base/exceptions.h"
#include "base/fixed_record.h"
#include "customer_data/skat_rec.h"
#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {

using customer_data::Blok;

// The amount block of a field code.
consteval Blok SkatFelt(std::string_view kode) { return customer_data::SkatBlok(kode); }

// The amount blocks of N field codes written one after the other, separated by blanks.
template <std::size_t N>
consteval std::array<Blok, N> SkatFelter(std::string_view koder) {
  std::array<Blok, N> blokke{};
  std::size_t n = 0;
  for (std::size_t i = 0; i < koder.size(); i += 5) {
    if (n == N) throw "more field codes than announced";
    blokke[n++] = customer_data::SkatBlok(koder.substr(i, 4));
  }
  if (n != N) throw "fewer field codes than announced";
  return blokke;
}

// Blocks of the record that carry no field code of their own but hold derived values: the capital-income
// sum after field 0121, and the payment total after fields 1020 and 1021.
inline constexpr Blok FeltEfter0121{381};
inline constexpr Blok FeltEfter1021{310};
// The blocks that follow fields 0342 and 1116 in the record, which the customer file exchanges under the
// codes 0344 and 1119.
inline constexpr Blok FeltEfter0342 = SkatFelt("0344");
inline constexpr Blok FeltEfter1116 = SkatFelt("1119");

// The deceased person of an undivided estate, whose part-year amounts are converted by months.
inline bool ErAfdoedIUskiftetBo(const BeregnParamRec& param, int person) {
  return param.Doedsfald && param.UskiftetBo && person == param.AfdoedPerson;
}

// The person's part-year amount as a whole-year amount: x * 365 / period days, or x * 12 / period months
// for the deceased person of an undivided estate; 0 for a period of no days or months.
double Helaar(const Beregning& b, int person, double x);

// The derived-sum steps read and write some thousand cells a run: the cell's place in a block is found
// once, and each access checks only the block or group, raising run error 201 as the records do.
class Celler {
 public:
  Celler(Beregning& b, int person, int kolonne)
      : b_(&b),
        p_(person),
        k_(kolonne),
        gyldig_((person == 1 || person == 2) && (kolonne == 1 || kolonne == 2)),
        celle_(gyldig_ ? customer_data::CelleOffset(person, kolonne) : 0) {}

  int Person() const { return p_; }
  int Kolonne() const { return k_; }
  Beregning& B() const { return *b_; }
  // The same person in another column, or the other person in the same column.
  Celler IKolonne(int kolonne) const { return Celler(*b_, p_, kolonne); }
  Celler Aegtefaelle() const { return Celler(*b_, 3 - p_, k_); }

  // The flat tax record.
  double operator()(Blok felt) const { return base::LoadLE<double>(Felt(felt)); }
  void Saet(Blok felt, double beloeb) const { base::StoreLE<double>(Felt(felt), beloeb); }
  double Sum(std::span<const Blok> felter) const {
    double s = 0;
    for (const Blok f : felter) s += (*this)(f);
    return s;
  }

  // The derived sums.
  double S(int gruppe) const { return base::LoadLE<double>(Gruppe(gruppe)); }
  void SaetS(int gruppe, double beloeb) const { base::StoreLE<double>(Gruppe(gruppe), beloeb); }

 private:
  std::uint8_t* Felt(Blok felt) const {
    if (felt.nr >= Blok::kAntal || !gyldig_) base::RaiseRunError(201);
    return b_->SkatRec.Bytes().data() + felt.Offset() + celle_;
  }
  std::uint8_t* Gruppe(int gruppe) const {
    if (gruppe < 0 || gruppe >= SummerRec::AntalGrupper || !gyldig_) base::RaiseRunError(201);
    return b_->Summer.Omraade().data() + SummerRec::GruppeBytes * static_cast<std::size_t>(gruppe) + celle_;
  }

  Beregning* b_;
  int p_;
  int k_;
  bool gyldig_;
  std::size_t celle_;
};

}  // namespace quarel::tax_calc
