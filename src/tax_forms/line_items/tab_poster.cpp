/*
 * Runs the tabbed entry editor behind the dialogs. Initialiser clones the caller's list, and the
 * dialog edits that clone: on a change of tab GemPost stores the controls of the entry being left,
 * then Vis shows the new one and recomputes. Ok checks dates, drops empty entries, copies the
 * clone back and puts the totals in blok_, which HentSummer hands out. Initialiser must come
 * first, since the clone does not exist before it. The free functions check the CPR numbers and
 * dates that Forlad passes on when an edit is left.
 */
#include "tax_forms/line_items/tab_poster.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

#include "base/dates.h"
#include "customer_data/aaben_kunde.h"
#include "customer_data/felt_katalog.h"
#include "platform/application.h"
#include "platform/user_interaction.h"
#include "tax_forms/input/form_rutiner.h"
#include "ui/core/grid_model.h"

namespace quarel::tax_forms {

namespace cd = customer_data;

namespace {

std::string Trim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

void VisCprFejl() {
  platform::userInteraction().showMessage(platform::MessageKind::Error, platform::applicationTitle(), kCprFormatFejl);
}

}  // namespace

bool CprDatoOK(const std::string& tekst) {
  // The size test comes first so that begin() + 6 stays inside the text, and the digit test keeps
  // stoi from throwing.
  if (tekst.size() < 6 || !std::all_of(tekst.begin(), tekst.begin() + 6, [](unsigned char c) { return std::isdigit(c); }))
    return false;
  const int d = std::stoi(tekst.substr(0, 2)), m = std::stoi(tekst.substr(2, 2)), aa = std::stoi(tekst.substr(4, 2));
  // "010119" is read as 2019, "010120" as 1920.
  return base::ValidDMY(d, m, aa < 20 ? 2000 + aa : 1900 + aa);
}

std::optional<std::string> KontrollerCpr(const std::string& tekst) {
  std::string t;
  for (char c : tekst)
    if (c != '-' && c != ' ') t.push_back(c);
  const std::size_t n = t.size();
  // An empty edit may be left, and a text of more than ten characters is returned without a date
  // check.
  if (n == 0 || n > 10) return t;
  const bool datoOK = CprDatoOK(t);
  // A bare birth date is completed without a question: "010170" becomes "0101700000".
  if ((n == 10 || n == 6) && datoOK) return n == 6 ? t + "0000" : t;
  // Only seven to nine characters get here, as ten with a valid date have returned above. A Yes
  // drops what follows the date: "010170-12" becomes "0101700000".
  if (n >= 7 && datoOK) {
    const platform::Answer svar = platform::userInteraction().ask(
        platform::MessageKind::Error, platform::applicationTitle(),
        "Der er fejl i det indtastede CPR-nummer. \r\nØnsker du at afslutte CPR-nummer med '0000'?",
        platform::Yes | platform::No, platform::Answer::No);
    if (svar != platform::Answer::Yes) return std::nullopt;
    return t.substr(0, 6) + "0000";
  }
  VisCprFejl();
  return std::nullopt;
}

std::string PostTastAfvisning(const PostKontrol& k, const std::string& tekst) {
  return k.Art == KontrolArt::Beloeb ? ui::AmountTypingRefusal(tekst, false, k.Pladser) : std::string();
}

bool TomDato(const std::string& tekst) {
  const std::string t = Trim(tekst);
  // An untouched date mask still holds its points, and trimming leaves ".  ." of it.
  return t.empty() || t == ".  ." || t == "..";
}

std::optional<std::string> ValidDato(const std::string& tekst) {
  const NormaliseretDato dato = NormaliserDato(tekst, 2014);
  if (!dato.gyldig) {
    VisDatoFormatFejl("2014");
    return std::nullopt;
  }
  return dato.tekst;
}

// ---- the dialog

void TabPostDialog::Initialiser(cd::TSSpcFelt0Obj& feltLinjer, const std::string& feltNr, int person,
                                const cd::Blok48& blok, const cd::StamdataRecType& sd) {
  // At most eight characters are read, and a text without leading digits gives field number 0.
  const std::string nr = feltNr.substr(0, 8);
  feltNr_ = static_cast<std::uint16_t>(std::strtoul(nr.c_str(), nullptr, 10));
  person_ = person;
  blok_ = blok;
  sd_ = sd;
  // The caller keeps ownership of the list, which must outlive the dialog because Ok and SletAlt
  // write to it.
  feltLinjer_ = &feltLinjer;
  linjer_.reset(static_cast<cd::TSSpcFelt0Obj*>(feltLinjer.Clone().release()));
  altSlettet_ = false;
  // There is at least one entry, so that index 0 can be shown.
  if (linjer_->Count() == 0) linjer_->AddLine(NyPost());
  valgt_ = 0;
  Vis();
}

std::vector<std::string> TabPostDialog::Faner() const {
  std::vector<std::string> f;
  for (int n = 1; n <= Antal(); ++n) f.push_back(std::to_string(n));
  return f;
}

void TabPostDialog::Vis() {
  if (valgt_ < Antal()) VisPost(valgt_);
  Beregn();
}

void TabPostDialog::VaelgFane(int i) {
  if (i < 0 || i >= Antal()) return;
  // Must run before valgt_ changes, or the controls would be stored in the wrong entry.
  GemPost(valgt_);
  valgt_ = i;
  Vis();
}

void TabPostDialog::Forrige() { VaelgFane(std::max(valgt_ - 1, 0)); }

// With no entries this gives -1, which VaelgFane ignores.
void TabPostDialog::Naeste() { VaelgFane(std::min(valgt_ + 1, Antal() - 1)); }

void TabPostDialog::Indsaet() {
  GemPost(valgt_);
  linjer_->AddLine(NyPost());
  valgt_ = Antal() - 1;
  Vis();
}

bool TabPostDialog::Slet() {
  if (platform::userInteraction().ask(platform::MessageKind::Information, platform::applicationTitle(), "Slet?",
                                      platform::Yes | platform::No, platform::Answer::No) != platform::Answer::Yes)
    return false;
  // The entry's unsaved edits go with it.
  linjer_->DeleteLine(valgt_);
  // The entry before the deleted one is shown; when the first goes, the one that moves into its
  // place.
  valgt_ = std::max(valgt_ - 1, 0);
  if (Antal() == 0) linjer_->AddLine(NyPost());
  Vis();
  return true;
}

bool TabPostDialog::SletAlt() {
  if (platform::userInteraction().ask(platform::MessageKind::Information, platform::applicationTitle(),
                                      "Vil du slette hele underspecifikationen?", platform::Yes | platform::No,
                                      platform::Answer::No) != platform::Answer::Yes)
    return false;
  // Both lists are emptied at once, without waiting for Ok, while blok_ keeps its amounts and
  // HentSummer answers false from then on.
  linjer_->Clear();
  feltLinjer_->Clear();
  altSlettet_ = true;
  return true;
}

bool TabPostDialog::Ok() {
  GemPost(valgt_);
  // Every entry is checked before anything is copied, so a refused OK leaves the caller's list as
  // it was.
  for (int i = 0; i < Antal(); ++i) {
    if (!HarUgyldigDato(i)) continue;
    valgt_ = i;
    Vis();
    VisDatoFormatFejl("2014");
    return false;
  }
  cd::FjernTommeSpcLinjer(*linjer_);
  linjer_->CopyLinesTo(*feltLinjer_);
  // Removing empty entries can shift the positions, so the first is shown again. Vis also
  // recomputes, which has to happen before Total is read.
  valgt_ = 0;
  Vis();
  const double total = Total();
  cd::BeloebBlok b(blok_);
  b.SetBeloeb(person_, 1, total);
  // Part 2 holds the whole-year value of the total in part 1.
  b.SetBeloeb(person_, 2, cd::BeregnHelaarsVaerdiF(feltNr_, sd_, person_, total));
  return true;
}

bool TabPostDialog::HentSummer(cd::Blok48& blok) const {
  blok = blok_;
  return !altSlettet_ && linjer_->Count() > 0;
}

PostKontrol& TabPostDialog::K(const std::string& id) {
  for (PostKontrol& k : Kontroller)
    if (k.Id == id) return k;
  // An unknown id throws instead of returning an empty control.
  throw std::out_of_range("PostKontrol " + id);
}

const PostKontrol& TabPostDialog::K(const std::string& id) const { return const_cast<TabPostDialog*>(this)->K(id); }

// The reference holds only until the next control is added, since the vector may then move its
// elements.
PostKontrol& TabPostDialog::Tilfoej(PostKontrol k) { return Kontroller.emplace_back(std::move(k)); }

void TabPostDialog::Tjek(const std::string& id, bool valgt) {
  PostKontrol& k = K(id);
  // The whole group is cleared before the choice is set; unchecking a choice leaves the others
  // alone.
  if (k.Art == KontrolArt::Valg && valgt)
    for (PostKontrol& a : Kontroller)
      if (a.Art == KontrolArt::Valg && a.ValgGruppe == k.ValgGruppe) a.Valgt = false;
  k.Valgt = valgt;
}

void TabPostDialog::Klik(const std::string& id) {
  const PostKontrol& k = K(id);
  // A clicked choice ends up checked even if it already was, while a check box toggles.
  Tjek(id, k.Art == KontrolArt::Valg ? true : !k.Valgt);
  AabnOgLukFelter();
}

bool TabPostDialog::Forlad(const std::string& id) {
  PostKontrol& k = K(id);
  // The CPR check takes precedence over the birth-date check. A number edit with neither active is
  // left without a check.
  if (k.Art == KontrolArt::Nummer && CprTjekAktiv()) {
    const std::optional<std::string> t = KontrollerCpr(k.Vaerdi);
    if (!t) return false;
    k.Vaerdi = *t;
  } else if (k.Art == KontrolArt::Dato || (k.Art == KontrolArt::Nummer && FoedselsdatoAktiv())) {
    const std::optional<std::string> t = ValidDato(k.Vaerdi);
    if (!t) return false;
    k.Vaerdi = *t;
  }
  Beregn();
  return true;
}

void TabPostDialog::SaetAktiv(std::initializer_list<const char*> ids, bool aktiv) {
  for (const char* id : ids) K(id).Aktiv = aktiv;
}

void TabPostDialog::Toem(std::initializer_list<const char*> ids) {
  for (const char* id : ids) {
    PostKontrol& k = K(id);
    k.Vaerdi.clear();
    k.Beloeb = 0;
  }
}

// Positions follow the order in which the choices were added to Kontroller, so reordering them
// changes the numbers returned.
int TabPostDialog::ValgtI(int gruppe) const {
  int nr = 0;
  for (const PostKontrol& k : Kontroller) {
    if (k.Art != KontrolArt::Valg || k.ValgGruppe != gruppe) continue;
    ++nr;
    if (k.Valgt) return nr;
  }
  return 0;
}

void TabPostDialog::VaelgI(int gruppe, int nr) {
  int i = 0;
  // Number 2 of three choices gives false, true, false; a number outside the group, such as 0,
  // clears them all.
  for (PostKontrol& k : Kontroller)
    if (k.Art == KontrolArt::Valg && k.ValgGruppe == gruppe) k.Valgt = ++i == nr;
}

}  // namespace quarel::tax_forms
