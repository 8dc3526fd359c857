#pragma once
// The tabbed line-item dialogs (TfDynamicTabAlmForm) without their widgets: a field specified entry by
// entry, one entry on each tab, the entries edited in a working copy of the person's part-year list and
// stored on OK. The dialogs built on it describe their controls as data (PostKontrol): the window lays
// them out, shows their states and hands clicks and exits back, so every rule runs without a screen.
// Nothing here saves the customer file; the caller writes the returned block and saves.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "customer_data/beloeb_blok.h"
#include "customer_data/linje_lister.h"
#include "customer_data/stamdata_rec.h"

namespace quarel::tax_forms {

enum class KontrolArt : std::uint8_t {
  Valg,     // one choice of a group (radio button)
  Afkryds,  // check box
  Tekst,    // text edit
  Nummer,   // CPR, CVR or birth-date edit (its mask follows the choices)
  Dato,     // date edit "dd.mm.åååå"
  Beloeb,   // amount in whole kroner
  Land,     // the country box
  Total,    // a computed amount, never editable
};

struct PostKontrol {
  std::string Id{};
  KontrolArt Art = KontrolArt::Tekst;
  std::string Gruppe{};   // the group box it sits in ("" none)
  std::string Tekst{};    // caption or label
  int ValgGruppe = 0;   // choices of one group exclude each other
  int MaksLaengde = 0;  // 0 no limit
  int Hjaelp = 0;
  bool Aktiv = true;
  bool Valgt = false;   // choice or check box
  std::string Vaerdi{};   // the text of an edit, a date or a country
  double Beloeb = 0;    // an amount or a total
  std::string Maske{};    // the edit mask of a number edit
  int Pladser = 9;      // the digits and minus an amount takes ("###,###,###")
};

// Why the text typed so far cannot stand in the control, in the grids' words; empty when it can. Only an
// amount has a rule of its own: whole kroner of its places, the thousands points as the grids take them.
std::string PostTastAfvisning(const PostKontrol& k, const std::string& tekst);

// The mask of a number edit while it holds a CPR number: ten digits, shown with a dash after the sixth, kept
// without it.
inline constexpr const char* kCprMaske = "999999-9999;0; ";
// The mask of a number edit while it holds a birth date (the CPR number not known).
inline constexpr const char* kFoedselsdatoMaske = "!99.99.0000;1;_";

// "Fødselsdato-format er forkert (DDMMÅÅ)."
inline constexpr const char* kCprFormatFejl = "Fødselsdato-format er forkert (DDMMÅÅ).";

// The first six characters form a date ddmmyy; years 00 to 19 are 2000 to 2019.
bool CprDatoOK(const std::string& tekst);
// The check of a CPR number when its edit is left; answers the text the edit then shows, or nothing
// when the focus goes back to the edit (after an error or a No to completing it with "0000").
std::optional<std::string> KontrollerCpr(const std::string& tekst);
// Nothing typed in a date edit.
bool TomDato(const std::string& tekst);
// A typed date normalised to dd.mm.åååå ("17.06." gets the income year); an empty edit stays empty.
// A date that cannot be read shows the date-format warning and answers nothing.
std::optional<std::string> ValidDato(const std::string& tekst);

class TabPostDialog {
 public:
  virtual ~TabPostDialog() = default;

  std::string Titel;
  int Hjaelp = 0;
  int MinHoejde = 630;
  std::vector<PostKontrol> Kontroller;

  // feltLinjer: the person's part-year list of the field; feltNr the field number as text; blok the
  // field's block of the flat tax record; sd the master data that convert to a whole-year value.
  void Initialiser(customer_data::TSSpcFelt0Obj& feltLinjer, const std::string& feltNr, int person,
                   const customer_data::Blok48& blok, const customer_data::StamdataRecType& sd);

  int Antal() const { return linjer_ ? linjer_->Count() : 0; }
  int Valgt() const { return valgt_; }
  std::vector<std::string> Faner() const;
  bool ForrigeAktiv() const { return Antal() > 1; }
  bool NaesteAktiv() const { return Antal() > 1; }
  bool SletAktiv() const { return Antal() >= 1; }

  // A tab clicked: the entry left is stored, the new one shown.
  void VaelgFane(int i);
  void Forrige();
  void Naeste();
  void Indsaet();
  // Asks "Slet?"; true when the entry was deleted.
  bool Slet();
  // Asks about deleting everything; true when the dialog is to close with OK.
  bool SletAlt();
  // OK: false when an entry holds a date that is not a date (its tab is shown and a warning given).
  bool Ok();
  // After OK: the field's block; true when the list holds entries.
  bool HentSummer(customer_data::Blok48& blok) const;

  PostKontrol& K(const std::string& id);
  const PostKontrol& K(const std::string& id) const;
  // A choice or check box clicked: its state is set (a choice clears the others of its group) and the
  // field states follow.
  void Klik(const std::string& id);
  void Tjek(const std::string& id, bool valgt);
  // An edit left; false when the focus is to go back to it.
  bool Forlad(const std::string& id);

 protected:
  // Shows entry i in the controls (the entry exists).
  virtual void VisPost(int i) = 0;
  virtual void GemPost(int i) = 0;
  virtual std::unique_ptr<customer_data::TSSpcObj> NyPost() const = 0;
  // The field states after a click.
  virtual void AabnOgLukFelter() = 0;
  // Recomputes the entry's amounts and the dialog's total.
  virtual void Beregn() = 0;
  virtual double Total() const = 0;
  // The edit whose exit checks a CPR number, when that check applies now.
  virtual bool CprTjekAktiv() const { return false; }
  // The number edit holds a birth date now.
  virtual bool FoedselsdatoAktiv() const { return false; }
  // The date edits of an entry that must hold dates; an entry with another text fails OK.
  virtual bool HarUgyldigDato(int /*i*/) const { return false; }

  PostKontrol& Tilfoej(PostKontrol k);
  void SaetAktiv(std::initializer_list<const char*> ids, bool aktiv);
  void Toem(std::initializer_list<const char*> ids);
  int ValgtI(int gruppe) const;  // the 1-based position of the checked choice of a group; 0 none
  void VaelgI(int gruppe, int nr);
  template <class T>
  T* Post(int i) const {
    return linjer_->GetLineAs<T>(i);
  }

  std::uint16_t feltNr_ = 0;
  int person_ = 1;
  customer_data::StamdataRecType sd_;

 private:
  void Vis();

  customer_data::TSSpcFelt0Obj* feltLinjer_ = nullptr;
  std::unique_ptr<customer_data::TSSpcFelt0Obj> linjer_;
  customer_data::Blok48 blok_{};
  int valgt_ = 0;
  bool altSlettet_ = false;
};

}  // namespace quarel::tax_forms
