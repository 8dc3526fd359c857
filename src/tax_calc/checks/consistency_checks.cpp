/*
 * Runs the cross-field rules of a tax return for one person and column at a time and stops at the
 * first rule that fails. KontrollerSammenhaeng clears the report, then lets the cell walk call a
 * lambda that builds a fresh Regler and goes through a table of areas, each pointing to a member
 * function with that area's rules. A rule reads amounts through the cell, limits through the
 * shared year tables, and ends in Fejl, which fills the report and gives the false that is passed
 * up unchanged. The order of rules and areas therefore decides which error the user sees when
 * several apply. The business-accounts sheets have a separate walk with a single rule of their
 * own.
 */
#include "tax_calc/checks/consistency_checks.h"

#include <initializer_list>

#include "base/numbers.h"
#include "customer_data/felt_katalog.h"
#include "tax_calc/checks/check_cells.h"
#include "tax_calc/tables/calc_type.h"
#include "tax_calc/tables/year_tables.h"

namespace quarel::tax_calc {
namespace {

using base::RoundByMode;
using base::ZeroIfTiny;
using kontrol::Kr;

std::string Nr(int felt) { return std::to_string(felt); }

std::string BegrTekst(int felt) { return "Felt " + Nr(felt) + " må ikke udfyldes for begrænset skattepligtige."; }
std::string ForskudTekst(int felt) { return "Felt " + Nr(felt) + " må ikke udfyldes ved forskudsskatteberegning."; }
// Ends in the middle of a sentence and is completed by VaerdienIFelt as the next message part. The
// split matters because a part is cut at 64 characters: for fields 258 and 260 the halves are 55
// and 19 long, so one joined part of 74 would lose its end.
std::string HerafTekst(int felt) { return "Værdien i \"heraf\"-feltet, felt " + Nr(felt) + ", kan ikke overstige "; }
std::string VaerdienIFelt(int felt) { return "værdien i felt " + Nr(felt) + "."; }
std::string SummenAf(int a, int b, int hel) {
  return "Summen af felt " + Nr(a) + " og " + Nr(b) + " kan ikke overstige felt " + Nr(hel) + ".";
}

// One person and column of the walk with what its rules read.
struct Regler {
  // References, not copies: a Regler must not outlive the calculation and report it was built on,
  // and its rules write straight into the caller's report.
  const Beregning& b;
  KontrolRapport& r;
  int p;
  int k;
  // Several codes read through f differ from the number the user knows. The messages name 1201 as
  // felt 201, 5304 as felt 204 and 7260 as felt 260, so take the number for a text from the
  // existing messages and not from the code.
  kontrol::Celle f;
  bool begr;
  // Forskud and slut are not opposites: any other calculation type leaves both false, and then
  // neither the preliminary-only nor the final-only rules apply.
  bool forskud;
  bool slut;
  std::uint8_t aarIdx;
  // Below zero means not counted yet, so a count of 0 days is kept like any other. It is mutable
  // so that the const Dage() can fill it.
  mutable int dage_ = -1;

  Regler(const Beregning& b_, KontrolRapport& r_, int p_, int k_)
      : b(b_),
        r(r_),
        p(p_),
        k(k_),
        f{b_, p_, k_},
        begr(b_.Param.BegrSkattepligt != 0),
        forskud(HentBeregningstype(b_) == Forskudsskat),
        slut(HentBeregningstype(b_) == Slutskat),
        aarIdx(AarIndeks(IndkomstAar)) {}

  const SammenhaengTabeller& t() const { return SammenhaengsTabeller(); }
  double R(double x) const { return RoundByMode(1, x); }
  // The value 3 stands for both persons, so it matches whichever person the cell belongs to.
  bool AfdoedErDenne() const { return b.Param.AfdoedPerson == p || b.Param.AfdoedPerson == 3; }
  bool GiftOgSamlevende() const { return b.Param.Gift != 0 && b.Param.SamlevAegte != 0; }
  std::uint8_t Ordning() const { return b.SkatRec.Toggle("0184", p); }
  // The liable days, counted once per cell: several rules ask.
  int Dage() const {
    if (dage_ < 0) dage_ = customer_data::PeriodeDage(p, b.Stamdata);
    return dage_;
  }

