#pragma once
// The per-person work records filled from the flat tax record and the derived sums: the person base
// record that the income-tax run starts from, the derived contribution amounts, the deficit offsets and
// the carried-forward deficits. Per-person values are PersonPar (index 1 = person 1, 2 = person 2).

#include <array>
#include <cstdint>
#include <string>

#include "base/exceptions.h"
#include "tax_calc/core/person_index.h"

namespace quarel::tax_calc {

// An amount as the whole-year figure W and the part-year figure P.
struct HelDel {
  double W = 0;
  double P = 0;
  bool operator==(const HelDel&) const = default;
};

// Part-year cells of the derived sums 33, 101 to 103 and 139 to 157, copied into the base record for the
// business-tax lines and their set-off; a(k) is the copy of derived sum k.
class SumKopier {
 public:
  static constexpr bool Findes(int k) { return k == 33 || (k >= 101 && k <= 103) || (k >= 139 && k <= 157); }

  double& operator()(int k) { return v_[plads(k)]; }
  double operator()(int k) const { return v_[plads(k)]; }
  bool operator==(const SumKopier&) const = default;

 private:
  static std::size_t plads(int k) {
    if (!Findes(k)) base::RaiseRunError(201);
    return k == 33 ? 0 : k <= 103 ? static_cast<std::size_t>(k - 100) : static_cast<std::size_t>(k - 135);
  }
  std::array<double, 23> v_{};
};

// The groups a SumKopier holds, in order.
inline constexpr std::array<int, 23> SumKopiGrupper = [] {
  std::array<int, 23> g{};
  std::size_t n = 0;
  for (int k = 0; k < 248; ++k)
    if (SumKopier::Findes(k)) g.at(n++) = k;
  return g;
}();

struct PersonGrundlagRec {
  PersonPar<double> AmtsPct, KommunePct, KirkePct;  // per cent; county only before 2007
  PersonPar<std::string> KirkePeriodeFra, KirkePeriodeTil;  // church-membership period, six-character dates
  PersonPar<std::uint16_t> KirkePeriodeFraDag, KirkePeriodeTilDag;  // the day numbers behind the two texts
  PersonPar<std::uint8_t> KirkeMedlem;
  PersonPar<std::uint8_t> PersonMedIBeregning;
  PersonPar<std::uint8_t> PersonfradragFlag;  // 0 = the person gets no personal-allowance amounts
  PersonPar<std::int32_t> AlderUltimoPeriode;
  PersonPar<std::int32_t> DageIPerioden{{365, 365}};
  PersonPar<HelDel> PersonligIndkomst;  // less the business-deficit offsets
  PersonPar<HelDel> KapitalIndkomst;    // less the capital offsets
  PersonPar<HelDel> LigningsFradrag;
  PersonPar<double> Sum44, Sum45;
  PersonPar<double> Felt2084;
  PersonPar<double> Felt2085;
  PersonPar<double> Felt2901Grundlag;  // field 1020 or 1021 by the calculation type
  PersonPar<double> Nettoeringsbeloeb;  // whole-year business deficit left uncovered by the offsets
  PersonPar<double> AktieIndkomstHoej, AktieIndkomstLavI, AktieIndkomstLavII;
  PersonPar<double> Felt0364Grundlag;
  PersonPar<double> Felt0530;
  PersonPar<double> TidligereAktieskatGrundlag;  // derived sum 43
  PersonPar<double> Sum20, Sum21, Sum22;
  PersonPar<HelDel> TopskatTillaeg;  // amounts added to the top-tax base
  PersonPar<std::int32_t> AntalMaaneder{{12, 12}};
  PersonPar<double> Felt0533;
  PersonPar<double> HelaarsIndkomst360, HelaarsIndkomstOevrig, HelaarsIndkomst353;
  PersonPar<double> Felt2901GrundlagII;
  PersonPar<std::int32_t> KirkeDage;
  PersonPar<std::uint8_t> DelaarsPerson;
  PersonPar<double> Felt0355, Felt0356;
  PersonPar<double> ForskerSatsPct;  // flat-rate tax rate in per cent for a researcher-scheme person
  PersonPar<double> FastSatsGrundlag;
  PersonPar<double> UdligningTillaeg, UdligningTillaegDel;
  PersonPar<double> UdligningPension, UdligningPensionDel;
  PersonPar<double> UdligningFastBeloeb, UdligningFastBeloebDel;
  PersonPar<SumKopier> a;  // a[p](k): part-year cell of derived sum k

  bool operator==(const PersonGrundlagRec&) const = default;
};

// Derived contribution amounts, one block per person.
struct PersonAfledtBlok {
  double AMGrundlagLoen = 0, AMFradragPension = 0, AfledtA = 0, AMGrundlagOverGraense = 0, AfledtB = 0,
         AMGrundlag1311 = 0, AMGrundlagB = 0, AMGrundlagUdland = 0, AMGrundlagA = 0, AMGrundlagBKopi = 0,
         AMGrundlagC1 = 0, AMGrundlagC2 = 0, AMGrundlagC3 = 0, AMGrundlagC4 = 0, AfledtD = 0, AfledtC = 0;
  double AMBidragA = 0, AMBidragB = 0, AMBidragC1 = 0, AMBidragC2 = 0, AMBidragC3 = 0, AMBidragC4 = 0,
         AMBidragC = 0, AMBidragIAlt = 0;
  double AMIndeholdtA = 0, AMIndeholdtB = 0, AMIndeholdtC = 0, AMIndeholdtIAlt = 0;
  bool operator==(const PersonAfledtBlok&) const = default;
};
using PersonAfledtRec = PersonPar<PersonAfledtBlok>;

// Deficit offsets between income types and spouses.
struct UnderskudRec {
  PersonPar<double> ModregnetUnderskudOevrig;
  PersonPar<double> ModregnetUnderskudKapital;
  PersonPar<double> ModregnetUnderskudVirk;
  PersonPar<double> ModregnetUnderskudIAlt;
  PersonPar<double> ModregnetUnderskudIAlt2;
  PersonPar<double> ModregnetUnderskudOevrigHelaar;
  PersonPar<double> ModregnetUnderskudKapitalHelaar;
  PersonPar<double> ModregnetUnderskudVirkHelaar;
  PersonPar<double> UdaekketUnderskud;
  PersonPar<double> ModregnetUnderskudIAltHelaar;
  PersonPar<double> ModregnetUnderskudIAlt2Helaar;
  bool operator==(const UnderskudRec&) const = default;
};

// Carried-forward deficits by kind k (1 taxable income, 2 personal income, 3 labour-market contribution
// base, 4 and 6 unused, 5 unused share tax) and person: X[k][p].
struct FremfoertUnderskudRec {
  static constexpr int AntalArter = 6;
  template <class T>
  using PrArt = Fra1<T, AntalArter>;

  // [k][origin][p]: origin 1 the new deficit of the year, 2 the earlier deficit left.
  PrArt<Fra1<PersonPar<double>, 2>> UnderskudFremfoert;
  PrArt<PersonPar<double>> UnderskudTidligereAar;
  PrArt<PersonPar<double>> GaeldssaneringReduktion;
  PrArt<PersonPar<double>> UnderskudTilRaadighed;
  PrArt<PersonPar<double>> UnderskudAnvendt;
  PrArt<PersonPar<double>> UnderskudIkkeAnvendeligt;
  bool operator==(const FremfoertUnderskudRec&) const = default;
};

}  // namespace quarel::tax_calc
