#include "tax_forms/kvik_ind/kvik_ind.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "customer_data/felt_kode.h"
#include "platform/application.h"
#include "platform/user_interaction.h"
#include "tax_calc/checks/check_chain.h"
#include "tax_calc/core/calc_driver.h"
#include "tax_calc/results/record_reset.h"
#include "tax_calc/sums/fradrags_lofter.h"
#include "tax_calc/sums/person_kolonne.h"
#include "tax_forms/input/form_rutiner.h"
#include "tax_forms/input/konto_tekst.h"
#include "tax_forms/results/resultat_vinduer.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;

// The remarks of the quick input's own area; the sign and consistency checks of every field by the
// field's own area (0), since the figures land in fields of several areas.
constexpr std::uint8_t kBemaerkningsOmraade = 13, kFeltenesOmraade = 0;
const cd::FeltKode kPositiv("0229"), kNegativ("0425"), kKapital("0214"), kFradrag("0449");

double Rund(double v) { return std::round(v); }

}  // namespace

KvikIndModel::KvikIndModel(tax_calc::Beregning& b, int personer, std::array<bool, 2> skjult,
                           const std::string& kontoTekstFil)
    : b_(b), personer_(personer), skjult_(skjult) {
  struct Def {
    std::int32_t nr;
    const char* nr1;
    const char* nr2;
    int hjaelp;
    Art art;
  };
  static constexpr std::array<Def, kRaekker> kDef{{
      {12011, "229", "425", 2501, Art::Input}, {12013, "214", "", 2502, Art::Input},
      {12015, "449", "", 2503, Art::Input},    {13097, "", "", 0, Art::Total},
      {13116, "", "", 0, Art::Resultat},       {13001, "", "", 0, Art::Resultat},
      {13003, "", "", 0, Art::Resultat},       {13439, "", "", 0, Art::Resultat},
      {13008, "", "", 0, Art::Resultat},       {13010, "", "", 0, Art::Resultat},
      {13018, "", "", 0, Art::Total},
  }};
  // The captions first: without them there is no dialog and nothing has changed.
  for (const Def& d : kDef)
    raekker_.push_back({d.nr, HentKontoTekst(kontoTekstFil, d.nr), d.nr1, d.nr2, d.hjaelp, d.art, {}});

  const auto rec = b_.SkatRec.Bytes();
  skatRec_.assign(rec.begin(), rec.end());
  const auto sum = b_.Summer.Omraade();
  summer_.assign(sum.begin(), sum.end());
  personGrundlag_ = b_.PersonGrundlag;
  arbejd_ = b_.Arbejd;

  ForberedHovedtal();
  Beregn();
  OpdaterResultater();
}

bool KvikIndModel::PersonVist(int person) const {
  if (person == 2 && personer_ < 2) return false;
  return !skjult_.at(static_cast<std::size_t>(person - 1));
}

void KvikIndModel::ForberedHovedtal() {
  const auto& g = b_.PersonGrundlag;
  for (int p = 1; p <= 2; ++p)
    if (g.PersonligIndkomst[p].P != 0 || g.KapitalIndkomst[p].P != 0 || g.LigningsFradrag[p].P != 0)
      havdeHovedtal_ = true;
  std::array<std::array<double, 3>, 2> hovedtal{};
  for (int p = 1; p <= 2; ++p)
    hovedtal.at(static_cast<std::size_t>(p - 1)) = {g.PersonligIndkomst[p].P, g.KapitalIndkomst[p].P,
                                                     g.LigningsFradrag[p].P};
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 2; ++k) tax_calc::NulstilPersonKolonne(p, k, false, b_.SkatRec);
  for (int r = 0; r < 3; ++r)
    for (int p = 1; p <= 2; ++p)
      raekker_.at(static_cast<std::size_t>(r)).Vaerdi.at(static_cast<std::size_t>(p - 1)) =
          Rund(hovedtal.at(static_cast<std::size_t>(p - 1)).at(static_cast<std::size_t>(r)));
  SkrivHovedtal();
}

void KvikIndModel::SkrivHovedtal() {
  for (int p = 1; p <= 2; ++p) {
    const auto i = static_cast<std::size_t>(p - 1);
    const double personlig = raekker_[0].Vaerdi.at(i);
    for (int k = 1; k <= 2; ++k) {
      // A negative personal income goes into its own field.
      b_.SkatRec.SetBeloeb(kPositiv, p, k, std::max(personlig, 0.0));
      b_.SkatRec.SetBeloeb(kNegativ, p, k, -std::min(personlig, 0.0));
      b_.SkatRec.SetBeloeb(kKapital, p, k, raekker_[1].Vaerdi.at(i));
      b_.SkatRec.SetBeloeb(kFradrag, p, k, raekker_[2].Vaerdi.at(i));
    }
  }
}

void KvikIndModel::Beregn() {
  b_.Summer.Nulstil();
  for (int p = 1; p <= personer_; ++p) {
    if (!PersonVist(p)) continue;
    for (int k = 1; k <= 2; ++k) {
      tax_calc::BeregnPersonKolonne(b_, p, k);
      tax_calc::BeregnFradragsLofter(b_, p, k);
    }
  }
  platform::userInteraction().showWaiting("Beregner skat. . .");
  beregnet_ = tax_calc::BeregnSkat(b_, true);
  platform::userInteraction().hideWaiting();
}

