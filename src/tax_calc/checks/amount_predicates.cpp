/*
 * Answers yes-or-no questions about one person's amounts by searching constant field lists, and
 * fills in the default print choices. The amount searches test fields one at a time through Findes
 * and never add them up, so a negative amount counts as present and +100 in one field with -100 in
 * another still gives true. A search stops at its first hit, so the order within a list doesn't
 * affect the answer. No state is kept between calls; only UdskriftsValgStandard writes anything,
 * namely the caller's record.
 */
#include "tax_calc/checks/amount_predicates.h"

#include <algorithm>
#include <span>

#include "base/dates.h"
#include "customer_data/ejendom.h"
#include "customer_data/skattepost_felter.h"
#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {
namespace {

using customer_data::Blok;
using customer_data::SkatBlok;
using customer_data::SkatRecType;

// Kept apart from ErhvervsListe because each caller decides through med1023 whether it counts.
constexpr Blok Felt1023 = SkatBlok("1023");

constexpr Blok ErhvervsListe[] = {
    SkatBlok("0213"), SkatBlok("0221"), SkatBlok("0874"), SkatBlok("0237"), SkatBlok("0246"), SkatBlok("0308"),
    SkatBlok("0440"), SkatBlok("0445"), SkatBlok("0205"), SkatBlok("0226"), SkatBlok("0227"), SkatBlok("0236"),
    SkatBlok("0257"), SkatBlok("0269"), SkatBlok("0270"), SkatBlok("0276"), SkatBlok("0277"), SkatBlok("0278"),
    SkatBlok("0280"), SkatBlok("0431"), SkatBlok("0432"), SkatBlok("0434"), SkatBlok("0435"), SkatBlok("0438"),
    SkatBlok("1438"), SkatBlok("0467"), SkatBlok("0473"), SkatBlok("0488"), SkatBlok("0531"), SkatBlok("0593"),
    SkatBlok("0598"), SkatBlok("0605"), SkatBlok("0215"), SkatBlok("0235"), SkatBlok("0931"), SkatBlok("0825"),
    SkatBlok("0462"), SkatBlok("0895"), SkatBlok("2001"), SkatBlok("0296"), SkatBlok("0297"), SkatBlok("0415"),
    SkatBlok("0418"), SkatBlok("0291"), SkatBlok("0289"), SkatBlok("0292"),
};

constexpr int W = 2, P = 1;
struct FeltKolonne {
  Blok felt;
  int kolonne;
};
// A field stands here once for each column that counts: 0031 has both a P and a W entry, while
// 0001 has only W, so an amount in its part-year column gives no hit.
constexpr FeltKolonne Liste2[] = {
    {SkatBlok("0001"), W}, {SkatBlok("0011"), W}, {SkatBlok("0012"), W}, {SkatBlok("0013"), W},
    {SkatBlok("0021"), P}, {SkatBlok("0022"), P}, {SkatBlok("0023"), P}, {SkatBlok("0031"), P},
    {SkatBlok("0032"), P}, {SkatBlok("0033"), P}, {SkatBlok("0031"), W}, {SkatBlok("0032"), W},
    {SkatBlok("0033"), W}, {SkatBlok("0041"), P}, {SkatBlok("0042"), P}, {SkatBlok("0043"), P},
    {SkatBlok("0051"), W}, {SkatBlok("0101"), P}, {SkatBlok("0102"), P}, {SkatBlok("0103"), P},
    {SkatBlok("0104"), P}, {SkatBlok("0105"), P}, {SkatBlok("0106"), P}, {SkatBlok("0107"), P},
    {SkatBlok("0108"), P}, {SkatBlok("0101"), W}, {SkatBlok("0102"), W}, {SkatBlok("0103"), W},
    {SkatBlok("0104"), W}, {SkatBlok("0105"), W}, {SkatBlok("0106"), W}, {SkatBlok("0107"), W},
    {SkatBlok("0108"), W}, {SkatBlok("0121"), W},
};

// The share-income list: a field of the flat tax record, or a derived share field.
struct AktieFelt {
  // Chooses the source: true reads gruppe from the derived sums, false reads felt from the tax
  // record. The member not chosen is only a filler.
  bool afledt;
  Blok felt;
  int gruppe;
};
constexpr AktieFelt F(Blok felt) { return {false, felt, 0}; }
constexpr AktieFelt S(int gruppe) { return {true, {}, gruppe}; }
constexpr AktieFelt AktieListe[] = {
    F(SkatBlok("0310")), F(SkatBlok("0312")), S(sum::Felt313),     S(sum::Felt314),
    F(SkatBlok("0316")), F(SkatBlok("0501")), F(SkatBlok("0502")), S(sum::Felt503),
    S(sum::Felt504),     F(SkatBlok("0505")), S(sum::Felt509),     F(SkatBlok("0624")),
};

constexpr Blok SoemandsListe[] = {
    SkatBlok("0200"), SkatBlok("0698"), SkatBlok("0267"), SkatBlok("0272"), SkatBlok("0274"),
    SkatBlok("0419"), SkatBlok("0450"), SkatBlok("0453"), SkatBlok("0506"), SkatBlok("0508"),
    SkatBlok("0595"), SkatBlok("0717"), SkatBlok("0720"), SkatBlok("0741"), SkatBlok("0743"),
};

constexpr Blok Liste5[] = {
    SkatBlok("0203"), SkatBlok("0206"), SkatBlok("0209"), SkatBlok("0211"), SkatBlok("0208"),
    SkatBlok("0220"), SkatBlok("0422"), SkatBlok("0424"), SkatBlok("0835"),
};

// An exact comparison, so 0.0005 and -5 both count, unlike kontrol::Celle::nz, which treats
// amounts that close to zero as empty.
bool Findes(double beloeb) { return beloeb != 0; }

bool NogetIListe(const SkatRecType& rec, std::span<const Blok> liste, int person, int kolonne) {
  return std::any_of(liste.begin(), liste.end(),
                     [&](Blok f) { return Findes(rec.Beloeb(f, person, kolonne)); });
}

}  // namespace

