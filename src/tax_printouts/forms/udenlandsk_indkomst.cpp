/*
 * Prints a person's foreign income component by component, where a component is either a wage
 * block or a country block. The two kinds have their own sets of field offsets, so the code asks
 * ErLoenKomponent and then picks from the loen or the land constants; an offset must never be used
 * on the other kind. Medtag selects components, SkrivLand writes the country, period and
 * employment answers, and SkrivKomponent writes the amounts. The line tables hold country offsets,
 * and LandLinjer replaces their amounts with zeros for a wage block.
 */
#include "tax_printouts/forms/udenlandsk_indkomst.h"

#include <vector>

#include "customer_data/perioder.h"
#include "print/prt_glo.h"
#include "print/section_writer.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/foreign/udland_omraader.h"
#include "tax_calc/tables/year_tables.h"
#include "tax_printouts/form_print.h"
#include "tax_printouts/hi_print_skriver.h"
#include "tax_printouts/stamdata_tekster.h"

namespace quarel::tax_printouts {

namespace {

namespace land = customer_data::land;
namespace loen = customer_data::loen;
constexpr const char* k3 = kBlankRubrik3;
constexpr const char* k2 = kBlankRubrik;

constexpr KomponentLinje kPensioner[] = {  // 101, between the wage and the other income
    {16159, "414", k3, land::kPIBestHonorarFr},   {16160, "415", k3, land::kPIPensionSocial},
    {16175, "415A", k3, land::kPIPensionOblSocial}, {16161, "416", k3, land::kPIPensionOffentlig},
    {16176, "416A", k3, land::kPIPensionOblOffentlig}, {16162, "417", k3, land::kPIPensionPrivat},
    {16177, "417A", k3, land::kPIPensionOblPrivat}};
constexpr KomponentLinje kKapital[] = {  // 103, before the net of other capital income
    {16035, "430", k3, land::kKIUdbtt}, {16036, "431", k3, land::kKIRntInd}, {16092, "432", k3, land::kKIRntUdg},
    {16088, "433", k3, land::kKIVrdStgnPens}};
constexpr KomponentLinje kAktier[] = {  // 102
    {16157, "450", "313", land::kAKUdbytteUNot}, {16158, "451", "314", land::kAKAndenUNot},
    {16093, "452", "503", land::kAKUdbytteNot}, {16094, "454", "504", land::kAKAndenNot}};
// The offsets advance 32 for each field number: 673 lies (673 - 671) * 32 = 64 past 671, and 674
// lies 96 past it.
constexpr KomponentLinje kFormue[] = {  // 108
    {16096, "490", "671", land::kFOFelt671}, {16098, "492", "673", land::kFOFelt671 + 64},
    {16099, "493", "674", land::kFOFelt671 + 96}};
constexpr KomponentLinje kSkat[] = {  // 106
    {16110, "495", k2, land::kSKBtltIndkSktUdb}, {16111, "495", k2, land::kSKBtltIndkSktRnt},
    {16119, "495", k2, land::kSKBtltIndkSktKap}, {16112, "495", k2, land::kSKBtltIndkSktRlt},
    {16050, "495", k2, land::kSKBtltIndkSkt},    {16057, "496", k2, land::kAKIndeholdt}};

// The employment answers of a component: text, box, and the flag of each kind of block.
struct Svar {
  std::int32_t tekst;
  const char* rubrik;
  // Two offsets for the same answer; the kind of block being read decides which one applies.
  std::size_t loenFelt, landFelt;
};
constexpr Svar kSvar[] = {
    {14001, "403D", loen::kPrivatArbejdsgiver, land::kPrivatArbejdsgiver},
    {14002, "403D", loen::kOffentligArbejdsgiver, land::kOffentligArbejdsgiver},
    {14003, "403D", loen::kDKArbejdsgiver, land::kDKArbejdsgiver},
    {14004, "403D", loen::kUdlArbejdsgiver, land::kUdlArbejdsgiver},
    {14005, "403E", loen::kHjemmeHoerende, land::kHjemmeHoerende},
    {14006, "403E", loen::kFastDriftssted, land::kFastDriftssted},
    {14007, "403G", loen::kDKSocSikret, land::kDKSocSikret},
    {14008, "403H", loen::kArbejdsudlejet, land::kArbejdsudlejet},
};

}  // namespace

TPrintUdenlandskIndk::TPrintUdenlandskIndk(std::unique_ptr<TSektionsSkriver> skriver, const tax_calc::Beregning& b)
    : TUdlandBlanket(std::move(skriver), b, "04012") {}

bool TPrintUdenlandskIndk::Medtag(int komponent) const {
  // Component 3 is ruled out first, whatever income it holds.
  return komponent != 3 && customer_data::UdlandHarIndkomst(Udland(), komponent, Person, false);
}

void TPrintUdenlandskIndk::SkrivPersonBlok() {
  SkrivPersonBoksOgAdresse();
  TomLinje();
}

void TPrintUdenlandskIndk::SkrivLand(int komponent) {
  // This bool shares its name with the namespace loen. A name before :: is looked up among
  // namespaces and types only, so both can stand in one expression.
  const bool loen = customer_data::udland::ErLoenKomponent(komponent);
  const customer_data::ConstUdlandBlok blok = Udland().Blok(komponent);
  const std::size_t fra = loen ? loen::kPerioFra : land::kPerioFra;
  const std::size_t til = loen ? loen::kPerioTil : land::kPerioTil;
  std::vector<BlanketLinje> linjer = {
      {112, "401", "", "", 0, BlanketLinje::Art::Test, LandOgMetode(komponent)},
      {113, "403", "", "", 0, BlanketLinje::Art::Test,
       {Formater.DatoTekst(blok.Dato(fra, Person)), " - " + Formater.DatoTekst(blok.Dato(til, Person))}}};
  const double loenBeloeb = blok.Beloeb(loen ? loen::kBdrPlLnFr : land::kLnBdrPlFr, Person, 1);
  // The answer is the kind of the component, yes for a wage block, and not a stored flag. A wage
  // of zero leaves the line out unless zero lines are on.
  if (loenBeloeb != 0 || VisNulLinjer) linjer.push_back(Altid(14400, "403C", JaNejTekst(loen), k3));
  // The answers belong to wage income; without it they stay empty whatever the flags hold.
  const bool medLoen = loen ? customer_data::UdlandPersonBlokHarBeloeb(blok, Person)
                            : customer_data::UdlandLandHarBeloeb(blok, Person);
  for (const Svar& s : kSvar)
    linjer.push_back(Altid(s.tekst, s.rubrik,
                           medLoen ? JaTekst(blok.PersonByte(loen ? s.loenFelt : s.landFelt, Person) != 0) : "", k3));
  SkrivAfsnit(111, linjer, true);
}

std::vector<BlanketLinje> TPrintUdenlandskIndk::LandLinjer(std::span<const KomponentLinje> tabel, int komponent,
                                                           bool loen) const {
  // The table's offsets mean nothing in a wage block, so a wage component gets the same lines with
  // a constant 0 and no read, for instance boxes 430 to 433 from kKapital.
  if (!loen) return KomponentLinjer(tabel, komponent);
  std::vector<BlanketLinje> ud;
  for (const KomponentLinje& l : tabel) ud.push_back({l.tekst, l.rubrik, "0", l.felt});
  return ud;
}

void TPrintUdenlandskIndk::SkrivKomponent(int komponent) {
  const bool loen = customer_data::udland::ErLoenKomponent(komponent);
  const customer_data::ConstUdlandBlok blok = Udland().Blok(komponent);
  // Works on the raw amounts of column 1 and formats only the result. With 10000 and 4000 in plus
  // and 6000 in minus it yields 8000. The offsets must fit the kind of this block.
  const auto sum = [&](std::initializer_list<std::size_t> plus, std::initializer_list<std::size_t> minus = {}) {
    double v = 0;
    for (std::size_t f : plus) v += blok.Beloeb(f, Person, 1);
    for (std::size_t f : minus) v -= blok.Beloeb(f, Person, 1);
    return FormaterTal(false, 12, v, 0);
  };

  SkrivLoen(komponent, loen);
  SkrivAfsnit(105, {{16109, "459", KomponentBeloeb(komponent, loen ? loen::kOblSocB : land::kOblSocB), k3}});

  std::vector<BlanketLinje> kapital = LandLinjer(kKapital, komponent, loen);
  // Both offsets belong to country blocks, so a wage component must not reach sum here and gets 0
  // like the lines before it.
  kapital.push_back({16038, "434", loen ? "0" : sum({land::kKIAndn}, {land::kKIAndrFrdr}), k3});
  SkrivAfsnit(103, kapital);

  // Both branches print the same four boxes, each from its own layout. Box 446 is a net figure:
  // the third field is subtracted from the other two.
  if (loen) {
    SkrivAfsnit(104, {{16007, "440", KomponentBeloeb(komponent, loen::kForsikr), k2},
                      {16081, "441", KomponentBeloeb(komponent, loen::kBefordr), k2},
                      {16080, "442", sum({loen::kKost, loen::kLogi}), k2},
                      {14398, "446", sum({loen::kStdFrdr, loen::kAndrFrd}, {loen::kBundFrd}), k2}});
  } else {
    SkrivAfsnit(104, {{16044, "440", KomponentBeloeb(komponent, land::kLIArbjdsLsh), k2},
                      {16071, "441", KomponentBeloeb(komponent, land::kLIBefordr), k2},
                      {16070, "442", sum({land::kLIKost, land::kLILogi}), k2},
                      {14398, "446", sum({land::kLIStdLn, land::kLIAndr}, {land::kLIBund}), k2}});
  }
  SkrivLinje570(komponent);
  SkrivAfsnit(102, LandLinjer(kAktier, komponent, loen));
  SkrivAfsnit(108, LandLinjer(kFormue, komponent, loen));
  SkrivAfsnit(106, LandLinjer(kSkat, komponent, loen));
  SkrivAfsnit(107, {{16115, k3, KomponentBeloeb(komponent, loen ? loen::kAMBidrIndeh : land::kAMBidrIndeh), k2, 2}});

  // One-off income and expenses concern the deceased of a divided estate whose period began before the year.
  const customer_data::StamdataRecType& sd = b_.Stamdata;
  // The survivor's printout does not get this section, since AfdoedPerson must be the person being
  // printed.
  if (sd.Skifte() == customer_data::Boskifte::Skiftet && b_.Param.AfdoedPerson == Person &&
      customer_data::SammenlignDatoMedAar(1, tax_calc::IndkomstAar, sd.RegnskPerFra())) {
    SkrivAfsnit(110, {{16117, k3, KomponentBeloeb(komponent, loen ? loen::kEngangsIndt : land::kEngangsIndt), k2},
                      {16118, k3, KomponentBeloeb(komponent, loen ? loen::kEngangsUdg : land::kEngangsUdg), k2}});
  }
}

void TPrintUdenlandskIndk::SkrivLinje570(int komponent) {
  // Only a component that received a share of the deduction shows it.
  if (b_.Udland->Specifikation.KomponentResultat(komponent, Person) <= 0) return;
  // The amount is asked for without the component, so two components that both received a share
  // show the same figure and not their own parts.
  const BlanketLinje linje{1570, kBlankRubrik, FeltBeloeb(570), "570"};
  // Tested before the block is opened, so a hidden line leaves neither a blank line nor a bottom
  // rule behind.
  if (!NogenVises({linje})) return;
  TSektionsSkriver& s = HiPrintNT();
  s.StartBlockProtect();
  TomLinje();
  SkrivLinje(linje);
  s.AddSection(stedKrop, "LineAfsnitsBundstreg", {" "});
  s.StopBlockProtect();
}

void TPrintUdenlandskIndk::SkrivLoen(int komponent, bool loen) {
  std::vector<BlanketLinje> linjer = {
      {16017, "404", KomponentBeloeb(komponent, loen ? loen::kBdrPlLnFr : land::kLnBdrPlFr), k3}};
  // The pensions must stay between the wage line and the other income, because the test below
  // knows them by position only.
  Tilfoej(linjer, LandLinjer(kPensioner, komponent, loen));
  const customer_data::ConstUdlandBlok blok = Udland().Blok(komponent);
  // A wage block has one field for the remaining income, a country block three: 1000, 200 and 300
  // add up to 1500 in box 418.
  const double oevrig = loen ? blok.Beloeb(loen::kEjBdrPlLn, Person, 1)
                             : blok.Beloeb(land::kAndnBdrPlFr, Person, 1) + blok.Beloeb(land::kPIRlty, Person, 1) +
                                   blok.Beloeb(land::kPIAndnEjBdrPl, Person, 1);
  linjer.push_back({14199, "418", FormaterTal(false, 12, oevrig, 0), k3});
  // The pensions of a country count towards the section only when not zero.
  bool vis = false;
  for (std::size_t i = 0; i < linjer.size(); ++i) {
    // With seven pension lines the list has nine entries: indexes 1 to 7 are pensions, 0 is the
    // wage and 8 the other income.
    const bool pension = i >= 1 && i + 1 < linjer.size();
    // Mode 2 applies to a country's pensions alone; the constant zeros of a wage component are
    // tested under mode 0 like the rest.
    if (Vises(linjer[i].vaerdi, pension && !loen ? 2 : 0)) vis = true;
  }
  // The test above has already settled whether the section appears, so true is passed here.
  if (vis) SkrivAfsnit(101, linjer, true);
}

void UdskrivUdenlandskIndk(const UdskriftsOpgave& opgave, print::THiPrintNT& hp) { UdskrivBlanket<TPrintUdenlandskIndk>(opgave, hp); }

}  // namespace quarel::tax_printouts
