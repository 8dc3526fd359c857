/*
 * Holds the property window's state as texts and enabled marks in a map of named controls and
 * moves one property at a time between its record and that map. ObjToControls fills the map from a
 * record and then runs the rules that clear, lock or derive controls; ControlsToObj reads the
 * texts back. The change and exit handlers run the rules their control affects, and some store the
 * whole property first so that the record can work out dependent amounts. Tables pair the control
 * names with record offsets, and the constructor must have added a name before it is looked up.
 * The shown property, the texts at entry and the change mark are shared by all these steps, so the
 * remembered texts are refreshed after each full showing.
 */
#include "tax_forms/property/ejendom_form.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "base/dates.h"
#include "base/numbers.h"
#include "base/postal_data.h"
#include "base/texts.h"
#include "customer_data/beloeb_blok.h"
#include "customer_data/felt_katalog.h"
#include "platform/codec.h"
#include "platform/user_interaction.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/foreign/country_table.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_calc/tables/calc_type.h"
#include "tax_forms/master_data/land_tilknytning.h"
#include "ui/core/business_dialog_model.h"
#include "ui/core/grid_model.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;
namespace ejd = customer_data::ejd;

constexpr int kAar = tax_calc::IndkomstAar;
// Shown as 0 in the number box; a name lookup that gives this value leaves the typed number alone.
constexpr std::uint16_t kUkendtKommune = 65535;
// Positions in the type list counted from 1, to be compared with TypeNr and not with an index into
// typer.
constexpr int kFritidshus = 5, kFritidsLejlighed = 6, kLandbrug = 7;

// The controls of an amount or a percentage and the record value they show.
struct BeloebKontrol {
  // The key in the control map. A name the constructor has not added makes K throw.
  const char* navn;
  std::size_t offset;
  // True gives up to two decimals on showing and rounds to two on storing; false shows whole
  // kroner with thousands points.
  bool procent;
};
// One row serves creating, showing, storing, the exit formatting and the typing check, so an
// amount added here takes part in all of them. The capital income values alternate: entered and
// whole-year amount of person 1 at 1 and 2, those of person 2 at 3 and 4.
constexpr BeloebKontrol kBeloeb[] = {
    {"OvcPfAndel1", ejd::Andel.Nr(1), true},
    {"OvcPfAndel2", ejd::Andel.Nr(2), true},
    {"OvcpfVaerdiUdlejetDel", ejd::UdlejetDelPct.offset, true},
    {"OvcpfErhvervsVaerdi", ejd::ErhvsmDelPct.offset, true},
    {"OvcPfManuelEjendomsvaerdi1", ejd::ManuelSkat1.offset, false},
    {"OvcPfManuelEjendomsvaerdi2", ejd::ManuelSkat2.offset, false},
    {"OvcpfEjdBerGrl2001", ejd::EjdBerGrl2001.offset, false},
    {"OvcpfEjdBerGrl2002", ejd::EjdBerGrl2002.offset, false},
    {"OvcpfEjdBerGrlAktuelAar", ejd::EjdBerGrlAktuel.offset, false},
    {"OvcpfSamletVrd2001", ejd::EjdSamletVrd2001.offset, false},
    {"OvcpfSamletVrd2002", ejd::EjdSamletVrd2002.offset, false},
    {"OvcpfSamletVrdAktuelAar", ejd::EjdSamletVrdAktuel.offset, false},
    {"FastFrossetNedslag2002_1", ejd::FastFrossetNedslag2002.Nr(1), false},
    {"FastFrossetNedslag2002_2", ejd::FastFrossetNedslag2002.Nr(2), false},
    {"EjdVrdSkatSidsteAar_1", ejd::EjdVrdSkatSidsteAar.Nr(1), false},
    {"EjdVrdSkatSidsteAar_2", ejd::EjdVrdSkatSidsteAar.Nr(2), false},
    {"OvcpfSkatUdlandet1", ejd::EjdSkatUdl.offset, false},
    {"OvcpfKapIndkPers1", ejd::KapitalIndkomst.Nr(1), false},
    {"OvcpfKapIndkHelPers1", ejd::KapitalIndkomst.Nr(2), false},
    {"OvcpfKapIndkPers2", ejd::KapitalIndkomst.Nr(3), false},
    {"OvcpfKapIndkHelPers2", ejd::KapitalIndkomst.Nr(4), false},
    {"OvcpfKapIndkSkatPers1", ejd::BetaltSkatVedrKapIndk.Nr(1), false},
    {"OvcpfKapIndkSkatPers2", ejd::BetaltSkatVedrKapIndk.Nr(2), false},
    {"OvcpfFormueVaerdiPers1", ejd::Felt672.Nr(1), false},
    {"OvcpfFormueVaerdiPers2", ejd::Felt672.Nr(2), false},
    {"OvcpfFormueIndePers1", ejd::Felt673.Nr(1), false},
    {"OvcpfFormueIndePers2", ejd::Felt673.Nr(2), false},
    {"OvcpfFormueGaeldPers1", ejd::Felt674.Nr(1), false},
    {"OvcpfFormueGaeldPers2", ejd::Felt674.Nr(2), false},
};

// Day counts (32-bit).
constexpr std::pair<const char*, std::size_t> kDage[] = {
    {"OvcpfUdlejningDelAfBolig", ejd::UdlejetDelDage.offset}, {"OvcpfUdlejningHeleBolig", ejd::UdlejetHelDage.offset},
    {"OvcpfErhverAntalDage", ejd::ErhvsmDelDage.offset},      {"OvcpfUdlejningDage", ejd::UdlejetErhDage.offset},
    {"OvcpfUbeboeligDage", ejd::UbeboeligDage.offset},
};

// The "Nej"/"Ja" boxes.
constexpr std::pair<const char*, std::size_t> kJaNej[] = {
    {"CbDanmark", ejd::Dansk.offset},
    {"cmbRegistreringToldSkat", ejd::RegHosToldSkatOK.offset},
    {"CbErhvervet", ejd::AnskF.offset},
    {"cbOvertagetAktuelAar", ejd::Overtaget.offset},
    {"cbOvertagetAegtefaelle", ejd::FraAegte.offset},
    {"cbAfstaaetAktuelAar", ejd::Afstaaet.offset},
    {"CmbFastFrossetNedslag2002", ejd::BenytFastFrosset.offset},
    {"cmbBenyttetSidsteAar", ejd::BenytSidsteAar.offset},
};

// Text lines: the box, the record value and the box's length.
struct TekstKontrol {
  std::string navn;
  std::size_t offset;
  // The limit passed when the slot is read and written; it is separate from the box's own, often
  // different, length.
  std::size_t maxTegn;  // of the record's slot
  // ControlsToObj cuts the text to this length before it is written to the slot.
  std::size_t laengde;  // of the box
};
// Built anew at each call, as the numbered names are put together at run time: the property
// number, then an address line and a supplementary line for each of 1 to 4.
std::vector<TekstKontrol> Tekstlinjer() {
  std::vector<TekstKontrol> t{{"edtEjendomsnr", ejd::EjendomsNr.offset, ejd::EjendomsNr.MaxTegn(), 6}};
  for (int i = 1; i <= 4; ++i) {
    t.push_back({"EdtAdresse" + std::to_string(i), ejd::Adresse.Nr(i), ejd::Adresse.MaxTegn(), 50});
    t.push_back({"EdtSupplerende" + std::to_string(i), ejd::SuppTxt.Nr(i), ejd::SuppTxt.MaxTegn(), 69});
  }
  return t;
}

