/*
 * Prints one person's preliminary tax assessment as a series of sections written in reading order.
 * Opbyg sets the language and fetches the results and overview figures, and the section methods
 * then format amounts from b_, fields, sums and overview posts and pass them on as text. Blocks
 * that end in a bold total go through SkrivBlok, which decides for the block as a whole whether it
 * appears; single lines that stand alone go through SkrivEnkeltLinje. Person must be set before
 * Opbyg, since the sections use it as an index. Each early return comes before StartBlockProtect,
 * so start and stop calls stay paired.
 */
#include "tax_printouts/udskriv_forskuds_opgoerelse.h"

#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/sums_record.h"
#include "tax_printouts/aktie_summer.h"
#include "tax_printouts/form_print.h"

namespace quarel::tax_printouts {
namespace {

namespace sum = tax_calc::sum;

// A text number is looked up together with its source: the headings 100 to 107 and 114 go with
// kFoOpg, while numbers such as 13091 or the totals' 13052 go with kBrgn.
const std::string kFoOpg = "foopg";
const std::string kBrgn = "brgn";

}  // namespace

// The order of the calls is the order on paper. Sections that may drop out test their own amounts,
// so this method calls them unconditionally. The blank lines written here between sections remain
// even when the section after them prints nothing.
void TPrintForskudsOpgoerelse::Opbyg(std::uint8_t sprog) {
  SaetSprog(sprog);
  HentBeregninger(b_);
  HentOversigt();
  TilfoejSidehovedOgFod(hp_, sprog);
  DefinerSideOverskrift();
  DefinerKorteKolonner();
  DefinerSektioner();
  SkrivSideOverskrift(kFoOpg, 100);
  SkrivKommuneBoks(true);
  SkrivSkattekort();
  HiPrintNT().AddBlankSection(stedKrop, 0.1);
  SkrivAfsnit103();
  TomLinje();
  HiPrintNT().NewPage();
  SkrivAfsnit105();
  TomLinje();
  SkrivBlok18927();
  SkrivBlok13054();
  SkrivBlok18959();
  SkrivFelt0344();
  SkrivBlok10230();
  SkrivBlok10231();
  SkrivSum10234();
  SkrivFelt0559();
  SkrivPost18935();
  SkrivAfsnit106();
  TomLinje();
  SkrivAfsnit107();
  HiPrintNT().StartBlockProtect();
  // Both business parts share one protected block. The second part, index 1, is added only when
  // DodSkifte() is exactly 2; any other value prints part 0 alone.
  SkrivVirksomhedsBeloeb(0, 2);
  if (b_.Stamdata.DodSkifte() == 2) SkrivVirksomhedsBeloeb(1, 2);
  HiPrintNT().StopBlockProtect();
  SkrivAfsnit114();
  Afslut();
}

// ---- the tax card

void TPrintForskudsOpgoerelse::SkrivKolonneOverskrifter(const std::vector<std::int32_t>& basisTekster) {
  // A negative number gives an empty cell and is never looked up, so {-1, 45, 46, -1, -1} fills
  // the five columns with texts in the second and third only. Callers pass five entries to match
  // the style.
  std::vector<std::string> celler;
  for (std::int32_t nr : basisTekster) celler.push_back(nr < 0 ? "" : HentBasisTekst(Sprog, nr));
  HiPrintNT().AddSection(stedKrop, "Korte5Koll", celler);
}

// Writes the card in three protected blocks: the percentages and amounts, the deduction per pay
// period, and the instalments, followed by a closing blank line. The last two tables are left out
// separately, so a card can have either, both or neither.
void TPrintForskudsOpgoerelse::SkrivSkattekort() {
  // Only a person the calculation made a tax card for: an estate gets none, and its zero figures would
  // read as a card with no deduction.
  const tax_calc::ResultatPerson& r = b_.R3[Person];
  if (r.SkattekortBeregnet == 0) return;
  TSektionsSkriver& s = HiPrintNT();

  s.StartBlockProtect();
  TomLinje();
  SkrivOverskriftCenter(kFoOpg, 101);
  TomLinje();
  SkrivAfsnitOverskrift(HentTekst(kFoOpg, Sprog, 102) + ":");
  // A card without a date of change prints the caption alone, not the placeholder of an empty date.
  const base::DayNo fra = b_.SkatRec.Dato("0366", Person);
  SkrivKorteKolonner(kBrgn, Sprog, 366, fra == 0 ? " " : Formater.DatoTekst(fra), false, 1);
  SkrivKorteKolonner(kBrgn, Sprog, 13091, Res(r.TraekPct), true, 2);
  SkrivKorteKolonner(kBrgn, Sprog, 13186, Res(r.TraekPctForhoejelse), true, 2);
  SkrivKorteKolonner(kBrgn, Sprog, 13092, Res(b_.R3, 13092), true, 2);
  SkrivKorteKolonner(kBrgn, Sprog, 13093, Res(b_.R3, 13093), true, 2);
  s.StopBlockProtect();

  // The deductions per pay period as the calculation made them from the unrounded daily one: the result
  // windows show the same figures.
  const std::string maaned = Res(r.MdlFradr);
  // The test is made on the formatted text, so an amount that is written as "0" counts as zero.
  // The monthly figure alone decides for the whole row of day, week, fortnight and month. The
  // blank line stands outside the test and is written even when the table is not.
  s.StartBlockProtect();
  TomLinje();
  if (maaned != "0") {
    SkrivKolonneOverskrifter({-1, 40, 41, 42, 43});
    s.AddSection(stedKrop, "LineKorte5Koll",
                 {HentBasisTekst(Sprog, 44), Res(r.DagFradr), Res(r.UgeFradr), Res(r.FjortendagsFradr), maaned});
  }
  s.StopBlockProtect();

  const std::string prRate = Res(r.BSkatRate);
  s.StartBlockProtect();
  TomLinje();
  // The instalment amount decides, not the number of instalments: with four instalments of "0"
  // neither the headings nor the row is written. The row has three cells and its own style, so the
  // last two heading cells stay empty.
  if (prRate != "0") {
    SkrivKolonneOverskrifter({-1, 45, 46, -1, -1});
    s.AddSection(stedKrop, "LineKorte3Koll", {HentTekst(kBrgn, Sprog, 13089), Res(r.BSkatAntalRater), prRate});
  }
  s.StopBlockProtect();

  s.StartBlockProtect();
  TomLinje();
  s.StopBlockProtect();
}

// ---- section 103: the taxes and the preliminary tax

void TPrintForskudsOpgoerelse::SkrivAfsnit103() {
  // Almost everything here is read from R3, but a few lines further down come from R1 and R2, so a
  // figure cannot be moved into one of the loops without checking which result it belongs to.
  const tax_calc::ResultatRec& r3 = b_.R3;
  TSektionsSkriver& s = HiPrintNT();
  s.StartBlockProtect();
  SkrivOverskriftCenter(kFoOpg, 103);
  TomLinje();
  SkrivAfsnitOverskrift(HentTekst(kFoOpg, Sprog, 104) + ":");
  // The last argument of Linje is true for a line that is printed even when its amount is zero,
  // and false for one that is then dropped. The loops group only neighbouring lines that share
  // this setting, since the order of the calls is the printed order.
  for (std::int32_t nr : {13116, 13322}) Linje(nr, Res(r3, nr), 1, true);
  Linje(13324, Res(r3, 13324), 1, false);
  // The caption number and the figure number differ here: text 13495 stands beside result 13490.
  // The same goes for 13026 with 13395, 13019 with 13406 and 13025 with 13396, which is why these
  // lines are written out and not looped over.
  Linje(13495, Res(r3, 13490), 1, false);
  for (std::int32_t nr : {13450, 13325, 13327}) Linje(nr, Res(r3, nr), 1, true);
  Linje(13026, Res(r3, 13395), 1, false);
  Linje(13019, Res(r3, 13406), 1, false);
  Linje(13025, Res(r3, 13396), 1, false);
  for (std::int32_t nr : {13145, 13191, 13160}) Linje(nr, Res(r3, nr), 1, false);
  // The final taxes on dividends and interest belong to limited tax liability.
  if (b_.Stamdata.BegrPct(Person) != 0)
    for (std::int32_t nr : {13017, 13016}) Linje(nr, Res(r3, nr), 1, false);
  for (std::int32_t nr : {13424, 13425, 13426, 13427}) Linje(nr, Res(r3, nr), 1, false);
  Linje(576, Felt("0576", true, kEgetBeloeb), 1, false);
  Linje(10096, Sum(sum::SumPost10096, false, true), 1, false);
  for (std::int32_t nr : {13234, 13130}) Linje(nr, Res(r3, nr), 1, false);
  Linje(18967, Oversigt(18967, false, kEgetBeloeb), 1, false);
  for (std::int32_t nr : {13273, 13285}) Linje(nr, Res(r3, nr), 1, false);
  // The deceased's part-year reductions go with the taxes that the survivor of an undivided estate carries.
  for (std::int32_t nr : {13520, 13521}) Linje(nr, ResBo(b_.R1, nr, true), 1, false);
  for (std::int32_t nr : {13275, 13455, 13276, 13277, 13456, 13278, 13560, 13571})
    Linje(nr, Res(r3, nr, true), 1, false);
  Linje(13522, Res(b_.R2, 13522, true), 1, false);
  for (std::int32_t nr : {13015, 13118}) Linje(nr, Res(r3, nr, true), 1, false);
  // The rule closes column 1, where the individual taxes stand. From here on the amounts are in
  // column 2, beginning with the total 13033.
  s.AddSection(stedKrop, "LineBelobTopstregK1", {"", "", " "});
  Linje(13033, Res(r3, 13033), 2, true);
  SkrivStreg(2);
  Linje(1003, Felt("1003", true, kEgetBeloeb), 2, true);
  Linje(1004, Felt("1004", true, kEgetBeloeb), 2, true);
  Linje(364, Felt("0364", false, kEgetBeloeb), 2, false);
  Linje(13478, Res(r3, 13478, true), 2, false);
  SkrivStreg(2);
  Linje(18925, Oversigt(18925, false, kEgetBeloeb), 2, true);
  SkrivDobbeltstreg();
  TomLinje();
  Linje(13119, Res(r3, 13119), 2, true);
  TomLinje();
  Linje(18943, Oversigt(18943, false, kEgetBeloeb), 2, true);
  Linje(18944, Oversigt(18944, false, kEgetBeloeb), 2, true);
  s.StopBlockProtect();
}

// ---- the field blocks behind the taxes

void TPrintForskudsOpgoerelse::SkrivBlok(const Blok& blok) {
  bool detaljer = false;
  // One flag is carried through all the lines, so a single amount worth showing is enough to turn
  // the block on.
  for (const Post& l : blok.linjer) SkalVises(l.beloeb, detaljer, 2);
  if (!detaljer && !blok.altid) return;
  TSektionsSkriver& s = HiPrintNT();
  s.StartBlockProtect();
  if (!blok.aabningsFil.empty()) SkrivOverskriftCenter(blok.aabningsFil, blok.aabning);
  // The blank line is written in both cases, after the heading when there is one and as the only
  // opening when there is none.
  TomLinje();
  for (const Post& l : blok.linjer) Linje(l.tekst, l.beloeb, 1, false);
  // The rule is left out when no line printed, as there is nothing above it to add up. Block 13054
  // with only zero lines thus gives a blank line, its bold total and the closing rule. The cell
  // holding a single space places the rule: the third for the total column, the second for the
  // column of the lines.
  if (detaljer) {
    if (blok.stregUnderTotal)
      s.AddSection(stedKrop, "LineBelobTopstregK1", {"", "", " "});
    else
      s.AddSection(stedKrop, "LineBelobTopstregK1", {"", " ", ""});
  }
  SkrivFedTotal(kBrgn, blok.totalTekst, blok.total);
  if (blok.lukkestreg) s.AddSection(stedKrop, "LineBelobTopstregK2", {"", " ", ""});
  s.StopBlockProtect();
}

// Blok is filled by position: lines, altid, heading source and number, stregUnderTotal, total
// text, total and, where given, lukkestreg. A member inserted in the middle would shift the values
// in every caller. In each line the first number picks the caption and the string picks the field;
// they usually match apart from the leading zero, but caption 416 takes field 2416 and caption 208
// takes field 1208.
void TPrintForskudsOpgoerelse::SkrivAfsnit105() {
  const std::string rabat = Sum(sum::FriTlfAegteFaelleRabat, true);
  // The foreign social contributions are the person's own, also for an undivided estate.
  const std::string sociale = Sum(sum::SumPost10052, true, true), socialeGl = Sum(sum::SumPost10053, true, true);
  SkrivBlok({{{5201, Felt("5201")},       {10266, rabat},               {5207, Felt("5207")},
              {5210, Felt("5210")},       {5311, Felt("5311")},         {7243, Felt("7243")},
              {7260, Felt("7260")},       {7256, Felt("7256")},         {303, Felt("0303")},
              {1025, Felt("1025")},       {304, Felt("0304")},          {363, Felt("0363")},
              {305, Felt("0305")},        {306, Felt("0306")},          {309, Felt("0309")},
              {234, Felt("0234")},        {212, Felt("0212")},          {315, Felt("0315")},
              {216, Felt("0216")},        {317, Felt("0317")},          {223, Felt("0223")},
              {225, Felt("0225")},        {228, Felt("0228")},          {320, Felt("0320")},
              {229, Felt("0229")},        {250, Felt("0250")},          {253, Felt("0253")},
              {355, Felt("0355")},        {356, Felt("0356")},          {530, Felt("0530")},
              {533, Felt("0533")},        {215, Felt("0215")},          {235, Felt("0235")},
              {5473, Felt("5473")},       {416, Felt("2416", true)},    {436, Felt("0436", true)},
              {444, Felt("0444", true)},  {477, Felt("0477", true)},    {425, Felt("0425", true)},
              {426, Felt("0426", true)},  {437, Felt("0437", true)},    {459, Felt("0459", true)},
              {10052, sociale},           {10053, socialeGl},           {835, Felt("0835", true)},
              {422, Felt("0422", true)},  {208, Felt("1208")},          {18915, Oversigt(18915, false, kEgetBeloeb)},
              {5281, Felt("5281")},       {5287, Felt("5287")},         {290, Felt("0290")},
              {1290, Felt("1290")},       {5294, Felt("5294")},         {293, Felt("0293")},
              {5299, Felt("5299")},       {295, Felt("0295")},          {1295, Felt("1295")},
              {267, Felt("0267")},        {5272, Felt("5272")},         {274, Felt("0274")},
              {5282, Felt("5282")},       {5286, Felt("5286")},         {10264, Sum(sum::SumPost10264)}},
             true, kFoOpg, 105, true, 13052, Res(b_.R3, 13052)});
}

// Always printed, without a heading. Field 0835 is listed both here and in SkrivAfsnit105, where
// it is read with the flag set, so the two entries are not interchangeable.
void TPrintForskudsOpgoerelse::SkrivBlok18927() {
  SkrivBlok({{{233, Felt("0233")},
              {327, Felt("0327")},
              {328, Felt("0328")},
              {239, Felt("0239")},
              {330, Felt("0330")},
              {218, Felt("0218")},
              {247, Felt("0247")},
              {249, Felt("0249")},
              {217, Felt("0217")},
              {214, Felt("0214")},
              {254, Felt("0254")},
              {483, Felt("0483", true)},
              {481, Felt("0481", true)},
              {489, Felt("0489", true)},
              {485, Felt("0485", true)},
              {835, Felt("0835")},
              {18916, Oversigt(18916)},
              {285, Felt("0285")},
              {298, Felt("0298")},
              {13061, Res(b_.R3, 13061, true)}},
             true, "", 0, false, 18927, Oversigt(18927, false, kEgetBeloeb)});
}

void TPrintForskudsOpgoerelse::SkrivBlok13054() {
  // Limited liability changes only the caption of field 0419, from text 419 to 2419; the amount is
  // read in the same way.
  const bool begraenset = b_.Stamdata.FBegrSkpl();
  SkrivBlok({{{417, Felt("0417", true)},
              {10109, Sum(sum::LoftBeloebA, true)},
              {439, Felt("0439", true)},
              {458, Felt("2458", true)},
              {begraenset ? 2419 : 419, Felt("0419", true)},
              {429, Felt("0429", true)},
              {449, Felt("0449", true)},
              {411, Felt("0411", true)},
              {412, Felt("2412", true)},
              {447, Felt("0447", true)},
              {448, Felt("0448", true)},
              {456, Felt("0456", true)},
              {460, Felt("2460", true)},
              {464, Felt("0464", true)},
              {472, Felt("0472", true)},
              {438, Felt("0438", true)},
              {1438, Felt("1438", true)},
              {414, Felt("0414", true)},
              {413, Felt("0413", true)},
              {495, Felt("0495", true)},
              {496, Felt("0496", true)},
              {493, Felt("0493", true)},
              {450, Felt("0450", true)},
              {453, Felt("0453", true)},
              {595, Felt("0595", true)},
              {2490, Sum(sum::LoftGrundlagC, true)},
              {490, Sum(sum::LoftGrundlagB, true)},
              {10267, IngenSum()}},
             true, "", 0, false, 13054, Res(b_.R3, 13054, true), true});
}

// Written line by line because the amounts stand in column 2 and two rules split them: four lines
// lead to 13097, and two more lead to the total 18959. SkrivBlok has room for only one total.
void TPrintForskudsOpgoerelse::SkrivBlok18959() {
  TSektionsSkriver& s = HiPrintNT();
  s.StartBlockProtect();
  TomLinje();
  Linje(18919, Oversigt(18919, false, kEgetBeloeb), 2, true);
  Linje(13058, Res(b_.R3, 13058, true), 2, true);
  Linje(454, Felt("0454", true), 2, true);
  Linje(10070, Sum(sum::SumPost10070, false, true), 2, false);
  SkrivStreg(2);
  Linje(13097, Res(b_.R3, 13097), 2, true);
  // This figure is not in R3 like its neighbours but is taken from the table in
  // FremfoertUnderskud, and the line is dropped when it is zero.
  Linje(13231, Res(b_.FremfoertUnderskud.UnderskudAnvendt[1][Person]), 2, false);
  Linje(13111, Res(b_.R3, 13111), 2, true);
  SkrivStreg(2);
  Linje(18959, Oversigt(18959), 2, true);
  TomLinje();
  s.StopBlockProtect();
}

void TPrintForskudsOpgoerelse::SkrivEnkeltLinje(std::int32_t tekst, const std::string& beloeb, bool luftFoer,
                                                bool luftEfter) {
  // The test comes before anything is written, so a zero amount leaves no blank lines behind
  // either.
  bool vis = false;
  SkalVises(beloeb, vis, 2);
  if (!vis) return;
  HiPrintNT().StartBlockProtect();
  if (luftFoer) TomLinje();
  Linje(tekst, beloeb, 2, false);
  if (luftEfter) TomLinje();
  HiPrintNT().StopBlockProtect();
}

// Field 0344 asks for no blank lines because SkrivBlok18959 ends with one and whichever block
// prints next opens with one. Field 0559 follows the double rule of SkrivSum10234 and therefore
// brings its own.
void TPrintForskudsOpgoerelse::SkrivFelt0344() { SkrivEnkeltLinje(344, Felt("0344"), false, false); }
void TPrintForskudsOpgoerelse::SkrivFelt0559() { SkrivEnkeltLinje(559, Felt("0559"), true, false); }
void TPrintForskudsOpgoerelse::SkrivPost18935() { SkrivEnkeltLinje(18935, Oversigt(18935), true, true); }

// The field lines from AktieFelter1 come first and the sums after them. SumPost10161 is used here
// with the flag set and in SkrivBlok10231 without it. The block disappears with its total when all
// lines are zero.
void TPrintForskudsOpgoerelse::SkrivBlok10230() {
  namespace a = aktie;
  std::vector<Post> linjer = AktieFelter1();
  linjer.insert(linjer.end(), {{10160, EgenSum(a::SumPost10160)},
                               {10161, EgenSum(a::SumPost10161, true)},
                               {10163, EgenSum(a::SumPost10163)},
                               {10180, EgenSum(a::SumPost10180, true)},
                               {10182, EgenSum(a::SumPost10182)},
                               {10184, EgenSum(a::SumPost10184, true)},
                               {10188, EgenSum(a::SumPost10188)},
                               {10189, EgenSum(a::SumPost10189, true)},
                               {10190, EgenSum(a::SumPost10190, true)},
                               {10191, EgenSum(a::SumPost10191, true)},
                               {10192, EgenSum(a::SumPost10192, true)},
                               {10235, EgenSum(a::SumPost10235)}});
  SkrivBlok({linjer, false, "", 0, true, 10230, EgenSum(a::SumPost10230)});
}

void TPrintForskudsOpgoerelse::SkrivBlok10231() {
  namespace a = aktie;
  std::vector<Post> linjer = AktieFelter2();
  linjer.insert(linjer.end(), {{10161, EgenSum(a::SumPost10161)},
                               {10162, EgenSum(a::SumPost10162)},
                               {10164, EgenSum(a::SumPost10164)},
                               {10183, EgenSum(a::SumPost10183, true)},
                               {10186, EgenSum(a::SumPost10186)}});
  SkrivBlok({linjer, false, "", 0, true, 10231, EgenSum(a::SumPost10231)});
}

// Printed without any test, so the net figure appears even when both share blocks above were left
// out.
void TPrintForskudsOpgoerelse::SkrivSum10234() {
  HiPrintNT().StartBlockProtect();
  TomLinje();
  SkrivStreg(2);
  SkrivFedTotal(kBrgn, 10234, EgenSum(aktie::NettoAktieIndkomst));
  SkrivDobbeltstreg();
  HiPrintNT().StopBlockProtect();
}

void TPrintForskudsOpgoerelse::SkrivAfsnit106() {
  // The amounts are fetched once and used for both the test and the lines. If 18926 is zero and
  // 18928 is 500, the heading prints with the second line alone.
  const std::string v18926 = Oversigt(18926), v18928 = Oversigt(18928);
  bool vis = false;
  SkalVises(v18926, vis, 2);
  SkalVises(v18928, vis, 2);
  if (!vis) return;
  HiPrintNT().StartBlockProtect();
  TomLinje();
  SkrivOverskriftVenstre(HentTekst(kFoOpg, Sprog, 106) + ":");
  Linje(18926, v18926, 2, false);
  Linje(18928, v18928, 2, false);
  HiPrintNT().StopBlockProtect();
}

void TPrintForskudsOpgoerelse::SkrivAfsnit107() {
  const tax_calc::ResultatRec& r3 = b_.R3;
  // The same list serves the test and the printing, so a line added here counts in both. The
  // section writes no blank line of its own; Opbyg puts one in front of it.
  const std::vector<Post> linjer = {{360, Felt("0360")},        {353, Felt("0353")},        {361, Felt("0361")},
                                    {342, Felt("0342")},        {13135, Res(r3, 13135)},    {13136, Res(r3, 13136)},
                                    {13138, Res(r3, 13138)},    {365, Felt("0365")},        {2003, Felt("2003")}};
  bool vis = false;
  for (const Post& l : linjer) SkalVises(l.beloeb, vis, 2);
  if (!vis) return;
  HiPrintNT().StartBlockProtect();
  SkrivAfsnitOverskrift(HentTekst(kFoOpg, Sprog, 107) + ":");
  for (const Post& l : linjer) Linje(l.tekst, l.beloeb, 2, false);
  HiPrintNT().StopBlockProtect();
}

void TPrintForskudsOpgoerelse::SkrivAfsnit114() {
  // Only a person for whom ErDelaar holds gets this section, and its lines then print even when
  // zero.
  if (!ErDelaar(b_.Stamdata, Person)) return;
  const tax_calc::ResultatRec& r2 = b_.R2;
  HiPrintNT().StartBlockProtect();
  TomLinje();
  SkrivOverskriftCenter(kFoOpg, 114);
  TomLinje();
  Linje(13084, Res(r2, 13084), 2, true);
  Linje(13047, Res(r2, 13047), 2, true);
  Linje(13050, Omregningsfaktor(r2), 2, true);
  // The caption 13097 is also used in SkrivBlok18959, there with result 13097 from R3; here it
  // stands beside result 13180 from R2.
  Linje(13097, Res(r2, 13180), 2, true);
  HiPrintNT().StopBlockProtect();
}

void UdskrivForskudsOpgoerelseTil(const UdskriftsOpgave& opgave, print::THiPrintNT& hp) {
  TPrintForskudsOpgoerelse opgoerelse(hp, opgave.Beregning);
  // Person has to be set before Opbyg, which reads the person's results while it writes. The
  // assessment object lives only for this call, and the pages go to the caller's hp.
  opgoerelse.Person = opgave.Person;
  opgoerelse.Opbyg(opgave.Sprog);
}

}  // namespace quarel::tax_printouts
