#pragma once
// The work areas of the foreign-income calculation: the input record that the domestic results fill
// (UdlandGrundlagRec), the work area of amounts per component and person (UdlandArbejdsRec), the totals
// for the tax record (UdlandSumRec), the relief table of a relief pass, its outputs, and the
// specification of the relief that the printouts read (UdlandBeregningRec). Beregning holds one set,
// created with it, so that the derived sums and the relief passes never allocate.

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>

#include "customer_data/udland_rec.h"
#include "tax_calc/core/person_index.h"
#include "tax_calc/foreign/country_table.h"

namespace quarel::tax_calc {

// Four amount cells in the order person 1 part-year, person 1 whole-year, person 2 part-year, person 2
// whole-year; (p, k) is the cell of person p and column k (1 part-year, 2 whole-year).
struct UdlandCeller {
  std::array<double, 4> v{};

  double& operator()(int person, int kolonne) { return v[plads(person, kolonne)]; }
  double operator()(int person, int kolonne) const { return v[plads(person, kolonne)]; }
  bool operator==(const UdlandCeller&) const = default;

 private:
  static std::size_t plads(int person, int kolonne) {
    assert((person == 1 || person == 2) && (kolonne == 1 || kolonne == 2));
    return static_cast<std::size_t>(2 * (person - 1) + (kolonne - 1));
  }
};

// The domestic results that the foreign calculation reads: entries Grundlag0 to Grundlag51.
struct UdlandGrundlagRec {
  static constexpr int Antal = 52;
  std::array<UdlandCeller, Antal> Grundlag{};

  UdlandCeller& operator[](int n) { return Grundlag[static_cast<std::size_t>(n)]; }
  const UdlandCeller& operator[](int n) const { return Grundlag[static_cast<std::size_t>(n)]; }
  bool operator==(const UdlandGrundlagRec&) const = default;
};

// Entries of a slot of UdlandArbejdsRec.
namespace ua {
inline constexpr int LoenFoerAM = 0;
inline constexpr int EjAMLoen = 2;
inline constexpr int AMBidrag = 3;
inline constexpr int VirkPersonlig = 4;
inline constexpr int VirkRentekorrektion = 5;
inline constexpr int VirkIAlt = 6;
inline constexpr int VirkPositiv = 7;
inline constexpr int VirkAMBidrag = 8;
inline constexpr int VirkEfterAM = 9;
inline constexpr int AndenPersonlig = 10;
inline constexpr int NettoPersonlig = 11;
inline constexpr int PersonligIndkomst = 12;
inline constexpr int Kapitalindkomst = 13;
inline constexpr int Fradrag = 14;
inline constexpr int Udbytter = 15;
inline constexpr int Renter = 16;
inline constexpr int Royalty = 17;
inline constexpr int VirkNetto = 18;
inline constexpr int Virksomhedsindkomst = 19;
inline constexpr int Kapitalafkast = 20;
inline constexpr int VirkKonto = 21;
inline constexpr int VirkOrdningIndkomst = 22;
inline constexpr int PensionMetode1 = 23;  // 24, 25: methods 2 and 3
inline constexpr int SocPensionCredit = 26;
inline constexpr int SocPensionExemption = 27;
inline constexpr int PensionBidragMetode1 = 28;  // 29, 30: methods 2 and 3
inline constexpr int SocPensionBidragCredit = 31;
inline constexpr int SocPensionBidragExemption = 32;
inline constexpr int Bundfradrag = 33;
inline constexpr int BruttoIndkomst = 34;
inline constexpr int ForholdsFradrag = 35;
inline constexpr int AktieUdbytte = 36;
inline constexpr int AktieUdbytteSkat = 37;
inline constexpr int ArbAdmKPension = 38;
inline constexpr int AntalIndkomstArter = 17;
// The personal and the capital part of income kind 1..17.
constexpr int PersonligDel(int art) { return 38 + art; }
constexpr int KapitalDel(int art) { return 55 + art; }
inline constexpr int Antal = 73;
}  // namespace ua

// Per slot (0 the domestic remainder, 1..20 the components) the entries of ua::.
struct UdlandArbejdsRec {
  static constexpr int AntalSlots = 21;
  std::array<std::array<UdlandCeller, ua::Antal>, AntalSlots> Slot{};

