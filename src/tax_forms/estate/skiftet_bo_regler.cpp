/*
 * Answers yes-or-no questions about the master data's estate codes and builds the estate's texts.
 * ErAfdoed matches a person with DodPerson, the divided and undivided predicates add DodSkifte,
 * and ErIndtastningTilladtVedBo adds CivilSt to give the rule that KontrollerBoAdgang turns into a
 * message and a refusal. Texts come through a lookup function from the caller;
 * SkattefriFelterTekst applies TekstnrForBoArt itself, while for the other text functions the
 * lookup must do so if the wording depends on the estate kind. SkiftetBoTekst reads the global
 * income year, which must be set before the call.
 */
#include "tax_forms/estate/skiftet_bo_regler.h"

#include <algorithm>
#include <array>

#include "base/numbers.h"
#include "platform/application.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "tax_calc/results/record_reset.h"
#include "tax_calc/tables/year_tables.h"
#include "tax_forms/estate/skiftet_bo_satser.h"

namespace quarel::tax_forms {
namespace {

// For each number n here the account texts must hold the tax-exempt wording at n + 1. No entry is
// the successor of another, so a number already raised by TekstnrForBoArt is not raised again; new
// entries must keep to that.
constexpr std::array<std::int32_t, 33> kSkattefriTekster = {
    25120, 25122, 25152, 25160, 25212, 25231, 25510, 25530, 25633, 25301, 25303, 25854, 25858, 25536, 25593, 25540, 25548,
    25556, 25064, 25854, 25858, 25663, 25673, 25693, 25691, 25695, 25665, 25675, 25681, 25683, 25616, 25604, 25689};

bool ErAfdoed(int person, std::uint8_t dodPerson) {
  if (person == 1) return dodPerson == kPerson1Afdoed || dodPerson == kBeggeAfdoede;
  if (person == 2) return dodPerson == kPerson2Afdoed || dodPerson == kBeggeAfdoede;
  return false;
}

void VisAdgangsBesked(bool indtast, std::string_view omraade, std::string_view grund) {
  // The area lands in mid-sentence and the reason after a line break, so callers pass a phrase and
  // a clause, not whole sentences.
  const std::string tekst = std::string("Det er ikke muligt at ") + (indtast ? "indtaste" : "vise") + " " +
                            std::string(omraade) + ", når  \r\n" + std::string(grund);
  platform::userInteraction().showMessage(platform::MessageKind::Information, platform::applicationTitle(), tekst);
}

std::string Heltal(double v) { return base::FormatReal(0, 0, false, v); }

}  // namespace

bool ErSkiftetBoValgt(std::uint8_t dodPerson, std::uint8_t dodSkifte) {
  return dodPerson > kIngenAfdoed && dodSkifte == kSkiftetBo;
}

bool ErAfdoedMedSkiftetBo(int person, std::uint8_t dodPerson, std::uint8_t dodSkifte) {
  return dodSkifte == kSkiftetBo && ErAfdoed(person, dodPerson);
}

bool ErAfdoedMedUskiftetBo(int person, std::uint8_t dodPerson, std::uint8_t dodSkifte) {
  return dodSkifte == kUskiftetBo && ErAfdoed(person, dodPerson);
}

bool BeggeAfdoedeMedSkiftetBo(std::uint8_t dodPerson, std::uint8_t dodSkifte) {
  return ErAfdoedMedSkiftetBo(1, dodPerson, dodSkifte) && ErAfdoedMedSkiftetBo(2, dodPerson, dodSkifte);
}

bool Person1AfdoedMedSkiftetBo(std::uint8_t dodPerson, std::uint8_t dodSkifte) {
  return ErAfdoedMedSkiftetBo(1, dodPerson, dodSkifte);
}

// Every CivilSt except 2 takes the couple's branch. With DodPerson 2 and DodSkifte 1, CivilSt 2
// gives false but CivilSt 1 gives true, since person 2 still lives; DodPerson 4 gives false for
// both.
bool ErIndtastningTilladtVedBo(std::uint8_t civilSt, std::uint8_t dodPerson, std::uint8_t dodSkifte) {
  if (civilSt != kUgift) return !BeggeAfdoedeMedSkiftetBo(dodPerson, dodSkifte);
  return !Person1AfdoedMedSkiftetBo(dodPerson, dodSkifte);
}

bool ErUskiftetBoForPar(std::uint8_t civilSt, std::uint8_t dodPerson, std::uint8_t dodSkifte) {
  return civilSt != kUgift && dodPerson != kIngenAfdoed && dodSkifte == kUskiftetBo;
}

// Any code but 1, an unset 0 included, thus gets the tax-exempt text and help numbers.
bool ErSkattepligtigtBo(std::uint8_t skiftetBoArt) { return skiftetBoArt == kSkattepligtigtBo; }

bool KontrollerBoAdgang(std::string_view omraade, bool indtast, std::uint8_t civilSt, std::uint8_t dodPerson,
                        std::uint8_t dodSkifte) {
  if (ErIndtastningTilladtVedBo(civilSt, dodPerson, dodSkifte)) return true;
  VisAdgangsBesked(indtast, omraade,
                   civilSt == kUgift ? "der er valgt skiftet bo og og den enlige person er afdød."
                                     : "der er valgt skiftet bo og begge er afdøde.");
  return false;
}

void VisBoAdgangNaegtet(bool indtast, std::string_view omraade) {
  VisAdgangsBesked(indtast, omraade, "kunden ikke er blevet tildelt et kundenr.");
}

int VaelgAfdoedPerson(bool spoergIkke, const customer_data::StamdataRecType& stamdata, const PersonVaelger& vaelg) {
  switch (stamdata.DodPerson()) {
    case kPerson1Afdoed: return 1;
    case kPerson2Afdoed: return 2;
    case kBeggeAfdoede: {
      // An empty vaelg must be caught here, because calling an empty std::function throws.
      if (spoergIkke || stamdata.CivilSt() == kUgift || !vaelg) return 0;
      const int valgt = vaelg(stamdata.Navn(1), stamdata.Navn(2));
      // Any answer except 1 and 2 counts as cancelled, so callers never get another person number.
      return valgt == 1 || valgt == 2 ? valgt : 0;
    }
    default: return 0;
  }
}

std::string SkiftetBoTekstfilNavn() {
  return platform::joinPath(platform::programFolder(), "QuarelRada2014.kto");
}

// For a tax-exempt estate 25540 becomes 25541, while 25572 is not in the list and stays as it is.
std::int32_t TekstnrForBoArt(std::int32_t tekstNr, std::uint8_t skiftetBoArt) {
  if (ErSkattepligtigtBo(skiftetBoArt)) return tekstNr;
  const bool harAndenOrdlyd =
      std::find(kSkattefriTekster.begin(), kSkattefriTekster.end(), tekstNr) != kSkattefriTekster.end();
  return harAndenOrdlyd ? tekstNr + 1 : tekstNr;
}

// 25536 gives 125536 for a taxable estate and 225536 for a tax-exempt one.
std::int32_t SkiftetBoHjaelpNr(std::int32_t tekstNr, std::uint8_t skiftetBoArt) {
  return tekstNr + (ErSkattepligtigtBo(skiftetBoArt) ? 100'000 : 200'000);
}

std::string SkiftetBoTekst(std::int32_t tekstNr, base::DayNo doedDato, const KontoTekstOpslag& tekster) {
  const SkiftetBoSatser s = SkiftetBoSatserForAar(tax_calc::IndkomstAar);
  std::string beloeb;
  if (tekstNr == 25913 || tekstNr == 25917) {
    // The test is strict: a death on 15 March 2006 itself already takes the later threshold.
    const bool foer2006 = doedDato < base::DMYToDayNo(15, 3, 2006);
    beloeb = base::FormatReal(0, 0, true, foer2006 ? s.OpkraevningsGraenseFoer2006 : s.OpkraevningsGraense);
  } else if (tekstNr == 25914) {
    beloeb = base::FormatReal(0, 0, true, s.MindsteUdbetaling);
  }
  return tax_calc::ErstatTekst("xx", beloeb, tekster(tekstNr));
}

std::string DageTekst(std::int32_t dage, std::int32_t dageIAlt) {
  if (dage == 0 || dageIAlt == 0) return {};
  return " (" + std::to_string(dage) + " dage / " + std::to_string(dageIAlt) + " dage)";
}

std::string MaanedsTekst(std::int32_t tekstNr, double beloeb, double maaneder, const KontoTekstOpslag& tekster) {
  std::string t = tekster(tekstNr);
  if (maaneder != 0) t += " " + base::FormatReal(0, 0, true, maaneder) + " mdr. á kr. " + Heltal(beloeb);
  return t;
}

// With 0 days the day part is empty, but the factor and the amount still follow the text.
std::string DageBeloebTekst(std::int32_t tekstNr, std::int32_t dage, double beloeb, const KontoTekstOpslag& tekster) {
  return tekster(tekstNr) + " " + DageTekst(dage, 360) + " * " + Heltal(beloeb);
}

std::string SkattefriFelterTekst(std::uint8_t skiftetBoArt, const KontoTekstOpslag& tekster) {
  std::string t;
  for (std::int32_t nr : {25165, 25166, 25236, 25237}) {
    if (!t.empty()) t += "\r\n";
    t += "· " + tekster(TekstnrForBoArt(nr, skiftetBoArt));
  }
  return t;
}

// A counter starting at 0 gives "1" first. The caller's counter is changed, so one counter must
// run through all the rows that are numbered together.
std::string NaesteNummerTekst(int& taeller) {
  ++taeller;
  return std::to_string(taeller).substr(0, 2);
}

std::string VirksomhedsordningNavn(int ordning) {
  switch (ordning) {
    case 1: return "Virksomhedsordning (VSO)";
    case 2: return "Kapitalafkastordning (KAO)";
    case 3: return "Personlig skatteloven (PSL)";
    default: return "ikke angivet";
  }
}

}  // namespace quarel::tax_forms
