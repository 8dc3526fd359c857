/*
 * Runs the grid in which a field is specified line by line, in three layouts: plain lines, income
 * with tax, and income with AM contribution. The public initialisers choose columns and blocks,
 * then share one Initialiser that clones the caller's list. Celler holds the shown texts;
 * CommitCelle moves an edited one into its line, derives the dependent amounts and sums again.
 * OkHandling takes the last edit, removes empty lines, writes the totals to blokke_ and copies the
 * lines back, after which HentSummer hands out the blocks. Rows count from 1, and row r belongs to
 * line r - 1.
 */
#include "tax_forms/line_items/under_spec.h"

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

constexpr const char* kOverskrifter[] = {"Formue",   "Indtægt", "Værdi",     "Overskud", "Kursværdi", "Renteudgift",
                                         "Beløb",    "Udlodning", "Udgift",  "Primo",    "Ultimo",    "Antal dage"};

// The amounts of a line: 3 the part-year amount (or net amount), 4 its whole-year value.
constexpr int kDelaarBeloeb = 3, kHelaarBeloeb = 4;

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

}  // namespace

// Kinds count from 1, so 3 gives "Værdi"; a kind outside 1 to 12 gives an empty heading.
std::string UnderSpecKolonneOverskrift(int kolonneArt) {
  return kolonneArt >= 1 && kolonneArt <= 12 ? kOverskrifter[kolonneArt - 1] : std::string();
}

// Headings and amount numbers run in parallel: column c shows amount beloeb_[c], with 0 standing
// for the text column. Each heading list must therefore be as long as its number list. The AM
// layout with a whole-year column becomes 0, 1, 3, 4, 5, 6.
void UnderSpecifikation::SaetKolonner(std::vector<std::string> foer, std::vector<int> foerBeloeb,
                                      bool harHelaarsKolonne, std::vector<std::string> efter,
                                      std::vector<int> efterBeloeb) {
  overskrifter_ = {"Tekst"};
  beloeb_ = {0};
  overskrifter_.insert(overskrifter_.end(), foer.begin(), foer.end());
  beloeb_.insert(beloeb_.end(), foerBeloeb.begin(), foerBeloeb.end());
  if (harHelaarsKolonne) {
    overskrifter_.emplace_back("Helårsbeløb");
    beloeb_.push_back(kHelaarBeloeb);
  }
  overskrifter_.insert(overskrifter_.end(), efter.begin(), efter.end());
  beloeb_.insert(beloeb_.end(), efterBeloeb.begin(), efterBeloeb.end());
}

void UnderSpecifikation::Initialiser(cd::TSSpcFelt0Obj& feltLinjer, const std::string& feltNr, int kolonneArt,
                                     bool harHelaarsKolonne, int person, const cd::Blok48& summer, int maalcelle,
                                     const cd::StamdataRecType& sd) {
  art_ = Art::Linjer;
  satser_ = {};
  blokke_ = {summer};
  maalcelle_ = maalcelle;
  titel_ = "Specifikation - Person " + std::to_string(person);
  // The columns must be set before the shared Initialiser, which fills the rows from them.
  SaetKolonner({UnderSpecKolonneOverskrift(kolonneArt)}, {kDelaarBeloeb}, harHelaarsKolonne, {}, {});
  Initialiser(feltLinjer, feltNr, harHelaarsKolonne, person, sd);
}

void UnderSpecifikation::InitialiserAM(cd::TSSpcFelt0Obj& feltLinjer, int boksKolonne, const std::string& feltNr,
                                       int skatArt, bool harHelaarsKolonne, int person,
                                       const std::array<cd::Blok48, 5>& blokke, const cd::StamdataRecType& sd,
                                       const AMBidragSatser& satser) {
  art_ = Art::AMBidrag;
  satser_ = satser;
  blokke_.assign(blokke.begin(), blokke.end());
  titel_ = boksKolonne == 2   ? "AM-bidragspligtige beløb - Person 1"
           : boksKolonne == 5 ? "AM-bidragspligtige beløb - Person 2"
                              : "Arbejdsmarkedsbidragspligtige beløb - Person 1";
  // Amount 2, the contribution computed for the line, has no column of its own but is still summed
  // and written to the blocks.
  SaetKolonner({"Indtægt", "Nettobeløb"}, {1, kDelaarBeloeb}, harHelaarsKolonne,
               {skatArt == 1 ? "A-skat" : skatArt == 2 ? "B-skat" : "", "AM-bidrag"}, {5, 6});
  Initialiser(feltLinjer, feltNr, harHelaarsKolonne, person, sd);
}