// The four date boxes: the record value and whether an unset date shows the period's start.
struct DatoKontrol {
  const char* navn;
  std::size_t offset;
  // True shows the first day of the accounting period for an unset date, false the last day.
  bool start;
};
constexpr DatoKontrol kDatoer[] = {{"meOvertagelsesdato", ejd::EjerFra.offset, true},
                                   {"meIndFlytDato", ejd::IndFlytDato.offset, true},
                                   {"meAfstaelsesdato", ejd::EjerTil.offset, false},
                                   {"meUdFlytDato", ejd::UdFlytDato.offset, false}};

// The field of a check remark.
struct RemarkFelt {
  // The page number given to the window's side; page 4 is the one UdlandRegel closes for a Danish
  // property.
  int side;
  const char* kontrol;      // nullptr: the page only
  // nullptr when there is no second choice; FocusError then only changes the page if the first
  // control is disabled.
  const char* alternativ;   // taken when the first is disabled
};
// Built at the first call and kept for the rest of the run. Several remarks may share a control,
// but a remark number entered twice would keep only its last row.
const std::map<int, RemarkFelt>& RemarkTabel() {
  static const std::map<int, RemarkFelt> tabel = [] {
    std::map<int, RemarkFelt> t;
    const auto saet = [&t](std::initializer_list<int> numre, int side, const char* kontrol,
                           const char* alternativ = nullptr) {
      for (int n : numre) t[n] = {side, kontrol, alternativ};
    };
    saet({1003}, 2, "cmbBenyttetSidsteAar");
    saet({35002, 35004}, 0, "OvcPfAndel1");
    saet({35003, 35018}, 0, "OvcPfAndel2");
    saet({35005, 35010}, 4, "OvcpfSkatUdlandet1");
    saet({35011}, 1, "meOvertagelsesdato");
    saet({35012}, 1, "meAfstaelsesdato");
    saet({35013}, 1, "meAfstaelsesdato", "meOvertagelsesdato");
    saet({35014}, 0, "CbErhvervet");
    saet({35019}, 4, nullptr);
    saet({35020}, 0, nullptr);
    saet({35021, 35022}, 3, "OvcpfVaerdiUdlejetDel");
    saet({35023, 35024, 35027}, 3, "OvcpfUdlejningDelAfBolig");
    saet({35025, 35026}, 3, "OvcpfUdlejningHeleBolig");
    saet({35028, 35029}, 3, "OvcpfErhvervsVaerdi");
    saet({35030, 35031}, 3, "OvcpfErhverAntalDage");
    saet({35032}, 1, "meIndFlytDato", "meUdFlytDato");
    saet({35033, 35037, 35087}, 0, "OvcPfManuelEjendomsvaerdi1");
    saet({35034, 35038, 35088}, 0, "OvcPfManuelEjendomsvaerdi2");
    saet({35036}, 0, "OvcpfAntalEjerboligvaerdier");
    saet({35039, 35067}, 2, "EjdVrdSkatSidsteAar_1");
    saet({35040, 35068}, 2, "EjdVrdSkatSidsteAar_2");
    saet({35041, 35085}, 2, "FastFrossetNedslag2002_1");
    saet({35042, 35086}, 2, "FastFrossetNedslag2002_2");
    saet({35043}, 4, "OvcpfKapIndkPers1");
    saet({35044}, 4, "OvcpfKapIndkPers2");
    saet({35045, 35101}, 4, "OvcpfKapIndkSkatPers1");
    saet({35046, 35102}, 4, "OvcpfKapIndkSkatPers2");
    saet({35047, 35103}, 4, "OvcpfFormueVaerdiPers1");
    saet({35048, 35104}, 4, "OvcpfFormueVaerdiPers2");
    saet({35049, 35105}, 4, "OvcpfFormueIndePers1");
    saet({35050, 35106}, 4, "OvcpfFormueIndePers2");
    saet({35051, 35107}, 4, "OvcpfFormueGaeldPers1");
    saet({35052, 35108}, 4, "OvcpfFormueGaeldPers2");
    saet({35053, 35054}, 3, "OvcpfUdlejningDage");
    saet({35057, 35059, 35070}, 0, "OvcpfEjdBerGrl2001");
    saet({35071}, 0, "OvcpfEjdBerGrl2002");
    saet({35072}, 0, "OvcpfEjdBerGrlAktuelAar");
    saet({35073}, 0, "OvcpfSamletVrd2001");
    saet({35074}, 0, "OvcpfSamletVrd2002");
    saet({35075}, 0, "OvcpfSamletVrdAktuelAar");
    saet({35079, 35090}, 1, "meIndFlytDato");
    saet({35080, 35091}, 1, "meUdFlytDato");
    saet({35081, 35082, 35083}, 3, "OvcpfUbeboeligDage");
    saet({35084}, 0, "OvcPfVrdOmTilNyUdl");
    saet({35089}, 0, "OvcPfVrdOmTilNyUdlTidligere");
    saet({35109}, 4, "btnKapLand");
    return t;
  }();
  return tabel;
}

// The table is built once. ObjToControls passes the same two false flags to LandNummer and uses
// the result as a position in this order, so the two calls have to agree.
const std::vector<tax_calc::LandRec>& Lande() {
  static const std::vector<tax_calc::LandRec> lande = tax_calc::ByggLandeTabel(false, false);
  return lande;
}

std::string Cut(const std::string& s, std::size_t n) { return platform::utf8Truncate(s, n); }

}  // namespace

std::string EjdBeloebTekst(double v) {
  const long long heltal = std::llround(v);
  const std::string cifre = std::to_string(heltal < 0 ? -heltal : heltal);
  std::string t;
  for (std::size_t i = 0; i < cifre.size(); ++i) {
    // A point goes in where the digits left are a multiple of three. With "1234" that is before
    // index 1, where three are left; the test on i keeps "123" from starting with a point.
    if (i > 0 && (cifre.size() - i) % 3 == 0) t += '.';
    t += cifre[i];
  }
  return heltal < 0 ? "-" + t : t;
}

// Works in whole hundredths so that the decimals are exact: 12.5 becomes 1250 and shows "12,5",
// 7.05 becomes 705 and shows "7,05", and 40 shows no decimals. The sign is added separately, since
// -0.25 has the whole part 0 and would otherwise lose its minus.
std::string EjdProcentTekst(double v) {
  const long long hundrededele = std::llround(v * 100);
  const long long abs = hundrededele < 0 ? -hundrededele : hundrededele;
  std::string t = (hundrededele < 0 ? "-" : "") + std::to_string(abs / 100);
  if (abs % 100 != 0) {
    std::string dec = base::ZeroPadLeft(std::to_string(abs % 100), 2);
    // One zero at most has to go, because hundredths of 00 never get here.
    if (dec.back() == '0') dec.pop_back();
    t += "," + dec;
  }
  return t;
}

// Reads Danish notation, the reverse of the two functions above: "1.234,5" becomes 1234.5. Each
// point counts as a thousands mark, so "12.5" is read as 125. An empty text, a lone minus and
// anything that is not a number give 0, so a caller cannot tell these from a typed zero.
double EjdTal(std::string_view tekst) {
  std::string s;
  for (char c : tekst) {
    if (c == ' ' || c == '.') continue;
    s += c == ',' ? '.' : c;
  }
  if (s.empty() || s == "-") return 0;
  return base::ReadPointNumber(s).value_or(0);
}

