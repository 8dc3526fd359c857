/*
 * Gathers each person's business amounts for a column, measures them against the rules of the
 * chosen scheme and reports the first broken rule. KontrollerVirksomhedsordning drives the walk:
 * HentVirksomhedsBeloeb reads the amounts, VurderVirksomhedsordning turns them into a rule code
 * without touching the tax record, and VirkFejl turns the code into a message. Column 1 is
 * finished before column 2, and within a column the couple's rules come before the personal ones,
 * which settles which of several failures is shown. Person and column are written to the report
 * before a rule can fail, so a failure points at its cell.
 */
#include "tax_calc/checks/business_scheme_checks.h"

#include <numeric>

#include "base/numbers.h"
#include "tax_calc/checks/amount_predicates.h"
#include "tax_calc/checks/check_cells.h"

namespace quarel::tax_calc {
namespace {

using base::RoundByMode;

// Applied to both sides of a limit comparison; the tests against 0 use the unrounded amounts.
double R(double x) { return RoundByMode(1, x); }

double Sum(const auto& beloeb) { return std::accumulate(beloeb.begin(), beloeb.end(), 0.0); }

struct VirkTekster {
  const char* meddelelse;
  const char* tekst1;
  const char* tekst2;
};

// By rule code 1 to 8; 4 and 6 have no rule of their own.
constexpr VirkTekster kTekster[] = {
    {"Kapitalafkast overstiger årets overskud.", "", ""},
    {"Opsparet overskud overstiger årets overskud.", "", ""},
    {"Kapitalafkast og opsparet overskud", "overstiger årets overskud.", ""},
    {"Hævet opsparet overskud og underskud fra", "tidligere år kan ikke forekomme samtidigt.", ""},
    {"Kapitalafkast må ikke overstige den største af", " 1. Positiv personlig nettoindkomst fra virksomhed",
     " 2. Negativ nettokapitalindkomst"},
    {"Kapitalafkast og indk. til virksomhedsbeskatning", "kan ikke forekomme når der er virksomhedsunderskud", ""},
    {"Der kan ikke både hæves og opspares overskud", "", ""},
    {"Indkomst til konjunkturudligningsbeskatning", "må højst udgøre 25% af overskud før renter", ""},
};

// The failure of a rule code, each part starting a new line in the error box.
bool VirkFejl(KontrolRapport& r, std::uint8_t kode, const std::string& beloeb1, const std::string& beloeb2) {
  // Codes start at 1, so 0 (no fault) must be sorted out by the caller, or the index falls before
  // the table.
  const VirkTekster& t = kTekster[kode - 1];
  std::string meddelelse = t.meddelelse, tekst1 = t.tekst1, tekst2 = t.tekst2;
  if (kode == 5) {
    tekst1 = Klip(tekst1 + " (" + beloeb1 + ")", KontrolRapport::TekstTegn);
    tekst2 = Klip(tekst2 + " (" + beloeb2 + ")", KontrolRapport::TekstTegn);
  }
  // The underscore becomes a line break when the box text is built, so it is added only where
  // another part follows. It must come after the amounts of rule 5, or the break would split a
  // line from its bracket.
  if (!tekst1.empty()) meddelelse = Klip(meddelelse + " _", KontrolRapport::TekstTegn);
  if (!tekst2.empty()) tekst1 = Klip(tekst1 + " _", KontrolRapport::TekstTegn);
  return r.Fejl(static_cast<std::uint16_t>(30000 + kode), meddelelse, tekst1, tekst2);
}

}  // namespace

// The two derived incomes are added like the rest and not worked out again from the sums.
VirksomhedsBeloeb& VirksomhedsBeloeb::operator+=(const VirksomhedsBeloeb& o) {
  OverskudFoerRenter += o.OverskudFoerRenter;
  AaretsOverskud += o.AaretsOverskud;
  Kapitalafkast += o.Kapitalafkast;
  OpsparetBeloeb += o.OpsparetBeloeb;
  for (std::size_t i = 0; i < Haevninger.size(); ++i) Haevninger[i] += o.Haevninger[i];
  UbrugtPost += o.UbrugtPost;
  for (std::size_t i = 0; i < OevrigeBeloeb.size(); ++i) OevrigeBeloeb[i] += o.OevrigeBeloeb[i];
  PersonligVirkIndkomst += o.PersonligVirkIndkomst;
  NettoKapitalIndkomst += o.NettoKapitalIndkomst;
  return *this;
}

VirksomhedsBeloeb HentVirksomhedsBeloeb(const Beregning& b, int person, int kolonne) {
  const kontrol::Celle f{b, person, kolonne};
  VirksomhedsBeloeb v;
  v.OverskudFoerRenter = f(1221) + f(213) + f(308) + f(296);
  v.AaretsOverskud = f(221) - f(435) - f(473) + f(237) + f(246) + f(213) + f(308) - f(488) + f(2020) + f(296) + f(297);
  v.Kapitalafkast = f(432) + f(440) + f(415) + f(418);
  v.OpsparetBeloeb = f(434) + f(445) + f(291);
  v.Haevninger = {f(205), f(226), f(227)};
  v.OevrigeBeloeb = {f(236), f(257), f(269), f(270), f(276), f(277), f(278)};
  const std::uint8_t ordning = b.SkatRec.Toggle("0184", person);
  // Other schemes leave this income at 0, and only a KAO rule reads it. It builds on
  // OpsparetBeloeb and the two arrays, which must be filled first.
  if (ordning == KAO || ordning == PSL) {
    v.PersonligVirkIndkomst = b.Summer(sum::VirkResultat, person, kolonne) + f(2020) - v.OpsparetBeloeb +
                              Sum(v.Haevninger) + v.UbrugtPost + Sum(v.OevrigeBeloeb);
  }
  // A positive 0217 cancels out, a negative one is removed. With a sum of 2000 and a return of
  // 300, 0217 = 500 gives 500 + (2000 - 300 - 500) = 1700, while -500 gives 0 + (2000 - 300 + 500)
  // = 2200.
  v.NettoKapitalIndkomst =
      std::max(f(217), 0.0) + (b.Summer(sum::Kapitalindkomst, person, kolonne) - v.Kapitalafkast - f(217));
  return v;
}

std::uint8_t VurderVirksomhedsordning(std::uint8_t mode, std::uint8_t art, int kolonne, const VirksomhedsBeloeb& v,
                                      std::uint8_t ordning, std::string& beloeb1, std::string& beloeb2) {
  // The whole-year column allows one krone of rounding.
  const double tol = kolonne == 2 ? 1 : 0;
  const double afkast = v.Kapitalafkast, opsparet = v.OpsparetBeloeb, overskud = v.AaretsOverskud;
  const bool person = art == VirkEnkeltPerson || art == VirkPersonIPar;
  if (person && mode == VirkKontrol && ordning == VSO) {
    // Losses are tested before the tolerance comes in: in column 2 a result of -0.50 plus 1 would
    // otherwise let a return of 0.40 pass.
    if (overskud < 0 && afkast > 0) return 1;
    if (overskud < 0 && opsparet > 0) return 2;
    if (R(afkast) > R(overskud + tol) && afkast > 0) return 1;
    if (R(opsparet) > R(overskud + tol) && opsparet > 0) return 2;
    // Reached when each amount fits alone but not together: in column 1 a profit of 100 with 60
    // and 60 gives 120 and rule 3.
    if (R(afkast + opsparet) > R(overskud + tol) && afkast > 0 && opsparet > 0) return 3;
  }
  if (person && mode == VirkKontrol && ordning == KAO && opsparet > 0 && Sum(v.Haevninger) > 0) return 7;
  // Runs only outside the ordinary check mode. A profit before interest of 100,000 sets the limit
  // at 25,000, so 30,000 gives rule 8.
  if (person && mode != VirkKontrol && ordning == KAO && opsparet > 0 && R(0.25 * v.OverskudFoerRenter) < R(opsparet))
    return 8;
  // A person of a couple already tested together is left out, because the joint sums have settled
  // this rule. The larger income is the ceiling: 40,000 positive and -60,000 capital income give
  // 60,000, so a return of 70,000 fails.
  if ((art == VirkEnkeltPerson || art == VirkParret) && mode == VirkKontrol && ordning == KAO) {
    const double positiv = std::max(v.PersonligVirkIndkomst, 0.0);
    const double negativ = -std::min(v.NettoKapitalIndkomst, 0.0);
    if (R(std::max(positiv, negativ)) < R(afkast) && afkast > 0) {
      beloeb1 = Klip(kontrol::Kr(positiv), 15);
      beloeb2 = Klip(kontrol::Kr(negativ), 15);
      return 5;
    }
  }
  return 0;
}

bool KontrollerVirksomhedsordning(const Beregning& b, std::uint8_t mode, KontrolRapport& r) {
  r.Nulstil();
  r.SaetOmraade("Virksomhedsordning");
  const int antal = kontrol::AntalPersoner(b);
  const BeregnParamRec& par = b.Param;
  const PersonPar<std::uint8_t> ordning{{b.SkatRec.Toggle("0184", 1), b.SkatRec.Toggle("0184", 2)}};
  // A cohabiting couple has two persons but doesn't qualify, so each is measured on their own
  // amounts.
  const bool samlevende = par.Gift != 0 && par.SamlevAegte != 0 && par.Doedsfald == 0 && antal == 2;
  std::string beloeb1, beloeb2;
  for (int k = 1; k <= 2; ++k) {
    r.Kolonne = static_cast<std::uint8_t>(k);
    PersonPar<VirksomhedsBeloeb> v;
    for (int p = 1; p <= antal; ++p) v[p] = HentVirksomhedsBeloeb(b, p, k);

    // Rules about the couple name no person.
    if (mode == VirkKontrol && antal == 2 && par.Gift != 0 && par.UskiftetBo != 0 && ordning[1] != ordning[2] &&
        PersonHarBeloebIListe(b.SkatRec, 1, k, false) && PersonHarBeloebIListe(b.SkatRec, 2, k, false)) {
      r.Person = 0;
      return r.Fejl(30101, "VSO, KAO, PSL skal ved uskiftet bo vælges ens for ægtefællerne");
    }
    std::uint8_t art = VirkEnkeltPerson;
    // For VirkParret only rule 5 can fail, and only in check mode. Rules 7 and 8 are still tested
    // for each spouse in the loop below.
    if (samlevende && ordning[1] == KAO && ordning[2] == KAO) {
      VirksomhedsBeloeb par2 = v[1];
      par2 += v[2];
      if (const std::uint8_t kode = VurderVirksomhedsordning(mode, VirkParret, k, par2, KAO, beloeb1, beloeb2)) {
        r.Person = 0;
        return VirkFejl(r, kode, beloeb1, beloeb2);
      }
      art = VirkPersonIPar;
    }
    for (int p = 1; p <= antal; ++p) {
      r.Person = static_cast<std::uint8_t>(p);
      // A copy, because v must keep each person's own amounts: joint sums written back for person
      // 1 would be counted again for person 2.
      VirksomhedsBeloeb w = v[p];
      if (samlevende) {
        w.NettoKapitalIndkomst = v[1].NettoKapitalIndkomst + v[2].NettoKapitalIndkomst;
        w.PersonligVirkIndkomst = v[1].PersonligVirkIndkomst + v[2].PersonligVirkIndkomst;
      }
      if (const std::uint8_t kode = VurderVirksomhedsordning(mode, art, k, w, ordning[p], beloeb1, beloeb2))
        return VirkFejl(r, kode, beloeb1, beloeb2);
    }
  }
  return true;
}

}  // namespace quarel::tax_calc