void UnderSpecifikation::InitialiserSkat(cd::TSSpcFelt0Obj& feltLinjer, const std::string& feltNr, int skatArt,
                                         bool harHelaarsKolonne, int person, const cd::Blok48& indkomst,
                                         const cd::Blok48& skat, const cd::StamdataRecType& sd) {
  art_ = Art::Skat;
  satser_ = {};
  blokke_ = {indkomst, skat};
  titel_ = "Specifikation - Person " + std::to_string(person);
  SaetKolonner({"Indtægt"}, {kDelaarBeloeb}, harHelaarsKolonne, {skatArt == 1 ? "A-skat" : "B-skat"}, {5});
  Initialiser(feltLinjer, feltNr, harHelaarsKolonne, person, sd);
}

void UnderSpecifikation::Initialiser(cd::TSSpcFelt0Obj& feltLinjer, const std::string& feltNr,
                                     bool harHelaarsKolonne, int person, const cd::StamdataRecType& sd) {
  const std::string nr = feltNr.substr(0, 8);
  // Adding the blank line below does not count as a change, so an untouched grid closes without a
  // question.
  okTrykket_ = aendret_ = altSlettet_ = false;
  harHelaar_ = harHelaarsKolonne;
  person_ = person;
  feltNr_ = static_cast<std::uint16_t>(std::strtoul(nr.c_str(), nullptr, 10));
  sd_ = sd;
  feltLinjer_ = &feltLinjer;
  // Edits go to a clone, and the caller's list changes only in OkHandling.
  linjer_.reset(static_cast<cd::TSSpcFelt0Obj*>(feltLinjer.Clone().release()));
  Celler.assign(Ix(linjer_->Count()), {});
  for (int r = 1; r <= LinjeRaekker(); ++r) VisRaekke(r);
  // An empty list gets one blank line so that there is a row to type in.
  if (linjer_->Count() == 0) {
    linjer_->AddLine(std::make_unique<cd::TSSpcLineObj>());
    Celler.push_back({});
    VisRaekke(1);
  }
  summer_ = cd::SummerSpcLinjer(*linjer_);
  IndsaetAktiv = LinjeRaekker() < kMaksKnapRaekker;
  SletAktiv = LinjeRaekker() > 1;
}

// Gives -1 when the layout has no whole-year column, which matches no real column in KanVaelge.
int UnderSpecifikation::HelaarKolonne() const {
  const auto it = std::find(beloeb_.begin(), beloeb_.end(), kHelaarBeloeb);
  return it == beloeb_.end() ? -1 : static_cast<int>(it - beloeb_.begin());
}

// The column is locked for a field that is not converted to a whole year for this person.
bool UnderSpecifikation::HelaarLaast() const {
  return harHelaar_ && cd::ErFeltUdenOmregning(person_, feltNr_, sd_);
}

cd::TSSpcLineObj* UnderSpecifikation::Linje(int raekke) const {
  return linjer_->GetLineAs<cd::TSSpcLineObj>(raekke - 1);
}

bool UnderSpecifikation::ErOverfoert(int raekke) const {
  // Only the plain layout reads Kodefelt 1 as a transferred line; in the other two no line counts
  // as transferred.
  const cd::TSSpcLineObj* l = art_ == Art::Linjer ? Linje(raekke) : nullptr;
  return l != nullptr && l->Kodefelt == 1;
}

// A line of TfUnderSpec3 is empty without text and amounts 3 and 4; the others look at every amount
// they clear.
bool UnderSpecifikation::ErTom(const cd::TSSpcLineObj& l) const {
  if (l.GetTekst().find_first_not_of(" \t\r\n") != std::string::npos) return false;
  // Amounts are judged in whole kroner, so 0.40 counts as nothing and 0.50 does not.
  const auto nul = [](double v) { return std::round(v) == 0; };
  if (art_ == Art::Linjer) return nul(l.Beloeb[kDelaarBeloeb - 1]) && nul(l.Beloeb[kHelaarBeloeb - 1]);
  return std::all_of(l.Beloeb.begin(), l.Beloeb.begin() + SlettedeBeloeb(), nul);
}

void UnderSpecifikation::SkrivBeloeb(int raekke, int beloeb) {
  const auto it = std::find(beloeb_.begin(), beloeb_.end(), beloeb);
  // An amount without a column is skipped, so callers can refresh the whole-year amount without
  // asking whether it is shown.
  if (it == beloeb_.end()) return;
  Celler[Ix(raekke - 1)][Ix(it - beloeb_.begin())] = HeltalTekst(Linje(raekke)->Beloeb[Ix(beloeb - 1)]);
}

