/*
 * Runs the business-income input window: four pages of rows over one tax record, the fourth page
 * showing one business sheet at a time. The constructor hands the row tables and callbacks to an
 * InputVindue; its load callback derives the profit and loss rows and sets locks, its write-back
 * callback stores the sheet, and its change callback clears what a new scheme or answer rules out.
 * The record, the sheet work area, regnskab_ and the numbers in se_ are shared state. Pending
 * edits must therefore be written back before the current sheet changes, and the new sheet loaded
 * before the next write-back.
 */
#include "tax_forms/income/firma_ind.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "base/numbers.h"
#include "customer_data/aaben_kunde.h"
#include "customer_data/felt_katalog.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/virk_regnsk.h"
#include "customer_data/work_areas.h"
#include "platform/user_interaction.h"
#include "tax_calc/checks/check_chain.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/results/record_reset.h"
#include "tax_calc/sums/beregn_summer.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_calc/foreign/udland_resultat.h"
#include "tax_forms/estate/skiftet_bo_regler.h"
#include "tax_forms/income/indkomst_vinduer.h"
#include "tax_forms/income/raekke_byg.h"
#include "tax_forms/input/form_rutiner.h"
#include "customer_data/virksomhedsmodul_felter.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;
using Art = RaekkeArt;

// Page indexes as VedAendring gets them; they count from 0 and follow the order of the tables
// returned by d.Raekker.
constexpr int kSide2 = 1, kSide4 = 3;
// Values of toggle 0184 in the record. The choice row counts from 0 instead, so kKAO is 2 here but
// index 1 on screen; the two must not be mixed.
constexpr std::uint8_t kVSO = 1, kKAO = 2, kPSL = 3;

// Amount fields that SkiftOrdning empties, with their line items, when the person's scheme is not
// KAO; the next list is the same for VSO.
constexpr std::array<std::int16_t, 5> kKAOFelter{205, 226, 227, 440, 445};
constexpr std::array<std::int16_t, 8> kVSOFelter{431, 432, 434, 895, 280, 1164, 948, 960};
// The fields whose whole-year values follow the scheme of a person deceased with an undivided estate.
constexpr std::array<int, 6> kBoFelter{237, 213, 488, 440, 431, 432};

// The sub-specification dialog of a row's box: the line list of the field, or for 2001 and 363 the
// field with its partner field; 203, 209 and rows without a field have none.
std::optional<UnderspecAnmodning> FirmaUnderspec(const InputVindue&, const InputVindue::Raekke& r, int) {
  // The size must follow the entries: one too many does not compile, one too few leaves a trailing
  // 0, which the test for f == 0 catches before the search.
  static constexpr std::array<std::int16_t, 46> kLinjeFelter{
      473, 237, 246, 308, 213, 488, 438, 1438, 531, 331, 593, 598, 440, 445, 226, 227,  241, 432, 431, 434, 280, 278, 277,
      276, 270, 257, 269, 835, 424, 220, 211,  422, 206, 208, 215, 235, 931, 825, 462,  205, 236, 895, 605, 1164, 948, 960};
  const std::int16_t f = r.UnderspecFelt;
  // These two fields are edited as a pair in one dialog: 2001 with 1001, and 363 with 1012.
  if (f == 2001 || f == 363) {
    UnderspecAnmodning a;
    a.Dialog = UnderspecDialog::UnderSpec2;
    a.Variant = 2;
    a.Blokke = {cd::FeltKode(f), cd::FeltKode(f == 2001 ? 1001 : 1012)};
    return a;
  }
  if (f == 0 || std::ranges::find(kLinjeFelter, f) == kLinjeFelter.end()) return std::nullopt;
  return Spec3(7, {cd::FeltKode(f)});
}

// Person 1 or 2 to index 0 or 1. Person 0 would wrap to a huge index, so callers must pass 1 or 2.
std::size_t Idx(int person) { return static_cast<std::size_t>(person - 1); }

// Makes a choice row of an ordinary one. The amount block is removed, so the answer goes through
// Hent and Gem alone.
RaekkeDef Valg(RaekkeDef d, std::shared_ptr<const ValgRaekke> valg) {
  d.Valg = std::move(valg);
  d.Blok = nullptr;
  return d;
}

// ---- choices of the flat tax record; the write-back carries them into the tax data objects, which keep
// them in their own stored forms.

std::shared_ptr<const ValgRaekke> OrdningsValg() {
  auto v = std::make_shared<ValgRaekke>();
  v->Valg = {"VSO", "KAO", "PSL"};
  // The record holds 1 to 3 and the list counts from 0: a stored 2 becomes index 1, KAO. An unset
  // 0 gives -1 and is clamped to VSO; values above 3 show as PSL.
  v->Hent = [](const tax_calc::Beregning& b, int p) {
    return std::clamp(static_cast<int>(b.SkatRec.Toggle("0184", p)) - 1, 0, 2);
  };
  v->Gem = [](tax_calc::Beregning& b, int p, int i) {
    b.SkatRec.SetToggle("0184", p, static_cast<std::uint8_t>(i + 1));
  };
  return v;
}

// A choice whose stored value is the list index itself, so an unset 0 reads "Ikke oplyst". Stored
// values above 2 are shown as "Ja".
std::shared_ptr<const ValgRaekke> TreValg(cd::FeltKode kode) {
  auto v = std::make_shared<ValgRaekke>();
  v->Valg = {"Ikke oplyst", "Nej", "Ja"};
  v->Hent = [kode](const tax_calc::Beregning& b, int p) { return std::min<int>(b.SkatRec.Tal(kode, p), 2); };
  v->Gem = [kode](tax_calc::Beregning& b, int p, int i) { b.SkatRec.SetTal(kode, p, static_cast<std::uint8_t>(i)); };
  return v;
}

// The year a business ceased (1023): four digits in the person's part-year column, kept as the field's
// amount of both columns; an empty cell is 0.
std::shared_ptr<const TekstRaekke> OphoersAar() {
  auto t = std::make_shared<TekstRaekke>();
  // Only the first column is read, while Gem writes both, so the two stay equal. Text that is no
  // number is stored as 0, and 0 is shown as an empty cell.
  t->Hent = [](const tax_calc::Beregning& b, int p) {
    const double aar = b.SkatRec.Beloeb("1023", p, 1);
    return aar == 0 ? std::string() : std::to_string(static_cast<long>(aar));
  };
  t->Gem = [](tax_calc::Beregning& b, int p, const std::string& tekst) {
    const double aar = base::ReadPointNumber(tekst).value_or(0);
    for (int del = 1; del <= 2; ++del) b.SkatRec.SetBeloeb("1023", p, del, aar);
  };
  // Accepts an empty cell or exactly four digits: "2019" passes, "19" and "201a" do not. "0000"
  // passes too, but is stored as 0 and comes back empty.
  t->Gyldig = [](const std::string& tekst) {
    return tekst.empty() || (tekst.size() == 4 && std::ranges::all_of(tekst, [](char c) { return c >= '0' && c <= '9'; }));
  };
  t->MaksLaengde = 4;
  return t;
}

