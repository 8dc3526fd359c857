/*
 * Runs the form for one foreign country's income, wealth and tax: it lays out the rows, keeps
 * derived amounts current and decides which cells may be typed. The country record behind Blok()
 * is the shared state. VisGitter copies it into the controls and GemGitter copies them back, so
 * code that computes from the record must save the grid first and show it again afterwards.
 * Genberegn does this round after an edit, while OpdaterLempelse locks rows from relief method,
 * country and rates. Kontroller and the matching-credit questions work on the saved record before
 * the form closes.
 */
#include "tax_forms/foreign/land_underform.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "base/float_text.h"
#include "customer_data/felt_katalog.h"
#include "platform/application.h"
#include "platform/user_interaction.h"
#include "tax_calc/checks/check_report.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/foreign/country_table.h"
#include "tax_calc/foreign/udland_kontrol.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_calc/sums/fradrags_lofter.h"
#include "tax_calc/tables/calc_type.h"
#include "ui/core/grid_model.h"

namespace quarel::tax_forms {

namespace cd = customer_data;
namespace ld = customer_data::land;

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// Where the row stands: on both kinds of component, or on one only.
enum class Hvor : std::uint8_t { Begge, Kun4, Kun5 };

// The line lists of the country components, in TSUdlandObj's order.
constexpr int kListeStdLn = 0, kListeAndr = 1, kListeKost = 2, kListeLogi = 3, kListeBefordr = 4;

// Offsets from the first wealth field to its siblings. They are added to either the business or
// the other-wealth base, so kFOVrkFelt671 + kFO673 addresses the bank and bond row of the business
// block.
constexpr std::size_t kFO672 = 32, kFO673 = 64, kFO674 = 96;

// The countries whose relief is exemption ("Norge (Exemption)" ...).
constexpr std::array<int, 10> kEksemption{41, 42, 43, 44, 45, 51, 54, 55, 56, 58};

// Row numbers of the treaty-country table that the rules name.
constexpr int kSocialPension = 17, kOffentligPension = 19, kPrivatPension = 21;
// These are fixed row numbers, not grid positions; they must go through Raekke5, since rows left
// out of a component shift the positions after them.
constexpr int kKapitalafkast = 74, kVirksomhedsIndkomst = 75, kRentekorrektion = 76;
constexpr int kSkatUdbytte = 95, kSkatRenter = 96, kSkatRoyalty = 99, kSkatPensionSo = 101;

// Tells by fixed row number which income rows are locked and emptied for a country in kEksemption.
// Row 45, the calculated dividend tax, is outside the ranges, as are headings such as 49. A
// renumbered row in TilfoejRaekker must be renumbered here too.
bool ErEksemptionsRaekke(int nr) {
  return nr == 16 || nr == 33 || nr == 35 || (nr >= 40 && nr <= 44) || nr == 46 || nr == 47 ||
         (nr >= 50 && nr <= 56) || (nr >= 68 && nr <= 71) || (nr >= 74 && nr <= 76) || (nr >= 80 && nr <= 83) ||
         (nr >= 85 && nr <= 87) || nr == 90 || nr == 91;
}
// The paid-tax rows whose locking follows the relief method. Row 98, the read-only property tax,
// is left out so that unlocking for credit cannot make it an input row.
bool ErBetaltSkatRaekke(int nr) { return (nr >= 94 && nr <= 97) || (nr >= 99 && nr <= 102); }

UdlandRaekke Felt(UdlandRaekke r, const char* feltTekst) {
  r.FeltTekst = feltTekst;
  return r;
}

UdlandRaekke Laest(UdlandRaekke r) {
  r.Art = kUdlLaest;
  return r;
}

// The relief list's index of a stored method; a component never given one counts as credit, the method
// of a country without a treaty.
int LempelsesIndeksAf(int metode) { return metode >= 1 && metode <= 4 ? metode - 1 : 2; }

// Reads the leading digits and stops at the first other character, so "15" gives 15, "15a" also
// 15, and an empty text or one starting with a sign gives 0.
int HeltalAf(const std::string& t) {
  int v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') break;
    v = v * 10 + (c - '0');
  }
  return v;
}

}  // namespace

// The order is part of the record format: the record stores the index plus one, and
// OpdaterLempelse tests indexes 0 and 1 as exemption, 2 as credit and 3 as Danish taxation.
const std::array<const char*, 4>& LandUnderform::Lempelsesmetoder() {
  static const std::array<const char*, 4> kMetoder{"Exemption (ny)", "Exemption (gl)", "Credit",
                                                   "Dansk beskatningsret"};
  return kMetoder;
}

// Prepares the record before the grid is built: country name, relief method and treaty rates are
// put in place first, because the rows and the locking are derived from them.
LandUnderform::LandUnderform(tax_calc::Beregning& b, cd::TSUdlandObj& kunde, bool pgf33, int komponent,
                             const cd::UdlandRecType& rec, std::uint16_t ordning, int layout, int mode,
                             bool fraLandeDialog)
    : UdlandUnderform(b, kunde, layout, rec, komponent),
      pgf33_(pgf33),
      fraLandeDialog_(fraLandeDialog),
      finalSkat_(tax_calc::HentBeregningstype(b) == 1),
      ordning_(ordning) {
  Titel = "Udenlandsk indkomst/formue";
  const int land = LandId();
  // The component without a country id borrows the help topics of country 1.
  HjaelpKontekst = mode == 31 ? 40100 : tax_calc::UdlandFeltHjaelp(land == 0 ? 1 : land);
  periodeFra_ = ld::kPerioFra;
  periodeTil_ = ld::kPerioTil;
  spoergsmaal_ = {ld::kPrivatArbejdsgiver, ld::kOffentligArbejdsgiver, ld::kDKArbejdsgiver, ld::kUdlArbejdsgiver,
                  ld::kHjemmeHoerende,     ld::kFastDriftssted,        ld::kDKSocSikret,    ld::kArbejdsudlejet};
  cd::UdlandBlok blok = Blok();
  LandAktiv = pgf33_ || land == 1;
  if (blok.Tekst(ld::kLand, ld::kLandTegn).empty()) blok.SetTekst(ld::kLand, ld::kLandTegn, "Ikke oplyst");
  const int metode = blok.Byte(ld::kIndkLempelse);
  // Kept for the life of the form, so that ErAendretEkstra still reports a changed relief method
  // after the display copies have been renewed.
  indeksVedStart_ = LempelsesIndeksAf(metode);
  // True when the listed fields are zero for both persons. It looks at the first cell only and
  // tests for non-zero, so a loss entered as a negative amount also counts as filled.
  const auto nul = [&](std::initializer_list<std::size_t> felter) {
    for (std::size_t f : felter)
      for (int p = 1; p <= 2; ++p)
        if (blok.Beloeb(f, p, 1) != 0) return false;
    return true;
  };
  std::int32_t sats = 0;
  // Countries 8 and 14 have an editable dividend rate. While no dividend or share gain is entered,
  // the rate is looked up again and stored; once one of those amounts exists the stored rate is
  // kept. A stored 10 thus survives reopening when a dividend of 500 is present, but is looked up
  // again when the fields are empty.
  if (land == 8 || land == 14) {
    MxHjaelp[0] = 3;
    sats = blok.Heltal(ld::kMxUdbtt);
    if (nul({ld::kAKUdbytteNot, ld::kAKAndenNot, ld::kAKUdbytteUNot, ld::kAKAndenUNot, ld::kAKUdbytteDKDepot,
             ld::kKIUdbtt}))
      tax_calc::LandUdbytteSats(land, sats), blok.SetHeltal(ld::kMxUdbtt, sats);
  } else if (land == 47) {
    // The same rule for country 47, where the royalty rate depends on a single amount field;
    // country 20 follows with interest income and interest expenses.
    MxHjaelp[2] = 5;
    sats = blok.Heltal(ld::kMxRlty);
    if (nul({ld::kPIRlty})) tax_calc::LandRoyaltySats(land, sats), blok.SetHeltal(ld::kMxRlty, sats);
  } else if (land == 20) {
    sats = blok.Heltal(ld::kMxRntIndtgtr);
    if (nul({ld::kKIRntInd, ld::kKIRntUdg})) tax_calc::LandRenteSats(land, sats), blok.SetHeltal(ld::kMxRntIndtgtr, sats);
  }
  // The component without a treaty country has no treaty rates, so leftovers in the record are
  // zeroed before anything is shown or computed from them.
  if (pgf33_)
    for (std::size_t f : {ld::kMxUdbtt, ld::kMxRntIndtgtr, ld::kMxRlty}) blok.SetHeltal(f, 0);
  // The rows must exist before OpdaterLempelse runs, since it finds them through nr_ and changes
  // their lock state. It also reads LempelsesIndeks, which is therefore set in between.
  Opbyg();
  LempelsesIndeks = indeksVedStart_;
  OpdaterLempelse();
  Markoer = {1, 3};
}