  UdlandCeller& operator()(int slot, int post) {
    return Slot[static_cast<std::size_t>(slot)][static_cast<std::size_t>(post)];
  }
  const UdlandCeller& operator()(int slot, int post) const {
    return Slot[static_cast<std::size_t>(slot)][static_cast<std::size_t>(post)];
  }
  void Nulstil() { Slot = {}; }
};

// The totals of the foreign income that reach the tax record, by name.
#define QUAREL_UDLAND_SUM_FELTER(X)                                                           \
  X(Komp1Loen) X(LandLoenDKArbejdsgiver) X(LandLoenUdlArbejdsgiver) X(Komp2LoenDKArbejdsgiver) \
  X(Komp2LoenUdlArbejdsgiver) X(LandLoenLempelse2) X(LandPensionOevrig) X(LandPensionLempelse2) \
  X(LandPensionLempelse1) X(LandPensionSoCredit) X(LandPensionSoExemption) X(LandPensionKode1)   \
  X(EjAMLoenSum) X(EjAMLoenSumLempelse2) X(Komp1ArbAdmKPens) X(ArbAdmKPensLempelse2UdenLoen)     \
  X(ArbAdmKPensLempelse2MedLoen) X(LandArbAdmKPensMedLoen) X(LandArbAdmKPensUdenLoen)             \
  X(Komp2ArbAdmKPens) X(KapitalIndkomstLempelse2) X(VirkIndkomstKAO) X(VirkIndkomstVSO)           \
  X(VirkRentekorrektionSum) X(VirkOverskudSum) X(VirkRenterSum) X(KapitalIndkomstSum)             \
  X(LigningsFradragLempelse2) X(Komp1Fradrag) X(KapitalAfkastVSO) X(KapitalAfkastKAO)             \
  X(Komp2Fradrag) X(LigningsFradragSum) X(VirkKontingentSum) X(CFCIndkomstSum) X(CFCSkatSum)      \
  X(Felt671Sum) X(Felt672Sum) X(Felt673Sum) X(Felt674Sum) X(VirkIndkomstKAOLempelse4)              \
  X(VirkIndkomstVSOLempelse4) X(VirkOverskudLempelse4) X(VirkRenterLempelse4)                      \
  X(KapitalAfkastVSOLempelse4) X(KapitalAfkastKAOLempelse4) X(VirkIndkomstKAOOevrig)               \
  X(VirkIndkomstVSOOevrig) X(VirkOverskudOevrig) X(VirkRenterOevrig) X(KapitalAfkastVSOOevrig)     \
  X(KapitalAfkastKAOOevrig) X(NettoPersonligLempelse2) X(VirkOrdningIndkomstSum)                   \
  X(UdlPersonligIndkomstIAlt) X(UdlKapitalindkomstIAlt) X(UdlFradragIAlt) X(ArbAdmKPensionSum)     \
  X(PositivUdlIndkomst) X(VirkIAltSum) X(AktieUdbytteNoteret) X(AktieUdbytteDKDepot)               \
  X(AktieAndenNoteret) X(AktieIndkomstIAlt) X(AktieUdbytteUnoteret) X(AktieAndenUnoteret)          \
  X(BundfradragSum) X(BruttoIndkomstSum) X(OblSocBLempelse2) X(OblSocBSum) X(FagligKontingentSum)  \
  X(UdbytteSkatIndeholdt) X(UdbytteSkatIndeholdtDKDepot) X(AMBidragIndeholdt) X(UdlSkatIndkomst)  \
  X(UdlSkatVirksomhed) X(UdlSkatUdbytte) X(UdlSkatRenter) X(UdlSkatKapital) X(UdlSkatRoyalty)      \
  X(UdlSkatPension) X(UdlSkatPensionSo) X(UdlSkatEjendomme) X(OblPensionsBidragSum)

// The foreign totals of both persons, every entry four cells, and the flag that a person has foreign
// business income.
struct UdlandSumRec {
#define QUAREL_UDLAND_SUM(navn) UdlandCeller navn;
  QUAREL_UDLAND_SUM_FELTER(QUAREL_UDLAND_SUM)
#undef QUAREL_UDLAND_SUM
  PersonPar<std::uint8_t> HarUdlVirksomhed;

  bool operator==(const UdlandSumRec&) const = default;
};

// The relief of one income kind of one component: the shares of the Danish tax elements per person.
// Elements 0..6 are the bottom tax, health contribution, top tax, equalization tax, municipal tax,
// church tax and business-scheme tax; 7..9 the three share-income taxes; 10 the labour-market
// contribution.
struct LempelsesBlok {
  static constexpr int AntalElementer = 11;
  std::array<PersonPar<double>, AntalElementer> Element{};

  PersonPar<double>& operator[](int e) { return Element[static_cast<std::size_t>(e)]; }
  const PersonPar<double>& operator[](int e) const { return Element[static_cast<std::size_t>(e)]; }
  bool operator==(const LempelsesBlok&) const = default;
};

// What a relief pass hands back.
struct UdlandLempelseResultat {
  LempelsesBlok Elementer;                 // both persons' elements after all caps; 7..9 are 0
  PersonPar<double> Lempelse;              // the relief without the contribution and scheme parts
  PersonPar<double> AMBidragLempelse;      // relief of the labour-market contribution (element 10)
  PersonPar<double> AktieLempelse;         // share-dividend relief
  PersonPar<double> VirkOrdningLempelse;   // the business-scheme part (element 6)