void UnderSpecifikation::VisRaekke(int raekke) {
  auto& celler = Celler[Ix(raekke - 1)];
  // An empty line shows a blank text and "0" in its amount columns.
  celler.assign(Ix(Kolonner()), "0");
  celler[0].clear();
  const cd::TSSpcLineObj* l = Linje(raekke);
  if (l == nullptr || ErTom(*l)) return;
  celler[0] = l->GetTekst();
  for (int c = 1; c < Kolonner(); ++c) SkrivBeloeb(raekke, beloeb_[Ix(c)]);
}

double UnderSpecifikation::Helaar(double v) const { return cd::BeregnHelaarsVaerdiF(feltNr_, sd_, person_, v); }

std::vector<std::vector<std::string>> UnderSpecifikation::SumCeller() const {
  const auto sum = [this](int beloeb) { return HeltalTekst(summer_[Ix(beloeb - 1)]); };
  // The AM layout has four sum rows, the last left blank.
  std::vector<std::vector<std::string>> rk(ErAMBidrag() ? 4 : 1, std::vector<std::string>(Ix(Kolonner())));
  rk[0][0] = ErAMBidrag() ? "Bidragspligtige beløb" : "Sum";
  for (int c = 1; c < Kolonner(); ++c) rk[0][Ix(c)] = sum(beloeb_[Ix(c)]);
  if (ErAMBidrag()) {
    // The contribution is taken from the sum of amount 1 with Sats, not added up from the lines,
    // which use LinjeSats. With a Sats of 0.10 and a sum of 1000 the rows show 100 and 900.
    const double bidrag = satser_.Sats * summer_[0];
    rk[1][0] = "Beregnet AM-bidrag heraf";
    rk[1][1] = HeltalTekst(bidrag);
    rk[2][0] = "Sum herefter";
    rk[2][1] = HeltalTekst(summer_[0] - bidrag);
  }
  return rk;
}

std::string UnderSpecifikation::SumTekst(int kolonne) const {
  return kolonne >= 0 && kolonne < Kolonner() ? SumCeller()[0][Ix(kolonne)] : std::string();
}

void UnderSpecifikation::CommitCelle(int raekke, int kolonne) {
  // A position outside the grid is ignored, so OkHandling can pass on a row and column without
  // checking them.
  if (raekke < 1 || raekke > LinjeRaekker() || kolonne < 0 || kolonne >= Kolonner()) return;
  cd::TSSpcLineObj* l = Linje(raekke);
  if (l == nullptr) return;
  const std::string& celle = Celler[Ix(raekke - 1)][Ix(kolonne)];
  if (kolonne == 0) {
    // An unchanged text returns before the change flag is set.
    if (celle == l->GetTekst()) return;
    l->SetTekst(celle);
  } else {
    const int b = beloeb_[Ix(kolonne)];
    auto& a = l->Beloeb;
    const double v = HeltalEllerNul(celle);
    // An unchanged cell leaves the line alone, so amounts with øre survive a visit.
    if (v == std::round(a[Ix(b - 1)])) return;
    const bool am = ErAMBidrag();
    // The line rate is 0 when AfdoedIUskiftetBo is set, and net then equals gross.
    const double sats = satser_.AfdoedIUskiftetBo ? 0 : satser_.LinjeSats;
    // A typed gross amount gives contribution, net and whole-year value, in that order because
    // each builds on the one before. At a rate of 0.10, 1000 gives 100 and 900, and the whole-year
    // value is computed from the 900.
    if (am && b == 1) {
      a[0] = v;
      a[1] = sats * a[0];
      a[2] = a[0] - a[1];
      a[3] = Helaar(a[2]);
      SkrivBeloeb(raekke, kDelaarBeloeb);
      SkrivBeloeb(raekke, kHelaarBeloeb);
    } else if (b == kDelaarBeloeb) {
      a[2] = v;
      if (am) {
        // A typed net amount is worked back to gross: at 0.10, 900 / 0.90 - 900 = 100, and gross
        // becomes 1000. The rate must stay below 1. Amount 1 equals amount 2 plus amount 3 on both
        // paths.
        a[1] = sats == 0 ? 0 : a[2] / (1 - sats) - a[2];
        a[0] = a[2] + a[1];
        SkrivBeloeb(raekke, 1);
      }
      // A whole-year amount typed by hand is replaced as soon as the part-year amount changes.
      a[3] = Helaar(a[2]);
      SkrivBeloeb(raekke, kHelaarBeloeb);
    } else {
      // Whole-year, tax and withheld amounts are stored as typed and change nothing else on the
      // line.
      a[Ix(b - 1)] = v;
    }
  }
  aendret_ = true;
  summer_ = cd::SummerSpcLinjer(*linjer_);
}