// Gives 0 for the component without a treaty country, whatever id the record holds, so the
// comparisons with country numbers elsewhere fail for it.
int LandUnderform::LandId() const { return pgf33_ ? 0 : Blok().Heltal(ld::kLandId); }

// Adds the rows in display order and records the fixed number of each in nr_, which runs parallel
// to the grid. Rules name rows by these numbers, so a new row needs a number of its own and must
// go through the local helper, or positions and numbers drift apart.
void LandUnderform::TilfoejRaekker() {
  nr_.clear();
  // Drops rows that do not belong to the component and otherwise extends nr_ and the grid
  // together. Rows 25 and 26 are dropped when pgf33_ is set, so row 27 then stands at position 25.
  const auto tilfoej = [this](int nr, Hvor hvor, UdlandRaekke r) {
    if ((hvor == Hvor::Kun4 && !pgf33_) || (hvor == Hvor::Kun5 && pgf33_)) return;
    nr_.push_back(nr);
    TilfoejRaekke(std::move(r));
  };
  const auto alle = [&](int nr, UdlandRaekke r) { tilfoej(nr, Hvor::Begge, std::move(r)); };
  const auto blank = [&](int nr) { alle(nr, UdlandOverskrift("")); };
  // The two texts before the field number are the box number and the field text of the margins, in
  // that order; RandTekster chooses between them. Passing fradrag marks a deduction row.
  const auto beloeb = [](const char* tekst, const char* rb, const char* felt, std::uint16_t feltNr, std::size_t f,
                         std::int32_t hjaelp, std::int32_t fejl, std::vector<std::int32_t> flere = {},
                         bool fradrag = false) {
    return Felt(UdlandBeloeb(tekst, feltNr, rb, f, hjaelp, fejl, std::move(flere), fradrag), felt);
  };

  alle(1, UdlandOverskrift("PERIODE FOR OPHOLD I UDLANDET"));
  const auto perioder = UdlandPeriodeRaekker("403", 9);
  alle(2, perioder[0]);
  alle(3, perioder[1]);
  blank(4);
  alle(5, UdlandSpoergsmaal("Arbejder du for en privat arbejdsgiver?", "403D", 0, 9, {40326, 40327}));
  alle(6, UdlandSpoergsmaal("Arbejder du for en offentlig arbejdsgiver?", "403D", 1, 9, {40326, 40327}));
  alle(7, UdlandSpoergsmaal("Er din arbejdsgiver dansk?", "403D", 2, 9, {40329, 40330}));
  alle(8, UdlandSpoergsmaal("Er din arbejdsgiver udenlandsk?", "403D", 3, 9, {40329, 40330}));
  alle(9, UdlandSpoergsmaal("Er din arbejdsgiver hjemmehørende i arbejdslandet?", "403E", 4, 9));
  alle(10, UdlandSpoergsmaal("Har din arbejdsgiver fast driftssted i arbejdslandet?", "403E", 5, 9));
  alle(11, UdlandSpoergsmaal("Er du socialt sikret i Danmark? Skal kun besvares når du arbejder i Finland, Island, "
                             "Norge, Sverige eller Tyskland",
                             "403G", 6, 9));
  alle(12, UdlandSpoergsmaal("Er du arbejdsudlejet?", "403H", 7, 9));
  blank(13);
  alle(14, UdlandOverskrift("PERSONLIG INDKOMST"));
  alle(15, beloeb("Lønindkomst inklusiv personalegoder før fradrag af AM-bidrag, og evt. betalt skat i udlandet", "404",
                  "", 16017, ld::kLnBdrPlFr, 9, 40701));
  alle(16, beloeb("Bestyrelseshonorar", "414", "", 16159, ld::kPIBestHonorarFr, 16, 40758));
  alle(17, beloeb("Social pension", "415", "", 16160, ld::kPIPensionSocial, 15, 40757, {40329}));
  alle(18, beloeb("Andel af pension i rubrik 415, der kommer fra en udenlandsk obligatorisk social sikringsordning",
                  "415A", "", 16175, ld::kPIPensionOblSocial, 15, 40764, {40332}));
  alle(19, beloeb("Offentlig pension", "416", "", 16161, ld::kPIPensionOffentlig, 15, 40756, {40330}));
  alle(20, beloeb("Andel af pension i rubrik 416, der kommer fra en udenlandsk obligatorisk social sikringsordning",
                  "416A", "", 16176, ld::kPIPensionOblOffentlig, 15, 40765, {40333}));
  alle(21, beloeb("Privat pension", "417", "", 16162, ld::kPIPensionPrivat, 15, 40722, {40328}));
  alle(22, beloeb("Andel af pension i rubrik 417, der kommer fra en udenlandsk obligatorisk social sikringsordning",
                  "417A", "", 16177, ld::kPIPensionOblPrivat, 15, 40766, {40334}));
  alle(23, beloeb("Pension credit, særlig ordning", "419", "223", 16172, ld::kPIPensionSoCredit, 15, 40759, {40331}));
  alle(24, beloeb("Andel af pension i rubrik 419, der kommer fra en udenlandsk obligatorisk social sikringsordning", "",
                  "977", 16178, ld::kPIPensionOblSoCredit, 15, 40767, {40335}));
  tilfoej(25, Hvor::Kun5,
          beloeb("Pension exemption, særlig ordning", "420", "225", 16173, ld::kPIPensionSoExemption, 15, 40760, {40332}));
  tilfoej(26, Hvor::Kun5,
          beloeb("Andel af pension i rubrik 420, der kommer fra en udenlandsk obligatorisk social sikringsordning", "",
                 "979", 16179, ld::kPIPensionOblSoExemption, 15, 40768, {40336}));
  alle(27, beloeb("Anden personlig indkomst før fradrag af AM-bidrag", "418", "", 16131, ld::kAndnBdrPlFr, 9, 40747));
  // Blank rows are numbered as well, so 28 to 32 occupy five positions and the next amount row is
  // 33.
  for (int nr = 28; nr <= 32; ++nr) blank(nr);
  alle(33, beloeb("Royaltyindtægter", "418", "", 16037, ld::kPIRlty, 18, 40706));
  alle(34, beloeb("Fradrag for udenlandske obligatoriske sociale bidrag", "459", "", 16109, ld::kOblSocB, 19, 40727,
                  {40314}));
  alle(35, beloeb("Andet", "", "", 16033, ld::kPIAndnEjBdrPl, 16, 0));
  blank(36);
  alle(37, beloeb("Den del af den arbejdsgiveradministrerede kapitalpension og supplerende engangsydelse der kan "
                  "henføres til den udenlandske indkomst",
                  "", "", 16120, ld::kArbAdmKPens, 20, 40740));
  blank(38);
  alle(39, UdlandOverskrift("AKTIEINDKOMST"));
  alle(40, beloeb("Udenlandsk udbytte, der er aktieindkomst fra aktier, der ikke er optaget til handel på et "
                  "reguleret marked (før indeholdelse af evt. udenlandsk udbytteskat)",
                  "450", "313", 16157, ld::kAKUdbytteUNot, 21, 40751));
  alle(41, beloeb("Gevinst/tab på aktier, der ikke er optaget til handel på et reguleret marked. Tab angives med minus",
                  "451", "314", 16158, ld::kAKAndenUNot, 22, 0));
  // The label record keeps 200 characters of this text.
  alle(42, beloeb("Udbytte fra aktier, der er optaget til handel på et reguleret marked, og ikke er i dansk depot. "
                  "Udbytte af aktier i Frankrig, Grønland, Malaysia og Spanien skal selvangives her, selv om de er i "
                  "dansk ",
                  "452", "503", 16093, ld::kAKUdbytteNot, 21, 40720));
  alle(43, beloeb("Gevinst/tab på aktier optaget til handel på et reguleret marked. Tab angives med minus", "454", "504",
                  16094, ld::kAKAndenNot, 22, 0));
  alle(44, beloeb(finalSkat_ ? "Udbytte af udenlandske børsnoterede aktier i dansk depot, der er indberettet til SKAT "
                               "(Udbytter af aktier i visse lande fx Frankrig, Grønland, Kenya og Spanien skal i rubrik "
                               "452)"
                             : "Udbytte af udenlandske børsnoterede aktier i dansk depot (før indeholdelse af "
                               "udenlandsk udbytteskat)",
                  "", "509", 16124, ld::kAKUdbytteDKDepot, 21, 40741));
  // Never typed: BeregnAfledte fills this row from the dividends and the rate, and the
  // matching-credit check reads it as the calculated tax.
  tilfoej(45, Hvor::Kun5,
          Laest(beloeb("Beregnet lempelsesberettiget udbytteskat", "", "", 16085, ld::kAKBerUdbSkat, 23, 0)));
  alle(46, beloeb("Betalt udenlandsk udbytteskat vedrørende udbytte af udenlandske børsnoterede aktier i dansk depot",
                  "", "540", 16125, ld::kAKIndeholdtDKDepot, 24, 40742));
  alle(47, beloeb("Betalt udenlandsk udbytteskat vedrørende udbytte, der er aktieindkomst, fra børsnoterede aktier der "
                  "ikke er i dansk depot og fra unoterede aktier",
                  "", "496", 16057, ld::kAKIndeholdt, 24, 40721));
  blank(48);
  alle(49, UdlandOverskrift("KAPITALINDKOMST"));
  alle(50, beloeb("Udbytte (Brutto)", "430", "", 16035, ld::kKIUdbtt, 25, 40704));
  alle(51, beloeb("Renteindtægter", "431", "", 16036, ld::kKIRntInd, 26, 0));
  alle(52, beloeb("Renteudgifter vedrørende gæld i udlandet", "432", "", 16092, ld::kKIRntUdg, 27, 0));
  alle(53, beloeb("Kapitalværdistigning af pensionsordninger", "433", "", 16088, ld::kKIVrdStgnPens, 28, 40729));
  alle(54, beloeb("Anden kapitalindkomst", "434", "", 16038, ld::kKIAndn, 29, 0));
  // Property income is shown but not edited here. When the form was opened from the country dialog
  // the amount cell is replaced by the text "Ikke relevant", which TekstCelle supplies for this
  // cell kind; the property tax row further down is treated alike.
  UdlandRaekke ejendomme = Laest(beloeb("Kapitalindkomst fra ejendomme", "", "", 16163, ld::kKIndkomstFraEjd, 29, 0));
  if (fraLandeDialog_) ejendomme.CelleArt = kCelleIkkeRelevant;
  alle(55, ejendomme);
  alle(56, beloeb("Andre fradrag i kapitalindkomst", "", "", 16042, ld::kKIAndrFrdr, 30, 40730));
  blank(57);
  alle(58, UdlandOverskrift("LIGNINGSMÆSSIGE FRADRAG"));
  alle(59, beloeb("Fagligt kontingent betalt i udlandet (max. 3.000 kr.)", "440", "", 16044, ld::kLIArbjdsLsh, 31, 40709,
                  {40313}, true));
  // The expense rows with a box tie three things together: the amount field, the kind of dialog
  // and the line list that belongs to it. The list constant must match the row, as it selects one
  // of the five lists by position.
  alle(60, UdlandMedBoks(beloeb("Befordring", "441", "", 16071, ld::kLIBefordr, 32, 40726, {40313}, true),
                         UdlandLinjeDialog::UnderSpec3, ld::kLIBefordrPos, kListeBefordr));
  alle(61, UdlandMedBoks(beloeb("Udlandsstandardfradrag for eksportmedarbejdere", "446", "", 16043, ld::kLIStdLn, 33,
                                40708, {40313}, true),
                         UdlandLinjeDialog::Standardfradrag, ld::kLIStdLnPos, kListeStdLn));
  alle(62, UdlandMedBoks(beloeb("Udgifter til kost", "442", "", 16070, ld::kLIKost, 34, 40724, {40313}, true),
                         UdlandLinjeDialog::Kost, ld::kLIKostPos, kListeKost));
  alle(63, UdlandMedBoks(beloeb("Udgifter til logi", "442", "", 16095, ld::kLILogi, 35, 40725, {40313}, true),
                         UdlandLinjeDialog::Logi, ld::kLILogiPos, kListeLogi));
  alle(64, UdlandMedBoks(beloeb("Andre udgifter. Faktiske udgifter i stedet for udlandsstandardfradrag", "446", "",
                                16045, ld::kLIAndr, 36, 40710, {40313}, true),
                         UdlandLinjeDialog::UnderSpec3, ld::kLIAndrPos, kListeAndr));
  alle(65, beloeb("Bundfradrag efter LL § 9", "446", "", 16053, ld::kLIBund, 37, 40719, {40311, 40313, 40331}, true));
  blank(66);
  alle(67, UdlandOverskrift("VIRKSOMHED OG UDLEJNINGSEJENDOM"));
  UdlandRaekke se;
  se.Tekst =
      "Hvis virk. regnskabsmæssigt indgår i regnskabet for dansk virksomhed, anføres den danske virksomheds SE-nr. "
      "Beløbene skal dog kun vedrøre den udenlandske del af virksomheden";
  se.Art = kUdlPeriode;  // the person's first cell only
  se.CelleArt = kCelleSeNr;
  se.Hjaelp = 38;
  alle(68, se);
  alle(69, beloeb("Over/-underskud af udenlandsk virksomhed", "460", "296", 16025, ld::kPIVrkOv, 39, 0));
  alle(70, beloeb("Nettorenteindtægt", "461", "297", 16026, ld::kPIVrkRnt, 40, 0));
  alle(71, beloeb("Kontingent vedrørende virksomhed", "462", "496", 16027, ld::kPIVrkKnt, 41, 40702));
  blank(72);
  alle(73, UdlandOverskrift("VIRKSOMHEDSORDNING/ KAPITALAFKASTORDNING"));
  alle(74, beloeb("Kapitalafkast", "480 470", "415 418", 16046, ld::kVOKptlAfkst, 42, 40711));
  alle(75, beloeb("Indkomst til virksomhedsbeskatning/konjunkturudligningsbeskatning", "481 471", "291 289", 16047,
                  ld::kVOIndkVrkshsOrd, 43, 40712, {40310}));
  alle(76, beloeb("Rentekorrektion", "482", "292", 16048, ld::kVORntKrrktn, 44, 40713));
  blank(77);
  alle(78, UdlandOverskrift("UDENLANDSK FORMUE"));
  alle(79, UdlandOverskrift("Formue vedrørende virksomhed:"));
  const char* kKurs = "Kursværdi af børsnoterede aktier i udenlandsk depot og investeringsforeningsbeviser";
  const char* kIndestaaende = "Indestående i udenlandske pengeinstitutter. Kursværdi af obligationer og af pantebreve i "
                              "udenlandsk depot";
  const char* kGaeld = "Gæld til udenlandske realkreditinstitutter, reallånefonde, pengeinstitutter, pensionskasser, "
                       "kontokortordninger mv.";
  alle(80, beloeb(kKurs, "490", "671", 16100, ld::kFOVrkFelt671, 45, 0));
  alle(81, beloeb("Formueværdi af fast ejendom i udlandet", "491", "672", 16101, ld::kFOVrkFelt671 + kFO672, 46, 0));
  alle(82, beloeb(kIndestaaende, "492", "673", 16102, ld::kFOVrkFelt671 + kFO673, 47, 0));
  alle(83, beloeb(kGaeld, "493", "674", 16103, ld::kFOVrkFelt671 + kFO674, 48, 0));
  alle(84, UdlandOverskrift("Øvrig formue:"));
  // The other-wealth block reuses the texts and offsets of the business block but has no property
  // row, so kFO672 is skipped.
  alle(85, beloeb(kKurs, "490", "671", 16096, ld::kFOFelt671, 49, 0));
  alle(86, beloeb(kIndestaaende, "492", "673", 16098, ld::kFOFelt671 + kFO673, 51, 0));
  alle(87, beloeb(kGaeld, "493", "674", 16099, ld::kFOFelt671 + kFO674, 52, 0));
  blank(88);
  alle(89, UdlandOverskrift("CFC-INDKOMST"));
  alle(90, beloeb("CFC-Indkomst", "450", "561", 16104, ld::kCFCIndk, 53, 0));
  alle(91, beloeb("Underliggende selskabsskat", "451", "591", 16105, ld::kCFCSelskSkat, 54, 0, {40315}));
  blank(92);
  alle(93, UdlandOverskrift("SKAT"));
  alle(94, beloeb("Betalt indkomstskat vedrørende virksomhed", "498", "589", 16055, ld::kSKBtltIndkSktVrk, 55, 40717));
  tilfoej(95, Hvor::Kun5,
          beloeb("Betalt indkomstskat vedrørende udbytter", "495", "", 16110, ld::kSKBtltIndkSktUdb, 56, 40731));
  tilfoej(96, Hvor::Kun5,
          beloeb("Betalt indkomstskat vedrørende renter", "495", "", 16111, ld::kSKBtltIndkSktRnt, 57, 40732));
  tilfoej(97, Hvor::Kun5,
          beloeb("Betalt indkomstskat vedrørende anden kapitalindkomst", "495", "", 16119, ld::kSKBtltIndkSktKap, 58,
                 40739));
  // Component 4's tax on capital income stands where the treaty countries have their three.
  tilfoej(0, Hvor::Kun4,
          beloeb("Betalt indkomstskat vedrørende kapitalindkomst (felt 298)", "495", "588", 16119,
                 ld::kSKBtltIndkSktKap, 58, 40739));
  // Like the property income row: read-only, and its number 98 is kept out of ErBetaltSkatRaekke
  // so the relief method leaves it alone.
  UdlandRaekke skatEjendomme =
      Laest(beloeb("Betalt indkomstskat vedrørende kapitalindkomst - ejendomme", "", "", 16164, ld::kSKBtltSkatFraEjd,
                   58, 0));
  if (fraLandeDialog_) skatEjendomme.CelleArt = kCelleIkkeRelevant;
  alle(98, skatEjendomme);
  tilfoej(99, Hvor::Kun5,
          beloeb("Betalt indkomstskat vedrørende royalty", "495", "", 16112, ld::kSKBtltIndkSktRlt, 59, 40733));
  alle(100, beloeb("Betalt indkomstskat vedrørende pension (felt 290)", "", "786", 16170, ld::kSKBtltSkatPension, 60,
                   40761));
  alle(101, beloeb("Betalt indkomstskat vedrørende pension, særlig ordning (rubrik 419/felt 223)", "497", "594", 16171,
                   ld::kSKBtltSkatPensionSo, 60, 40762));
  alle(102, beloeb("Betalt indkomstskat i øvrigt. Hvis den oplyste skat vedrører flere indkomster beder vi dig vedlægge "
                   "specifikation",
                   "495", "", 16050, ld::kSKBtltIndkSkt, 61, 40714));
  blank(103);
  alle(104, UdlandOverskrift("INDEHOLDTE BIDRAG"));
  alle(105, beloeb("Indeholdt AM-bidrag", "", "", 16115, ld::kAMBidrIndeh, 62, 40735));
  blank(106);
  alle(107, UdlandOverskrift("UDFYLDES KUN VED SKIFTET BO"));
  // The two one-off rows carry no field number and are flagged SkiftetBo, which sets them apart
  // from the ordinary amounts.
  for (const auto& [nr, tekst, felt, hjaelp, fejl] :
       {std::tuple{108, "Engangsindtægter, som ikke skal omregnes", ld::kEngangsIndt, 63, 40737},
        std::tuple{109, "Engangsudgifter, som ikke skal omregnes", ld::kEngangsUdg, 64, 40738}}) {
    UdlandRaekke r = UdlandBeloeb(tekst, 0, "", felt, hjaelp, fejl);
    r.SkiftetBo = true;
    alle(nr, r);
  }
}