// Fills the lists first and then adds the controls, because the start texts of the kind and
// country boxes come from the lists. The enabling at the end needs the controls to exist already.
// The records are not shown here; that takes a call of ObjToControls.
EjendomForm::EjendomForm(tax_calc::Beregning& b, std::vector<std::unique_ptr<TEjendom>>& liste,
                         EjendomOmgivelser& omg, const base::TPostByKomLink* link)
    : b_(b), liste_(liste), omg_(omg), link_(link) {
  // Copies of the records as they stand at opening, from which Kasser rebuilds the list.
  for (const auto& e : liste) foer_.push_back(e->Ejendom);
  periodeStart_ = static_cast<std::int32_t>(b.Stamdata.RegnskPerFra());
  periodeSlut_ = static_cast<std::int32_t>(b.Stamdata.RegnskPerTil());
  slutskat_ = tax_calc::HentBeregningstype(b) == tax_calc::Slutskat;
  // Index 0 is person 1. The mark decides both whether the whole-year amount can be entered and
  // how KapIndkExit derives it.
  for (int p = 1; p <= 2; ++p) helaar_[static_cast<std::size_t>(p - 1)] = cd::ErHelaarsOmregning(p, b.Stamdata);
  TEjendom::FyldEjendomsTyper(typer);
  for (const tax_calc::LandRec& l : Lande()) lande.push_back(l.Navn);

  for (const char* n : {"KomNrComboBox", "KomNavnComboBox", "edtLandText", "edtKapLand", "OvcpfAntalEjerboligvaerdier",
                        "OvcPfVrdOmTilNyUdl", "OvcPfVrdOmTilNyUdlTidligere"})
    Tilfoej(n);
  for (const TekstKontrol& t : Tekstlinjer()) Tilfoej(t.navn);
  for (const BeloebKontrol& c : kBeloeb) Tilfoej(c.navn, "0");
  for (const auto& [n, at] : kDage) Tilfoej(n, "0");
  for (const auto& [n, at] : kJaNej) Tilfoej(n, kNej);
  for (const DatoKontrol& d : kDatoer) Tilfoej(d.navn);
  Tilfoej("cbEjdtype", typer.front());
  Tilfoej("cmbFredet", "Almindelig");
  Tilfoej("cbLand", lande.empty() ? std::string() : lande.front());
  Tilfoej("cbLempelse", kLempelser[0]);
  Tilfoej("btnOverfoer", "Overfør fra Quarel:Zori " + std::to_string(kAar - 2));
  Tilfoej("btnOverfoerSidsteAar", "Overfør fra Quarel:Zori " + std::to_string(kAar - 1));
  Tilfoej("btnOverfoerEjdVaerdiSkat", "Overfør fra Quarel:Zori " + std::to_string(kAar - 1));
  Tilfoej("btnKapLand", "Vælg land ...");
  for (const char* n : {"lblEjendomsvaerdi", "lblGrl2001", "lblGrl2002", "lblGrlAktuel", "lblSamlet2001",
                        "lblSamlet2002", "lblSamletAktuel"})
    Tilfoej(n);
  // The alteration rows belong to earlier years' rules; their panel stays hidden.
  K("OvcPfVrdOmTilNyUdl").synlig = K("OvcPfVrdOmTilNyUdlTidligere").synlig = false;
  // The whole-year amounts of a person whose amounts are not converted are not entered.
  K("OvcpfKapIndkHelPers1").aktiv = helaar_[0];
  K("OvcpfKapIndkHelPers2").aktiv = helaar_[1];
  K("OvcpfKapIndkHelPers1").synlig = K("OvcpfKapIndkHelPers2").synlig = HelaarsRaekke();
  // Sets the start state; Aktiv later refuses to enable these buttons under the same condition, so
  // no rule can open them.
  if (!OverfoerselTilgaengelig())
    for (const char* n : {"btnOverfoer", "btnOverfoerSidsteAar", "btnOverfoerEjdVaerdiSkat"}) K(n).aktiv = false;
}

// An existing name keeps its control and text, since emplace does not overwrite.
void EjendomForm::Tilfoej(const std::string& navn, const std::string& tekst) {
  Tekstfelt f;
  f.tekst = tekst;
  k.emplace(navn, f);
}

// Gives the live control, so writing through it changes what the window shows without marking a
// change or updating the remembered text. An unknown name throws instead of creating an empty
// control, which brings out a misspelt name at once.
Tekstfelt& EjendomForm::K(std::string_view navn) {
  const auto it = k.find(navn);
  if (it == k.end()) throw std::out_of_range("ukendt felt " + std::string(navn));
  return it->second;
}

// The other overload only looks the name up, and its result is handed out as const again.
const Tekstfelt& EjendomForm::K(std::string_view navn) const { return const_cast<EjendomForm*>(this)->K(navn); }

// Single means neither married nor cohabiting in the calculation parameters; person 2's boxes are
// then cleared and locked by the rules.
bool EjendomForm::EnePerson() const { return b_.Param.Gift == 0 && b_.Param.Samboende == 0; }

// The name's prefix chooses the neutral text: "Nej" for a list, "0" for the rest. It suits amounts
// and Nej/Ja lists only; the country list would get a text that is not among its items, and an
// address line would read "0".
void EjendomForm::Ryd(std::string_view navn) {
  Tekstfelt& f = K(navn);
  if (navn.starts_with("cb") || navn.starts_with("Cb") || navn.starts_with("cmb") || navn.starts_with("Cmb"))
    f.tekst = kNej;
  else
    f.tekst = "0";
}

void EjendomForm::Aktiv(std::string_view navn, bool on) {
  // Without the year-conversion library the transfer buttons stay disabled.
  if (navn.starts_with("btnOverfoer") && !OverfoerselTilgaengelig()) on = false;
  K(navn).aktiv = on;
}

// Counts from 1 as the record does, so the first item gives 1. A text outside the list counts as
// the first item too.
int EjendomForm::TypeNr() const {
  const auto it = std::ranges::find(typer, K("cbEjdtype").tekst);
  return it == typer.end() ? 1 : static_cast<int>(it - typer.begin()) + 1;
}

// Gives the country's own number from the table, not its position in the list. A text not found
// gives the first country's number, and an empty table gives 1. Number 1 is the case where the
// name and the relief are entered by hand.
int EjendomForm::LandNr() const {
  const auto& l = Lande();
  const auto it = std::ranges::find(l, K("cbLand").tekst, &tax_calc::LandRec::Navn);
  return it == l.end() ? (l.empty() ? 1 : l.front().Nr) : it->Nr;
}

TEjendom* EjendomForm::GetItem(int index) const {
  if (index < 0 || index >= ItemCount()) return nullptr;
  return liste_[static_cast<std::size_t>(index)].get();
}

// The list owns the new property. The returned pointer stays valid when the list grows, as only
// the owning pointers move, and ends with DeleteItem or Kasser.
TEjendom* EjendomForm::NewItem() {
  auto e = std::make_unique<TEjendom>(b_);
  e->Init();
  liste_.push_back(std::move(e));
  return liste_.back().get();
}

// Erasing destroys the property, so the mark of the shown one is dropped first if it points there;
// the exit handlers would otherwise write into a destroyed object. The caller's pointer is set to
// null even when the property was not in the list.
void EjendomForm::DeleteItem(ui::TBusinessObj*& item) {
  const auto it = std::ranges::find_if(liste_, [item](const auto& e) { return e.get() == item; });
  if (it != liste_.end()) {
    if (vist_ == it->get()) vist_ = nullptr;
    liste_.erase(it);
  }
  item = nullptr;
}