// Two kinds of cell are closed: the locked whole-year column, and the first amount of a
// transferred line.
bool UnderSpecifikation::KanVaelge(int raekke, int kolonne) const {
  if (HelaarLaast() && kolonne == HelaarKolonne()) return false;
  return !(kolonne == 1 && ErOverfoert(raekke));
}

int UnderSpecifikation::IndsaetLinie() {
  Celler.push_back({});
  // The limit governs only the button; NaesteCelle can still add rows beyond it.
  if (LinjeRaekker() >= kMaksKnapRaekker) IndsaetAktiv = false;
  SletAktiv = true;
  // The line must exist before VisRaekke, which reads it. Celler and the list have to grow
  // together, or rows and lines no longer match.
  linjer_->AddLine(std::make_unique<cd::TSSpcLineObj>());
  VisRaekke(LinjeRaekker());
  summer_ = cd::SummerSpcLinjer(*linjer_);
  aendret_ = true;
  return LinjeRaekker();
}

void UnderSpecifikation::SletLinie(int raekke) {
  if (ErOverfoert(raekke)) {
    platform::userInteraction().showMessage(platform::MessageKind::Information, platform::applicationTitle(),
                                            "Linien kan ikke slettes når dataene er overført fra Værdipapirmodul");
  } else {
    // The emptied line stays until OK removes empty lines.
    if (cd::TSSpcLineObj* l = Linje(raekke)) {
      l->SetTekst({});
      // Outside the plain layout ErTom looks at exactly these amounts, so the cleared line counts
      // as empty and OK drops it.
      std::fill(l->Beloeb.begin(), l->Beloeb.begin() + SlettedeBeloeb(), 0.0);
      VisRaekke(raekke);
    }
    if (LinjeRaekker() == 1) SletAktiv = false;
    if (LinjeRaekker() < kMaksKnapRaekker) IndsaetAktiv = true;
    summer_ = cd::SummerSpcLinjer(*linjer_);
  }
  altSlettet_ = false;
  aendret_ = true;
}

bool UnderSpecifikation::SletAlt() {
  auto& ui = platform::userInteraction();
  // Transferred lines are looked for before the question is asked, so a refusal leaves the grid
  // unchanged.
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
  cd::RydSpcListe(*linjer_);
  // The blank line gives OkHandling a row to commit; its text cell matches the line, so that
  // commit changes nothing.
  linjer_->AddLine(std::make_unique<cd::TSSpcLineObj>());
  Celler.assign(1, {});
  VisRaekke(1);
  SletAktiv = false;
  IndsaetAktiv = true;
  summer_ = cd::SummerSpcLinjer(*linjer_);
  // Must be set before OkHandling, which reads it to decide how the totals are written.
  altSlettet_ = true;
  OkHandling(1, 0);
  aendret_ = true;
  return true;
}

void UnderSpecifikation::OkHandling(int raekke, int kolonne) {
  okTrykket_ = true;
  // The cell being edited is taken in first, so text not yet committed counts in the totals.
  CommitCelle(raekke, kolonne);
  cd::FjernTommeSpcLinjer(*linjer_);
  summer_ = cd::SummerSpcLinjer(*linjer_);
  // Lines emptied one by one leave altSlettet_ false, and zero totals are then written. Only an
  // empty list after SletAlt takes the other path.
  SkrivSummer(linjer_->Count() > 0 || !altSlettet_);
  linjer_->CopyLinesTo(*feltLinjer_);
  // The callback is optional, and IkkeMarkerAendret suppresses it.
  if (!IkkeMarkerAendret && SetModified) SetModified(true);
}

