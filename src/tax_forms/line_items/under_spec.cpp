#include "tax_forms/line_items/under_spec.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/numbers.h"
#include "customer_data/aaben_kunde.h"
#include "customer_data/felt_katalog.h"
#include "platform/application.h"
#include "platform/user_interaction.h"
#include "tax_forms/line_items/celle_tekst.h"

namespace quarel::tax_forms {

namespace cd = customer_data;

namespace {

constexpr const char* kOverskrifter[] = {"Formue",   "Indtægt", "Værdi",     "Overskud", "Kursværdi", "Renteudgift",
                                         "Beløb",    "Udlodning", "Udgift",  "Primo",    "Ultimo",    "Antal dage"};

double Rund(double v) { return std::round(v); }

bool ErBlank(const cd::TSSpcLineObj& l) {
  const std::string& t = l.GetTekst();
  return t.find_first_not_of(" \t\r\n") == std::string::npos && Rund(l.Beloeb[2]) == 0 && Rund(l.Beloeb[3]) == 0;
}

}  // namespace

std::string UnderSpecKolonneOverskrift(int kolonneArt) {
  return kolonneArt >= 1 && kolonneArt <= 12 ? kOverskrifter[kolonneArt - 1] : std::string();
}

void UnderSpecifikation::Initialiser(cd::TSSpcFelt0Obj& feltLinjer, const std::string& feltNr, int kolonneArt,
                                     bool harHelaarsKolonne, int person, const cd::Blok48& summer, int maalcelle,
                                     const cd::StamdataRecType& sd) {
  summer_ = summer;
  const std::string nr = feltNr.substr(0, 8);
  okTrykket_ = aendret_ = altSlettet_ = false;
  harHelaar_ = harHelaarsKolonne;
  person_ = person;
  maalcelle_ = maalcelle;
  kolonneArt_ = kolonneArt;
  feltNr_ = static_cast<std::uint16_t>(std::strtoul(nr.c_str(), nullptr, 10));
  feltKode_ = std::string(nr.size() < 4 ? 4 - nr.size() : 0, '0') + nr;
  feltLinjer_ = &feltLinjer;
  linjer_.reset(static_cast<cd::TSSpcFelt0Obj*>(feltLinjer.Clone().release()));
  sd_ = sd;
  Celler.assign(static_cast<std::size_t>(linjer_->Count()), {});
  for (int r = 1; r <= LinjeRaekker(); ++r) VisRaekke(r);
  OpdaterSummer();
  if (linjer_->Count() == 0) {
    linjer_->AddLine(std::make_unique<cd::TSSpcLineObj>());
    Celler.push_back({});
    VisRaekke(1);
  }
  IndsaetAktiv = LinjeRaekker() < kMaksKnapRaekker;
  SletAktiv = LinjeRaekker() > 1;
}

std::vector<std::string> UnderSpecifikation::Overskrifter() const {
  std::vector<std::string> o{"Tekst", UnderSpecKolonneOverskrift(kolonneArt_)};
  if (harHelaar_) o.emplace_back("Helårsbeløb");
  return o;
}

cd::TSSpcLineObj* UnderSpecifikation::Linje(int raekke) const {
  return linjer_->GetLineAs<cd::TSSpcLineObj>(raekke - 1);
}

void UnderSpecifikation::VisRaekke(int raekke) {
  auto& celler = Celler[static_cast<std::size_t>(raekke - 1)];
  celler.assign(static_cast<std::size_t>(Kolonner()), "0");
  celler[0].clear();
  const cd::TSSpcLineObj* l = Linje(raekke);
  if (l == nullptr || ErBlank(*l)) return;
  celler[0] = l->GetTekst();
  celler[1] = HeltalTekst(l->Beloeb[2]);
  if (harHelaar_) celler[2] = HeltalTekst(l->Beloeb[3]);
}

void UnderSpecifikation::OpdaterSummer() {
  const auto s = cd::SummerSpcLinjer(*linjer_);
  sum3_ = s[2];
  sum4_ = s[3];
}

std::string UnderSpecifikation::SumTekst(int kolonne) const {
  if (kolonne == 1) return HeltalTekst(sum3_);
  if (kolonne == 2 && harHelaar_) return HeltalTekst(sum4_);
  return kolonne == 0 ? "Sum" : std::string();
}

bool UnderSpecifikation::ErOverfoert(int raekke) const {
  const cd::TSSpcLineObj* l = Linje(raekke);
  return l != nullptr && l->Kodefelt == 1;
}

bool UnderSpecifikation::HelaarLaast() const {
  return harHelaar_ && cd::ErFeltUdenOmregning(person_, feltNr_, sd_);
}

void UnderSpecifikation::CommitCelle(int raekke, int kolonne) {
  if (raekke < 1 || raekke > LinjeRaekker()) return;
  cd::TSSpcLineObj* l = Linje(raekke);
  if (l == nullptr) return;
  auto& celler = Celler[static_cast<std::size_t>(raekke - 1)];
  bool aendret = false;
  if (kolonne == 0) {
    if (celler[0] != l->GetTekst()) {
      l->SetTekst(celler[0]);
      aendret = true;
    }
  } else if (kolonne == 1) {
    const double v = HeltalEllerNul(celler[1]);
    if (v != Rund(l->Beloeb[2])) {
      l->Beloeb[2] = v;
      l->Beloeb[3] = cd::BeregnHelaarsVaerdiF(feltNr_, sd_, person_, v);
      if (harHelaar_) celler[2] = HeltalTekst(l->Beloeb[3]);
      aendret = true;
    }
  } else if (kolonne == 2) {
    const double v = HeltalEllerNul(celler[2]);
    if (v != Rund(l->Beloeb[3])) {
      l->Beloeb[3] = v;
      aendret = true;
    }
  }
  if (aendret) {
    aendret_ = true;
    OpdaterSummer();
  }
}

bool UnderSpecifikation::KanVaelge(int raekke, int kolonne) const {
  if (HelaarLaast() && kolonne == Kolonner() - 1) return false;
  return !(kolonne == 1 && ErOverfoert(raekke));
}

int UnderSpecifikation::IndsaetLinie() {
  Celler.push_back({});
  if (LinjeRaekker() >= kMaksKnapRaekker) IndsaetAktiv = false;
  SletAktiv = true;
  linjer_->AddLine(std::make_unique<cd::TSSpcLineObj>());
  VisRaekke(LinjeRaekker());
  OpdaterSummer();
  aendret_ = true;
  return LinjeRaekker();
}

void UnderSpecifikation::SletLinie(int raekke) {
  if (ErOverfoert(raekke)) {
    platform::userInteraction().showMessage(platform::MessageKind::Information, platform::applicationTitle(),
                                            "Linien kan ikke slettes når dataene er overført fra Værdipapirmodul");
  } else if (cd::TSSpcLineObj* l = Linje(raekke)) {
    l->SetTekst({});
    std::fill(l->Beloeb.begin(), l->Beloeb.begin() + 6, 0.0);
    VisRaekke(raekke);
    if (LinjeRaekker() == 1) SletAktiv = false;
    if (LinjeRaekker() < kMaksKnapRaekker) IndsaetAktiv = true;
    OpdaterSummer();
  }
  altSlettet_ = false;
  aendret_ = true;
}

bool UnderSpecifikation::SletAlt() {
  auto& ui = platform::userInteraction();
  for (int r = 1; r <= linjer_->Count(); ++r) {
    if (ErOverfoert(r)) {
      ui.showMessage(platform::MessageKind::Information, platform::applicationTitle(),
                     "Der eksisterer en linie som er overført fra Værdipapirmodul, som ikke kan slettes.\r\nSlet de "
                     "øvrige linier enkeltvis.");
      return false;
    }
  }
  if (ui.ask(platform::MessageKind::Information, platform::applicationTitle(),
             "Vil du slette ALLE linier i underspecifikationen?", platform::Yes | platform::No,
             platform::Answer::No) != platform::Answer::Yes)
    return false;
  linjer_->Clear();
  linjer_->AddLine(std::make_unique<cd::TSSpcLineObj>());
  Celler.assign(1, {});
  VisRaekke(1);
  SletAktiv = false;
  IndsaetAktiv = true;
  OpdaterSummer();
  altSlettet_ = true;
  OkHandling(1, 0);
  return true;
}

void UnderSpecifikation::OkHandling(int raekke, int kolonne) {
  okTrykket_ = true;
  CommitCelle(raekke, kolonne);
  cd::FjernTommeSpcLinjer(*linjer_);
  OpdaterSummer();
  cd::BeloebBlok blok(summer_);
  const bool skriv = linjer_->Count() > 0 || !altSlettet_;
  if (maalcelle_ == 0) {
    if (skriv) {
      blok.SetBeloeb(person_, 1, sum3_);
      blok.SetBeloeb(person_, 2, sum4_);
    } else {
      blok.SetOrd(person_, 1, 0);
    }
  } else {
    const int del = maalcelle_ == 2 ? 2 : 1;
    if (skriv)
      blok.SetBeloeb(person_, del, sum3_);
    else
      blok.SetOrd(person_, del, 0);
  }
  linjer_->CopyLinesTo(*feltLinjer_);
  if (!IkkeMarkerAendret && SetModified) SetModified(true);
}

int UnderSpecifikation::LukSpoergsmaal(int raekke, int kolonne) {
  if (okTrykket_ || !aendret_) return okTrykket_ ? 1 : 2;
  const platform::Answer svar = platform::userInteraction().ask(
      platform::MessageKind::Warning, platform::applicationTitle(), "Data er ændret. Ønsker du at gemme ændringer?",
      platform::Yes | platform::No | platform::Cancel, platform::Answer::Yes);
  if (svar == platform::Answer::Cancel) return 0;
  if (svar == platform::Answer::No) return 2;
  OkHandling(raekke, kolonne);
  return 1;
}

std::pair<int, int> UnderSpecifikation::NaesteCelle(int raekke, int kolonne) {
  const auto naesteLinje = [&]() -> std::pair<int, int> {
    if (raekke >= LinjeRaekker()) return {IndsaetLinie(), 0};
    return {raekke + 1, 0};
  };
  const int sidste = Kolonner() - 1;
  if (kolonne >= sidste) return naesteLinje();
  if (ErOverfoert(raekke)) {
    if (Kolonner() == 2 || HelaarLaast()) return naesteLinje();
    return {raekke, 2};
  }
  if (kolonne + 1 == sidste && HelaarLaast()) return naesteLinje();
  return {raekke, kolonne + 1};
}

void UnderSpecifikation::SlipTekst(int raekke, int kolonne, const std::string& tekst) {
  if (raekke < 1 || raekke > LinjeRaekker() || kolonne < 1) return;
  Celler[static_cast<std::size_t>(raekke - 1)][static_cast<std::size_t>(kolonne)] = UdenTusindtalsPunktum(tekst);
  CommitCelle(raekke, kolonne);
}

bool UnderSpecifikation::HentSummer(cd::Blok48& blok) const {
  blok = summer_;
  return linjer_->Count() > 0;
}

}  // namespace quarel::tax_forms