// Day 0 means unset and shows a limit of the accounting period. ControlsToObj reads the shown
// text, so the limit is what gets stored afterwards.
std::string EjendomForm::DatoTekst(std::int32_t dag, bool start) const {
  if (dag == 0) dag = start ? periodeStart_ : periodeSlut_;
  return base::DayNoToStr(static_cast<base::DayNo>(dag), ".", true);
}

// Sets the texts straight from the record first and runs the rules afterwards, because the rules
// read the Nej/Ja, kind and country boxes and may replace texts just set. The record itself is not
// changed; values the rules clear reach it with the next ControlsToObj.
void EjendomForm::ObjToControls(TEjendom& e) {
  // AndelExit, KapIndkExit and Overfoer work on this property, so the mark has to follow each
  // showing.
  vist_ = &e;
  const cd::EjdRecType& r = e.Ejendom;
  const auto byte = [&r](std::size_t at) { return r.Get<std::uint8_t>(at); };
  const std::uint16_t komNr = r.Get<std::uint16_t>(ejd::KommuneNr.offset);
  K("KomNrComboBox").tekst = std::to_string(komNr == kUkendtKommune ? 0 : komNr);
  K("KomNavnComboBox").tekst = link_ != nullptr ? link_->GetKomNavn(komNr) : std::string();
  const int type = byte(ejd::EjdType.offset);
  // A kind outside the list shows the nearest item: 0 gives index -1 and is raised to the first, a
  // number too high is lowered to the last.
  K("cbEjdtype").tekst = typer[static_cast<std::size_t>(std::clamp(type - 1, 0, static_cast<int>(typer.size()) - 1))];
  K("OvcpfAntalEjerboligvaerdier").tekst = std::to_string(byte(ejd::AntalEjerBolVrd.offset));
  for (const auto& [n, at] : kDage) K(n).tekst = std::to_string(r.Get<std::int32_t>(at));
  K("cmbFredet").tekst = byte(ejd::FredetEjendom.offset) != 0 ? "Fredet" : "Almindelig";
  for (const auto& [n, at] : kJaNej) K(n).tekst = byte(at) != 0 ? kJa : kNej;
  for (const TekstKontrol& t : Tekstlinjer()) K(t.navn).tekst = r.GetShortString(t.offset, t.maxTegn);
  for (const BeloebKontrol& c : kBeloeb)
    K(c.navn).tekst = c.procent ? EjdProcentTekst(r.Get<double>(c.offset)) : EjdBeloebTekst(r.Get<double>(c.offset));
  K("OvcPfVrdOmTilNyUdl").tekst = K("OvcPfVrdOmTilNyUdlTidligere").tekst = "0";
  const std::uint8_t pos = tax_calc::LandNummer(false, false, byte(ejd::Landid.offset));
  // The position counts from 1, with 0 for none. 0 and 1 both show the first country, and a
  // position past the end shows the last.
  K("cbLand").tekst = lande.empty() ? std::string() : lande[pos == 0 ? 0 : std::min<std::size_t>(pos - 1, lande.size() - 1)];
  K("edtLandText").tekst = r.GetShortString(ejd::LandText.offset, ejd::LandText.MaxTegn());
  const int lempelse = byte(ejd::Lempelse.offset);
  // The record counts from 1: 2 shows the second relief, while 0 or 5 shows the first.
  K("cbLempelse").tekst = kLempelser[static_cast<std::size_t>(lempelse >= 1 && lempelse <= 4 ? lempelse - 1 : 0)];
  for (const DatoKontrol& d : kDatoer) K(d.navn).tekst = DatoTekst(r.Get<std::uint16_t>(d.offset), d.start);

  // Kept as a number beside the controls, because the box only shows the text that belongs to it
  // and is not read back.
  tilknytning_ = static_cast<int>(r.Get<std::uint32_t>(ejd::UdlandTilknytning.offset));
  cd::UdlandRecType udland{};
  TilknytLand land;
  land.Fyld(tax_calc::HentUdlandRecordFraKunde(b_, udland) ? &udland : nullptr);
  K("edtKapLand").tekst = land.TekstForVaerdi(tilknytning_);

  // The foreign rule comes before the country rule, since a Danish property resets the country
  // that the latter reads. The purchase and sale rules run their moving-date rules themselves.
  UdlandRegel();
  DanskRegel();
  LandRegel();
  EnPersonRegel();
  FrossetRegel();
  BegraensningRegel();
  KoebsdatoRegel();
  AegtefaelleRegel();
  SalgsdatoRegel();
  ToFamilieRegel();
  VaerdiLabelRegel();
  // Last, so that texts changed by the rules count as shown and leaving an untouched box reports
  // no change.
  HuskVisteVaerdier();
}

void EjendomForm::HuskVisteVaerdier() {
  // A control the window's first focus reaches without an entry of its own (the kind box when the window
  // is activated) compares with what it showed, not with what another control held.
  vedIndgang_.clear();
  for (const auto& [navn, felt] : k) vedIndgang_[navn] = felt.tekst;
}

// Stores every control, whichever one caused the call, and compares the record with a copy taken
// before. A difference sets the change mark; no difference leaves an earlier mark standing.
void EjendomForm::ControlsToObj(TEjendom& e) {
  // A value typed and stored without leaving its box (OK, another tab) is a change too.
  TEjendom foer(b_);
  // Only the record is copied; it has to happen before the first Set below, or there would be
  // nothing to compare with.
  foer.Ejendom = e.Ejendom;
  cd::EjdRecType& r = e.Ejendom;
  std::uint16_t komNr = static_cast<std::uint16_t>(EjdTal(K("KomNrComboBox").tekst));
  if (link_ != nullptr) {
    // A merged municipality becomes its new number; an unknown one 65535.
    komNr = link_->GetKomNr(link_->GetKomNavn(komNr));
    K("KomNrComboBox").tekst = std::to_string(komNr);
  }
  r.Set<std::uint16_t>(ejd::KommuneNr.offset, komNr);
  r.Set<std::uint8_t>(ejd::EjdType.offset, static_cast<std::uint8_t>(TypeNr()));
  // Two limits apply: the box's length cuts the text, and the slot's length goes to the writing.
  for (const TekstKontrol& t : Tekstlinjer()) r.SetShortString(t.offset, t.maxTegn, Cut(K(t.navn).tekst, t.laengde));
  for (const auto& [n, at] : kJaNej) r.Set<std::uint8_t>(at, Ja(n) ? 1 : 0);
  r.Set<std::uint8_t>(ejd::FredetEjendom.offset, K("cmbFredet").tekst == "Fredet" ? 1 : 0);
  r.Set<std::uint8_t>(ejd::AntalEjerBolVrd.offset, static_cast<std::uint8_t>(EjdTal(K("OvcpfAntalEjerboligvaerdier").tekst)));
  for (const BeloebKontrol& c : kBeloeb) {
    const double v = EjdTal(K(c.navn).tekst);
    // Percentages are kept to two decimals as they are shown: 33.333 is stored as 33.33.
    r.Set<double>(c.offset, c.procent ? std::round(v * 100) / 100 : v);
  }
  for (const auto& [n, at] : kDage) r.Set<std::int32_t>(at, static_cast<std::int32_t>(EjdTal(K(n).tekst)));
  for (const DatoKontrol& d : kDatoer)
    r.Set<std::uint16_t>(d.offset, static_cast<std::uint16_t>(base::StrToDayNo(K(d.navn).tekst)));

  const int land = LandNr();
  r.Set<std::uint32_t>(ejd::Landid.offset, static_cast<std::uint32_t>(land));
  // With country number 1 the typed text is the country's name; with any other number the name
  // comes from the list.
  r.SetShortString(ejd::Land.offset, ejd::Land.MaxTegn(), Cut(land == 1 ? K("edtLandText").tekst : K("cbLand").tekst, 40));
  r.SetShortString(ejd::LandText.offset, ejd::LandText.MaxTegn(), Cut(K("edtLandText").tekst, 40));
  const auto lemp = std::ranges::find(kLempelser, K("cbLempelse").tekst);
  // Counted from 1, matching the subtraction in ObjToControls: the first relief is stored as 1,
  // the fourth as 4.
  r.Set<std::uint8_t>(ejd::Lempelse.offset, static_cast<std::uint8_t>(lemp - kLempelser.begin() + 1));
  r.Set<std::uint32_t>(ejd::UdlandTilknytning.offset, static_cast<std::uint32_t>(tilknytning_));

  std::array<std::uint8_t, tax_calc::BeregnParamRecBytes> param{};
  tax_calc::SkrivParamBytes(b_.Param, param);
  // Each store also writes the current household, taken from the civil status and the calculation
  // parameters, into the property. It comes before the comparison so that the compared record is
  // the finished one.
  cd::SaetEjdHusstand(r, cd::AktuelEjdHusstand(b_.Stamdata.CivilSt(), param));
  if (!foer.Equals(e, 0, 0, 0)) Aendret = true;
}