// The totals into the blocks; skriv false: everything was deleted, and the field keeps its last amount
// as a plain amount while what the lines alone carry goes.
void UnderSpecifikation::SkrivSummer(bool skriv) {
  // Sums are indexed from 0, so t[2] is the sum of amount 3 and t[3] that of amount 4.
  const auto& t = summer_;
  const auto blok = [this](int i) { return cd::BeloebBlok(blokke_[Ix(i)]); };
  const int p = person_;
  switch (art_) {
    case Art::Linjer:
      // Target 0 fills both parts of the block, part-year and whole-year. Any other target writes
      // the part-year sum alone, to part 2 for target 2 and otherwise to part 1.
      if (maalcelle_ == 0) {
        if (skriv) {
          blok(0).SetBeloeb(p, 1, t[2]);
          blok(0).SetBeloeb(p, 2, t[3]);
        } else {
          blok(0).SetOrd(p, 1, 0);
        }
      } else {
        const int del = maalcelle_ == 2 ? 2 : 1;
        if (skriv)
          blok(0).SetBeloeb(p, del, t[2]);
        else
          blok(0).SetOrd(p, del, 0);
      }
      return;
    case Art::Skat:
      if (skriv) {
        blok(0).SetBeloeb(p, 1, t[2]);
        blok(0).SetBeloeb(p, 2, t[3]);
        blok(1).SetBeloeb(p, 1, t[4]);
      } else {
        // The income block is left as it is; only the tax is cleared.
        blok(1).SetBeloeb(p, 1, 0);
        blok(1).SetBeloeb(p, 2, 0);
      }
      return;
    case Art::AMBidrag:
      if (skriv) {
        blok(Indkomst).SetBeloeb(p, 1, t[0]);
        // The contribution is added to the whole-year net amount without being converted itself.
        // With net 900, whole-year net 1800 and contribution 100, the whole-year income is 1900.
        blok(Indkomst).SetBeloeb(p, 2, t[3] + t[1]);
        blok(Netto).SetBeloeb(p, 1, t[2]);
        blok(Netto).SetBeloeb(p, 2, t[3]);
        blok(Bidrag).SetBeloeb(p, 1, t[1]);
        // Both parts get the same contribution, again without conversion.
        blok(Bidrag).SetBeloeb(p, 2, t[1]);
        blok(Skat).SetBeloeb(p, 1, t[4]);
        blok(BidragIndeholdt).SetBeloeb(p, 1, t[5]);
      } else {
        // Income, net amount and contribution keep their last values; tax and withheld
        // contribution came from the lines alone and are cleared.
        blok(Skat).SetBeloeb(p, 1, 0);
        blok(Skat).SetBeloeb(p, 2, 0);
        blok(BidragIndeholdt).SetBeloeb(p, 1, 0);
      }
      return;
  }
}

// Answers 1 when the data were stored, 2 to close without storing and 0 to stay open. The question
// appears only for changes not yet confirmed with OK.
int UnderSpecifikation::LukSpoergsmaal(int raekke, int kolonne) {
  if (okTrykket_ || !aendret_) return okTrykket_ ? 1 : 2;
  const platform::Answer svar = platform::userInteraction().ask(
      platform::MessageKind::Warning, platform::applicationTitle(), "Data er ændret. Ønsker du at gemme ændringer?",
      platform::Yes | platform::No | platform::Cancel, platform::Answer::Yes);
  if (svar == platform::Answer::Cancel) return 0;
  if (svar == platform::Answer::No) return 2;
  // A Yes takes the same path as OK, including the commit of the current cell.
  OkHandling(raekke, kolonne);
  return 1;
}

std::pair<int, int> UnderSpecifikation::NaesteCelle(int raekke, int kolonne) {
  int naeste = kolonne + 1;
  // A transferred line's amount is passed over; a locked whole-year column ends the line.
  if (naeste == 1 && ErOverfoert(raekke)) ++naeste;
  if (naeste < Kolonner() && KanVaelge(raekke, naeste)) return {raekke, naeste};
  // Moving on from the last row adds a new one, and the cursor lands in its text column.
  if (raekke >= LinjeRaekker()) return {IndsaetLinie(), 0};
  return {raekke + 1, 0};
}

void UnderSpecifikation::SlipTekst(int raekke, int kolonne, const std::string& tekst) {
  if (raekke < 1 || raekke > LinjeRaekker() || kolonne < 1 || kolonne >= Kolonner()) return;
  // Thousands points are removed first, so "1.250" is committed as 1250. The text column takes no
  // dropped text.
  Celler[Ix(raekke - 1)][Ix(kolonne)] = UdenTusindtalsPunktum(tekst);
  CommitCelle(raekke, kolonne);
}

bool UnderSpecifikation::HentSummer(cd::Blok48& blok) const {
  blok = blokke_.at(0);
  // This overload asks the working copy, whereas the one below asks the caller's list, which
  // receives the lines only in OkHandling.
  return linjer_->Count() > 0;
}

bool UnderSpecifikation::HentSummer(std::vector<cd::Blok48>& blokke) const {
  blokke = blokke_;
  return feltLinjer_ != nullptr && feltLinjer_->Count() > 0;
}

}  // namespace quarel::tax_forms
