/*
 * Condenses the result record, the return's fields and the derived sums into lines holding one
 * amount per person. ForretningsLinjer loads the fields through a sign table, moves some items to
 * the capital side according to the scheme and adds up the business result; UdfyldResultatOversigt
 * builds the capital section, totals, residual tax and carried-forward deficits on top of that.
 * ForretningsResultatAf runs only the first stage, on a record of its own. Later lines read
 * earlier ones of the same person, so the order of assignments matters. Linje and Post look lines
 * up through member pointers generated from the header's macro list.
 */
#include "tax_calc/results/summary.h"

#include "tax_calc/run/run_tables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <string_view>

#include "base/exceptions.h"
#include "base/numbers.h"
#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {
namespace {

using Linjefelt = PersonPar<double> ResultatOversigtRec::*;

// The table and the record's members expand from the same macro list, so position nr - 1 holds the
// member of line nr, and moving a name in that list renumbers both together.
constexpr Linjefelt Linjer[] = {
#define QUAREL_LINJE(navn) &ResultatOversigtRec::navn,
    QUAREL_OVERSIGT_LINJER(QUAREL_LINJE)
#undef QUAREL_LINJE
};
static_assert(std::size(Linjer) == ResultatOversigtRec::AntalLinjer);

// The carried-forward deficits of kinds 1 to 6: both origins together, and the year's new deficit.
constexpr std::array<Linjefelt, 6> FremfoertIAlt = {
    &ResultatOversigtRec::Felt959,        &ResultatOversigtRec::Felt961, &ResultatOversigtRec::Felt963,
    &ResultatOversigtRec::FremfoertIAlt4, &ResultatOversigtRec::Felt967, &ResultatOversigtRec::FremfoertIAlt6};
constexpr std::array<Linjefelt, 6> FremfoertNyt = {
    &ResultatOversigtRec::FremfoertNyt1, &ResultatOversigtRec::FremfoertNyt2, &ResultatOversigtRec::FremfoertNyt3,
    &ResultatOversigtRec::FremfoertNyt4, &ResultatOversigtRec::FremfoertNyt5, &ResultatOversigtRec::FremfoertNyt6};

// Under the business scheme (1) these business items belong to the business section; under the other
// schemes they are shown with the capital-income items.
struct Flytning {
  Linjefelt virksomhed;
  Linjefelt kapital;
};
constexpr Flytning Flytninger[] = {
    {&ResultatOversigtRec::Felt004, &ResultatOversigtRec::Felt901},
    {&ResultatOversigtRec::Felt005, &ResultatOversigtRec::Felt902},
    {&ResultatOversigtRec::Felt007, &ResultatOversigtRec::Felt903},
    {&ResultatOversigtRec::Felt008, &ResultatOversigtRec::Felt904},
    {&ResultatOversigtRec::Felt208, &ResultatOversigtRec::Felt905},
    {&ResultatOversigtRec::Beloeb0308, &ResultatOversigtRec::Beloeb0308Kapital},
};

// The lines that show a field of the return; a deduction is shown negated.
struct Feltlinje {
  Linjefelt linje;
  customer_data::Blok blok;
  int fortegn;
};
// Fields 0280 and 0292 each feed two lines with opposite signs: 500 in field 0280 gives Felt012 =
// 500 in the business section and Felt021 = -500 in the capital section.
constexpr Feltlinje Feltlinjer[] = {
    {&ResultatOversigtRec::Felt101, customer_data::SkatBlok("2001"), 1},
    {&ResultatOversigtRec::Beloeb0874, customer_data::SkatBlok("0874"), 1},
    {&ResultatOversigtRec::Beloeb0221, customer_data::SkatBlok("0221"), 1},
    {&ResultatOversigtRec::Minus0435, customer_data::SkatBlok("0435"), -1},
    {&ResultatOversigtRec::Felt003, customer_data::SkatBlok("0473"), -1},
    {&ResultatOversigtRec::Felt004, customer_data::SkatBlok("0237"), 1},
    {&ResultatOversigtRec::Felt005, customer_data::SkatBlok("0246"), 1},
    {&ResultatOversigtRec::Felt007, customer_data::SkatBlok("0213"), 1},
    {&ResultatOversigtRec::Beloeb0308, customer_data::SkatBlok("0308"), 1},
    {&ResultatOversigtRec::Felt008, customer_data::SkatBlok("0488"), -1},
    {&ResultatOversigtRec::Felt108, customer_data::SkatBlok("0296"), 1},
    {&ResultatOversigtRec::Felt208, customer_data::SkatBlok("0297"), 1},
    {&ResultatOversigtRec::Felt010, customer_data::SkatBlok("0432"), -1},
    {&ResultatOversigtRec::Felt110, customer_data::SkatBlok("0440"), -1},
    {&ResultatOversigtRec::Felt111, customer_data::SkatBlok("0434"), -1},
    {&ResultatOversigtRec::Felt211, customer_data::SkatBlok("0445"), -1},
    {&ResultatOversigtRec::Felt311, customer_data::SkatBlok("0424"), -1},
    {&ResultatOversigtRec::Felt012, customer_data::SkatBlok("0280"), 1},
    {&ResultatOversigtRec::Felt713, customer_data::SkatBlok("0236"), 1},
    {&ResultatOversigtRec::Felt613, customer_data::SkatBlok("0257"), 1},
    {&ResultatOversigtRec::Felt513, customer_data::SkatBlok("0269"), 1},
    {&ResultatOversigtRec::Felt413, customer_data::SkatBlok("0270"), 1},
    {&ResultatOversigtRec::Felt013, customer_data::SkatBlok("0276"), 1},
    {&ResultatOversigtRec::OvsFelt313, customer_data::SkatBlok("0277"), 1},
    {&ResultatOversigtRec::Felt213, customer_data::SkatBlok("0278"), 1},
    {&ResultatOversigtRec::OvsFelt314, customer_data::SkatBlok("0292"), 1},
    {&ResultatOversigtRec::Felt414, customer_data::SkatBlok("0415"), -1},
    {&ResultatOversigtRec::Felt514, customer_data::SkatBlok("0418"), -1},
    {&ResultatOversigtRec::Felt614, customer_data::SkatBlok("0291"), -1},
    {&ResultatOversigtRec::Felt714, customer_data::SkatBlok("0289"), -1},
    {&ResultatOversigtRec::Felt215, customer_data::SkatBlok("0227"), 1},
    {&ResultatOversigtRec::Felt315, customer_data::SkatBlok("0226"), 1},
    {&ResultatOversigtRec::Felt415, customer_data::SkatBlok("0205"), 1},
    {&ResultatOversigtRec::Felt017, customer_data::SkatBlok("0220"), 1},
    {&ResultatOversigtRec::Felt117, customer_data::SkatBlok("0211"), 1},
    {&ResultatOversigtRec::Felt217, customer_data::SkatBlok("0209"), 1},
    {&ResultatOversigtRec::Felt120, customer_data::SkatBlok("0431"), -1},
    {&ResultatOversigtRec::Felt021, customer_data::SkatBlok("0280"), -1},
    {&ResultatOversigtRec::Felt221, customer_data::SkatBlok("0292"), -1},
};

// Values of field 0184. Any other value moves items just as 2 and 3 do, but leaves Felt910,
// Felt911, VirkPersonligNetto and VirkKapitalIAlt at 0.
constexpr std::uint8_t Virksomhedsordning = 1, Kapitalafkastordning = 2, PersonskatteloveOrdning = 3;

}  // namespace

