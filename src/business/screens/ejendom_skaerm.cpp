/*
 * Edits the names and valuation amounts of up to three properties, with one page per business and
 * one column per property. Cells read and write the property records of the business on the
 * current page directly. antal_ holds the number of columns shown, and antalSide_ the page it was
 * counted for, so that a property just created stays visible while still empty. Creating and
 * deleting both store the grid first, then change the records and show the page again.
 */
#include "business/screens/ejendom_skaerm.h"

#include <algorithm>
#include <array>

#include "business/virk_ejendom.h"
#include "platform/user_interaction.h"

namespace quarel::business::screens {
namespace {

using V = VirkRecType;
using E = EjdType;
using P = Persontype;
using shell::kInputRaekke;
using shell::kOverskrift;

// Row element n is entry n - 1 here, so the order must follow the element numbers given in
// BygRaekker.
constexpr std::array<DoubleFelt, 11> kBeloeb{E::VEjd1, E::VEjd2, E::VEjd3, E::VEjd4,  E::VEjd5, E::VEjd6,
                                             E::VEjd7, E::VEjd8, E::VEjd9, E::VEjd10, E::VEjd11};
// The amount a change of last year's VSO decides about.
constexpr int kVSOTekst = 112;

}  // namespace

EjendomSkaerm::EjendomSkaerm(shell::VirkHoved& hoved) : VirkGitterSkaerm(hoved, SkaermNr::Ejendom, 2500, 3) {
  ForrigeTekst = "<<&Forrige virk. ";
  NaesteTekst = ">>&Næste virk.";
}

// Without businesses there is still one page.
int EjendomSkaerm::AntalSider() const { return std::max(1, Modul().Data.Antal()); }

std::string EjendomSkaerm::Titel() const {
  // The caption after a change of business is spelt as it always was.
  return (Side() == 1 && !Skiftet ? "Ejendomsoplysninger for virksomhed nummer "
                                  : "Ejendomsoplysnigner for virksomhed nummer ") +
         std::to_string(Side());
}

std::string EjendomSkaerm::Overskrift() const {
  return "Virksomhed: " + std::string(Modul().Data.Virk(Side())[V::VirkNavn]);
}

// The name row and row 101 both carry element 1, but the name goes through HentTekst and
// SaetTekst, which ignore the row because it is the only text row. The loop gives texts 103 to 107
// the elements 2 to 6.
void EjendomSkaerm::BygRaekker() {
  Raekke& navn = TilfoejRaekke(0, kInputRaekke, 1);
  navn.Etiket = "VÆRDIANSÆTTELSE FOR EJENDOM" + std::string(26, ' ') + "NAVN:";
  navn.TekstLaengde = 11;
  TilfoejRaekke(101, kInputRaekke, 1, 2502);
  TilfoejRaekke(102, kOverskrift, 0, 2502);
  for (int t = 103; t <= 107; ++t) TilfoejRaekke(t, kInputRaekke, t - 101, 2502);
  TilfoejRaekke(108, kInputRaekke, 7, 2508);
  TilfoejRaekke(109, kInputRaekke, 8);
  TilfoejRaekke(0, kOverskrift, 0);
  TilfoejRaekke(110, kInputRaekke, 9);
  TilfoejRaekke(111, kInputRaekke, 10);
  TilfoejRaekke(0, kOverskrift, 0);
  TilfoejRaekke(kVSOTekst, kInputRaekke, 11, 2512);
}

void EjendomSkaerm::BygKolonner() {
  for (int c = 1; c <= 3; ++c) Grid().SetHeading(c, " Ejendom " + std::to_string(c));
}

double EjendomSkaerm::Hent(const Raekke& r, int col) const {
  return Modul().Data.Virk(Side()).Ejendom(col)[kBeloeb[static_cast<std::size_t>(r.Element - 1)]];
}

void EjendomSkaerm::Saet(const Raekke& r, int col, double v) {
  Modul().Data.Virk(Side()).Ejendom(col)[kBeloeb[static_cast<std::size_t>(r.Element - 1)]] = v;
}

std::string EjendomSkaerm::HentTekst(const Raekke&, int col) const {
  return Modul().Data.Virk(Side()).Ejendom(col)[E::VEjdNavn];
}

void EjendomSkaerm::SaetTekst(const Raekke&, int col, const std::string& t) {
  Modul().Data.Virk(Side()).Ejendom(col)[E::VEjdNavn] = t;
}

bool EjendomSkaerm::Gemmes(const Raekke& r, int col) const { return col <= antal_ && VirkGitterSkaerm::Gemmes(r, col); }

// Finds the highest property in use, not how many are: if only number 3 is in use the result is 3,
// and the empty columns 1 and 2 are shown too. Property 1 needs no test, as the result is never
// below 1.
int EjendomSkaerm::TaelEjendomme() const {
  for (int n = 3; n >= 2; --n)
    if (EjendomIBrug(Modul(), Side(), n)) return n;
  return 1;
}

// antalSide_ starts at 0, which is no page, so the first call counts. The lock on the VSO row
// follows the person running the business: person 2 when Driftleder is 2, otherwise person 1.
void EjendomSkaerm::SaetLaase() {
  // A new page shows the properties in use; a property just made stays.
  if (antalSide_ != Side()) {
    antal_ = TaelEjendomme();
    antalSide_ = Side();
  }
  for (int c = 1; c <= 3; ++c) Grid().SetColumnHidden(c, c > antal_);
  const V& v = Modul().Data.Virk(Side());
  const KonstVisning<P> p = Modul().Person(v[V::Driftleder] == 2 ? 2 : 1);
  // The amount belongs to VSO in the earlier period after another scheme last year.
  const bool vso = p[P::UseVOExAar] != kVSO && p[P::UseVO5ExAar];
  for (int row = 0; row < static_cast<int>(Raekker().size()); ++row) {
    const Raekke& r = Raekker()[static_cast<std::size_t>(row)];
    if (r.Type != kInputRaekke) continue;
    for (int c = 1; c <= 3; ++c) Aaben(row, c, r.TekstNr != kVSOTekst || vso);
  }
}

// Pending input is stored while antal_ still has its old value, so Gemmes accepts only the columns
// that existed before. The cursor ends on row 0, the name.
bool EjendomSkaerm::OpretEjendom() {
  if (!KanOprette()) return false;
  CommitEdit();
  Gem();
  ++antal_;
  NyEjendom(Modul(), Side(), antal_);
  Vis();
  Grid().SetCurrent(0, antal_);
  return true;
}

bool EjendomSkaerm::SletEjendom() {
  const int col = Grid().CurrentCol();
  if (col < 1 || col > antal_) return false;
  if (platform::userInteraction().ask(platform::MessageKind::Warning, "",
                                      "Ønskes ejendom nr. " + std::to_string(col) + " slettet?",
                                      platform::Yes | platform::No, platform::Answer::No) != platform::Answer::Yes)
    return false;
  // An edit in progress is stored before the records change, so it lands in the property it was
  // typed for.
  CommitEdit();
  Gem();
  // The qualifier is needed: inside the class the plain name finds this method, not the function
  // that changes the records.
  business::SletEjendom(Modul(), Side(), col);
  // Counted here because SaetLaase counts only when the page changes. If the last column
  // disappears, the cursor is moved back into a visible one below.
  antal_ = TaelEjendomme();
  Vis();
  if (Grid().CurrentCol() > antal_) Grid().SetCurrent(Grid().CurrentRow(), antal_);
  AendretFlag = true;
  return true;
}

// Checks all three properties of every business, including columns and pages not on screen, and
// stops at the first failure. The property number is kept in the failure because VisFejl passes it
// on to the question.
std::optional<VirkGitterSkaerm::Fejl> EjendomSkaerm::Kontroller() {
  const VirkModul& m = Modul();
  VirkKontrolResultat r;
  for (int k = 1; k <= m.Data.Antal(); ++k)
    for (int i = 1; i <= 3; ++i)
      if (!KontrollerEjendomIndtastning(m, 3, k, i, r)) {
        Fejl f = VirkFejl(r, k, i, 50'000);
        f.Ejendom = i;
        return f;
      }
  return std::nullopt;
}

std::uint8_t EjendomSkaerm::VisFejl(const Fejl& f) {
  const VirkKontrolResultat& r = f.Resultat;
  return BekraeftGemEjendomTrodsFejl(kKontrolTitel, r.FejlNr, r.Omraade, r.Meddelelse, r.Tekst2, r.Tekst1, f.Ejendom,
                                     f.Nr);
}

}  // namespace quarel::business::screens