// Turns a remark number into a page and a focus request. An unknown number changes nothing, not
// even the page. Remark 35013 asks for the sale date, but without a sale this year that box is
// disabled and the take-over date is tried; if that is disabled too, only the page changes.
void EjendomForm::FocusError(int remark) {
  const auto it = RemarkTabel().find(remark);
  if (it == RemarkTabel().end()) return;
  const RemarkFelt& f = it->second;
  side = f.side;
  if (f.kontrol == nullptr) return;
  const char* kontrol = f.kontrol;
  if (f.alternativ != nullptr && !K(kontrol).aktiv) kontrol = f.alternativ;
  if (K(kontrol).aktiv) Fokus = kontrol;
}

// ---- the rules

void EjendomForm::ToFamilieRegel() {
  // Only a two-family house has total values and a number of dwelling values to enter. Any other
  // kind sets the totals to 0 and the number to 1, so choosing another kind and going back does
  // not bring typed totals back.
  const bool to = TypeNr() == kTofamilieshus;
  for (const char* n : {"OvcpfSamletVrd2001", "OvcpfSamletVrd2002", "OvcpfSamletVrdAktuelAar"}) {
    Aktiv(n, to);
    if (!to) Ryd(n);
  }
  Aktiv("OvcpfAntalEjerboligvaerdier", to);
  if (!to) K("OvcpfAntalEjerboligvaerdier").tekst = "1";
}

void EjendomForm::VaerdiLabelRegel() {
  const int type = TypeNr();
  K("lblEjendomsvaerdi").tekst =
      type == kLandbrug ? "Stuehusværdi" : type == kTofamilieshus ? "Ejerboligværdi" : "Ejendomsværdi";
}

// A property abroad only gets its page opened and keeps what it holds. A Danish one has the
// country, the relief and the foreign amounts cleared before the page closes, so no hidden value
// is stored.
void EjendomForm::UdlandRegel() {
  if (!Ja("CbDanmark")) {
    sideAktiv[4] = true;
    return;
  }
  if (!lande.empty()) K("cbLand").tekst = lande.front();
  K("edtLandText").tekst.clear();
  K("cbLempelse").tekst = kLempelser[0];
  for (const char* n : {"OvcpfSkatUdlandet1", "OvcpfKapIndkPers1", "OvcpfKapIndkPers2", "OvcpfKapIndkSkatPers1",
                        "OvcpfKapIndkSkatPers2", "OvcpfFormueVaerdiPers1", "OvcpfFormueVaerdiPers2",
                        "OvcpfFormueIndePers1", "OvcpfFormueIndePers2", "OvcpfFormueGaeldPers1",
                        "OvcpfFormueGaeldPers2"})
    Ryd(n);
  K("edtKapLand").tekst.clear();
  // Cleared together with its text, as ControlsToObj stores this number and not the text.
  tilknytning_ = 0;
  sideAktiv[4] = false;
}

void EjendomForm::DanskRegel() {
  const bool dansk = Ja("CbDanmark");
  Aktiv("KomNrComboBox", dansk);
  Aktiv("KomNavnComboBox", dansk);
  if (!dansk) {
    K("KomNrComboBox").tekst = "0";
    K("KomNavnComboBox").tekst = link_ != nullptr ? link_->GetKomNavn(0) : std::string();
  }
  // The valuation date shown is 1 October of the income year for a final tax calculation and of
  // the year before otherwise. Were kAar 2010, the labels would end in 2010 and 2009 respectively.
  const std::string aktuel =
      slutskat_ ? "- pr. 01.10." + std::to_string(kAar) : "- pr. 01.10." + std::to_string(kAar - 1);
  // The label names are put together from prefix and ending and must match those added in the
  // constructor, as K throws on others.
  for (const char* pre : {"lblGrl", "lblSamlet"}) {
    K(std::string(pre) + "2001").tekst = "- pr. 01.01.2001 med tillæg af 5%";
    K(std::string(pre) + "2002").tekst = "- pr. 01.01.2002";
    K(std::string(pre) + "Aktuel").tekst = aktuel;
  }
  for (const char* n : {"OvcPfVrdOmTilNyUdl", "OvcPfVrdOmTilNyUdlTidligere"}) {
    K(n).synlig = false;
    K(n).aktiv = false;
  }
}

// Country number 1 leaves the name and the relief to the user. For other countries both follow
// from the table, so the relief is locked and the name box hidden.
void EjendomForm::LandRegel() {
  const int nr = LandNr();
  if (nr == 1) {
    K("edtLandText").synlig = true;
    Aktiv("edtLandText", true);
    Aktiv("cbLempelse", true);
    return;
  }
  K("edtLandText").synlig = false;
  // The hidden box still gets the name, because ControlsToObj stores its text whatever the
  // country.
  K("edtLandText").tekst = K("cbLand").tekst;
  Aktiv("cbLempelse", false);
  const auto it = std::ranges::find(Lande(), nr, [](const tax_calc::LandRec& l) { return int{l.Nr}; });
  if (it == Lande().end()) return;
  // The table's method picks the relief: 0 the first, 4 the second, 5 the third, 3 and 6 the
  // fourth. Another method keeps the relief already shown, although the box is locked.
  switch (it->EjdMetode) {
    case 0: K("cbLempelse").tekst = kLempelser[0]; break;
    case 3: case 6: K("cbLempelse").tekst = kLempelser[3]; break;
    case 4: K("cbLempelse").tekst = kLempelser[1]; break;
    case 5: K("cbLempelse").tekst = kLempelser[2]; break;
    default: break;
  }
}

// Without a person 2 the second share and the second manual value are set to 0, so amounts from an
// earlier household are not stored again.
void EjendomForm::EnPersonRegel() {
  const bool ene = EnePerson();
  for (const char* n : {"OvcPfAndel2", "OvcPfManuelEjendomsvaerdi2"}) {
    Aktiv(n, !ene);
    if (ene) Ryd(n);
  }
}