// Translates a fixed row number into the 1-based grid position, or 0 when the component lacks the
// row. With a treaty country row 98 is at position 98; with pgf33_ set, six earlier rows are
// missing and one numbered 0 is added, which gives 93. Row 95 gives 0 there, and SaetRaekkeLaas
// ignores that.
int LandUnderform::Raekke5(int nr) const {
  const auto it = std::find(nr_.begin(), nr_.end(), nr);
  return it == nr_.end() ? 0 : static_cast<int>(it - nr_.begin()) + 1;
}

// For calculation type 1 the margins show box number and field text; for other types the field
// text moves to the first margin and the second holds a single space.
std::array<std::string, 2> LandUnderform::RandTekster(const UdlandRaekke& r) const {
  if (finalSkat_) return {r.Rb, r.FeltTekst};
  return {r.FeltTekst, " "};
}

// Supplies the cells that hold text instead of an amount; other cell kinds get an empty string.
std::string LandUnderform::TekstCelle(const UdlandRaekke& r, int person) const {
  if (r.CelleArt == kCelleSeNr) return SeNr[Ix(person - 1)];
  if (r.CelleArt == kCelleIkkeRelevant) return "Ikke relevant";
  return {};
}

UdlandKolonner LandUnderform::Kolonner(bool storSkaerm) const {
  UdlandKolonner k = UdlandUnderform::Kolonner(storSkaerm);
  if (!finalSkat_) k.Vist[8] = false;
  return k;
}