// ---- the sheet work record

std::size_t ParOffset(std::string_view kode, int person) {
  // The two persons' answers are neighbouring bytes: with a pair at offset 40, person 1 is at 40
  // and person 2 at 41. An unknown code throws, so a wrong row key cannot touch another field's
  // byte.
  for (const cd::VirkRegnskParFelt& f : cd::kVirkRegnskParFelter)
    if (f.kode == kode) return f.offset + Idx(person);
  throw base::Exception("FirmaInd: no such answer on the business sheet");
}

// The place of an amount is computed from its index in the field table: the third field starts 2 *
// kBlok48 bytes after kFoersteBeloeb. The table order must therefore match the record layout. An
// unknown code throws already when the row table is built.
BlokReference ArkBlok(std::string_view kode) {
  const auto it = std::ranges::find(cd::kVirkRegnskBeloebFelter, kode);
  if (it == std::end(cd::kVirkRegnskBeloebFelter)) throw base::Exception("FirmaInd: no such amount on the sheet");
  const std::size_t offset =
      cd::VirkRegnskRecType::kFoersteBeloeb + cd::kBlok48 * static_cast<std::size_t>(it - std::begin(cd::kVirkRegnskBeloebFelter));
  // The block is looked up in the work area at each call, so the row follows whichever sheet
  // HentSide4 has loaded.
  return [offset](tax_calc::Beregning& b) {
    return cd::BeloebBlok(b.Omraader.virkRegnsk.Bytes().subspan(offset).first<cd::kBlok48>());
  };
}

// Pads a key to the four-character code of the field tables: 603 becomes "0603" and 1604 stays
// "1604". The min keeps the unsigned subtraction from wrapping for longer keys.
std::string Kode(int noegle) {
  std::string s = std::to_string(noegle);
  return std::string(4 - std::min<std::size_t>(4, s.size()), '0') + s;
}

// A yes/no answer of the sheet ("Ja" kept as true) or, with tre, an answer of three (the index itself).
std::shared_ptr<const ValgRaekke> ArkValg(int noegle, bool tre) {
  auto v = std::make_shared<ValgRaekke>();
  if (tre)
    v->Valg = {"Ikke oplyst", "Nej", "Ja"};
  else
    v->Valg = {"Nej", "Ja"};
  // The lambdas outlive this call, so they hold the code as a string of their own; a view into a
  // local string would dangle.
  const std::string kode = Kode(noegle);
  // Highest index of the list; Hent caps the stored byte to it, so a stray 2 in a yes/no field
  // shows as "Ja" instead of pointing past the list.
  const int hoejst = tre ? 2 : 1;
  v->Hent = [kode, hoejst](const tax_calc::Beregning& b, int p) {
    return std::min<int>(b.Omraader.virkRegnsk.Bytes()[ParOffset(kode, p)], hoejst);
  };
  v->Gem = [kode](tax_calc::Beregning& b, int p, int i) {
    b.Omraader.virkRegnsk.Bytes()[ParOffset(kode, p)] = static_cast<std::uint8_t>(i);
  };
  return v;
}

// ---- row tables

constexpr const char* kVirksomhedsbeloeb = "VIRKSOMHEDSBELØB";
constexpr const char* kOevrige = "ØVRIGE VIRKSOMHEDSOPLYSNINGER";
constexpr const char* kOrdninger = "VIRKSOMHEDS-/KAPITALAFKASTORDNING";
constexpr const char* kKapitalafkast = "KAPITALAFKASTORDNING";
constexpr const char* kVirksomhedsordning = "VIRKSOMHEDSORDNING";

std::vector<RaekkeDef> Side1(bool slut) {
  std::vector<RaekkeDef> s{
      Overskrift(kVirksomhedsbeloeb),
      Raekke(2001, "", "", Art::Beloeb, 2001, 1701, Felt(2001)),
      Raekke(1874, "874", "", Art::Beloeb, 0, 1735, Felt(874)),
      Raekke(1221, "221", "111", Art::Lukket, 0, 1703, nullptr),
  };
  // Built apart because its place depends on the layout: with slut it follows 1221 directly,
  // otherwise 363 and 331 come in between.
  const RaekkeDef r435 = Raekke(435, "435", "112", Art::Lukket, 0, 1706, nullptr);
  if (!slut) {
    s.push_back(Raekke(363, "363", "", Art::Beloeb, 363, 363, Felt(363)));
    s.push_back(Raekke(331, "331", "", Art::Beloeb, 331, 331, Felt(331)));
  }
  s.push_back(r435);
  for (RaekkeDef d : {Ind(473, "113", 1707), Ind(237, "114", 1708), Ind(246, "115", 1709), Ind(308, "308", 308),
                      Ind(213, "116", 1710), Ind(488, "117", 1711), Ind(438, "118", 1712),
                      Raekke(1438, "438", "118", Art::Beloeb, 1438, 1438, Felt(1438))})
    s.push_back(std::move(d));
  if (!slut) return s;
  s.push_back(Overskrift(kOevrige));
  // The row has no amount block; its content comes from the text accessors set on the next line,
  // which keep the year in field 1023.
  RaekkeDef ophoer = Raekke(1023, "131 134", "71", Art::Beloeb, 0, 1023, nullptr);
  ophoer.Tekst = OphoersAar();
  s.push_back(std::move(ophoer));
  s.push_back(Valg(Raekke(155, "155", "125", Art::Beloeb, 0, 47056, nullptr), JaNejRaekke("0155")));
  for (RaekkeDef d : {Ind(531, "132", 1717), Ind(331, "133", 331), Ind(235, "134", 235), Ind(593, "135", 1720),
                      Ind(605, "136", 605), Ind(598, "", 1721), Ind(215, "137", 215), Ind(931, "138", 931),
                      Ind(825, "139", 825), Ind(462, "462", 462)})
    s.push_back(std::move(d));
  return s;
}