// Shared by the two groups where a Nej/Ja box opens an amount per person and the transfer buttons.
// Nej sets both amounts to 0 and locks everything; Ja opens the group but keeps the amounts.
void EjendomForm::Gruppe(const char* valg, const char* felt1, const char* felt2,
                         std::initializer_list<const char*> knapper) {
  if (!Ja(valg)) {
    for (const char* n : {felt1, felt2}) {
      Aktiv(n, false);
      Ryd(n);
    }
    for (const char* n : knapper) Aktiv(n, false);
    return;
  }
  // Bought from a third party this year: the spouse rule has already closed the group.
  if (Ja("cbOvertagetAktuelAar") && !Ja("cbOvertagetAegtefaelle")) return;
  Aktiv(felt1, true);
  // Person 2's amount opens only when there is a person 2, and is otherwise set to 0.
  Aktiv(felt2, !EnePerson());
  if (EnePerson()) Ryd(felt2);
  for (const char* n : knapper) Aktiv(n, true);
}

void EjendomForm::FrossetRegel() {
  Gruppe("CmbFastFrossetNedslag2002", "FastFrossetNedslag2002_1", "FastFrossetNedslag2002_2",
         {"btnOverfoer", "btnOverfoerSidsteAar"});
}

void EjendomForm::BegraensningRegel() {
  Gruppe("cmbBenyttetSidsteAar", "EjdVrdSkatSidsteAar_1", "EjdVrdSkatSidsteAar_2", {"btnOverfoerEjdVaerdiSkat"});
}

// A purchase this year from someone other than the spouse leaves no earlier values to carry on, so
// both groups are set to Nej, cleared and locked.
void EjendomForm::AegtefaelleRegel() {
  const bool tredjemand = Ja("cbOvertagetAktuelAar") && !Ja("cbOvertagetAegtefaelle");
  for (const char* n : {"CmbFastFrossetNedslag2002", "cmbBenyttetSidsteAar"}) {
    if (tredjemand) K(n).tekst = kNej;
    Aktiv(n, !tredjemand);
  }
  // Otherwise only the two Nej/Ja boxes are opened again. The amounts are left to FrossetRegel and
  // BegraensningRegel, and a box set to Nej by a purchase stays so until the user chooses Ja.
  if (!tredjemand) return;
  for (const char* n : {"FastFrossetNedslag2002_1", "FastFrossetNedslag2002_2", "EjdVrdSkatSidsteAar_1",
                        "EjdVrdSkatSidsteAar_2"}) {
    Aktiv(n, false);
    Ryd(n);
  }
  for (const char* n : {"btnOverfoer", "btnOverfoerSidsteAar", "btnOverfoerEjdVaerdiSkat"}) Aktiv(n, false);
}

// Without a take-over this year the date is the first day of the period and the spouse question is
// Nej, both locked.
void EjendomForm::KoebsdatoRegel() {
  const bool koebt = Ja("cbOvertagetAktuelAar");
  Aktiv("meOvertagelsesdato", koebt);
  Aktiv("cbOvertagetAegtefaelle", koebt);
  if (!koebt) {
    K("meOvertagelsesdato").tekst = DatoTekst(periodeStart_, true);
    K("cbOvertagetAegtefaelle").tekst = kNej;
  }
  // Has to come after the date is set, as the moving-in date may be copied from it.
  IndflytningRegel();
}

// The moving-in date is open only for a property taken over this year that is neither a holiday
// house nor a holiday flat. In the other cases it is locked and copies the take-over date; when
// open it keeps its text.
void EjendomForm::IndflytningRegel() {
  const int type = TypeNr();
  const bool foelger = type == kFritidshus || type == kFritidsLejlighed || !Ja("cbOvertagetAktuelAar");
  Aktiv("meIndFlytDato", !foelger);
  if (foelger) K("meIndFlytDato").tekst = K("meOvertagelsesdato").tekst;
}

// The counterpart for sales: without a sale this year the date is the last day of the period. The
// moving-out rule follows because it may copy that date.
void EjendomForm::SalgsdatoRegel() {
  const bool solgt = Ja("cbAfstaaetAktuelAar");
  Aktiv("meAfstaelsesdato", solgt);
  if (!solgt) K("meAfstaelsesdato").tekst = DatoTekst(periodeSlut_, false);
  UdflytningRegel();
}

// Mirrors IndflytningRegel with the sale date: a holiday home, or a property not sold this year,
// has its moving-out date locked to it.
void EjendomForm::UdflytningRegel() {
  const int type = TypeNr();
  const bool foelger = type == kFritidshus || type == kFritidsLejlighed || !Ja("cbAfstaaetAktuelAar");
  Aktiv("meUdFlytDato", !foelger);
  if (foelger) K("meUdFlytDato").tekst = K("meAfstaelsesdato").tekst;
}

// ---- the user's actions

void EjendomForm::Enter(std::string_view navn) { vedIndgang_.insert_or_assign(std::string(navn), K(navn).tekst); }

// True when the text differs from the one remembered at entry or at the last showing. Amounts are
// formatted before the comparison, so typing "1234" over "1.234" is no change. A control with
// nothing remembered counts as changed.
bool EjendomForm::Exit(std::string_view navn) {
  // An amount left shows as the window shows the amounts it reads: whole kroner with thousands points.
  if (std::ranges::any_of(kBeloeb, [navn](const BeloebKontrol& c) { return !c.procent && c.navn == navn; }))
    K(navn).tekst = EjdBeloebTekst(EjdTal(K(navn).tekst));
  const std::string& tekst = K(navn).tekst;
  const auto it = vedIndgang_.find(navn);
  if (it != vedIndgang_.end() && it->second == tekst) return false;
  Aendret = true;
  // The new text becomes the one to compare with, so a second exit without further typing gives
  // false.
  vedIndgang_.insert_or_assign(std::string(navn), tekst);
  return true;
}

// Runs the rules that depend on the kind: total values, caption and the two moving dates.
void EjendomForm::cbEjdtypeChange() {
  ToFamilieRegel();
  VaerdiLabelRegel();
  IndflytningRegel();
  UdflytningRegel();
}

// Asks before the kind <ingen> empties the property. The mark TypeAendret outlives a No, so
// leaving the box again asks again even though its text is then unchanged; Yes or a change of
// property clears it.
void EjendomForm::cbEjdtypeExit(ui::DynamicTabModel& tabs) {
  if (Exit("cbEjdtype")) TypeAendret = true;
  if (TypeAendret && TypeNr() == kEjendomIngen) {
    const platform::Answer svar = platform::userInteraction().ask(
        platform::MessageKind::Information, "",
        "Alle felter nulstilles, når ejendomstype <ingen> er valgt.\nEr valget af ejendomstype korrekt?",
        platform::Yes | platform::No, platform::Answer::No);
    if (svar == platform::Answer::Yes) {
      TypeAendret = false;
      if (auto* e = dynamic_cast<TEjendom*>(tabs.AktueltElement())) Nulstil(*e);
    } else {
      Fokus = "cbEjdtype";
    }
  }
  ToFamilieRegel();
  VaerdiLabelRegel();
}

// Showing the emptied record again also runs the rules and renews the remembered texts. The change
// mark is not touched here; it has to be set by the caller's earlier steps.
void EjendomForm::Nulstil(TEjendom& e) {
  e.Init();
  ObjToControls(e);
}

void EjendomForm::CbDanmarkChange() {
  UdlandRegel();
  DanskRegel();
  VaerdiLabelRegel();
}