// The rate boxes are kept as text and parsed on each use, so an empty box counts as rate 0.
int LandUnderform::Mx(int i) const { return HeltalAf(MxTekst[Ix(i)]); }

LandUnderform::Relief LandUnderform::LaesRelief() const { return {LempelsesIndeks, {Mx(0), Mx(1), Mx(2)}}; }

// Loads the controls from the record and afterwards takes the copies that ErAendretEkstra compares
// with. Anything still only in the controls is lost here, so callers run GemGitter first.
void LandUnderform::VisGitter() {
  cd::UdlandBlok blok = Blok();
  Land = blok.Tekst(ld::kLand, ld::kLandTegn);
  LempelsesIndeks = LempelsesIndeksAf(blok.Byte(ld::kIndkLempelse));
  // Zeroed before the texts are made, so the boxes show "0" on this component.
  if (pgf33_)
    for (std::size_t f : {ld::kMxUdbtt, ld::kMxRntIndtgtr, ld::kMxRlty}) blok.SetHeltal(f, 0);
  MxTekst = {std::to_string(blok.Heltal(ld::kMxUdbtt)), std::to_string(blok.Heltal(ld::kMxRntIndtgtr)),
             std::to_string(blok.Heltal(ld::kMxRlty))};
  for (int p = 1; p <= 2; ++p) {
    // The two SE numbers are text fields 12 bytes apart: person 1 reads at offset 0, person 2 at
    // 12. An empty one is shown as eight zeros.
    std::string se = blok.Tekst(ld::kPIVrkSeNr + Ix(12 * (p - 1)), ld::kPIVrkSeNrTegn);
    SeNr[Ix(p - 1)] = se.empty() ? "00000000" : se;
  }
  UdlandUnderform::VisGitter();
  // Taken last, when the controls and the record agree; a later difference is then an edit by the
  // user.
  seKopi_ = SeNr;
  landKopi_ = Land;
  reliefKopi_ = LaesRelief();
}

