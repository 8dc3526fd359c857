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
constexpr const char* kBlank = "  ";

// A line of the return: its text, the form's box, the amount field it shows (0: the text's number), the
// zero-test mode and the printed field (0: the text's number).
struct FeltLinje {
  std::int32_t tekst;
  const char* rubrik;
  std::int32_t kilde = 0;
  std::uint8_t modus = 0;
  std::int32_t felt = 0;
};

using Tabel = std::span<const FeltLinje>;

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
constexpr FeltLinje kAktier[] = {  // 105
    {483, "41"}, {481, "42"}, {482, "348"}, {489, "43"}, {485, "44", 8485},
};
constexpr FeltLinje kLigning[] = {  // 106, after the line of the derived sum 1419
    {412, "55", 2412}, {447, "447"}, {448, "448"},    {411, "56", 8411}, {472, "57"},         {449, "58"},
    {456, "59"},       {460, "460", 2460}, {464, "466"}, {497, "961"},
};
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
constexpr FeltLinje kVirkBeloeb[] = {  // 132
    {641, "320"}, {643, "321"}, {645, "322"}, {647, "323"}, {648, "324"}, {652, "325"}, {654, "326"}, {660, "327"},
    {662, "328"}, {631, "329"}, {633, "330"}, {634, "331"}, {635, "332"}, {666, "333"}, {667, "334"}, {669, "335"},
};
constexpr FeltLinje kVirkOphoer[] = {  // 133, after the line of 0676 and its answers
    {680, "351"}, {681, "352"}, {683, "353"}, {688, "354"}, {689, "355"}, {690, "356"}, {684, "357"}, {685, "358"}, {686, "359"},
};
constexpr FeltLinje kSkattefri[] = {{717, kBlank, 0, 2}, {741, kBlank, 0, 2}, {743, kBlank, 0, 2}, {720, kBlank, 0, 2}};
constexpr FeltLinje kBoern[] = {{272, "", 0, 2}, {267, "", 0, 2}, {506, "", 0, 2}, {508, "", 0, 2}, {274, "", 0, 2}};
constexpr FeltLinje kGrundlag[] = {{450, "", 0, 2}, {453, "", 0, 2}};
constexpr FeltLinje kDelaar[] = {{818, ""}, {819, ""}, {820, ""}, {821, "", 2821}};

// "00000000" and its relatives are what a business number holds before the user gives one.
bool ErTomtNummer(const std::string& nummer) {
  const std::string t = base::TrimBlanks(nummer);
  return t.empty() || t == "00000000" || t == "00-00-00-00" || t == "-  -  -";
}

}  // namespace

TPrintUdvidetSelvangivelse::TPrintUdvidetSelvangivelse(std::unique_ptr<TSektionsSkriver> skriver,
                                                       const tax_calc::Beregning& b)
    : TBlanketUdskrift(std::move(skriver), b, kFil) {}

namespace {

// The lines of a table, each valued by fmt from the amount field it shows.
template <class Fmt>
std::vector<BlanketLinje> Linjer(Tabel tabel, Fmt fmt) {
  std::vector<BlanketLinje> ud;
  for (const FeltLinje& l : tabel)
    ud.push_back({l.tekst, l.rubrik, fmt(l.kilde != 0 ? l.kilde : l.tekst),
                  TBlanketUdskrift::FeltNr(l.felt != 0 ? l.felt : l.tekst), l.modus});
  return ud;
}

void Tilfoej(std::vector<BlanketLinje>& til, std::vector<BlanketLinje> fra) {
  til.insert(til.end(), std::make_move_iterator(fra.begin()), std::make_move_iterator(fra.end()));
}

BlanketLinje Altid(std::int32_t tekst, std::string rubrik, std::string vaerdi, std::string felt) {
  return {tekst, std::move(rubrik), std::move(vaerdi), std::move(felt), 0, BlanketLinje::Art::Altid};
}

}  // namespace