// Both layouts share the row definitions and differ in order and extent. With slut the KAO part
// runs 440, 445, 205, 226, 227, 1230; without it 205, 226, 227, 1230, 440, 445. The rows 895, 948,
// 1948, 2948, 960 and 1960 exist only with slut, so code that looks for them must accept that they
// are absent.
std::vector<RaekkeDef> Side2(bool slut) {
  RaekkeDef ordning = Valg(Raekke(184, "184", slut ? "141 147" : "141/147", Art::Beloeb, 0, 1722, nullptr), OrdningsValg());
  const std::vector<RaekkeDef> kao{Ind(440, "142", 1723), Ind(445, "143", 1724), Ind(205, "", 205), Ind(226, "", 226),
                                   Ind(227, "", 227)};
  const RaekkeDef r1230 = Raekke(1230, "230", "144", Art::Overfoert, 0, 1230, Felt(1230));
  const std::vector<RaekkeDef> vso{Ind(432, "148", 1726), Ind(431, "", 1727), Ind(434, "149", 1728),
                                   Ind(280, "150", 1729),  Ind(236, "", 236),  Ind(257, "", 257),
                                   Ind(269, "", 1270),     Ind(270, "", 1734), Ind(276, "", 1732),
                                   Ind(277, "", 1731),     Ind(278, "", 1730),
                                   Raekke(275, "275", "151", Art::Overfoert, 0, 1733, Felt(275))};
  const RaekkeDef r1164 = Raekke(1164, "", "", Art::Beloeb, 1164, 1164, Felt(1164));
  std::vector<RaekkeDef> s{Overskrift(kOrdninger), ordning, Overskrift(kKapitalafkast)};
  if (slut) {
    s.insert(s.end(), kao.begin(), kao.end());
    s.push_back(r1230);
  } else {
    // Indexes into kao above: 2, 3 and 4 are 205, 226 and 227. Reordering that list changes this
    // layout as well.
    for (int i : {2, 3, 4}) s.push_back(kao[static_cast<std::size_t>(i)]);
    s.push_back(r1230);
    s.push_back(kao[0]);
    s.push_back(kao[1]);
  }
  s.push_back(Overskrift(kVirksomhedsordning));
  s.insert(s.end(), vso.begin(), vso.end());
  if (!slut) {
    s.push_back(r1164);
    return s;
  }
  s.push_back(Ind(895, "152", 895));
  s.push_back(Ind(948, "948", 948));
  s.push_back(Valg(Raekke(1948, "", "", Art::Beloeb, 0, 948, nullptr), TreValg("1948")));
  s.push_back(Valg(Raekke(2948, "", "", Art::Beloeb, 0, 948, nullptr), TreValg("2948")));
  s.push_back(Ind(960, "960", 960));
  s.push_back(r1164);
  s.push_back(Valg(Raekke(1960, "", "", Art::Lukket, 0, 960, nullptr), TreValg("1960")));
  return s;
}

std::vector<RaekkeDef> Side3() {
  return {Overskrift("INDKOMSTUDLIGNINGSORDNING"),
          Ind(424, "156", 424),
          Ind(209, "", 209),
          Ind(211, "", 211),
          Ind(220, "157", 220),
          Ind(422, "158", 422),
          Ind(203, "", 203),
          Ind(206, "", 206),
          Ind(208, "159", 208),
          Overskrift("SÆRLIG KAPITALAFKASTBEREGNING"),
          Ind(835, "162", 835)};
}

// Page 4: the rows of the current business sheet. No row has a sub-specification.
std::vector<RaekkeDef> Side4() {
  const auto beloeb = [](std::int16_t noegle, std::string rb) {
    return Raekke(noegle, std::to_string(noegle), std::move(rb), Art::Beloeb, 0, noegle, ArkBlok(Kode(noegle)));
  };
  const auto jaNej = [](std::int16_t noegle, std::string rb, std::int16_t hoved) {
    // A key that differs from hoved is a sub-question: it shows no number of its own and carries
    // the main question's number, as 1604 does with 604.
    const bool fortsat = noegle != hoved;
    return Valg(Raekke(noegle, fortsat ? "" : std::to_string(noegle), std::move(rb), Art::Beloeb, 0, hoved, nullptr),
                ArkValg(noegle, false));
  };
  const auto tre = [](std::int16_t noegle, std::string rb) {
    return Valg(Raekke(noegle, std::to_string(noegle), std::move(rb), Art::Beloeb, 0, noegle, nullptr), ArkValg(noegle, true));
  };
  // The questions whose answers are the rows below them: no amounts of their own.
  const auto spoergsmaal = [](std::int16_t noegle, std::string rb) {
    return Raekke(noegle, std::to_string(noegle), std::move(rb), Art::Lukket, 0, noegle, nullptr);
  };
  std::vector<RaekkeDef> s{Overskrift("VIRKSOMHEDSOPLYSNINGER"),
                           Raekke(602, "602", "300", Art::Lukket, 0, 602, nullptr),
                           jaNej(603, "301", 603),
                           spoergsmaal(604, "302")};
  for (std::int16_t k : {1604, 2604, 3604}) s.push_back(jaNej(k, "", 604));
  s.push_back(Overskrift("OPLYSNINGER OM REVISORBISTAND"));
  s.push_back(tre(607, "303"));
  s.push_back(spoergsmaal(608, "304"));
  for (std::int16_t k : {1608, 2608, 3608, 4608}) s.push_back(jaNej(k, "", 608));
  s.push_back(spoergsmaal(609, "305"));
  for (std::int16_t k : {1609, 2609}) s.push_back(jaNej(k, "", 609));
  s.push_back(spoergsmaal(612, "306"));
  for (std::int16_t k : {1612, 2612, 3612}) s.push_back(jaNej(k, "", 612));
  s.push_back(Overskrift("OPLYSNINGER FRA REGNSKABET"));
  for (const auto& [k, rb] : std::initializer_list<std::pair<std::int16_t, const char*>>{
           {641, "320"}, {643, "321"}, {645, "322"}, {647, "323"}, {648, "324"}, {652, "325"}, {654, "326"},
           {660, "327"}, {662, "328"}, {631, "329"}, {633, "330"}, {634, "331"}, {635, "332"}, {666, "333"},
           {667, "334"}, {669, "335"}})
    s.push_back(beloeb(k, rb));
  s.push_back(Overskrift("OPLYSNINGER OM OPG. AF SKATTEPLIGTIG INDKOMST"));
  s.push_back(beloeb(676, "350"));
  for (std::int16_t k : {1676, 2676, 3676, 4676}) s.push_back(jaNej(k, "", 676));
  for (const auto& [k, rb] : std::initializer_list<std::pair<std::int16_t, const char*>>{
           {680, "351"}, {681, "352"}, {683, "353"}, {688, "354"}, {689, "355"}, {690, "356"}, {684, "357"},
           {685, "358"}, {686, "359"}})
    s.push_back(beloeb(k, rb));
  s.push_back(Overskrift("SPECIFIKKE HÆNDELSER"));
  s.push_back(tre(697, "380"));
  return s;
}