// The reverse of VisGitter: header fields, rates and SE numbers go into the record first, then the
// base class stores the amounts. Texts are cut to their field width.
void LandUnderform::GemGitter() {
  cd::UdlandBlok blok = Blok();
  blok.SetTekst(ld::kLand, ld::kLandTegn, Land.substr(0, ld::kLandTegn));
  if (pgf33_) blok.SetHeltal(ld::kLandId, 0);
  // The record counts methods from 1, the list from 0: Credit has index 2 and is stored as 3.
  // LempelsesIndeksAf undoes this on loading.
  blok.SetByte(ld::kIndkLempelse, static_cast<std::uint8_t>(LempelsesIndeks + 1));
  blok.SetHeltal(ld::kMxUdbtt, Mx(0));
  blok.SetHeltal(ld::kMxRntIndtgtr, Mx(1));
  blok.SetHeltal(ld::kMxRlty, Mx(2));
  for (int p = 1; p <= 2; ++p)
    blok.SetTekst(ld::kPIVrkSeNr + Ix(12 * (p - 1)), ld::kPIVrkSeNrTegn,
                  SeNr[Ix(p - 1)].substr(0, ld::kPIVrkSeNrTegn));
  UdlandUnderform::GemGitter();
}

// Computes contributions, amounts after contribution and the treaty's dividend tax, reading and
// writing the record alone. The grid must have been saved before, and VisGitter must follow for
// the results to be seen.
void LandUnderform::BeregnAfledte() {
  cd::UdlandBlok blok = Blok();
  // Lays out a field as person 1 part-year, person 1 full-year, person 2 part-year, person 2
  // full-year; the index 2 * (p - 1) + (k - 1) used below depends on this order.
  const auto celler = [&](std::size_t felt) {
    return std::array<double, 4>{blok.Beloeb(felt, 1, 1), blok.Beloeb(felt, 1, 2), blok.Beloeb(felt, 2, 1),
                                 blok.Beloeb(felt, 2, 2)};
  };
  const double mx = blok.Heltal(ld::kMxUdbtt);
  for (int p = 1; p <= (Person2() ? 2 : 1); ++p) {
    // The contribution of the part-year amount into both cells, and the amount after it in each.
    const auto bidrag = [&](std::size_t kilde, std::size_t maal) {
      // Starts from the stored contributions and writes back just this person's two cells, so the
      // other person's values stay as they are.
      std::array<double, 4> b = celler(maal);
      tax_calc::BeregnPersonSatsBeloeb(b_, p, celler(kilde), b);
      for (int k = 1; k <= 2; ++k) blok.SetBeloeb(maal, p, k, b[Ix(2 * (p - 1) + (k - 1))]);
    };
    // Contributions come before the amounts after contribution, which subtract the values stored
    // here.
    bidrag(ld::kLnBdrPlFr, ld::kLnArbmBdr);
    bidrag(ld::kAndnBdrPlFr, ld::kAndnArbmBdr);
    bidrag(ld::kPIBestHonorarFr, ld::kPIBestHonorarBdr);
    for (int k = 1; k <= 2; ++k) {
      // The salary after contribution is held in two record fields, which must be kept equal.
      const double loen = blok.Beloeb(ld::kLnBdrPlFr, p, k) - blok.Beloeb(ld::kLnArbmBdr, p, k);
      blok.SetBeloeb(ld::kLnBdrPlEf, p, k, loen);
      blok.SetBeloeb(ld::kPILn, p, k, loen);
      // This amount is held in the member array, not in the record; Genberegn converts it to the
      // full year from there.
      andenEfterBidrag_[Ix(2 * (p - 1) + (k - 1))] =
          blok.Beloeb(ld::kAndnBdrPlFr, p, k) - blok.Beloeb(ld::kAndnArbmBdr, p, k);
      blok.SetBeloeb(ld::kPIBestHonorarEf, p, k,
                     blok.Beloeb(ld::kPIBestHonorarFr, p, k) - blok.Beloeb(ld::kPIBestHonorarBdr, p, k));
    }
    // Uses the part-year dividends for both cells: 10,000 in dividends at a rate of 15 gives 1,500
    // in the part-year cell and in the full-year cell.
    const double udbytte = blok.Beloeb(ld::kAKUdbytteNot, p, 1) + blok.Beloeb(ld::kAKUdbytteUNot, p, 1) +
                           blok.Beloeb(ld::kAKUdbytteDKDepot, p, 1);
    for (int k = 1; k <= 2; ++k) blok.SetBeloeb(ld::kAKBerUdbSkat, p, k, udbytte * mx / 100);
  }
}

