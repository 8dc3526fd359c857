/*
 * Prints a wealth table followed by a chain of box groups, all through SkrivAfsnit2. Opbyg sets
 * the language, page heading and sections first, then builds each group's rows with cells already
 * formatted by Foerste and Anden, and hands the groups over in print order. An empty cell marks a
 * side that a box does not use, and SkrivAfsnit2 relies on this when it decides whether a group
 * appears.
 */
#include "tax_printouts/forms/kapital_forklaring.h"

#include <vector>

#include "base/texts.h"
#include "customer_data/skat_rec.h"
#include "print/prt_glo.h"
#include "print/section_writer.h"
#include "tax_calc/core/calc_context.h"
#include "tax_printouts/form_print.h"
#include "tax_printouts/hi_print_skriver.h"
#include "tax_printouts/stamdata_tekster.h"

namespace quarel::tax_printouts {

namespace {
constexpr const char* kFil = "04037";
constexpr std::int32_t kEtiket = 21000;  // the label of box n is text 21000 + n
}  // namespace

TPrintKapitalForklaring::TPrintKapitalForklaring(std::unique_ptr<TSektionsSkriver> skriver,
                                                 const tax_calc::Beregning& b)
    : TBlanketUdskrift(std::move(skriver), b, kFil) {}

std::string TPrintKapitalForklaring::Foerste(int felt) {
  const customer_data::ConstBeloebBlok blok = b_.SkatRec.FeltBlok(customer_data::SkatRecType::BeloebBlokAf(felt));
  return FormaterFeltBeloeb(20075, blok, Person, 1, 12, 0, false);
}

// Differs from Foerste in two arguments that go together: amount column 2 and format code 20077
// instead of 20075.
std::string TPrintKapitalForklaring::Anden(int felt) {
  const customer_data::ConstBeloebBlok blok = b_.SkatRec.FeltBlok(customer_data::SkatRecType::BeloebBlokAf(felt));
  return FormaterFeltBeloeb(20077, blok, Person, 2, 12, 0, false);
}

void TPrintKapitalForklaring::Opbyg(std::uint8_t sprog) {
  SaetSprog(sprog);
  DefinerSideOverskrift();
  DefinerSektioner();
  SkrivSideOverskrift(kFil, 100);
  SkrivPersonBoks();
  TSektionsSkriver& s = HiPrintNT();

  s.StartBlockProtect();
  TomLinje();
  s.AddSection(stedKrop, "OverskriftCenterGraa", {HentTekstNr(101), ""});
  std::vector<Boks> formue;
  for (int boks = 101; boks <= 108; ++boks) formue.push_back({kEtiket + boks, Foerste(boks), Anden(boks)});
  formue.push_back({kEtiket + 121, Foerste(121), Anden(121), 1, true});
  SkrivAfsnit2(" ", 150, 151, formue);
  s.StopBlockProtect();

  s.StartBlockProtect();
  TomLinje();
  s.AddSection(stedKrop, "OverskriftCenterGraa", {HentTekstNr(102), ""});
  // Box 1 and box 51 show one amount: the side that holds it.
  const double rubrik1 = b_.SkatRec.Beloeb("0001", Person, 1);
  // With 500 in column 1 the first cell is filled and the second left empty; with 0 or less the
  // second cell is used, whatever it holds. The final true keeps the section on the form in both
  // cases.
  SkrivAfsnit2("", 152, 153,
               {rubrik1 > 0 ? Boks{kEtiket + 1, Foerste(1), "", 1, true} : Boks{kEtiket + 1, "", Anden(1), 1, true}},
               true);
  std::vector<Boks> indtaegter, udgifter, regulering, forbrug;
  for (int boks : {11, 12, 13}) indtaegter.push_back({kEtiket + boks, "", Anden(boks)});
  // The list order is the print order, so box 24 stands between 21 and 22.
  for (int boks : {21, 24, 22, 23}) udgifter.push_back({kEtiket + boks, Foerste(boks), ""});
  for (int boks : {31, 32, 33}) regulering.push_back({kEtiket + boks, Foerste(boks), Anden(boks)});
  for (int boks : {41, 42, 43}) forbrug.push_back({kEtiket + boks, Foerste(boks), ""});
  // A text number of 0 leaves that column's heading blank, to match the empty cells below it.
  SkrivAfsnit2(HentTekstNr(162) + ":", 0, 155, indtaegter);
  SkrivAfsnit2(HentTekstNr(163) + ":", 154, 0, udgifter);
  SkrivAfsnit2(HentTekstNr(164) + ":", 154, 155, regulering);
  SkrivAfsnit2(HentTekstNr(165) + ":", 154, 0, forbrug);
  const double rubrik51 = b_.SkatRec.Beloeb("0051", Person, 2);
  // The mirror of box 1: here column 2 decides, the first cell is the fallback, and headings 152
  // and 153 change places.
  SkrivAfsnit2("", 153, 152,
               {rubrik51 > 0 ? Boks{kEtiket + 51, "", Anden(51), 1, true} : Boks{kEtiket + 51, Foerste(51), "", 1, true}},
               true);
  SkrivAfsnit2("", 156, 157, {{kEtiket + 71, Foerste(71), Foerste(71), 1, true}});
  s.StopBlockProtect();

  s.StartBlockProtect();
  TomLinje();
  s.StopBlockProtect();
  Afslut();
}

void TPrintKapitalForklaring::SkrivPersonBoks() {
  TSektionsSkriver& s = HiPrintNT();
  TomLinjeMini();
  s.StartBlockProtect();
  SkrivCprLinjer(false);
  s.StopBlockProtect();
  s.AddSection(stedKrop, "LineTekst", {print::EscapeCodes(HentPersonNavnTilUdskrift(Person))});
}

void TPrintKapitalForklaring::SkrivKolonneOverskrift(const std::string& a, std::int32_t b, std::int32_t c) {
  // The section is given three cells each time, so a number of 0 or less becomes a space and is
  // not looked up as a text.
  const auto celle = [this](std::int32_t n) { return n <= 0 ? std::string(" ") : HentTekstNr(n); };
  HiPrintNT().AddSection(stedKrop, "cAfsnitOvr2TalKolonner", {a, celle(b), celle(c)});
}

void TPrintKapitalForklaring::SkrivAfsnit2(const std::string& overskrift, std::int32_t b, std::int32_t c,
                                            const std::vector<Boks>& linjer, bool altid) {
  bool vis = altid;
  // Blank cells are passed over before Vises is asked, so the unused side of a box cannot switch
  // the group on. One passing cell is enough to hand on all the rows, each with its own mode.
  for (const Boks& l : linjer)
    for (const std::string* k : {&l.kolonne1, &l.kolonne2})
      if (!base::TrimBlanks(*k).empty() && Vises(*k, l.modus)) vis = true;
  // Leaving before the first blank line and StartBlockProtect means a hidden group takes no space
  // and opens no block.
  if (!vis) return;
  TSektionsSkriver& s = HiPrintNT();
  TomLinjeMini();
  s.StartBlockProtect();
  TomLinje();
  SkrivKolonneOverskrift(overskrift, b, c);
  for (const Boks& l : linjer) Skriv2TalKolonner(kFil, Sprog, l.nr, l.kolonne1, l.kolonne2, l.modus, l.fed);
  s.AddSection(stedKrop, "LineAfsnitsBundstreg", {" "});
  s.StopBlockProtect();
}

void UdskrivKapitalForklaring(const UdskriftsOpgave& opgave, print::THiPrintNT& hp) { UdskrivBlanket<TPrintKapitalForklaring>(opgave, hp); }

}  // namespace quarel::tax_printouts