PersonPar<double>& ResultatOversigtRec::Linje(int nr) {
  if (nr < 1 || nr > AntalLinjer) base::RaiseRunError(201);
  return this->*Linjer[nr - 1];
}

const PersonPar<double>& ResultatOversigtRec::Linje(int nr) const {
  return const_cast<ResultatOversigtRec*>(this)->Linje(nr);
}

const PersonPar<double>* ResultatOversigtRec::Post(int tekstNr) const {
  constexpr int kFoersteNummererede = 62, kSidsteNummererede = 106, kFoersteTekst = 18915;
  const int nr = tekstNr - kFoersteTekst + kFoersteNummererede;
  if (nr >= kFoersteNummererede && nr <= kSidsteNummererede) return &Linje(nr);
  if (tekstNr == 18979) return &Beloeb5334IAlt;
  // Built once, on the first call that gets this far. It holds member pointers and not addresses,
  // so it serves every record.
  static const auto feltLinjer = [] {
    std::map<int, Linjefelt> m;
    const auto tilfoej = [&m](std::string_view navn, Linjefelt felt) {
      if (navn.starts_with("Ovs")) navn.remove_prefix(3);
      // The length test keeps out longer names such as Felt929Kopi, which would otherwise compete
      // for the number of Felt929. OvsFelt313 has already been shortened to Felt313 and is found
      // under 18313; Felt004 becomes 18004.
      if (navn.size() == 7 && navn.starts_with("Felt")) m.emplace(18000 + std::stoi(std::string(navn.substr(4))), felt);
    };
#define QUAREL_LINJE(navn) tilfoej(#navn, &ResultatOversigtRec::navn);
    QUAREL_OVERSIGT_LINJER(QUAREL_LINJE)
#undef QUAREL_LINJE
    return m;
  }();
  const auto it = feltLinjer.find(tekstNr);
  return it == feltLinjer.end() ? nullptr : &(this->*it->second);
}

