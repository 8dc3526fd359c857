/*
 * Checks the foreign-income record against sign, limit and consistency rules and reports the first
 * rule that is broken. KontrollerKundensUdland fetches the customer's record into the shared copy
 * and hands it to KontrollerUdland, which takes the wage components, then the country components,
 * then the totals across countries. Area, person and column are set in the KontrolRapport before
 * the rules run, so an error carries the place it belongs to. A false answer from a check ends the
 * whole run, so the order of rules and tables decides which of several errors the user sees.
 */
#include "tax_calc/foreign/udland_kontrol.h"

#include <initializer_list>
#include <string>

#include "base/numbers.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/sums_record.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_calc/tables/year_tables.h"

namespace quarel::tax_calc {

using customer_data::ConstUdlandBlok;
using customer_data::UdlandBlok;
namespace loen = customer_data::loen;
namespace land = customer_data::land;

namespace {

// A rule that fails when its amount is negative.
struct NegativRegel {
  // The error number given to r.Fejl. ErEngangsFortegn also recognises rules by it, so a changed
  // number must be changed there too.
  std::uint16_t nr;
  // The field within the block, read with Beloeb for one person and column. It must belong to the
  // block type the table is used with, wage or country.
  std::size_t felt;
  const char* linje1;
  const char* linje2 = "";
  const char* linje3 = "";
};

constexpr const char* kIkkeNegativ = "må ikke være negativ";
constexpr const char* kArbAdm1 = "Den del af den arbejdsgiveradministrerede kapitalpension og ";
constexpr const char* kArbAdm2 = "supplerende engangsydelse der kan henføres til den udenlandske ";
constexpr const char* kArbAdm3 = "indkomst - må ikke være negativ";

// Rows are tried from the top, so with several negative amounts the uppermost row is the one
// reported. The first column is the error number.
constexpr NegativRegel kLoenNegativ[] = {
    {40601, loen::kBdrPlLnFr, "Løn - må ikke være negativ"},
    {40602, loen::kStdFrdr, "Standardfradrag ved lønarbejde - må ikke være negativ"},
    {40603, loen::kForsikr, "Fagligt kontingent - må ikke være negativ"},
    {40604, loen::kAndrFrd, "Andre fradrag - må ikke være negativ"},
    {40605, loen::kBundFrd, "Bundfradrag i ligningsmæssige fradrag _", kIkkeNegativ},
    {40606, loen::kKost, "Fradrag for udgifter til kost _", kIkkeNegativ},
    {40607, loen::kBefordr, "Befordringsfradrag - må ikke være negativ"},
    {40608, loen::kLogi, "Fradrag for udgifter til logi _", kIkkeNegativ},
    {40609, loen::kOblSocB, "Obligatoriske sociale bidrag - må ikke være negativ"},
    {40611, loen::kAMBidrIndeh, "Indeholdt AM-bidrag - må ikke være negativ"},
    {40613, loen::kEngangsIndt, "Engangsindtægter - må ikke være negativ"},
    {40614, loen::kEngangsUdg, "Engangsudgifter - må ikke være negativ"},
    {40615, loen::kArbAdmKPens, kArbAdm1, kArbAdm2, kArbAdm3},
};

// The counterpart for country blocks, run by KontrollerUdlandLand for both columns before its
// consistency rules. Those rules can therefore take the amounts listed here as zero or more, apart
// from the ones ErEngangsFortegn exempts.
constexpr NegativRegel kLandNegativ[] = {
    {40701, land::kLnBdrPlFr, "Løn - må ikke være negativ"},
    {40702, land::kPIVrkKnt, "Kontingent arbejdsgiverforening _", kIkkeNegativ},
    {40704, land::kKIUdbtt, "Udbytte - må ikke være negativ"},
    {40706, land::kPIRlty, "Royalty - må ikke være negativ"},
    {40708, land::kLIStdLn, "Standardfradrag ved lønarbejde _", kIkkeNegativ},
    {40709, land::kLIArbjdsLsh, "Fagligt kontingent - må ikke være negativ"},
    {40710, land::kLIAndr, "Andre fradrag - må ikke være negativ"},
    {40711, land::kVOKptlAfkst, "Kapitalafkast - må ikke være negativ"},
    {40712, land::kVOIndkVrkshsOrd, "Indkomst til virksomhedsbeskatning _", kIkkeNegativ},
    {40713, land::kVORntKrrktn, "Rentekorrektion - må ikke være negativ"},
    {40714, land::kSKBtltIndkSkt, "Betalt indkomstskat - må ikke være negativ"},
    {40717, land::kSKBtltIndkSktVrk, "Betalt indkomstskat - må ikke være negativ"},
    {40719, land::kLIBund, "Bundfradrag i ligningsmæssige fradrag _", kIkkeNegativ},
    {40720, land::kAKUdbytteNot, "Udbytte - må ikke være negativ"},
    {40721, land::kAKIndeholdt, "Indeholdt udbytteskat - må ikke være negativ"},
    {40722, land::kPIPensionPrivat, "Private pensioner - må ikke være negativ"},
    {40724, land::kLIKost, "Fradrag for udgifter til kost _", kIkkeNegativ},
    {40725, land::kLILogi, "Fradrag for udgifter til logi _", kIkkeNegativ},
    {40726, land::kLIBefordr, "Befordringsfradrag - må ikke være negativ"},
    {40727, land::kOblSocB, "Obligatoriske sociale bidrag - må ikke være negativ"},
    {40729, land::kKIVrdStgnPens, "Kapitalværdistigning - må ikke være negativ"},
    {40730, land::kKIAndrFrdr, "Andre fradrag i kapitalindkomst - må ikke være negativ"},
    {40731, land::kSKBtltIndkSktUdb, "Betalt skat af udbytter - må ikke være negativ"},
    {40732, land::kSKBtltIndkSktRnt, "Betalt skat af renter - må ikke være negativ"},
    {40733, land::kSKBtltIndkSktRlt, "Betalt skat af royalty - må ikke være negativ"},
    {40735, land::kAMBidrIndeh, "Indeholdt AM-bidrag - må ikke være negativ"},
    {40737, land::kEngangsIndt, "Engangsindtægter - må ikke være negativ"},
    {40738, land::kEngangsUdg, "Engangsudgifter - må ikke være negativ"},
    {40739, land::kSKBtltIndkSktKap, "Betalt skat af kapitalindkomst - må ikke være negativ"},
    {40740, land::kArbAdmKPens, kArbAdm1, kArbAdm2, kArbAdm3},
    {40741, land::kAKUdbytteDKDepot, "Udbytte - må ikke være negativ"},
    {40742, land::kAKIndeholdtDKDepot, "Indeholdt udbytteskat - må ikke være negativ"},
    {40747, land::kAndnBdrPlFr, "Anden personlig indkomst - må ikke være negativ"},
    {40751, land::kAKUdbytteUNot, "Udbytte - må ikke være negativ"},
    {40756, land::kPIPensionOffentlig, "Offentlige pensioner - må ikke være negativ"},
    {40757, land::kPIPensionSocial, "Sociale pensioner - må ikke være negativ"},
    {40758, land::kPIBestHonorarFr, "Bestyrelseshonorarer - må ikke være negativ"},
    {40759, land::kPIPensionSoCredit, "Pension credit, særlig ordning - må ikke være negativ"},
    {40760, land::kPIPensionSoExemption, "Pension exemption, særlig ordning - må ikke være negativ"},
    {40761, land::kSKBtltSkatPension, "Betalt skat af pension - må ikke være negativ"},
    {40762, land::kSKBtltSkatPensionSo, "Betalt skat af pension fra en særlig ordning - må ikke være nega"},
    {40764, land::kPIPensionOblSocial, "Sociale pensioner - må ikke være negativ"},
    {40765, land::kPIPensionOblOffentlig, "Offentlige pensioner - må ikke være negativ"},
    {40766, land::kPIPensionOblPrivat, "Private pensioner - må ikke være negativ"},
    {40767, land::kPIPensionOblSoCredit, "Pension credit, særlig ordning - må ikke være negativ"},
    {40768, land::kPIPensionOblSoExemption, "Pension exemption, særlig ordning - må ikke være negativ"},
};

// The withheld contribution and the one-time amounts, whose signs the business module's build leaves open.
bool ErEngangsFortegn(std::uint16_t nr) {
  // The first three numbers are rows of kLoenNegativ and the last three the matching rows of
  // kLandNegativ: withheld contribution, one-time income and one-time expenses.
  return nr == 40611 || nr == 40613 || nr == 40614 || nr == 40735 || nr == 40737 || nr == 40738;
}

// Zero passes; only an amount below 0 fails. When UdlandEngangsFortegn is off, the six rules named
// by ErEngangsFortegn are skipped and those fields may be negative.
bool IngenNegative(const Beregning& b, ConstUdlandBlok blok, const auto& regler, int p, int k, KontrolRapport& r) {
  for (const NegativRegel& regel : regler) {
    if (!b.Omraader.Udgave.UdlandEngangsFortegn && ErEngangsFortegn(regel.nr)) continue;
    if (blok.Beloeb(regel.felt, p, k) < 0) return r.Fejl(regel.nr, regel.linje1, regel.linje2, regel.linje3);
  }
  return true;
}

// Must be called before the rules of a cell, since r keeps the last person and column set. Zeros
// are used for rules that do not belong to one person or column.
void SaetCelle(KontrolRapport& r, int p, int k) {
  r.Person = static_cast<std::uint8_t>(p);
  r.Kolonne = static_cast<std::uint8_t>(k);
}

std::string Kroner(int bredde, double beloeb) { return base::FormatReal(bredde, 0, true, beloeb); }

// The same yearly limit serves twice: for the base amount in a single component and, in
// KontrollerUdland, for the person's sum over the countries.
double BundfradragMax(const Beregning& b) { return b.Aarstabeller.UdlandBundfradragMax.IAar(IndkomstAar); }

double Sum(ConstUdlandBlok blok, std::initializer_list<std::size_t> felter, int p, int k) {
  double s = 0;
  for (std::size_t f : felter) s += blok.Beloeb(f, p, k);
  return s;
}

constexpr const char* kOverstigerBruttoloen = "- må ikke overstige bruttoløn efter AM-bidrag";
constexpr const char* kBundOverstigerSum = "Bundfradrag må ikke overstige summen af ligningsmæssige fradrag";

// Checks one person and column of a wage block. kBruttLn is read as it stands in the block and is
// not recalculated here; Pgf33ALoen in udland_grundlag.cpp stores it as the wage after
// contribution plus the wage free of contribution.
bool Pgf33ACelle(const Beregning& b, ConstUdlandBlok x, int p, int k, KontrolRapport& r) {
  using namespace loen;
  if (!IngenNegative(b, x, kLoenNegativ, p, k, r)) return false;
  const auto v = [&](std::size_t f) { return x.Beloeb(f, p, k); };
  const double fradrag = Sum(x, {kStdFrdr, kForsikr, kAndrFrd, kKost, kLogi, kBefordr}, p, k);
  // A standard deduction of 30,000 less a base amount of 5,000 is 25,000 and fails against a wage
  // of 20,000. The sum rule below would catch this too, as the other deductions are not negative;
  // testing it first gives the standard deduction its own message.
  if (v(kStdFrdr) - v(kBundFrd) > v(kBruttLn))
    return r.Fejl(40201, "Standardfradrag kan ikke overstige bruttoløn efter AM-bidrag");
  if (v(kBundFrd) > BundfradragMax(b))
    return r.Fejl(40202, "Bundfradrag i ligningsmæssige fradrag _", "må højst være kr " + Kroner(6, BundfradragMax(b)));
  // The base amount is taken off before the comparison: deductions of 28,000 with a base amount of
  // 5,000 count as 23,000 and pass with a wage of 23,000 or more.
  if (fradrag - v(kBundFrd) > v(kBruttLn)) return r.Fejl(40203, "Summen af ligningsmæssige fradrag _", kOverstigerBruttoloen);
  if (v(kOblSocB) > v(kBruttLn)) return r.Fejl(40204, "Obligatoriske sociale bidrag _", kOverstigerBruttoloen);
  // Without this rule the deduction after the base amount could become negative and raise the
  // income instead of lowering it.
  if (fradrag < v(kBundFrd)) return r.Fejl(40210, kBundOverstigerSum);
  return true;
}

bool Sat(ConstUdlandBlok x, std::size_t felt, int p) { return x.PersonByte(felt, p) != 0; }

// Compares the amounts of one country block with each other for one person and column. The caller
// must have run the sign rules and refreshed the pension codes first.
bool LandSammenhaeng(const Beregning& b, int komponent, ConstUdlandBlok x, std::uint8_t ordning, int p, int k,
                     KontrolRapport& r) {
  using namespace land;
  const auto v = [&](std::size_t f) { return x.Beloeb(f, p, k); };
  const double fradrag = Sum(x, {kLIStdLn, kLIArbjdsLsh, kLIAndr, kLIKost, kLILogi, kLIBefordr}, p, k);
  // The ceiling is surplus plus interest plus correction less capital return: 500 - 50 + 10 - 30 =
  // 430, so 431 fails. The test for an amount above 0 is needed because a loss makes the ceiling
  // negative, and an empty field would then fail.
  if (ordning == 1 && v(kVOIndkVrkshsOrd) > 0 &&
      v(kVOIndkVrkshsOrd) > v(kPIVrkOv) + v(kPIVrkRnt) + v(kVORntKrrktn) - v(kVOKptlAfkst))
    return r.Fejl(40310, "Indkomst til virksomhedsbeskatning er for høj");
  if (v(kLIBund) > BundfradragMax(b))
    return r.Fejl(40311, "Bundfradrag i ligningsmæssige fradrag _", "må højst være kr " + Kroner(6, BundfradragMax(b)));
  // kPILn is the wage net of contribution that the sweeps in udland_grundlag.cpp store, so other
  // income and pensions do not raise this ceiling.
  if (fradrag - v(kLIBund) > v(kPILn))
    return r.Fejl(40313, "Summen af ligningsmæssige fradrag - må ikke overstige bruttoløn");
  if (v(kOblSocB) > v(kPILn)) return r.Fejl(40314, "Obligatoriske sociale bidrag _", kOverstigerBruttoloen);
  // Checked for column 1 only. If the rate were 25, an income of 1,000 would allow a tax of up to
  // 250; with no CFC income the ceiling is 0 and any tax entered fails.
  if (k == 1) {
    const double maks = base::RoundByMode(1, v(kCFCIndk) * SelskabsskatPct / 100);
    if (v(kCFCSelskSkat) > maks)
      return r.Fejl(40315, "CFC-indkomst: Underliggende selskabsskat _", "må højst være " + Kroner(0, maks));
  }
  // Component 4 is exempt, and so is a component where UdlandLandHarBeloeb finds nothing for the
  // person. Otherwise exactly one of private and public and exactly one of Danish and foreign must
  // be chosen. These choices are held per person, so the second column meets the same answers.
  if (komponent >= 5 && UdlandLandHarBeloeb(x, p)) {
    constexpr const char* kDBO = "Ved lempelse efter DBO: ";
    constexpr const char* kOpdel = "skal indkomsterne opdeles i mere end ét skærmbillede.";
    const bool privat = Sat(x, kPrivatArbejdsgiver, p), offentlig = Sat(x, kOffentligArbejdsgiver, p);
    const bool dansk = Sat(x, kDKArbejdsgiver, p), udenlandsk = Sat(x, kUdlArbejdsgiver, p);
    if (!privat && !offentlig) return r.Fejl(40326, kDBO, "Vælg om arbejdsgiver er privat eller offentlig");
    if (privat && offentlig)
      return r.Fejl(40327, kDBO, "Hvis du har haft både privat og offentlig arbejdsgiver, ", kOpdel);
    if (!dansk && !udenlandsk) return r.Fejl(40328, kDBO, "Vælg om arbejdsgiver er dansk eller udenlandsk");
    if (dansk && udenlandsk)
      return r.Fejl(40329, kDBO, "Hvis du har haft både dansk og udenlandsk arbejdsgiver, ", kOpdel);
  }
  constexpr const char* kSaerlige = "er undergivet specielle beskatnings- eller lempelsesregler. ";
  constexpr const char* kF1 = "Se nærmere i felthjælpen ved at trykke <F1> i feltet.";
  // Code 3 marks a pension under special rules, which may not be entered. A zero amount passes
  // with any code, so an empty field does not block the country.
  if (v(kPIPensionPrivat) > 0 && x.Byte(kPensInfoPrivat) == 3)
    return r.Fejl(40328, "Indtastning af private pensioner er ikke tilladt. Disse ", kSaerlige, kF1);
  if (v(kPIPensionSocial) > 0 && x.Byte(kPensInfoSocial) == 3)
    return r.Fejl(40329, "Indtastning af sociale pensioner er ikke tilladt. Disse ", kSaerlige, kF1);
  if (v(kPIPensionOffentlig) > 0 && x.Byte(kPensInfoOffentlig) == 3)
    return r.Fejl(40330, "Indtastning af offentlige pensioner er ikke tilladt. Disse ", kSaerlige, kF1);
  if (fradrag < v(kLIBund)) return r.Fejl(40331, kBundOverstigerSum);
  // Pairs a part (heraf) with the whole pension it is taken from (hele), both as fields of the
  // country block.
  struct HerafRegel {
    std::uint16_t nr;
    std::size_t heraf, hele;
    const char* tekst;
  };
  constexpr HerafRegel kHeraf[] = {
      {40332, kPIPensionOblSocial, kPIPensionSocial, "Sociale pensioner "},
      {40333, kPIPensionOblOffentlig, kPIPensionOffentlig, "Offentlige pensioner "},
      {40334, kPIPensionOblPrivat, kPIPensionPrivat, "Private pensioner "},
      {40335, kPIPensionOblSoCredit, kPIPensionSoCredit, "Pension credit, særlig ordning "},
      {40336, kPIPensionOblSoExemption, kPIPensionSoExemption, "Pension exemption, særlig ordning "},
  };
  // A part equal to the whole passes: 300 of 300 is accepted, 301 of 300 is not.
  for (const HerafRegel& h : kHeraf)
    if (v(h.heraf) > v(h.hele))
      return r.Fejl(h.nr, h.tekst, "- heraf-beløbet må ikke være større end hele pensionen.");
  return true;
}

// Covers what is held once per component, the relief rates and the country number, so it runs a
// single time under person 0.
bool LandKomponentRegler(ConstUdlandBlok x, KontrolRapport& r) {
  using namespace land;
  constexpr const char* kProcent = "Lempelsesprocent skal være mellem 0 og 100 %";
  const auto udenfor = [](std::int32_t pct) { return pct < 0 || pct > 100; };
  const std::int32_t landId = x.Heltal(kLandId);
  // Both ends are allowed: 0 is a valid rate, and 100 is the country table's value for no treaty
  // limit.
  if (udenfor(x.Heltal(kMxRntIndtgtr))) return r.Fejl(40301, kProcent);
  if (udenfor(x.Heltal(kMxRlty))) return r.Fejl(40302, kProcent);
  if (udenfor(x.Heltal(kMxUdbtt))) return r.Fejl(40303, kProcent);
  const std::int32_t udbytte = x.Heltal(kMxUdbtt), royalty = x.Heltal(kMxRlty);
  // For countries 14 and 47 the user chooses among several treaty rates, and the country table
  // does not deliver the rate unless asked for all. The choice is therefore tested here: 10 passes
  // the general range but fails as a dividend rate for country 14.
  if (landId == 14 && udbytte != 0 && udbytte != 15)
    return r.Fejl(40304, "For Irland skal max lempelse for udbytte være 0 el. 15 % - Tast ");
  if (landId == 47 && royalty != 0 && royalty != 3 && royalty != 5 && royalty != 10 && royalty != 15)
    return r.Fejl(40305, "For Argentina skal max lempelse for royalty være 0,3,5,10 el. 15");
  // Country 52 is refused whatever its rates are; the user has to pick another country.
  if (landId == 52)
    return r.Fejl(40306, "Der er valgt \"Tyskland (Gl.)\" i oversigten over lande.__",
                  "Den \"gamle\" overenskomst med Tyskland er ophævet._", "Landevalget skal ændres");
  return true;
}

std::string UdlandOmraade(int komponent) { return "Udland nr. " + std::to_string(komponent); }

}  // namespace

bool KontrollerUdlandPgf33A(const Beregning& b, int person, int komponent, ConstUdlandBlok loenBlok,
                            KontrolRapport& r) {
  r.SaetOmraade(UdlandOmraade(komponent));
  // Wage components have no rules of their own outside the persons, so person 0 passes with only
  // the area set.
  if (person != 1 && person != 2) return true;
  // Column 1 goes through all its rules before column 2 starts, unlike the country check, which
  // finishes the signs of both columns first.
  for (int k = 1; k <= 2; ++k) {
    SaetCelle(r, person, k);
    if (!Pgf33ACelle(b, loenBlok, person, k, r)) return false;
  }
  return true;
}

bool KontrollerUdlandLand(const Beregning& b, int person, int komponent, UdlandBlok landBlok,
                          const PersonPar<std::uint8_t>& ordning, KontrolRapport& r) {
  r.SaetOmraade(UdlandOmraade(komponent));
  // With person 0 only the rates and the country are checked, and ordning is not used. Any other
  // value goes on to index ordning and the amounts, so it must be 1 or 2.
  if (person == 0) {
    SaetCelle(r, 0, 0);
    return LandKomponentRegler(landBlok, r);
  }
  // The signs are settled for both columns before any amounts are compared, so a negative amount
  // in column 2 is reported ahead of an inconsistency in column 1. OpdaterPensionsKoder must also
  // have run before LandSammenhaeng reads the codes.
  for (int k = 1; k <= 2; ++k) {
    OpdaterPensionsKoder(landBlok);
    SaetCelle(r, person, k);
    if (!IngenNegative(b, landBlok, kLandNegativ, person, k, r)) return false;
  }
  for (int k = 1; k <= 2; ++k) {
    SaetCelle(r, person, k);
    if (!LandSammenhaeng(b, komponent, landBlok, ordning[person], person, k, r)) return false;
  }
  return true;
}

// Component 3 has no rules, so the answer is true for any argument.
bool KontrollerUdlandDIS(int /*komponent*/) { return true; }

bool KontrollerUdland(const Beregning& b, customer_data::UdlandRecType& rec, KontrolRapport& r) {
  // Starts from an empty report, so an earlier error cannot be taken for one from this run.
  r.Nulstil();
  // The scheme of each person, used as an index-by-person value in the country check; there only
  // the value 1 switches on the rule about scheme income.
  const PersonPar<std::uint8_t> ordning{{b.SkatRec.Toggle("0184", 1), b.SkatRec.Toggle("0184", 2)}};
  // Both persons' columns are checked here whether or not there is a second person. toPersoner
  // below limits only the totals.
  for (int p = 0; p <= 2; ++p)
    for (int c = 1; c <= 2; ++c)
      if (!KontrollerUdlandPgf33A(b, p, c, rec.Blok(c), r)) return false;
  // Person is the outer loop and 0 comes first, so a wrong rate or country in any component is
  // reported before the amounts of the first one are looked at.
  for (int p = 0; p <= 2; ++p)
    for (int c = 4; c <= 19; ++c)
      if (!KontrollerUdlandLand(b, p, c, rec.Blok(c), ordning, r)) return false;
  for (int p = 0; p <= 2; ++p)
    if (!KontrollerUdlandDIS(3)) return false;

  r.SaetOmraade("Udenlandsk indkomst");
  const bool toPersoner = b.Param.Gift != 0 || b.Param.Samboende != 0;
  const double bundMax = BundfradragMax(b);
  const double fagligMax = b.Aarstabeller.KontingentLoft.IAar(IndkomstAar);
  constexpr const char* kAlleLande = "for alle lande udgør kr ";
  // Person 2 takes part in the totals only when the customer is married or cohabiting.
  for (int p = 1; p <= (toPersoner ? 2 : 1); ++p) {
    SaetCelle(r, p, 0);
    // Components that each keep within the limit can still break it together: with a limit of
    // 5,000, base amounts of 3,000 in two countries pass one by one but fail here as 6,000. Only
    // column 1 is summed.
    const double bund = b.Summer(sum::Sum019, p, 1);
    if (bund > bundMax)
      return r.Fejl(20511, "Summen af bundfradrag i ligningsmæssige fradrag _", kAlleLande + Kroner(0, bund) + ", _",
                    "men må højst være kr " + Kroner(0, bundMax));
    for (int k = 1; k <= 2; ++k) {
      // Adds field 2458 to the sum over the countries, so both share one yearly limit. With a
      // limit of 6,000, an amount of 4,000 in the field leaves room for 2,000 from abroad.
      const double faglig = b.SkatRec.Beloeb("2458", p, k) + b.Summer(sum::Sum023, p, k);
      if (faglig > fagligMax)
        return r.Fejl(20512, "Summen af faglige kontingenter _", kAlleLande + Kroner(0, faglig) + ", _",
                      "men må højst være kr " + Kroner(0, fagligMax));
    }
  }
  // The last rule concerns the customer as a whole, so the person left by the loop must be cleared
  // from the report.
  SaetCelle(r, 0, 0);
  // Limited tax liability cannot be combined with foreign income, so any data that UdlandHarData
  // finds in the record is enough to fail, however small or correct the amounts are.
  if (b.Param.BegrSkattepligt != 0 && UdlandHarData(rec, true, toPersoner, false, false))
    return r.Fejl(20517, "Der er valgt begrænset skattepligt._", "Der er også indtastet udenlandske indkomster._",
                  "Den kombination kan ikke forekomme.");
  return true;
}

bool KontrollerKundensUdland(Beregning& b, KontrolRapport& r) {
  // Without any marked component the answer is true at once. r is then left untouched, not even
  // reset, so a caller should go by the answer and not by the report's content.
  if (UdlandMarkering(b) == 0) return true;
  // The record is a shared copy reached through b.Udland, which must be set when a component is
  // marked. The check works on this copy, and the refreshed pension codes stay in it afterwards.
  customer_data::UdlandRecType& kopi = b.Udland->Kopi;
  // Cleared before filling so that nothing from a previous use of the copy can survive in fields
  // the fetch does not set.
  kopi.Clear();
  HentUdlandRecordFraKunde(b, kopi);
  return KontrollerUdland(b, kopi, r);
}

}  // namespace quarel::tax_calc
