/*
 * Tries the consistency rules on pairs of customers that differ by as little as one amount, one
 * that passes and one that fails. Small setup functions are joined with + into table rows, and a
 * single test walks the table, building a fresh customer for each run and comparing the whole
 * report on failure. Later tests cover what a row does not express: the second spouse, the
 * whole-year column, area codes and replaced services. The end of the file checks the limit for
 * field 364 and the turnover marks on accounting sheets.
 */
#include "tax_calc/checks/consistency_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "check_test_kunde.h"
#include "tax_calc/core/sums_record.h"

namespace quarel::tax_calc {
namespace {

using test::KontrolKunde;
using Opsaet = std::function<void(KontrolKunde&)>;

// Amounts of person 1's part-year cells.
Opsaet F(std::vector<std::pair<int, double>> felter) {
  // The list is captured by value because the returned function outlives the parameter. Amounts
  // are set in list order for person 1, column 1.
  return [felter](KontrolKunde& k) {
    for (const auto& [felt, beloeb] : felter) k.Felt(felt, beloeb);
  };
}
// Runs a before b, so the right-hand setup overrides fields the left one has set. Kunstner(422) +
// F({{5207, 700'000}}) thus ends with 700,000 in field 5207 and not 5,000. Both functions are
// copied into the result, which lets temporaries be joined.
Opsaet operator+(Opsaet a, Opsaet b) {
  return [a, b](KontrolKunde& k) {
    a(k);
    b(k);
  };
}
const Opsaet Ingen = [](KontrolKunde&) {};
const Opsaet Begr = [](KontrolKunde& k) { k.Begraenset(); };
// Changes which rules apply and also what some compare with: rule 20137 holds field 307 against
// field 5304 for final tax, but against field 305 for preliminary tax.
const Opsaet Forskud = [](KontrolKunde& k) { k.Forskud(); };
const Opsaet GiftSamlevende = [](KontrolKunde& k) { k.Gift(); };
const Opsaet Regnskabsmodul = [](KontrolKunde& k) { k.b.Kontroltjenester.RegnskabsmodulIBrug = [] { return true; }; };
// Sets a derived sum directly instead of having it calculated. Rule 20131 adds it to a field: sum
// 124 at 150 plus field 519 at 50 asks for 200 in field 344, so 199.99 fails.
Opsaet Summer(int gruppe, double beloeb) {
  return [=](KontrolKunde& k) { k.b.Summer.Saet(gruppe, 1, 1, beloeb); };
}
// In the artist rows schemes 0 and 3 are accepted, while 1 and 2 are refused.
Opsaet Ordning(std::uint8_t ordning) {
  return [=](KontrolKunde& k) { k.Ordning(1, ordning); };
}
Opsaet Land(std::uint8_t land) {
  return [=](KontrolKunde& k) { k.b.SkatRec.SetToggle("2902", 1, land); };
}
// Makes person 1 the deceased. The death and the division of the estate are separate parameters,
// because some rules depend on the one and some on both.
Opsaet Doed(bool skiftet) {
  return [=](KontrolKunde& k) {
    k.b.Param.Doedsfald = 1;
    k.b.Param.AfdoedPerson = 1;
    k.b.Param.SkiftetBo = skiftet ? 1 : 0;
  };
}
// With this mark set, expenses in fields 450 and 453 pass below the threshold and also without any
// days.
const Opsaet SoemandMarkering = [](KontrolKunde& k) { k.b.SkatRec.SetJaNej("2116", 1, 1); };
const Opsaet Forsker = [](KontrolKunde& k) { k.b.Stamdata.SetPgf48E(1, true); };
// Age at the end of the year, read by rule 20306 for field 460: 17 fails and 18 passes. The rule
// takes the age from Param, so the birth date of 1960 in the master data does not matter here.
Opsaet AlderAar(int alder) {
  return [=](KontrolKunde& k) { k.b.Param.AlderUltimoAar[1] = alder; };
}
// Age at the end of the period, a separate value from the one above. Rule 20952 accepts 64 and 65
// and refuses 63 and 66.
Opsaet AlderPeriode(int alder) {
  return [=](KontrolKunde& k) { k.b.Param.AlderUltimoPeriode[1] = alder; };
}

// One row of the table. The passing customer gets faelles then bestaar, the failing one faelles
// then fejler; they are separate customers, so nothing from bestaar is present when the rule
// should fail. Where fejler is Ingen, faelles alone breaks the rule and bestaar mends it; where
// bestaar is Ingen, faelles alone passes.
struct Regel {
  std::uint16_t nr;
  std::uint8_t kode;
  const char* omraade;
  Opsaet faelles;
  Opsaet bestaar;
  Opsaet fejler;
  // The three parts of the expected message. Parts left out are expected to be empty, not ignored.
  std::string meddelelse, tekst1 = "", tekst2 = "";
};

std::string BegrTekst(int felt) { return "Felt " + std::to_string(felt) + " må ikke udfyldes for begrænset skattepligtige."; }
std::string ForskudTekst(int felt) {
  return "Felt " + std::to_string(felt) + " må ikke udfyldes ved forskudsskatteberegning.";
}

// "limited and nz(F)": an amount below the tolerance passes, 1 krone fails.
Regel BegrRegel(std::uint16_t nr, std::uint8_t kode, const char* omraade, int felt, Opsaet faelles = Ingen) {
  // faelles adds what keeps other rules quiet: rule 20408 needs a cohabiting couple, because field
  // 473 for a single person breaks rule 20403 too.
  return {nr, kode, omraade, Begr + faelles, F({{felt, 0.0005}}), F({{felt, 1}}), BegrTekst(felt)};
}
// "prelim and nz(F)": final tax passes.
Regel ForskudRegel(std::uint16_t nr, std::uint8_t kode, const char* omraade, int felt, Opsaet faelles = Ingen) {
  // The same 100 kroner is present in both runs, and the switch to preliminary tax is the one
  // difference. Rows for limited persons or researchers pass that condition in faelles.
  return {nr, kode, omraade, F({{felt, 100}}) + faelles, Ingen, Forskud, ForskudTekst(felt)};
}

// First part of the messages of rules 20138, 20139, 20142 and 20143. Under rule 20138 the rounding
// decides at the limit: 42,800.4 becomes 42,800 and passes, 42,800.5 becomes 42,801 and fails.
const std::string kGaest = "Fradrag for visse udenlandske gæstestuderende ";
const std::string kAfdoed = "Feltet for afdødes feriepenge må kun udfyldes for afdøde.";
const std::string kNulDage = "Antal dage må ikke være 0.";
const std::string kKunstnerOrdning[] = {"Der kan ikke henlægges til indkomstudligningsordning for ",
                                        "kunstnere, når der er valgt virksomhedsordning eller ",
                                        "kapitalafkastordning."};
const std::string kKunstnerGulv[] = {"Der kan ikke henlægges til indkomstudligningsordning ",
                                     "for kunstnere, hvis den skattepligtige indkomst dermed ",
                                     "bliver mindre end kr 179.600."};
// For part of a year the threshold shrinks with the days in field 717: 73 of 365 days is one
// fifth, and 56,900 / 5 = 11,380, so 11,379 fails.
const std::string kSoemandUdgift[] = {"Programmet accepterer alene indtastning af faktiske ",
                                      "lønmodtagerudgifter såfremt disse udgør mere end kr 56.900 ",
                                      "eller en periodemæssig andel heraf."};
std::string Heraf(int felt) {
  return "Værdien i \"heraf\"-feltet, felt " + std::to_string(felt) + ", kan ikke overstige ";
}

// An artist's deposit that every rule accepts: the minimum, a business result, enough taxable income
// and the personal tax act scheme.
Opsaet Kunstner(int felt) {
  // The values satisfy the artist rules together, so that a row can break one and leave the others
  // whole. Field 5207 at 5,000 covers the smallest deposit under rule 20423, which adds fields
  // 5207, 5210, 229 and 7260: 2,000 + 1,000 + 1,000 + 999 = 4,999 is one krone short of it.
  return F({{felt, 5'000}, {2001, 100'000}, {5207, 5'000}}) + Summer(sum::SkattepligtigIndkomst, 200'000) +
         Ordning(3);
}

// A passing setup must satisfy the rules of all areas, and a failing one must meet its own rule
// first, since code 0 tries them all. That is why many rows carry extra fields: rule 20953 sets
// the age to 65, which rule 20952 demands for field 8888, and rule 20502 fills field 272 so that
// days without income do not trigger rule 20504. Many rows sit on both sides of a limit: 300 + 65
// = 365 sea days pass, 300 + 66 = 366 fail. A rule number may have several rows.
std::vector<Regel> Regler() {
  const char* P = "Personlig indkomst";
  const char* K = "Kapitalindkomst";
  const char* L = "Ligningsmæssige fradrag";
  const char* V = "Virksomhedsbeløb";
  const char* S = "Dansk sømandsindkomst";
  const char* A = "Aktieindkomst";
  const char* B = "Begrænset skattepligt";
  const char* T = "Betalte skatter";
  const char* FO = "Forskerindkomst";
  const char* SK = "Skattekort";
  return {
      // Personal income.
      {20108, 1, P, Ingen, F({{9201, 12}}), F({{9201, 12.5}}), "Antal måneder skal være 0-12"},
      {20108, 1, P, Ingen, F({{9201, 0}}), F({{9201, -0.0001}}), "Antal måneder skal være 0-12"},
      {20103, 1, P, F({{1202, 100}, {1201, 100}}), Doed(false), Ingen, kAfdoed},
      BegrRegel(20104, 1, P, 210),
      BegrRegel(20105, 1, P, 229),
      BegrRegel(20106, 1, P, 416),
      BegrRegel(20119, 1, P, 256),
      BegrRegel(20135, 1, P, 426),
      BegrRegel(20136, 1, P, 436),
      BegrRegel(20140, 1, P, 444),
      {20109, 1, P, Doed(false) + F({{1201, 100}}), F({{1202, 100}}), F({{1202, 100.01}}),
       "Afdødes feriepenge kan ikke overstige værdien i felt 201."},
      {20110, 1, P, F({{260, 100}}), F({{258, 100}}), F({{258, 101}}), Heraf(258), "værdien i felt 260."},
      {20111, 1, P, F({{260, 100}}), F({{259, 100}}), F({{259, 101}}), Heraf(259), "værdien i felt 260."},
      {20112, 1, P, F({{260, 100}, {258, 50}}), F({{259, 50}}), F({{259, 51}}),
       "Summen af felt 258 og 259 kan ikke overstige felt 260."},
      {20125, 1, P, F({{243, 100}}), F({{568, 100}}), F({{568, 101}}), Heraf(568), "værdien i felt 243."},
      {20126, 1, P, F({{243, 100}}), F({{569, 100}}), F({{569, 101}}), Heraf(569), "værdien i felt 243."},
      {20127, 1, P, F({{243, 100}, {568, 50}}), F({{569, 50}}), F({{569, 51}}),
       "Summen af felt 568 og 569 kan ikke overstige felt 243."},
      {20146, 1, P, F({{628, 100}}), F({{629, 100}}), F({{629, 101}}), Heraf(629), "værdien i felt 628."},
      {20131, 1, P, Summer(124, 150) + F({{519, 50}}), F({{344, 200}}), F({{344, 199.99}}),
       "Arbejdsgiveradm. kapitalpension, der kan henføres ", "til den udenlandske indkomst og DIS-indkomst ",
       "er for høj i forhold til det samlede beløb i felt 344."},
      {20137, 1, P, F({{307, 100}, {305, 50}}), F({{5304, 100}}), F({{5304, 99}}), Heraf(307),
       "værdien i felt 204."},
      {20137, 1, P, Forskud + F({{307, 100}, {5304, 500}}), F({{305, 100}}), F({{305, 99}}), Heraf(307),
       "værdien i felt 305."},
      // A whole-year person: the year's amount, rounded to whole kroner before the comparison.
      {20138, 1, P, F({{1201, 100'000}}), F({{437, 42'800.4}}), F({{437, 42'800.5}}), kGaest,
       "begyndt efter den 31.12.2010 (felt 437) ", "må højst være kr 42.800."},
      {20139, 1, P, F({{437, 1'000}}), F({{1201, 1'000}}), F({{1201, 999}}), kGaest,
       "begyndt efter den 31.12.2010 (felt 437) ", "må ikke være større end værdien i felt 201."},
      {20142, 1, P, F({{1201, 100'000}}), F({{491, 71'000}}), F({{491, 71'000.5}}), kGaest,
       "begyndt før den 01.01.2011 (felt 491) ", "må højst være kr 71.000."},
      {20143, 1, P, F({{491, 1'000}}), F({{1201, 1'000}}), F({{1201, 999}}), kGaest,
       "begyndt før den 01.01.2011 (felt 491) ", "må ikke være større end værdien i felt 201."},
      {20144, 1, P, F({{1201, 10}, {437, 1}}), F({{491, 0.4}}), F({{491, 1}}),
       "Udfyld ikke både felt 437 og felt 491."},
      ForskudRegel(20141, 1, P, 444),

      // Capital income.
      BegrRegel(20202, 2, K, 233),
      BegrRegel(20203, 2, K, 249),
      BegrRegel(20204, 2, K, 247),
      BegrRegel(20205, 2, K, 239),
      BegrRegel(20206, 2, K, 489),
      BegrRegel(20217, 2, K, 327),
      BegrRegel(20218, 2, K, 328),
      ForskudRegel(20212, 2, K, 532),
      {20219, 2, K, Regnskabsmodul + F({{485, 1'000}}), F({{9485, 1'000}}), F({{9485, 999}}),
       "Felt 485: Når der benyttes specifikation til indberetning til ", "SKAT, så skal beløbet (1.000)  stemme med det, ",
       "der er indtastet i Regnskabsmodulet (999)."},

      // Deductions.
      BegrRegel(20301, 3, L, 411),
      BegrRegel(20302, 3, L, 472),
      BegrRegel(20303, 3, L, 447),
      BegrRegel(20304, 3, L, 448),
      BegrRegel(20305, 3, L, 464),
      {20306, 3, L, F({{460, 100}}), AlderAar(18), AlderAar(17),
       "Felt 460 må kun udfyldes for personer, der er fyldt 18 år ", "ved indkomstårets udløb."},
      {20307, 3, L, Ingen, F({{429, 25'500}}), F({{429, 25'500.01}}),
       "Fradrag for rejseudgifter må højst være kr  25.500."},
      {20312, 3, L, Regnskabsmodul + F({{411, 500}}), F({{9411, 500}}), F({{9411, 0}}),
       "Felt 411: Når der benyttes specifikation til indberetning til ", "SKAT, så skal beløbet (500)  stemme med det, ",
       "der er indtastet i Regnskabsmodulet (0)."},
      // Amounts from the threshold up need not agree.
      {20313, 3, L, Regnskabsmodul + AlderAar(40) + F({{460, 20'000}}), F({{9460, 16'000}}), F({{9460, 9'000}}),
       "Felt 460: Når der benyttes specifikation til indberetning til ",
       "SKAT, så skal beløbet (20.000)  stemme med det, ", "der er indtastet i Regnskabsmodulet (9.000)."},

      // Business amounts.
      {20402, 4, V, GiftSamlevende, F({{473, 219'400}}), F({{473, 219'400.5}}),
       "Fradrag for medarbejdende ægtefælle må højst være kr 219.400."},
      {20403, 4, V, F({{473, 1}}), GiftSamlevende, [](KontrolKunde& k) { k.Gift(false); },
       "Fradrag for medarbejdende ægtefælle må kun udfyldes for gifte ",
       "der er samlevende ved indkomstårets udløb."},
      {20404, 4, V, GiftSamlevende + F({{473, 1}}), Ingen, [](KontrolKunde& k) { k.b.Param.UskiftetBo = 1; },
       "Fradrag for medarbejdende ægtefælle må ikke udfyldes ", "ved uskiftet bo."},
      {20406, 4, V, F({{431, 1}, {432, 1}}), GiftSamlevende, Ingen,
       "Kapitalafkast overført til ægtefælle må kun udfyldes for gifte, ",
       "der er samlevende ved indkomstårets udløb."},
      {20407, 4, V, GiftSamlevende + F({{431, 100}}), F({{432, 100}}), F({{432, 99}}),
       "Kapitalafkast overført til ægtefælle må ikke overstige ", "kapitalafkast i alt (felt 432)."},
      BegrRegel(20408, 4, V, 473, GiftSamlevende),
      BegrRegel(20409, 4, V, 246),
      BegrRegel(20410, 4, V, 593),
      {20412, 4, V, Kunstner(424), Ordning(3), Ordning(1), kKunstnerOrdning[0], kKunstnerOrdning[1],
       kKunstnerOrdning[2]},
      {20412, 4, V, Kunstner(424), Ordning(0), Ordning(2), kKunstnerOrdning[0], kKunstnerOrdning[1],
       kKunstnerOrdning[2]},
      {20413, 4, V, Kunstner(424), Ingen, F({{424, 4'999}}),
       "Der kan ikke henlægges mindre til indkomstudligningsordning ", "for kunstnere end kr 5.000."},
      {20414, 4, V, Kunstner(424), F({{424, 598'400}}), F({{424, 598'401}}),
       "Der kan ikke henlægges mere til indkomstudligningsordning ", "for kunstnere end kr 598.400."},
      {20415, 4, V, Kunstner(424), F({{2001, -1}}), F({{2001, 0}}),
       "Der kan kun anføres henlæggelse til indkomstudligningsordning ", "for kunstnere i felt 424, hvis der også ",
       "angives et resultat af selvstændig virksomhed."},
      {20416, 4, V, Kunstner(424), Summer(sum::SkattepligtigIndkomst, 179'600),
       Summer(sum::SkattepligtigIndkomst, 179'599), kKunstnerGulv[0], kKunstnerGulv[1], kKunstnerGulv[2]},
      {20420, 4, V, Kunstner(422), Ordning(3), Ordning(2), kKunstnerOrdning[0], kKunstnerOrdning[1],
       kKunstnerOrdning[2]},
      {20421, 4, V, Kunstner(422), Ingen, F({{422, 4'999}}),
       "Der kan ikke henlægges mindre til indkomstudligningsordning ", "for kunstnere end kr 5.000."},
      {20422, 4, V, Kunstner(422) + F({{5207, 700'000}}), F({{422, 598'400}}), F({{422, 598'401}}),
       "Der kan ikke henlægges mere til indkomstudligningsordning ", "for kunstnere end kr 598.400."},
      {20423, 4, V, Kunstner(422) + F({{5207, 2'000}, {5210, 1'000}, {229, 1'000}}), F({{7260, 1'000}}),
       F({{7260, 999}}), "Der kan ikke henlægges mere til indkomstudligningsordning ",
       "for kunstnere end den personlige indkomst fra felterne ", "207, 210, 229 og 260 kr 4.999 "},
      {20424, 4, V, Kunstner(422), Summer(sum::SkattepligtigIndkomst, 179'600),
       Summer(sum::SkattepligtigIndkomst, 100), kKunstnerGulv[0], kKunstnerGulv[1], kKunstnerGulv[2]},
      ForskudRegel(20425, 4, V, 931),
      ForskudRegel(20426, 4, V, 825),
      {20427, 4, V, Ingen, F({{1023, 2014}}), F({{1023, 1899}}), "Ophør af virksomhed skal være et årstal 1900..2100"},
      {20427, 4, V, Ingen, F({{1023, 2100}}), F({{1023, 2100.5}}), "Ophør af virksomhed skal være et årstal 1900..2100"},

      // Seafarers.
      {20501, 8, S, Begr, F({{595, 0.0005}}), F({{717, 1}}),
       "Sømandsindkomst må ikke udfyldes for begrænset skattepligtige."},
      {20501, 8, S, Begr, Ingen, F({{595, 1}}), "Sømandsindkomst må ikke udfyldes for begrænset skattepligtige."},
      {20502, 8, S, F({{272, 100'000}, {717, 300}}), F({{720, 65}}), F({{720, 66}}),
       "Antal dage med sømandsindkomst - max. 365 dage ", "- og højst = antal dage med skattepligt."},
      {20503, 8, S, F({{272, 100}}), F({{717, 10}}), Ingen, kNulDage},
      {20504, 8, S, F({{717, 10}}), F({{267, 100}}), F({{267, 0.0005}}),
       "Når der er angivet dage i felt 717, skal der også angives ", "en indkomst i felt 272 eller felt 267."},
      {20505, 8, S, F({{506, 100}}), F({{741, 10}}), Ingen, kNulDage},
      {20506, 8, S, F({{741, 10}}), F({{506, 100}}), Ingen,
       "Når der er angivet dage i felt 741, skal der også angives ", "en indkomst i felt 506."},
      {20507, 8, S, F({{508, 100}}), F({{743, 10}}), Ingen, kNulDage},
      {20508, 8, S, F({{743, 10}}), F({{508, 100}}), Ingen,
       "Når der er angivet dage i felt 743, skal der også angives ", "en indkomst i felt 508."},
      // Actual expenses: at least the threshold for a whole year, or the period's share of it.
      {20509, 8, S, F({{272, 300'000}, {717, 365}}), F({{450, 56'900}}), F({{450, 56'899}}), kSoemandUdgift[0],
       kSoemandUdgift[1], kSoemandUdgift[2]},
      {20509, 8, S, F({{272, 300'000}, {717, 73}}), F({{450, 11'380}}), F({{450, 11'379}}), kSoemandUdgift[0],
       kSoemandUdgift[1], kSoemandUdgift[2]},
      {20509, 8, S, F({{272, 300'000}, {717, 365}, {450, 1'000}}), SoemandMarkering, Ingen, kSoemandUdgift[0],
       kSoemandUdgift[1], kSoemandUdgift[2]},
      {20511, 8, S, F({{450, 100}}), SoemandMarkering, Ingen, kNulDage},
      {20510, 8, S, F({{506, 300'000}, {741, 365}}), F({{453, 56'900}}), F({{453, 56'899}}), kSoemandUdgift[0],
       kSoemandUdgift[1], kSoemandUdgift[2]},
      {20512, 8, S, F({{453, 100}}), SoemandMarkering, Ingen, kNulDage},

      // Share income.
      {20601, 5, A, Begr, F({{501, 0.0005}}), F({{501, 1}}),
       "Aktieindkomst må ikke udfyldes for begrænset skattepligtige."},
      {20602, 5, A, Begr, F({{502, 0.0005}}), F({{502, -1}}), "Aktieindkomst må ikke udfyldes for begrænset skattepligtige."},
      {20603, 5, A, Begr, Ingen, F({{505, 1}}), "Aktieindkomst må ikke udfyldes for begrænset skattepligtige."},
      {20604, 5, A, Begr, Ingen, F({{310, 1}}), "Aktieindkomst må ikke udfyldes for begrænset skattepligtige."},
      {20605, 5, A, Begr, Ingen, F({{312, 1}}), "Aktieindkomst må ikke udfyldes for begrænset skattepligtige."},
      {20606, 5, A, Begr, Ingen, F({{316, 1}}), "Aktieindkomst må ikke udfyldes for begrænset skattepligtige."},
      {20608, 5, A, Begr, Ingen, F({{624, 1}}), "Aktieindkomst må ikke udfyldes for begrænset skattepligtige."},
      {20609, 5, A, F({{501, 50}, {505, 50}}), F({{352, 100}}), F({{352, 100.01}}),
       "Beløbet i felt 352 må ikke være større end summen af ", "beløbene i felt 501 og 505."},

      // Losses.
      {20805, 9, "Underskud mv.", F({{455, 100}}), F({{467, 100}}), F({{467, 101}}),
       "Felt 467: Må ikke være større end værdien i felt 455."},

      // Limited liability.
      {20911, 12, B, Begr, F({{754, 100}}), F({{754, 100.01}}), "Overgrænse for beskatning kan højst være 100 pct."},
      {20904, 12, B, F({{559, 100}}), Begr, Ingen, "Felt 559: \"Udbytte af danske aktier\" ",
       "må kun udfyldes ved begrænset skattepligt."},
      {20906, 12, B, F({{475, 100}}), Begr, Ingen, "Felt 475: \"Udbytte af danske aktier\" ",
       "må kun udfyldes ved begrænset skattepligt."},
      ForskudRegel(20907, 12, B, 475, Begr),
      {20913, 12, B, F({{1025, 100}}), Land(11), Land(1), "Dansk pension udbetalt til skatteyder med bopæl i ",
       "Portugal eller Frankrig kan kun udfyldes såfremt et af disse ",
       "lande er valgt under fanebladet \"Øvrige oplysninger\"."},
      {20914, 12, B, F({{1026, 100}}), Land(25), Land(2),
       "Udenlandsk skat af dansk pension udbetalt til skatteyder med ",
       "bopæl i Portugal eller Frankrig kan kun udfyldes såfremt et ",
       "af disse lande er valgt under fanebladet \"Øvrige oplysninger\"."},

      // Paid taxes (final tax).
      {20951, 10, T, Ingen, F({{364, 19'160}}), F({{364, 19'161}}), "I felt 364 kan der maksimalt angives 19.160."},
      {20952, 10, T, F({{8888, 1}}), AlderPeriode(64), AlderPeriode(66),
       "Skattenedslag for seniorer - kun for personer, der ", "fylder 64 eller 65 i løbet af indkomståret."},
      {20952, 10, T, F({{8888, 1}}), AlderPeriode(65), AlderPeriode(63),
       "Skattenedslag for seniorer - kun for personer, der ", "fylder 64 eller 65 i løbet af indkomståret."},
      {20953, 10, T, AlderPeriode(65), F({{8888, 105'500}}), F({{8888, 105'500.5}}),
       "Skattenedslag for seniorer kan i 2014 maksimalt være 105.500."},

      // Researchers (scheme chosen in the master data).
      {20186, 18, FO, Forsker + F({{334, 100}}), Ingen, Forskud,
       "Felt 334 er udfyldt: Programmet kan ikke beregne forskudsskat, ", "når der er forskerindkomst."},
      {20187, 18, FO, Forsker + F({{335, 100}}), Ingen, Forskud,
       "Felt 335 er udfyldt: Programmet kan ikke beregne forskudsskat, ", "når der er forskerindkomst."},
      {20188, 18, FO, Forsker + F({{336, 100}}), Ingen, Forskud,
       "Felt 336 er udfyldt: Programmet kan ikke beregne forskudsskat, ", "når der er forskerindkomst."},
      {20189, 18, FO, Forsker + F({{337, 100}, {336, 100}}), Ingen, Forskud + F({{336, 0}}),
       "Felt 337 er udfyldt: Programmet kan ikke beregne forskudsskat, ", "når der er forskerindkomst."},
      ForskudRegel(20191, 18, FO, 463, Forsker),
      {20190, 18, FO, F({{336, 100}, {337, 101}}), Ingen, Forsker, "Værdien i felt 337 kan ikke overstige værdien ",
       "i felt 336."},

      // Tax card (preliminary tax).
      {20981, 11, SK, Forskud + F({{353, 100}}),
       [](KontrolKunde& k) { k.b.PersonGrundlag.HelaarsIndkomst353[1] = 100; },
       [](KontrolKunde& k) { k.b.PersonGrundlag.HelaarsIndkomst353[1] = 99.99; },
       "Felt 353: Beløbet overstiger indkomsten for hele året."},
      {20982, 11, SK, Forskud, F({{364, 19'160}}), F({{364, 19'161}}),
       "I felt 364 kan der maksimalt angives 19.160."},
      {20983, 11, SK, Forskud + F({{364, 100}}), F({{365, 100}}), F({{365, 100.01}}),
       "Beløbet i felt 365 må ikke være større end beløbet i felt 364."},
      {20984, 11, SK, Forskud + F({{360, 100}}),
       [](KontrolKunde& k) { k.b.PersonGrundlag.HelaarsIndkomst360[1] = 100; }, Ingen,
       "Felt 360: Beløbet overstiger indkomsten for hele året."},
  };
}

TEST(KontrollerSammenhaeng, EveryRulePassesAndFails) {
  for (const Regel& regel : Regler()) {
    SCOPED_TRACE(regel.nr);
    {
      // The block ends this customer, and with it the user interaction it installed, before the
      // failing one is built.
      KontrolKunde k;
      regel.faelles(k);
      regel.bestaar(k);
      KontrolRapport r;
      EXPECT_TRUE(KontrollerSammenhaeng(k.b, 0, r)) << r.FejlNr << " " << r.Besked();
    }
    // Fails twice, once among the rules of all areas and once within its own area, and both runs
    // must give the same report.
    for (std::uint8_t kode : {std::uint8_t{0}, regel.kode}) {
      KontrolKunde k;
      regel.faelles(k);
      regel.fejler(k);
      KontrolRapport r;
      EXPECT_FALSE(KontrollerSammenhaeng(k.b, kode, r));
      // Column and person are 1 because the setups fill the cells of person 1 in the part-year
      // column. The extra parentheses keep the commas in the braces from splitting the macro's
      // arguments.
      EXPECT_EQ(r, (KontrolRapport{regel.nr, 1, regel.omraade, 1, regel.meddelelse, regel.tekst1, regel.tekst2}));
    }
  }
}

TEST(KontrollerSammenhaeng, ARuleRunsOnlyForItsOwnAreaCode) {
  KontrolKunde k;
  // Breaks two rules in different areas: 13 months is above 12 (area 1), and field 467 at 1
  // exceeds an empty field 455 (area 9).
  k.Felt(9201, 13).Felt(467, 1);
  KontrolRapport r;
  for (std::uint8_t kode : {2, 3, 4, 5, 7, 8, 12, 14, 16, 17, 19}) EXPECT_TRUE(KontrollerSammenhaeng(k.b, kode, r));
  EXPECT_FALSE(KontrollerSammenhaeng(k.b, 9, r));
  EXPECT_EQ(r.FejlNr, 20805);
  // With code 0 the area 1 rule is met first, and its number replaces the 20805 left in the
  // report.
  EXPECT_FALSE(KontrollerSammenhaeng(k.b, 0, r));
  EXPECT_EQ(r.FejlNr, 20108);
}

TEST(KontrollerSammenhaeng, GuestStudentsLimitOfAPersonLiableForPartOfTheYear) {
  // 100 liable days: ceil(100 x 42,800 / 365) = 11,727 in the part-year column, the year's amount in
  // the whole-year column.
  KontrolKunde k;
  // Field 1201 is kept well above field 437 in both columns, because rule 20139 requires field 437
  // not to exceed it.
  k.Dage(1, 100).Felt(1201, 100'000).Felt(1201, 300'000, 1, 2).Felt(437, 11'727).Felt(437, 42'800, 1, 2);
  KontrolRapport r;
  EXPECT_TRUE(KontrollerSammenhaeng(k.b, 1, r));
  // Rounds to 11,728, one krone above the limit for 100 days.
  k.Felt(437, 11'727.5);
  EXPECT_FALSE(KontrollerSammenhaeng(k.b, 1, r));
  EXPECT_EQ(r.FejlNr, 20138);
  EXPECT_EQ(r.Kolonne, 1);
  EXPECT_EQ(r.Tekst2, "må højst være kr 11.727.");
  // Puts the part-year cell back on its limit, so the whole-year cell is the one that fails and
  // its own limit is quoted.
  k.Felt(437, 11'727).Felt(437, 42'801, 1, 2);
  EXPECT_FALSE(KontrollerSammenhaeng(k.b, 1, r));
  EXPECT_EQ(r.Kolonne, 2);
  EXPECT_EQ(r.Tekst2, "må højst være kr 42.800.");
}

TEST(KontrollerSammenhaeng, SeaDaysAtMostTheLiableDays) {
  KontrolKunde k;
  // 90 + 10 = 100 days fills the liable period exactly; 11 makes 101, which fails although it is
  // far below 365. Field 272 supplies the income that rule 20504 demands with days in field 717.
  k.Dage(1, 100).Felt(272, 10'000).Felt(717, 90).Felt(720, 10);
  KontrolRapport r;
  EXPECT_TRUE(KontrollerSammenhaeng(k.b, 8, r));
  k.Felt(720, 11);
  EXPECT_FALSE(KontrollerSammenhaeng(k.b, 8, r));
  EXPECT_EQ(r.FejlNr, 20502);
}

TEST(KontrollerSammenhaeng, RulesAboutOneSpouse) {
  KontrolKunde k;
  k.Gift();
  KontrolRapport r;
  // The rules read the walked person's cells.
  k.Felt(9201, 13, 2, 2);
  EXPECT_FALSE(KontrollerSammenhaeng(k.b, 1, r));
  EXPECT_EQ(r.FejlNr, 20108);
  EXPECT_EQ(r.Person, 2);
  EXPECT_EQ(r.Kolonne, 2);
  // Cleared so that rule 20108 no longer hides the rules that come after it.
  k.Felt(9201, 0, 2, 2);

  // Holiday pay of the deceased is for the person who died.
  k.b.Param.Doedsfald = 1;
  k.b.Param.AfdoedPerson = 2;
  // Field 1201 matches field 1202 because rule 20109 does not let the holiday pay exceed it.
  k.Felt(1202, 100, 2).Felt(1201, 100, 2);
  EXPECT_TRUE(KontrollerSammenhaeng(k.b, 1, r));
  // With 3 the holiday pay of person 2 is accepted just as with 2.
  k.b.Param.AfdoedPerson = 3;
  EXPECT_TRUE(KontrollerSammenhaeng(k.b, 1, r));
  k.Felt(1202, 100, 1).Felt(1201, 100, 1);
  k.b.Param.AfdoedPerson = 2;
  EXPECT_FALSE(KontrollerSammenhaeng(k.b, 1, r));
  EXPECT_EQ(r.FejlNr, 20103);
  EXPECT_EQ(r.Person, 1);
}

TEST(KontrollerSammenhaeng, ForeignPensionPartsAreNotTriedForTheDeceasedOfADividedEstate) {
  KontrolKunde k;
  // 100 in field 519 with nothing in field 344 breaks rule 20131 for a living person.
  k.Felt(519, 100);
  KontrolRapport r;
  EXPECT_FALSE(KontrollerSammenhaeng(k.b, 1, r));
  EXPECT_EQ(r.FejlNr, 20131);
  // The same amounts pass once person 1 is the deceased and the estate is divided; the rule is
  // skipped, not satisfied.
  k.b.Param.Doedsfald = 1;
  k.b.Param.SkiftetBo = 1;
  k.b.Param.AfdoedPerson = 1;
  EXPECT_TRUE(KontrollerSammenhaeng(k.b, 1, r));
}

TEST(KontrollerSammenhaeng, SpecificationAmountsAgreeOnlyWhenTheAccountingModuleIsUsed) {
  KontrolKunde k;
  // Both pairs disagree widely, yet pass at first because the service has not been set to say the
  // module is in use.
  k.Felt(485, 1'000).Felt(411, 500).Felt(9485, 1).Felt(9411, 1);
  KontrolRapport r;
  EXPECT_TRUE(KontrollerSammenhaeng(k.b, 0, r));
  k.b.Kontroltjenester.RegnskabsmodulIBrug = [] { return true; };
  // Field 485 disagrees as well, but its rule belongs to area 2, so code 3 reports field 411.
  EXPECT_FALSE(KontrollerSammenhaeng(k.b, 3, r));
  EXPECT_EQ(r.FejlNr, 20312);
  // The whole-year cells are not compared.
  k.Felt(485, 0).Felt(411, 0).Felt(485, 5, 1, 2).Felt(411, 5, 1, 2);
  EXPECT_TRUE(KontrollerSammenhaeng(k.b, 0, r));
}

TEST(KontrollerSammenhaeng, TheYearABusinessEndedIsReadInThePartYearCell) {
  KontrolKunde k;
  // 5 is no year between 1900 and 2100 and would fail if the whole-year cell were read.
  k.Felt(1023, 2014).Felt(1023, 5, 1, 2);
  KontrolRapport r;
  EXPECT_TRUE(KontrollerSammenhaeng(k.b, 4, r));
  // 0.0005 lies under the tolerance and counts as not filled in, so no year is demanded.
  k.Felt(1023, 0.0005).Felt(1023, 2014, 1, 2);
  EXPECT_TRUE(KontrollerSammenhaeng(k.b, 4, r));
}

TEST(KontrollerSammenhaeng, ResearcherRulesOnlyForAResearcher) {
  KontrolKunde k;
  // Fields 334 and 463 each have a rule against preliminary tax. Neither is tried until the
  // researcher mark is set, and then field 334 comes first.
  k.Forskud().Felt(334, 100).Felt(463, 100);
  KontrolRapport r;
  EXPECT_TRUE(KontrollerSammenhaeng(k.b, 18, r));
  k.b.Stamdata.SetPgf48E(1, true);
  EXPECT_FALSE(KontrollerSammenhaeng(k.b, 18, r));
  EXPECT_EQ(r.FejlNr, 20186);
}

// 1.047 x 18,300 = 19,160.1, rounded down to 19,160. The rows of rules 20951 and 20982 show the
// same limit: 19,160 passes and 19,161 fails.
TEST(Felt364Maksimum, ResidualTaxLimitWithItsSurcharge) {
  // 2014: floor(1.047 x 18,300), the limit and surcharge of 2012; 2016 takes those of 2014.
  EXPECT_EQ(Felt364Maksimum(2014), 19'160);
  EXPECT_EQ(Felt364Maksimum(2016), 19'616);
}

TEST(KontrollerRegnskabsoplysninger, BothTurnoverMarksOfAPersonOnOneSheet) {
  KontrolKunde k;
  k.Gift();
  std::vector<VirkRegnskBlad> blade(2);
  // Sheet 1 marks different persons and sheet 2 has one mark, so no person has both marks on one
  // sheet. Person 2 does have both when the sheets are taken together, which must still pass.
  blade[0].OmsaetningOver25Mio[1] = true;
  blade[0].OmsaetningUnder300000[2] = true;
  blade[1].OmsaetningOver25Mio[2] = true;
  k.b.Kontroltjenester.AntalVirkRegnskBlade = [&] { return static_cast<int>(blade.size()); };
  k.b.Kontroltjenester.HentVirkRegnskBlad = [&](int n) { return blade.at(static_cast<std::size_t>(n - 1)); };
  KontrolRapport r;
  std::uint16_t bladNr = 0;
  EXPECT_TRUE(KontrollerRegnskabsoplysninger(k.b, 0, bladNr, r));
  // Completes the pair for person 2 on sheet 2. The services hold the vector by reference, so the
  // change is seen without setting them again.
  blade[1].OmsaetningUnder300000[2] = true;
  EXPECT_TRUE(KontrollerRegnskabsoplysninger(k.b, 2, bladNr, r));
  EXPECT_FALSE(KontrollerRegnskabsoplysninger(k.b, 4, bladNr, r));
  EXPECT_EQ(bladNr, 2);
  EXPECT_EQ(r, (KontrolRapport{21004, 1, "Regnskabsoplysninger: Blad 2", 2,
                               "Omsætningen kan ikke både være over 25 mio og under 300.000 kr.", "", ""}));
}

}  // namespace
}  // namespace quarel::tax_calc