void TPrintUdvidetSelvangivelse::Opbyg(std::uint8_t sprog) {
  SaetSprog(sprog);
  DefinerSideOverskrift();
  DefinerSektioner();
  SkrivSideOverskrift(kFil, 100);
  HentBeregninger(b_);
  HentBeregning(1, 1, oversigt_);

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
    linjer.push_back({3419, "54",
                      FormaterFeltBeloeb(20001, summer.Gruppe(tax_calc::sum::Sum245), Person, 1, 12, 0, false),
                      "419"});
    Tilfoej(linjer, Linjer(kLigning, felt));
    SkrivAfsnit(106, linjer);
  }
  if (tax_calc::HusstandHarBeloebIListe(b_.Param, b_.SkatRec, Person, true) || VisNulLinjer) {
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
  SkrivAfsnit(122, Linjer(kGrundlag, [&](int nr) { return nulstillet ? std::string("0") : FeltBeloeb(nr); }));
  SkrivDelaar();

  SkrivUnderskrift(kFil, Sprog, "", 13);
  Afslut();
}

void TPrintUdvidetSelvangivelse::SkrivPersonBoks() {
  TSektionsSkriver& s = HiPrintNT();
  s.StartBlockProtect();
  TomLinje();
  kommuneNavn_ = HentKommuneNavn(Person);
  for (std::int32_t nr : {32, 33, 34}) s.AddSection(stedKrop, "LineKommune", {HentBasisTekst(Sprog, nr), ""});
  s.AddSection(stedKrop, "LineBoxK2", {"", HentBasisTekst(Sprog, 1) + ":", print::EscapeCodes(kommuneNavn_)});
  s.AddSection(stedKrop, "LineBoxK2", {"", HentBasisTekst(Sprog, 2) + ":", HentCprNrTekst(Person)});
  if (b_.Stamdata.CivilStatus() == customer_data::Civilstand::Gift)
    s.AddSection(stedKrop, "LineBoxK2", {"", HentBasisTekst(Sprog, 20) + ":", HentCprNrTekst(3 - Person)});
  s.AddSection(stedKrop, "LineBoxBundstreg", {" "});
  s.StopBlockProtect();
  SkrivAdresse();
}

void TPrintUdvidetSelvangivelse::SkrivBemaerkninger() {
  TSektionsSkriver& s = HiPrintNT();
  TomLinjeMini();
  s.StartBlockProtect();
  TomLinje();
  s.AddSection(stedKrop, "cAfsnitOvrTekstRbXxFelt", {HentTekstNr(97) + ":"});
  s.AddSection(stedKrop, "LineTekst", {HentTekstNr(98)});
  const customer_data::TSBegrundObj& begrund = b_.Omraader.kundeData->KundeObj().BegrundObj();
  for (int i = 1; i <= 4; ++i)
    s.AddSection(stedKrop, i == 1 ? "BemaerkningerTop" : "Bemaerkninger",
                 {TekstEllerBlank(print::EscapeCodes(begrund.GetLinje(Person, i).GetValue()))});
  s.AddSection(stedKrop, "LineAfsnitsBundstreg", {" "});
  s.StopBlockProtect();
}

void TPrintUdvidetSelvangivelse::SkrivOphoer() {
  const double beloeb = b_.SkatRec.Beloeb("1023", Person, 1);
  BlanketLinje linje = Altid(1023, "71", JaNejTekst(beloeb > 0), "131");
  linje.indsaet = {beloeb > 0 ? base::FormatReal(0, 0, false, beloeb) : std::string()};
  SkrivAfsnit(126, {linje}, true);
}