  // The fields of a rule of the form "limited and nz(F)" (or "prelim and nz(F)"), each with its number.
  bool BegrFelter(std::initializer_list<std::pair<std::uint16_t, int>> regler) {
    // The list order is the order of testing: with fields 210 and 229 both filled, {20104, 210}
    // before {20105, 229} reports 20104. A false result means the report is already filled, so the
    // caller must return false at once and not run further rules that could overwrite it.
    for (const auto& [nr, felt] : regler)
      if (begr && f.nz(felt)) return r.Fejl(nr, BegrTekst(felt));
    return true;
  }
  bool ForskudFelter(std::initializer_list<std::pair<std::uint16_t, int>> regler) {
    for (const auto& [nr, felt] : regler)
      if (forskud && f.nz(felt)) return r.Fejl(nr, ForskudTekst(felt));
    return true;
  }

  // A guest students' limit of the year, prorated by the liable days in column 1.
  double GaestestuderendeGraense(const AarsTabel& tabel) const {
    // Example for field 437 in 2014: the limit is 42,800, and 100 liable days in column 1 give 100
    // x 42,800 / 365 = 11,726.03 before rounding. Column 2, and column 1 with 365 or more days,
    // keep the full amount, so a leap year's 366 days never raise the limit.
    const double beloeb = tabel.VedIndeks(aarIdx);
    const int dage = Dage();
    if (k == 1 && dage < 365) return RoundByMode(2, dage * beloeb / 365);
    return beloeb;
  }

  // An amount typed into a field whose specification the accounting module reports: both must agree.
  bool Specifikation(std::uint16_t nr, int felt, int regnskabsFelt) {
    // Does no comparison itself; it reports the failure unconditionally, so callers must have
    // found the two amounts different first.
    return r.Fejl(nr, "Felt " + Nr(felt) + ": Når der benyttes specifikation til indberetning til ",
                  "SKAT, så skal beløbet (" + Klip(Kr(f(felt)), 30) + ")  stemme med det, ",
                  "der er indtastet i Regnskabsmodulet (" + Kr(f(regnskabsFelt)) + ").");
  }