// Changing from Nej to Ja finds the spouse question at Nej, where KoebsdatoRegel had put it, so
// the take-over first counts as a purchase from a third party and last year's amounts are cleared
// at once.
void EjendomForm::cbOvertagetAktuelAarChange() {
  KoebsdatoRegel();
  AegtefaelleRegel();
}

void EjendomForm::cbAfstaaetAktuelAarChange() { SalgsdatoRegel(); }

void EjendomForm::CmbFastFrossetNedslag2002Change() {
  // Registers the change as soon as the list changes; leaving the box afterwards then finds
  // nothing new.
  Exit("CmbFastFrossetNedslag2002");
  FrossetRegel();
}

void EjendomForm::cmbBenyttetSidsteAarChange() {
  Exit("cmbBenyttetSidsteAar");
  BegraensningRegel();
}

void EjendomForm::cbLandChange() {
  // Emptied first so that country number 1 starts with a blank name and not the previous
  // country's; for other countries LandRegel fills it again.
  K("edtLandText").tekst.clear();
  LandRegel();
}

void EjendomForm::KomNrAendret() {
  if (link_ != nullptr)
    K("KomNavnComboBox").tekst = link_->GetKomNavn(static_cast<std::uint16_t>(EjdTal(K("KomNrComboBox").tekst)));
}

void EjendomForm::KomNavnAendret() {
  if (link_ == nullptr) return;
  const std::uint16_t nr = link_->GetKomNr(K("KomNavnComboBox").tekst);
  // An unknown or half-typed name leaves the number as it was.
  if (nr != kUkendtKommune) K("KomNrComboBox").tekst = std::to_string(nr);
}

// The typed share is stored before JusterEjerandel runs, because that works on the record and not
// on the boxes. Only the other person's box is then refreshed. An unchanged share does nothing, so
// simply passing the field does not adjust the other one.
void EjendomForm::AndelExit(int person) {
  const std::string navn = "OvcPfAndel" + std::to_string(person);
  if (!Exit(navn) || vist_ == nullptr) return;
  ControlsToObj(*vist_);
  vist_->JusterEjerandel(person);
  // Gives 2 for person 1 and 1 for person 2.
  const int anden = 3 - person;
  K("OvcPfAndel" + std::to_string(anden)).tekst = EjdProcentTekst(vist_->HentEjerandel(anden));
}

// Derives the whole-year capital income from the amount just left. For a person whose amounts are
// converted it is calculated; for others it equals the entered amount. The property is stored
// first and shown again after, as the derivation takes place in the record.
void EjendomForm::KapIndkExit(int person) {
  if (!Exit("OvcpfKapIndkPers" + std::to_string(person)) || vist_ == nullptr) return;
  ControlsToObj(*vist_);
  if (helaar_[static_cast<std::size_t>(person - 1)]) {
    cd::Blok48 blok{};
    const std::size_t at = ejd::KapitalIndkomst.offset;
    // The calculation works on a block of its own, so the bytes from the first capital income
    // amount on are copied out, and back again below with the result.
    for (std::size_t i = 0; i < blok.size(); ++i) blok[i] = vist_->Ejendom.Get<std::uint8_t>(at + i);
    cd::BeregnHelaarsBeloebFelt(0, cd::BeloebBlok(blok), b_.Stamdata, person);
    for (std::size_t i = 0; i < blok.size(); ++i) vist_->Ejendom.Set<std::uint8_t>(at + i, blok[i]);
  } else {
    vist_->SaetKapIndk(person, 1, vist_->HentKapIndk(person, 0));
  }
  ObjToControls(*vist_);
}

bool EjendomForm::DatoExit(std::string_view navn) {
  Tekstfelt& f = K(navn);
  const auto ved = vedIndgang_.find(navn);
  // Fetched before Exit, which replaces the remembered text with the new one; the comparison with
  // the moving date further down needs the old one.
  const std::string indgang = ved != vedIndgang_.end() ? ved->second : f.tekst;
  Exit(navn);
  const NormaliseretDato d = NormaliserDato(f.tekst, kAar);
  // The normalised text is shown even when the date is refused, and the focus then goes back to
  // the field.
  f.tekst = d.tekst;
  if (!d.gyldig) {
    platform::userInteraction().showMessage(platform::MessageKind::Warning, "", kDatoFejl);
    Fokus = std::string(navn);
    return false;
  }
  // A moving date that still shows the old take-over or sale date follows it.
  const char* foelger = navn == "meOvertagelsesdato" ? "meIndFlytDato"
                        : navn == "meAfstaelsesdato"  ? "meUdFlytDato"
                                                      : nullptr;
  // If both dates read 01.03. and the take-over is changed to 15.04., the moving-in date becomes
  // 15.04. too; had it read 10.03. it would stay.
  if (foelger != nullptr && K(foelger).tekst == indgang) K(foelger).tekst = f.tekst;
  return true;
}

void EjendomForm::KapLandValgt(int vaerdi, const std::string& tekst) {
  // Compared before the assignment and by number, so choosing the same value again is no change.
  if (vaerdi != tilknytning_) Aendret = true;
  tilknytning_ = vaerdi;
  K("edtKapLand").tekst = tekst;
}

// Fetches last years' amounts from an earlier year's customer file into the two boxes of one
// group. It needs a shown property and a named customer file. Each way out before the transfer
// succeeds leaves boxes and change mark as they were. The record gets the amounts only when the
// controls are stored.
void EjendomForm::Overfoer(int knap) {
  EjendomOverfoerer* o = omg_.Overfoerer();
  if (o == nullptr || vist_ == nullptr) return;
  const std::string kundeFil = omg_.KundeFil();
  if (kundeFil.empty()) {
    platform::userInteraction().showMessage(
        platform::MessageKind::Warning, "",
        "Kundedata er ikke navngivet. \n\nOverførsel af data fra tidligere år kan kun foretages på navngivne kunder.");
    return;
  }
  // Button 0 reads two years back, 1 and 2 the year before. Buttons 0 and 1 fetch the frozen
  // reduction (mode 1), button 2 the property value tax (mode 2).
  const int aar = knap == 0 ? kAar - 2 : kAar - 1;
  const int mode = knap == 2 ? 2 : 1;
  std::unique_ptr<cd::TPrvdOverfoerselObj> laest;
  try {
    laest = cd::LaesOverfoersel(kundeFil);
  } catch (const std::exception&) {
    // An unreadable block is replaced by an empty one, as a missing one is.
  }
  if (!laest) laest = std::make_unique<cd::TPrvdOverfoerselObj>();
  cd::TPrvdOverfoerselObj& overfoersel = *laest;
  std::string kilde;
  char kode = knap == 0 ? '2' : '3';
  if (omg_.BrugerKundeliste()) {
    kilde = omg_.DataRod();
    kode = '4';
  } else {
    std::vector<std::string> husket;
    if (knap == 0)
      husket = {overfoersel.ForrigeAar.GetValue()};
    else
      husket = {overfoersel.SidsteAar.GetValue(), overfoersel.SidsteSkat.GetValue()};
    // The first remembered path that is a customer file of the wanted year is taken, so the user
    // is asked only when none fits.
    for (const std::string& sti : husket)
      if (ErTidligereAarsKundefil(sti, aar)) {
        kilde = sti;
        break;
      }
    if (kilde.empty()) {
      std::string mappe = TidligereAarsFilVed(kundeFil, aar);
      // The choice starts in the folder of an earlier-year file belonging to this customer, or in
      // the data folder if there is none.
      mappe = mappe.empty() ? omg_.DataMappe() : std::filesystem::path(mappe).parent_path().string();
      kilde = omg_.VaelgKundefil(knap == 0 ? 0 : 1, knap == 0 ? 1 : 2, mappe);
      std::error_code ec;
      // An empty choice or a path that is no ordinary file ends the transfer without a message;
      // the error code keeps the file test from throwing.
      if (kilde.empty() || !std::filesystem::is_regular_file(kilde, ec)) return;
    }
  }
  cd::EjdRecType rec;
  // The property's place in the list counted from 1, so the third property gives 3.
  const auto nr = std::ranges::find_if(liste_, [this](const auto& e) { return e.get() == vist_; }) - liste_.begin() + 1;
  if (!o->OverfoerEjendomFraTidligereAar(omg_.Initialer(), kundeFil, kilde, rec, overfoersel, mode, aar, kAar, kode,
                                         static_cast<int>(nr)))
    return;
  Aendret = true;
  // The record value and the control prefix are chosen by the same mode and must stay paired, or
  // amounts would land in the other group.
  const cd::EjdFelt felt = mode == 1 ? ejd::FastFrossetNedslag2002 : ejd::EjdVrdSkatSidsteAar;
  const std::string prefix = mode == 1 ? "FastFrossetNedslag2002_" : "EjdVrdSkatSidsteAar_";
  K(prefix + "1").tekst = EjdBeloebTekst(rec.Get<double>(felt.Nr(1)));
  // A single person keeps 0 for person 2, whatever the earlier year's file holds.
  K(prefix + "2").tekst = EnePerson() ? "0" : EjdBeloebTekst(rec.Get<double>(felt.Nr(2)));
}

