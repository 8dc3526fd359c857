/*
 * Backs the dialogs around the disposition simulations: it turns typed text into checked numbers,
 * keeps the KonjHaev parts within their reserves and lays simulation tables out as grids. The
 * input methods return an error text, empty when the input is accepted, and report the field
 * concerned through reference parameters. SimKonj writes to the module's person data, both when
 * constructed and in Gem, whereas SimPct and SimOpsp hand numbers back to the caller. The two grid
 * classes set labels and kinds once in the constructor, then fill amounts by position, so row
 * layout and table order have to match.
 */
#include "business/dispositions/simulering_skaerme.h"

#include <cstdio>

#include "base/numbers.h"
#include "base/sys_regi.h"
#include "base/texts.h"
#include "business/shell/virk_skaerm.h"
#include "business/virk_beskeder.h"
#include "business/virk_kontrol.h"
#include "business/virk_tal.h"
#include "platform/codec.h"

namespace quarel::business::dispositions {
namespace {

using P = Persontype;
using OD = OverDispType;
using shell::kBeloebRaekke;
using shell::kOverskrift;
using shell::kResultatRaekke;

// Byte offset of the n-th double, counted from 1: El(1) is 0 and El(3) is 16. It lets loops
// address the three parts of a KonjType by number.
constexpr DoubleFelt El(int n) { return DoubleFelt{static_cast<std::uint16_t>(8 * (n - 1))}; }

bool ErCifre(const std::string& t) {
  if (t.empty()) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

// A rate field: digits, at most one "," and two decimals after it.
bool LaesProcent(const std::string& tekst, double& v) {
  const std::string t = base::TrimBlanks(tekst);
  const std::size_t komma = t.find(',');
  const std::string hel = t.substr(0, komma);
  const std::string dec = komma == std::string::npos ? std::string() : t.substr(komma + 1);
  // The limit is five characters after trimming, so "100,5" passes and "100,25" does not. A lone
  // "," fails because both halves are empty, and a second comma fails because it ends up in dec,
  // which takes digits only. "12," and ",5" are read as 12 and 0.5.
  if (t.size() > 5 || (hel.empty() && dec.empty()) || (!hel.empty() && !ErCifre(hel)) ||
      (!dec.empty() && (!ErCifre(dec) || dec.size() > 2)))
    return false;
  v = base::ReadPointNumber((hel.empty() ? "0" : hel) + (dec.empty() ? "" : "." + dec)).value();
  return true;
}

// A whole amount of at most 13 characters with "." as thousands sign; an
// empty field is 0.
bool LaesBeloeb(std::string& tekst, double& v) {
  std::string t = base::TrimBlanks(tekst);
  if (t.empty()) {
    // This changes the caller's own text, so a blank field holds "0" after the check.
    tekst = "0";
    t = "0";
  }
  if (t.size() > 13) return false;
  std::string cifre;
  // Points are dropped whatever their position: "1.234.567" becomes 1234567. A minus sign or a
  // comma fails the digit test below, so an accepted amount is never negative; text of points
  // alone fails because nothing is left.
  for (char c : t)
    if (c != '.') cifre += c;
  if (!ErCifre(cifre)) return false;
  v = base::ReadPointNumber(cifre).value();
  return true;
}

std::string Beloeb(double v) { return base::FormatReal(0, 0, true, rund(v)); }

void Layout(ui::GridModel& g, int kolonner) {
  g.SetHeading(0, "");
  for (int c = 1; c <= kolonner; ++c) g.SetColumnWidth(c, 90);
}

void Raekke(ui::GridModel& g, int r, const std::string& etiket, std::uint8_t type, int kolonner) {
  g.SetKind(r, 0, ui::CellKind::Caption);
  g.SetText(r, 0, etiket);
  for (int c = 0; c <= kolonner; ++c) {
    if (c > 0) {
      g.SetKind(r, c, type == kOverskrift ? ui::CellKind::Empty : ui::CellKind::Amount);
      if (type != kOverskrift) shell::SaetBeloebsmaske(g, r, c);
    }
    shell::SaetCelleAttributter(g, r, c, type, true);
  }
}

}  // namespace

std::string ProcentTekst(double brok) { return base::FormatReal(0, 2, false, brok * 100); }

std::string SatsEtiket(const std::string& foran, double brok) {
  std::string tal = ProcentTekst(brok);
  // Shorter figures are padded on the left to six characters; a longer one is kept whole.
  if (tal.size() < 6) tal.insert(0, 6 - tal.size(), ' ');
  return foran + tal + " %";
}

// ---- the rates

std::string SimPct::Valider(double& skat, double& ambi, int& felt) const {
  // felt is set before each group of checks, so an early return already names the field: 1 for
  // SkatPct, 2 for AmbiPct. It still holds 2 after success, so only the returned text tells
  // whether there was an error.
  felt = 1;
  if (base::TrimBlanks(SkatPct).empty()) return "Skatteprocent skal altid udfyldes.";
  double s = 0, a = 0;
  if (!LaesProcent(SkatPct, s)) return "Den angivne skatteprocent er ikke lovlig.";
  felt = 2;
  if (base::TrimBlanks(AmbiPct).empty()) return "Procent for arbejdsmarkedsbidrag skal altid udfyldes.";
  if (!LaesProcent(AmbiPct, a)) return "Den angivne procent for arbejdsmarkedsbidrag er ikke lovlig.";
  // The results are fractions, "25,5" giving 0.255, and are written only once both fields have
  // passed.
  skat = s / 100;
  ambi = a / 100;
  return {};
}

// ---- the business-cycle reserves

void NormaliserKonjunktur(VirkModul& m, int p) {
  Visning<Persontype> person = m.Person(p);
  Visning<OverDispType> od = person[P::OverDisp];
  Visning<KonjType> haev = od[OD::KonjHaev];
  const KonstVisning<KonjType> pri = person[P::KonjPri];
  // The cases run from the most to the least restrictive, and each early return leaves Konj and
  // KonjHaev consistent with each other. Without a business both are cleared.
  if (!person[P::PersonHarVirks]) {
    od[OD::Konj] = 0.0;
    haev.Nulstil();
    return;
  }
  if (AlleVirkAfstaaet(m, p) || AlleVirkOmdannet(m, p) || AlleVirkSolgt(m, p)) {
    od[OD::Konj] = 0.0;
    // With every business gone by one of these three tests, the whole of KonjPri is taken as
    // KonjHaev and no new Konj can stand.
    haev.KopierFra(pri);
    return;
  }
  // Konj and KonjHaev exclude each other, and a positive Konj wins.
  if (od[OD::Konj] > 0) haev.Nulstil();
  double sum = 0;
  for (int n = 1; n <= 3; ++n) {
    // Each part is capped by its own reserve and the sum is built afresh. With reserves 10000, 0
    // and 5000 and parts 12000, 3000 and 4000, the parts become 10000, 0 and 4000, and KonjSum
    // 14000.
    if (!(pri[El(n)] > 0)) haev[El(n)] = 0.0;
    else haev[El(n)] = mindst(haev[El(n)], pri[El(n)]);
    sum += haev[El(n)];
  }
  haev[KonjType::KonjSum] = sum;
}

SimKonj::SimKonj(VirkModul& m) : m_(m) {
  for (int p = 1; p <= 2; ++p) {
    // Has to run before the texts are taken, so that the fields show capped figures. Merely
    // constructing the object thus changes the person data.
    NormaliserKonjunktur(m_, p);
    const KonstVisning<OverDispType> od = m_.Person(p)[P::OverDisp];
    Indskud[static_cast<std::size_t>(p)] = Beloeb(od[OD::Konj]);
    Indtaegt[static_cast<std::size_t>(p)] = Beloeb(od[OD::KonjHaev][KonjType::KonjSum]);
  }
}

bool SimKonj::KolonneVist(int p) const { return m_.Person(p)[P::PersonHarVirks]; }

bool SimKonj::IndskudAktiv(int p) const {
  return KolonneVist(p) && !(AlleVirkAfstaaet(m_, p) || AlleVirkOmdannet(m_, p) || AlleVirkSolgt(m_, p));
}

bool SimKonj::IndtaegtAktiv(int p) const {
  // Taking to income needs an open Indskud field and at least one positive reserve.
  if (!IndskudAktiv(p)) return false;
  const KonstVisning<KonjType> pri = m_.Person(p)[P::KonjPri];
  return pri[El(1)] > 0 || pri[El(2)] > 0 || pri[El(3)] > 0;
}

std::string SimKonj::Gem(int& person, int& felt) {
  // Both persons are read and checked before anything is stored, so an error at person 2 leaves
  // the data of person 1 untouched. Only the texts may have changed, blank ones to "0".
  std::array<double, 3> indskud{}, indtaegt{};
  for (int p = 1; p <= 2; ++p) {
    if (!KolonneVist(p)) continue;
    person = p;
    const auto i = static_cast<std::size_t>(p);
    felt = 1;
    if (!LaesBeloeb(Indskud[i], indskud[i])) return "Den angivne konjunkturudligningshenlæggelse er ikke lovlig.";
    felt = 2;
    if (!LaesBeloeb(Indtaegt[i], indtaegt[i])) return "Den angivne indtægtsførsel er ikke lovlig.";
    if (indskud[i] != 0 && indtaegt[i] != 0) {
      felt = 1;
      return "Der kan ikke henlægges og indtægtsføres samtidig.";
    }
  }
  for (int p = 1; p <= 2; ++p) {
    if (!KolonneVist(p)) continue;
    const auto i = static_cast<std::size_t>(p);
    Visning<Persontype> pp = m_.Person(p);
    Visning<OverDispType> od = pp[P::OverDisp];
    Visning<KonjType> haev = od[OD::KonjHaev];
    const KonstVisning<KonjType> pri = pp[P::KonjPri];
    od[OD::Konj] = indskud[i];
    // Oldest first: each part takes what its reserve holds, the last is capped.
    double rest = indtaegt[i], sum = 0;
    // With reserves 10000, 0 and 5000, an amount of 12000 is split into 10000, 0 and 2000. An
    // amount of 20000 gives 10000, 0 and 5000; the remaining 5000 is dropped and KonjSum becomes
    // 15000.
    for (int n = 1; n <= 3; ++n) {
      // A negative reserve counts as 0; otherwise it would make del negative and increase rest.
      const double del = mindst(rest, maks(pri[El(n)], 0.0));
      haev[El(n)] = del;
      rest -= del;
      sum += del;
    }
    haev[KonjType::KonjSum] = sum;
  }
  return {};
}

// ---- the interval

bool IngenUdenlandskVirk(const VirkModul& m) {
  // False means the user has already seen the warning, so a caller only has to stop.
  if (!NogenUdenlandskVirk(m)) return true;
  VisAdvarsel("Beregningen kan ikke foretages,\r\n\r\nda der er udenlandsk virksomhed.");
  return false;
}

int SimHjaelp(int art) {
  switch (art) {
    case 12: return 1700;
    case 15: return 2000;
    case 17: return 1900;
    case 18: return 1750;
    case 19: return 1800;
    case 20: return 1850;
    case 22: return 1860;
    default: return 0;
  }
}

void SimOpsp::Opsaet(int art, int variant, double nedre, double oevre) {
  Hjaelp = SimHjaelp(art);
  Titel = UdskriftTitel(art);
  switch (variant) {
    case 1:
      Overskrift = "Overførsel til medarbejdende ægtefælle";
      MinTekst = "Minimal overførsel";
      MaxTekst = "Maksimal overførsel";
      break;
    case 2:
      Overskrift = "Opsparet overskud";
      MinTekst = "Min. indkomst til virksomhedsbeskatning";
      MaxTekst = "Maks. indkomst til virksomhedsbeskatning";
      break;
    default:
      Overskrift = "Personlig indkomst";
      MinTekst = "Minimum personlig indkomst";
      MaxTekst = "Maksimum personlig indkomst";
      break;
  }
  MinIndk = Beloeb(nedre);
  MaxIndk = Beloeb(oevre);
  // The unrounded limits are kept beside the rounded texts, because HentGraenser clamps against
  // them.
  nedre_ = nedre;
  oevre_ = oevre;
}

std::string SimOpsp::Valider(int& felt) {
  // Only the form of the texts is checked and v is discarded. The limits and a crossed interval
  // are dealt with in HentGraenser, without a message.
  double v = 0;
  felt = 1;
  if (!LaesBeloeb(MinIndk, v)) return "Den angivne indkomst er ikke lovlig.";
  felt = 2;
  if (!LaesBeloeb(MaxIndk, v)) return "Den angivne indkomst er ikke lovlig.";
  return {};
}

void SimOpsp::HentGraenser(double& oevre, double& nedre) const {
  // LaesBeloeb may rewrite its argument, so this const method works on copies. The parameters here
  // run oevre, nedre, the reverse of Opsaet; as both are doubles, swapped arguments would still
  // compile.
  std::string a = MinIndk, b = MaxIndk;
  double min = 0, max = 0;
  LaesBeloeb(a, min);
  LaesBeloeb(b, max);
  // The typed interval can narrow the default but not widen it. With defaults 100000 to 300000,
  // typing 50000 and 250000 gives 100000 to 250000. Typing 280000 and 200000 crosses, and so do
  // two equal limits.
  nedre = maks(nedre_, min);
  oevre = mindst(oevre_, max);
  // A crossed interval gives the default back whole.
  if (!(nedre < oevre)) {
    nedre = nedre_;
    oevre = oevre_;
  }
}

// ---- the scheme choice

int SimValgSkaerm::Post(int k) {
  // The 4 leading amounts, then each group after its sum, then S9 and S1.
  static const std::vector<int> kRaekkefoelge = [] {
    // The list holds each number from 1 to 51 once. For example, k = 4 gives 4, k = 5 gives 44 and
    // k = 6 gives 5.
    std::vector<int> v = {1, 2, 3, 4};
    struct Gruppe {
      int sum, fra, antal;
    };
    constexpr Gruppe kGrupper[] = {{44, 5, 5},  {47, 10, 6}, {45, 16, 5}, {48, 21, 5},
                                   {46, 26, 6}, {50, 32, 6}, {49, 38, 5}};
    for (const Gruppe& g : kGrupper) {
      v.push_back(g.sum);
      for (int i = 0; i < g.antal; ++i) v.push_back(g.fra + i);
    }
    v.push_back(51);
    v.push_back(43);
    return v;
  }();
  // k counts from 1 and is not range checked; it must stay within 1 to 51.
  return kRaekkefoelge[static_cast<std::size_t>(k - 1)];
}

SimValgSkaerm::SimValgSkaerm(const VirkModul& m, const OrdningsValgTabel& tabel, int personer)
    : tabel_(tabel), personer_(personer), grid_(std::make_unique<ui::GridModel>(kRaekker, 4)) {
  struct Def {
    int tekst;
    std::uint8_t type;
  };
  constexpr std::uint8_t H = kOverskrift, A = kBeloebRaekke, S = kResultatRaekke;
  // Of these 63 rows 12 are headings, which leaves 51 for the 51 entries in Post. The entries 44
  // to 51 fall on the eight rows with text 5082, a quick test after a row is added or moved.
  static const std::vector<Def> kDef = {
      {0, H},    {0, H},    {0, H},    {5050, H}, {5051, A}, {5053, A}, {5054, A}, {5055, S}, {5082, A},
      {5083, A}, {5056, H}, {5057, A}, {5053, A}, {5054, A}, {5058, S}, {5082, A}, {5059, H}, {5060, S},
      {5062, A}, {5063, H}, {5064, A}, {5053, A}, {5054, A}, {5065, S}, {5082, A}, {5083, A}, {5066, H},
      {5067, A}, {5053, A}, {5054, A}, {5068, S}, {5082, A}, {5083, A}, {5069, H}, {5070, A}, {5053, A},
      {5054, A}, {5071, S}, {5082, A}, {5062, A}, {5083, A}, {5072, H}, {5073, A}, {5053, A}, {5054, A},
      {5074, S}, {5082, A}, {5062, A}, {5083, A}, {5075, H}, {5076, A}, {5053, A}, {5054, A}, {5077, S},
      {5082, A}, {5062, A}, {5078, H}, {5079, A}, {5053, A}, {5054, A}, {5080, S}, {5082, A}, {5062, A}};
  ui::GridModel& g = *grid_;
  g.BeginUpdate();
  Layout(g, 3);
  std::string kunde = platform::utf8Truncate(base::TrimBlanks(PersonNavn(m, 1)), 100);
  if (AntalPersonerVirk(m) == 2) kunde += " og " + base::TrimBlanks(PersonNavn(m, 2));
  g.SetHeading(0, kunde);
  g.SetHeading(1, " Person 1");
  g.SetHeading(2, " Person 2");
  g.SetHeading(3, "  Begge  ");
  g.SetColumnHidden(2, personer_ < 2);
  g.SetColumnHidden(3, personer_ < 2);
  SkaermTekster tekster(m);
  for (int r = 0; r < kRaekker; ++r) {
    const Def& d = kDef[static_cast<std::size_t>(r)];
    std::string etiket = d.tekst > 0 ? platform::utf8Truncate(tekster.Tekst(d.tekst), 100) : std::string();
    // The first three rows have no text number: two get a rate label from the module's
    // percentages, and the third stays blank.
    if (r == 0) etiket = SatsEtiket("Udskudt skat:", m.UdskudtSkatPct);
    if (r == 1) etiket = SatsEtiket("Udskudt AM-bidrag:", m.UdskudtAMBidragPct);
    Raekke(g, r, etiket, d.type, 3);
    typer_.push_back(d.type);
  }
  g.EndUpdate();
  UdfyldVaerdier();
}

void SimValgSkaerm::UdfyldVaerdier() {
  ui::GridModel& g = *grid_;
  g.BeginUpdate();
  for (int kol = 1; kol <= personer_ + 1 && kol <= 3; ++kol) {
    // The count restarts for each column and skips headings, which keeps Post in step with the
    // rows.
    int k = 0;
    for (int r = 0; r < kRaekker; ++r) {
      if (typer_[static_cast<std::size_t>(r)] == kOverskrift) continue;
      g.SetAmount(r, kol, rund(tabel_(kol, Post(++k))));
    }
  }
  g.EndUpdate();
}

// ---- the interval simulations

SimVisSkaerm::SimVisSkaerm(const VirkModul& m, int art, int person, int variant, const SimTabel& tabel)
    : art_(art), person_(person), variant_(variant), tabel_(tabel) {
  const int rows = variant_ == 1 ? 24 : 21;
  foersteRaekke_ = variant_ == 1 ? 3 : 0;
  grid_ = std::make_unique<ui::GridModel>(rows, 6);
  ui::GridModel& g = *grid_;
  g.BeginUpdate();
  Layout(g, 5);
  g.SetHeading(0, platform::utf8Truncate(base::TrimBlanks(PersonNavn(m, person_)), 100));
  const SimKolonner k = SimKolonneTekster(art_);
  for (int c = 1; c <= 5; ++c) g.SetHeading(c, k.Tekster[static_cast<std::size_t>(c - 1)]);
  if (variant_ == 1) {
    Raekke(g, 0, "Udskudt skat/AM:", kOverskrift, 5);
    Raekke(g, 1, SatsEtiket("", m.UdskudtSkatPct), kOverskrift, 5);
    Raekke(g, 2, SatsEtiket("", m.UdskudtAMBidragPct), kOverskrift, 5);
  }
  for (int n = 1; n <= 21; ++n) {
    char nr[8];
    std::snprintf(nr, sizeof nr, "%2d", n);
    Raekke(g, foersteRaekke_ + n - 1, nr, kBeloebRaekke, 5);
  }
  g.EndUpdate();
  UdfyldVaerdier();
}

void SimVisSkaerm::UdfyldVaerdier() {
  ui::GridModel& g = *grid_;
  g.BeginUpdate();
  for (int n = 1; n <= 21; ++n) {
    const SimRaekke& p = tabel_[n];
    const double v[5] = {p.Vaerdi, p.A, p.B, p.C, p.D};
    for (int c = 1; c <= 5; ++c) g.SetAmount(foersteRaekke_ + n - 1, c, rund(v[c - 1]));
  }
  g.EndUpdate();
}

// ---- printing

SimUdskrivning& SimUdskriv() {
  // One instance is created at the first call and shared by all callers, so a change made through
  // the reference stays in effect.
  static SimUdskrivning u;
  return u;
}

bool UdskrivMedGrafik(const std::function<bool()>& udskriv) {
  const std::string noegle = base::GetAppRegKey("Print");
  const bool grafik = base::ReadBoolFromRegDB(0, noegle, "Grafik", true);
  // The stored Grafik setting is forced to true while udskriv runs. The earlier value must be read
  // before this write, or it could not be put back.
  base::WriteBoolToRegDB(0, noegle, "Grafik", true);
  bool ok = false;
  try {
    // An empty udskriv counts as a failed print and returns false. An exception is passed on, but
    // only after the setting has been restored.
    ok = udskriv && udskriv();
  } catch (...) {
    base::WriteBoolToRegDB(0, noegle, "Grafik", grafik);
    throw;
  }
  // Written back whatever the print did.
  base::WriteBoolToRegDB(0, noegle, "Grafik", grafik);
  return ok;
}

}  // namespace quarel::business::dispositions
