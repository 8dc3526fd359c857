/*
 * Builds the grids of two result windows from fixed row tables and fills computed figures in by
 * position. The tables hold text numbers and kinds; ResultatGitter turns them into labels, masks
 * and hidden columns once, and Udfyld later puts value k into the k-th amount row. Row order and
 * value order must therefore change together, since nothing compares them. The tax window runs its
 * calculation at each fill, while the year-end window takes its figures during construction and
 * afterwards shows that stored table.
 */
#include "business/dispositions/resultat_skaerme.h"

#include "business/shell/virk_skaerm.h"
#include "business/virk_kontrol.h"
#include "business/virk_skatteberegning.h"
#include "business/virk_tal.h"
#include "platform/codec.h"

namespace quarel::business::dispositions {
namespace {

using P = Persontype;
using shell::kBeloebRaekke;
using shell::kOverskrift;
using shell::kResultatRaekke;
constexpr std::uint8_t B4 = kBeloebRaekke;
constexpr std::uint8_t S3 = kResultatRaekke;
constexpr std::uint8_t H2 = kOverskrift;

// No row here is a heading, so row r takes element r of the array from Vaerdier.
const std::vector<ResultatRaekke>& SkatRaekker() {
  static const std::vector<ResultatRaekke> r = {{5000, B4}, {5001, B4}, {5002, B4}, {5003, B4},
                                                {5004, S3}, {5005, B4}, {5006, B4}};
  return r;
}

// Three of the 42 rows are headings; the other 39 take the year-end figures in this order. Text
// 6044 stands before 6042, so sorting by number would put figures under the wrong labels.
const std::vector<ResultatRaekke>& UltimoRaekker() {
  static const std::vector<ResultatRaekke> r = [] {
    std::vector<ResultatRaekke> v = {{6001, H2}, {6002, B4}, {6003, B4}, {6008, S3}};
    for (int t = 6009; t <= 6015; ++t) v.push_back({t, B4});
    v.insert(v.end(), {{6016, B4}, {6017, B4}, {6018, S3}, {6020, H2}});
    for (int t = 6021; t <= 6036; ++t) v.push_back({t, B4});
    v.insert(v.end(), {{6040, H2}, {6041, B4}, {6044, B4}, {6042, B4}, {6043, B4}, {6045, S3}});
    for (int t = 6050; t <= 6053; ++t) v.push_back({t, B4});
    v.push_back({6054, S3});
    return v;
  }();
  return r;
}

}  // namespace

ResultatGitter::ResultatGitter(const VirkModul& m, const std::vector<ResultatRaekke>& raekker, int foerste, int sidste)
    : raekker_(raekker),
      grid_(std::make_unique<ui::GridModel>(static_cast<int>(raekker.size()), 3)),
      foerste_(foerste),
      sidste_(sidste) {
  ui::GridModel& g = *grid_;
  g.BeginUpdate();
  g.SetHeading(0, "");
  g.SetHeading(1, " Person 1");
  g.SetHeading(2, " Person 2");
  shell::SaetKolonneBredder(g, 2);
  // An empty interval (2 to 1) hides both person columns.
  for (int c = 1; c <= 2; ++c) g.SetColumnHidden(c, c < foerste || c > sidste);
  SkaermTekster tekster(m);
  for (int r = 0; r < static_cast<int>(raekker_.size()); ++r) {
    const ResultatRaekke& d = raekker_[static_cast<std::size_t>(r)];
    g.SetKind(r, 0, ui::CellKind::Caption);
    g.SetText(r, 0, platform::utf8Truncate(tekster.Tekst(d.Tekst), 100));
    for (int c = 0; c <= 2; ++c) {
      if (c > 0) {
        g.SetKind(r, c, d.Type == kOverskrift ? ui::CellKind::Empty : ui::CellKind::Amount);
        if (d.Type != kOverskrift) shell::SaetBeloebsmaske(g, r, c);
      }
      shell::SaetCelleAttributter(g, r, c, d.Type, true);
    }
  }
  g.EndUpdate();
}

void ResultatGitter::Udfyld(int p, const double* vaerdier, std::size_t antal) {
  ui::GridModel& g = *grid_;
  std::size_t k = 0;
  g.BeginUpdate();
  for (int r = 0; r < static_cast<int>(raekker_.size()); ++r) {
    const std::uint8_t t = raekker_[static_cast<std::size_t>(r)].Type;
    if (t != kBeloebRaekke && t != kResultatRaekke) continue;
    // k counts amount rows only and moves on past emptied ones too. With antal 0 the pointer is
    // never read, so null is allowed then.
    if (k < antal) g.SetAmount(r, p, rund(vaerdier[k]));
    else g.SetText(r, p, "");
    // An emptied cell shows nothing; a filled one its amount.
    g.SetKind(r, p, k < antal ? ui::CellKind::Amount : ui::CellKind::Empty);
    ++k;
  }
  g.EndUpdate();
}

// ---- the tax window

BeregnSkatSkaerm::BeregnSkatSkaerm(VirkModul& m, int personer)
    : Beregn(BeregnSkatMedVirk), m_(m), personer_(personer), gitter_(m, SkatRaekker(), 1, personer) {}

std::array<double, 7> BeregnSkatSkaerm::Vaerdier(const tax_calc::ResultatPerson& r, KonstVisning<Persontype> person) {
  const double t = r.SamletSkatNetto, ts = r.TopSkat, a = r.PaaregnetBetalt, b = r.Felt8888Beloeb,
               c = r.TopskatPIEfterLoft;
  const bool pslEfterKAO = person[P::UseVOiAar] == kPSL && person[P::UseVOExAar] == kKAO;
  const bool vso = person[P::UseVOiAar] == kVSO;
  // The first four values add up to the fifth. With t 100000, ts 8000, a 1000, b 500 and c 3000
  // they are 93500, -1500, 3000 and 5000, together 100000.
  return {t - ts + a + b,
          -(a + b),
          c,
          ts - c,
          t,
          pslEfterKAO ? person[P::KonjPri][KonjType::KonjSum] : 0.0,
          vso ? person[P::Resultat][DoubleFelt{848}] : 0.0};
}

bool BeregnSkatSkaerm::UdfyldVaerdier() {
  tax_calc::ResultatRec res{};
  const bool ok = Beregn && Beregn(m_, res);
  for (int p = 1; p <= personer_; ++p) {
    if (!ok) {
      gitter_.Udfyld(p, nullptr, 0);
      continue;
    }
    const std::array<double, 7> v = Vaerdier(res[p], m_.Person(p));
    gitter_.Udfyld(p, v.data(), v.size());
  }
  return ok;
}

// ---- the year-end window

Personer UltimoPersoner(const VirkModul& m) {
  Personer iv = PersonInterval(m);
  const auto medVSO = [&m](int p) { return m.Person(p)[P::PersonHarVirks] && m.Person(p)[P::UseVOiAar] == kVSO; };
  // Each end moves inward past a person who does not qualify. If neither of 1 to 2 does, the
  // result is 2 to 1, which the loops and the grid treat as empty.
  if (iv.Foerste == 1 && !medVSO(1)) iv.Foerste = 2;
  if (iv.Sidste == 2 && !medVSO(2)) iv.Sidste = 1;
  return iv;
}

UltimoSkaerm::UltimoSkaerm(const VirkModul& m)
    : iv_(UltimoPersoner(m)), gitter_(m, UltimoRaekker(), iv_.Foerste, iv_.Sidste) {
  if (iv_.Foerste <= iv_.Sidste) UltimoSpecRaekker(m, tabel_, iv_.Foerste, iv_.Sidste);
  UdfyldVaerdier();
}

void UltimoSkaerm::UdfyldVaerdier() {
  for (int p = iv_.Foerste; p <= iv_.Sidste; ++p) {
    const auto& v = tabel_[static_cast<std::size_t>(p - 1)];
    gitter_.Udfyld(p, v.data(), v.size());
  }
}

}  // namespace quarel::business::dispositions