void KvikIndModel::OpdaterResultater() {
  for (int p = 1; p <= 2; ++p) {
    const auto i = static_cast<std::size_t>(p - 1);
    raekker_[0].Vaerdi.at(i) = b_.SkatRec.Beloeb(kPositiv, p, 1) - b_.SkatRec.Beloeb(kNegativ, p, 1);
    raekker_[1].Vaerdi.at(i) = b_.SkatRec.Beloeb(kKapital, p, 1);
    raekker_[2].Vaerdi.at(i) = b_.SkatRec.Beloeb(kFradrag, p, 1);
    raekker_[3].Vaerdi.at(i) = b_.Summer(tax_calc::sum::SkattepligtigIndkomst, p, 1);
    for (std::size_t r = 4; r < raekker_.size(); ++r)
      raekker_[r].Vaerdi.at(i) = beregnet_ ? ResultatPost(b_.R3[p], raekker_[r].TekstNr) : 0;
  }
}

bool KvikIndModel::Rediger(int raekke, int person, double beloeb) {
  if (raekke < 0 || raekke > 2 || !PersonVist(person)) return false;
  double& v = raekker_.at(static_cast<std::size_t>(raekke)).Vaerdi.at(static_cast<std::size_t>(person - 1));
  if (Rund(v) == Rund(beloeb)) return false;
  v = Rund(beloeb);
  aendret_ = true;
  SkrivHovedtal();
  Beregn();
  OpdaterResultater();
  if (AendretKunde) AendretKunde();
  return true;
}

bool KvikIndModel::OverfoerBeloeb(int raekke, int person, double beloeb) {
  if (raekke < 0 || raekke > 2 || !PersonVist(person)) {
    platform::userInteraction().showMessage(platform::MessageKind::Information, platform::applicationTitle(),
                                            std::string(kKunAabneFelter));
    return false;
  }
  Rediger(raekke, person, beloeb);
  aendret_ = true;
  return true;
}

KvikIndModel::Celle KvikIndModel::EnterFra(int raekke, int person) const {
  if (raekke >= 2) {
    const int anden = 3 - person;
    return {0, PersonVist(anden) ? anden : person};
  }
  return {raekke + 1, person};
}

KvikIndModel::OkSvar KvikIndModel::OK() {
  const tax_calc::VinduesKontrol k = tax_calc::KontrollerVedForladVindue(b_, kBemaerkningsOmraade, kFeltenesOmraade);
  switch (k.Udfald) {
    case tax_calc::VinduesUdfald::Godkendt:
    case tax_calc::VinduesUdfald::GemTrodsFejl: break;
    // "No" to a remark says the figures are not right: the user stays to mend them.
    case tax_calc::VinduesUdfald::TilBemaerkning: return {};
    case tax_calc::VinduesUdfald::TilFejl: {
      OkSvar svar;
      const int person = k.Rapport.Person == 2 ? 2 : 1;
      switch (k.Rapport.FejlNr) {
        case 50229:
        case 50425: svar.Til = Celle{0, person}; break;
        case 50214: svar.Til = Celle{1, person}; break;
        case 50449: svar.Til = Celle{2, person}; break;
        default: break;
      }
      return svar;
    }
  }
  SkrivHovedtal();
  if (!havdeHovedtal_) return {Udfald::Behold, std::nullopt};
  if (!aendret_) {
    GendanSnapshot();
    return {Udfald::Gendannet, std::nullopt};
  }
  const platform::Answer a = platform::userInteraction().ask(
      platform::MessageKind::Warning, platform::applicationTitle(),
      "Klik på \"Ja\" for at overskrive alle inputfelter med\n0 (nul) og erstatte felterne af de netop indtastede "
      "hovedtal!\n\nØnskes denne opdatering?\n",
      platform::Yes | platform::No | platform::Cancel, platform::Answer::Cancel);
  if (a == platform::Answer::Yes) {
    aendret_ = false;
    if (SletLinjer) SletLinjer();
    return {Udfald::Behold, std::nullopt};
  }
  if (a == platform::Answer::No) {
    GendanSnapshot();
    return {Udfald::Gendannet, std::nullopt};
  }
  return {};
}

void KvikIndModel::GendanSnapshot() {
  std::copy(skatRec_.begin(), skatRec_.end(), b_.SkatRec.Bytes().begin());
  std::copy(summer_.begin(), summer_.end(), b_.Summer.Omraade().begin());
  b_.PersonGrundlag = personGrundlag_;
  b_.Arbejd = arbejd_;
  aendret_ = false;
}

void KvikIndModel::Afslut(const std::function<void()>& beregningIkkeAktuel) {
  // The result records hold a run on the main figures, whichever figures stay.
  b_.Beregnet = false;
  if (beregningIkkeAktuel) beregningIkkeAktuel();
}

}  // namespace quarel::tax_forms