  bool operator==(const UdlandLempelseResultat&) const = default;
};

// The state of one relief pass: per slot (0 totals, 1..13 the income kinds) and component (0 totals,
// 1..20) a relief block, and per component the relief total, the share-dividend relief and the
// element-6 part.
struct UdlandLempelseTabel {
  static constexpr int AntalSlots = 14;
  static constexpr int AntalKomponenter = 21;
  std::array<std::array<LempelsesBlok, AntalKomponenter>, AntalSlots> Blok{};
  std::array<PersonPar<double>, AntalKomponenter> LempelseTotal{}, AktieLempelse{}, Element6Del{};
  PersonPar<double> Loft;
  // Foreign business tax left unused by kind 8, the foreign tax of kind 10 of the same component.
  PersonPar<double> UbrugtVirkSkat;

  LempelsesBlok& operator()(int slot, int komponent) {
    return Blok[static_cast<std::size_t>(slot)][static_cast<std::size_t>(komponent)];
  }
  void Nulstil();
};

// The breakdown of the relief for the printouts, per income kind ("art", the slot 1..13 of the
// relief table; 0 the component's totals), component 1..20 and person. A relief pass fills it: the
// first pass of a calculation clears it, the second adds to it.
struct UdlandBeregningRec {
  static constexpr int AntalArter = 14;
  static constexpr int AntalKomponenter = 21;
  static constexpr int AntalLinjer = LempelsesBlok::AntalElementer;
  template <class T>
  using PrArt = std::array<std::array<PersonPar<T>, AntalKomponenter>, AntalArter>;

  // Per-component tables.
  enum KompTabel : int {
    VirkIAlt = 0,         // business income before the contribution
    VirkAMBidrag = 1,     // the contribution falling on it
    ForholdsFradrag = 2,  // the proportional deduction
    Element6Del = 3,      // the business-scheme part of the relief
    AktieLempelse = 4,    // the share-dividend relief
    KildeskatLoftUdbytte = 5,  // the withholding limit of dividends, interest and royalty
    KildeskatLoftRenter = 6,
    KildeskatLoftRoyalty = 7,
    KildeskatDanskUdbytte = 8,  // the Danish tax on the dividends, interest and royalty
    KildeskatDanskRenter = 9,
    KildeskatDanskRoyalty = 10,
    AntalKompTabeller = 11
  };
  std::array<std::array<PersonPar<double>, AntalKomponenter>, AntalKompTabeller> KompPar{};

  // The relief block of a kind before the credit step, element by element (line = element).
  std::array<std::array<std::array<PersonPar<double>, AntalLinjer>, AntalKomponenter>, AntalArter> ArtBeloeb{};
  // How each element was found ("tax * amount / base"), at most 40 characters.
  std::array<std::array<std::array<PersonPar<std::string>, AntalLinjer>, AntalKomponenter>, AntalArter> ArtTekst{};
  PrArt<std::uint8_t> ArtVises{};  // the kind has an element for the person
  PrArt<double> ArtSum1{};  // foreign tax paid (credit step)
  PrArt<double> ArtSum2{};  // the relief after the credit step
  PrArt<double> ArtSum3{};  // kind 0: the component's relief after the withholding relief
  PrArt<double> ArtSum4{};  // the half taken off by the half relief of component 2
  PrArt<double> ArtSum5{};  // the final relief; kind 0: the component's relief total

  // Totals of both passes.
  PersonPar<double> UdlandTotal16225;  // relief before the caps
  PersonPar<double> UdlandTotal16233;  // the cut made by the caps
  PersonPar<double> UdlandTotal16226;  // relief after the caps
  PersonPar<double> UdlandTotal16227;  // the business-scheme part
  PersonPar<double> UdlandTotal16228;  // relief after the business-scheme part
  PersonPar<double> UdlandTotal16231;  // share-dividend relief
  PersonPar<double> UdlandTotal16232;  // relief of the labour-market contribution
  PersonPar<std::uint8_t> MedPerson;   // the persons of the last pass

  // The part of the deduction of field 0570 that the calculation apportions to component 1..20 of person
  // 1 or 2 (by the component's share of the gross income), part-year column; 0 for any other component.
  double KomponentResultat(int komponent, int person) const;

  void Nulstil();
};

// Every foreign work area, held by Beregning.
struct UdlandOmraader {
  UdlandOmraader() { Land.Land.reserve(64); }

  UdlandGrundlagRec Grundlag;
  UdlandArbejdsRec Arbejd;
  UdlandSumRec Summer;
  UdlandLempelseTabel Lempelse;
  UdlandBeregningRec Specifikation;
  // A working copy of the customer's foreign-income record.
  customer_data::UdlandRecType Kopi;
  // The country data of one component while the record is refreshed from the country table.
  LandKomponent Land;
};

}  // namespace quarel::tax_calc
