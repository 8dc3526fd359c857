/*
 * Builds the return as a fixed sequence of sections, where the order of the calls in Opbyg is the
 * order on paper. Most sections are a table of line definitions that FeltLinjer fills with amounts
 * and SkrivAfsnit writes, or leaves out when no value passes the zero test. Sections that also
 * need a summary amount, a yes/no answer or a country start from lines made by hand and append the
 * table's lines. Person must be set before Opbyg, since the values are read for that person.
 */
#include "tax_printouts/forms/begraenset_selvangivelse.h"

#include <vector>

#include "customer_data/skat_rec.h"
#include "print/section_writer.h"
#include "tax_calc/core/calc_context.h"
#include "tax_printouts/form_print.h"
#include "tax_printouts/hi_print_skriver.h"

namespace quarel::tax_printouts {

namespace {

constexpr const char* kFil = "04009";
constexpr const char* kBlank = kBlankRubrik;
// Residents of this country of the country table report field 1026 on line 775.
constexpr std::uint8_t kLand775 = 11;

// Columns are text, box, source field, mode and printed field. {202, "11"} shows field 202 and
// prints "202"; {260, kBlank, 0, 2} does the same for 260, with the 0 only holding the place
// before mode 2.
constexpr FeltLinje kLoen[] = {  // 101
    {202, "11"}, {260, kBlank, 0, 2}, {258, kBlank, 0, 2}, {259, kBlank, 0, 2},
    {243, "14"}, {568, kBlank, 0, 2}, {569, kBlank, 0, 2}, {207, "15"},
};
constexpr FeltLinje kPension[] = {  // 102, after 204 and 775
    {212, kBlank, 0, 2}, {347, "347"}, {250, "20"}, {253, kBlank, 0, 2},
};
constexpr FeltLinje kFradragPersonlig[] = {  // 103
    {477, "23"}, {475, "28"}, {437, "437"}, {491, "491"}, {459, "459"}, {425, "29"},
};
constexpr FeltLinje kKapital[] = {{217, "35"}, {254, "36"}, {218, "37"}, {214, "39"}};              // 104
constexpr FeltLinje kAktier[] = {{483, "41"}, {481, "42"}, {482, "348"}, {485, "44"}};              // 105
// Text, source and printed field can differ. {458, "50", 2458} prints text and number 458 with the
// amount of field 2458, while {2419, "54", 419, 0, 419} takes only its caption from 2419.
constexpr FeltLinje kLigning[] = {                                                                   // 106
    {458, "50", 2458}, {417, "51"}, {439, "52"}, {429, "53"}, {2419, "54", 419, 0, 419},
    {449, "58"},       {456, "59"}, {460, "460"},
};
constexpr FeltLinje kUdbytte[] = {{424, "156"}, {220, "157", 1220}, {422, "158", 0, 2}, {208, "159", 1208, 2}};  // 124
constexpr FeltLinje kFerie[] = {{835, kBlankRubrik3, 0, 2}};  // 117
constexpr FeltLinje kVirksomhed[] = {  // 113, after the two lines of the result summary
    {874, kBlankRubrik3, 0, 2}, {237, "114"}, {213, "116"}, {308, "308"}, {488, "117"}, {438, "118"},
};
constexpr FeltLinje kUdland[] = {{531, "132"}, {331, "133"}};                             // 114, after 155
constexpr FeltLinje kSaerlig[] = {{440, "142"}, {445, "143"}, {230, "144", 1230}};        // 115, after 20215
constexpr FeltLinje kOrdning[] = {{432, "148"}, {434, "149"}, {280, "150"}, {275, "151"}, {895, "152"}};  // 116

}  // namespace

TPrintBegraensetSelvangivelse::TPrintBegraensetSelvangivelse(std::unique_ptr<TSektionsSkriver> skriver,
                                                             const tax_calc::Beregning& b)
    : TSelvangivelseAfsnit(std::move(skriver), b, kFil) {}

void TPrintBegraensetSelvangivelse::Opbyg(std::uint8_t sprog) {
  Begynd(sprog);
  SkrivPersonBoks(false);
  SkrivAfsnit(101, FeltLinjer(kLoen));
  {
    // Line 775 is on the form for every reader but filled only for residents of that country; it never
    // decides whether the section shows.
    std::vector<BlanketLinje> linjer = {{204, "16", OversigtBeloeb(oversigt_.Beloeb5304Og1025), "204"}};
    Tilfoej(linjer, FeltLinjer(kPension));
    const bool vis = NogenVises(linjer);
    const bool bosat = b_.SkatRec.Toggle("2902", Person) == kLand775;
    linjer.insert(linjer.begin() + 1, BlanketLinje{775, "775", bosat ? FeltBeloeb(1026) : std::string(), "775"});
    if (vis) SkrivAfsnit(102, linjer, true);
  }
  SkrivAfsnit(103, FeltLinjer(kFradragPersonlig));
  SkrivAfsnit(104, FeltLinjer(kKapital));
  SkrivAfsnit(105, FeltLinjer(kAktier));
  SkrivAfsnit(106, FeltLinjer(kLigning));
  SkrivBopael();
  SkrivDelaarsOmregning();
  SkrivEjendom();
  // Having dates is the whole condition: without them the section is skipped, with them it is
  // forced past the zero test. The 7 puts basis text 7 in the heading's third cell instead of the
  // default 4.
  if (std::vector<BlanketLinje> datoer = DelaarsDatoer(); !datoer.empty()) SkrivAfsnit(123, datoer, true, 7);
  SkrivCivilstand();
  if (MedVirksomhedsfelter()) SkrivOphoer();
  if (MedVirksomhedsfelter()) SkrivVirksomhedsfelter();
  SkrivAfsnit(124, FeltLinjer(kUdbytte));
  SkrivAfsnit(117, FeltLinjer(kFerie));
  SkrivVirksomheder();
  SkrivUnderskrift(kFil, Sprog, "", 13);
  Afslut();
}

// Written by hand rather than through SkrivAfsnit because the country line stands between the
// heading and the amounts. The frame is the same: protected block, blank, heading, lines, bottom
// rule.
void TPrintBegraensetSelvangivelse::SkrivBopael() {
  const std::vector<BlanketLinje> linjer = {{754, kBlank, FeltBeloeb(754), kBlankRubrik3},
                                            {559, "66", FeltBeloeb(559), "559"}};
  // Only the two amounts decide; a country of residence alone does not bring out the section.
  if (!NogenVises(linjer)) return;
  TSektionsSkriver& s = HiPrintNT();
  s.StartBlockProtect();
  TomLinje();
  s.AddSection(stedKrop, "cAfsnitOvrTekstRbXxFelt", {HentTekstNr(125)});
  s.AddSection(stedKrop, "LineBopael",
               {HentTekstNr(166) + ":", HentLandeTekst(b_.SkatRec.Toggle("2902", Person))});
  for (const BlanketLinje& l : linjer) SkrivLinje(l);
  s.AddSection(stedKrop, "LineAfsnitsBundstreg", {" "});
  s.StopBlockProtect();
}

void TPrintBegraensetSelvangivelse::SkrivDelaarsOmregning() {
  const customer_data::StamdataRecType& sd = b_.Stamdata;
  // The answer needs both the flag and at least one part-year date. Otherwise the cell holds a
  // blank, but the line is still printed because it is marked Altid and the section is forced.
  const bool delaar = sd.FBegrSkpl() && !DelaarsDatoer().empty();
  SkrivAfsnit(135, {Altid(722, "69", delaar ? JaNejTekst(sd.BegrDelAarOmregning(Person)) : " ", "722")}, true,
              kOverskriftTom);
}

// Uses no customer data: the captions come with empty cells beside them, so the box is printed on
// each return.
void TPrintBegraensetSelvangivelse::SkrivCivilstand() {
  TSektionsSkriver& s = HiPrintNT();
  s.StartBlockProtect();
  TomLinje();
  s.AddSection(stedKrop, "cAfsnitOvrTekstRbXxFelt", {HentTekstNr(137) + ":", " ", " ", " "});
  for (std::int32_t nr : {160, 161, 162, 163}) s.AddSection(stedKrop, "cLineAegteskabeligStatus", {HentTekstNr(nr), ""});
  s.AddSection(stedKrop, "cLineAegteskabeligStatus2", {HentTekstNr(164)});
  // Text 166 is skipped on purpose in this run of numbers: it is the caption of the country line
  // in SkrivBopael.
  for (std::int32_t nr : {165, 167}) s.AddSection(stedKrop, "cLineAegteskabeligStatus", {HentTekstNr(nr), ""});
  s.AddSection(stedKrop, "cLineAegteskabeligStatusFod", {" ", " "});
  s.StopBlockProtect();
}

void TPrintBegraensetSelvangivelse::SkrivVirksomhedsfelter() {
  std::vector<BlanketLinje> virksomhed = {{221, "111", OversigtBeloeb(oversigt_.Beloeb1221Positiv), "221"},
                                          {435, "112", OversigtBeloeb(oversigt_.Beloeb1221Negativ), "435"}};
  Tilfoej(virksomhed, FeltLinjer(kVirksomhed));
  // Forcing the section forces only its heading and rule. Its lines are of the kind Test and still
  // face the zero test one by one.
  SkrivAfsnit(113, virksomhed, true);

  std::vector<BlanketLinje> udland = {Altid(155, "125", JaNejTekst(b_.SkatRec.JaNej("0155", Person) != 0), "155")};
  Tilfoej(udland, FeltLinjer(kUdland));
  SkrivAfsnit(114, udland, true);

  // One choice answers two yes/no lines that both print field 184: 2 gives yes on 20215 and no on
  // 20214, 1 gives the reverse, and another value gives no on both.
  const std::uint8_t ordning = b_.SkatRec.Toggle("0184", Person);
  std::vector<BlanketLinje> saerlig = {Altid(20215, "141", JaNejTekst(ordning == 2), "184")};
  Tilfoej(saerlig, FeltLinjer(kSaerlig));
  SkrivAfsnit(115, saerlig, true);

  std::vector<BlanketLinje> kapitalafkast = {Altid(20214, "147", JaNejTekst(ordning == 1), "184")};
  Tilfoej(kapitalafkast, FeltLinjer(kOrdning));
  SkrivAfsnit(116, kapitalafkast, true);
}

void UdskrivBegraensetSelvangivelse(const UdskriftsOpgave& opgave, print::THiPrintNT& hp) { UdskrivBlanket<TPrintBegraensetSelvangivelse>(opgave, hp); }

}  // namespace quarel::tax_printouts
