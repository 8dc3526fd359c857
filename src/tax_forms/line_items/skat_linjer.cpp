/*
 * Edits a field's line items in a private copy of the list and turns the result into block totals.
 * One of the two public initialisers picks columns, headings and blocks and then calls
 * Initialiser, which builds the rows. From there a cell's text goes through CommitCelle into its
 * line, dependent amounts are recomputed and summer_ is refreshed. OkHandling writes the totals to
 * blokke_ and copies the lines out, and HentSummer then hands over the blocks. Celler and linjer_
 * must grow together, because row r is read from line r - 1.
 */
#include "tax_forms/line_items/skat_linjer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "customer_data/aaben_kunde.h"
#include "customer_data/felt_katalog.h"
#include "platform/application.h"
#include "platform/user_interaction.h"
#include "tax_forms/line_items/celle_tekst.h"

namespace quarel::tax_forms {

namespace cd = customer_data;

namespace {

// Amount numbers count from 1 but Beloeb is indexed from 0, so amount 4 is Beloeb[3].
constexpr int kHelaarBeloeb = 4;

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

}  // namespace

// Must run after beloeb_ is filled, since VisRaekke sizes a row by the number of columns. The
// caller's list has to outlive the model: its address is kept, OK writes to it and HentSummer
// reads it.
void SkatUnderSpecifikation::Initialiser(cd::TSSpcFelt0Obj& feltLinjer, const std::string& feltNr,
                                         bool harHelaarsKolonne, int person, const cd::StamdataRecType& sd) {
  const std::string nr = feltNr.substr(0, 8);
  okTrykket_ = aendret_ = altSlettet_ = false;
  harHelaar_ = harHelaarsKolonne;
  person_ = person;
  feltNr_ = static_cast<std::uint16_t>(std::strtoul(nr.c_str(), nullptr, 10));
  sd_ = sd;
  feltLinjer_ = &feltLinjer;
  linjer_.reset(static_cast<cd::TSSpcFelt0Obj*>(feltLinjer.Clone().release()));
  Celler.assign(Ix(linjer_->Count()), {});
  for (int r = 1; r <= LinjeRaekker(); ++r) VisRaekke(r);
  // An empty list still gets one blank row to type in; OK drops the line again if it stays empty.
  if (linjer_->Count() == 0) {
    linjer_->AddLine(std::make_unique<cd::TSSpcLineObj>());
    Celler.push_back({});
    VisRaekke(1);
  }
  summer_ = cd::SummerSpcLinjer(*linjer_);
  IndsaetAktiv = LinjeRaekker() < kMaksKnapRaekker;
  SletAktiv = LinjeRaekker() > 1;
}

void SkatUnderSpecifikation::InitialiserAM(cd::TSSpcFelt0Obj& feltLinjer, int boksKolonne, const std::string& feltNr,
                                           int skatArt, bool harHelaarsKolonne, int person,
                                           const std::array<cd::Blok48, 5>& blokke, const cd::StamdataRecType& sd,
                                           const AMBidragSatser& satser) {
  am_ = true;
  satser_ = satser;
  blokke_.assign(blokke.begin(), blokke.end());
  titel_ = boksKolonne == 2   ? "AM-bidragspligtige beløb - Person 1"
           : boksKolonne == 5 ? "AM-bidragspligtige beløb - Person 2"
                              : "Arbejdsmarkedsbidragspligtige beløb - Person 1";
  // Column c shows amount beloeb_[c], and the headings are built in the same order. With the
  // whole-year column the list becomes {0, 1, 3, 4, 5, 6}, without it {0, 1, 3, 5, 6}, so column 3
  // is the whole-year value or the tax withheld. Amount 2, the contribution, has no column.
  beloeb_ = {0, 1, 3};
  overskrifter_ = {"Tekst", "Indtægt", "Nettobeløb"};
  if (harHelaarsKolonne) {
    beloeb_.push_back(kHelaarBeloeb);
    overskrifter_.emplace_back("Helårsbeløb");
  }
  beloeb_.insert(beloeb_.end(), {5, 6});
  overskrifter_.emplace_back(skatArt == 1 ? "A-skat" : skatArt == 2 ? "B-skat" : "");
  overskrifter_.emplace_back("AM-bidrag");
  Initialiser(feltLinjer, feltNr, harHelaarsKolonne, person, sd);
}

void SkatUnderSpecifikation::InitialiserSkat(cd::TSSpcFelt0Obj& feltLinjer, const std::string& feltNr, int skatArt,
                                             bool harHelaarsKolonne, int person, const cd::Blok48& indkomst,
                                             const cd::Blok48& skat, const cd::StamdataRecType& sd) {
  am_ = false;
  satser_ = {};
  blokke_ = {indkomst, skat};
  titel_ = "Specifikation - Person " + std::to_string(person);
  beloeb_ = {0, 3};
  overskrifter_ = {"Tekst", "Indtægt"};
  if (harHelaarsKolonne) {
    beloeb_.push_back(kHelaarBeloeb);
    overskrifter_.emplace_back("Helårsbeløb");
  }
  beloeb_.push_back(5);
  overskrifter_.emplace_back(skatArt == 1 ? "A-skat" : "B-skat");
  Initialiser(feltLinjer, feltNr, harHelaarsKolonne, person, sd);
}

int SkatUnderSpecifikation::HelaarKolonne() const {
  const auto it = std::find(beloeb_.begin(), beloeb_.end(), kHelaarBeloeb);
  return it == beloeb_.end() ? -1 : static_cast<int>(it - beloeb_.begin());
}

bool SkatUnderSpecifikation::HelaarLaast() const {
  return harHelaar_ && cd::ErFeltUdenOmregning(person_, feltNr_, sd_);
}

cd::TSSpcLineObj* SkatUnderSpecifikation::Linje(int raekke) const {
  return linjer_->GetLineAs<cd::TSSpcLineObj>(raekke - 1);
}

// TfUnderSpec1 clears the amounts 1 to 7 of a line, TfUnderSpec2 1 to 6; the others are kept.
void SkatUnderSpecifikation::NulstilLinje(cd::TSSpcLineObj& l) const {
  l.SetTekst({});
  std::fill(l.Beloeb.begin(), l.Beloeb.begin() + (am_ ? 7 : 6), 0.0);
}

// Amounts are compared after rounding: a line without text whose one amount is 0.4 counts as empty
// and shows as a blank row.
bool SkatUnderSpecifikation::ErTom(const cd::TSSpcLineObj& l) const {
  if (l.GetTekst().find_first_not_of(" \t\r\n") != std::string::npos) return false;
  return std::all_of(l.Beloeb.begin(), l.Beloeb.begin() + (am_ ? 7 : 6), [](double v) { return std::round(v) == 0; });
}

// An amount without a column is skipped, so CommitCelle can refresh the whole-year value without
// asking whether it is shown.
void SkatUnderSpecifikation::SkrivBeloeb(int raekke, int beloeb) {
  const auto it = std::find(beloeb_.begin(), beloeb_.end(), beloeb);
  if (it == beloeb_.end()) return;
  Celler[Ix(raekke - 1)][Ix(it - beloeb_.begin())] = HeltalTekst(Linje(raekke)->Beloeb[Ix(beloeb - 1)]);
}

void SkatUnderSpecifikation::VisRaekke(int raekke) {
  auto& celler = Celler[Ix(raekke - 1)];
  celler.assign(Ix(Kolonner()), "0");
  celler[0].clear();
  const cd::TSSpcLineObj* l = Linje(raekke);
  if (l == nullptr || ErTom(*l)) return;
  celler[0] = l->GetTekst();
  for (int c = 1; c < Kolonner(); ++c) SkrivBeloeb(raekke, beloeb_[Ix(c)]);
}

double SkatUnderSpecifikation::Helaar(double v) const { return cd::BeregnHelaarsVaerdiF(feltNr_, sd_, person_, v); }

std::vector<std::vector<std::string>> SkatUnderSpecifikation::SumCeller() const {
  const auto sum = [this](int beloeb) { return HeltalTekst(summer_[Ix(beloeb - 1)]); };
  std::vector<std::vector<std::string>> rk(am_ ? 4 : 1, std::vector<std::string>(Ix(Kolonner())));
  rk[0][0] = am_ ? "Bidragspligtige beløb" : "Sum";
  for (int c = 1; c < Kolonner(); ++c) rk[0][Ix(c)] = sum(beloeb_[Ix(c)]);
  if (am_) {
    // The contribution is worked out from the income sum, not added up from the lines: with Sats
    // 0.08 and income 1000 the rows show 80 and 920.
    const double bidrag = satser_.Sats * summer_[0];
    rk[1][0] = "Beregnet AM-bidrag heraf";
    rk[1][1] = HeltalTekst(bidrag);
    rk[2][0] = "Sum herefter";
    rk[2][1] = HeltalTekst(summer_[0] - bidrag);
  }
  return rk;
}

// A row or column outside the grid is ignored, so the heading row 0 can be passed without effect.
void SkatUnderSpecifikation::CommitCelle(int raekke, int kolonne) {
  if (raekke < 1 || raekke > LinjeRaekker() || kolonne < 0 || kolonne >= Kolonner()) return;
  cd::TSSpcLineObj* l = Linje(raekke);
  if (l == nullptr) return;
  const std::string& celle = Celler[Ix(raekke - 1)][Ix(kolonne)];
  if (kolonne == 0) {
    if (celle == l->GetTekst()) return;
    l->SetTekst(celle);
  } else {
    const int b = beloeb_[Ix(kolonne)];
    auto& a = l->Beloeb;
    const double v = HeltalEllerNul(celle);
    // An unchanged cell leaves the line alone, so amounts with øre survive a visit.
    if (v == std::round(a[Ix(b - 1)])) return;
    const double sats = satser_.AfdoedIUskiftetBo ? 0 : satser_.LinjeSats;
    // From income to net: at a rate of 0.08, income 1000 gives contribution 80 and net 920, and
    // the whole-year value is taken from the net.
    if (am_ && b == 1) {
      a[0] = v;
      a[1] = sats * a[0];
      a[2] = a[0] - a[1];
      a[3] = Helaar(a[2]);
      SkrivBeloeb(raekke, 3);
      SkrivBeloeb(raekke, kHelaarBeloeb);
    } else if (b == 3) {
      // Back from net to income: 920 / 0.92 - 920 = 80, so the income becomes 1000. Without am_
      // just the net and whole-year values change.
      a[2] = v;
      if (am_) {
        a[1] = sats == 0 ? 0 : a[2] / (1 - sats) - a[2];
        a[0] = a[2] + a[1];
        SkrivBeloeb(raekke, 1);
      }
      a[3] = Helaar(a[2]);
      SkrivBeloeb(raekke, kHelaarBeloeb);
    } else {
      // The whole-year value and the withheld amounts stand alone; a typed whole-year value holds
      // until income or net is changed and Helaar replaces it.
      a[Ix(b - 1)] = v;
    }
  }
  aendret_ = true;
  summer_ = cd::SummerSpcLinjer(*linjer_);
}

bool SkatUnderSpecifikation::KanVaelge(int /*raekke*/, int kolonne) const {
  return !(HelaarLaast() && kolonne == HelaarKolonne());
}

// The limit governs the button alone: a call beyond it still adds a line, as NaesteCelle does from
// the last row.
int SkatUnderSpecifikation::IndsaetLinie() {
  Celler.push_back({});
  if (LinjeRaekker() >= kMaksKnapRaekker) IndsaetAktiv = false;
  SletAktiv = true;
  linjer_->AddLine(std::make_unique<cd::TSSpcLineObj>());
  VisRaekke(LinjeRaekker());
  summer_ = cd::SummerSpcLinjer(*linjer_);
  aendret_ = true;
  return LinjeRaekker();
}

void SkatUnderSpecifikation::SletLinie(int raekke) {
  // The emptied line stays until OK removes empty lines.
  if (cd::TSSpcLineObj* l = Linje(raekke)) {
    NulstilLinje(*l);
    VisRaekke(raekke);
  }
  if (LinjeRaekker() == 1) SletAktiv = false;
  if (LinjeRaekker() < kMaksKnapRaekker) IndsaetAktiv = true;
  summer_ = cd::SummerSpcLinjer(*linjer_);
  // With the flag down OK writes the sums even when no line is left, so the field becomes 0
  // instead of keeping its last amount.
  altSlettet_ = false;
  aendret_ = true;
}

bool SkatUnderSpecifikation::SletAlt() {
  if (platform::userInteraction().ask(platform::MessageKind::Information, platform::applicationTitle(),
                                      "Vil du slette ALLE linier i underspecifikationen?",
                                      platform::Yes | platform::No, platform::Answer::No) != platform::Answer::Yes)
    return false;
  cd::RydSpcListe(*linjer_);
  linjer_->AddLine(std::make_unique<cd::TSSpcLineObj>());
  Celler.assign(1, {});
  VisRaekke(1);
  SletAktiv = false;
  IndsaetAktiv = true;
  summer_ = cd::SummerSpcLinjer(*linjer_);
  // Set before OkHandling, which reads the flag to leave the field's amount as it was.
  altSlettet_ = true;
  OkHandling(1, 0);
  aendret_ = true;
  return true;
}

void SkatUnderSpecifikation::OkHandling(int raekke, int kolonne) {
  okTrykket_ = true;
  // The order matters: the open cell is committed first so that its value counts, and empty lines
  // go before the sums and the count are taken.
  CommitCelle(raekke, kolonne);
  cd::FjernTommeSpcLinjer(*linjer_);
  const auto& t = summer_ = cd::SummerSpcLinjer(*linjer_);
  const bool skriv = linjer_->Count() > 0 || !altSlettet_;
  const auto blok = [this](int i) { return cd::BeloebBlok(blokke_[Ix(i)]); };
  const int p = person_;
  if (am_) {
    if (skriv) {
      blok(Indkomst).SetBeloeb(p, 1, t[0]);
      // The whole-year income is the whole-year net plus the contribution as it stands: a
      // whole-year net of 1840 and a contribution of 80 give 1920.
      blok(Indkomst).SetBeloeb(p, 2, t[3] + t[1]);
      blok(Netto).SetBeloeb(p, 1, t[2]);
      blok(Netto).SetBeloeb(p, 2, t[3]);
      blok(Bidrag).SetBeloeb(p, 1, t[1]);
      blok(Bidrag).SetBeloeb(p, 2, t[1]);
      blok(Skat).SetBeloeb(p, 1, t[4]);
      blok(BidragIndeholdt).SetBeloeb(p, 1, t[5]);
    } else {
      // Everything deleted: the withheld amounts go, the field keeps its last amount as a plain amount.
      blok(Skat).SetBeloeb(p, 1, 0);
      blok(Skat).SetBeloeb(p, 2, 0);
      blok(BidragIndeholdt).SetBeloeb(p, 1, 0);
    }
  } else if (skriv) {
    blok(0).SetBeloeb(p, 1, t[2]);
    blok(0).SetBeloeb(p, 2, t[3]);
    blok(1).SetBeloeb(p, 1, t[4]);
  } else {
    blok(1).SetBeloeb(p, 1, 0);
    blok(1).SetBeloeb(p, 2, 0);
  }
  linjer_->CopyLinesTo(*feltLinjer_);
}

int SkatUnderSpecifikation::LukSpoergsmaal(int raekke, int kolonne) {
  if (okTrykket_ || !aendret_) return okTrykket_ ? 1 : 2;
  const platform::Answer svar = platform::userInteraction().ask(
      platform::MessageKind::Warning, platform::applicationTitle(), "Data er ændret. Ønsker du at gemme ændringer?",
      platform::Yes | platform::No | platform::Cancel, platform::Answer::Yes);
  if (svar == platform::Answer::Cancel) return 0;
  if (svar == platform::Answer::No) return 2;
  OkHandling(raekke, kolonne);
  return 1;
}

std::pair<int, int> SkatUnderSpecifikation::NaesteCelle(int raekke, int kolonne) {
  const int naeste = kolonne + 1;
  if (naeste < Kolonner() && KanVaelge(raekke, naeste)) return {raekke, naeste};
  // Past the last row this adds a line, so moving on also marks the data as changed.
  if (raekke >= LinjeRaekker()) return {IndsaetLinie(), 0};
  return {raekke + 1, 0};
}

void SkatUnderSpecifikation::SlipTekst(int raekke, int kolonne, const std::string& tekst) {
  if (raekke < 1 || raekke > LinjeRaekker() || kolonne < 1 || kolonne >= Kolonner()) return;
  // The points must go before the commit, as HeltalEllerNul reads "1.200" as 0 and "1200" as 1200.
  Celler[Ix(raekke - 1)][Ix(kolonne)] = UdenTusindtalsPunktum(tekst);
  CommitCelle(raekke, kolonne);
}

bool SkatUnderSpecifikation::HentSummer(std::vector<cd::Blok48>& blokke) const {
  // The blocks are handed over whatever the answer; before OK they hold the amounts given to the
  // initialiser.
  blokke = blokke_;
  return feltLinjer_ != nullptr && feltLinjer_->Count() > 0;
}

}  // namespace quarel::tax_forms