// The sub-questions of page 4 and the answer that closes them.
struct Side4Gruppe {
  std::int16_t Spoergsmaal;
  std::initializer_list<std::int16_t> Noegler;
};
const Side4Gruppe kGruppe604{603, {1604, 2604, 3604}};
// Question 607 governs the sub-rows of three questions, 608, 609 and 612, which is why the keys
// come from three series.
const Side4Gruppe kGruppe607{607, {1608, 2608, 3608, 4608, 1609, 2609, 1612, 2612, 3612}};
const Side4Gruppe kGruppe676{676, {1676, 2676, 3676, 4676}};

}  // namespace

// ---------------------------------------------------------------- FirmaInd

FirmaInd::FirmaInd(tax_calc::Beregning& b, VindueMiljoe miljoe, std::uint8_t layout) : b_(b) {
  // Several callbacks below capture this and use model_, which is set only at the end of the
  // constructor. The form must stay at its address, and loading has to wait for Opret.
  InputVindueDefinition d;
  d.Titel = "Indtastning af virksomhedsbeløb";
  d.Hjaelp = 1700;
  d.VinduesNr = 9;
  d.Omraade = 4;
  d.Kapacitet = kFirmaKapacitet;
  d.SideTitler = {"V&irksomhedsbeløb", "&VSO/KAO/PSL", "&Andre ordninger", "&Regnskabsoplysninger"};
  d.RbIFeltKolonneVedSlutskat = true;
  d.ValgHint = AfslutValgHint;
  d.Raekker = [](const InputVindue& m) {
    const bool slut = m.ErSlutskat();
    return std::vector<std::vector<RaekkeDef>>{Side1(slut), Side2(slut), Side3(), Side4()};
  };
  // Only the income-equalisation rows and 215, 235 come from the accounting module; every other row
  // stays open while the customer is linked to it.
  constexpr std::array<std::int16_t, 11> kRegnskabsRaekker{215, 235, 203, 206, 208, 209, 211, 220, 422, 424, 835};
  // The definition is built once for either layout, so the rows of both are gathered. The second
  // search keeps a key such as 2001, found in both versions of page 1, from being listed twice.
  for (const std::vector<RaekkeDef>& side : {Side1(true), Side1(false), Side2(true), Side2(false), Side3(), Side4()})
    for (const RaekkeDef& r : side)
      if (r.Noegle != 0 && std::ranges::find(kRegnskabsRaekker, r.Noegle) == kRegnskabsRaekker.end() &&
          std::ranges::find(d.UndtagneNoegler, r.Noegle) == d.UndtagneNoegler.end())
        d.UndtagneNoegler.push_back(r.Noegle);
  d.Genberegn = [](InputVindue& m) { tax_calc::BeregnSummer(m.Beregning()); };
  // Field 280 is excepted here and again in LaasRaekke; the two conditions must stay alike, or the
  // locks and the conversion would disagree about that row.
  d.UdenOmregning = [](const InputVindue& m, int person, std::int16_t noegle) {
    return noegle != 280 && cd::ErFeltUdenOmregning(person, static_cast<std::uint16_t>(noegle), m.Beregning().Stamdata);
  };
  d.EfterHentData = [this](InputVindue&) { EfterHentData(); };
  d.EfterSkrivTilbage = [this](InputVindue&) { GemSide4(); };
  d.VedAendring = [this](InputVindue&, int side, int raekke, int kolonne) { return VedAendring(side, raekke, kolonne); };
  d.Underspec = [](InputVindue& m, int person, int side, int raekke) {
    return AabnUnderspec(m, person, side, raekke, FirmaUnderspec);
  };
  d.FejlTabel = FortegnsFejl({184, 203, 205, 206, 208, 209, 211, 213, 215, 220, 226, 227, 235, 236, 237, 246,
                              257, 269, 270, 275, 276, 277, 278, 280, 308, 363, 431, 432, 434, 438, 440, 445,
                              462, 473, 488, 531, 593, 598, 605, 631, 633, 635, 641, 643, 645, 647, 648, 654,
                              666, 667, 676, 680, 681, 683, 688, 689, 825, 835, 895, 931, 960, 1164, 1438, 2001});
  // Lets several error numbers lead to one row: 20406 and 20407 both go to 431. It appends, so it
  // has to run after the assignment to FejlTabel above, which would discard earlier entries.
  const auto fejl = [&d](std::initializer_list<std::uint16_t> numre, std::int16_t noegle) {
    for (std::uint16_t n : numre) d.FejlTabel.push_back({n, noegle});
  };
  fejl({20402, 20403, 20404, 20408}, 473);
  fejl({20406, 20407}, 431);
  fejl({20409}, 246);
  fejl({20410}, 593);
  fejl({20412, 20413, 20414, 20415, 20416}, 424);
  fejl({20420, 20421, 20422, 20423, 20424}, 422);
  fejl({20425}, 931);
  fejl({20426}, 825);
  fejl({20427}, 1023);
  fejl({30101, 30102, 30103}, 184);
  fejl({50874}, 1874);
  d.BemaerkningsTabel = {{303, 1874}, {30008, 445}};
  // The scheme checks name the row of the person's scheme.
  d.FejlNoegle = [](const InputVindue& m, const tax_calc::KontrolRapport& r) -> std::int16_t {
    const int p = r.Person == 2 ? 2 : 1;
    // Only KAO leads to the KAO rows; VSO, PSL and an unset scheme share the other branch. Error
    // 30001 goes to 440 for a KAO person and to 432 otherwise.
    const bool kao = m.Beregning().SkatRec.Toggle("0184", p) == kKAO;
    switch (r.FejlNr) {
      case 30001: case 30003: case 30005: case 30006: return kao ? 440 : 432;
      case 30002: case 30007: case 30008: return kao ? 445 : 434;
      default: return 0;
    }
  };
  // A failed check of a business sheet names the sheet: the cursor goes to that sheet's row.
  d.Kontroller = [this](InputVindue& m) {
    tax_calc::VinduesKontrol v = tax_calc::KontrollerVedForladVindue(m.Beregning(), 4);
    // BladNr counts from 1 and regnskab_ from 0, so sheet 3 is selected as 2. A 0 or a number
    // beyond the last sheet is ignored, and a sheet already on screen is not reloaded.
    const int blad = v.BladNr;
    if (v.Udfald == tax_calc::VinduesUdfald::TilFejl && blad > 0 && blad <= AntalRegnskaber() && blad - 1 != regnskab_) {
      VaelgRegnskab(blad - 1);
      if (OnRegnskabSkiftet) OnRegnskabSkiftet();
    }
    return v;
  };
  eget_ = std::make_unique<InputVindue>(std::move(d), b, std::move(miljoe), layout);
  model_ = eget_.get();
}

