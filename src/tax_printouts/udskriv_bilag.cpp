/*
 * Prints four annexes on one shared frame. Opbyg defines the page and its sections, writes the
 * title and the header block, calls the annex's own SkrivAfsnit and ends with the signature.
 * Amounts are turned into text first, and a table section is opened only when HarNoget finds one
 * of them to show. Person must be set between constructing an annex and calling Opbyg, because the
 * lookups of names, CPR numbers and amounts depend on it; Byg keeps that order.
 */
#include "tax_printouts/udskriv_bilag.h"

#include "base/texts.h"
#include "customer_data/work_areas.h"
#include "print/prt_glo.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/sums_record.h"
#include "tax_printouts/form_print.h"
#include "tax_printouts/hi_print_skriver.h"
#include "tax_printouts/stamdata_tekster.h"

namespace quarel::tax_printouts {
namespace {
// Amounts of the flat tax record: undivided-estate rule, 12 digits, no decimals.
constexpr std::int32_t kFordeling = 20001;
}  // namespace

// The base class owns the writer around hp, while hp_ is kept as well because
// TilfoejSidehovedOgFod takes the printer itself. Both hp and b are held by reference and must
// outlive the annex.
TPrintBilag::TPrintBilag(print::THiPrintNT& hp, const tax_calc::Beregning& b, std::string fil)
    : TPrintGlobal(std::make_unique<THiPrintSkriver>(hp)), b_(b), fil_(std::move(fil)), hp_(hp) {}

// Captions such as 1 to 5 are therefore shared by the annexes, while a section heading such as 101
// resolves to a different text in each annex's file.
std::string TPrintBilag::Tekst(std::int32_t nr) {
  return nr <= 70 ? HentBasisTekst(Sprog, nr) : HentTekst(fil_, Sprog, nr);
}

std::string TPrintBilag::Beloeb(const char* felt) const {
  return FormaterFeltBeloeb(kFordeling, b_.SkatRec.FeltBlok(customer_data::FeltKode(felt)), Person, 1, 12, 0, false);
}

// The page title and the sections are defined before the first line is written, since the later
// calls refer to sections by name. Afslut comes last, after the signature.
void TPrintBilag::Opbyg(std::uint8_t sprog, std::int32_t underskriftTekst) {
  SaetSprog(sprog);
  TilfoejSidehovedOgFod(hp_, sprog);
  DefinerSideOverskrift();
  DefinerSektioner();
  SkrivSideOverskrift(fil_, TitelTekst());
  SkrivHoved();
  SkrivAfsnit();
  SkrivUnderskrift(fil_, sprog, "", underskriftTekst);
  Afslut();
}

// The block protection covers the municipality and the CPR numbers; the address follows outside
// it.
void TPrintBilag::SkrivHoved() {
  TSektionsSkriver& s = HiPrintNT();
  s.StartBlockProtect();
  TomLinje();
  // The name is data, so it is escaped before it joins report texts in which "#" starts a print
  // code.
  const std::string kommune = print::EscapeCodes(HentKommuneNavn(Person));
  if (MedFormTekster()) {
    // With the form's heading lines the municipality moves into the box layout below them; without
    // them it takes the LineKommune section itself.
    for (std::int32_t nr : {32, 33, 34}) s.AddSection(stedKrop, "LineKommune", {Tekst(nr), ""});
    s.AddSection(stedKrop, "LineBoxK2", {"", Tekst(1) + ":", kommune});
  } else {
    s.AddSection(stedKrop, "LineKommune", {Tekst(1) + ":", kommune});
  }
  s.AddSection(stedKrop, "LineBoxK2", {"", Tekst(2) + ":", HentCprNrTekst(Person)});
  // 3 - Person turns 1 into 2 and 2 into 1, here and elsewhere, so it gives the other person of
  // the couple.
  if (b_.Stamdata.CivilSt() == 1)
    s.AddSection(stedKrop, "LineBoxK2", {"", Tekst(20) + ":", HentCprNrTekst(3 - Person)});
  s.AddSection(stedKrop, "LineBoxBundstreg", {" "});
  s.StopBlockProtect();
  SkrivAdresse();
}

// One flag is carried through the whole list, so a single amount that shows is enough; an empty
// list gives false. Mode 0 is also the mode Afsnit passes for its lines, which keeps this test in
// step with what they print.
bool TPrintBilag::HarNoget(const std::vector<std::string>& beloeb) const {
  bool vis = false;
  for (const std::string& b : beloeb) SkalVises(b, vis, 0);
  return vis;
}

// Opens a block protection that AfsnitSlut closes, so the two must be called in pairs. The heading
// row also carries the three column captions.
void TPrintBilag::AfsnitStart(std::int32_t overskrift) {
  HiPrintNT().StartBlockProtect();
  TomLinje();
  HiPrintNT().AddSection(stedKrop, "cAfsnitOvrTekstRbXxFelt", {Tekst(overskrift) + ":", Tekst(3), Tekst(4), Tekst(5)});
}

void TPrintBilag::AfsnitSlut() {
  HiPrintNT().AddSection(stedKrop, "LineAfsnitsBundstreg", {" "});
  HiPrintNT().StopBlockProtect();
}

// The amounts are tested before anything is written, so a section with nothing to show leaves
// neither heading nor blank line behind.
void TPrintBilag::Afsnit(std::int32_t overskrift, const std::vector<Linje>& linjer) {
  std::vector<std::string> beloeb;
  for (const Linje& l : linjer) beloeb.push_back(l.beloeb);
  if (!HarNoget(beloeb)) return;
  AfsnitStart(overskrift);
  for (const Linje& l : linjer) SkrivTabelLinje(fil_, Sprog, l.tekst, l.rubrik, l.beloeb, l.felt, 0);
  AfsnitSlut();
}

// ---- losses carried forward

void TPrintTabUnder::SkrivAfsnit() {
  const int anden = 3 - Person;
  // Both settings must be non-zero. Then an amount held by the other person alone is also enough
  // to make a line apply.
  const bool uskiftetDoedsfald = b_.Param.Doedsfald != 0 && b_.Param.UskiftetBo != 0;
  const auto harBeloeb = [&](const char* felt) {
    const customer_data::FeltKode kode(felt);
    return b_.SkatRec.Beloeb(kode, Person, 1) != 0 || (uskiftetDoedsfald && b_.SkatRec.Beloeb(kode, anden, 1) != 0);
  };
  const std::uint8_t toggle782 = b_.SkatRec.Toggle("0782", Person);
  const std::string v892 = Beloeb("0892"), v893 = Beloeb("0893"), v329 = Beloeb("0329"), v2782 = Beloeb("2782");
  // The toggle is formatted like an amount so that it can take part in the HarNoget test beside
  // the real amounts.
  const std::string v782 = FormaterTal(false, 12, toggle782, 0);
  if (HarNoget({v892, v893, v329, v782, v2782})) {
    AfsnitStart(101);
    // Written in every case: the amount where it applies, else an empty cell.
    const auto linje = [&](std::int32_t nr, const char* rubrik, const char* felt, const std::string& v, bool gaelder) {
      SkrivTabelLinje(fil_, Sprog, nr, rubrik, gaelder ? v : "", felt, gaelder ? 1 : 0);
    };
    // For 892 and 893 the deciding field is 2892 or 2893 while the printed amount comes from 0892
    // or 0893; the other two lines test the field they print.
    linje(892, "84", "892", v892, harBeloeb("2892"));
    linje(893, "85", "893", v893, harBeloeb("2893"));
    linje(329, "86", "329", v329, harBeloeb("0329"));
    SkrivTabelLinje2(fil_, Sprog, 782, "87", toggle782 != 0 ? v782 : "", "782", 0);
    linje(2782, "88", "   ", v2782, harBeloeb("2782"));
    AfsnitSlut();
  }

  // The two arrays are paired by index: 9003 holds the year text for the amount in 9000, 9013 for
  // 9010, and so on. Keep them the same length and order.
  const char* aarTekster[5] = {"9003", "9013", "9023", "9033", "9043"};
  const char* aarBeloeb[5] = {"9000", "9010", "9020", "9030", "9040"};
  std::vector<std::string> beloeb;
  for (const char* felt : aarBeloeb) beloeb.push_back(Beloeb(felt));
  // If one of the five amounts shows, all five lines are printed.
  if (!HarNoget(beloeb)) return;
  AfsnitStart(103);
  for (std::size_t k = 0; k < 5; ++k) {
    std::string aar = base::TrimBlanks(b_.SkatRec.Tekst(aarTekster[k], Person));
    // A blank year becomes 23 dots, so the line keeps a visible gap between texts 9000 and 9004.
    if (aar.empty()) aar = std::string(23, '.');
    HiPrintNT().AddSection(stedKrop, "LineRkBelobFelt",
                           {Tekst(9000) + " " + print::EscapeCodes(aar) + Tekst(9004), "90", beloeb[k], "   "});
  }
  AfsnitSlut();
}

// ---- artists' equalisation scheme

void TPrintUdlignOrdn::SkrivAfsnit() {
  // The printed code and the field read can differ: the line marked 220 takes its amount from
  // field 1220, and 208 from 1208.
  Afsnit(124, {{424, "156", Beloeb("0424"), "424"},
               {220, "157", Beloeb("1220"), "220"},
               {422, "158", Beloeb("0422"), "422"},
               {208, "159", Beloeb("1208"), "208"}});
}

// ---- shares and investment certificates

void TPrintAktierOgInv::SkrivAfsnit() {
  // This amount is a computed sum, not a field of the record, so it does not pass through Beloeb
  // and its distribution rule.
  const std::string sum509 = FormaterTal(false, 12, b_.Summer(tax_calc::sum::Felt509, Person, 1), 0);
  Afsnit(101, {{330, "30", Beloeb("0330"), "330"}, {239, "38", Beloeb("0239"), "239"}});
  Afsnit(104, {{501, "61", Beloeb("0501"), "501"},
               {505, "62", Beloeb("0505"), "505"},
               {509, "63", sum509, "509"},
               {310, "64", Beloeb("0310"), "310"},
               {316, "65", Beloeb("0316"), "316"}});
  Afsnit(103, {{502, "66", Beloeb("0502"), "502"}, {312, "67", Beloeb("0312"), "312"}});
  // Each call tests just its own list, so this part of heading 104 can appear with or without the
  // larger one above.
  Afsnit(104, {{624, "68", Beloeb("0624"), "624"}});
}

// ---- locked fields

void TPrintLaasteFelter::SkrivOverskriftBlok(std::int32_t tekst) {
  TSektionsSkriver& s = HiPrintNT();
  s.StartBlockProtect();
  TomLinje();
  s.AddSection(stedKrop, "cAfsnitOvrTekstRbXxFelt", {Tekst(tekst)});
  s.AddSection(stedKrop, "LineAfsnitsBundstreg", {" "});
  s.StopBlockProtect();
}

// The locked amount alone decides whether the line is printed; a total in vaerdi1 has no
// influence.
void TPrintLaasteFelter::SkrivLaastLinje(std::int32_t tekstA, const std::string& vaerdi1, std::int32_t tekstB,
                                         const std::string& vaerdi2, std::int32_t tekstC, std::uint8_t modus) {
  bool vis = false;
  SkalVises(vaerdi2, vis, modus);
  if (vis)
    HiPrintNT().AddSection(stedKrop, "LineLaastFelt", {Tekst(tekstA), vaerdi1, Tekst(tekstB), vaerdi2, Tekst(tekstC)});
}

void TPrintLaasteFelter::SkrivAfsnit() {
  // The two yes/no fields are independent, so either part, both or neither may be printed.
  if (b_.SkatRec.JaNej("2119", Person) != 0) {
    // Each locked amount beside the total of its field, the field's own amount and its locked parts.
    struct Laast {
      std::int32_t tekst;
      std::vector<const char*> felter;
      const char* laast;
    };
    static const Laast laaste[] = {{12010, {"0202", "2010"}, "2010"},
                                   {12100, {"0210", "2100"}, "2100"},
                                   {12290, {"0229", "2290"}, "2290"},
                                   {12330, {"0233", "2330", "2331"}, "2330"},
                                   {12331, {"0233", "2330", "2331"}, "2331"},
                                   {12470, {"0247", "2470"}, "2470"},
                                   {14830, {"0483", "4830", "4831"}, "4830"},
                                   {14831, {"0483", "4830", "4831"}, "4831"},
                                   {14810, {"0481", "4810", "4811"}, "4810"},
                                   {14811, {"0481", "4810", "4811"}, "4811"}};
    const auto beloeb = [&](const char* felt) { return b_.SkatRec.Beloeb(customer_data::FeltKode(felt), Person, 1); };
    std::vector<std::string> totaler, laast, alle;
    for (const Laast& l : laaste) {
      double total = 0;
      for (const char* felt : l.felter) total += beloeb(felt);
      totaler.push_back(FormaterTal(false, 12, total, 0));
      laast.push_back(FormaterTal(false, 12, beloeb(l.laast), 0));
      alle.push_back(totaler.back());
      alle.push_back(laast.back());
    }
    SkrivOverskriftBlok(2119);
    if (HarNoget(alle)) {
      HiPrintNT().StartBlockProtect();
      TomLinje();
      for (std::size_t i = 0; i < std::size(laaste); ++i) {
        // A field that is not locked shows neither amount.
        if (beloeb(laaste[i].laast) == 0) totaler[i] = laast[i] = "";
        SkrivLaastLinje(laaste[i].tekst, totaler[i], 1000, laast[i], laaste[i].tekst + 10'000, 0);
      }
      HiPrintNT().AddSection(stedKrop, "LineAfsnitsBundstreg", {" "});
      HiPrintNT().StopBlockProtect();
    }
  }
  if (b_.SkatRec.JaNej("2120", Person) != 0) {
    SkrivOverskriftBlok(2120);
    Afsnit(101,
           {{202, "11", Beloeb("0202"), "202"}, {210, "12", Beloeb("0210"), "210"}, {243, "14", Beloeb("0243"), "243"}});
    Afsnit(102, {{204, "16", Beloeb("5304"), "204"},
                 {229, "17", Beloeb("0229"), "229"},
                 {256, "18", Beloeb("0256"), "256"},
                 {347, "347", Beloeb("0347"), "347"}});
    Afsnit(103, {{416, "21", Beloeb("2416"), "416"}, {477, "23", Beloeb("0477"), "477"}});
    Afsnit(104, {{233, "31", Beloeb("0233"), "233"}, {247, "34", Beloeb("0247"), "247"}});
    Afsnit(105,
           {{483, "41", Beloeb("0483"), "483"}, {481, "42", Beloeb("0481"), "481"}, {489, "43", Beloeb("0489"), "489"}});
    Afsnit(106, {{458, "50", Beloeb("2458"), "458"},
                 {439, "52", Beloeb("0439"), "439"},
                 {412, "55", Beloeb("2412"), "412"},
                 {447, "447", Beloeb("0447"), "447"},
                 {448, "448", Beloeb("0448"), "448"},
                 {464, "464", Beloeb("0464"), "464"}});
    // The dividends under a heading of their own: the deductions' heading would name them wrongly.
    Afsnit(107, {{501, "61", Beloeb("0501"), "501"}, {310, "64", Beloeb("0310"), "310"}});
  }
}

namespace {
// Opbyg is not virtual: the call binds to the concrete annex's version, which supplies the text
// number of its signature.
template <class Bilag>
void Byg(const UdskriftsOpgave& opgave, print::THiPrintNT& hp) {
  Bilag bilag(hp, opgave.Beregning);
  bilag.Person = opgave.Person;
  bilag.Opbyg(opgave.Sprog);
}
}  // namespace

void UdskrivTabUnderTil(const UdskriftsOpgave& opgave, print::THiPrintNT& hp) { Byg<TPrintTabUnder>(opgave, hp); }
void UdskrivUdlignOrdnTil(const UdskriftsOpgave& opgave, print::THiPrintNT& hp) { Byg<TPrintUdlignOrdn>(opgave, hp); }
void UdskrivAktierOgInvTil(const UdskriftsOpgave& opgave, print::THiPrintNT& hp) { Byg<TPrintAktierOgInv>(opgave, hp); }
void UdskrivLaasteFelterTil(const UdskriftsOpgave& opgave, print::THiPrintNT& hp) {
  Byg<TPrintLaasteFelter>(opgave, hp);
}

}  // namespace quarel::tax_printouts