// ---- the list actions

bool EjendomForm::EndeligKontrol(ui::DynamicTabModel& tabs) {
  // With no current property there is nothing to refuse, so the answer is true.
  auto* e = dynamic_cast<TEjendom*>(tabs.AktueltElement());
  if (e == nullptr) return true;
  // Set only while Validate runs and put back to 0 before the result is used, so both ways out
  // leave it cleared.
  e->InteraktivKontrol = 1;
  int fejl = -1;
  std::string besked;
  e->Validate(nullptr, 1, fejl, besked, 0, 0);
  e->InteraktivKontrol = 0;
  // A positive number is the remark that stops the user and picks the field to go to; the starting
  // value -1 and 0 both pass.
  if (fejl > 0) {
    FocusError(fejl);
    return false;
  }
  return true;
}

// The kind's change mark belongs to the property just left; kept, it could raise the <ingen>
// question for the next one without a change there.
void EjendomForm::EfterSkift() {
  side = 0;
  TypeAendret = false;
  Fokus = "cbEjdtype";
  HuskVisteVaerdier();
}

void EjendomForm::Slet(ui::DynamicTabModel& tabs) {
  // Selected counts from 0 and the user from 1. The question has to be in place before Delete is
  // called.
  tabs.SletSpoergsmaal = "Skal ejendom " + std::to_string(tabs.Selected() + 1) + " slettes ?";
  tabs.Delete();
  // The window needs a property to show, so an emptied list gets a new one at once.
  if (ItemCount() == 0) tabs.Insert();
  EfterSkift();
}

// Undoes additions, deletions and edits by rebuilding the list from the records copied at opening,
// in their old order. All earlier property pointers end here, which is why the shown one is
// dropped first.
void EjendomForm::Kasser() {
  vist_ = nullptr;
  liste_.clear();
  for (const cd::EjdRecType& r : foer_) {
    liste_.push_back(std::make_unique<TEjendom>(b_));
    liste_.back()->Ejendom = r;
  }
}

bool EjendomForm::OkTrykket(ui::DynamicTabModel& tabs) {
  // Looks at the shown kind only. Without a change, or with a real kind, OK goes on without a
  // question.
  if (!Aendret || TypeNr() != kEjendomIngen) return true;
  const platform::Answer svar =
      platform::userInteraction().ask(platform::MessageKind::Information, "",
                                      "Alle felter nulstilles, når ejendomstype <ingen> er valgt.",
                                      platform::Ok | platform::Cancel, platform::Answer::Cancel);
  if (svar != platform::Answer::Ok) return false;
  if (auto* e = dynamic_cast<TEjendom*>(tabs.AktueltElement())) Nulstil(*e);
  return true;
}

// Gives the text that refuses what is being typed, or an empty one to accept it. The control's
// name decides the check, and controls without one accept everything. Unfinished entries such as
// an empty box have to pass, since the check sees the text while it grows.
std::string EjdTastAfvisning(std::string_view navn, const std::string& tekst) {
  // The amounts' picture holds nine places, a minus taking one.
  constexpr int kBeloebPladser = 9;
  const auto beloeb = std::ranges::find(kBeloeb, navn, &BeloebKontrol::navn);
  if (beloeb != std::end(kBeloeb) && !beloeb->procent) return ui::AmountTypingRefusal(tekst, false, kBeloebPladser);
  // An empty range counts as digits, which lets "-" and "12," through while a percentage is being
  // typed.
  const auto cifre = [&tekst](std::size_t fra, std::size_t til) {
    return std::all_of(tekst.begin() + static_cast<std::ptrdiff_t>(fra), tekst.begin() + static_cast<std::ptrdiff_t>(til),
                       [](char c) { return c >= '0' && c <= '9'; });
  };
  if (beloeb != std::end(kBeloeb)) {
    // Three places, a minus first taking one, and two decimals after a comma.
    const std::size_t start = tekst.starts_with('-') ? 1 : 0;
    // Without a comma find gives its largest value, and the text's length takes its place, so the
    // whole text is the integer part.
    const std::size_t komma = std::min(tekst.find(','), tekst.size());
    // The minus counts among the three places: "100" and "-12,5" pass, while "-100" has its end at
    // place 4 and is refused, as is "12,345" with three decimals.
    const bool ok = komma <= 3 && cifre(start, komma) &&
                    (komma == tekst.size() || (tekst.size() - komma - 1 <= 2 && cifre(komma + 1, tekst.size())));
    return ok ? std::string() : "Feltet skal indeholde en procentsats: højst tre cifre og to decimaler efter komma, fx 12,5.";
  }
  // Only the form is checked here: "999" passes although no year has so many days, and "1000" is
  // refused.
  if (std::ranges::any_of(kDage, [navn](const auto& d) { return navn == d.first; }))
    return tekst.size() <= 3 && cifre(0, tekst.size()) ? std::string()
                                                        : "Feltet skal indeholde et antal dage: højst tre cifre.";
  if (navn == "OvcpfAntalEjerboligvaerdier")
    return tekst.empty() || tekst == "1" || tekst == "2" ? std::string()
                                                         : "Feltet skal indeholde antallet af ejerboligværdier: 1 eller 2.";
  return {};
}

bool EjendomForm::EnterFlytter(std::string_view navn) const {
  if (!AutoEnter) return false;
  for (std::string_view n : {"edtEjendomsnr", "cbEjdtype", "CbDanmark", "cmbFredet"})
    if (navn == n) return true;
  // The prefix has ten characters, so a length of 11 leaves exactly one digit at index 10. The
  // length is tested first, which keeps that index inside the name.
  return navn.size() == 11 && navn.starts_with("EdtAdresse") && navn[10] >= '1' && navn[10] <= '4';
}

}  // namespace quarel::tax_forms