// Carries an edited cell through to the record and the screen: mark what was typed, convert to the
// full year or copy across, save, derive, then show. Calling it on the heading row with column 3
// gives the save, derive and show steps without an edited amount.
void LandUnderform::Genberegn(int raekke, int kolonne) {
  // Columns 5 to 8 belong to person 2, the others to person 1. Columns 3 and 6 are the persons'
  // part-year cells.
  const int p = kolonne < 5 || kolonne > 8 ? 1 : 2;
  UdlandRaekke& r = RaekkeRef(raekke);
  const std::size_t d = Ix(2 * (p - 1));
  cd::UdlandBlok blok = Blok();
  const int c = Celle(kolonne);
  // Remembers which cell of salary or other income was typed last: 0 for the part-year cell, 1 for
  // the full-year cell. The comparison is in whole kroner, so a change from 100.20 to 100.40
  // leaves the mark alone.
  if ((r.FeltNr == 16017 || r.FeltNr == 16131) && c >= 0 &&
      std::round(r.Beloeb[Ix(c)]) != std::round(r.Kopi[Ix(c)]))
    blok.SetPersonByte(r.FeltNr == 16017 ? ld::kTastetLnBdrPlFr : ld::kTastetAndnBdrPlFr, p,
                       kolonne == 3 || kolonne == 6 ? 0 : 1);
  // A part-year amount typed for a person with a part-year income is converted to a full-year
  // amount. A typed full-year amount goes to the other branch and stays as typed.
  if ((kolonne == 3 || kolonne == 6) && Delaar(p) && r.CelleArt != kCelleTom && r.Felt != kIntetFelt) {
    if (r.FeltNr == 16017) {
      // The whole-year conversion applies to the salary after the contribution; the contribution is
      // added back unconverted.
      GemGitter();
      // The saved salary gives the contribution, and only then is there an amount after
      // contribution to convert. With salary 100 and contribution 8, it is 92 that is converted.
      // The result goes into the record, not the row, because VisGitter reloads the grid from
      // there; another GemGitter after this would overwrite it with the old cell.
      BeregnAfledte();
      const double efter = HelaarsVaerdi(16017, p, blok.Beloeb(ld::kLnBdrPlEf, p, 1));
      blok.SetBeloeb(ld::kLnBdrPlEf, p, 2, efter);
      blok.SetBeloeb(ld::kLnBdrPlFr, p, 2, efter + blok.Beloeb(ld::kLnArbmBdr, p, 2));
    } else if (r.FeltNr == 16131) {
      GemGitter();
      BeregnAfledte();
      // Same method as for salary, but the amount after contribution comes from the member array,
      // so BeregnAfledte must have run just before.
      const double efter = HelaarsVaerdi(16131, p, andenEfterBidrag_[d]);
      andenEfterBidrag_[d + 1] = efter;
      blok.SetBeloeb(ld::kAndnBdrPlFr, p, 2, efter + blok.Beloeb(ld::kAndnArbmBdr, p, 2));
    } else {
      // Fields without a contribution are converted directly in the row, so here the save comes
      // after the conversion.
      r.Beloeb[d + 1] = HelaarsVaerdi(r.FeltNr, p, r.Beloeb[d]);
      GemGitter();
    }
  } else {
    // For a full-year person the two cells must be equal, so the part-year cell is copied over the
    // full-year cell before saving.
    if (!Delaar(p) && r.Felt != kIntetFelt) r.Beloeb[d + 1] = r.Beloeb[d];
    GemGitter();
  }
  // Needed again in the branches that already ran it, since the converted full-year amounts were
  // written after that run.
  BeregnAfledte();
  if (!pgf33_) {
    // The dividend tax that the treaty allows follows the dividends; what was typed there is replaced.
    const double mx = blok.Heltal(ld::kMxUdbtt);
    // A change in dividends outside a Danish depot, listed or unlisted, resets the paid tax in
    // both cells: 5,000 and 3,000 at a rate of 15 give 1,200. Dividends from a Danish depot have
    // their own tax field and leave this one untouched.
    if (r.FeltNr == 16093 || r.FeltNr == 16157) {
      const double skat = (blok.Beloeb(ld::kAKUdbytteNot, p, 1) + blok.Beloeb(ld::kAKUdbytteUNot, p, 1)) * mx / 100;
      for (int k = 1; k <= 2; ++k) blok.SetBeloeb(ld::kAKIndeholdt, p, k, skat);
    } else if (r.FeltNr == 16124) {
      const double skat = mx * blok.Beloeb(ld::kAKUdbytteDKDepot, p, 1) / 100;
      for (int k = 1; k <= 2; ++k) blok.SetBeloeb(ld::kAKIndeholdtDKDepot, p, k, skat);
    }
  }
  // The results stand in the record, so the grid is loaded anew; this also renews the copies used
  // to detect edits.
  VisGitter();
  if (BeregningIkkeAktuel) BeregningIkkeAktuel();
}

// Locks or opens one person's two cells in a row. Position 0 means the component lacks the row and
// is ignored, so callers may pass Raekke5 results unchecked. Laast and Farve are held per person
// and cell, while Art belongs to the whole row.
void LandUnderform::SaetRaekkeLaas(int raekke, int person, bool laas, bool ryd) {
  if (raekke <= 0) return;
  UdlandRaekke& r = RaekkeRef(raekke);
  const std::size_t d = Ix(2 * (person - 1));
  if (laas) {
    if (r.Art == kUdlInput) r.Art = kUdlLaest;
    r.Laast[d] = r.Laast[d + 1] = true;
    r.Farve[d] = r.Farve[d + 1] = ui::clSilver;
    // The amount is cleared in the row and in the record together. With only one of them cleared,
    // the next VisGitter or GemGitter would bring the old amount back.
    if (ryd && r.Felt != kIntetFelt) {
      r.Beloeb[d] = r.Beloeb[d + 1] = 0;
      for (int k = 1; k <= 2; ++k) Blok().SetBeloeb(r.Felt, person, k, 0);
    }
    return;
  }
  // Headings, questions and other special kinds keep their kind when opened; only amount rows
  // become input rows.
  if (r.Art == kUdlInput || r.Art == kUdlLaest || r.Art == kUdlMarkeret) r.Art = kUdlInput;
  r.Laast[d] = r.Laast[d + 1] = false;
  r.Farve[d] = r.Farve[d + 1] = ui::clWindow;
  // A field that is not converted to a full year keeps its second cell locked and grey even when
  // the row is opened.
  if (cd::ErFeltUdenOmregning(person, r.FeltNr, b_.Stamdata)) {
    r.Laast[d + 1] = true;
    r.Farve[d + 1] = ui::clSilver;
  }
}

// Sets the lock state of rows, rate boxes and labels from country, relief method, rates and tax
// scheme. The steps build on each other and later ones override earlier ones for the same row, so
// their order matters.
void LandUnderform::OpdaterLempelse() {
  const int land = LandId();
  const bool eksemption = !pgf33_ && std::find(kEksemption.begin(), kEksemption.end(), land) != kEksemption.end();
  const auto beggeLaast = [this](int nr) {
    for (int p = 1; p <= 2; ++p) SaetRaekkeLaas(Raekke5(nr), p, true, true);
  };
  // Visibility is fixed here, before the country test below switches the method list off: country
  // 8 shows its rates although the method cannot be chosen.
  LempelseAktiv = !pgf33_ && !eksemption;
  MxVist = LempelseAktiv;
  // For exemption countries the affected rows are locked and emptied for both persons. Setting
  // Hjaelp to 0 makes HjaelpeEmne give the form's general topic on them.
  if (eksemption)
    for (std::size_t i = 0; i < nr_.size(); ++i)
      if (ErEksemptionsRaekke(nr_[i]) || ErBetaltSkatRaekke(nr_[i])) {
        beggeLaast(nr_[i]);
        RaekkeRef(static_cast<int>(i) + 1).Hjaelp = 0;
      }
  // Under Danish taxation there is no relief to rate, so the rates become 0; that in turn locks
  // the dividend, interest and royalty tax rows further down.
  if (LempelsesIndeks == 3) {
    MxTekst = {"0", "0", "0"};
    MxAktiv = {false, false, false};
  } else {
    MxAktiv = {true, true, true};
  }
  // Country 1 alone leaves the method and the three rates open. Elsewhere a rate box remains
  // active just for the countries whose rate the constructor treats as editable: dividends for 8
  // and 14, interest for 20, royalties for 47.
  if (land != 1) {
    LempelseAktiv = false;
    if (land != 8 && land != 14) MxAktiv[0] = false;
    if (land != 20) MxAktiv[1] = false;
    if (land != 47) MxAktiv[2] = false;
    tax_calc::LandOplysninger o;
    tax_calc::HentLandOplysninger(false, true, land, false, o);
    // The value 2 in the country's pension information closes and empties the matching pension row
    // for both persons.
    if (o.PensInfoSocial == 2) beggeLaast(kSocialPension);
    if (o.PensInfoOffentlig == 2) beggeLaast(kOffentligPension);
    if (o.PensInfoPrivat == 2) beggeLaast(kPrivatPension);
  }
  for (int p = 1; p <= 2; ++p) {
    // One number holds both persons' schemes: the low byte is person 1, the high byte person 2.
    // The value 0x0201 gives 1 and 2.
    const int ordning = p == 1 ? ordning_ & 0xFF : ordning_ >> 8;
    // Under PSL the capital return and business income rows are closed. Interest correction is
    // closed under any scheme other than VSO, so a PSL person has the three rows closed.
    if (ordning == kOrdningPSL)
      for (int nr : {kKapitalafkast, kVirksomhedsIndkomst}) SaetRaekkeLaas(Raekke5(nr), p, true, true);
    if (ordning != kOrdningVSO) SaetRaekkeLaas(Raekke5(kRentekorrektion), p, true, true);
  }
  for (int p = 1; p <= 2; ++p)
    for (std::size_t i = 0; i < nr_.size(); ++i) {
      const int nr = nr_[i];
      // Component 4's own tax row counts with the paid taxes.
      if (!ErBetaltSkatRaekke(nr) && !(pgf33_ && nr == 0)) continue;
      const int raekke = static_cast<int>(i) + 1;
      // Credit opens the paid-tax rows; any other method closes and empties them. The dividend,
      // interest and royalty rows are left out of the closing because their rates decide below,
      // and row 101 keeps the state it had.
      if (LempelsesIndeks == 2)
        SaetRaekkeLaas(raekke, p, false, false);
      else if (nr != kSkatUdbytte && nr != kSkatRenter && nr != kSkatRoyalty && nr != kSkatPensionSo)
        SaetRaekkeLaas(raekke, p, true, true);
    }
  if (!pgf33_ && !eksemption)
    for (int p = 1; p <= 2; ++p)
      for (const auto& [i, nr] : {std::pair{0, kSkatUdbytte}, std::pair{1, kSkatRenter}, std::pair{2, kSkatRoyalty}}) {
        // Runs after the method rule and overrides it. A rate of 0 closes the tax row under any
        // method, and 100 closes it under the two exemption methods. A rate of 15 opens it, and
        // 100 with credit opens it too.
        const int v = Mx(i);
        const bool laas = v == 0 || (v == 100 && LempelsesIndeks <= 1);
        SaetRaekkeLaas(Raekke5(nr), p, laas, laas);
      }
  // The labels use the same thresholds as the locking above, so a rate of 100 reads "Exemption"
  // under the exemption methods and "Credit" otherwise.
  for (int i = 0; i < 3; ++i) {
    const int v = Mx(i);
    Etiket[Ix(i)] = v == 0 ? "Dansk beskatningsret" : v == 100 && LempelsesIndeks <= 1 ? "Exemption" : "Credit";
  }
  reliefKopi_ = LaesRelief();
}

