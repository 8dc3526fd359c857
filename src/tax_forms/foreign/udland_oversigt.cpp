/*
 * Keeps a working record, rec_, of the customer's foreign income while the user marks components,
 * picks countries and opens input forms. The constructor loads that record, or switches foreign
 * income on with a reset one, and clones the customer's object for a later cancel. Ok, Luk and
 * Annuller all end in Gem, which recomputes and stores rec_, or switches foreign income off when
 * the record holds no data. Nulstil bypasses Gem and undoes itself when saving fails. gemVedLuk_
 * tells Luk whether closing the window still has to store anything.
 */
#include "tax_forms/foreign/udland_oversigt.h"

#include "customer_data/ejendom.h"
#include "customer_data/felt_katalog.h"
#include "platform/application.h"
#include "platform/user_interaction.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/foreign/country_table.h"
#include "tax_calc/foreign/udland_grundlag.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_calc/foreign/udland_resultat.h"
#include "tax_calc/tables/calc_type.h"
#include "tax_forms/foreign/land_underform.h"

namespace quarel::tax_forms {

namespace cd = customer_data;
namespace ld = customer_data::land;

namespace {

// The names in the head lie 28 bytes apart, component 5 at 38 and component 6 at 66, so a longer
// name has to be cut to stay inside its slot.
constexpr std::size_t kNavnTegn = 27;
// The head keeps each country component's name at 28 × k − 102.
std::size_t HovedNavn(int komponent) { return static_cast<std::size_t>(28 * komponent - 102); }

bool ErLand(int komponent) { return komponent >= 5 && komponent <= 19; }

std::string NavnPaaNummer(int nr) {
  std::uint8_t fundet = 0;
  std::string navn;
  tax_calc::LandNavn(tax_calc::LandNummer(false, true, nr), fundet, navn);
  return navn.substr(0, kNavnTegn);
}

platform::Answer Spoerg(const std::string& tekst, unsigned knapper, platform::Answer standard) {
  return platform::userInteraction().ask(platform::MessageKind::Warning, platform::applicationTitle(), tekst, knapper,
                                         standard);
}

}  // namespace

UdlandOversigt::UdlandOversigt(tax_calc::Beregning& b, bool fraLandeDialog) : b_(b), fraLandeDialog_(fraLandeDialog) {
  const std::uint8_t civil = b_.Stamdata.CivilSt();
  person2_ = civil == 1 || civil == 3;
  omregning_ = {cd::ErHelaarsOmregning(1, b_.Stamdata), person2_ && cd::ErHelaarsOmregning(2, b_.Stamdata)};
  // Both start values are read before the code below can switch foreign income on, because
  // Annuller puts them back when nothing was changed.
  udlandAktivVedStart_ = Obj() != nullptr;
  markeringVedStart_ = tax_calc::UdlandMarkering(b_);
  if (cd::TSUdlandObj* obj = Obj()) {
    rec_ = obj->Record();
  } else {
    if (b_.Kunde.SetUdlandActive) b_.Kunde.SetUdlandActive(true);
    tax_calc::SaetUdlandMarkering(b_, 1);
    tax_calc::NulstilUdlandRecord(rec_);
    if (cd::TSUdlandObj* ny = Obj()) ny->Record() = rec_;
  }
  // Cloned after the switch-on, so a customer who had no foreign income gets a clone holding the
  // reset record, and before OpdaterUdlandData, which works on rec_ alone. fortryd_ takes over
  // ownership of the released pointer.
  if (cd::TSUdlandObj* obj = Obj()) fortryd_.reset(static_cast<cd::TSUdlandObj*>(obj->Clone().release()));
  // Person 2's toggle goes in the high byte: toggles 1 and 2 give 1 + 2 × 256 = 513.
  ordning_ = static_cast<std::uint16_t>(b_.SkatRec.Toggle("0184", 1) | (b_.SkatRec.Toggle("0184", 2) << 8));
  tax_calc::OpdaterUdlandData(rec_, true, person2_, b_.SkatRec.Toggle("0184", 1), b_.SkatRec.Toggle("0184", 2));
}

UdlandOversigt::~UdlandOversigt() = default;

// Fetched anew at each use, since switching foreign income on or off changes what the customer
// returns. Null when the callback is unset or there is no object, so callers test it.
cd::TSUdlandObj* UdlandOversigt::Obj() const { return b_.Kunde.UdlandObj ? b_.Kunde.UdlandObj() : nullptr; }

bool UdlandOversigt::Markeret(int komponent, int person) const { return rec_.Markering(komponent, person) != 0; }

// A country number above 1 shows the block's name alone. Numbers 0 and 1 mean a name the user
// entered, shown with the suffix, or as not stated while it is empty.
std::string UdlandOversigt::LandTekst(int komponent) const {
  if (!Markeret(komponent, 1) && !Markeret(komponent, 2)) return "Ikke oplyst";
  const cd::ConstUdlandBlok blok = rec_.Blok(komponent);
  const std::string navn = blok.Tekst(ld::kLand, ld::kLandTegn);
  if (blok.Heltal(ld::kLandId) > 1) return navn;
  if (navn.empty()) return "Ikke oplyst";
  return navn + " (Egen angivelse)";
}

void UdlandOversigt::VaelgKomponent(int komponent) {
  if (komponent >= 1 && komponent <= 19 && komponent != 3) aktuel_ = komponent;
}

// With both persons marked and only person 1 converting to a full year the value is 6, or 14 when
// the calculation type is 1. With nobody marked the result is the same as for person 1 alone.
int UdlandOversigt::Layout(int komponent) const {
  const bool p1 = Markeret(komponent, 1), p2 = person2_ && Markeret(komponent, 2);
  int layout = 0;
  if (p1 && p2)
    layout = omregning_[0] && omregning_[1] ? 3 : omregning_[0] ? 6 : omregning_[1] ? 7 : 2;
  else if (p2)
    layout = omregning_[1] ? 4 : 5;
  else
    layout = omregning_[0] ? 1 : 0;
  return layout + (tax_calc::HentBeregningstype(b_) == 1 ? 8 : 0);
}

// Property numbers start at 1. With a person given, a linked property counts only if that person's
// share is above zero; person 0 takes the linked ones whatever the shares.
std::set<int> UdlandOversigt::TilknyttedeEjendomme(int komponent, int person) const {
  std::set<int> fundne;
  const int antal = b_.Kunde.HarEjendomme && b_.Kunde.HentEjendom ? b_.Kunde.HarEjendomme() : 0;
  for (int n = 1; n <= antal; ++n) {
    const cd::EjdRecType e = b_.Kunde.HentEjendom(n);
    if (e.Get<std::int32_t>(cd::ejd::UdlandTilknytning.offset) != komponent) continue;
    if (person == 0 || e.Get<double>(cd::ejd::Andel.Nr(person)) > 0) fundne.insert(n);
  }
  return fundne;
}

// Answering yes only notes the property numbers in fjernTilknytning_; Gem clears the links. Both
// yes and no let the caller go on, and without linked properties nothing is asked.
bool UdlandOversigt::SpoergOmTilknytning(int komponent, int person) {
  const std::set<int> ejendomme = TilknyttedeEjendomme(komponent, person);
  if (ejendomme.empty()) return true;
  const std::string tekst = "Der er " + std::to_string(ejendomme.size()) + " ejendom" +
                            (ejendomme.size() > 1 ? "me" : "") + ", " +
                            (person != 0 ? "hvor person " + std::to_string(person) : std::string("der")) +
                            " er tilknyttet til dette land.\n\r\n\rØnsker du at fjerne tilknytningen?";
  switch (Spoerg(tekst, platform::Yes | platform::No | platform::Cancel, platform::Answer::No)) {
    case platform::Answer::Yes: fjernTilknytning_.insert(ejendomme.begin(), ejendomme.end()); return true;
    case platform::Answer::No: return true;
    default: return false;
  }
}

void UdlandOversigt::SaetHovedNavn(int komponent, const std::string& navn) {
  rec_.SetShortString(HovedNavn(komponent), kNavnTegn, navn.substr(0, kNavnTegn));
}

bool UdlandOversigt::Klik(int komponent, int person, bool markeret) {
  // The D.I.S. component is filled by the calculation, never marked here.
  if (komponent == 3 || komponent < 1 || komponent > 19) return false;
  if (person == 2 && !person2_) return false;
  aktuel_ = komponent;
  // Asked before the mark is touched, so a cancelled question leaves the record as it was.
  // Components 1 and 2 are not asked about.
  if (!markeret && komponent >= 4 && !SpoergOmTilknytning(komponent, person)) return false;
  aendret_ = true;
  rec_.SetMarkering(komponent, person, markeret ? 1 : 0);
  if (ErLand(komponent)) {
    cd::UdlandBlok blok = rec_.Blok(komponent);
    // A newly marked country component without a country starts as number 1, the user's own entry;
    // a number already chosen is kept.
    if (markeret && blok.Heltal(ld::kLandId) == 0) blok.SetHeltal(ld::kLandId, 1);
    // Once the last person is unmarked, the country falls back to number 1 and the name in the
    // head follows. While the other person is still marked the country stays.
    if (!markeret && !Markeret(komponent, 1) && !Markeret(komponent, 2)) {
      blok.SetHeltal(ld::kLandId, 1);
      SaetHovedNavn(komponent, NavnPaaNummer(1));
    }
  }
  return true;
}

void UdlandOversigt::IndOplysninger() {
  if (aktuel_ == 0 || (!Markeret(aktuel_, 1) && !Markeret(aktuel_, 2))) {
    Spoerg("Indtastning ikke mulig før en person er markeret \r\n(klik på en linie, og markér med X til højre for "
           "linien)",
           platform::Ok, platform::Answer::Ok);
    return;
  }
  // Components from 4 up are brought up to date, linked properties included, before the form gets
  // the record, so that it opens on current figures.
  if (aktuel_ >= 4) {
    tax_calc::OpdaterUdlandKomponent(rec_.Blok(aktuel_));
    tax_calc::TilfoejUdlandEjendomme(b_, aktuel_, rec_.Blok(aktuel_));
  }
  const int mode = aktuel_ == 1 ? 21 : aktuel_ == 2 ? 22 : aktuel_ == 3 ? 4 : aktuel_ == 4 ? 31 : 32;
  if (Aabner && Aabner(aktuel_, mode, Layout(aktuel_), rec_) && mode != 4) {
    aendret_ = true;
    if (SetModified) SetModified();
  }
}

void UdlandOversigt::VaelgLand() {
  if (!ErLand(aktuel_)) return;
  if (!Markeret(aktuel_, 1) && !Markeret(aktuel_, 2)) {
    Spoerg("Valg af land ikke mulig før en person er markeret med  X", platform::Ok, platform::Answer::Ok);
    return;
  }
  // Person 0 is passed because a change of country concerns the links of either person.
  if (!SpoergOmTilknytning(aktuel_, 0) || !LandValg) return;
  const std::optional<int> nr = LandValg();
  cd::UdlandBlok blok = rec_.Blok(aktuel_);
  if (!nr || *nr == blok.Heltal(ld::kLandId)) return;
  // What the component was, for a form cancelled after its checks failed.
  const cd::UdlandRecType foer = rec_;
  blok.SetHeltal(ld::kLandId, *nr);
  // The new country's name, relief method and rates, before the form recomputes the component.
  tax_calc::OpdaterUdlandKomponent(blok);
  SaetHovedNavn(aktuel_, NavnPaaNummer(*nr));
  cd::TSUdlandObj* obj = Obj();
  if (obj == nullptr) return;
  // The component recomputed for the new country by the form's own OK, unseen; a failed check shows the
  // form at the failing cell, and its record is taken only after an OK that passed.
  LandUnderform form(b_, *obj, false, aktuel_, rec_, ordning_, Layout(aktuel_), 32, fraLandeDialog_);
  // The form is shown only when its unseen OK fails. If the user then gives up, or no viewer is
  // set, rec_ returns to its state before the new number and name were written.
  if (form.Ok() || (LandFormVis && LandFormVis(form))) {
    form.AfleverUdlandRecord(rec_);
    aendret_ = true;
    if (SetModified) SetModified();
    return;
  }
  rec_ = foer;
}

// Stores rec_ when it has data; otherwise clears the foreign fields, the mark and the active flag.
// The property links come next, so the final GemKundeData covers them too. Without that callback
// the save counts as successful.
bool UdlandOversigt::Gem() {
  tax_calc::OpdaterUdlandLande(rec_);
  if (cd::UdlandHarData(rec_, true, person2_, true, true)) {
    tax_calc::BeregnUdland(b_, rec_);
    tax_calc::GemUdlandRecordIKunde(b_, rec_);
  } else {
    tax_calc::NulstilUdlandFelter(b_);
    tax_calc::SaetUdlandMarkering(b_, 0);
    if (b_.Kunde.SetUdlandActive) b_.Kunde.SetUdlandActive(false);
  }
  for (int n : fjernTilknytning_) {
    if (!b_.Kunde.GemEjendom) break;
    // The record is a local copy, so the cleared link reaches the customer only through
    // GemEjendom.
    cd::EjdRecType e = b_.Kunde.HentEjendom(n);
    e.Set<std::int32_t>(cd::ejd::UdlandTilknytning.offset, 0);
    b_.Kunde.GemEjendom(n, e);
  }
  fjernTilknytning_.clear();
  return !GemKundeData || GemKundeData();
}

bool UdlandOversigt::Ok() {
  const bool gemt = Gem();
  if (BeregningIkkeAktuel) BeregningIkkeAktuel();
  // After a successful save Luk has nothing left to do; after a failed one closing the window
  // tries again.
  gemVedLuk_ = !gemt;
  return gemt;
}

bool UdlandOversigt::Nulstil() {
  if (Spoerg("Ønsker du at slette alle underspecifikationer vedr. udland?", platform::Yes | platform::No,
             platform::Answer::No) != platform::Answer::Yes)
    return false;
  // What the customer and the window had, for a reset that cannot be saved.
  const cd::UdlandRecType rec = rec_;
  const cd::SkatRecType skatRec = b_.SkatRec;
  const tax_calc::SummerRec summer = b_.Summer;
  // The clone must be taken before foreign income is switched off below, as the object may be gone
  // afterwards.
  std::unique_ptr<base::TObjBase> obj = Obj() != nullptr ? Obj()->Clone() : nullptr;
  const std::set<int> fjern = fjernTilknytning_;
  tax_calc::NulstilUdlandRecord(rec_);
  tax_calc::NulstilUdlandFelter(b_);
  if (b_.Kunde.SetUdlandActive) b_.Kunde.SetUdlandActive(false);
  tax_calc::SaetUdlandMarkering(b_, 0);
  fjernTilknytning_.clear();
  if (!GemKundeData || GemKundeData()) {
    gemVedLuk_ = false;
    return true;
  }
  rec_ = rec;
  b_.SkatRec = skatRec;
  b_.Summer = summer;
  fjernTilknytning_ = fjern;
  // Switching on again gives an object whose contents must be copied back from the clone. A
  // customer without an object before the reset stays switched off.
  if (obj != nullptr && b_.Kunde.SetUdlandActive) {
    b_.Kunde.SetUdlandActive(true);
    if (cd::TSUdlandObj* ny = Obj()) obj->CopyTo(*ny);
  }
  return false;
}

int UdlandOversigt::Annuller() {
  // Cleared first so that the closing that follows a cancel does not store as OK. The cancel
  // answer below sets it again because the window stays open.
  gemVedLuk_ = false;
  if (aendret_) {
    switch (Spoerg("Data er ændret, men ikke gemt. Ønsker du at gemme ændringer nu?",
                   platform::Yes | platform::No | platform::Cancel, platform::Answer::Yes)) {
      case platform::Answer::Yes: return Ok() ? 1 : 0;
      case platform::Answer::No: break;
      default: gemVedLuk_ = true; return 0;
    }
  } else {
    if (b_.Kunde.SetUdlandActive) b_.Kunde.SetUdlandActive(udlandAktivVedStart_);
    tax_calc::SaetUdlandMarkering(b_, markeringVedStart_);
  }
  // Back to the customer's record as it was; the links of the properties stay.
  fjernTilknytning_.clear();
  // The restored record goes through Gem like any other, so the tax fields are computed from it
  // again, or foreign income is switched off if it holds no data.
  if (fortryd_) {
    rec_ = fortryd_->Record();
    if (cd::TSUdlandObj* obj = Obj()) fortryd_->CopyTo(*obj);
  }
  Gem();
  return 2;
}

bool UdlandOversigt::Luk() {
  if (!gemVedLuk_) return true;
  return Ok();
}

}  // namespace quarel::tax_forms