bool PersonHarBeloebIListe(const SkatRecType& skatRec, int person, int kolonne, bool med1023) {
  return NogetIListe(skatRec, ErhvervsListe, person, kolonne) ||
         (med1023 && Findes(skatRec.Beloeb(Felt1023, person, kolonne)));
}

bool HusstandHarBeloebIListe(const BeregnParamRec& param, const SkatRecType& skatRec, int person, bool med1023) {
  // Column 1 is fixed here, so an amount that stands only in the whole-year column gives false.
  // The spouse's fields are read only when the person's own give no hit.
  return PersonHarBeloebIListe(skatRec, person, 1, med1023) ||
         (param.UskiftetBo && PersonHarBeloebIListe(skatRec, Aegtefaelle(person), 1, med1023));
}

bool PersonHarBeloebIListe2(const SkatRecType& skatRec, int person) {
  return std::any_of(std::begin(Liste2), std::end(Liste2),
                     [&](const FeltKolonne& f) { return Findes(skatRec.Beloeb(f.felt, person, f.kolonne)); });
}

bool PersonHarBeloebIListe3(const SkatRecType& skatRec, const SummerRec& summer, int person, int kolonne) {
  return std::any_of(std::begin(AktieListe), std::end(AktieListe), [&](const AktieFelt& f) {
    return Findes(f.afledt ? summer(f.gruppe, person, kolonne) : skatRec.Beloeb(f.felt, person, kolonne));
  });
}

bool PersonHarBeloebIListe4(const SkatRecType& skatRec, int person, int kolonne) {
  return NogetIListe(skatRec, SoemandsListe, person, kolonne);
}

bool PersonHarBeloebIListe5(const SkatRecType& skatRec, int person, int kolonne) {
  return NogetIListe(skatRec, Liste5, person, kolonne);
}