FirmaInd::~FirmaInd() = default;

// Without customer data there is no link. A true answer thus also guarantees that kundeData may be
// dereferenced, which FjernAfhaengighed relies on.
bool FirmaInd::Virksomhedskobling() const {
  return b_.Omraader.kundeData && b_.Omraader.kundeData->KundeObj().VirkActive != 0;
}

int FirmaInd::AntalRegnskaber() const {
  std::int32_t antal = 0;
  cd::HarVirkRegnskObj(antal);
  return antal;
}

// There must be at least one sheet, since Naeste and Forrige divide by the count. The sheet is
// loaded before the model is opened because the rows of page 4 read the work area.
bool FirmaInd::Opret() {
  if (AntalRegnskaber() == 0) cd::TilfoejVirkRegnskObj();
  regnskab_ = 0;
  HentSide4();
  return model_->Opret();
}

void FirmaInd::HentSide4() {
  cd::VirkRegnskRecType& rec = b_.Omraader.virkRegnsk;
  // The customer's sheet calls count from 1, while regnskab_ counts from 0.
  cd::HentVirkRegnskRecord(regnskab_ + 1, rec);
  for (int p = 1; p <= 2; ++p) {
    std::string nr = rec.Nummer(p);
    // A missing number becomes eight zeros in both the record and se_. The copy in se_ is the one
    // GemSide4 writes, so the two have to start out equal.
    if (nr.empty()) nr = "00000000";
    rec.SetNummer(p, nr);
    se_[Idx(p)] = nr;
  }
}

void FirmaInd::GemSide4() {
  cd::VirkRegnskRecType& rec = b_.Omraader.virkRegnsk;
  for (int p = 1; p <= 2; ++p) rec.SetNummer(p, se_[Idx(p)].substr(0, cd::VirkRegnskRecType::kNummerTegn));
  // The index can be past the end when sheets have disappeared since it was set; nothing is then
  // stored.
  if (regnskab_ < AntalRegnskaber()) cd::GemVirkRegnskRecord(regnskab_ + 1, rec);
  // The choices went into the flat tax record; the tax data objects keep them in their stored forms.
  if (b_.Omraader.kundeData) b_.Omraader.kundeData->KundeObj().HentFraSkattePost(b_.SkatRec);
}

void FirmaInd::SkrivTilbage() { model_->SkrivTilbage(); }

void FirmaInd::SaetSENummer(int person, const std::string& nummer) {
  // An unchanged number returns before the customer is marked as modified. The at() also stops a
  // person other than 1 or 2, so the unchecked index below is within range.
  if (se_.at(Idx(person)) == nummer) return;
  se_[Idx(person)] = nummer;
  if (model_->Miljoe().SetModified) model_->Miljoe().SetModified(true);
  model_->AendretFlag = true;
  // The new number is only in se_ so far; the write-back callback, GemSide4, moves it into the
  // sheet.
  model_->SkrivTilbage();
}

// ---- sheets

void FirmaInd::VaelgRegnskab(int nr) {
  // The order matters: the open cell is finished and the old sheet stored while regnskab_ still
  // points to it. Changing the index first would store the old sheet's figures in the new sheet's
  // place.
  if (model_->ErAendret()) model_->EfterRedigering(false);
  model_->SkrivTilbage();
  const int antal = AntalRegnskaber();
  // With no sheets the upper bound would be -1, below the lower one, which clamp does not allow;
  // the max makes it 0.
  regnskab_ = std::clamp(nr, 0, std::max(antal - 1, 0));
  HentSide4();
  model_->HentData();
}

void FirmaInd::Naeste() {
  const int antal = AntalRegnskaber();
  // Wraps from the last sheet to the first: of three sheets, index 2 goes to 3 % 3 = 0.
  VaelgRegnskab((regnskab_ + 1) % antal);
}

void FirmaInd::Forrige() {
  const int antal = AntalRegnskaber();
  // The count is added first because -1 % 3 is -1 in C++. From index 0 of three sheets the result
  // is (3 + 0 - 1) % 3 = 2, the last one.
  VaelgRegnskab((antal + regnskab_ - 1) % antal);
}

void FirmaInd::Indsaet() {
  if (model_->ErAendret()) model_->EfterRedigering(false);
  model_->SkrivTilbage();
  cd::TilfoejVirkRegnskObj();
  if (model_->Miljoe().SetModified) model_->Miljoe().SetModified(true);
  model_->AendretFlag = true;
  // The new sheet is taken to be the last in the list, so the count after the insertion gives its
  // index.
  regnskab_ = AntalRegnskaber() - 1;
  HentSide4();
  model_->HentData();
}

void FirmaInd::Slet() {
  if (model_->ErAendret()) model_->EfterRedigering(false);
  // Although this sheet is about to go, the edits on the other pages must be kept.
  model_->SkrivTilbage();
  cd::TPrvdSkatKundeObj* kunde = b_.Omraader.kundeData.get();
  if (kunde == nullptr) return;
  base::TObjList& liste = kunde->GetVirkRegnskListe();
  const int slettet = regnskab_;
  if (slettet < liste.Count()) liste.Delete(slettet);
  if (liste.Count() == 0) cd::TilfoejVirkRegnskObj();
  if (model_->Miljoe().SetModified) model_->Miljoe().SetModified(true);
  model_->AendretFlag = true;
  // The sheet before the deleted one is shown; after deleting the first it is the one that moved
  // up, or the fresh empty one. The index is set directly, since VaelgRegnskab would first write
  // back and so store the deleted sheet's figures over the sheet now at that place.
  regnskab_ = slettet > 0 ? slettet - 1 : 0;
  HentSide4();
  model_->HentData();
}

// ---- locks