// Ignores an index outside the list or equal to the present one. The locking comes before
// Genberegn so that emptied rows, new rates and the new method are saved in the same round.
void LandUnderform::VaelgLempelse(int indeks) {
  if (indeks < 0 || indeks > 3 || indeks == LempelsesIndeks) return;
  LempelsesIndeks = indeks;
  MarkerAendret();
  OpdaterLempelse();
  // The derived amounts again, on the heading row: no cell of the grid was typed.
  Genberegn(1, 3);
}

// Takes the text of a rate box when it loses focus: other characters than digits are removed, at
// most three digits are kept and an empty text becomes "0". "15 %" becomes "15".
void LandUnderform::ForladMx(int i, std::string tekst) {
  if (i < 0 || i > 2) return;
  tekst.erase(std::remove_if(tekst.begin(), tekst.end(), [](char c) { return c < '0' || c > '9'; }), tekst.end());
  if (tekst.size() > 3) tekst.resize(3);
  MxTekst[Ix(i)] = tekst.empty() ? "0" : tekst;
  static constexpr std::array<std::size_t, 3> kFelt{ld::kMxUdbtt, ld::kMxRntIndtgtr, ld::kMxRlty};
  // The record still holds the previous rate, since nothing has been saved yet; "015" therefore
  // equals a stored 15 and causes no recalculation.
  if (Mx(i) == Blok().Heltal(kFelt[Ix(i)])) return;
  MarkerAendret();
  OpdaterLempelse();
  Genberegn(1, 3);
}

// Accepts text only for the SE number row, and there in each person's first cell. The row is
// looked up by number because its position differs between the components.
void LandUnderform::RedigerTekst(int raekke, int kolonne, const std::string& tekst) {
  if (raekke != Raekke5(68) || !KanRedigere(raekke, kolonne) || (kolonne != 3 && kolonne != 6)) return;
  std::string& se = SeNr[Ix(kolonne == 3 ? 0 : 1)];
  if (se == tekst) return;
  se = tekst.substr(0, ld::kPIVrkSeNrTegn);
  MarkerAendret();
  Genberegn(raekke, kolonne);
}

// Reports edits outside the amount cells. A changed relief method counts in whatever column is
// asked about, a changed country name in columns 3, 4, 6 and 7, and an SE number in its own
// person's first column.
bool LandUnderform::ErAendretEkstra(int kolonne) const {
  if (LempelsesIndeks != indeksVedStart_) return true;
  if (kolonne == 3 || kolonne == 6) return Land != landKopi_ || SeNr[Ix(kolonne == 3 ? 0 : 1)] != seKopi_[Ix(kolonne == 3 ? 0 : 1)];
  if (kolonne == 4 || kolonne == 7) return Land != landKopi_;
  return false;
}

// Help topics are the form's base topic plus an offset from the rate box or the row. Country 1 has
// the base topic throughout. For country 8 the dividend box adds 3.
int LandUnderform::HjaelpeEmne(int raekke, int mxEdit) const {
  if (LandId() == 1) return HjaelpKontekst;
  int emne = 0;
  if (mxEdit >= 0 && mxEdit <= 2)
    emne = HjaelpKontekst + MxHjaelp[Ix(mxEdit)];
  else if (raekke >= 1 && raekke <= static_cast<int>(Raekker().size()))
    emne = HjaelpKontekst + Raekke(raekke).Hjaelp;
  return emne == 0 ? HjaelpKontekst : emne;
}

// The matching-credit questions are asked only when the question about labour market contributions
// was passed; either one can stop the check.
bool LandUnderform::FoerKontrol() {
  if (!SpoergSkiftetBoAMBidrag(ld::kLnArbmBdr, ld::kAMBidrIndeh)) return false;
  return KontrollerMatchingCredit();
}