bool HarPersonBeloebIndeks(const SkatRecType& skatRec, int person, int kolonne) {
  return Findes(skatRec.Beloeb(SkatBlok("0455"), person, kolonne));
}

bool UdlandPersonHarData(const Beregning& b, int person, bool medKomp3, bool medKomp20) {
  // An unset callback means no data, and it must be ruled out before the call below.
  if (b.SkatRec.Get<std::uint32_t>(SkatRecType::kUdlandMarkering) == 0 || !b.Kunde.UdlandRecordHarData) return false;
  // The person number becomes two flags of which exactly one is set; any number other than 1 sets
  // the second.
  return b.Kunde.UdlandRecordHarData(person == 1, person != 1, medKomp3, medKomp20);
}

// Only the month decides: a period from 1 July gives 7 and true, one from 15 January gives 1 and
// false.
bool HarForskudtRegnskabsaar(const customer_data::StamdataRecType& stamdata) {
  int dag = 0, maaned = 0, aar = 0;
  base::DayNoToDMY(static_cast<base::DayNo>(stamdata.RegnskPerFra() & 0xFFFF), dag, maaned, aar);
  if (maaned < 1 || maaned > 12) maaned = 1;
  return maaned > 1;
}

bool HarEjendom(const Beregning& b, int person, int dansk, int maerke) {
  // An unset callback counts as no properties. The answer is then false even for maerke 3 and 4,
  // so "every such property" is never true of an empty list.
  const int antal = b.Kunde.HarEjendomme ? b.Kunde.HarEjendomme() : 0;
  if (antal <= 0 || !b.Kunde.HentEjendom) return false;
  return customer_data::HarEjendom(antal, b.Kunde.HentEjendom, person, dansk, maerke);
}

// Sets both forms to 3, lets the calculation type override them, and clears the form of a person
// who isn't printed as the last step. Reserveret keeps the value the caller had in it.
void UdskriftsValgStandard(const BeregnParamRec& param, UdskriftsValg& valg, const SkatRecType& skatRec) {
  valg.UdskrivPerson1 = 1;
  valg.Blanket1 = 3;
  valg.Blanket2 = 3;
  valg.UdskrivPerson2 = param.Gift || param.Samboende ? 1 : 0;

  constexpr customer_data::FeltKode Felt2901("2901");
  // Read for person 1 only, yet it decides the forms of both persons. Types other than 1 and 2
  // keep form 3.
  const std::uint8_t type = skatRec.Toggle(Felt2901, 1);
  if (type == 2) {
    valg.Blanket1 = 2;
    valg.Blanket2 = 2;
  } else if (type == 1) {
    // The order sets the priority: limited tax liability hides both estate cases, and a divided
    // estate hides an undivided one.
    if (param.BegrSkattepligt) {
      valg.Blanket1 = 5;
      valg.Blanket2 = 5;
    } else if (param.SkiftetBo) {
      // AfdoedPerson 3 stands for both here. With 1, only the first form becomes 6 and the second
      // stays at 3.
      if (param.AfdoedPerson == 1 || param.AfdoedPerson == 3) valg.Blanket1 = 6;
      if (param.AfdoedPerson == 2 || param.AfdoedPerson == 3) valg.Blanket2 = 6;
    } else if (param.UskiftetBo) {
      if (param.AfdoedPerson == 1) valg.UdskrivPerson1 = 0;
      if (param.AfdoedPerson == 2) valg.UdskrivPerson2 = 0;
    }
  }
  // Must follow the choices above: for a person without a partner and AfdoedPerson 2 in a divided
  // estate, Blanket2 has just become 6 and is reset to 0 here.
  if (!valg.UdskrivPerson1) valg.Blanket1 = 0;
  if (!valg.UdskrivPerson2) valg.Blanket2 = 0;
}

}  // namespace quarel::tax_calc