void FirmaInd::LaasRaekke(std::int16_t noegle, bool laas, int person) {
  const std::optional<RaekkePlads> plads = model_->FindRaekke(noegle);
  if (!plads) return;
  InputVindue::Raekke& r = model_->RaekkeAt(plads->Side, plads->Raekke);
  RaekkeAttributter& a = r.Vist.Attr;
  std::uint8_t& boks = a.Underspec[Idx(person)];
  // A locked row loses its box as well as its cells. The box state no longer tells that there were
  // line items, so unlocking has to ask the model again.
  if (laas) {
    LukPersonCeller(a, person);
    boks = kIngenUnderspec;
    return;
  }
  // A row whose amounts come from its line items stays closed, also after it was locked once.
  const bool linjer = r.UnderspecFelt != 0 && model_->HarLinjer(r.UnderspecFelt, person);
  if (boks == kHarLinjer || linjer) {
    LukPersonCeller(a, person);
    boks = kHarLinjer;
    return;
  }
  // The person's cells are first opened together and then closed one by one where a rule demands
  // it; the exceptions must come after this call.
  AabenPersonCeller(a, person);
  boks = r.UnderspecFelt == 0 ? kIngenUnderspec : kIngenLinjer;
  // Without this, choosing a scheme would reopen fields that the business module fills.
  if (Virksomhedskobling() && cd::ErVirksomhedsmodulFelt(noegle)) {
    boks = kIngenUnderspec;
    LukCelle(a, person == 1 ? 1 : 3);
  }
  if (r.ErValg() || (model_->NogenOmregnet() && noegle != 280 &&
                     cd::ErFeltUdenOmregning(person, static_cast<std::uint16_t>(noegle), b_.Stamdata)))
    LukPersonKol2(a, person);
}

// Opens the rows of the person's scheme and closes those of the others. It reads the choice as
// shown, where 0 is VSO, 1 is KAO and 2 is PSL, so PSL closes both groups. With an index outside
// that range the locks are left as they are.
void FirmaInd::SaetOrdningsLaas(int person) {
  const std::optional<RaekkePlads> plads = model_->FindRaekke(184);
  if (!plads) return;
  const int valg = model_->RaekkeAt(plads->Side, plads->Raekke).Vist.Valg[Idx(person)];
  if (valg < 0 || valg > 2) return;
  const bool vso = valg == 0, kao = valg == 1;
  for (std::int16_t k : {205, 226, 227, 440, 445}) LaasRaekke(k, !kao, person);
  // Rows a layout does not have are skipped by LaasRaekke.
  for (std::int16_t k : {431, 432, 434, 895}) LaasRaekke(k, !vso, person);
  for (std::int16_t k : {280, 1164, 948, 1948, 2948, 960}) LaasRaekke(k, !vso, person);
}

void FirmaInd::LaasGruppe(std::initializer_list<std::int16_t> noegler, bool laas, int person) {
  for (std::int16_t k : noegler) LaasRaekke(k, laas, person);
}

// Reads the work record, not the screen, so typed answers must be written back first. Sub-rows
// open when 603 is not 0, when 607 is 2 ("Ja"; both "Ikke oplyst" and "Nej" close them), and when
// 676 rounds to a nonzero whole amount: 0.4 counts as none.
void FirmaInd::Side4Laase(int person) {
  const cd::VirkRegnskRecType& rec = b_.Omraader.virkRegnsk;
  const auto svar = [&](const char* kode) { return rec.Bytes()[ParOffset(kode, person)]; };
  LaasGruppe(kGruppe604.Noegler, svar("0603") == 0, person);
  LaasGruppe(kGruppe607.Noegler, svar("0607") != 2, person);
  const double b676 = cd::VirkRegnskBeloeb(rec, "0676", person);
  LaasGruppe(kGruppe676.Noegler, base::RoundDecimals(0, b676) == 0, person);
}

void FirmaInd::EfterHentData() {
  InputVindue& m = *model_;
  // Page 1 shows the business result as a profit (221) or a loss (435), never both.
  for (std::int16_t noegle : {1221, 435}) {
    const std::optional<RaekkePlads> plads = m.FindRaekke(noegle);
    if (!plads) continue;
    InputVindue::Raekke& r = m.RaekkeAt(plads->Side, plads->Raekke);
    // Both rows derive from the same two stored fields, read through the const view; the record
    // itself is not changed here.
    const cd::ConstBeloebBlok overskud = std::as_const(b_.SkatRec).FeltBlok(cd::FeltKode("1221"));
    const cd::ConstBeloebBlok underskud = std::as_const(b_.SkatRec).FeltBlok(cd::FeltKode("0435"));
    const cd::BeloebBlok vist(r.Vist.Blok), indlaest(r.Indlaest.Blok);
    for (int p = 1; p <= 2; ++p)
      for (int del = 1; del <= 2; ++del) {
        // With 500,000 in 1221 and 650,000 in 0435 the difference is -150,000: row 1221 shows 0
        // and row 435 shows 150,000. With equal amounts both show 0.
        const double forskel = overskud.Beloeb(p, del) - underskud.Beloeb(p, del);
        const double v = base::RoundDecimals(0, std::max(noegle == 1221 ? forskel : -forskel, 0.0));
        vist.SetBeloeb(p, del, v);
        // The loaded copy gets the same value as the shown one, so the derived figure leaves no
        // difference between them that could pass for an edit.
        indlaest.SetBeloeb(p, del, v);
      }
  }
  // The fields the business module fills are its own while the customer is linked to it.
  if (Virksomhedskobling())
    for (int side = 0; side < m.AntalSider(); ++side)
      for (int i = 0; i < static_cast<int>(m.Side(side).size()); ++i) {
        InputVindue::Raekke& r = m.RaekkeAt(side, i);
        if (r.Noegle == 0 || !cd::ErVirksomhedsmodulFelt(r.Noegle)) continue;
        r.Vist.Attr.Underspec = {kIngenUnderspec, kIngenUnderspec};
        LukKolonne1Celler(r.Vist.Attr);
      }
  // The scheme locks run after the module's own. They may open a row again, and LaasRaekke then
  // repeats the module's lock for it.
  for (int p = 1; p <= 2; ++p) {
    SaetOrdningsLaas(p);
    Side4Laase(p);
  }
}