// Decides per kind of income and person whether relief uses the calculated or the paid tax, and
// stores the outcome. It needs saved and derived amounts, as it reads the record.
bool LandUnderform::KontrollerMatchingCredit() {
  cd::UdlandBlok blok = Blok();
  const int land = LandId();
  tax_calc::LandOplysninger o;
  // The stored pension information goes into the lookup and the result is written back, so the
  // record follows what the lookup settles on.
  o.PensInfoPrivat = blok.Byte(ld::kPensInfoPrivat);
  o.PensInfoSocial = blok.Byte(ld::kPensInfoSocial);
  o.PensInfoOffentlig = blok.Byte(ld::kPensInfoOffentlig);
  tax_calc::HentLandOplysninger(false, true, land, true, o);
  blok.SetByte(ld::kPensInfoPrivat, o.PensInfoPrivat);
  blok.SetByte(ld::kPensInfoSocial, o.PensInfoSocial);
  blok.SetByte(ld::kPensInfoOffentlig, o.PensInfoOffentlig);
  // Where the user may edit the rate, the record's rate is used in place of the one from the
  // country table.
  const double satsUdbytte = land == 8 || land == 14 ? blok.Heltal(ld::kMxUdbtt) : o.UdbytteSats;
  const double satsRente = land == 20 ? blok.Heltal(ld::kMxRntIndtgtr) : o.RenteSats;
  const double satsRoyalty = land == 47 ? blok.Heltal(ld::kMxRlty) : o.RoyaltySats;
  // One kind of income: how its calculated and paid tax are found, which amounts make it relevant,
  // where the outcome is stored and which mode the country has for it.
  struct Sektion {
    double sats;
    std::function<double(int)> beregnet, betalt;
    std::vector<std::size_t> start;
    std::size_t udfald;
    int mode;
    const char* indledning;  // "I skatten af ..." up to the person
    const char* skat;        // the tax's name in the question
  };
  // Reads the first cell only. The functions below capture this helper and the rates by reference,
  // so the list must not outlive this method.
  const auto v = [&blok](std::size_t felt, int p) { return blok.Beloeb(felt, p, 1); };
  const std::vector<Sektion> sektioner = {
      {satsUdbytte, [&](int p) { return v(ld::kAKBerUdbSkat, p); },
       [&](int p) { return v(ld::kAKIndeholdt, p) + v(ld::kAKIndeholdtDKDepot, p); },
       {ld::kAKUdbytteNot, ld::kAKAndenNot, ld::kAKUdbytteUNot, ld::kAKAndenUNot, ld::kAKBerUdbSkat,
        ld::kAKUdbytteDKDepot},
       ld::kAKMetode, o.MatchUdbytte, "I skatten af aktieindkomsten for person ", "udbytteskat"},
      {satsUdbytte, [&](int p) { return satsUdbytte * v(ld::kKIUdbtt, p) / 100; },
       [&](int p) { return v(ld::kSKBtltIndkSktUdb, p); }, {ld::kKIUdbtt}, ld::kUdbytteMetode, o.MatchUdbytte,
       "I skatten af udbytteindtægt for person ", "skat"},
      {satsRente, [&](int p) { return satsRente * (v(ld::kKIRntInd, p) - v(ld::kKIRntUdg, p)) / 100; },
       [&](int p) { return v(ld::kSKBtltIndkSktRnt, p); }, {ld::kKIRntInd, ld::kKIRntUdg}, ld::kRenteMetode,
       o.MatchRente, "I skatten af renteindtægt for person ", "skat"},
      {satsRoyalty, [&](int p) { return satsRoyalty * v(ld::kPIRlty, p) / 100; },
       [&](int p) { return v(ld::kSKBtltIndkSktRlt, p); }, {ld::kPIRlty}, ld::kRoyaltyMetode, o.MatchRoyalty,
       "I skatten af royaltyindtægt for person ", "skat"},
  };
  bool ok = true;
  for (const Sektion& s : sektioner)
    for (int p = 1; p <= 2; ++p) {
      // A person with no positive amount among the section's fields is passed over and keeps the
      // outcome already stored; a loss alone does not start the check.
      if (std::none_of(s.start.begin(), s.start.end(), [&](std::size_t f) { return v(f, p) > 0; })) continue;
      const double beregnet = s.beregnet(p), betalt = s.betalt(p);
      // The outcome is 2 for the calculated tax and 3 for the paid tax; 1 stands when paid tax
      // covers the calculated tax or no question applies. Modes 1 and 3 settle it directly. With
      // dividends of 10,000 at 15 in mode 2, the calculated tax is 1,500: a paid tax of 1,500
      // gives 1, and 1,000 brings up the question.
      std::uint8_t udfald = 1;
      if (s.mode == 1) {
        udfald = 2;
      } else if (s.mode == 3) {
        udfald = 3;
      } else if (betalt >= beregnet) {
        udfald = 1;
      } else if (s.mode == 2 || (land == 1 && s.sats > 0 && s.sats < 100)) {
        const std::string tekst = std::string(s.indledning) + std::to_string(p) +
                                  " kan der lempes efter matching-creditprincippet - såfremt betingelserne herfor er "
                                  "opfyldt - med den beregnede " +
                                  s.skat + " kr " + base::FloatToStr(beregnet) + ". Er dette OK ?\r\n\r\n" +
                                  "Vælges Nej lempes med den faktisk betalte " + s.skat + " kr " +
                                  base::FloatToStr(betalt) + ".";
        const platform::Answer svar =
            platform::userInteraction().ask(platform::MessageKind::Information, platform::applicationTitle(), tekst,
                                            platform::Yes | platform::No | platform::Cancel, platform::Answer::Yes);
        if (svar == platform::Answer::Cancel) {
          // The remaining persons and sections are still decided.
          ok = false;
          continue;
        }
        // Yes selects the calculated tax, No the tax actually paid. A cancelled question never
        // gets here, so its stored outcome is unchanged.
        udfald = svar == platform::Answer::Yes ? 2 : 3;
      }
      blok.SetPersonByte(s.udfald, p, udfald);
    }
  return ok;
}

// Saves the grid, checks the dates and then runs the country check in three parts, stopping at the
// first one that fails unless the user chooses to save anyway. On refusal it leaves the cursor or
// rate box to focus.
bool LandUnderform::Kontroller() {
  GemGitter();
  FokusMx = -1;
  if (!KontrollerDatoer()) return false;
  tax_calc::PersonPar<std::uint8_t> ordning;
  // The same packing as in OpdaterLempelse, here spread over a pair indexed by person number 1 and
  // 2.
  ordning[1] = static_cast<std::uint8_t>(ordning_ & 0xFF);
  ordning[2] = static_cast<std::uint8_t>(ordning_ >> 8);
  tax_calc::KontrolRapport r;
  for (int del = 0; del <= 2; ++del) {
    // Emptied before each part, so an error number from an earlier part cannot steer the cursor.
    r.Nulstil();
    if (tax_calc::KontrollerUdlandLand(b_, del, Komponent(), Blok(), ordning, r)) continue;
    // Save anyway: the parts not yet checked are not checked.
    if (tax_calc::VisFejlSpoergGem(platform::applicationTitle(), r) == 1) return true;
    if (del == 0) {
      // Errors in the common part concern the rate boxes: 40301 points to interest, 40302 and
      // 40305 to royalties, 40303 and 40304 to dividends. Other numbers leave FokusMx at -1.
      switch (r.FejlNr) {
        case 40301: FokusMx = 1; break;
        case 40302:
        case 40305: FokusMx = 2; break;
        case 40303:
        case 40304: FokusMx = 0; break;
        default: break;
      }
      Markoer = {1, 0};
    } else {
      // The later parts are the persons: part 1 puts the cursor in column 3 and part 2 in column
      // 6, on the row tied to the error number.
      Markoer = {FejlRaekke(r.FejlNr, del), del == 1 ? 3 : 6};
    }
    return false;
  }
  return true;
}

std::string LandUnderform::NulstilSpoergsmaal() const {
  return "Angivne oplysninger for dette land mistes ved nulstilling.\r\n\r\nØnsker du stadig at nulstille?";
}

// Clears what the form holds besides the amounts. The marks for typed salary and other income go
// back to 0, the value for a part-year entry.
void LandUnderform::NulstilForm(int person) {
  Land.clear();
  SeNr[Ix(person - 1)] = "00000000";
  Blok().SetPersonByte(ld::kTastetLnBdrPlFr, person, 0);
  Blok().SetPersonByte(ld::kTastetAndnBdrPlFr, person, 0);
}

// Brings the record up to date after a reset and reads the controls from it again. Method and
// rates must be in place before OpdaterLempelse, which works from the controls and not from the
// record.
void LandUnderform::EfterNulstil() {
  cd::UdlandBlok blok = Blok();
  tax_calc::OpdaterUdlandKomponent(blok);
  Land = blok.Tekst(ld::kLand, ld::kLandTegn);
  LempelsesIndeks = LempelsesIndeksAf(blok.Byte(ld::kIndkLempelse));
  MxTekst = {std::to_string(blok.Heltal(ld::kMxUdbtt)), std::to_string(blok.Heltal(ld::kMxRntIndtgtr)),
             std::to_string(blok.Heltal(ld::kMxRlty))};
  OpdaterLempelse();
}

}  // namespace quarel::tax_forms