namespace {

// The lines of person p up to the business result (Felt019), which the carried-forward deficits read
// on their own.
void ForretningsLinjer(const Beregning& b, ResultatOversigtRec& o, const ResultatRec& res, int kolonne, int p) {
  const auto F = [&](customer_data::FeltKode kode) { return b.SkatRec.Beloeb(kode, p, kolonne); };
  const auto S = [&](int gruppe) { return b.Summer(gruppe, p, kolonne); };
  const auto L = [&](Linjefelt linje) -> double& { return (o.*linje)[p]; };
  const ResultatPerson& r = res[p];
  const std::uint8_t ordning = b.SkatRec.Toggle("0184", p);
  const double modregnetKapital = b.Underskud.ModregnetUnderskudKapital[p];

  // Must run before the move and the sign reversals below, which take their amounts from these
  // lines.
  for (const Feltlinje& f : Feltlinjer) L(f.linje) = f.fortegn * b.SkatRec.Beloeb(f.blok, p, kolonne);
  o.Felt201[p] = r.AMBidragC1 + r.AMBidragC3 + r.AMBidragC4;
  o.Felt220[p] = S(sum::Felt431Aegtefaelle);

  // Felt978 is filled under scheme 1 only; otherwise it keeps the value it had on entry and still
  // enters Felt019, so callers must pass a cleared record.
  if (ordning == Virksomhedsordning) {
    o.Felt978[p] = F("0232");
  } else {
    // With 800 in field 0237, Felt901 becomes 800 and Felt004 becomes 0, so the sums can name both
    // sets of lines without a scheme test or double counting.
    for (const Flytning& f : Flytninger) {
      L(f.kapital) = L(f.virksomhed);
      L(f.virksomhed) = 0;
    }
  }

  o.Felt016[p] = modregnetKapital;
  // Felt010 is already negated, so this turns it positive: 300 in field 0432 gives Felt010 = -300
  // and Felt020 = 300. The next three lines work the same way.
  o.Felt020[p] = -o.Felt010[p];
  o.Felt320[p] = -o.Felt110[p];
  o.Felt321[p] = -o.Felt414[p];
  o.Felt421[p] = -o.Felt514[p];
  o.Felt022[p] = -modregnetKapital;

  // Felt201 holds the contributions as a positive amount and is subtracted, unlike the deductions,
  // which are negated already and are added. Felt910 later adds it back to show the subtotal
  // before contributions.
  o.VirkResultatDelsum[p] = o.Felt101[p] + o.Felt003[p] + o.Felt004[p] + o.Felt005[p] + o.Felt007[p] +
                            o.Beloeb0308[p] + o.Felt008[p] + o.Felt108[p] + o.Felt208[p] - o.Felt201[p];
  o.Felt019[p] = o.VirkResultatDelsum[p] + o.Felt010[p] + o.Felt110[p] + o.Felt111[p] + o.Felt211[p] +
                 o.Felt311[p] + o.Felt012[p] + o.Felt978[p] + o.Felt413[p] + o.Felt013[p] + o.Felt513[p] +
                 o.OvsFelt313[p] + o.Felt213[p] + o.Felt613[p] + o.Felt713[p] + o.Felt017[p] + o.Felt117[p] +
                 o.Felt217[p] + o.Felt215[p] + o.Felt315[p] + o.Felt415[p] + o.Felt414[p] + o.Felt514[p] +
                 o.Felt614[p] + o.Felt714[p] + o.OvsFelt314[p] + o.Felt016[p];
}

}  // namespace