void TPrintUdvidetSelvangivelse::SkrivKapitalOgFradrag() {
  const auto felt = [this](int nr) { return FeltBeloeb(nr); };
  const auto par = [this](const tax_calc::PersonPar<double>& p) {
    return FormaterBeloeb2(20001, p.v, Person, 1, 12, 0, false);
  };
  std::vector<BlanketLinje> kapital = {{221, "111", par(oversigt_.Beloeb1221Positiv), "221"},
                                       {435, "112", par(oversigt_.Beloeb1221Negativ), "435"}};
  Tilfoej(kapital, Linjer(kKapitalFradrag, felt));
  SkrivAfsnit(113, kapital);

  std::vector<BlanketLinje> udland = {Altid(155, "125", JaNejTekst(b_.SkatRec.JaNej("0155", Person) != 0), "155")};
  Tilfoej(udland, Linjer(kUdland, felt));
  SkrivAfsnit(114, udland, true);

  const std::uint8_t ordning = b_.SkatRec.Toggle("0184", Person);
  std::vector<BlanketLinje> saerlig = {Altid(20215, "141", JaNejTekst(ordning == 2), "184")};
  Tilfoej(saerlig, Linjer(kSaerlig, felt));
  SkrivAfsnit(115, saerlig, true);

  std::vector<BlanketLinje> soemand = {Altid(20214, "147", JaNejTekst(ordning == 1), "184")};
  Tilfoej(soemand, Linjer(kSoemand, felt));
  const auto kodeSvar = [&](std::int32_t nr, const char* kode) {
    return Altid(nr, kBlank, NejJaTekst(b_.SkatRec.Tal(kode, Person)), "");
  };
  soemand.push_back(kodeSvar(1948, "1948"));
  soemand.push_back(kodeSvar(2948, "2948"));
  soemand.push_back({960, "960", FeltBeloeb(960), "960"});
  soemand.push_back(kodeSvar(1960, "1960"));
  SkrivAfsnit(116, soemand, true);
}

void TPrintUdvidetSelvangivelse::SkrivEjendom() {
  std::vector<BlanketLinje> linjer;
  if (tax_calc::HarEjendom(b_, Person, 0, 0)) {
    linjer = {Altid(3013, "166", JaNejTekst(tax_calc::HarEjendom(b_, Person, 0, 3)), "129"),
              Altid(3014, "167", JaNejTekst(tax_calc::HarEjendom(b_, Person, 0, 2)), "130")};
  } else {
    linjer = {{3013, "166", " ", "129"}, {3014, "167", " ", "130"}};
  }
  SkrivAfsnit(118, linjer, true, kOverskriftBlank);
}

void TPrintUdvidetSelvangivelse::SkrivVirksomheder() {
  std::int32_t antal = 0;
  if (!customer_data::HarVirkRegnskObj(antal)) return;
  const int anden = 3 - Person;
  const bool uskiftet = b_.Param.UskiftetBo != 0;
  customer_data::VirkRegnskRecType rec;
  std::vector<std::int32_t> udvalgte;
  for (std::int32_t n = 1; n <= antal; ++n) {
    customer_data::HentVirkRegnskRecord(n, rec);
    if (customer_data::HarPersonBeloeb(Person, rec) || (uskiftet && customer_data::HarPersonBeloeb(anden, rec)))
      udvalgte.push_back(n);
  }
  if (udvalgte.empty() && VisNulLinjer) udvalgte.push_back(1);
  for (std::int32_t n : udvalgte) {
    customer_data::HentVirkRegnskRecord(n, rec);
    SkrivVirksomhed(rec);
  }
}

