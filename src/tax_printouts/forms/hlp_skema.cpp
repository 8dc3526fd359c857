/*
 * Prints the form as a run of table-driven sections, each row showing one amount in three columns.
 * The tables give a row its label, box, amount source and printed number, and Beloeb turns the row
 * into three formatted strings. SkrivAfsnit3 collects a section's strings, decides from them
 * whether the section appears, and only then writes it. Opbyg sets the order; Begynd must come
 * first, because it sets the language and loads the summary oversigt_ that section 113 reads.
 */
#include "tax_printouts/forms/hlp_skema.h"

#include <vector>

#include "customer_data/skat_rec.h"
#include "print/prt_glo.h"
#include "print/section_writer.h"
#include "tax_calc/core/calc_context.h"
#include "tax_printouts/form_print.h"
#include "tax_printouts/hi_print_skriver.h"
#include "tax_printouts/stamdata_tekster.h"

namespace quarel::tax_printouts {

namespace {

constexpr const char* kFil = "04018";
constexpr const char* kBlank = kBlankRubrik;
using K = HlpLinje::Kilde;

// Members a row leaves at 0 fall back on its label number: row 202 reads field 202 and prints 202.
// Row 9202 uses its number for the label alone: it reads field 1202, and its -1 leaves the field
// cell empty.
constexpr HlpLinje k101[] = {{202, "11"}, {9202, kBlank, K::Felt, 1202, 2, -1}, {210, "12"},
                             {260, "13", K::Felt, 0, 2}, {243, "14"}, {207, "15"}};
constexpr HlpLinje k102[] = {{204, "16", K::Felt, 5304}, {229, "17"}, {256, "18"}, {212, "19"},
                             {250, "20"}, {347, "347"}, {253, kBlank, K::Felt, 0, 2}};
constexpr HlpLinje k103[] = {{416, "21", K::Felt, 2416}, {477, "23"}, {436, "24"}, {444, "25"}, {426, "27"}, {425, "29"}};
constexpr HlpLinje k104[] = {{330, "30"}, {233, "31"}, {327, "32"}, {249, "33"}, {247, "34"}, {217, "35"},
                             {254, "36"}, {218, "37"}, {239, "38"}, {214, "39"}, {328, "40"}, {346, "346"}};
constexpr HlpLinje k105[] = {{483, "41"}, {481, "42"}, {482, "348"}, {489, "43"}, {485, "44", K::Felt, 8485}};
// Label, source and printed number can all differ. Row 3419 takes its amount from block 245 of the
// derived sums and prints 419; row 458 reads field 2458 but still prints 458.
constexpr HlpLinje k106[] = {
    {458, "50", K::Felt, 2458}, {417, "51"}, {439, "52"}, {429, "53"}, {3419, "54", K::Sum, 245, 0, 419},
    {412, "55", K::Felt, 2412}, {447, "447"}, {448, "448"}, {411, "56", K::Felt, 8411}, {472, "57"},
    {449, "58"}, {456, "59"}, {460, "460", K::Felt, 2460}, {464, "466"}, {497, "961"}};
constexpr HlpLinje k107[] = {{501, "61"}, {505, "62"}, {509, "63", K::Sum, 93}, {310, "64"}, {316, "65"}};
constexpr HlpLinje k108[] = {{502, "66"}, {312, "67"}, {624, "68"}};
// Rows 221 and 435 read no field of that number: their kind sends Beloeb to the positive and
// negative pair of the summary.
constexpr HlpLinje k113[] = {{221, "111", K::Overskud}, {435, "112", K::Underskud}, {473, "113"}, {237, "114"},
                             {246, "115"}, {308, "308"}, {213, "116"}, {488, "117"}, {438, "118"}};
constexpr HlpLinje k115[] = {{440, "142"}, {445, "143"}, {230, "144", K::Felt, 1230}};
// Section 116 tests its first four amounts under mode 2, the rest under the lines' own mode 0.
constexpr HlpLinje k116[] = {{432, "148", K::Felt, 0, 2}, {434, "149", K::Felt, 0, 2}, {280, "150", K::Felt, 0, 2},
                             {275, "151", K::Felt, 0, 2}, {895, "152"}, {948, "948"}, {960, "960"}};
constexpr HlpLinje k122[] = {{717, kBlank, K::Felt, 0, 2}, {741, kBlank, K::Felt, 0, 2}, {743, kBlank, K::Felt, 0, 2},
                             {720, kBlank, K::Felt, 0, 2}, {450, kBlank, K::Felt, 0, 2}, {453, kBlank, K::Felt, 0, 2}};
constexpr HlpLinje k117[] = {{835, "162"}};

}  // namespace

TPrintHlpSkema::TPrintHlpSkema(std::unique_ptr<TSektionsSkriver> skriver, const tax_calc::Beregning& b)
    : TSelvangivelseAfsnit(std::move(skriver), b, kFil) {}

TPrintHlpSkema::Tal TPrintHlpSkema::Beloeb(const HlpLinje& l) const {
  // Persons are numbered 1 and 2, so this gives the other one: 3 - 1 = 2 and 3 - 2 = 1.
  const int anden = 3 - Person;
  if (l.kilde == K::Overskud || l.kilde == K::Underskud) {
    const auto& par = l.kilde == K::Overskud ? oversigt_.Beloeb1221Positiv : oversigt_.Beloeb1221Negativ;
    return {FormaterBeloeb2(20004, par.v, anden, 1, 12, 0, false), FormaterBeloeb2(20003, par.v, Person, 1, 12, 0, false),
            FormaterBeloeb2(20001, par.v, Person, 1, 12, 0, false)};
  }
  // Both sources end as the same type of block, so one set of calls formats them. For a sum, nr is
  // the group; for a field, an nr of 0 means the label's number, so row 229 reads field 229.
  const customer_data::ConstBeloebBlok blok =
      l.kilde == K::Sum ? customer_data::ConstBeloebBlok(b_.Summer.Gruppe(l.nr))
                        : b_.SkatRec.FeltBlok(customer_data::SkatRecType::BeloebBlokAf(l.nr != 0 ? l.nr : l.tekst));
  return {FormaterFeltBeloeb(20004, blok, anden, 1, 12, 0, false), FormaterFeltBeloeb(20003, blok, Person, 1, 12, 0, false),
          FormaterFeltBeloeb(20001, blok, Person, 1, 12, 0, false)};
}

void TPrintHlpSkema::Opbyg(std::uint8_t sprog) {
  Begynd(sprog);
  SkrivPersonBoks();
  SkrivAfsnit3(101, k101);
  SkrivAfsnit3(102, k102);
  SkrivAfsnit3(103, k103);
  SkrivAfsnit3(104, k104);
  SkrivAfsnit3(105, k105);
  SkrivAfsnit3(106, k106);
  SkrivAfsnit3(107, k107);
  SkrivAfsnit3(108, k108);
  SkrivAfsnit3(113, k113);
  SkrivAfsnit3(115, k115);
  SkrivAfsnit3(116, k116, true);
  SkrivAfsnit3(122, k122);
  SkrivAfsnit3(117, k117);
  SkrivEjendom();
  Afslut();
}

// Hides the base class's SkrivPersonBoks(bool), so the call in Opbyg gets this box.
void TPrintHlpSkema::SkrivPersonBoks() {
  TSektionsSkriver& s = HiPrintNT();
  s.StartBlockProtect();
  TomLinje();
  s.AddSection(stedKrop, "LineTekst", {HentTekstNr(150)});
  TomLinje();
  SkrivCprLinjer(true);
  s.StopBlockProtect();
}

void TPrintHlpSkema::SkrivKolonneOverskrift(std::int32_t nr) {
  HiPrintNT().AddSection(stedKrop, "AfsnitOverskriftTekst",
                         {HentTekstNr(nr), HentBasisTekst(Sprog, 3), HentBasisTekst(Sprog, 24),
                          HentBasisTekst(Sprog, 25), HentBasisTekst(Sprog, 26), HentBasisTekst(Sprog, 5)});
}

void TPrintHlpSkema::SkrivAfsnit3(std::int32_t overskrift, std::span<const HlpLinje> linjer, bool medSvar) {
  // One entry per row in table order, so index i means the same row in both loops. The writing has
  // to wait until the first loop ends, since the last row can still switch the section on.
  std::vector<Tal> tal;
  bool vis = false;
  for (const HlpLinje& l : linjer) {
    tal.push_back(Beloeb(l));
    const std::uint8_t test = medSvar ? l.modus : 2;
    for (const std::string* t : {&tal.back().anden, &tal.back().egen, &tal.back().selvangivet})
      if (Vises(*t, test)) vis = true;
  }
  if (!vis) return;
  TSektionsSkriver& s = HiPrintNT();
  s.StartBlockProtect();
  TomLinje();
  SkrivKolonneOverskrift(overskrift);
  for (std::size_t i = 0; i < linjer.size(); ++i) {
    const HlpLinje& l = linjer[i];
    // The return column alone decides a row, so the other spouse's amount can switch the section
    // on while the row itself stays out.
    if (Vises(tal[i].selvangivet, medSvar ? 0 : l.modus)) {
      const std::int32_t felt = l.felt == 0 ? l.tekst : l.felt;
      s.AddSection(stedKrop, "Line3BelobFelt",
                   {HentTekstNr(l.tekst), l.rubrik, tal[i].anden, tal[i].egen, tal[i].selvangivet,
                    felt < 0 ? std::string() : std::to_string(felt)});
    }
    // The seafarer's answers follow their amounts.
    if (medSvar && (l.tekst == 948 || l.tekst == 960)) {
      // These answers stand outside the row's test: once the section is shown they are printed,
      // even if the amount row was not. Each code serves both as the key in SkatRec and, through
      // stoi, as the line's number.
      const std::vector<const char*> koder =
          l.tekst == 948 ? std::vector<const char*>{"1948", "2948"} : std::vector<const char*>{"1960"};
      for (const char* kode : koder)
        SkrivTabelLinjeHlp(Fil(), Sprog, std::stoi(kode), "", NejJaTekst(b_.SkatRec.Tal(kode, Person)), "", 0);
    }
  }
  s.AddSection(stedKrop, "LineAfsnitsBundstreg", {" "});
  s.StopBlockProtect();
}

void UdskrivHlpSkema(const UdskriftsOpgave& opgave, print::THiPrintNT& hp) { UdskrivBlanket<TPrintHlpSkema>(opgave, hp); }

}  // namespace quarel::tax_printouts
