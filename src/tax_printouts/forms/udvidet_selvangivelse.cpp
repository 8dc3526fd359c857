/*
 * Builds the full tax return as a fixed run of numbered sections for one person. Tables pair the
 * program's fields with the boxes of the form, Linjer turns a table into lines by asking a
 * callback for each amount, and SkrivAfsnit prints the result. Lines that are not plain fields,
 * such as derived sums and yes or no answers, are pushed between table parts by hand, so the order
 * of the pushes is the order on paper. The sections read b_ and, for the remarks, the customer
 * object behind it.
 */
#include "tax_printouts/forms/udvidet_selvangivelse.h"

#include <span>
#include <vector>

#include "base/dates.h"
#include "base/numbers.h"
#include "base/texts.h"
#include "customer_data/aaben_kunde.h"
#include "customer_data/felt_katalog.h"
#include "customer_data/work_areas.h"
#include "print/prt_glo.h"
#include "print/section_writer.h"
#include "tax_calc/checks/amount_predicates.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/sums_record.h"
#include "tax_calc/tables/year_tables.h"
#include "tax_printouts/form_print.h"
#include "tax_printouts/hi_print_skriver.h"
#include "tax_printouts/stamdata_tekster.h"

namespace quarel::tax_printouts {

namespace {

constexpr const char* kFil = "04003";
constexpr const char* kBlank = kBlankRubrik;

constexpr FeltLinje kLoen[] = {  // 101
    {202, "11"},         {210, "12"}, {260, "13", 0, 2},     {258, kBlank, 0, 2}, {259, kBlank, 0, 2},
    {243, "14"},         {568, kBlank, 0, 2}, {569, kBlank, 0, 2}, {207, "15"},
};
constexpr FeltLinje kPension[] = {  // 102
    {204, "16", 5304}, {229, "17"}, {256, "18"}, {212, "19"}, {347, "347"}, {250, "20"}, {253, kBlank, 0, 2},
};
constexpr FeltLinje kFradragPersonlig[] = {  // 103
    {416, "21", 2416}, {477, "23"}, {436, "24"}, {444, "25"}, {426, "27"}, {437, "437"}, {491, "491"}, {425, "29"},
};
// 330 and 239 belong to the capital income as the input window holds it.
constexpr FeltLinje kKapital[] = {  // 104
    {330, "30"}, {233, "31"}, {327, "32"}, {249, "33"},   {247, "34"}, {217, "35"},
    {254, "36"}, {218, "37"}, {239, "38"}, {346, "346"}, {214, "39"}, {328, "40"},
};
// The field number and the box number are separate things: field 482 prints under box 348, field
// 483 under box 41.
constexpr FeltLinje kAktier[] = {  // 105
    {483, "41"}, {481, "42"}, {482, "348"}, {489, "43"}, {485, "44", 8485},
};
constexpr FeltLinje kLigning[] = {  // 106, after the line of the derived sum 1419
    {412, "55", 2412}, {447, "447"}, {448, "448"},    {411, "56", 8411}, {472, "57"},         {449, "58"},
    {456, "59"},       {460, "460", 2460}, {464, "466"}, {497, "961"},
};
// Boxes 50 to 53 stand apart from the rest of section 106 because the computed line of box 54 has
// to come between them and box 55.
constexpr FeltLinje kLigningFoer[] = {
    {458, "50", 2458}, {417, "51"}, {439, "52"}, {429, "53"},
};
constexpr FeltLinje kKapitalFradrag[] = {  // 113, after the two lines of the result summary
    {874, kBlank, 0, 2}, {473, "113"}, {237, "114"}, {246, "115"}, {308, "308"}, {213, "116"}, {488, "117"}, {438, "118"},
};
constexpr FeltLinje kUdland[] = {  // 114, after the line of 0155
    {531, "132"}, {331, "133"}, {235, "134"}, {593, "135"}, {605, "136"}, {215, "137"}, {931, "138"}, {825, "139"}, {462, "462"},
};
constexpr FeltLinje kSaerlig[] = {  // 115, after the line of 0184
    {440, "142"}, {445, "143"}, {230, "144", 1230},
};
constexpr FeltLinje kSoemand[] = {  // 116, between the sub-heading and the answers
    {432, "148"}, {431, kBlank, 0, 2}, {434, "149"}, {280, "150"}, {275, "151"}, {895, "152"}, {948, "948"},
};
constexpr FeltLinje kFerie[] = {{835, "162"}};  // 117
constexpr FeltLinje kSkattefri[] = {{717, kBlank, 0, 2}, {741, kBlank, 0, 2}, {743, kBlank, 0, 2}, {720, kBlank, 0, 2}};
constexpr FeltLinje kBoern[] = {{272, "", 0, 2}, {267, "", 0, 2}, {506, "", 0, 2}, {508, "", 0, 2}, {274, "", 0, 2}};
constexpr FeltLinje kGrundlag[] = {{450, "", 0, 2}, {453, "", 0, 2}};
constexpr FeltLinje kDelaar[] = {{818, ""}, {819, ""}, {820, ""}, {821, "", 2821}};

}  // namespace

TPrintUdvidetSelvangivelse::TPrintUdvidetSelvangivelse(std::unique_ptr<TSektionsSkriver> skriver,
                                                       const tax_calc::Beregning& b)
    : TSelvangivelseAfsnit(std::move(skriver), b, kFil) {}

void TPrintUdvidetSelvangivelse::Opbyg(std::uint8_t sprog) {
  // Takes the language, so it runs before the first text or amount is fetched.
  Begynd(sprog);
  // Linjer gets its amounts through this callback, which lets section 122 below pass a different
  // one over the same kind of table.
  const auto felt = [this](int nr) { return FeltBeloeb(nr); };
  SkrivPersonBoks();
  SkrivBemaerkninger();
  SkrivAfsnit(101, Linjer(kLoen, felt));
  SkrivAfsnit(102, Linjer(kPension, felt));
  SkrivAfsnit(103, Linjer(kFradragPersonlig, felt));
  SkrivAfsnit(104, Linjer(kKapital, felt));
  SkrivAfsnit(105, Linjer(kAktier, felt));
  {
    std::vector<BlanketLinje> linjer = Linjer(kLigningFoer, felt);
    const tax_calc::SummerRec& summer = b_.Summer;
    // Code 20001 brings in the rule for an undivided estate. With sums of 1000 and 500 and person
    // 1 as the survivor, person 1 prints 1500 and person 2 prints 0; without such an estate each
    // prints their own sum.
    linjer.push_back({3419, "54",
                      FormaterFeltBeloeb(20001, summer.Gruppe(tax_calc::sum::Sum245), Person, 1, 12, 0, false),
                      "419"});
    Tilfoej(linjer, Linjer(kLigning, felt));
    SkrivAfsnit(106, linjer);
  }
  // Governs sections 113 to 116 and the part written by SkrivOphoer as one group; the sections
  // after it print from their own data either way.
  if (MedVirksomhedsfelter()) {
    SkrivOphoer();
    SkrivKapitalOgFradrag();
  }
  SkrivAfsnit(117, Linjer(kFerie, felt));
  SkrivEjendom();
  SkrivVirksomheder();
  SkrivAfsnit(119, Linjer(kSkattefri, felt), false, 6);
  SkrivAfsnit(120, Linjer(kBoern, felt));
  // Under the flag 2116 the basis of the section is not the person's own.
  const bool nulstillet = b_.SkatRec.JaNej("2116", Person) != 0;
  // Replaces the text of both fields, 450 and 453, by "0" instead of touching the stored amounts,
  // which stay as they are for other readers.
  SkrivAfsnit(122, Linjer(kGrundlag, [&](int nr) { return nulstillet ? std::string("0") : FeltBeloeb(nr); }));
  SkrivDelaar();

  SkrivUnderskrift(kFil, Sprog, "", 13);
  // Must stay last: it closes the text files that the captions, including those of the signature,
  // are read from.
  Afslut();
}

void TPrintUdvidetSelvangivelse::SkrivBemaerkninger() {
  TSektionsSkriver& s = HiPrintNT();
  TomLinjeMini();
  s.StartBlockProtect();
  TomLinje();
  s.AddSection(stedKrop, "cAfsnitOvrTekstRbXxFelt", {HentTekstNr(97) + ":"});
  s.AddSection(stedKrop, "LineTekst", {HentTekstNr(98)});
  // The remarks come from the customer object and not from the tax record, so kundeData has to
  // point to an open customer here.
  const customer_data::TSBegrundObj& begrund = b_.Omraader.kundeData->KundeObj().BegrundObj();
  // Four lines are written even when the user left some empty, which keeps the box at a fixed
  // height. The first uses a section of its own, for the top of the box.
  for (int i = 1; i <= 4; ++i)
    s.AddSection(stedKrop, i == 1 ? "BemaerkningerTop" : "Bemaerkninger",
                 {TekstEllerBlank(print::EscapeCodes(begrund.GetLinje(Person, i).GetValue()))});
  s.AddSection(stedKrop, "LineAfsnitsBundstreg", {" "});
  s.StopBlockProtect();
}

void TPrintUdvidetSelvangivelse::SkrivKapitalOgFradrag() {
  const auto felt = [this](int nr) { return FeltBeloeb(nr); };
  // The overview keeps the positive and the negative side of one result apart, and each gets its
  // own line: the positive under field 221, the negative under field 435.
  std::vector<BlanketLinje> kapital = {{221, "111", OversigtBeloeb(oversigt_.Beloeb1221Positiv), "221"},
                                       {435, "112", OversigtBeloeb(oversigt_.Beloeb1221Negativ), "435"}};
  Tilfoej(kapital, Linjer(kKapitalFradrag, felt));
  SkrivAfsnit(113, kapital);

  // The yes or no answer goes in first through Altid, since the table of foreign fields starts at
  // box 132 and this one is box 125.
  std::vector<BlanketLinje> udland = {Altid(155, "125", JaNejTekst(b_.SkatRec.JaNej("0155", Person) != 0), "155")};
  Tilfoej(udland, Linjer(kUdland, felt));
  SkrivAfsnit(114, udland, true);

  // One stored choice answers two questions. The value 2 gives yes at box 141 and no at box 147,
  // the value 1 gives the reverse, and another value gives no at both; both lines name field 184.
  const std::uint8_t ordning = b_.SkatRec.Toggle("0184", Person);
  std::vector<BlanketLinje> saerlig = {Altid(20215, "141", JaNejTekst(ordning == 2), "184")};
  Tilfoej(saerlig, Linjer(kSaerlig, felt));
  SkrivAfsnit(115, saerlig, true);

  std::vector<BlanketLinje> soemand = {Altid(20214, "147", JaNejTekst(ordning == 1), "184")};
  Tilfoej(soemand, Linjer(kSoemand, felt));
  // Stored as 1 for no and 2 for yes, unlike the plain flags above. A value such as 0 leaves the
  // answer empty, so an unanswered question does not print as a no.
  const auto kodeSvar = [&](std::int32_t nr, const char* kode) {
    return Altid(nr, kBlank, NejJaTekst(b_.SkatRec.Tal(kode, Person)), "");
  };
  soemand.push_back(kodeSvar(1948, "1948"));
  soemand.push_back(kodeSvar(2948, "2948"));
  // An amount placed between answers, as it belongs with the question 1960 that follows; it
  // therefore cannot be part of the table.
  soemand.push_back({960, "960", FeltBeloeb(960), "960"});
  soemand.push_back(kodeSvar(1960, "1960"));
  SkrivAfsnit(116, soemand, true);
}

void TPrintUdvidetSelvangivelse::SkrivDelaar() {
  const customer_data::StamdataRecType& sd = b_.Stamdata;
  // The dates decide whether the section exists at all: with none, nothing is printed, whatever
  // the two tests below would say.
  std::vector<BlanketLinje> linjer = DelaarsDatoer();
  if (linjer.empty()) return;
  if (customer_data::ErHelaarsOmregning(Person, sd)) linjer.push_back(Altid(151, "", JaNejTekst(true), ""));
  // Tested apart from the full-year conversion, so both answers can appear. The amounts of the
  // part-year table are added just in this case.
  if (customer_data::ErDelaarsBeregning(Person, sd)) {
    linjer.push_back(Altid(152, "", JaNejTekst(true), ""));
    Tilfoej(linjer, Linjer(kDelaar, [this](int nr) { return FeltBeloeb(nr); }));
  }
  SkrivAfsnit(123, linjer, true, 7);
}

void UdskrivUdvidetSelvangivelse(const UdskriftsOpgave& opgave, print::THiPrintNT& hp) { UdskrivBlanket<TPrintUdvidetSelvangivelse>(opgave, hp); }

}  // namespace quarel::tax_printouts
