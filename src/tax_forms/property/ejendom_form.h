#pragma once
// The property window (TfEjendom) without its widgets: the state of every control by its name, the
// binding between the controls and a property (ObjToControls, ControlsToObj), the rules that switch
// fields on and off and fill them while the user types, the change tracking, the date boxes, the
// ownership shares, the whole-year capital income, the field of a check remark, the list actions that
// differ from the tabbed editor's, and the transfers from earlier years. The window shows the controls
// and hands every action of the user to the calls below; afterwards it shows the controls again and
// carries out a focus request (Fokus).
//
// Combo boxes hold the text of their entry ("Nej"/"Ja", the kind's name, the country's name).

#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tax_forms/input/form_rutiner.h"
#include "tax_forms/master_data/stamdata_form.h"
#include "tax_forms/property/ejendom_obj.h"
#include "tax_forms/property/ejendom_overfoersel.h"

namespace quarel::base {
class TPostByKomLink;
}

namespace quarel::ui {
class DynamicTabModel;
}

namespace quarel::tax_forms {

inline constexpr int kEjdSider = 6;
inline constexpr std::array<const char*, kEjdSider> kEjdSideNavne{
    "&Ejendommen", "&Køb/Salg i 2014", "&Stigningsbegrænsning", "U&dlejning/erhverv", "&Udland",
    "Su&pplerende oplysninger"};
inline constexpr const char* kNej = "Nej";
inline constexpr const char* kJa = "Ja";
inline constexpr std::array<const char*, 4> kLempelser{"Ingen", "Exemption (ny)", "Exemption (gl)", "Credit"};

// A whole amount as the amount boxes show it ("12.500"); a share or percentage with up to two decimals
// and a decimal comma ("33,33").
std::string EjdBeloebTekst(double v);
std::string EjdProcentTekst(double v);
// The number of a box's text: blanks and thousands points ignored, a decimal comma read; empty is 0.
double EjdTal(std::string_view tekst);

inline constexpr const char* kDatoFejl = "Dato eller datoformat er ikke korrekt. \nDato kan være formateret som fx. 17.06.2014";

// Why the text cannot stand as typed so far in the window's number box of that name (an amount, a share or
// percentage, a number of days): what the box takes, in words; empty when it can, and for any other box.
std::string EjdTastAfvisning(std::string_view navn, const std::string& tekst);

// What the window reaches outside the properties: the customer file, the settings and the dialogs.
class EjendomOmgivelser {
 public:
  virtual ~EjendomOmgivelser() = default;
  // The open customer's file; empty while the customer has no name.
  virtual std::string KundeFil() const = 0;
  virtual std::string DataMappe() const = 0;
  // The customer list is in use: the transfer finds the earlier year's file in the data root itself.
  virtual bool BrugerKundeliste() const { return false; }
  virtual std::string DataRod() const { return DataMappe(); }
  virtual std::string Initialer() const { return {}; }
  // The customer-file open dialog of an earlier year, starting in mappe; empty when cancelled.
  virtual std::string VaelgKundefil(int aarIndeks, int aarSaet, const std::string& mappe) = 0;
  // The year-conversion library's property transfer; nullptr while it is not available.
  virtual EjendomOverfoerer* Overfoerer() = 0;
  // The window became the active input window: its number goes into the main window's active-window
  // number (help, closing the active window).
  virtual void SaetAktivtVindue(std::uint8_t /*vinduesNr*/) {}
  // The main window's foreign-income window, shown modally from the country link dialog's "Ny/rediger";
  // a program without one answers false and the button stays disabled.
  virtual bool KanViseUdlandsindkomst() const { return false; }
  virtual void VisUdlandsindkomst() {}
};

// The property window's number as the active input window.
inline constexpr std::uint8_t kEjendomVinduesNr = 20;

class EjendomForm {
 public:
  // liste: the properties the window edits (it outlives the window); link: the income year's
  // municipality data, nullptr while they are not loaded.
  EjendomForm(tax_calc::Beregning& b, std::vector<std::unique_ptr<TEjendom>>& liste, EjendomOmgivelser& omg,
              const base::TPostByKomLink* link);

  // ---- the list, as the tabbed editor asks for it
  int ItemCount() const { return static_cast<int>(liste_.size()); }
  TEjendom* GetItem(int index) const;
  TEjendom* NewItem();
  void DeleteItem(ui::TBusinessObj*& item);
  void ObjToControls(TEjendom& e);
  // Stores the controls; the shown municipality number becomes the one the municipality data give.
  void ControlsToObj(TEjendom& e);
  bool IsModified() const { return Aendret; }
  // Shows the page and, when enabled, the control of a check remark; any other number changes nothing.
  void FocusError(int remark);