// Empties the fields the person's new scheme does not use. The new scheme must already be in the
// record; forrige is what a refusal puts back. False means the user said No, true that there was
// nothing to clear or that it was cleared. With udenSpoergsmaal no question is asked.
bool FirmaInd::SkiftOrdning(int person, std::uint8_t forrige, bool udenSpoergsmaal) {
  cd::SkatRecType& rec = b_.SkatRec;
  const std::uint8_t s = rec.Toggle("0184", person);
  const auto ryd = [&](std::span<const std::int16_t> felter, const char* spoergsmaal) {
    bool beloeb = false;
    // One nonzero amount in either column of a field is enough to ask; remainders that ZeroIfTiny
    // treats as zero do not count.
    for (std::int16_t f : felter)
      for (int del = 1; del <= 2; ++del)
        if (base::ZeroIfTiny(rec.FeltBlok(cd::FeltKode(f)).Beloeb(person, del)) != 0) beloeb = true;
    // Empty fields have nothing to clear (and their line items are not touched).
    if (!beloeb) return true;
    if (!udenSpoergsmaal &&
        platform::userInteraction().ask(platform::MessageKind::Warning, "", spoergsmaal,
                                        platform::Yes | platform::No, platform::Answer::Yes) != platform::Answer::Yes) {
      rec.SetToggle("0184", person, forrige);
      return false;
    }
    for (std::int16_t f : felter) {
      for (int del = 1; del <= 2; ++del) tax_calc::NulstilBeloebCelle(person, del, rec.FeltBlok(cd::FeltKode(f)));
      // Line items go together with their amounts; left behind, they would belong to a field that
      // now reads zero.
      if (b_.Kunde.SletLinjer) b_.Kunde.SletLinjer(cd::FeltKode(f), person);
    }
    return true;
  };
  // PSL uses neither group, so it passes both tests and can raise two questions. KAO clears only
  // the VSO fields and VSO only the KAO fields.
  if ((s == kVSO || s == kPSL) && !ryd(kKAOFelter, kNulstilKAO)) return false;
  if ((s == kKAO || s == kPSL) && !ryd(kVSOFelter, kNulstilVSO)) return false;
  return true;
}

bool FirmaInd::VedAendring(int side, int raekke, int kolonne) {
  InputVindue& m = *model_;
  const std::int16_t noegle = m.RaekkeAt(side, raekke).Noegle;
  const int person = PersonForTabelKolonne(kolonne);
  if (side == kSide2 && noegle == 184) {
    // The old schemes must be read before the write-back, which replaces them in the record with
    // the choice on screen.
    std::array<std::uint8_t, 2> forrige{};
    for (int p = 1; p <= 2; ++p) forrige[Idx(p)] = b_.SkatRec.Toggle("0184", p);
    m.SkrivTilbage();
    m.Genberegn();
    for (int p = 1; p <= 2; ++p) {
      // Where some person is converted to a whole year, only the person whose cell changed is
      // handled; otherwise both are checked.
      if (!m.PersonFindes(p) || (m.NogenOmregnet() && p != person)) continue;
      SkiftOrdning(p, forrige[Idx(p)], false);
    }
    m.Genberegn();
    m.HentData();
    // A refused question has put the old scheme back, so the estate rule runs only when the change
    // stood.
    if (b_.SkatRec.Toggle("0184", person) != forrige[Idx(person)]) AendrOrdningBo(person, forrige[Idx(person)]);
    GenberegnUdland();
    return true;
  }
  if (side == kSide4 && (noegle == 603 || noegle == 607 || noegle == 676)) {
    // The tests below read the work record, which holds the new answer only after this write-back.
    m.SkrivTilbage();
    // A closed sub-question keeps no answer.
    const cd::VirkRegnskRecType& rec = b_.Omraader.virkRegnsk;
    const auto svar = [&](const char* kode) { return rec.Bytes()[ParOffset(kode, person)]; };
    const Side4Gruppe& g = noegle == 603 ? kGruppe604 : noegle == 607 ? kGruppe607 : kGruppe676;
    // The same conditions as in Side4Laase. They must change together, or answers would be cleared
    // in open rows or kept in closed ones.
    const bool laas = noegle == 603   ? svar("0603") == 0
                      : noegle == 607 ? svar("0607") != 2
                                      : base::RoundDecimals(0, cd::VirkRegnskBeloeb(rec, "0676", person)) == 0;
    if (laas) {
      for (std::int16_t k : g.Noegler) b_.Omraader.virkRegnsk.Bytes()[ParOffset(Kode(k), person)] = 0;
      // Stores the sheet directly: a write-back through the model would take the old answers,
      // still on screen, and undo the zeros.
      GemSide4();
    }
    m.HentData();
    return true;
  }
  return true;
}

// Handles a scheme change for a person deceased with an undivided estate; for others it returns
// true at once. False means the user declined and the old scheme is back.
bool FirmaInd::AendrOrdningBo(int person, std::uint8_t forrige) {
  const cd::StamdataRecType& sd = b_.Stamdata;
  if (!ErAfdoedMedUskiftetBo(person, sd.DodPerson(), sd.DodSkifte()) || !b_.Omraader.kundeData) return true;
  InputVindue& m = *model_;
  cd::TSKundeObj& kunde = b_.Omraader.kundeData->KundeObj();
  // The amount test reads the tax data objects, so the flat record is copied into them first.
  kunde.HentFraSkattePost(b_.SkatRec);
  if (cd::HarBeloebIFeltListe(kunde.IndObj(), kBoFelter, person)) {
    const std::string spoergsmaal = std::string(kOrdningBoFoer) + cd::FeltListeTekst(kBoFelter) + kOrdningBoEfter;
    if (platform::userInteraction().ask(platform::MessageKind::Warning, "", spoergsmaal,
                                        platform::Yes | platform::No, platform::Answer::Yes) != platform::Answer::Yes) {
      b_.SkatRec.SetToggle("0184", person, forrige);
      // The reload comes before the write-back; the other way round, the refused choice still on
      // screen would be stored again.
      m.HentData();
      m.SkrivTilbage();
      return false;
    }
    // The whole-year values of a deceased person's business income depend on the scheme.
    m.SkrivTilbage();
    // The conversion works on the objects: the flat record goes into them, the fields are
    // recomputed there, and the result goes back to the record and then to the screen. Skipping
    // the first copy would convert outdated amounts.
    kunde.HentFraSkattePost(b_.SkatRec);
    cd::OmregnFelterIListe(kunde.IndObj(), kBoFelter, person, sd);
    kunde.GemISkattePost(b_.SkatRec);
    m.HentData();
  }
  // Runs even when there were no amounts to convert, because which cells are open also depends on
  // the scheme.
  if (m.NogenOmregnet())
    for (int f : kBoFelter) {
      const std::optional<RaekkePlads> plads = m.FindRaekke(static_cast<std::int16_t>(f));
      if (!plads) continue;
      InputVindue::Raekke& r = m.RaekkeAt(plads->Side, plads->Raekke);
      const std::uint8_t boks = r.Vist.Attr.Underspec[Idx(person)];
      // Rows closed by the scheme or by their line items stay closed; the others get the whole-year rule
      // of the new scheme.
      if (boks == kHarLinjer || r.Vist.Attr.Lukket[person == 1 ? 0 : 2] != 0) continue;
      m.SaetPersonCeller(r, person, true, boks);
    }
  return true;
}