void TPrintUdvidetSelvangivelse::SkrivVirksomhed(const customer_data::VirkRegnskRecType& rec) {
  using customer_data::VirkRegnskParVaerdi;
  const auto flag = [&](const char* kode) { return VirkRegnskParVaerdi(rec, kode, Person) != 0; };
  const auto svar = [&](std::int32_t nr, bool med, bool ja) { return Altid(nr, kBlank, med ? JaNejTekst(ja) : "", kBlank); };

  const std::string nummer = rec.Nummer(Person);
  std::string nummerTekst = print::EscapeCodes(nummer);
  if (ErTomtNummer(nummer)) nummerTekst = customer_data::HarPersonBeloeb(Person, rec) ? HentCprNrTekst(Person) : " ";
  const bool med603 = flag("0603");
  SkrivAfsnit(130,
              {Altid(602, "300", nummerTekst, "602"), Altid(603, "301", JaNejTekst(med603), "603"),
               Altid(604, "302", "", "604"), svar(1604, med603, flag("1604")), svar(2604, med603, flag("2604")),
               svar(3604, med603, flag("3604"))},
              true, kOverskriftTom);

  const std::uint8_t kode607 = VirkRegnskParVaerdi(rec, "0607", Person);
  const bool med607 = kode607 == 2;
  SkrivAfsnit(131,
              {Altid(607, "303", NejJaTekst(kode607), "607"), Altid(608, "304", "", "608"),
               svar(1608, med607, flag("1608")), svar(2608, med607, flag("2608")), svar(3608, med607, flag("3608")),
               svar(4608, med607, flag("4608")), Altid(609, "305", "", "609"), svar(1609, med607, flag("1609")),
               svar(2609, med607, flag("2609")), svar(3609, med607, !flag("1609") && !flag("2609")),
               Altid(612, "306", "", "612"), svar(1612, med607, flag("1612")), svar(2612, med607, flag("2612")),
               svar(3612, med607, flag("3612"))},
              true, kOverskriftTom);

  const auto beloeb = [&](int nr) {
    const std::string kode = std::string(4 - std::to_string(nr).size(), '0') + std::to_string(nr);
    std::size_t i = 0;
    while (customer_data::kVirkRegnskBeloebFelter[i] != kode) ++i;
    const auto blok = customer_data::ConstBlokIOmraade(
        std::span<const std::uint8_t>(rec.Bytes()).subspan(customer_data::VirkRegnskRecType::kFoersteBeloeb), i);
    return FormaterFeltBeloeb(20001, blok, Person, 1, 12, 0, false);
  };
  SkrivAfsnit(132, Linjer(kVirkBeloeb, beloeb));

  const bool ophoer = customer_data::VirkRegnskBeloeb(rec, "0676", Person) > 0;
  std::vector<BlanketLinje> linjer = {{676, "350", beloeb(676), "676"}};
  for (const char* svarKode : {"1676", "2676", "3676", "4676"})
    linjer.push_back(svar(std::stoi(svarKode), ophoer, flag(svarKode)));
  Tilfoej(linjer, Linjer(kVirkOphoer, beloeb));
  SkrivAfsnit(133, linjer, ophoer);

  SkrivAfsnit(134, {Altid(697, "380", NejJaTekst(VirkRegnskParVaerdi(rec, "0697", Person)), "697")}, true,
              kOverskriftTom);
}

void TPrintUdvidetSelvangivelse::SkrivDelaar() {
  const customer_data::StamdataRecType& sd = b_.Stamdata;
  const base::DayNo start = sd.SkplStart(Person), slut = sd.SkplSlut(Person);
  if (start <= base::DMYToDayNo(1, 1, tax_calc::IndkomstAar) && slut >= base::DMYToDayNo(31, 12, tax_calc::IndkomstAar))
    return;
  std::vector<BlanketLinje> linjer = {Altid(20231, " ", Formater.DatoTekst(start), " "),
                                      Altid(20232, " ", Formater.DatoTekst(slut), " ")};
  if (customer_data::ErHelaarsOmregning(Person, sd)) linjer.push_back(Altid(151, "", JaNejTekst(true), ""));
  if (customer_data::ErDelaarsBeregning(Person, sd)) {
    linjer.push_back(Altid(152, "", JaNejTekst(true), ""));
    Tilfoej(linjer, Linjer(kDelaar, [this](int nr) { return FeltBeloeb(nr); }));
  }
  SkrivAfsnit(123, linjer, true, 7);
}

void UdskrivUdvidetSelvangivelse(const UdskriftsOpgave& opgave, print::THiPrintNT& hp) {
  TilfoejSidehovedOgFod(hp, opgave.Sprog);
  TPrintUdvidetSelvangivelse udskrift(std::make_unique<THiPrintSkriver>(hp), opgave.Beregning);
  udskrift.Person = opgave.Person;
  udskrift.Opbyg(opgave.Sprog);
}

}  // namespace quarel::tax_printouts
