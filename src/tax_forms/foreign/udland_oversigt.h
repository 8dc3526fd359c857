#pragma once
// The foreign-income overview (TfUnderUdland1) without widgets: which of the 19 components each person
// has, the country of a country component, the input form of a component, reset, and on OK the record
// stored in the customer with foreign income and relief recomputed. The links of properties to a
// component that the user chose to remove are removed only when the record is stored.

#include <cstdint>
#include <functional>
#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "customer_data/udland_obj.h"
#include "customer_data/udland_rec.h"

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_forms {

class LandUnderform;

class UdlandOversigt {
 public:
  // Opens the input form of a component (mode 21, 22, 4, 31 or 32) on the working record; true when it
  // ended with OK and handed its record back into rec.
  using KomponentAabner = std::function<bool(int komponent, int mode, int layout, customer_data::UdlandRecType& rec)>;
  // The countries list: the chosen country number, or nothing after Cancel.
  using LandVaelger = std::function<std::optional<int>()>;
  // Shows a country form whose OK failed after a change of country, at the failing cell; true when the
  // user then ended it with OK.
  using LandFormViser = std::function<bool(LandUnderform& form)>;

  // Loads the customer's record; a customer without foreign income gets it switched on with a reset
  // record.
  UdlandOversigt(tax_calc::Beregning& b, bool fraLandeDialog);
  ~UdlandOversigt();

  KomponentAabner Aabner;
  LandVaelger LandValg;
  LandFormViser LandFormVis;
  std::function<void()> SetModified;
  // Saves the customer without the master data; false when the file was not written (told).
  std::function<bool()> GemKundeData;
  std::function<void()> BeregningIkkeAktuel;

  bool Person2() const { return person2_; }
  // The persons' business-tax schemes as the forms take them (low byte person 1).
  std::uint16_t Ordning() const { return ordning_; }
  bool FraLandeDialog() const { return fraLandeDialog_; }
  bool Markeret(int komponent, int person) const;
  // The text beside a country component (5 to 19).
  std::string LandTekst(int komponent) const;
  int Aktuel() const { return aktuel_; }
  void VaelgKomponent(int komponent);
  bool Aendret() const { return aendret_; }
  // The layout value of a component's form, from its marks and the persons' conversion.
  int Layout(int komponent) const;

  // A box clicked to the new state; false when the click is undone (component 3, or "Annuller" to
  // removing property links).
  bool Klik(int komponent, int person, bool markeret);
  // "&Indk. oplys.": the current component's form.
  void IndOplysninger();
  // "&Land...": a new country for the current component.
  void VaelgLand();
  // "OK": the record stored and the customer saved; false when the save failed (the window stays).
  bool Ok();
  // "&Nulstil": true when answered "Ja" and saved (the window ends with OK). A reset whose save failed (told)
  // changes nothing: false, and the window stays with what it had.
  bool Nulstil();
  // "Annuller": 0 the window stays open, 1 it ends with OK (saved), 2 with Cancel.
  int Annuller();
  // Closed without a button: stored as OK; false when the save failed (the window stays).
  bool Luk();

  const customer_data::UdlandRecType& Record() const { return rec_; }

 private:
  customer_data::TSUdlandObj* Obj() const;
  // The properties linked to a component, for a person (0 any person).
  std::set<int> TilknyttedeEjendomme(int komponent, int person) const;
  // Asks about removing the links; false after "Annuller".
  bool SpoergOmTilknytning(int komponent, int person);
  void SaetHovedNavn(int komponent, const std::string& navn);
  bool Gem();

  tax_calc::Beregning& b_;
  bool fraLandeDialog_;
  bool udlandAktivVedStart_ = false;
  std::uint32_t markeringVedStart_ = 0;
  customer_data::UdlandRecType rec_;
  std::unique_ptr<customer_data::TSUdlandObj> fortryd_;
  std::uint16_t ordning_ = 0;
  bool person2_ = false;
  std::array<bool, 2> omregning_{};
  int aktuel_ = 0;
  bool aendret_ = false;
  bool gemVedLuk_ = true;
  // Properties whose link the user chose to remove, removed when the record is stored.
  std::set<int> fjernTilknytning_;
};

}  // namespace quarel::tax_forms
