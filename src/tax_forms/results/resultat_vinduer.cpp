/*
 * Turns a finished calculation into the pages of a result window, with a row list and a filled
 * grid for each page. The constructor sets titles, hidden persons and widths; Byg then empties the
 * pages and runs the routine of each page that applies. Begynd must come before a page routine: it
 * selects the page, clears the running totals and refills the summary that Oversigt reads. The
 * routines fetch person 1 and person 2 amounts as a pair for NyRaekke, which stores it, builds the
 * row and paints it. Totals and pending caption sit in the shared context, so rows are built one
 * at a time in display order.
 */
#include "tax_forms/results/resultat_vinduer.h"

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>

#include "base/float_text.h"
#include "customer_data/felt_kode.h"
#include "tax_calc/results/rounded_cells.h"
#include "tax_calc/results/summary.h"
#include "tax_calc/tables/calc_type.h"
#include "tax_calc/tables/year_tables.h"
#include "tax_forms/estate/skiftet_bo_regler.h"

namespace quarel::tax_forms {
namespace {

namespace tc = tax_calc;
using Par = std::array<double, 2>;

// One column layout for the headings, rows and cell lookups of this code, so a column moved here
// moves in all of them.
constexpr ResultatKolonner kKolonner{0, 1, 2};
constexpr ResultatArter kAlmindelig{ResultatArt::Lukket, true, ResultatArt::Lukket, true};
constexpr ResultatArter kTotal{ResultatArt::Overfoert, true, ResultatArt::Overfoert, true};
// Both value flags are off, so the person cells stay empty; Blank uses this for its separator
// rows.
constexpr ResultatArter kOverskrift{ResultatArt::Overskrift, false, ResultatArt::Overskrift, false};
// NyRaekke adds nothing once a page holds this many rows. Hidden and blank rows count too: the
// income-tax page builds 41 rows whatever the amounts are. A page grown past the limit would lose
// its last rows first, and those are its totals.
constexpr int kMaksRaekker = 49;

// The amounts of a result record shown under a text number, each read from its field of the person's
// block; the captions of the account-text file say what each is. The income-tax lines show the taxes
// before the personal allowance, whose tax values follow as lines of their own, and the ceiling
// reductions under 13273 and 13285; 13560 is the reduction for negative capital income and 13571 the
// compensation for the tax reform. 13520 and 13521 are what the part-year conversion took off the
// whole-year taxes, state taxes and the others. 13118 is the
// contribution's foreign relief and 13119 the contribution after it, as the total tax holds it. The
// residual tax adds back the set-off amount left unused (13464) and the part given to the spouse (13465),
// and takes off what the spouse's covered (13466).
using PostLaeser = double (*)(const tc::ResultatPerson&);
// Maps a text number to a function that reads one person's amount. The table is built on the first
// call and kept. The macro's lambdas capture nothing, so they convert to plain function pointers;
// the unused mark is for entries that return a constant. Several numbers may read one field, as
// 13018 and 13033 do. For 13324, a top tax of 900 holding a reduction of -100 gives 900 - (-100) =
// 1000, and row 13273 then brings the -100 as a line of its own.
const std::map<int, PostLaeser>& Poster() {
#define P(nr, udtryk) {nr, [](const tc::ResultatPerson& r [[maybe_unused]]) -> double { return udtryk; }}
  static const std::map<int, PostLaeser> poster{
      P(13001, r.BundSkat), P(13003, r.TopSkat), P(13008, r.KirkeSkat), P(13010, r.SundSkat),
      P(13018, r.SamletSkat), P(13015, r.LempelseIAlt), P(13016, r.EndeligSkatRente), P(13017, r.EndeligSkatUdbytte),
      P(13019, r.AktieskatAndenDel), P(13025, r.AktieskatH), P(13033, r.SamletSkat), P(13034, r.BetaltSkat),
      P(13035, r.Rest), P(13036, r.PctTill), P(13037, r.RestOverSkat), P(13047, r.KapIndkNetto),
      P(13052, r.PersIndk), P(13053, r.KapIndk), P(13054, r.LignFradr3), P(13058, r.ParOverfoertBeloebDelRes),
      P(13085, r.AarsFradr), P(13086, r.FjortendagsFradr), P(13087, r.MdlFradr), P(13088, r.UgeFradr),
      P(13089, r.DagFradr), P(13090, r.FriKort), P(13091, r.TraekPct), P(13092, r.BSkatRate),
      P(13093, r.BSkatAntalRater), P(13097, r.SkplIndkBeregnet), P(13111, r.SkplIndkUnderskud),
      P(13116, r.AMBidrSmBrutto), P(13118, r.LempelseAMBidrag), P(13119, r.ArbejdsmBidr), P(13130, r.AktSkatOverf),
      P(13145, r.UdbSkatModrUdl), P(13160, r.CFCSkat), P(13186, r.TraekPctForhoejelse),
      P(13187, r.EjdSkatBrutto), P(13188, r.EjdNedslag2Promille), P(13189, r.EjdNedslag4Promille),
      P(13190, r.EjdPensionistNedslag), P(13191, r.EjdSkat), P(13234, r.NegativVirkSkatRest),
      P(13235, r.EjdBegraensning), P(13236, r.EjdAftrapning), P(13238, r.EjdNedslagErhvUdlejning),
      P(13239, r.EjdNedslagErhverv), P(13240, r.EjdNedslagEjerperiode), P(13249, r.EjdNedslagUbeboelig),
      P(13255, r.EjdNedslagDelvisUdlejning), P(13263, r.ModregningIAlt), P(13266, r.EjdBegraensning2002),
      P(13267, r.BundSkatFoerPF), P(13269, r.TopSkatFoerPF), P(13270, r.KirkeSkatFoerPF), P(13272, r.FastSatsSkat),
      P(13273, r.SkraaNedslagPI), P(13274, r.AktieskatL), P(13275, r.SkatteVaerdiBund1), P(13276, r.SkatteVaerdiKomm1),
      P(13277, r.SkatteVaerdiBund2), P(13278, r.SkatteVaerdiKomm2), P(13279, r.EjdUdlandLempelse),
      P(13280, r.EjdNedslagHelUdlejning), P(13285, r.SkraaNedslagKI), P(13424, r.VirkSkat1 + r.UdlLempVSOSkat), P(13425, r.VirkSkat2 + r.UdlLempKAOSkat),
      P(13426, r.VirkSkat3), P(13427, r.VirkSkat4), P(13436, r.NegSkattepligtigDaekket), P(13439, r.KommSkat),
      P(13457, r.SkatteVaerdiSund1), P(13458, r.SkatteVaerdiSund2), P(13464, r.OverskudRest),
      P(13465, r.OverfoertTilAegtefaelle), P(13466, r.ModtagetFraAegtefaelle), P(13471, r.FastSatsSkat),
      P(13478, r.PaaregnetBetalt), P(13486, r.UdlignSkat), P(13520, r.DelaarsNedslagStat), P(13521, r.DelaarsNedslagKomm),
      P(13522, r.KompensationBrugt), P(13560, r.NedslagNegativKapital), P(13571, r.KompensationBrugt),
      // The taxes of the tax summaries as the run left them, before the foreign relief, the allowance values
      // and the ceiling reductions, which the summaries then take off line by line; the run's top tax holds
      // the ceiling reductions (negative) already.
      P(13322, r.BundSkatTrinA), P(13324, r.TopSkatTrinA - r.SkraaNedslagPI - r.SkraaNedslagKI),
      P(13490, r.UdlignSkatTrinA), P(13450, r.SundSkatTrinA), P(13325, r.KommSkatTrinA),
      P(13327, r.KirkeSkatTrinA), P(13395, r.AktieskatL), P(13406, r.AktieskatAndenDel), P(13396, r.AktieskatH),
      // The personal-income base and the taxable income that the part-year scaling starts from.
      P(13084, r.PersIndkGrundlag), P(13180, r.SkplIndkHel),
      // The contribution withheld counts as paid, so the payment lines add up to the tax paid.
      P(13135, r.AMIndeholdtIAlt), P(13061, r.KapitalIndkomstFlyttetRes),
      // The health contribution's allowance values, own and the spouse's, under the statements' numbers.
      P(13455, r.SkatteVaerdiSund1), P(13456, r.SkatteVaerdiSund2),
      // Further withheld taxes beside the contribution, which this calculation derives no amount for.
      P(13136, 0.0), P(13138, 0.0),
      // The factor of the part-year conversion, shown with four decimals.
      P(13050, r.Omregningsfaktor),
  };
#undef P
  return poster;
}

// Moves from the calculation's person indexes 1 and 2 to the pair's indexes 0 and 1.
Par AfPar(const tc::PersonPar<double>& v) { return {v[1], v[2]}; }

}  // namespace

// A number without an entry in the table throws std::out_of_range instead of showing 0, so a new
// row number needs its entry first.
double ResultatPost(const tc::ResultatPerson& r, std::int32_t tekstNr) { return Poster().at(tekstNr)(r); }

// The last kind leaves the switch and takes the return at the end, which also gives the function a
// value on every path.
ResultatVindueInfo ResultatVindueOplysninger(ResultatVindueArt art) {
  switch (art) {
    case ResultatVindueArt::IndkomstBeregning: return {"Indkomst- og beregningsoversigt", 24, 2600};
    case ResultatVindueArt::Specifikation: return {"Specifikation af skatteberegning", 25, 2700};
    case ResultatVindueArt::Virksomhed: return {"Virksomhedsbeløb", 26, 2800};
    case ResultatVindueArt::Underskud: break;
  }
  return {"Fremførte underskud", 27, 2900};
}

// Gives no text when the persons looked at have their tax card. With personer 1 the flag of person
// 2 is not read, so a missing second card gives no warning for a single person.
std::optional<std::string> SkattekortAdvarsel(int personer, const std::array<bool, 2>& harSkattekort) {
  int mangler = 0;
  // Adding the person numbers tells the cases apart: person 1 alone gives 1, person 2 alone 2,
  // both 1 + 2 = 3, and 0 means none is missing.
  for (int p = 1; p <= personer; ++p)
    if (!harSkattekort.at(static_cast<std::size_t>(p - 1))) mangler += p;
  if (mangler == 0) return std::nullopt;
  const char* hvem = mangler == 1 ? "person 1" : mangler == 2 ? "person 2" : "person 1 og 2";
  return std::string("Programmet beregner ikke skattekort for: \r\n\r\n - skiftet og uskiftet bo\r\n\r\n"
                     "Skattekortberegning mangler derfor for ") +
         hvem + ".";
}

// The text is cut to the length a text row holds. A number of up to 18 characters keeps its space
// and percent sign.
std::string ProcentTekst(double pct) {
  std::string t = base::FloatToStr(pct) + " %";
  if (t.size() > kResultatTekstTegn) t.resize(kResultatTekstTegn);
  return t;
}

// The context is shared with other result windows, and building this window changes its totals and
// pending caption; results that another window needs from them must be read before.
ResultatVindueModel::ResultatVindueModel(ResultatVindueArt art, const tc::Beregning& b, ResultatTabelKontekst& kontekst)
    : art_(art), info_(ResultatVindueOplysninger(art)), b_(b), kontekst_(kontekst) {
  std::vector<std::string> titler;
  switch (art) {
    case ResultatVindueArt::IndkomstBeregning:
      titler = {"&Indkomst oversigt", "Indk. oversigt - &helår", "&Slutskat", "&Forskudsskat", "S&kattekort"};
      break;
    case ResultatVindueArt::Specifikation:
      titler = {"&Specifikation", "&Indkomstskat", "AM-&grundlag", "AM-&bidrag", "&Ejendomsværdiskat"};
      break;
    case ResultatVindueArt::Virksomhed:
      titler = {"&Skattepligtig indkomst", "&Personlig indkomst", "&Kapitalindkomst"};
      break;
    case ResultatVindueArt::Underskud:
      titler = {"&Skattepligtig indkomst", "&Personlig indkomst", "Uudnyttet &aktieskat", "&Gældssaneringsbeløb",
                "&AM-bidragsgrundlag"};
      break;
  }
  // The pages are all created before the loop below takes the address of a grid, and none is added
  // later, so the collected pointers stay valid while the layout is set.
  for (std::size_t s = 0; s < titler.size(); ++s) sider_.emplace_back();
  std::vector<ui::GridModel*> grids;
  for (std::size_t s = 0; s < titler.size(); ++s) {
    sider_[s].Titel = titler[s];
    ui::GridModel& g = sider_[s].Grid;
    g.SetHeading(kKolonner.Tekst, "Tekst");
    g.SetHeading(kKolonner.Person1, "Person 1");
    g.SetHeading(kKolonner.Person2, "Person 2");
    grids.push_back(&g);
  }
  const customer_data::StamdataRecType& sd = b.Stamdata;
  // Person 2 is also hidden when the return has only one person, whatever the estate rule answers.
  udelukket_ = {ErAfdoedMedSkiftetBo(1, sd.DodPerson(), sd.DodSkifte()),
                ErAfdoedMedSkiftetBo(2, sd.DodPerson(), sd.DodSkifte()) || !sd.ToPersoner()};
  // Must come before the two width steps: it can change the shared amount width and it sets
  // tekstBredde_. With normal fonts and one person hidden the caption column becomes 278 + 90 =
  // 368, so it takes over the space of the hidden column.
  SkjulUdelukkedePersoner(kontekst_, grids, udelukket_, tekstBredde_);
  SaetBeloebsKolonneBredde(kontekst_, grids);
  for (ui::GridModel* g : grids) g->SetColumnWidth(kKolonner.Tekst, tekstBredde_);
  // The first build also settles which pages are active; later builds keep that choice.
  Byg(true);
}

// Rebuilds the rows from the calculation without activating further pages. A page that was
// inactive at construction stays empty, and one that no longer applies is emptied but keeps its
// active mark. Row pointers handed out earlier are invalid afterwards.
void ResultatVindueModel::OpdaterData() { Byg(false); }

// With opret true the active mark of each page is set from the calculation; with false it is only
// read.
void ResultatVindueModel::Byg(bool opret) {
  // The pages point into these; all are rebuilt together.
  vaerdier_.clear();
  datoer_.clear();
  tekster_.clear();
  // Pages that do not apply are emptied here as well, so no row is left pointing into the cleared
  // stores.
  for (Side& s : sider_) {
    s.Raekker.clear();
    s.Grid.SetRowCount(0);
  }
  const bool forskud = tc::HentBeregningstype(b_) == tc::Forskudsskat;
  // One person with a part-year period is enough to bring in the whole-year page for both.
  const bool delaar = b_.PersonGrundlag.DelaarsPerson[1] != 0 || b_.PersonGrundlag.DelaarsPerson[2] != 0;
  // Builds a page only if it applies now and is active. Begynd runs directly before the page
  // routine, so the routine starts with zero totals and a summary made for its own page.
  auto bygSide = [&](int side, bool gaelder, const std::function<void()>& byg) {
    if (opret) SideNr(side).Aktiv = gaelder;
    if (!gaelder || !SideNr(side).Aktiv) return;
    Begynd(side);
    byg();
  };
  switch (art_) {
    case ResultatVindueArt::IndkomstBeregning:
      // The first page reads record R2 with amounts from column 1, the whole-year page R1 with
      // column 2. Begynd makes the same choice for the summary, so the two places must change
      // together.
      bygSide(0, true, [&] { IndkomstOversigt(b_.R2, 1, false); });
      bygSide(1, delaar, [&] { IndkomstOversigt(b_.R1, 2, true); });
      // Final tax excludes the advance-tax and tax-card pages and the other way round, as both
      // tests use the same flag.
      bygSide(2, !forskud, [&] { Slutskat(); });
      bygSide(3, forskud, [&] { Forskudsskat(); });
      bygSide(4, forskud, [&] { Skattekort(); });
      break;
    case ResultatVindueArt::Specifikation:
      bygSide(0, true, [&] { SpecSpecifikation(); });
      bygSide(1, true, [&] { SpecIndkomstskat(); });
      bygSide(2, true, [&] { SpecAMGrundlag(); });
      bygSide(3, true, [&] { SpecAMBidrag(); });
      bygSide(4, true, [&] { SpecEjendomsvaerdiskat(); });
      break;
    case ResultatVindueArt::Virksomhed:
      bygSide(0, true, [&] { VirkSkattepligtig(); });
      bygSide(1, true, [&] { VirkPersonlig(); });
      bygSide(2, true, [&] { VirkKapital(); });
      break;
    case ResultatVindueArt::Underskud:
      // The first argument is the index of the loss kind in the carried-forward tables and the
      // last is the summary number of the closing row. Page order does not follow the kind index:
      // the pages take kinds 1, 2 and 5, then the debt page, then kind 3.
      bygSide(0, true, [&] { UnderskudArt(1, "underskud", 18959); });
      bygSide(1, true, [&] { UnderskudArt(2, "underskud", 18961); });
      bygSide(2, true, [&] { UnderskudArt(5, "aktieskat", 18967); });
      bygSide(3, true, [&] { Gaeldssanering(); });
      bygSide(4, true, [&] { UnderskudArt(3, "underskud", 18963); });
      break;
  }
}

// An index outside the pages changes nothing. Otherwise the page is switched first, so a returned
// warning does not hold the user back; only the tax-card page of the income window can give one.
std::optional<std::string> ResultatVindueModel::SkiftSide(int side) {
  if (side < 0 || side >= AntalSider()) return std::nullopt;
  aktuel_ = side;
  if (art_ != ResultatVindueArt::IndkomstBeregning || side != 4) return std::nullopt;
  // Either mark, married or cohabiting, makes the check cover two persons.
  const int personer = b_.Param.Gift != 0 || b_.Param.Samboende != 0 ? 2 : 1;
  return SkattekortAdvarsel(personer, {b_.R3[1].SkattekortBeregnet != 0, b_.R3[2].SkattekortBeregnet != 0});
}

// The pointers lead into the page's own row list and hold only until the next rebuild.
std::vector<const ResultatRaekke*> ResultatVindueModel::VisteRaekker(int side) const {
  std::vector<const ResultatRaekke*> viste;
  for (const ResultatRaekke& r : SideNr(side).Raekker)
    if (!r.Skjult) viste.push_back(&r);
  return viste;
}

// Returns the first match, hidden rows included, so a row found here need not be visible. The
// result is null when the page was not built or left the row out.
const ResultatRaekke* ResultatVindueModel::FindRaekke(int side, std::int32_t tekstNr) const {
  for (const ResultatRaekke& r : SideNr(side).Raekker)
    if (r.Data.TekstNr == tekstNr) return &r;
  return nullptr;
}

// Reads the row's data, not the grid. The row index counts hidden rows too, so it is not a
// position among VisteRaekker; an index past the end throws.
ResultatVaerdi ResultatVindueModel::Celle(int side, int raekke, int kolonne) const {
  return ResultatCelleData(kolonne, kKolonner, SideNr(side).Raekker.at(static_cast<std::size_t>(raekke)));
}

// ---- rows

void ResultatVindueModel::Begynd(int side) {
  // The row helpers append to the page named here and take no page argument themselves.
  bygSide_ = side;
  // The totals still hold what the previous page, or another window, left in them.
  kontekst_.NulstilResultatTotaler();
  // The summary must come from the same record as the page's other rows: R2 for the first income
  // page, R1 with column 2 for the whole-year page, R3 with column 1 for the remaining pages of
  // every window. Without this refill Oversigt would answer with the previous page's figures.
  UdfyldResultatOversigt(b_, oversigt_, art_ == ResultatVindueArt::IndkomstBeregning && side == 0 ? b_.R2
                                        : art_ == ResultatVindueArt::IndkomstBeregning && side == 1 ? b_.R1
                                                                                                     : b_.R3,
                         art_ == ResultatVindueArt::IndkomstBeregning && side == 1 ? 2 : 1);
}

// Appends one row of amounts to the current page. The flags combine: Neg turns the sign shown and
// subtracts in the totals, Skjul hides the row when its amounts round to 0, and Total gives the
// colours of a total row without computing anything.
void ResultatVindueModel::NyRaekke(int tekstNr, const Par& v, unsigned flag) {
  Side& s = SideNr(bygSide_);
  // A row refused here also leaves the running totals as they were.
  if (static_cast<int>(s.Raekker.size()) >= kMaksRaekker) return;
  // The row keeps pointers to its amounts, and v is often a temporary that ends with the caller's
  // statement, so the pair is copied to a store that lives until the next rebuild.
  const Par& gemt = vaerdier_.emplace_back(v);
  const int nr = static_cast<int>(s.Raekker.size());
  // The grid needs the new line before the row is shown in it; nr is the index of the row about to
  // be added, in the list as in the grid.
  s.Grid.SetRowCount(nr + 1);
  ResultatRaekke& r = s.Raekker.emplace_back();
  const bool neg = (flag & Neg) != 0;
  TilfoejResultatRaekke(kontekst_, tekstNr, &gemt[0], &gemt[1], 0, kKolonner, s.Grid, nr, r, (flag & Skjul) != 0,
                        (flag & Total) != 0 ? kTotal : kAlmindelig);
  // Set after the build, because building clears the row first and would wipe the flags. The sign
  // thus becomes known only now, which is why the row is shown again below.
  r.Data.VendFortegn = {neg, neg};
  // Hidden rows and total rows count here too. Rows of 500 and 200 followed by a Neg row of 100
  // leave 500 + 200 - 100 = 600; a total row of 600 after them would bring the running total to
  // 1200, so it has to be reset if more is to be summed.
  kontekst_.OpsummerResultat(neg, &gemt[0], &gemt[1]);
  VisResultatRaekke(s.Grid, nr, kKolonner, r);
}

// Number 0 makes the row take the pending caption, so it is set directly before the row is built.
void ResultatVindueModel::Literal(std::string tekst, const Par& v, unsigned flag) {
  kontekst_.SaetVentendeTekst(std::move(tekst));
  NyRaekke(0, v, flag);
}

// Adds a separator row without amounts. It leaves the running totals alone and is not hidden,
// since it is built with the hide flag off.
void ResultatVindueModel::Blank() {
  Side& s = SideNr(bygSide_);
  const int nr = static_cast<int>(s.Raekker.size());
  s.Grid.SetRowCount(nr + 1);
  ResultatRaekke& r = s.Raekker.emplace_back();
  // An emptied pending caption keeps the separator from taking a text set earlier.
  kontekst_.SaetVentendeTekst("");
  TilfoejResultatRaekke(kontekst_, 0, nullptr, nullptr, 0, kKolonner, s.Grid, nr, r, false, kOverskrift);
  VisResultatRaekke(s.Grid, nr, kKolonner, r);
}

void ResultatVindueModel::Dato(int tekstNr, const std::array<base::DayNo, 2>& d) {
  Side& s = SideNr(bygSide_);
  // The row keeps pointers to the day numbers, so they are copied to a store of the model, as
  // NyRaekke does with amounts. Dates do not enter the running totals.
  const auto& gemt = datoer_.emplace_back(d);
  const int nr = static_cast<int>(s.Raekker.size());
  s.Grid.SetRowCount(nr + 1);
  ResultatRaekke& r = s.Raekker.emplace_back();
  TilfoejHeltalsRaekke(kontekst_, tekstNr, &gemt[0], &gemt[1], 0, kKolonner, s.Grid, nr, r, kAlmindelig);
  VisResultatRaekke(s.Grid, nr, kKolonner, r);
}

void ResultatVindueModel::Tekst(int tekstNr, const std::array<std::string, 2>& t) {
  Side& s = SideNr(bygSide_);
  // The two strings are often temporaries of the call, while the row points to them until the next
  // rebuild.
  const auto& gemt = tekster_.emplace_back(t);
  const int nr = static_cast<int>(s.Raekker.size());
  s.Grid.SetRowCount(nr + 1);
  ResultatRaekke& r = s.Raekker.emplace_back();
  TilfoejTekstRaekke(kontekst_, tekstNr, &gemt[0], &gemt[1], 0, kKolonner, s.Grid, nr, r, kAlmindelig);
  VisResultatRaekke(s.Grid, nr, kKolonner, r);
}

// ---- sources

Par ResultatVindueModel::Post(const tc::ResultatRec& rec, int tekstNr) const {
  // The amounts leave here unrounded; rounding is left to the row, so sums made from such pairs
  // lose no øre on the way.
  return {ResultatPost(rec[1], tekstNr), ResultatPost(rec[2], tekstNr)};
}

// Like Post, but the persons' amounts first pass through the estate rule. Each call gets the whole
// pair, because an amount of one person can have to stand with the other.
Par ResultatVindueModel::BoPost(const tc::ResultatRec& rec, int tekstNr) const {
  tc::PersonPar<double> par;
  for (int p = 1; p <= 2; ++p) par[p] = ResultatPost(rec[p], tekstNr);
  return {tc::AfrundetParBeloeb(b_.Param, par, 1), tc::AfrundetParBeloeb(b_.Param, par, 2)};
}

// Valid for the page last begun, since Begynd fills the summary. A missing line throws, so a wrong
// number shows up at once and not as a row of zeros.
Par ResultatVindueModel::Oversigt(int tekstNr) const {
  const tc::PersonPar<double>* linje = oversigt_.Post(tekstNr);
  if (linje == nullptr) throw std::out_of_range("no summary line for text " + std::to_string(tekstNr));
  return AfPar(*linje);
}

// Reads a field of the return for both persons; kolonne picks the set of amounts, 2 being the one
// the whole-year page uses.
Par ResultatVindueModel::Felt(int felt, int kolonne) const {
  const customer_data::FeltKode kode(felt);
  return {b_.SkatRec.Beloeb(kode, 1, kolonne), b_.SkatRec.Beloeb(kode, 2, kolonne)};
}

Par ResultatVindueModel::Sum(int gruppe, int kolonne) const {
  return {b_.Summer(gruppe, 1, kolonne), b_.Summer(gruppe, 2, kolonne)};
}

// ---- the income overview window

void ResultatVindueModel::IndkomstOversigt(const tc::ResultatRec& rec, int kolonne, bool helaar) {
  NyRaekke(13052, Post(rec, 13052), Ingen);
  NyRaekke(13053, Post(rec, 13053), Ingen);
  // Deductions are held positive in the record, so Neg both shows them as taken off and subtracts
  // them.
  NyRaekke(13054, Post(rec, 13054), Neg);
  // The whole-year page ends with what its three rows add up to. Amounts of 400000, -20000 and
  // 30000 give 400000 - 20000 - 30000 = 350000. This must follow the three rows, as Totaler reads
  // what they left.
  if (helaar) {
    NyRaekke(18919, Totaler(), Total);
    return;
  }
  const Par r5 = Post(rec, 13058);
  const Par r6 = Felt(454, kolonne);
  const Par r7 = Sum(tc::sum::SumPost10070, kolonne);
  // The subtotal is worth a row only if at least one of the three adjustments stands between it
  // and the taxable income; without them it would be followed directly by 13097.
  bool vis = false;
  for (const Par& v : {r5, r6, r7})
    if (v[0] != 0 || v[1] != 0) vis = true;
  if (vis) NyRaekke(18919, Oversigt(18919), Total);
  // The subtotal row, when shown, was itself added to the running totals: 350000 would now stand
  // as 700000. Setting them to the subtotal makes them right whether or not the row was shown.
  SaetTotaler(Oversigt(18919));
  NyRaekke(13058, r5, Neg | Skjul);
  NyRaekke(454, r6, Neg | Skjul);
  NyRaekke(10070, r7, Skjul);
  const Par skattepligtig = Post(rec, 13097);
  NyRaekke(13097, skattepligtig, Total);
  // Only a negative taxable income is carried on into the loss rows: 120000 starts them at 0,
  // -15000 at -15000.
  SaetTotaler({std::min(skattepligtig[0], 0.0), std::min(skattepligtig[1], 0.0)});
  const auto& u = b_.FremfoertUnderskud;
  NyRaekke(13231, AfPar(u.UnderskudAnvendt[1]), Skjul);
  NyRaekke(13111, Post(rec, 13111), Skjul);
  NyRaekke(18958, Oversigt(18958), Skjul);
  NyRaekke(13436, Post(rec, 13436), Skjul);
  NyRaekke(18959, Oversigt(18959), Total | Skjul);
  // Field 537 stands by itself below the loss rows and is no part of their sum.
  kontekst_.NulstilResultatTotaler();
  NyRaekke(537, Felt(537, kolonne), Ingen);
  // The further derived sums of the overview have no counterpart in this calculation; their rows are
  // hidden while 0, and left out here.
}

void ResultatVindueModel::Slutskat() {
  const tc::ResultatRec& r = b_.R3;
  NyRaekke(13033, Post(r, 13033), Ingen);
  // The green check and field 8888 follow as rows of their own, so the tax paid here is without them and
  // the rows add up to the residual tax.
  NyRaekke(13034, {r[1].BetaltSkatFoer, r[2].BetaltSkatFoer}, Neg);
  // Payments are taken off, while the set-off amounts 13464 and 13465 that follow are given back
  // and therefore have no Neg.
  NyRaekke(13478, Post(r, 13478), Neg);
  NyRaekke(8888, Felt(8888, 1), Neg | Skjul);
  NyRaekke(13464, Post(r, 13464), Skjul);
  NyRaekke(13465, Post(r, 13465), Skjul);
  NyRaekke(13466, Post(r, 13466), Neg | Skjul);
  // Read from the record, not from the running totals, so the rows above have to match it. A tax
  // of 100000, less 90000 paid and 4000 more under 13478, with 1000 of set-off left unused, gives
  // 100000 - 90000 - 4000 + 1000 = 7000. A row added or dropped above breaks that sum without any
  // error.
  NyRaekke(13035, Post(r, 13035), Total);
  NyRaekke(13036, Post(r, 13036), Ingen);
  NyRaekke(13037, Post(r, 13037), Total);
}

void ResultatVindueModel::Forskudsskat() {
  const tc::ResultatRec& r = b_.R3;
  // The same amount as row 13033 of the final-tax page, under a caption written here.
  Literal("Skat i alt", Post(r, 13033), Total);
  Blank();
  Literal("Skat af udlodninger fra investeringsforeninger", Felt(1003, 1), Neg);
  Literal("Aconto udbytteskat", Felt(1004, 1), Neg);
  // The caption follows the income year: an IndkomstAar of 2013 gives "Restskat for 2011". The
  // amount raises the tax, so it has no Neg.
  Literal("Restskat for " + std::to_string(tc::IndkomstAar - 2), Felt(364, 1), Ingen);
  NyRaekke(13478, Post(r, 13478), Neg);
  NyRaekke(8888, Felt(8888, 1), Neg | Skjul);
  Literal("Beregnet forskudsskat", Oversigt(18925), Total);
}

void ResultatVindueModel::Skattekort() {
  const tc::ResultatRec& r = b_.R3;
  const customer_data::FeltKode dato("0366");
  Dato(366, {b_.SkatRec.Dato(dato, 1), b_.SkatRec.Dato(dato, 2)});
  // Percentages go in as texts because an amount row would round them to whole numbers, turning
  // 37.4 into 37.
  Tekst(13091, {ProcentTekst(r[1].TraekPct), ProcentTekst(r[2].TraekPct)});
  Tekst(13186, {ProcentTekst(r[1].TraekPctForhoejelse), ProcentTekst(r[2].TraekPctForhoejelse)});
  Blank();
  // The list order is the display order: from the longest period to the shortest, hence 13087
  // before 13086.
  for (int nr : {13085, 13087, 13086, 13088}) NyRaekke(nr, Post(r, nr), Ingen);
  Blank();
  for (int nr : {13089, 13090}) NyRaekke(nr, Post(r, nr), Ingen);
  Blank();
  for (int nr : {13092, 13093}) NyRaekke(nr, Post(r, nr), Ingen);
}

// ---- business amounts

void ResultatVindueModel::VirkSkattepligtig() {
  NyRaekke(18101, Oversigt(18101), Ingen);
  // Only amounts that do not round to 0 are seen, so the page shows just the lines in use. The
  // opening and closing rows lack Skjul and stay even at 0.
  for (int nr : {18003, 18004, 18005, 18007, 18008, 18108, 18208}) NyRaekke(nr, Oversigt(nr), Skjul);
  NyRaekke(18910, Oversigt(18910), Total);
}

void ResultatVindueModel::VirkPersonlig() {
  // Repeats the closing amount of the previous page as the starting point here. Both pages read
  // 18910 from a summary filled from R3, so they agree.
  Literal("Indkomst  i virksomhed (fra forrige side)", Oversigt(18910), Total);
  // The list order is the display order and not number order; 18978, for one, belongs between
  // 18012 and 18213.
  for (int nr : {18010, 18110, 18111, 18211, 18311, 18012, 18978, 18213, 18313, 18013, 18413, 18513, 18613, 18713,
                 18314, 18414, 18514, 18614, 18714, 18215, 18315, 18415, 18017, 18117, 18217, 18016})
    NyRaekke(nr, Oversigt(nr), Skjul);
  NyRaekke(18911, Oversigt(18911), Total);
  // Shown with its sign turned, so that the page reads from the subtotal 18911 down to 18019.
  NyRaekke(18201, Oversigt(18201), Neg);
  NyRaekke(18019, Oversigt(18019), Total);
}

void ResultatVindueModel::VirkKapital() {
  for (int nr : {18901, 18902, 18903, 18904, 18905, 18020, 18320, 18120, 18220, 18021, 18321, 18421, 18221, 18022})
    NyRaekke(nr, Oversigt(nr), Skjul);
  // The closing amount comes from the summary; the rows above explain it but do not produce it.
  NyRaekke(18023, Oversigt(18023), Total);
}

// ---- losses carried forward

void ResultatVindueModel::UnderskudArt(int art, const char* ord, int tekstNr) {
  const auto& u = b_.FremfoertUnderskud;
  // The three pairs are kept unrounded because the remainder below is worked out from them. With
  // 1000.4 carried forward and 300.6 used, 699.8 is shown as 700, while the rows above show 1000
  // and 301 and would suggest 699.
  const Par ialt = AfPar(u.UnderskudTidligereAar[art]);
  const Par reduktion = AfPar(u.GaeldssaneringReduktion[art]);
  const Par anvendt = AfPar(u.UnderskudAnvendt[art]);
  Literal("Fremført underskud fra tidligere år ialt", ialt, Ingen);
  Literal("Reduktion med gældssaneringsbeløb", reduktion, Neg | Skjul);
  Literal("Heraf anvendt i år", anvendt, Neg);
  // What is left of the old losses, from the unrounded amounts and rounded once.
  Literal("\"Gamle\" underskud til rest",
          {ialt[0] - reduktion[0] - anvendt[0], ialt[1] - reduktion[1] - anvendt[1]}, Total);
  // An amount outside the remainder above, so it is seen only when there is one.
  Literal("Underskud, der ikke kan anvendes", AfPar(u.UnderskudIkkeAnvendeligt[art]), Skjul);
  static constexpr std::array<const char*, 2> kAar{"2002-2012", "2013"};
  // The caption index and the table index run opposite ways: the older years, caption 0, are in
  // slot 2, and the latest year, caption 1, in slot 1. A changed year text must keep this pairing.
  Literal(std::string("Fremførsel af ") + ord + " fra " + kAar[0], AfPar(u.UnderskudFremfoert[art][2]), Ingen);
  Literal(std::string("Fremførsel af ") + ord + " fra " + kAar[1], AfPar(u.UnderskudFremfoert[art][1]), Ingen);
  // The summary must hold the number the caller gives, or Oversigt throws while the page is being
  // built.
  NyRaekke(tekstNr, Oversigt(tekstNr), Total);
}

// Follows the debt amount through two separate sums, and each starts from the whole of field 465.
// The first takes off what kinds 1 and 5 used, the second what kind 2 used. The amount is not
// divided between them.
void ResultatVindueModel::Gaeldssanering() {
  const auto& u = b_.FremfoertUnderskud;
  const auto sum = [this](int gruppe) { return Sum(gruppe, 1); };
  Literal("Gældssaneringsbeløb", Felt(465, 1), Ingen);
  Literal("Anvendt i underskud i skattepligtig indkomst fra tidligere år", AfPar(u.GaeldssaneringReduktion[1]), Neg);
  Literal("Anvendt i negativ aktieskat fra tidligere år", AfPar(u.GaeldssaneringReduktion[5]), Neg);
  Literal("Anvendt i skattepligtig indkomst i år", AfPar(u.UnderskudAnvendt[1]), Neg);
  Literal("Anvendt i negativ aktieskat i år", AfPar(u.UnderskudAnvendt[5]), Neg);
  // The remainder is a sum of the calculation. With 50000 in the field, 20000 used on older losses
  // and 10000 this year, it stands at 50000 - 20000 - 10000 = 20000.
  NyRaekke(10097, sum(tc::sum::Felt465RestA), Total);
  // The second half begins again from the full amount, so nothing of the first may remain in the
  // totals.
  kontekst_.NulstilResultatTotaler();
  Literal("Gældssaneringsbeløb", Felt(465, 1), Ingen);
  Literal("Anvendt i underskud i personlig indkomst fra tidligere år", AfPar(u.GaeldssaneringReduktion[2]), Neg);
  Literal("Anvendt i personlig indkomst i år", AfPar(u.UnderskudAnvendt[2]), Neg);
  NyRaekke(10098, sum(tc::sum::Felt465RestB), Total);
}

// ---- the tax in detail

void ResultatVindueModel::SpecSpecifikation() {
  // Leads from income tax and property value tax to the amount left after advance payments: 80000
  // + 5000 = 85000 for 18929, and less 60000 under 13478 it is 25000 for 18931. The first two
  // amounts are the closing rows of the income-tax and property-tax pages of the same window.
  const tc::ResultatRec& r = b_.R3;
  NyRaekke(18921, Oversigt(18921), Ingen);
  NyRaekke(13191, Post(r, 13191), Ingen);
  NyRaekke(18929, Oversigt(18929), Total);
  NyRaekke(13478, Post(r, 13478), Neg);
  NyRaekke(8888, Felt(8888, 1), Neg | Skjul);
  NyRaekke(18931, Oversigt(18931), Total);
}

void ResultatVindueModel::SpecIndkomstskat() {
  const tc::ResultatRec& r = b_.R3;
  // The taxes before the relief, the allowance values and the ceiling, under the numbers and with the
  // amounts of the printed tax summaries, so that the page adds up to the income tax as they do.
  for (int nr : {13116, 13322, 13324}) NyRaekke(nr, Post(r, nr), Ingen);
  // The caption number differs from the amount's number: the table of amounts has no entry 13495,
  // so the amount is asked for as 13490.
  NyRaekke(13495, Post(r, 13490), Ingen);
  for (int nr : {13450, 13325, 13327}) NyRaekke(nr, Post(r, nr), Ingen);
  for (int nr : {13274, 13019, 13025, 13145, 13160, 13424, 13425, 13426, 13427}) NyRaekke(nr, Post(r, nr), Skjul);
  NyRaekke(576, Felt(576, 1), Neg | Skjul);
  NyRaekke(10096, Sum(tc::sum::SumPost10096, 1), Skjul);
  for (int nr : {13234, 13130}) NyRaekke(nr, Post(r, nr), Skjul);
  NyRaekke(18967, Oversigt(18967), Skjul);
  // The ceiling reductions 13273 and 13285 are held negative and so carry no Neg. The top tax of
  // row 13324 was shown without them, and here they enter the sum once.
  for (int nr : {13017, 13016, 13471, 13273, 13285}) NyRaekke(nr, Post(r, nr), Skjul);
  // The deceased's part-year reductions stand with the survivor of an undivided estate, whose total they enter.
  for (int nr : {13520, 13521}) NyRaekke(nr, BoPost(b_.R1, nr), Neg | Skjul);
  // Allowance values and reductions are held positive, unlike the ceiling reductions above, so Neg
  // takes them off.
  for (int nr : {13275, 13457, 13276, 13277, 13458, 13278, 13560, 13571}) NyRaekke(nr, Post(r, nr), Neg | Skjul);
  // 13522 and the 13571 above read the same field of a person's result; what separates the rows is
  // the record, R2 here and R3 there.
  NyRaekke(13522, Post(b_.R2, 13522), Neg | Skjul);
  for (int nr : {13015, 13118, 13263}) NyRaekke(nr, Post(r, nr), Neg | Skjul);
  // The calculation's total, which the rows above add up to.
  NyRaekke(18921, Oversigt(18921), Total);
}

void ResultatVindueModel::SpecAMGrundlag() {
  const auto& a = b_.PersonAfledt;
  // Takes a pointer to a field of the person's block and gives both persons' amounts, so a row
  // names its field once and cannot mix two fields.
  const auto am = [&a](double tc::PersonAfledtBlok::*felt) -> Par { return {a[1].*felt, a[2].*felt}; };
  using B = tc::PersonAfledtBlok;
  NyRaekke(15001, am(&B::AMGrundlagLoen), Ingen);
  NyRaekke(15003, am(&B::AMFradragPension), Ingen);
  NyRaekke(15002, am(&B::AMGrundlagOverGraense), Ingen);
  NyRaekke(15047, am(&B::AMGrundlag1311), Ingen);
  NyRaekke(15048, am(&B::AMGrundlagUdland), Ingen);
  NyRaekke(15008, am(&B::AfledtA), Ingen);
  NyRaekke(15023, am(&B::AfledtB), Ingen);
  NyRaekke(15024, am(&B::AMGrundlagB), Ingen);
  // The business base by its parts: the business's own, the assisting spouse's share, fields 0280 and 0292.
  NyRaekke(15005, am(&B::AMGrundlagC1), Ingen);
  NyRaekke(15006, am(&B::AMGrundlagC2), Ingen);
  NyRaekke(15009, am(&B::AMGrundlagC3), Ingen);
  // Closes the three business parts above it: 30000, 10000 and 5000 give 45000. The earlier groups
  // are not in it.
  NyRaekke(15015, am(&B::AfledtC), Total);
  Blank();
}

void ResultatVindueModel::SpecAMBidrag() {
  const auto& a = b_.PersonAfledt;
  const auto am = [&a](double tc::PersonAfledtBlok::*felt) -> Par { return {a[1].*felt, a[2].*felt}; };
  using B = tc::PersonAfledtBlok;
  NyRaekke(15016, am(&B::AMBidragA), Ingen);
  NyRaekke(13127, am(&B::AMBidragB), Ingen);
  NyRaekke(15010, am(&B::AMBidragC1), Ingen);
  NyRaekke(15012, am(&B::AMBidragC2), Ingen);
  // Two parts share one row and are added before rounding: 10.4 + 10.4 = 20.8 shows as 21, where
  // two rounded parts would give 20.
  NyRaekke(15035, {a[1].AMBidragC3 + a[1].AMBidragC4, a[2].AMBidragC3 + a[2].AMBidragC4}, Ingen);
  NyRaekke(15020, am(&B::AMBidragIAlt), Total);
  // The foreign relief and the contribution after it come from the result record R3, while the
  // rows above come from the derived amounts of the persons. The relief taken off 15020 leads to
  // 13119.
  NyRaekke(13118, Post(b_.R3, 13118), Neg);
  NyRaekke(13119, Post(b_.R3, 13119), Total);
}

void ResultatVindueModel::SpecEjendomsvaerdiskat() {
  const tc::ResultatRec& r = b_.R3;
  NyRaekke(13187, Post(r, 13187), Ingen);
  // No Skjul on this page, so reductions of 0 are shown too and the page has the same rows for
  // every return.
  for (int nr : {13188, 13189, 13190}) NyRaekke(nr, Post(r, nr), Neg);
  // The rows show each amount with the sign it enters the tax with, so that they add up to it: the 2002 rule's
  // limitation takes off, the phase-out of the pensioner reduction gives back.
  NyRaekke(13266, Post(r, 13266), Neg);
  for (int nr : {13235, 13255, 13280, 13238, 13239, 13249, 13240, 13279}) NyRaekke(nr, Post(r, nr), Neg);
  // The one row after the gross tax without Neg: a gross tax of 12000, less 3000 of reductions and
  // with 300 given back, ends at 12000 - 3000 + 300 = 9300.
  NyRaekke(13236, Post(r, 13236), Ingen);
  NyRaekke(13191, Post(r, 13191), Total);
}

}  // namespace quarel::tax_forms