double ForretningsResultatAf(const Beregning& b, const ResultatRec& res, int kolonne, int p) {
  if (p != 1 && p != 2) base::RaiseRunError(201);
  ResultatOversigtRec o{};
  ForretningsLinjer(b, o, res, kolonne, p);
  return o.Felt019[p];
}

void UdfyldResultatOversigt(const Beregning& b, ResultatOversigtRec& oversigt, const ResultatRec& res,
                            int kolonne) {
  ResultatOversigtRec& o = oversigt;
  // Clearing first matters because several lines are filled in one branch only: when a record is
  // refilled with overpaid tax, the residual tax lines must not keep their old amounts.
  o = ResultatOversigtRec{};
  const AarsTabeller& t = b.Aarstabeller;
  // The year's limit raised by the surcharge rate, for comparison with RestOverSkat. As an
  // illustration, a rate of 0.05 and a limit of 20000 give 21000.
  const double restskatGraense =
      (1 + Skattetabeller().RestskatTillaegSats.IAar(IndkomstAar)) * t.RestskatGraense.IAar(IndkomstAar);

  for (int p = 1; p <= 2; ++p) {
    const auto F = [&](customer_data::FeltKode kode) { return b.SkatRec.Beloeb(kode, p, kolonne); };
    const auto S = [&](int gruppe) { return b.Summer(gruppe, p, kolonne); };
    const auto L = [&](Linjefelt linje) -> double& { return (o.*linje)[p]; };
    const ResultatPerson& r = res[p];
    const std::uint8_t ordning = b.SkatRec.Toggle("0184", p);
    const double modregnetKapital = b.Underskud.ModregnetUnderskudKapital[p];

    ForretningsLinjer(b, o, res, kolonne, p);
    // Felt901 to Felt905 and Beloeb0308Kapital are 0 under scheme 1, where nothing was moved. The
    // sum is kept apart from Felt023 because VirkKapitalIAlt shows it without Felt021, Felt221 and
    // Felt022.
    const double kapitalposter = o.Felt901[p] + o.Felt902[p] + o.Felt903[p] + o.Felt904[p] + o.Felt905[p] +
                                 o.Beloeb0308Kapital[p] + o.Felt020[p] + o.Felt320[p] + o.Felt120[p] +
                                 o.Felt220[p] + o.Felt321[p] + o.Felt421[p];
    o.Felt023[p] = kapitalposter + o.Felt021[p] + o.Felt221[p] + o.Felt022[p];

    if (ordning == Virksomhedsordning) {
      o.Felt910[p] = o.VirkResultatDelsum[p] + o.Felt201[p];
      o.Felt911[p] = o.Felt019[p] + o.Felt201[p];
    } else if (ordning == Kapitalafkastordning || ordning == PersonskatteloveOrdning) {
      // Felt911 is summed line by line here and not taken from Felt019. The six lines emptied by
      // the move are absent from it, and a new line added to Felt019 does not reach it by itself.
      o.Felt910[p] = o.VirkResultatDelsum[p] + o.Felt201[p];
      // The business section without fields 0280, 0292 and 0232.
      o.Felt911[p] = o.Felt101[p] + o.Felt003[p] + o.Felt010[p] + o.Felt110[p] + o.Felt414[p] + o.Felt514[p] +
                     o.Felt111[p] + o.Felt211[p] + o.Felt311[p] + o.Felt614[p] + o.Felt714[p] + o.Felt108[p] +
                     o.Felt713[p] + o.Felt613[p] + o.Felt513[p] + o.Felt413[p] + o.Felt013[p] + o.OvsFelt313[p] +
                     o.Felt213[p] + o.Felt215[p] + o.Felt315[p] + o.Felt415[p] + o.Felt016[p] + o.Felt017[p] +
                     o.Felt117[p] + o.Felt217[p];
      o.VirkPersonligNetto[p] = o.Felt911[p] - o.Felt201[p];
      o.VirkKapitalIAlt[p] = kapitalposter;
    }

    o.Felt019Kopi[p] = o.Felt019[p];
    o.Felt023Kopi[p] = o.Felt023[p];
    o.KapitalindkomstEfterModregning[p] = S(sum::Kapitalindkomst) - modregnetKapital;
    // Takes the business part out of the total personal income and puts the summary's own business
    // result in its place. Fields 0280 and 0232 come out net of their contributions, and
    // Felt019Kopi must already be set.
    o.PersonligIndkomstOpgjort[p] = S(sum::PersonligIndkomstIAlt) - S(sum::VirkPersonligIndkomst) -
                                    (F("0280") - S(sum::AMBidrag280)) - (F("0232") - S(sum::AMBidrag232)) -
                                    F("0292") + S(sum::VirkUnderskud) + o.Felt019Kopi[p];
    o.Felt919[p] = r.PersIndk + r.KapIndk - r.LignFradr3;
    o.Nul67[p] = 0;
    o.Felt921[p] = r.IndkomstSkatFoerModregning + r.CFCSkat + r.AktieskatIAltEfter + r.ArbejdsmBidr;
    o.Felt925[p] = r.SamletSkat - F("1003") - F("1004") + F("0364") - F("8888") - r.PaaregnetBetalt;
    o.PersonligIndkomstResultat[p] = r.PersIndk - r.PersonligReduktionRes + r.ModregnetPersIndkRes;
    o.KapitalindkomstResultat[p] = r.KapIndk;
    o.KapitalindkomstNettoResultat[p] = r.KapIndkNetto - r.KapReduktion - KapitalModregnetAfgivet(r) -
                                        KapitalModregnetEgen(r) - KapitalModregnetRest(r);
    o.Felt929[p] = r.IndkomstSkatFoerModregning + r.EjdSkat + r.CFCSkat + r.AktieskatIAltEfter + r.ArbejdsmBidr;
    o.Felt929Kopi[p] = o.Felt929[p];
    o.Felt931[p] = o.Felt929Kopi[p] - F("8888") - r.PaaregnetBetalt;
    o.SkplIndkMedPersonfradrag[p] = r.SkplIndkBeregnet + r.RestPersonfradrag;
    o.AktieskatEfter1004[p] = r.AktieskatIAltEfter - F("1004");
    // No step fills the spouse's amount that this line once added; it is left out.
    o.VirkGrundlagNegativ[p] = -std::min(S(sum::VirkPersonligGrundlag), 0.0);
    // One difference split by sign, so at most one of the two lines is non-zero: 300 in field 1221
    // and 500 in field 0435 give 0 here and 200 in Beloeb1221Negativ.
    o.Beloeb1221Positiv[p] = std::max(F("1221") - F("0435"), 0.0);
    o.Beloeb1221Negativ[p] = -std::min(F("1221") - F("0435"), 0.0);
    o.Beloeb0481[p] = F("0481");
    o.Beloeb5304Og1025[p] = F("5304") + F("1025");
    o.Felt455RestNetto[p] = S(sum::Felt455Rest) - r.KapReduktion - r.PersonligReduktionRes;
    o.SatsVaerdiBundKopi[p] = b.Koerselssatser.SatsVaerdiBund[p];
    o.SatsVaerdiKommKopi[p] = b.Koerselssatser.SatsVaerdiKomm[p];
    o.SkplIndkHelIAlt[p] = r.SkplIndkHel + r.SkplIndkReduktion;
    o.EndeligSkatIAlt[p] = r.EndeligSkatRente + r.EndeligSkatUdbytte;

    // Residual or overpaid tax, as magnitudes: the line filled tells which. A deceased person of a
    // divided estate has none.
    const int afdoed = b.Param.AfdoedPerson;
    // AfdoedPerson 3 leaves out both persons. With a divided estate and AfdoedPerson 1, person 1
    // keeps zeros in these lines while person 2 is filled as usual.
    if (!(b.Param.SkiftetBo != 0 && (afdoed == p || afdoed == 3))) {
      if (r.Rest < 0) {
        o.OverskydendeFoerTillaeg[p] = std::abs(r.Rest);
        o.OverskydendeIAlt[p] = std::abs(r.RestOverSkat);
        o.RenteAfOverskydende[p] = std::abs(r.PctTill);
        o.OverskydendeTilUdbetaling[p] = std::abs(r.RestOverSkat);
      } else {
        o.RestskatFoerTillaeg[p] = std::abs(r.Rest);
        // With a limit of 21000, a RestOverSkat of 15000 goes whole into RestskatUnderGraense,
        // while 25000 gives 21000 there and 4000 in RestskatOverGraense. At 0 or below neither
        // line is filled.
        if (r.RestOverSkat > 0 && r.RestOverSkat <= restskatGraense) {
          o.RestskatUnderGraense[p] = r.RestOverSkat;
        } else if (r.RestOverSkat > restskatGraense) {
          o.RestskatOverGraense[p] = r.RestOverSkat - restskatGraense;
          o.RestskatUnderGraense[p] = restskatGraense;
        }
        o.TillaegAfRestskat[p] = std::abs(r.PctTill);
        o.RestskatTilBetaling[p] = std::abs(r.RestOverSkat);
      }
    }

    o.Beloeb5304Netto[p] = F("5304") - F("0267") - F("0274");

    const auto& fremfoert = b.FremfoertUnderskud.UnderskudFremfoert;
    for (int k = 1; k <= FremfoertUnderskudRec::AntalArter; ++k) {
      const std::size_t i = static_cast<std::size_t>(k - 1);
      // The second index is the origin, and origin 1 is the year's new deficit: 400 from origin 1
      // and 1000 from origin 2 give 1400 in total and 400 as new.
      L(FremfoertIAlt[i]) = fremfoert[k][1][p] + fremfoert[k][2][p];
      L(FremfoertNyt[i]) = fremfoert[k][1][p];
    }

    o.Beloeb0202Netto[p] = F("0202") - F("0311");
    o.SatsVaerdiSundKopi[p] = b.Koerselssatser.SatsVaerdiSund[p];
    o.Beloeb5334IAlt[p] = F("5334") + F("0335") + F("7336") - F("0463");
  }
}

// The stored amount is rounded on reading, as in KapitalModregnetEgen, while KapitalModregnetRest
// passes its stored value on unchanged.
double KapitalModregnetAfgivet(const ResultatPerson& r) { return base::RoundByMode(1, r.KapIndkAfgivet1); }
double KapitalModregnetEgen(const ResultatPerson& r) { return base::RoundByMode(1, r.PersIndkKorrektionKopi); }
double KapitalModregnetRest(const ResultatPerson& r) { return r.KapIndkModregningRestRes; }

}  // namespace quarel::tax_calc