  // The area rules share the signature bool() because KontrollerSammenhaeng holds them as member
  // pointers in one table. They return true for a pass, and false only after Fejl has filled the
  // report. Kunstner takes arguments and is a helper of Virksomhedsbeloeb, not an area.
  bool PersonligIndkomst();
  bool Kapitalindkomst();
  bool LigningsmaessigeFradrag();
  bool Virksomhedsbeloeb();
  bool Kunstner(int felt, std::uint16_t nrOrdning, std::uint16_t nrMinimum, std::uint16_t nrMaksimum);
  bool Soemandsindkomst();
  bool Aktieindkomst();
  bool Underskud();
  bool BegraensetSkattepligt();
  bool BetalteSkatter();
  bool Forskerindkomst();
  bool Skattekort();
};

bool Regler::PersonligIndkomst() {
  if (f(9201) < 0 || f(9201) > 12) return r.Fejl(20108, "Antal måneder skal være 0-12");
  // Filled holiday pay needs both a death on the return and this person being the deceased. Its
  // upper bound, the pay in field 201, is tested further down.
  if (f.nz(1202) && !(b.Param.Doedsfald != 0 && AfdoedErDenne()))
    return r.Fejl(20103, "Feltet for afdødes feriepenge må kun udfyldes for afdøde.");
  if (!BegrFelter({{20104, 210}, {20105, 229}, {20106, 416}, {20119, 256}, {20135, 426}, {20136, 436}, {20140, 444}}))
    return false;
  if (f(1202) > f(1201)) return r.Fejl(20109, "Afdødes feriepenge kan ikke overstige værdien i felt 201.");
  // Each part is tested alone before the sum, so that the message can name the one field that is
  // too large. With 258 = 60, 259 = 50 and 260 = 100 both single tests pass and only the sum
  // fails, with 20112. The single tests also catch what a negative partner would hide: 120 and -30
  // add up to only 90.
  if (f(258) > f(260)) return r.Fejl(20110, HerafTekst(258), VaerdienIFelt(260));
  if (f(259) > f(260)) return r.Fejl(20111, HerafTekst(259), VaerdienIFelt(260));
  if (f(258) + f(259) > f(260)) return r.Fejl(20112, SummenAf(258, 259, 260));
  if (f(568) > f(243)) return r.Fejl(20125, HerafTekst(568), VaerdienIFelt(243));
  if (f(569) > f(243)) return r.Fejl(20126, HerafTekst(569), VaerdienIFelt(243));
  if (f(568) + f(569) > f(243)) return r.Fejl(20127, SummenAf(568, 569, 243));
  if (f(629) > f(628)) return r.Fejl(20146, HerafTekst(629), VaerdienIFelt(628));
  // The pension share tied to foreign income is field 519 plus the sums 122 to 128, and it must
  // fit within field 344. The rule is left out for a deceased person whose estate is being
  // divided.
  if (!(b.Param.SkiftetBo != 0 && AfdoedErDenne())) {
    double udland = f(519);
    for (int g = 122; g <= 128; ++g) udland += b.Summer(g, p, k);
    if (udland > f(344))
      return r.Fejl(20131, "Arbejdsgiveradm. kapitalpension, der kan henføres ",
                    "til den udenlandske indkomst og DIS-indkomst ",
                    "er for høj i forhold til det samlede beløb i felt 344.");
  }
  // One error number serves two calculation types, because only the total that field 307 is part
  // of changes: field 305 for a preliminary calculation, 5304 for a final one.
  if (forskud && f(307) > f(305)) return r.Fejl(20137, HerafTekst(307), VaerdienIFelt(305));
  if (slut && f(307) > f(5304)) return r.Fejl(20137, HerafTekst(307), VaerdienIFelt(204));

  const double graense437 = GaestestuderendeGraense(t().Graense437);
  const double graense491 = GaestestuderendeGraense(t().Graense491);
  const char* efter2010 = "begyndt efter den 31.12.2010 (felt 437) ";
  const char* foer2011 = "begyndt før den 01.01.2011 (felt 491) ";
  const char* gaest = "Fradrag for visse udenlandske gæstestuderende ";
  const char* ikkeStoerre = "må ikke være større end værdien i felt 201.";
  // The typed amounts are rounded before the comparison, so one that rounds to 0 counts as not
  // entered, also in the test that fields 437 and 491 exclude each other. That test comes last: if
  // both are filled and 437 is above its limit, the user sees 20138 first.
  if (R(f(437)) > graense437) return r.Fejl(20138, gaest, efter2010, "må højst være kr " + Kr(graense437, 6) + ".");
  if (R(f(437)) > f(1201)) return r.Fejl(20139, gaest, efter2010, ikkeStoerre);
  if (R(f(491)) > graense491) return r.Fejl(20142, gaest, foer2011, "må højst være kr " + Kr(graense491, 6) + ".");
  if (R(f(491)) > f(1201)) return r.Fejl(20143, gaest, foer2011, ikkeStoerre);
  if (R(f(437)) > 0 && R(f(491)) > 0) return r.Fejl(20144, "Udfyld ikke både felt 437 og felt 491.");
  return ForskudFelter({{20141, 444}});
}

bool Regler::Kapitalindkomst() {
  if (!BegrFelter({{20202, 233}, {20203, 249}, {20204, 247}, {20205, 239}, {20206, 489}, {20217, 327}, {20218, 328}}))
    return false;
  if (!ForskudFelter({{20212, 532}})) return false;
  // Compared exactly and without rounding, in column 1 only. An empty field 485 passes even when
  // the accounting module holds an amount.
  if (RegnskabsmodulIBrug(b.Kontroltjenester) && k == 1 && f(485) > 0 && f(9485) != f(485))
    return Specifikation(20219, 485, 9485);
  return true;
}

bool Regler::LigningsmaessigeFradrag() {
  // Field 0464 has a number of its own; 20312 belongs to the field-411 specification.
  if (!BegrFelter({{20301, 411}, {20302, 472}, {20303, 447}, {20304, 448}, {20305, 464}})) return false;
  if (ZeroIfTiny(f(460)) > 0 && b.Param.AlderUltimoAar[p] < 18)
    return r.Fejl(20306, "Felt 460 må kun udfyldes for personer, der er fyldt 18 år ", "ved indkomstårets udløb.");
  const double rejse = t().RejseMaksimum.VedIndeks(aarIdx);
  if (k == 1 && f(429) > rejse) return r.Fejl(20307, "Fradrag for rejseudgifter må højst være kr " + Kr(rejse, 7) + ".");
  if (RegnskabsmodulIBrug(b.Kontroltjenester) && k == 1) {
    if (f(411) > 0 && f(9411) != f(411)) return Specifikation(20312, 411, 9411);
    const double graense = t().SpecifikationsGraense460.VedIndeks(aarIdx);
    // The amounts must agree as long as at least one of them is below the limit. With the 15,000
    // of 2014, 14,000 against 16,000 fails, while 16,000 against 20,000 passes because both have
    // reached it.
    if ((f(9460) < graense || f(460) < graense) && f(460) > 0 && f(9460) != f(460))
      return Specifikation(20313, 460, 9460);
  }
  return true;
}

// Holds the rules that fields 424 and 422 share; the caller supplies the field and its three error
// numbers. An empty field passes. Otherwise the chosen scheme is tested first, then the range with
// both ends allowed: 5,000 to 598,400 in 2014.
bool Regler::Kunstner(int felt, std::uint16_t nrOrdning, std::uint16_t nrMinimum, std::uint16_t nrMaksimum) {
  const std::uint8_t ordning = Ordning();
  if (f(felt) > 0 && (ordning == 1 || ordning == 2))
    return r.Fejl(nrOrdning, "Der kan ikke henlægges til indkomstudligningsordning for ",
                  "kunstnere, når der er valgt virksomhedsordning eller ", "kapitalafkastordning.");
  const double minimum = t().KunstnerMinimum.VedIndeks(aarIdx);
  if (f(felt) > 0 && f(felt) < minimum)
    return r.Fejl(nrMinimum, "Der kan ikke henlægges mindre til indkomstudligningsordning ",
                  "for kunstnere end kr " + Kr(minimum) + ".");
  const double maksimum = t().KunstnerMaksimum.VedIndeks(aarIdx);
  if (f(felt) > maksimum)
    return r.Fejl(nrMaksimum, "Der kan ikke henlægges mere til indkomstudligningsordning ",
                  "for kunstnere end kr " + Kr(maksimum) + ".");
  return true;
}

bool Regler::Virksomhedsbeloeb() {
  const double medarbejdende = t().MedarbejdendeAegtefaelleMaksimum.VedIndeks(aarIdx);
  // Only the part-year cell is held to the maximum; the rules on marriage and undivided estate
  // that follow apply in both columns.
  if (k == 1 && f(473) > medarbejdende)
    return r.Fejl(20402, "Fradrag for medarbejdende ægtefælle må højst være kr " + Kr(medarbejdende, 7) + ".");
  if (f(473) > 0 && !GiftOgSamlevende())
    return r.Fejl(20403, "Fradrag for medarbejdende ægtefælle må kun udfyldes for gifte ",
                  "der er samlevende ved indkomstårets udløb.");
  if (f(473) > 0 && b.Param.UskiftetBo != 0)
    return r.Fejl(20404, "Fradrag for medarbejdende ægtefælle må ikke udfyldes ", "ved uskiftet bo.");
  if (f(431) > 0 && !GiftOgSamlevende())
    return r.Fejl(20406, "Kapitalafkast overført til ægtefælle må kun udfyldes for gifte, ",
                  "der er samlevende ved indkomstårets udløb.");
  if (f(431) > f(432))
    return r.Fejl(20407, "Kapitalafkast overført til ægtefælle må ikke overstige ", "kapitalafkast i alt (felt 432).");
  if (!BegrFelter({{20408, 473}, {20409, 246}, {20410, 593}})) return false;

  const double gulv = t().KunstnerIndkomstGulv.VedIndeks(aarIdx);
  // Taxable income is compared as Summer gives it; nothing here subtracts the allocation from it.
  // Both artist fields use the same figure and the same floor, 179,600 in 2014.
  const double skattepligtig = b.Summer(sum::SkattepligtigIndkomst, p, k);
  const auto forLidtIndkomst = [&](std::uint16_t nr) {
    return r.Fejl(nr, "Der kan ikke henlægges til indkomstudligningsordning ",
                  "for kunstnere, hvis den skattepligtige indkomst dermed ", "bliver mindre end kr " + Kr(gulv) + ".");
  };
  if (!Kunstner(424, 20412, 20413, 20414)) return false;
  if (f(424) > 0 && f(2001) == 0)
    return r.Fejl(20415, "Der kan kun anføres henlæggelse til indkomstudligningsordning ",
                  "for kunstnere i felt 424, hvis der også ", "angives et resultat af selvstændig virksomhed.");
  if (f(424) > 0 && skattepligtig < gulv) return forLidtIndkomst(20416);
  if (!Kunstner(422, 20420, 20421, 20422)) return false;
  // The ceiling for field 422 is the sum of the four fields that the message lists. It comes on
  // top of the fixed maximum already tested in Kunstner, so the lower of the two decides.
  const double personlig = f(5207) + f(5210) + f(229) + f(7260);
  if (f(422) > personlig)
    return r.Fejl(20423, "Der kan ikke henlægges mere til indkomstudligningsordning ",
                  "for kunstnere end den personlige indkomst fra felterne ",
                  "207, 210, 229 og 260 kr " + Kr(personlig) + " ");
  if (f(422) > 0 && skattepligtig < gulv) return forLidtIndkomst(20424);
  if (!ForskudFelter({{20425, 931}, {20426, 825}})) return false;
  // The year the business ended is entered once, in the part-year cell.
  const double ophoer = b.SkatRec.Beloeb("1023", p, 1);
  // A blank or tiny value means that no year was entered and passes; 1900 and 2100 are themselves
  // allowed. The value comes from column 1 whatever the current column, so both columns give the
  // same answer.
  if (ZeroIfTiny(ophoer) != 0 && (ZeroIfTiny(ophoer) < 1900 || ZeroIfTiny(ophoer) > 2100))
    return r.Fejl(20427, "Ophør af virksomhed skal være et årstal 1900..2100");
  return true;
}

bool Regler::Soemandsindkomst() {
  if (begr) {
    for (int felt : {717, 272, 267, 741, 743, 506, 508, 595, 519})
      if (f.nz(felt)) return r.Fejl(20501, "Sømandsindkomst må ikke udfyldes for begrænset skattepligtige.");
  }
  // The limit is the person's own liable days, not a fixed 365: with 200 liable days, 150 + 60
  // days fail.
  if (f(717) + f(720) > Dage())
    return r.Fejl(20502, "Antal dage med sømandsindkomst - max. 365 dage ", "- og højst = antal dage med skattepligt.");
  const char* nulDage = "Antal dage må ikke være 0.";
  const auto indkomstMangler = [&](std::uint16_t nr, int dagefelt, const std::string& felter) {
    return r.Fejl(nr, "Når der er angivet dage i felt " + Nr(dagefelt) + ", skal der også angives ",
                  "en indkomst i " + felter + ".");
  };
  // Days and income are required of each other, with a separate error number for each direction.
  // Fields 272 and 267 share the day count in 717, so income in either one is enough to justify
  // the days.
  if (f(272) + f(267) > 0 && f(717) == 0) return r.Fejl(20503, nulDage);
  if (!f.nz(272) && !f.nz(267) && f(717) > 0) return indkomstMangler(20504, 717, "felt 272 eller felt 267");
  if (f(506) > 0 && f(741) == 0) return r.Fejl(20505, nulDage);
  if (!f.nz(506) && f(741) > 0) return indkomstMangler(20506, 741, "felt 506");
  if (f(508) > 0 && f(743) == 0) return r.Fejl(20507, nulDage);
  if (!f.nz(508) && f(743) > 0) return indkomstMangler(20508, 743, "felt 508");

  // Actual expenses are taken only above the threshold or its share of the period.
  if (k == 1 && b.SkatRec.JaNej("2116", p) == 0) {
    const double graense = t().SoemandUdgiftsGraense.VedIndeks(aarIdx);
    const auto forLidt = [&](std::uint16_t nr) {
      return r.Fejl(nr, "Programmet accepterer alene indtastning af faktiske ",
                    "lønmodtagerudgifter såfremt disse udgør mere end kr " + Kr(graense, 6) + " ",
                    "eller en periodemæssig andel heraf.");
    };
    // Expenses are scaled to a full year before the comparison: 30,000 over 200 days gives 54,750,
    // below 56,900, and fails, while the same amount over 180 days gives about 60,833 and passes.
    // Testing for days first keeps the division away from zero; expenses without days are then
    // caught by the next line under another number.
    if (f(717) > 0 && f(450) > 0 && f(450) / f(717) * 365 < graense) return forLidt(20509);
    if (f(450) > 0 && !(f(717) > 0)) return r.Fejl(20511, nulDage);
    if (f(741) > 0 && f(453) > 0 && f(453) / f(741) * 365 < graense) return forLidt(20510);
    if (f(453) > 0 && !(f(741) > 0)) return r.Fejl(20512, nulDage);
  }
  return true;
}

bool Regler::Aktieindkomst() {
  if (begr) {
    // Walked here and not through BegrFelter because these fields share one text about share
    // income, while each keeps its own error number.
    const std::pair<std::uint16_t, int> regler[] = {{20601, 501}, {20602, 502}, {20603, 505}, {20604, 310},
                                                    {20605, 312}, {20606, 316}, {20608, 624}};
    for (const auto& [nr, felt] : regler)
      if (f.nz(felt)) return r.Fejl(nr, "Aktieindkomst må ikke udfyldes for begrænset skattepligtige.");
  }
  if (f(501) + f(505) < f(352))
    return r.Fejl(20609, "Beløbet i felt 352 må ikke være større end summen af ", "beløbene i felt 501 og 505.");
  return true;
}

bool Regler::Underskud() {
  if (f(467) > f(455)) return r.Fejl(20805, "Felt 467: Må ikke være større end værdien i felt 455.");
  return true;
}

bool Regler::BegraensetSkattepligt() {
  if (begr && f(754) > 100) return r.Fejl(20911, "Overgrænse for beskatning kan højst være 100 pct.");
  const auto kunBegr = [&](std::uint16_t nr, int felt) {
    return r.Fejl(nr, "Felt " + Nr(felt) + ": \"Udbytte af danske aktier\" ",
                  "må kun udfyldes ved begrænset skattepligt.");
  };
  // These two fields turn the usual rule round: they are reserved for limited liability and
  // rejected for everyone else. Field 475 is also refused in a preliminary calculation, even for a
  // person with limited liability.
  if (!begr && f.nz(559)) return kunBegr(20904, 559);
  if (!begr && f.nz(475)) return kunBegr(20906, 475);
  if (!ForskudFelter({{20907, 475}})) return false;
  const std::uint8_t land = b.SkatRec.Toggle("2902", p);
  // Codes 11 and 25 are the two countries named in the messages. Any other choice, including none,
  // makes a filled 1025 or 1026 an error.
  const bool portugalFrankrig = land == 11 || land == 25;
  if (f.nz(1025) && !portugalFrankrig)
    return r.Fejl(20913, "Dansk pension udbetalt til skatteyder med bopæl i ",
                  "Portugal eller Frankrig kan kun udfyldes såfremt et af disse ",
                  "lande er valgt under fanebladet \"Øvrige oplysninger\".");
  if (f.nz(1026) && !portugalFrankrig)
    return r.Fejl(20914, "Udenlandsk skat af dansk pension udbetalt til skatteyder med ",
                  "bopæl i Portugal eller Frankrig kan kun udfyldes såfremt et ",
                  "af disse lande er valgt under fanebladet \"Øvrige oplysninger\".");
  return true;
}

// Shared by the final and the preliminary check of field 364, which differ only in error number,
// 20951 and 20982.
std::string Felt364Tekst(double maksimum) {
  return "I felt 364 kan der maksimalt angives " + Kr(maksimum, 6) + ".";
}

bool Regler::BetalteSkatter() {
  const double maks364 = Felt364Maksimum(IndkomstAar);
  if (f(364) > maks364) return r.Fejl(20951, Felt364Tekst(maks364));
  if (f(8888) > 0) {
    const std::int32_t alder = b.Param.AlderUltimoPeriode[p];
    const char* senior = "Skattenedslag for seniorer - kun for personer, der ";
    // The age is that at the end of the period. Years before 2010 have no age test, but their
    // factor of 0 makes the maximum 0, so a positive amount still fails below.
    if (IndkomstAar > 2010 && alder != 64 && alder != 65)
      return r.Fejl(20952, senior, "fylder 64 eller 65 i løbet af indkomståret.");
    if (IndkomstAar == 2010 && alder != 64) return r.Fejl(20952, senior, "fylder 64 i løbet af indkomståret 2010.");
    // For 2014 this gives 5 x 21,100 = 105,500; exactly that amount is accepted.
    const double maksimum = t().SeniorFaktor.VedIndeks(aarIdx) * t().SeniorGrundbeloeb.VedIndeks(aarIdx);
    if (f(8888) > maksimum)
      return r.Fejl(20953, "Skattenedslag for seniorer kan i " + base::FormatReal(4, 0, false, IndkomstAar) +
                               " maksimalt være " + Kr(maksimum) + ".");
  }
  return true;
}

bool Regler::Forskerindkomst() {
  // Persons without this mark in the master data skip the whole area, including the comparison of
  // fields 337 and 336, which otherwise applies to every calculation type.
  if (!b.Stamdata.Pgf48E(p)) return true;
  const char* ikkeForskud = "når der er forskerindkomst.";
  const std::pair<std::uint16_t, int> regler[] = {{20186, 334}, {20187, 335}, {20188, 336}, {20189, 337}};
  for (const auto& [nr, felt] : regler)
    if (forskud && f.nz(felt))
      return r.Fejl(nr, "Felt " + Nr(felt) + " er udfyldt: Programmet kan ikke beregne forskudsskat, ", ikkeForskud);
  if (!ForskudFelter({{20191, 463}})) return false;
  if (f(337) > f(336)) return r.Fejl(20190, "Værdien i felt 337 kan ikke overstige værdien ", "i felt 336.");
  return true;
}

bool Regler::Skattekort() {
  const char* overstiger = ": Beløbet overstiger indkomsten for hele året.";
  // The ceiling is one whole-year figure per person, so the part-year and the whole-year cell are
  // held to the same amount.
  if (f(353) > b.PersonGrundlag.HelaarsIndkomst353[p]) return r.Fejl(20981, "Felt 353" + std::string(overstiger));
  const double maks364 = Felt364Maksimum(IndkomstAar);
  if (f(364) > maks364) return r.Fejl(20982, Felt364Tekst(maks364));
  if (f(365) > f(364)) return r.Fejl(20983, "Beløbet i felt 365 må ikke være større end beløbet i felt 364.");
  if (f(360) > b.PersonGrundlag.HelaarsIndkomst360[p]) return r.Fejl(20984, "Felt 360" + std::string(overstiger));
  return true;
}

}  // namespace

const SammenhaengTabeller& SammenhaengsTabeller() {
  // Built on the first call and kept until the program ends, so references to it stay valid.
  // Initialisation of a local static is thread-safe in C++11 and later, and the tables are const
  // from then on.
  static const SammenhaengTabeller t;
  return t;
}

double Felt364Maksimum(std::uint16_t aar) {
  const std::uint8_t idx = AarIndeks(aar);
  const SammenhaengTabeller& t = SammenhaengsTabeller();
  // Surcharge and base amount must be taken for the same year index. For 2012 the product is 1.062
  // x 18,300 = 19,434.6, which gives 19,434.
  return RoundByMode(3, (1 + t.RestskatTillaeg.VedIndeks(idx)) * t.RestskatGrundbeloeb.VedIndeks(idx));
}

bool KontrollerSammenhaeng(const Beregning& b, std::uint8_t omraadeKode, KontrolRapport& r) {
  r.Nulstil();
  // A default that remains only if no area is run, for instance when the code selects nothing that
  // applies to this calculation type.
  r.SaetOmraade("Øvrige indtastninger");
  // The area of the rule run last goes into the report once, after the walk (rules do not read it).
  const char* omraade = nullptr;
  const bool ok = kontrol::GaaCeller(b, r, [&](int p, int k) {
    // Built anew for each cell, since the cached day count and the cell reader belong to one
    // person and column.
    Regler regler(b, r, p, k);
    struct Omraade {
      std::uint8_t kode;
      const char* tekst;
      bool (Regler::*regel)();
      bool koerer = true;
    };
    // The table order is the run order and does not follow the codes: 8 comes before 5, and 17
    // before 9. Entries without a rule check nothing but still set the area name. Paid taxes run
    // only for a final calculation and the tax card only for a preliminary one.
    const Omraade omraader[] = {
        {1, "Personlig indkomst", &Regler::PersonligIndkomst},
        {2, "Kapitalindkomst", &Regler::Kapitalindkomst},
        {3, "Ligningsmæssige fradrag", &Regler::LigningsmaessigeFradrag},
        {4, "Virksomhedsbeløb", &Regler::Virksomhedsbeloeb},
        {7, "Udenlandsk indkomst", nullptr},
        {8, "Dansk sømandsindkomst", &Regler::Soemandsindkomst},
        {5, "Aktieindkomst", &Regler::Aktieindkomst},
        {17, "Delårsskattepligt, § 14 stk. 2", nullptr},
        {9, "Underskud mv.", &Regler::Underskud},
        {12, "Begrænset skattepligt", &Regler::BegraensetSkattepligt},
        {10, "Betalte skatter", &Regler::BetalteSkatter, regler.slut},
        {18, "Forskerindkomst", &Regler::Forskerindkomst},
        {11, "Skattekort", &Regler::Skattekort, regler.forskud},
        {19, "Suppl. opl. til selvangivelse", nullptr},
    };
    for (const Omraade& o : omraader) {
      // Skipping comes before the name is stored, so an area that was not run never appears in the
      // report.
      if (!o.koerer || !kontrol::OmraadeKoerer(omraadeKode, o.kode)) continue;
      omraade = o.tekst;
      if (o.regel != nullptr && !(regler.*o.regel)()) return false;
    }
    return true;
  });
  // After a failure this is the area of the failing rule; after a pass it is the last area run, so
  // a filled area name alone does not signal an error. The pointer is still valid here because it
  // refers to a string literal, not to the lambda's table.
  if (omraade != nullptr) r.SaetOmraade(omraade);
  return ok;
}

// Passed as a callback to the sheet walk, so its signature must match what that walk expects. One
// mark or none passes, and the two output arguments are written only on failure.
bool KontrollerBladOmsaetning(int person, const VirkRegnskBlad& blad, std::uint16_t& fejlNr, std::string& meddelelse) {
  if (!(blad.OmsaetningOver25Mio[person] && blad.OmsaetningUnder300000[person])) return true;
  fejlNr = 21004;
  meddelelse = "Omsætningen kan ikke både være over 25 mio og under 300.000 kr.";
  return false;
}

bool KontrollerRegnskabsoplysninger(const Beregning& b, std::uint8_t omraadeKode, std::uint16_t& bladNr,
                                    KontrolRapport& r) {
  // Supplies only the area name and the rule for a sheet; the walk sets the sheet number and fills
  // the report.
  return kontrol::GaaVirkRegnskBlade(b, omraadeKode, "Øvrige indtastninger", bladNr, r, KontrollerBladOmsaetning);
}

}  // namespace quarel::tax_calc