// Recomputes the foreign income after a scheme change, but only for a customer marked as having
// it. If the record cannot be fetched or holds no data, the foreign fields are emptied and the
// mark is removed. Both outcomes end in a reload, since either may change the record.
void FirmaInd::GenberegnUdland() {
  if (tax_calc::UdlandMarkering(b_) == 0) return;
  auto kopi = std::make_unique<cd::UdlandRecType>();
  if (tax_calc::HentUdlandRecordFraKunde(b_, *kopi) &&
      cd::UdlandHarData(*kopi, true, model_->PersonFindes(2), true, true)) {
    tax_calc::BeregnUdland(b_, *kopi);
    tax_calc::GemUdlandRecordIKunde(b_, *kopi);
    if (model_->Miljoe().GemKundeData) model_->Miljoe().GemKundeData();
  } else {
    tax_calc::NulstilUdlandFelter(b_);
    tax_calc::SaetUdlandMarkering(b_, 0);
    if (b_.Kunde.SetUdlandActive) b_.Kunde.SetUdlandActive(false);
  }
  model_->HentData();
}

// Moves on to the next sheet and tells whether it did. On the last sheet it answers false and
// stays, where Naeste would wrap to the first.
bool FirmaInd::SidsteRaekkeNaaet() {
  if (regnskab_ + 1 >= AntalRegnskaber()) return false;
  Naeste();
  return true;
}

// ---- the business module's link

void FirmaInd::Genopbyg() {
  // The number of sheets may have shrunk: at index 2 with one sheet left, the first is shown.
  // Nothing is written back here, as that would overwrite what the customer now holds with the old
  // work area.
  regnskab_ = std::min(regnskab_, std::max(AntalRegnskaber() - 1, 0));
  if (AntalRegnskaber() == 0) cd::TilfoejVirkRegnskObj();
  HentSide4();
  model_->Opret();
}

// Saves the edits, links the customer and runs the module. The argument aendret goes in as the
// customer's modified state and comes out as the module's answer, or unchanged when nothing ran.
void FirmaInd::StartVirksomhedsmodul(bool& aendret) {
  const cd::StamdataRecType& sd = b_.Stamdata;
  if (!KontrollerBoAdgang(" i Virksomhedsmodul", true, sd.CivilSt(), sd.DodPerson(), sd.DodSkifte())) return;
  // An unset callback counts as a missing program.
  if (!Modul.ProgramFindes || !Modul.ProgramFindes()) {
    platform::userInteraction().showMessage(platform::MessageKind::Information, "", kVirksomhedsmodulIkkeFundet);
    return;
  }
  if (model_->ErAendret()) model_->EfterRedigering(false);
  model_->SkrivTilbage();
  // The customer object is looked up at each use and not kept as a pointer, because the module run
  // may replace or remove it.
  const auto kunde = [this]() -> cd::TSKundeObj* {
    return b_.Omraader.kundeData ? &b_.Omraader.kundeData->KundeObj() : nullptr;
  };
  if (kunde() == nullptr) return;
  // Kept so that a start that fails can put the link and the transfer flag back.
  const std::uint8_t link = kunde()->VirkActive, aendringer = kunde()->VirkOverfoert;
  const bool foer = aendret;
  const auto saetAendret = [this](bool v) {
    if (model_->Miljoe().SetModified) model_->Miljoe().SetModified(v);
  };
  // The start always saves the customer first.
  saetAendret(true);
  bool koerte = false;
  if (Modul.KlarTilModulstart && Modul.KlarTilModulstart()) {
    kunde()->VirkActive = 1;
    kunde()->VirkOverfoert = aendret ? 1 : 0;
    // Passed to the module by reference: it carries the modified state in and brings the new one
    // back.
    std::uint8_t nyt = kunde()->VirkOverfoert;
    koerte = Modul.Start && Modul.Start(nyt);
    if (koerte && kunde() != nullptr) {
      kunde()->VirkActive = 1;
      aendret = nyt != 0;
    }
  }
  if (!koerte) {
    // Nothing ran: the customer is as before the start, and no line items are lost.
    if (cd::TSKundeObj* k = kunde()) {
      k->VirkActive = link;
      k->VirkOverfoert = aendringer;
    }
    aendret = foer;
    saetAendret(foer);
    Genopbyg();
    return;
  }
  // The flag was forced to true for the start and now takes the module's answer.
  saetAendret(aendret);
  if (Modul.VisFjernMenu) Modul.VisFjernMenu(true);
  if (kunde()->DispositionGennemfoert != 0 && Modul.GemPersonSnapshot) Modul.GemPersonSnapshot();
  // The module now delivers the amounts its fields had from line items.
  for (int side = 0; side < model_->AntalSider(); ++side)
    for (const InputVindue::Raekke& r : model_->Side(side))
      if (r.UnderspecFelt != 0 && cd::ErVirksomhedsmodulFelt(r.Noegle))
        for (int p = 1; p <= 2; ++p) cd::RydFeltLinjerHvisFindes(r.UnderspecFelt, p);
  // Comes after the line items are cleared; a field that still had lines would be closed as a
  // line-item row.
  Genopbyg();
}

// Removes the link to the business module after a question whose default answer is No. True means
// the link is gone; without a link it returns false and asks nothing.
bool FirmaInd::FjernAfhaengighed() {
  if (!Virksomhedskobling()) return false;
  const platform::Answer svar = platform::userInteraction().ask(
      platform::MessageKind::Warning, "", kFjernAfhaengighed, platform::Yes | platform::No, platform::Answer::No);
  if (svar != platform::Answer::Yes) {
    model_->Genberegn();
    model_->HentData();
    return false;
  }
  if (model_->ErAendret()) model_->EfterRedigering(false);
  model_->SkrivTilbage();
  cd::TSKundeObj& k = b_.Omraader.kundeData->KundeObj();
  // Must precede the rebuild at the end, since the locks test this value and would otherwise keep
  // the module's fields closed.
  k.VirkActive = 0;
  k.DispositionGennemfoert = 1;
  k.VirkOverfoert = 0;
  if (Modul.VisFjernMenu) Modul.VisFjernMenu(false);
  // Each existing person loses the amounts of the schemes not chosen, without a question. The old
  // scheme passed here is the current one, as there is no change to take back.
  for (int p = 1; p <= 2; ++p)
    if (model_->PersonFindes(p)) SkiftOrdning(p, b_.SkatRec.Toggle("0184", p), true);
  Genopbyg();
  if (model_->Miljoe().SetModified) model_->Miljoe().SetModified(true);
  model_->AendretFlag = true;
  return true;
}

}  // namespace quarel::tax_forms
