/*
 * Builds one person's annual tax statement as a sequence of printed sections: heading, residual or
 * overpaid tax, income blocks, part-year conversion, tax computation and settlement.
 * UdskrivAarsopgoerelseTil sets the person, then Opbyg runs the sections in print order against
 * the shared calculation b_. Amounts are fetched as formatted strings, mostly paired with a text
 * number in a Post, and the block writers decide from those strings what is worth printing. Totals
 * are fetched ready-made and not added up from the lines above them, so adding or removing a line
 * leaves the total as it was. Block protection is opened and closed around the groups of lines
 * that belong together.
 */
#include "tax_printouts/udskriv_aarsopgoerelse.h"

#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/sums_record.h"
#include "tax_calc/results/voluntary_payments.h"
#include "tax_printouts/aktie_summer.h"
#include "tax_printouts/form_print.h"

namespace quarel::tax_printouts {
namespace {

namespace sum = tax_calc::sum;

// Text groups: headings are looked up in kAaOpg, the bold totals in kBrgn. A number has a meaning
// only together with its group.
const std::string kAaOpg = "aaopg";
const std::string kBrgn = "brgn";

}  // namespace

// The order of the calls is the order on paper. Language, header and footer, and the section
// definitions come first because everything after them adds sections to the printer.
void TPrintAarsopgoerelse::Opbyg(std::uint8_t sprog) {
  SaetSprog(sprog);
  TilfoejSidehovedOgFod(hp_, sprog);
  DefinerSideOverskrift();
  DefinerSektioner();
  SkrivSideOverskrift(kAaOpg, 100);
  // Stays ahead of the sections, which read R1, R2, R3 and the master data straight from b_.
  HentBeregninger(b_);
  SkrivKommuneBoks(false);
  SkrivIndledning();
  SkrivAfsnit115();
  SkrivVirksomhedsBeloeb(0, 1);
  // The business amounts are written a second time, with first argument 1, only when DodSkifte is
  // 2; any other value gives the single call above.
  if (b_.Stamdata.DodSkifte() == 2) SkrivVirksomhedsBeloeb(1, 1);
  SkrivAfsnit120();
  SkrivAfsnit102();
  Afslut();
}

// ---- section 101: the residual or overpaid tax at the top

void TPrintAarsopgoerelse::SkrivIndledning() {
  // HentOversigt is called here and in no later section, although those use Oversigt and Oversigt3
  // as well. This section therefore has to stay in front of them.
  HentOversigt();
  const std::string over = Oversigt(18949, false, kEgetBeloeb), under = Oversigt(18950, false, kEgetBeloeb);
  TSektionsSkriver& s = HiPrintNT();
  s.StartBlockProtect();
  TomLinje();
  SkrivOverskriftCenter(kAaOpg, 101);
  TomLinje();
  const double overskydende = -b_.R3[Person].RestOverSkat;
  if (overskydende >= 0) SkrivBeloebLinje(kAaOpg, Sprog, 184, Res(overskydende), 1, 2);
  Linje(18949, over, 2, false);
  Linje(18950, under, 2, false);
  s.StopBlockProtect();
}

// ---- the income blocks

void TPrintAarsopgoerelse::SkrivAfsnit115() {
  TSektionsSkriver& s = HiPrintNT();
  s.StartBlockProtect();
  TomLinje();
  SkrivOverskriftCenter(kAaOpg, 115);
  TomLinje();
  SkrivBlok15015();
  SkrivBlok18917();
  SkrivBlok18918();
  SkrivBlok13054();
  SkrivBlok18959();
  // The guard has to be here, since SkrivBlok18979 writes its bold total without testing whether
  // there is an amount.
  if (b_.Stamdata.Pgf48E(Person)) SkrivBlok18979();
  SkrivBlok10230();
  SkrivBlok10231();
  // Written even when both share blocks before it left themselves out.
  SkrivSum10234();
  SkrivAfsnit117();
  SkrivAfsnit118();
  s.StopBlockProtect();
}

// Writes a sub-block only when a line or the total has something to show. Lines of 300 and 200
// with total 500 give two lines, a rule and the total; no line amounts with total 500 give the
// total alone, without a rule.
void TPrintAarsopgoerelse::SkrivDelblok(const std::vector<Post>& linjer, std::int32_t totalTekst,
                                        const std::string& total) {
  // One flag is carried through the whole loop, so a single amount worth showing is enough to
  // raise it.
  bool detaljer = false;
  for (const Post& l : linjer) SkalVises(l.beloeb, detaljer, 2);
  // Starts from the detail flag, so that lines which cancel each other out, such as 300 and -300,
  // still keep the block when the total has nothing to show.
  bool vis = detaljer;
  SkalVises(total, vis, 2);
  if (!vis) return;
  HiPrintNT().StartBlockProtect();
  for (const Post& l : linjer) Linje(l.tekst, l.beloeb, 1, false);
  if (detaljer) SkrivStreg(1);
  Linje(totalTekst, total, 2, false);
  HiPrintNT().StopBlockProtect();
}

// Labour market contribution bases in three sub-blocks: wage earners, other B income and the
// self-employed. Each may vanish on its own, but the rule and the bold total 15015 are written in
// any case.
void TPrintAarsopgoerelse::SkrivBlok15015() {
  const auto& a = b_.PersonAfledt;
  using B = tax_calc::PersonAfledtBlok;
  // The field is chosen by pointer to member, so one lambda serves all lines: am(&B::AfledtA)
  // takes AfledtA from both element 1 and element 2 and lets FormaterHelDelBeloeb make one text of
  // them. Element 0 is not used.
  const auto am = [&](double B::*felt, bool vend = false) {
    return FormaterHelDelBeloeb(kBoRegel, Person, a[1].*felt, a[2].*felt, 12, 0, vend);
  };
  SkrivDelblok({{15001, am(&B::AMGrundlagLoen)},
                {15003, am(&B::AMFradragPension)},
                {15002, am(&B::AMGrundlagOverGraense)},
                {15047, am(&B::AMGrundlag1311)},
                {15048, am(&B::AMGrundlagUdland)},
                {15008, am(&B::AfledtA)},
                {15023, am(&B::AfledtB)}},
               15011, am(&B::AMGrundlagA));
  SkrivDelblok({{15024, am(&B::AMGrundlagB)}}, 15025, am(&B::AMGrundlagBKopi));
  // The contribution base of the self-employed: the business's own part as the base before and the
  // amounts kept out of it, then the spouse's share and fields 0280 with 0292 and 0232.
  SkrivDelblok({{10040, Sum(sum::SumPost10040)},
                {10041, Sum(sum::SumPost10041, true)},
                {15006, am(&B::AMGrundlagC2)},
                {15009, am(&B::AMGrundlagC3)},
                {15044, am(&B::AMGrundlagC4)}},
               15014, am(&B::AfledtD));
  SkrivStreg(2);
  SkrivFedTotal(kBrgn, 15015, am(&B::AfledtC));
  SkrivDobbeltstreg();
  TomLinje();
  // Closes the block the income section opened; the section's own close then finds none open.
  HiPrintNT().StopBlockProtect();
}

// Unlike SkrivDelblok, this writes the bold total whatever the lines hold and opens no block
// protection; the caller does that. Only the rule above the total depends on the lines, so a block
// without amounts shrinks to its total.
void TPrintAarsopgoerelse::SkrivBlokMedTotal(const std::vector<Post>& linjer, std::int32_t totalTekst,
                                             const std::string& total) {
  bool detaljer = false;
  for (const Post& l : linjer) {
    // Testing and printing share one pass because the total is written regardless; Linje itself
    // drops a line without an amount.
    SkalVises(l.beloeb, detaljer, 2);
    Linje(l.tekst, l.beloeb, 1, false);
  }
  if (detaljer) SkrivStreg(1);
  SkrivFedTotal(kBrgn, totalTekst, total);
}

// In each pair the number picks the printed text and the string picks the amount. They usually
// agree, but text 5202 shows field 8201 and text 416 shows field 2416, so neither can be derived
// from the other. The list order is the print order.
void TPrintAarsopgoerelse::SkrivBlok18917() {
  HiPrintNT().StartBlockProtect();
  const std::string rabat = Sum(sum::FriTlfAegteFaelleRabat, true);
  const std::string sociale = Sum(sum::SumPost10052, true), socialeGl = Sum(sum::SumPost10053, true);
  SkrivBlokMedTotal(
      {{5202, Felt("8201")},        {10266, rabat},               {5311, Felt("5311")},
       {5272, Felt("5272")},        {1025, Felt("1025")},         {18957, Oversigt(18957)},
       {267, Felt("0267")},         {274, Felt("0274")},          {229, Felt("0229")},
       {5207, Felt("5207")},        {5210, Felt("5210")},         {212, Felt("0212")},
       {7243, Felt("7243")},        {7260, Felt("7260")},         {7256, Felt("7256")},
       {347, Felt("0347")},         {250, Felt("0250")},          {253, Felt("0253")},
       {355, Felt("0355")},         {356, Felt("0356")},          {530, Felt("0530")},
       {215, Felt("0215")},         {235, Felt("0235")},          {533, Felt("0533")},
       {5473, Felt("5473")},        {5281, Felt("5281")},         {5287, Felt("5287")},
       {223, Felt("0223")},         {225, Felt("0225")},          {320, Felt("0320")},
       {290, Felt("0290")},         {1290, Felt("1290")},         {5294, Felt("5294")},
       {293, Felt("0293")},         {5299, Felt("5299")},         {295, Felt("0295")},
       {1295, Felt("1295")},        {5282, Felt("5282")},         {5286, Felt("5286")},
       {416, Felt("2416", true)},   {436, Felt("0436", true)},    {444, Felt("0444", true)},
       {477, Felt("0477", true)},   {425, Felt("0425", true)},    {426, Felt("0426", true)},
       {437, Felt("0437", true)},   {491, Felt("0491", true)},    {475, Felt("0475", true)},
       {459, Felt("0459", true)},   {10052, sociale},             {10053, socialeGl},
       {835, Felt("0835", true)},   {422, Felt("0422", true)},    {1208, Felt("1208")},
       {18915, Oversigt(18915)},    {10264, Sum(sum::SumPost10264)}},
      18917, Oversigt(18917));
  HiPrintNT().StopBlockProtect();
}

// Field 0835 is entered here without the sign flag and in SkrivBlok18917 with it, so the two
// entries belong together when either is changed. Text 485 shows field 8485.
void TPrintAarsopgoerelse::SkrivBlok18918() {
  HiPrintNT().StartBlockProtect();
  TomLinje();
  SkrivBlokMedTotal({{233, Felt("0233")},
                     {327, Felt("0327")},
                     {328, Felt("0328")},
                     {239, Felt("0239")},
                     {330, Felt("0330")},
                     {214, Felt("0214")},
                     {247, Felt("0247")},
                     {217, Felt("0217")},
                     {218, Felt("0218")},
                     {346, Felt("0346")},
                     {249, Felt("0249")},
                     {254, Felt("0254")},
                     {835, Felt("0835")},
                     {18916, Oversigt(18916)},
                     {483, Felt("0483", true)},
                     {481, Felt("0481", true)},
                     {482, Felt("0482", true)},
                     {489, Felt("0489", true)},
                     {485, Felt("8485", true)},
                     {298, Felt("0298")},
                     {285, Felt("0285")},
                     {13061, Res(b_.R3, 13061, true)}},
                    18918, Oversigt(18918));
  HiPrintNT().StopBlockProtect();
}

void TPrintAarsopgoerelse::SkrivBlok13054() {
  HiPrintNT().StartBlockProtect();
  TomLinje();
  // Limited tax liability changes only the wording of one line: text 2419 instead of 419. The
  // amount is field 0419 in both cases.
  const bool begraenset = b_.Stamdata.FBegrSkpl();
  SkrivBlokMedTotal({{417, Felt("0417", true)},
                     {10109, Sum(sum::LoftBeloebA, true)},
                     {439, Felt("0439", true)},
                     {458, Felt("2458", true)},
                     {begraenset ? 2419 : 419, Felt("0419", true)},
                     {429, Felt("0429", true)},
                     {449, Felt("0449", true)},
                     {411, Felt("8411", true)},
                     {412, Felt("2412", true)},
                     {447, Felt("0447", true)},
                     {448, Felt("0448", true)},
                     {456, Felt("0456", true)},
                     {460, Felt("2460", true)},
                     {464, Felt("0464", true)},
                     {497, Felt("0497", true)},
                     {472, Felt("0472", true)},
                     {438, Felt("0438", true)},
                     {1438, Felt("1438", true)},
                     {414, Felt("0414", true)},
                     {413, Felt("0413", true)},
                     {495, Felt("0495", true)},
                     {493, Felt("0493", true)},
                     {496, Felt("0496", true)},
                     {450, Felt("0450", true)},
                     {453, Felt("0453", true)},
                     {595, Felt("0595", true)},
                     {2490, Sum(sum::LoftGrundlagC, true)},
                     {490, Sum(sum::LoftGrundlagB, true)},
                     {10267, IngenSum()}},
                    13054, Res(b_.R3, 13054, true));
  SkrivStreg(2);
  HiPrintNT().StopBlockProtect();
}

void TPrintAarsopgoerelse::SkrivBlok18959() {
  TSektionsSkriver& s = HiPrintNT();
  s.StartBlockProtect();
  Linje(18919, Oversigt(18919), 2, true);
  Linje(13058, Res(b_.R3, 13058, true), 2, true);
  Linje(454, Felt("0454", true), 2, false);
  Linje(10070, Sum(sum::SumPost10070), 2, false);
  SkrivStreg(2);
  Linje(13097, Res(b_.R3, 13097), 2, true);
  // This amount comes from the record of losses carried forward, not from R3 as the neighbouring
  // lines do.
  Linje(13231, Res(b_.FremfoertUnderskud.UnderskudAnvendt[1][Person]), 2, false);
  Linje(13111, Res(b_.R3, 13111), 2, true);
  SkrivStreg(2);
  Linje(18959, Oversigt(18959), 2, true);
  TomLinje();
  s.StopBlockProtect();

  // The pension lines form a separate block after the calculation and enter none of its subtotals.
  // The block above is already closed, so the early return leaves nothing open. Texts 546 and 547
  // show fields 2546 and 2547.
  const std::vector<Post> pension = {
      {546, Felt("2546")}, {547, Felt("2547")}, {628, Felt("0628")}, {629, Felt("0629")}};
  bool vis = false;
  for (const Post& l : pension) SkalVises(l.beloeb, vis, 2);
  if (!vis) return;
  s.StartBlockProtect();
  for (const Post& l : pension) Linje(l.tekst, l.beloeb, 2, false);
  TomLinje();
  s.StopBlockProtect();
}

// Reached only when Pgf48E holds for the person. The four lines need an amount to appear; the rule
// and the total do not.
void TPrintAarsopgoerelse::SkrivBlok18979() {
  HiPrintNT().StartBlockProtect();
  Linje(5334, Felt("5334"), 2, false);
  Linje(335, Felt("0335"), 2, false);
  Linje(7336, Felt("7336"), 2, false);
  Linje(463, Felt("0463", true), 2, false);
  SkrivStreg(2);
  SkrivFedTotal(kBrgn, 18979, Oversigt(18979));
  TomLinje();
  HiPrintNT().StopBlockProtect();
}

void TPrintAarsopgoerelse::SkrivBlok10230() {
  namespace a = aktie;
  std::vector<Post> linjer = AktieFelter1();
  // The sums follow the entered fields from AktieFelter1. Sum 10161 is deducted here and added in
  // SkrivBlok10231: a covered loss of 2000 stands as -2000 in this block and 2000 in the next, so
  // both entries must be kept in step.
  linjer.insert(linjer.end(), {{10160, EgenSum(a::SumPost10160)},
                               {10180, EgenSum(a::SumPost10180, true)},
                               {10182, EgenSum(a::SumPost10182)},
                               {10189, EgenSum(a::SumPost10189, true)},
                               {10190, EgenSum(a::SumPost10190, true)},
                               {10194, EgenSum(a::SumPost10194)},
                               {10195, EgenSum(a::SumPost10195)},
                               {10184, EgenSum(a::SumPost10184, true)},
                               {10188, EgenSum(a::SumPost10188)},
                               {10161, EgenSum(a::SumPost10161, true)},
                               {10163, EgenSum(a::SumPost10163)},
                               {10235, EgenSum(a::SumPost10235)}});
  SkrivAktieBlok(linjer, 10230, EgenSum(a::SumPost10230));
}

void TPrintAarsopgoerelse::SkrivBlok10231() {
  namespace a = aktie;
  std::vector<Post> linjer = AktieFelter2();
  // The loss of group 2 that the group-1 gains covered: taken from group 1 above, added back here.
  linjer.insert(linjer.end(), {{10183, EgenSum(a::SumPost10183, true)},
                               {10186, EgenSum(a::SumPost10186)},
                               {10161, EgenSum(a::SumPost10161)},
                               {10162, EgenSum(a::SumPost10162)},
                               {10164, EgenSum(a::SumPost10164)}});
  SkrivAktieBlok(linjer, 10231, EgenSum(a::SumPost10231));
}

// Only the lines decide whether the block appears; a total without any line to show is left out,
// which differs from SkrivDelblok. Once past the test, SkrivBlokMedTotal makes the same one again,
// so the rule is drawn above the total.
void TPrintAarsopgoerelse::SkrivAktieBlok(const std::vector<Post>& linjer, std::int32_t totalTekst,
                                          const std::string& total) {
  bool vis = false;
  for (const Post& l : linjer) SkalVises(l.beloeb, vis, 2);
  if (!vis) return;
  HiPrintNT().StartBlockProtect();
  TomLinje();
  SkrivBlokMedTotal(linjer, totalTekst, total);
  HiPrintNT().StopBlockProtect();
}

// The net share income is a sum of its own, not the two group totals added here.
void TPrintAarsopgoerelse::SkrivSum10234() {
  HiPrintNT().StartBlockProtect();
  TomLinje();
  SkrivStreg(2);
  SkrivFedTotal(kBrgn, 10234, EgenSum(aktie::NettoAktieIndkomst));
  SkrivDobbeltstreg();
  HiPrintNT().StopBlockProtect();
}

void TPrintAarsopgoerelse::SkrivAfsnit117() {
  // Fetched once, so the test and the printed line use the same text. The heading is written only
  // after the test and never stands without its line.
  const std::string v559 = Felt("0559");
  bool vis = false;
  SkalVises(v559, vis, 2);
  if (!vis) return;
  HiPrintNT().StartBlockProtect();
  SkrivOverskriftVenstre(HentTekst(kAaOpg, Sprog, 117) + ":");
  Linje(559, v559, 2, false);
  TomLinje();
  HiPrintNT().StopBlockProtect();
}

// Fields 0454 and 0576 are repeated here without the sign flag; they are deducted in
// SkrivBlok18959 and SkrivAfsnit104. One amount is enough for the heading, and lines without an
// amount are dropped one by one.
void TPrintAarsopgoerelse::SkrivAfsnit118() {
  const std::vector<Post> linjer = {
      {454, Felt("0454")}, {455, Felt("0455")}, {576, Felt("0576")}, {467, Felt("0467")}, {465, Felt("0465")}};
  bool vis = false;
  for (const Post& l : linjer) SkalVises(l.beloeb, vis, 2);
  if (!vis) return;
  HiPrintNT().StartBlockProtect();
  SkrivOverskriftVenstre(HentTekst(kAaOpg, Sprog, 118) + ":");
  for (const Post& l : linjer) Linje(l.tekst, l.beloeb, 2, false);
  TomLinje();
  HiPrintNT().StopBlockProtect();
}

// ---- section 120: a liability period shorter than the year

void TPrintAarsopgoerelse::SkrivAfsnit120() {
  // Persons with limited tax liability are left out even when their period is shorter than the
  // year.
  if (!ErDelaar(b_.Stamdata, Person) || b_.Stamdata.FBegrSkpl()) return;
  const std::vector<Post> linjer = {{13084, ResBo(b_.R1, 13084)},
                                    {13047, ResBo(b_.R1, 13047)},
                                    {13050, Omregningsfaktor(b_.R1)},
                                    {13180, ResBo(b_.R1, 13180)}};
  bool vis = false;
  for (const Post& l : linjer) SkalVises(l.beloeb, vis, 2);
  if (!vis) return;
  HiPrintNT().StartBlockProtect();
  TomLinje();
  SkrivOverskriftCenter(kAaOpg, 120);
  TomLinje();
  // The test above asks for just one amount, but here all four lines are printed, zeros included:
  // if only 13084 has an amount, 13047, 13050 and 13180 still follow.
  for (const Post& l : linjer) Linje(l.tekst, l.beloeb, 2, true);
  HiPrintNT().StopBlockProtect();
}

// ---- section 102: the tax computation

void TPrintAarsopgoerelse::SkrivAfsnit102() {
  // This block covers the main heading and SkrivAfsnit103, which opens none of its own. It is
  // closed before SkrivAfsnit104, which does open one.
  HiPrintNT().StartBlockProtect();
  TomLinje();
  SkrivOverskriftCenter(kAaOpg, 102);
  TomLinje();
  SkrivAfsnit103();
  TomLinje();
  HiPrintNT().StopBlockProtect();
  SkrivAfsnit104();
  SkrivAfsnit105();
}

void TPrintAarsopgoerelse::SkrivAfsnit103() {
  const tax_calc::ResultatRec& r3 = b_.R3;
  SkrivOverskriftVenstre(HentTekst(kAaOpg, Sprog, 103) + ":");
  Linje(361, Felt("0361"), 1, true);
  Linje(342, Felt("0342"), 1, true);
  Linje(13135, Res(r3, 13135), 1, true);
  // No amount of their own in this calculation: printed only when there is one, never as a 0.
  Linje(13136, Res(r3, 13136), 1, false);
  Linje(13138, Res(r3, 13138), 1, false);
  Linje(1003, Felt("1003"), 1, false);
  Linje(1004, Felt("1004"), 1, false);
  Linje(10238, Sum(sum::Felt0825Andel), 1, false);
  Linje(10239, Sum(sum::Felt0931Andel), 1, false);
  Linje(232, Felt("0232"), 1, false);
  Linje(945, Felt("0945"), 1, false);
  Linje(1006, Felt("1006"), 1, false);
  Linje(364, Felt("0364", true), 1, false);
  Linje(1009, Felt("1009", true), 1, false);
  Linje(1016, Felt("1016"), 1, false);
  Linje(8888, Felt("8888"), 1, false);
  Linje(13478, Res(r3, 13478), 1, false);
  SkrivFrivilligeIndbetalinger();
  SkrivStreg(1);
  Linje(13034, Res(r3, 13034), 2, true);
  TomLinje();
  Linje(13464, Res(r3, 13464), 2, false);
  Linje(13465, Res(r3, 13465), 2, false);
  Linje(13466, Res(r3, 13466, true), 2, false);
}

void TPrintAarsopgoerelse::SkrivFrivilligeIndbetalinger() {
  // Fills b_.FrivilligeIndbetalinger for this person, so it must run before the list and the
  // interest rate are read below.
  tax_calc::IndlaesFrivilligeIndbetalinger(b_, Person);
  const tax_calc::FrivilligeIndbetalingerType& f = b_.FrivilligeIndbetalinger;
  for (const tax_calc::FrivilligIndbetalingRec& i : f.Liste) {
    // Each payment takes two lines, first the date and amount, then the interest. They go directly
    // to the printer instead of through Linje, so zero amounts are not filtered here; an empty
    // list prints nothing. The last column stays blank.
    HiPrintNT().AddSection(stedKrop, "LineBelobK1K2",
                           {HentBasisTekst(Sprog, 92) + " " + Formater.DatoTekst(i.Dato), Res(i.Indbetaling), ""});
    // The yearly rate is held as a fraction and multiplied by 100 for print: 0.035 is passed on as
    // 3.5.
    HiPrintNT().AddSection(stedKrop, "LineBelobK1K2",
                           {HentBasisTekst(Sprog, 93) + " " + FormaterTal(false, 12, f.AarsRenteSats * 100, 2) +
                                HentBasisTekst(Sprog, 94) + " " + std::to_string(i.Dage) + " " +
                                HentBasisTekst(Sprog, 95),
                            Res(i.Rente, true), ""});
  }
}

// Lists the computed taxes, then the reductions, down to the tax 18929 and the resulting overpaid
// or residual tax. The last argument of Linje tells the lines that are printed even as 0 from
// those that need an amount.
void TPrintAarsopgoerelse::SkrivAfsnit104() {
  const tax_calc::ResultatRec& r3 = b_.R3;
  HiPrintNT().StartBlockProtect();
  SkrivOverskriftVenstre(HentTekst(kAaOpg, Sprog, 104) + ":");
  for (std::int32_t nr : {13116, 13322}) Linje(nr, Res(r3, nr), 1, true);
  Linje(13324, Res(r3, 13324), 1, false);
  // Text number and result number differ on purpose of wording only: text 13495 shows result
  // 13490, and below 13026 shows 13395, 13019 shows 13406 and 13025 shows 13396.
  Linje(13495, Res(r3, 13490), 1, false);
  for (std::int32_t nr : {13450, 13325, 13327}) Linje(nr, Res(r3, nr), 1, true);
  Linje(13026, Res(r3, 13395), 1, false);
  Linje(13019, Res(r3, 13406), 1, false);
  Linje(13025, Res(r3, 13396), 1, false);
  for (std::int32_t nr : {13145, 13191, 13160}) Linje(nr, Res(r3, nr), 1, false);
  // A percentage of 0 suppresses the line even if R3 holds an amount for it.
  if (b_.Stamdata.BegrPct(Person) != 0) Linje(13017, Res(r3, 13017), 1, false);
  for (std::int32_t nr : {13424, 13425, 13426, 13427}) Linje(nr, Res(r3, nr), 1, false);
  Linje(576, Felt("0576", true), 1, false);
  Linje(10096, Sum(sum::SumPost10096), 1, false);
  for (std::int32_t nr : {13234, 13130}) Linje(nr, Res(r3, nr), 1, false);
  Linje(18967, Oversigt(18967, false, kEgetBeloeb), 1, false);
  for (std::int32_t nr : {13471, 13273, 13285}) Linje(nr, Res(r3, nr), 1, false);
  // The deceased's part-year reductions go with the taxes that the survivor of an undivided estate carries.
  for (std::int32_t nr : {13520, 13521}) Linje(nr, ResBo(b_.R1, nr, true), 1, false);
  for (std::int32_t nr : {13275, 13455, 13276, 13277, 13456, 13278, 13560, 13571})
    Linje(nr, Res(r3, nr, true), 1, false);
  // Taken from R2, while the reductions around it come from R3.
  Linje(13522, Res(b_.R2, 13522, true), 1, false);
  for (std::int32_t nr : {13015, 13118, 13263}) Linje(nr, Res(r3, nr, true), 1, false);
  SkrivStreg(1);
  Linje(18929, Oversigt(18929, false, kEgetBeloeb), 2, true);
  SkrivStreg(2);
  const auto& o = Oversigt3();
  // The summary holds both as amounts of their own: the overpaid line stands unless there is residual tax.
  if (o.RestskatFoerTillaeg[Person] <= 0) Linje(18922, Oversigt(18922, false, kEgetBeloeb), 2, true);
  if (o.RestskatFoerTillaeg[Person] > 0) Linje(18923, Oversigt(18923, false, kEgetBeloeb), 2, true);
  SkrivDobbeltstreg();
  HiPrintNT().StopBlockProtect();
}

// Settles the result of SkrivAfsnit104 with its supplement. Both tests are strict, so a person
// with neither overpaid nor residual tax gets no heading and no settlement, only the two closing
// lines.
void TPrintAarsopgoerelse::SkrivAfsnit105() {
  const auto& o = Oversigt3();
  const bool overskydende = o.OverskydendeFoerTillaeg[Person] > 0, restskat = o.RestskatFoerTillaeg[Person] > 0;
  TSektionsSkriver& s = HiPrintNT();
  if (overskydende || restskat) {
    s.StartBlockProtect();
    TomLinje();
    SkrivOverskriftVenstre(HentTekst(kAaOpg, Sprog, 105) + ":");
    // Prints amount before, supplement and amount after as one calculation. All three lines are
    // forced, so a supplement of 0 is still shown between the two amounts.
    const auto afregning = [&](std::int32_t foer, std::int32_t tillaeg, std::int32_t efter) {
      Linje(foer, Oversigt(foer), 1, true);
      Linje(tillaeg, Oversigt(tillaeg), 1, true);
      SkrivStreg(1);
      Linje(efter, Oversigt(efter), 2, true);
      SkrivDobbeltstreg();
    };
    if (overskydende) afregning(18922, 18951, 18953);
    if (restskat) afregning(18923, 18952, 18954);
    s.StopBlockProtect();
  }
  // Outside the condition above, so 18943 and 18944 are printed for everyone, even as 0.
  s.StartBlockProtect();
  TomLinje();
  Linje(18943, Oversigt(18943), 2, true);
  Linje(18944, Oversigt(18944), 2, true);
  s.StopBlockProtect();
}

void UdskrivAarsopgoerelseTil(const UdskriftsOpgave& opgave, print::THiPrintNT& hp) {
  TPrintAarsopgoerelse aarsopgoerelse(hp, opgave.Beregning);
  // Must be set before Opbyg, because the sections use Person as an index into the results and the
  // summary.
  aarsopgoerelse.Person = opgave.Person;
  aarsopgoerelse.Opbyg(opgave.Sprog);
}

}  // namespace quarel::tax_printouts