  // ---- the list actions of the window on the tabbed editor's model
  // The check before a change of property and before closing by OK: the property's interactive check.
  bool EndeligKontrol(ui::DynamicTabModel& tabs);
  // After a change of property: page 0, the kind box focused.
  void EfterSkift();
  // "&Slet": the question names the property; the last one deleted gives a new one at once.
  void Slet(ui::DynamicTabModel& tabs);
  // The user closed without saving: the list as it was when the window opened.
  void Kasser();
  // "OK": false keeps the window open. Kind "Ingen" after changes asks whether all fields may be reset.
  bool OkTrykket(ui::DynamicTabModel& tabs);

  // ---- the user's actions
  // The window became active.
  void FormActivate() { omg_.SaetAktivtVindue(kEjendomVinduesNr); }
  // With the setting "AutoEnter" on, Enter in the address lines, the property number and the kind,
  // Denmark and listed boxes moves on to the next control.
  bool AutoEnter = false;
  bool EnterFlytter(std::string_view navn) const;
  // Entering and leaving a control: true when its value differs (the changed flag is then set).
  void Enter(std::string_view navn);
  bool Exit(std::string_view navn);
  void cbEjdtypeChange();
  void cbEjdtypeExit(ui::DynamicTabModel& tabs);
  void CbDanmarkChange();
  void cbOvertagetAktuelAarChange();
  void cbAfstaaetAktuelAarChange();
  void CmbFastFrossetNedslag2002Change();
  void cmbBenyttetSidsteAarChange();
  void cbLandChange();
  void KomNrAendret();
  void KomNavnAendret();
  void AndelExit(int person);
  void KapIndkExit(int person);
  // A date box left; false when the date is refused (the warning shown, the focus kept).
  bool DatoExit(std::string_view navn);
  // The country link dialog's answer: OK with the chosen link; cancel with no entry selected clears it.
  void KapLandValgt(int vaerdi, const std::string& tekst);
  int Tilknytning() const { return tilknytning_; }
  // The transfer buttons: 0 "btnOverfoer", 1 "btnOverfoerSidsteAar", 2 "btnOverfoerEjdVaerdiSkat".
  void Overfoer(int knap);
  bool OverfoerselTilgaengelig() { return omg_.Overfoerer() != nullptr; }

  // ---- state read by the window
  std::map<std::string, Tekstfelt, std::less<>> k;
  Tekstfelt& K(std::string_view navn);
  const Tekstfelt& K(std::string_view navn) const;
  std::array<bool, kEjdSider> sideAktiv{true, true, true, true, true, true};
  int side = 0;
  // The control (by name) that is to get the focus; the window clears it after use.
  std::string Fokus;
  bool Aendret = false;
  bool TypeAendret = false;
  // The list entries of the combo boxes.
  std::vector<std::string> typer, lande;
  bool Slutskat() const { return slutskat_; }
  bool EnePerson() const;
  // The whole-year row of page 4 is shown: a person's amounts are converted to whole-year amounts.
  bool HelaarsRaekke() const { return helaar_[0] || helaar_[1]; }

  // The rules by name, for the window's and the tests' use.
  void ToFamilieRegel();
  void VaerdiLabelRegel();
  void UdlandRegel();
  void DanskRegel();
  void LandRegel();
  void EnPersonRegel();
  void FrossetRegel();
  void BegraensningRegel();
  void AegtefaelleRegel();
  void KoebsdatoRegel();
  void IndflytningRegel();
  void SalgsdatoRegel();
  void UdflytningRegel();

 private:
  void Tilfoej(const std::string& navn, const std::string& tekst = {});
  void Ryd(std::string_view navn);
  void Aktiv(std::string_view navn, bool on);
  bool Ja(std::string_view navn) const { return K(navn).tekst == kJa; }
  int TypeNr() const;
  int LandNr() const;
  void Nulstil(TEjendom& e);
  // The frozen-reduction and limitation groups: a choice, the fields of both persons and the buttons.
  void Gruppe(const char* valg, const char* felt1, const char* felt2, std::initializer_list<const char*> knapper);
  TEjendom* Vist() const { return vist_; }
  std::string DatoTekst(std::int32_t dag, bool start) const;

  tax_calc::Beregning& b_;
  std::vector<std::unique_ptr<TEjendom>>& liste_;
  EjendomOmgivelser& omg_;
  const base::TPostByKomLink* link_;
  std::vector<customer_data::EjdRecType> foer_;
  TEjendom* vist_ = nullptr;
  int tilknytning_ = 0;
  // Each control's value as it was when the user entered it, or as shown when it was not entered since.
  std::map<std::string, std::string, std::less<>> vedIndgang_;
  void HuskVisteVaerdier();
  std::int32_t periodeStart_, periodeSlut_;
  bool slutskat_;
  std::array<bool, 2> helaar_{};
};

}  // namespace quarel::tax_forms
