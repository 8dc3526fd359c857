/*
 * Moves a customer's master data between a record and the dialog's controls and reacts to clicks
 * and field exits in between. IndlaesData fills the controls and keeps a working copy in w_; the
 * handlers then enable, clear and cross-fill controls, several of them only while Indlaest is
 * true. KWOk1Click checks dates and municipalities, writes the controls into b_.Stamdata through
 * GemData, validates them there and runs Opfoelgning on dependent data, then restores b_.Stamdata
 * and keeps accepted entries in w_. FormCloseQuery compares the entries with w_ and takes the same
 * OK path when the user keeps them.
 */
#include "tax_forms/master_data/stamdata_form.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "base/dates.h"
#include "base/exceptions.h"
#include "base/kommune_tabeller.h"
#include "base/numbers.h"
#include "base/postal_data.h"
#include "base/settings.h"
#include "base/texts.h"
#include "customer_data/felt_katalog.h"
#include "customer_data/perioder.h"
#include "customer_data/stamdata_kontrol.h"
#include "platform/application.h"
#include "platform/user_interaction.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_calc/tables/calc_params.h"
#include "tax_calc/tables/year_tables.h"
#include "tax_forms/estate/doedsbo_fil.h"
#include "tax_forms/estate/skiftet_bo.h"
#include "tax_forms/estate/skiftet_bo_regler.h"
#include "tax_forms/input/form_rutiner.h"
#include "tax_forms/input/konto_tekst.h"
#include "tax_calc/checks/check_report.h"

namespace quarel::tax_forms {

namespace cd = customer_data;
using platform::Answer;
using platform::MessageKind;

namespace {

platform::UserInteraction& UI() { return platform::userInteraction(); }

void Besked(MessageKind kind, const std::string& tekst) { UI().showMessage(kind, platform::applicationTitle(), tekst); }

Answer Spoerg(MessageKind kind, const std::string& tekst, unsigned knapper, Answer standard) {
  return UI().ask(kind, platform::applicationTitle(), tekst, knapper, standard);
}

// Strips spaces alone: tabs and line breaks stay, and a text of nothing but spaces gives an empty
// string.
std::string Trim(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// A whole number of the text, or fallback when it is none.
long Tal(const std::string& tekst, long fallback) {
  const std::string t = Trim(tekst);
  if (t.empty()) return fallback;
  char* slut = nullptr;
  const long v = std::strtol(t.c_str(), &slut, 10);
  // Characters left after the number reject the whole text: "12" gives 12, "12a" the fallback.
  return *slut == '\0' ? v : fallback;
}

// The single-byte counts: 0 to 255; anything else stores 0.
std::uint8_t Byte(const std::string& tekst) {
  const long v = Tal(tekst, 0);
  return v >= 0 && v <= 255 ? static_cast<std::uint8_t>(v) : 0;
}

base::DayNo DagAf(const std::string& tekst) {
  // A negative day number means the text is no date; it is stored as 0, which DatoTekst shows as
  // "..".
  const std::int32_t d = base::StrToDayNo(tekst);
  return d < 0 ? 0 : static_cast<base::DayNo>(d);
}

std::string Cut(const std::string& s, std::size_t n) { return tax_calc::Klip(s, n); }

// While it lives, the calculation parameters are set without telling of missing church rates.
class KirkesatsTavs {
 public:
  // The earlier setting is remembered and put back, so one guard inside another does not turn the
  // messages on again too early.
  explicit KirkesatsTavs(tax_calc::Beregning& b) : b_(b), foer_(b.KirkeSatsTavs) { b_.KirkeSatsTavs = true; }
  ~KirkesatsTavs() { b_.KirkeSatsTavs = foer_; }
  KirkesatsTavs(const KirkesatsTavs&) = delete;
  KirkesatsTavs& operator=(const KirkesatsTavs&) = delete;

 private:
  tax_calc::Beregning& b_;
  bool foer_;
};

bool ErDigits(const std::string& s) {
  // std::isdigit is undefined for negative values, hence the unsigned char: bytes of Danish
  // letters may be negative as plain char.
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

std::string DatoTekst(base::DayNo dag) { return dag == 0 ? ".." : base::DayNoToStr(dag, ".", true); }

bool GyldigFoedselsdato(const std::string& tekst) {
  if (tekst.size() < 6) return false;
  std::string t = tekst.substr(0, 6);
  const std::string aar = t.substr(4, 2);
  if (!ErDigits(aar)) return false;
  // Two-digit years below 20 are taken as 20xx: "010115" becomes "01012015". From 20 up the text
  // goes to StrToDMY as it stands.
  if (std::stoi(aar) < 20) t.insert(4, "20");
  int d = 0, m = 0, y = 0;
  return base::StrToDMY(t, d, m, y);
}

std::string AlderTekst(const std::string& cpr, base::DayNo referencedato) {
  if (Trim(cpr).empty()) return {};
  return "Alder: " + std::to_string(cd::AlderVedDato(referencedato, cpr)) + " år";
}

std::string PensionistTekst(const std::string& cpr, base::DayNo referencedato) {
  // The limit is 65 for code 'A' and 67 for other codes. Below it the person gets the general
  // text, from that age on the text that names the limit.
  const int pensionsalder = cd::PensionKodeFraCpr(cpr) == 'A' ? 65 : 67;
  if (cd::AlderVedDato(referencedato, cpr) < pensionsalder) return "Efterlønsmodtager eller førtidspensionist";
  return "Efterlønsmodtager mv. før " + std::to_string(pensionsalder) + "-årsdagen";
}

std::string StamdataFejlTekst(std::uint16_t fejlNr, const std::string& t1, const std::string& t2,
                              const std::string& t3) {
  return "Fejl nr: " + std::to_string(fejlNr) + "\r\n\n" + t1 + t2 + t3 + ". " + "\r\n\n" +
         "Ønsker du at acceptere de indtastede data alligevel?";
}

StamdataForm::StamdataForm(tax_calc::Beregning& beregning, SkiftetBo& bo, StamdataOmgivelser& omgivelser,
                           bool endeligeSatser, double begrPctStd, std::uint16_t aar,
                           base::TPostByKomLink* postlink1, base::TPostByKomLink* postlink2)
    : b_(beregning),
      bo_(bo),
      omg_(omgivelser),
      endeligeSatser_(endeligeSatser),
      begrPctStd_(begrPctStd),
      aar_(aar),
      link1_(postlink1),
      link2_(postlink2) {
  side2Aktiv = false;
  btnKommunerettelseSynlig = !endeligeSatser_;
  p1.selvDef.synlig = p2.selvDef.synlig = false;
  p1.begrDelAarOmregning.aktiv = p2.begrDelAarOmregning.aktiv = false;
  p1.begrPct.aktiv = p2.begrPct.aktiv = false;
  chkSammeAdresse.valgt = true;
  // The form makes its own four boxes per person, so it works before real ones are supplied.
  // bokse_ holds plain pointers to the boxes in use; egneBokse_ keeps ownership of the built-in
  // ones even after BrugBokse has replaced them.
  for (std::size_t i = 0; i < 2; ++i) {
    egneBokse_[i][base::pbkPostNr] = std::make_unique<base::TPostNrComboBox>();
    egneBokse_[i][base::pbkByNavn] = std::make_unique<base::TByNavnComboBox>();
    egneBokse_[i][base::pbkKomNavn] = std::make_unique<base::TKomNavnComboBox>();
    egneBokse_[i][base::pbkKomNr] = std::make_unique<base::TKomNrComboBox>();
    for (std::size_t k = 0; k < 4; ++k) bokse_[i][k] = egneBokse_[i][k].get();
  }
}

// The array is indexed with the pbk constants and person is 1 or 2. Only pointers are copied, so
// the boxes have to live as long as the form uses them. Call this before IndlaesData, which links
// the boxes and sets their change handlers.
void StamdataForm::BrugBokse(int person, const std::array<base::TBaseComboBox*, 4>& bokse) {
  bokse_[static_cast<std::size_t>(person - 1)] = bokse;
}

// Undoes what IndlaesData attached. The change handlers capture this form, so a box that outlives
// it would otherwise call into a closed form on its next change.
void StamdataForm::FormClose() {
  Indlaest = false;
  for (int person = 1; person <= 2; ++person) {
    if (Link(person) != nullptr) Link(person)->UnlinkBoxes();
    for (int k = 0; k < 4; ++k) {
      Boks(person, k).OnChange = nullptr;
      Boks(person, k).SetLink(nullptr);
    }
  }
}

// ---- rates and municipalities

void StamdataForm::VisSatser(int person, double begrPct, double kirkePct, double komPct) {
  // Mind the parameter order: limited liability, church, municipal. In the record Pct1 is the
  // municipal rate and Pct2 the church rate, so calls pass BegrPct, Pct2, Pct1. Swapped arguments
  // would compile and show the wrong rates.
  PersonKontroller& p = P(person);
  p.kommuneSats = base::FormatReal(6, 2, true, komPct);
  p.kirkeSats = base::FormatReal(6, 2, true, kirkePct);
  p.begrPct.tekst = base::FormatReal(6, 2, true, begrPct);
}

// The zeros go in first, so a person without a link, a municipality without rates and a year
// without rates end with "0,00" instead of the previous municipality's rates. The
// limited-liability text is left alone in those cases.
void StamdataForm::HentKommuneSatser(int person, std::uint16_t komNr) {
  PersonKontroller& p = P(person);
  p.kommuneSats = p.kirkeSats = "0,00";
  const base::TPostByKomLink* link = Link(person);
  if (link == nullptr) return;
  const base::TSatserObj* satser = nullptr;
  try {
    satser = link->GetSatser(komNr, link->AppYear());
  } catch (const base::EIngenSkattesatser&) {
    // Absent rates are no error at this point: they are handled like a null result.
    satser = nullptr;
  }
  if (satser != nullptr) VisSatser(person, begrPctStd_, satser->KirkePct, satser->KomPct);
}

// Without a link a name counts as unknown, and KontrollerKommuner then warns about it.
std::uint16_t StamdataForm::KomNrAfNavn(int person, const std::string& navn) const {
  const base::TPostByKomLink* link = Link(person);
  return link == nullptr ? base::kUkendtNr : link->GetKomNr(navn);
}

void StamdataForm::KommuneNavnAendret(int person) {
  PersonKontroller& p = P(person);
  // Self-defined rates have to survive a change of municipality, so nothing is looked up while
  // they are in force.
  if (p.selvDef.valgt) return;
  const std::uint16_t nr = KomNrAfNavn(person, BoksTekst(person, base::pbkKomNavn));
  if (person == 2) w_.SetSkatKomNr(2, nr);
  HentKommuneSatser(person, nr);
}

void StamdataForm::KommuneNrAendret(int person) {
  PersonKontroller& p = P(person);
  if (p.selvDef.valgt) return;
  HentKommuneSatser(person, Boks(person, base::pbkKomNr).GetNumber());
}

void StamdataForm::KontrollerKommuner() {
  const auto tjek = [&](int person, const std::string& advarsel) {
    PersonKontroller& p = P(person);
    if (KomNrAfNavn(person, BoksTekst(person, base::pbkKomNavn)) != base::kUkendtNr) return;
    Besked(MessageKind::Warning, advarsel);
    // The tie between postal code and municipality is cut before number 0 goes in, so that the
    // postal code does not decide the municipality again.
    p.autoKommune.valgt = false;
    chkAutoKommuneClick(person);
    Boks(person, base::pbkKomNr).UserEdit("0");
    const std::string navn = Link(person) != nullptr ? Link(person)->GetKomNavn(0) : std::string();
    if (!navn.empty()) Boks(person, base::pbkKomNavn).SelectText(navn);
    // Called directly so that the rates shown follow the new name; self-defined rates still stay
    // as they are.
    KommuneNavnAendret(person);
  };
  tjek(1, "Den angivne skattekommune for Person 1 er ikke fundet. \r\nDer vælges gennemsnitskommune!");
  // Person 2 is checked only with an address of their own. With a shared one GemData copies the
  // municipality from person 1, who has just been checked.
  if (chkSammeAdresse.aktiv && !chkSammeAdresse.valgt)
    tjek(2, "Den angivne skattekommune for Person 2 er ikke fundet. \r\nDer vælges gennemsnitskommune");
}

void StamdataForm::InitBokse(int person, std::int32_t postNr, const std::string& by, const std::string& komNavn,
                             std::uint16_t komNr) {
  if (Link(person) == nullptr) return;
  // Numbers outside 1 to kUkendtNr - 1 reach the boxes as 0, since the boxes take an unsigned
  // 16-bit number.
  const auto nr = postNr > 0 && postNr < base::kUkendtNr ? static_cast<std::uint16_t>(postNr) : std::uint16_t{0};
  Link(person)->InitControls(nr, by, komNavn, komNr);
  // The number from the record is kept together with the text the box shows for it. GemData
  // returns that number while the text is unchanged, so opening and storing a customer does not
  // turn an unusual postal code into 0.
  indlaestPostNr_[static_cast<std::size_t>(person - 1)] = IndlaestPostNr{postNr, BoksTekst(person, base::pbkPostNr)};
}

// The rates as text in the order municipal, church, limited liability, the field order of the
// rates dialog. Outer spaces go and a point becomes a comma: " 25.10" gives "25,10".
std::array<std::string, 3> StamdataForm::SatsTekster(int person) const {
  const PersonKontroller& p = P(person);
  const auto komma = [](std::string s) {
    s = Trim(s);
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
  };
  return {komma(p.kommuneSats), komma(p.kirkeSats), komma(p.begrPct.tekst)};
}

// Puts a person's own rates in force. They go into w_ at once and not first at OK, because
// BegrSkplChkClick reads them there. The box is made visible as well as ticked, since the person
// loop of GemData stores the mark only when both hold.
void StamdataForm::SelvDefSatser(int person, double komPct, double kirkePct, double begrPct) {
  w_.SetPct1(person, komPct);
  w_.SetPct2(person, kirkePct);
  w_.SetBegrPct(person, begrPct);
  w_.SetSelvDef(person, true);
  P(person).selvDef.synlig = P(person).selvDef.valgt = true;
  VisSatser(person, begrPct, kirkePct, komPct);
}

void StamdataForm::chkSelvDefClick(int person) {
  PersonKontroller& p = P(person);
  // Only the removal of a tick is handled here; the tick itself is set by SelvDefSatser. With a
  // shared address person 2 has no choice of their own, so a click there does nothing.
  if (!Indlaest || p.selvDef.valgt) return;
  if (person == 2 && chkSammeAdresse.valgt) return;
  const std::string spm = person == 1 ? "Ønsker du at overskrive de tidligere selvdefinerede skattesatser?"
                                      : "Ønsker du at overskrive de selvdefinerede skattesatser?";
  // The box has already lost its tick when this runs, so an answer other than Yes has to put it
  // back.
  if (Spoerg(MessageKind::Information, spm, platform::Yes | platform::No, Answer::No) != Answer::Yes) {
    p.selvDef.valgt = true;
    return;
  }
  w_.SetSelvDef(person, false);
  p.selvDef.synlig = false;
  w_.SetBegrPct(person, begrPctStd_);
  const std::uint16_t nr = Boks(person, base::pbkKomNr).GetNumber();
  HentKommuneSatser(person, nr);
  // With a shared address the rates of person 2 follow those of person 1 and are looked up for the
  // same municipality.
  if (person == 1 && chkSammeAdresse.valgt) HentKommuneSatser(2, nr);
}

void StamdataForm::chkAutoKommuneClick(int person) {
  if (Link(person) != nullptr) Link(person)->SetKomLinkToPostBy(P(person).autoKommune.valgt);
}

// ---- loading

void StamdataForm::IndlaesData(const cd::StamdataRecType& rec) {
  // The boxes are linked and the links activated before data goes in, because InitBokse fills the
  // boxes through the link further down. A person without a link is skipped and keeps unlinked
  // boxes.
  for (int person = 1; person <= 2; ++person) {
    base::TPostByKomLink* link = Link(person);
    if (link == nullptr) continue;
    for (int k = 0; k < 4; ++k) Boks(person, k).SetLink(link);
    link->ActivateLink();
    Boks(person, base::pbkKomNavn).OnChange = [this, person] { KommuneNavnAendret(person); };
    Boks(person, base::pbkKomNr).OnChange = [this, person] { KommuneNrAendret(person); };
  }
  // The working copy is also the old state that KWOk1Click hands to Opfoelgning, which finds out
  // from it what the user has changed.
  w_ = rec;
  indlaestPostNr_ = {};
  // False while the controls are filled, so that the click handlers called below leave out their
  // questions and the changes meant for a user's click. It becomes true once everything is in
  // place.
  Indlaest = false;
  DoedGruppeTitel = " Dødsfald i indkomståret " + Aarstekst() + " ";
  const std::string fil = omg_.KundeFil();
  Titel = fil.empty() ? "Stamdata" : "Stamdata for " + fil.substr(fil.find_last_of('/') + 1);

  for (int person = 1; person <= 2; ++person) {
    PersonKontroller& p = P(person);
    VisSatser(person, w_.BegrPct(person), w_.Pct2(person), w_.Pct1(person));
    p.navn.tekst = w_.Navn(person);
    p.cpr.tekst = w_.CprNr(person) == 0 ? std::string() : base::CprLongToStr(w_.CprNr(person));
    p.alder = w_.CprNr(person) == 0 ? std::string() : AlderTekst(p.cpr.tekst, static_cast<base::DayNo>(w_.RegnskPerTil()));
    if (!p.cpr.tekst.empty()) p.efterloenTekst = PensionistTekst(p.cpr.tekst, static_cast<base::DayNo>(w_.RegnskPerTil()));
    p.tastSelv.tekst = w_.TastSelv(person);
    p.boern.tekst = std::to_string(w_.AntalBarn(person));
    p.kvartaler.tekst = std::to_string(w_.KvartalerEnligForsoerger(person));
    p.efterloen.valgt = w_.FEftLonForPens(person);
    p.kirke.valgt = w_.Medlem(person);
    // Index 0 means that the rule is not used, so the kinds are shifted by one: kind 0 is index 1.
    // GemData reverses the shift.
    p.pgf48E.indeks = w_.Pgf48E(person) ? w_.Pgf48EArt(person) + 1 : 0;
    p.kirkeIndUd = "Person " + std::to_string(person) + (w_.Medlem(person) ? " indmeldt den" : " udmeldt den");
    p.delAarStart.tekst = DatoTekst(w_.SkplStart(person));
    p.delAarSlut.tekst = DatoTekst(w_.SkplSlut(person));
    p.psl14.indeks = w_.OmregningP14(person);
    p.kirkeSkift.tekst = DatoTekst(w_.IndUdMeldtDato(person));
    p.telefon.tekst = w_.Tlf(person);
    p.selvDef.valgt = p.selvDef.synlig = w_.SelvDef(person);
    p.doedDato.tekst = DatoTekst(w_.DoedDato(person));
    p.skaeringsDato.tekst = DatoTekst(w_.SkaeringsDato(person));
    // Stored values count from 1 and the list from 0. A value outside the list is clamped, so a
    // stored 0 shows as the first item; the value itself is remembered further down for GemData.
    p.efterlev.indeks = std::clamp<int>(w_.FEfterLevTilEP(person) - 1, 0, 2);
  }
  chkSammeAdresse.valgt = w_.SammeAdrSom1();
  chkSamlevUltimo.valgt = w_.SamlevAegte();
  chkGiftIAar.valgt = w_.Nygift();
  // A tick set from code runs its handler only when it changes the box.
  const bool begrFoer = BegrSkplChk.valgt;
  BegrSkplChk.valgt = w_.FBegrSkpl();
  if (BegrSkplChk.valgt != begrFoer) BegrSkplChkClick();
  cbPgf48EClick();
  RegnStart.tekst = DatoTekst(static_cast<base::DayNo>(w_.RegnskPerFra()));
  RegnSlut.tekst = DatoTekst(static_cast<base::DayNo>(w_.RegnskPerTil()));
  DodPersonRadio.indeks = std::clamp<int>(w_.DodPerson() - 1, 0, 3);
  BoetRadio.indeks = std::clamp<int>(w_.DodSkifte() - 1, 0, 1);
  SamlivRadio.indeks = std::clamp<int>(w_.DodSamliv() - 1, 0, 1);
  // The click handler is run for its enabling of fields alone. While laeserBoArt_ is true it
  // returns before the question about a tax-exempt estate, which would otherwise appear on merely
  // opening such a customer.
  laeserBoArt_ = true;
  skiftetBoArtRadio.indeks = std::clamp<int>(w_.SkiftetBoArt() - 1, 0, 1);
  skiftetBoArtRadioClick();
  laeserBoArt_ = false;
  GiftIAarDodChk.valgt = w_.DodGift();

  // A civil status outside 1 to 3 loads as 0: none of the three button handlers runs, and GemData
  // then leaves the stored status as it is.
  civil = w_.CivilSt() >= 1 && w_.CivilSt() <= 3 ? w_.CivilSt() : 0;
  // Has to be set before the button handlers. RetCivil takes a disabled box as the sign that the
  // customer was single until now and would reset person 2's name, CPR number and other personal
  // entries.
  chkSammeAdresse.aktiv = civil != kRbUgift;
  if (civil == kRbGift) rbGiftClick();
  if (civil == kRbSamboende) rbSamboendeClick();
  if (civil == kRbUgift) rbUgiftClick();
  BeregnDelaarsstatus();
  chkSammeAdresse.valgt = w_.SammeAdrSom1() && civil != kRbUgift;
  side2Aktiv = chkSammeAdresse.aktiv && !chkSammeAdresse.valgt;
  adresseSide = 0;

  const bool enlig = civil == kRbUgift;
  p2.kirkeSkift.aktiv = p2.delAarStart.aktiv = p2.delAarSlut.aktiv = p2.efterlev.aktiv = !enlig;
  // A choice already stored keeps the list usable even for a single customer, so that it can still
  // be removed.
  p2.pgf48E.aktiv = (p2.pgf48E.aktiv && !enlig) || p2.pgf48E.indeks != 0;
  chkSamlevUltimo.aktiv = chkGiftIAar.aktiv = civil == kRbGift;
  // DodPerson 1 is nobody deceased, matching index 0 of the radio. The call also copies the date
  // of death of a deceased person to the end of the tax liability.
  SaetDoedsboFelter(w_.DodPerson() != 1, DodPersonRadio.indeks);

  for (int i = 0; i < 4; ++i) {
    p1.adresse[static_cast<std::size_t>(i)].tekst = i == 0   ? w_.Adresse1(1)
                                                    : i == 1 ? w_.Adresse2(1)
                                                    : i == 2 ? w_.Adresse3(1)
                                                             : w_.Adresse4(1);
  }
  revisor1Navn.tekst = w_.Revisor1Navn();
  revisor1Titel.tekst = w_.Revisor1Titel();
  revisor2Navn.tekst = w_.Revisor2Navn();
  revisor2Titel.tekst = w_.Revisor2Titel();
  // The municipality follows the postal code only when the record holds both a postal code and a
  // town.
  p1.autoKommune.valgt = w_.Autokomm(1) && w_.PostNr(1) != 0 && !w_.PostBy(1).empty();
  if (!w_.SammeAdrSom1()) VisAdresseP2();
  chkAutoKommuneClick(1);

  // A municipality number the link does not know gives a name that does not lead back to a known
  // number. The boxes are then filled from the postal code alone, instead of pairing the town with
  // an unknown municipality.
  const std::string navn1 = link1_ != nullptr ? link1_->GetKomNavn(w_.SkatKomNr(1)) : std::string();
  if (link1_ == nullptr || link1_->GetKomNr(navn1) == base::kUkendtNr)
    InitBokse(1, w_.PostNr(1), {}, {}, 0);
  else
    InitBokse(1, w_.PostNr(1), w_.PostBy(1), navn1, w_.SkatKomNr(1));

  // Restored this late because BegrSkplChkClick and the civil status handlers above can clear or
  // disable these boxes. A stored tick keeps its box usable, except for person 2 of a single
  // customer.
  for (int person = 1; person <= 2; ++person) {
    Afkrydsning& c = P(person).begrDelAarOmregning;
    c.valgt = w_.BegrDelAarOmregning(person);
    c.aktiv = (c.aktiv || c.valgt) && (person == 1 || !enlig);
  }
  // Keeps each list's index beside the value it was read from. A stored 0 and a stored 1 both show
  // as index 0, which on its own would be saved as 1; with the pair GemData can write the 0 back
  // while the lists are untouched.
  indlaestDoedsbo_ = {IndlaestValg{DodPersonRadio.indeks, w_.DodPerson()},
                      IndlaestValg{BoetRadio.indeks, w_.DodSkifte()}, IndlaestValg{SamlivRadio.indeks, w_.DodSamliv()},
                      IndlaestValg{skiftetBoArtRadio.indeks, w_.SkiftetBoArt()}};
  for (int person = 1; person <= 2; ++person)
    indlaestEfterlev_[static_cast<std::size_t>(person - 1)] =
        IndlaestValg{P(person).efterlev.indeks, w_.FEfterLevTilEP(person)};
  Indlaest = true;
  OpdaterFarver();
}

// Loads the separate address of person 2. IndlaesData calls it only when the address is not
// shared.
void StamdataForm::VisAdresseP2() {
  for (int i = 0; i < 4; ++i) {
    p2.adresse[static_cast<std::size_t>(i)].tekst = i == 0   ? w_.Adresse1(2)
                                                    : i == 1 ? w_.Adresse2(2)
                                                    : i == 2 ? w_.Adresse3(2)
                                                             : w_.Adresse4(2);
  }
  p2.telefon.tekst = w_.Tlf(2);
  p2.selvDef.valgt = p2.selvDef.synlig = w_.SelvDef(2);
  p2.autoKommune.valgt = w_.Autokomm(2);
  chkAutoKommuneClick(2);
  const std::string navn = link2_ != nullptr ? link2_->GetKomNavn(w_.SkatKomNr(2)) : std::string();
  InitBokse(2, w_.PostNr(2), w_.PostBy(2), navn, w_.SkatKomNr(2));
}

void StamdataForm::FormShow() {
  Indlaest = true;
  // From here on the civil status handlers may also move the focus; during loading they must not,
  // as the window is not shown yet.
  vist_ = true;
  side = StamdataSide::Adresse;
}

void StamdataForm::FormActivate() {
  if (side != StamdataSide::Adresse) return;
  // The handler for the current status is run again to bring the enabled fields in line with it.
  // It also sets the part-year conversion box of person 2, so both boxes are saved and put back. A
  // loaded single customer gets no question, because HarPerson2Data answers false while the
  // shared-address box is disabled.
  const Afkrydsning gemt1 = p1.begrDelAarOmregning, gemt2 = p2.begrDelAarOmregning;
  if (civil == kRbGift) rbGiftClick();
  if (civil == kRbSamboende) rbSamboendeClick();
  if (civil == kRbUgift) rbUgiftClick();
  p1.begrDelAarOmregning = gemt1;
  p2.begrDelAarOmregning = gemt2;
}

// ---- comparing and storing

bool StamdataForm::ErAendret(const cd::StamdataRecType& r) const {
  // Compares w_ with r but skips what does not apply: with CivilSt 2 the personal and period
  // fields of person 2 do not count, and with a shared address neither does that person's address.
  // The tests of w decide this, so a change of civil status has to be caught first.
  const cd::StamdataRecType& w = w_;
  if (w.CivilSt() != r.CivilSt()) return true;
  const auto personfelter = [&](int p) {
    return w.CprNr(p) != r.CprNr(p) || w.Navn(p) != r.Navn(p) || w.TastSelv(p) != r.TastSelv(p) ||
           w.AntalBarn(p) != r.AntalBarn(p) || w.KvartalerEnligForsoerger(p) != r.KvartalerEnligForsoerger(p) ||
           w.Medlem(p) != r.Medlem(p) || w.FEftLonForPens(p) != r.FEftLonForPens(p);
  };
  if (personfelter(1)) return true;
  if (w.CivilSt() != 2 && personfelter(2)) return true;
  const auto adresse = [&](int p) {
    if (w.Adresse1(p) != r.Adresse1(p) || w.Adresse2(p) != r.Adresse2(p) || w.Adresse3(p) != r.Adresse3(p) ||
        w.Adresse4(p) != r.Adresse4(p) || w.PostNr(p) != r.PostNr(p) || w.PostBy(p) != r.PostBy(p))
      return true;
    // 999 waits for the municipality change and stands for the 0 stored before it.
    if (w.SkatKomNr(p) != r.SkatKomNr(p) && !(w.SkatKomNr(p) == 999 && r.SkatKomNr(p) == 0)) return true;
    if (w.Tlf(p) != r.Tlf(p) || w.Autokomm(p) != r.Autokomm(p) || w.SelvDef(p) != r.SelvDef(p)) return true;
    // Rates count only when they are self-defined. Looked-up rates follow from the municipality,
    // so a new rate table alone does not make the customer look changed.
    return w.SelvDef(p) && (w.Pct1(p) != r.Pct1(p) || w.Pct2(p) != r.Pct2(p) || w.Pct3(p) != r.Pct3(p));
  };
  if (adresse(1)) return true;
  if (!w.SammeAdrSom1() && adresse(2)) return true;
  if (w.CivilSt() != 2 && w.SammeAdrSom1() != r.SammeAdrSom1()) return true;
  if (w.CivilSt() == 1 && (w.Nygift() != r.Nygift() || w.SamlevAegte() != r.SamlevAegte())) return true;
  const auto periode = [&](int p) {
    return w.IndUdMeldtDato(p) != r.IndUdMeldtDato(p) || w.SkplStart(p) != r.SkplStart(p) ||
           w.SkplSlut(p) != r.SkplSlut(p) || w.OmregningP14(p) != r.OmregningP14(p) ||
           w.BegrDelAarOmregning(p) != r.BegrDelAarOmregning(p) || w.FEfterLevTilEP(p) != r.FEfterLevTilEP(p) ||
           w.Pgf48E(p) != r.Pgf48E(p) || w.Pgf48EArt(p) != r.Pgf48EArt(p) || w.BegrPct(p) != r.BegrPct(p);
  };
  if (w.IndUdMeldtDato(1) != r.IndUdMeldtDato(1) || w.RegnskPerFra() != r.RegnskPerFra() ||
      w.RegnskPerTil() != r.RegnskPerTil() || w.Revisor1Navn() != r.Revisor1Navn() ||
      w.Revisor1Titel() != r.Revisor1Titel() || w.Revisor2Navn() != r.Revisor2Navn() ||
      w.Revisor2Titel() != r.Revisor2Titel() || periode(1))
    return true;
  if (w.CivilSt() != 2 && periode(2)) return true;
  if (w.FBegrSkpl() != r.FBegrSkpl()) return true;
  if (w.DodPerson() != r.DodPerson() || w.DodSkifte() != r.DodSkifte() || w.SkiftetBoArt() != r.SkiftetBoArt() ||
      w.DodSamliv() != r.DodSamliv() || w.DodGift() != r.DodGift())
    return true;
  for (int p = 1; p <= 2; ++p)
    if (w.DoedDato(p) != r.DoedDato(p) || w.SkaeringsDato(p) != r.SkaeringsDato(p) || w.PensBer(p) != r.PensBer(p) ||
        w.EndeligPct(p) != r.EndeligPct(p))
      return true;
  return false;
}

// Writes the personal fields alone; the periods, marks and address of person 2 are written by
// GemData itself. It is separate so that GemData can leave it out for a customer who was already
// single.
void StamdataForm::GemPerson2(cd::StamdataRecType& rec) const {
  rec.SetCprNr(2, base::StrToCprLong(p2.cpr.tekst));
  rec.SetNavn(2, p2.navn.tekst);
  rec.SetFEftLonForPens(2, p2.efterloen.valgt);
  rec.SetMedlem(2, p2.kirke.valgt);
  rec.SetTastSelv(2, Cut(p2.tastSelv.tekst, 20));
  rec.SetAntalBarn(2, Byte(p2.boern.tekst));
  rec.SetKvartalerEnligForsoerger(2, Byte(p2.kvartaler.tekst));
}

// Writes the controls into rec, but is more than a plain write: it can reset the controls of
// person 2, and it ends by setting the calculation parameters. The order matters, as the person
// loop still needs the old civil status of rec, which is replaced further down.
void StamdataForm::GemData(cd::StamdataRecType& rec) {
  const bool enlig = civil == kRbUgift;
  rec.SetCprNr(1, base::StrToCprLong(p1.cpr.tekst));
  rec.SetNavn(1, p1.navn.tekst);
  rec.SetTastSelv(1, Cut(p1.tastSelv.tekst, 20));
  rec.SetAntalBarn(1, Byte(p1.boern.tekst));
  rec.SetKvartalerEnligForsoerger(1, Byte(p1.kvartaler.tekst));
  for (int person = 1; person <= 2; ++person) {
    const PersonKontroller& p = P(person);
    rec.SetPgf48E(person, p.pgf48E.indeks > 0);
    // The kind is written only for an index above 0, as 0 - 1 would become 255 in a byte: index 3
    // is stored as kind 2. A single customer's record keeps the kind it had for person 2.
    if (p.pgf48E.indeks > 0 && (person == 1 || !enlig))
      rec.SetPgf48EArt(person, static_cast<std::uint8_t>(p.pgf48E.indeks - 1));
    if (person == 2) {
      // Going from two persons to one gives person 2 neutral values in both the controls and the
      // record. If rec already describes a single customer, its personal fields for person 2 stay
      // as they are.
      if (rec.CivilSt() != 2 && enlig) {
        NulstilPerson2();
        GemPerson2(rec);
      } else if (!enlig) {
        GemPerson2(rec);
      }
    } else {
      rec.SetFEftLonForPens(1, p.efterloen.valgt);
      rec.SetMedlem(1, p.kirke.valgt);
    }
    rec.SetSkplStart(person, DagAf(p.delAarStart.tekst));
    rec.SetSkplSlut(person, DagAf(p.delAarSlut.tekst));
    rec.SetOmregningP14(person, static_cast<std::uint8_t>(p.psl14.indeks));
    rec.SetBegrDelAarOmregning(person, p.begrDelAarOmregning.valgt);
    rec.SetIndUdMeldtDato(person, DagAf(p.kirkeSkift.tekst));
    rec.SetTlf(person, p.telefon.tekst);
    rec.SetSelvDef(person, p.selvDef.synlig && p.selvDef.valgt);
  }
  rec.SetSammeAdrSom1(chkSammeAdresse.valgt);
  rec.SetSamlevAegte(chkSamlevUltimo.valgt);
  rec.SetNygift(chkGiftIAar.valgt);
  rec.SetFBegrSkpl(BegrSkplChk.valgt);
  rec.SetRegnskPerFra(DagAf(RegnStart.tekst));
  rec.SetRegnskPerTil(DagAf(RegnSlut.tekst));
  const std::array<const Valgliste*, 4> doedsbo = {&DodPersonRadio, &BoetRadio, &SamlivRadio, &skiftetBoArtRadio};
  std::array<std::uint8_t, 4> boValg{};
  for (std::size_t i = 0; i < doedsbo.size(); ++i) boValg[i] = static_cast<std::uint8_t>(doedsbo[i]->indeks + 1);
  // The values read at loading go back only when all four lists still have the index they were
  // loaded with. Once one of them is changed, the four are written as index plus one, so that they
  // form one consistent set.
  if (indlaestDoedsbo_ && std::equal(doedsbo.begin(), doedsbo.end(), indlaestDoedsbo_->begin(),
                                     [](const Valgliste* l, const IndlaestValg& v) { return l->indeks == v.indeks; }))
    for (std::size_t i = 0; i < doedsbo.size(); ++i) boValg[i] = (*indlaestDoedsbo_)[i].vaerdi;
  rec.SetDodPerson(boValg[0]);
  rec.SetDodSkifte(boValg[1]);
  rec.SetDodSamliv(boValg[2]);
  // Depends on the line that stored DodPerson above: the kind of estate is written only when
  // somebody is now marked as deceased, otherwise the record keeps its old kind.
  if (rec.DodPerson() != 1) rec.SetSkiftetBoArt(boValg[3]);
  rec.SetDodGift(GiftIAarDodChk.valgt);
  if (civil != 0) rec.SetCivilSt(static_cast<std::uint8_t>(civil));
  for (int person = 1; person <= 2; ++person) {
    const PersonKontroller& p = P(person);
    // Judged person by person, unlike the four estate lists: an unchanged index gives back the
    // value read at loading, a changed one is stored as index plus one.
    const std::optional<IndlaestValg>& efterlev = indlaestEfterlev_[static_cast<std::size_t>(person - 1)];
    rec.SetFEfterLevTilEP(person, efterlev && efterlev->indeks == p.efterlev.indeks
                                      ? efterlev->vaerdi
                                      : static_cast<std::uint8_t>(p.efterlev.indeks + 1));
    rec.SetDoedDato(person, DagAf(p.doedDato.tekst));
    rec.SetSkaeringsDato(person, DagAf(p.skaeringsDato.tekst));
  }
  const auto gemAdresse = [&](int person, bool postNrSomTal) {
    const PersonKontroller& p = P(person);
    rec.SetAdresse1(person, p.adresse[0].tekst);
    rec.SetAdresse2(person, p.adresse[1].tekst);
    rec.SetAdresse3(person, p.adresse[2].tekst);
    rec.SetAdresse4(person, p.adresse[3].tekst);
    const std::string postNr = BoksTekst(person, base::pbkPostNr);
    const std::optional<IndlaestPostNr>& indlaest = indlaestPostNr_[static_cast<std::size_t>(person - 1)];
    // An unchanged text gives back the number read at loading. After a change the number of person
    // 1 is parsed from the text, with 0 for anything but a whole number, while that of person 2
    // comes from the box.
    if (indlaest && indlaest->tekst == postNr)
      rec.SetPostNr(person, indlaest->nr);
    else
      rec.SetPostNr(person, postNrSomTal ? static_cast<std::int32_t>(Tal(postNr, 0))
                                         : Boks(person, base::pbkPostNr).GetNumber());
    rec.SetPostBy(person, Cut(BoksTekst(person, base::pbkByNavn), 50));
    rec.SetAutokomm(person, p.autoKommune.valgt);
    rec.SetSKommune(person, Cut(BoksTekst(person, base::pbkKomNavn), 50));
    // The rates are read back from the texts on show, so what VisSatser last displayed is what
    // gets stored, whether it was looked up or self-defined.
    rec.SetPct1(person, base::TekstTilBeloeb(p.kommuneSats, 2));
    rec.SetPct2(person, base::TekstTilBeloeb(p.kirkeSats, 2));
    rec.SetPct3(person, 0);
    rec.SetBegrPct(person, base::TekstTilBeloeb(p.begrPct.tekst, 2));
    const std::uint16_t nr = Boks(person, base::pbkKomNr).GetNumber();
    rec.SetSkatKomNr(person, nr);
    rec.SetSkatKom(person, base::KomNrToIndex(nr));
  };
  gemAdresse(1, true);
  rec.SetRevisor1Navn(revisor1Navn.tekst);
  rec.SetRevisor1Titel(revisor1Titel.tekst);
  rec.SetRevisor2Navn(revisor2Navn.tekst);
  rec.SetRevisor2Titel(revisor2Titel.tekst);
  // With a shared address, or without a person 2, the address, municipality and rates are copied
  // from person 1. They are read from rec and not from the controls, so gemAdresse(1, true) has to
  // come first.
  if (!chkSammeAdresse.aktiv || chkSammeAdresse.valgt) {
    rec.SetAdresse1(2, rec.Adresse1(1));
    rec.SetAdresse2(2, rec.Adresse2(1));
    rec.SetAdresse3(2, rec.Adresse3(1));
    rec.SetAdresse4(2, rec.Adresse4(1));
    rec.SetAutokomm(2, rec.Autokomm(1));
    rec.SetSkatKom(2, rec.SkatKom(1));
    rec.SetPostNr(2, rec.PostNr(1));
    rec.SetPostBy(2, rec.PostBy(1));
    rec.SetPct1(2, rec.Pct1(1));
    rec.SetPct2(2, rec.Pct2(1));
    rec.SetPct3(2, rec.Pct3(1));
    rec.SetBegrPct(2, rec.BegrPct(1));
    rec.SetSelvDef(2, rec.SelvDef(1));
    rec.SetTlf(2, rec.Tlf(1));
    rec.SetSKommune(2, rec.SKommune(1));
    rec.SetSkatKomNr(2, rec.SkatKomNr(1));
    rec.SetKommuneNr(2, rec.KommuneNr(1));
  } else {
    gemAdresse(2, false);
    rec.SetSelvDef(2, p2.selvDef.valgt);
  }
  // The parameters are set from the customer's record in b_. When rec is that record the new
  // entries take effect at once; when rec is w_ the entries do not influence them.
  tax_calc::SaetBeregningsParametre(b_);
}

// ---- field exits

void StamdataForm::CprFeltForladt(int person) {
  // Completes a birth date to a full CPR number or refuses the text. Up to 5 characters are
  // refused; 6 that form a date get "0000" added, so "010170" becomes "0101700000". With 7 to 9
  // the user may have the tail replaced by "0000", and from 10 on just the date part is checked.
  Tekstfelt& felt = P(person).cpr;
  std::string s = Trim(felt.tekst);
  if (s.empty()) return;
  const std::string navn = person == 1 ? "edtCprnrP1" : "edtCprnrP2";
  const auto formatfejl = [&] {
    // The mark is what stops the next page change in SkiftSide and the next OK in KWOk1Click.
    SkiftNaegtet = true;
    Besked(MessageKind::Error, "Fødselsdato-format er forkert (DDMMÅÅ).");
    Fokus = navn;
  };
  const std::size_t n = s.size();
  if (n <= 5) {
    formatfejl();
  } else if (n == 6) {
    if (GyldigFoedselsdato(s))
      s += "0000";
    else
      formatfejl();
  } else if (n <= 9) {
    if (!GyldigFoedselsdato(s.substr(0, 6))) {
      formatfejl();
    } else if (Spoerg(MessageKind::Error,
                      "Der er fejl i det indtastede CPR-nummer. \r\nØnsker du at afslutte CPR-nummer med '0000'?",
                      platform::Yes | platform::No, Answer::Yes) == Answer::Yes) {
      s = s.substr(0, 6) + "0000";
    } else {
      SkiftNaegtet = true;
      Fokus = navn;
    }
  } else if (!GyldigFoedselsdato(s.substr(0, 6))) {
    formatfejl();
  }
  // Reached after a refusal too, so the age and the pension text fit the text on show.
  felt.tekst = s;
  CprAendret(person);
}

void StamdataForm::CprAendret(int person) {
  PersonKontroller& p = P(person);
  // The age is counted at the period end held in w_, so an end date just typed has no effect on it
  // until the entries are stored there.
  const auto ref = static_cast<base::DayNo>(w_.RegnskPerTil());
  p.alder = AlderTekst(p.cpr.tekst, ref);
  if (!Trim(p.cpr.tekst).empty()) p.efterloenTekst = PensionistTekst(p.cpr.tekst, ref);
}

// Ties each date field to its control and to the name used for moving the focus. The flag tells a
// start date from an end date and so decides what an empty field becomes: the first day of the
// income year or the last.
StamdataForm::DatoTekstfelt StamdataForm::Felt(DatoFelt felt) {
  switch (felt) {
    case DatoFelt::DelAar1Start: return {p1.delAarStart, "DelAar1Start", true};
    case DatoFelt::DelAar2Start: return {p2.delAarStart, "DelAar2Start", true};
    case DatoFelt::KirkeSkift1: return {p1.kirkeSkift, "KirkeSkift1", true};
    case DatoFelt::KirkeSkift2: return {p2.kirkeSkift, "KirkeSkift2", true};
    case DatoFelt::RegnStart: return {RegnStart, "RegnStart", true};
    case DatoFelt::DelAar1Slut: return {p1.delAarSlut, "DelAar1Slut", false};
    case DatoFelt::DelAar2Slut: return {p2.delAarSlut, "DelAar2Slut", false};
    case DatoFelt::RegnSlut: return {RegnSlut, "RegnSlut", false};
    case DatoFelt::DoedDatoPerson1: return {p1.doedDato, "DoedDatoPerson1", false, StamdataSide::Doedsbo};
    case DatoFelt::DoedDatoPerson2: return {p2.doedDato, "DoedDatoPerson2", false, StamdataSide::Doedsbo};
    case DatoFelt::SkaeringsDatoPerson1: return {p1.skaeringsDato, "SkaeringsDatoPerson1", false, StamdataSide::Doedsbo};
    case DatoFelt::SkaeringsDatoPerson2: return {p2.skaeringsDato, "SkaeringsDatoPerson2", false, StamdataSide::Doedsbo};
  }
  throw std::logic_error("no such date field");
}

void StamdataForm::DatoFeltForladt(DatoFelt felt) {
  const DatoTekstfelt f = Felt(felt);
  const std::string aar = Aarstekst();
  // The one reading of a date left in a field of the tax return's windows.
  const NormaliseretDato dato = NormaliserDato(f.felt.tekst, aar_);
  // The refusal sets the focus and the mark but does not return, so the text and the part-year
  // status are still updated below.
  if (!dato.gyldig) {
    VisDatoFormatFejlBlank(aar);
    SkiftNaegtet = true;
    Fokus = f.navn;
  }
  // An empty field gets the first or the last day of the income year.
  f.felt.tekst = dato.gyldig && dato.tekst.empty() ? (f.start ? "01.01." : "31.12.") + aar : dato.tekst;
  // For a deceased person the date of death is also the end of the tax liability. It is copied
  // before the part-year status is worked out, because that is judged from the end date.
  KopierDoedsdatoTilSlutdato(DodPersonRadio.indeks);
  BeregnDelaarsstatus();
}

// Reads the enabled date fields as if they had just been left and stops at the first refusal,
// turning to the page of that field with SkiftNaegtet still set. Empty fields get their default
// date on the way. SkiftNaegtet has to be false on entry, or the first enabled field would be
// reported as refused; KWOk1Click tests it beforehand.
bool StamdataForm::KontrollerDatofelter() {
  for (const DatoFelt felt :
       {DatoFelt::KirkeSkift1, DatoFelt::KirkeSkift2, DatoFelt::RegnStart, DatoFelt::RegnSlut, DatoFelt::DelAar1Start,
        DatoFelt::DelAar1Slut, DatoFelt::DelAar2Start, DatoFelt::DelAar2Slut, DatoFelt::DoedDatoPerson1,
        DatoFelt::SkaeringsDatoPerson1, DatoFelt::DoedDatoPerson2, DatoFelt::SkaeringsDatoPerson2}) {
    const DatoTekstfelt f = Felt(felt);
    if (!f.felt.aktiv) continue;
    DatoFeltForladt(felt);
    if (!SkiftNaegtet) continue;
    side = f.side;
    return false;
  }
  return true;
}

void StamdataForm::BeregnDelaarsstatus() {
  const std::string start = "01.01." + Aarstekst(), slut = "31.12." + Aarstekst();
  // Index 1 is person 1 deceased, 2 person 2 and 3 both; a deceased person does not count as
  // part-year here. Others do when their dates differ from 01.01. to 31.12. of the income year.
  // The comparison is made on text, so "1.1." in place of "01.01." would count as a part-year;
  // DatoFeltForladt normalises the dates beforehand.
  const int d = DodPersonRadio.indeks;
  Delaar1 = d != 1 && d != 3 && (p1.delAarStart.tekst != start || p1.delAarSlut.tekst != slut);
  Delaar2 = civil != kRbUgift && d != 2 && d != 3 && (p2.delAarStart.tekst != start || p2.delAarSlut.tekst != slut);
  p1.psl14.aktiv = Delaar1 && !BegrSkplChk.valgt;
  p2.psl14.aktiv = Delaar2 && !BegrSkplChk.valgt;
}

void StamdataForm::DelAarDatoChange() {
  if (base::StrToDayNo(p1.delAarStart.tekst) != -1 && base::StrToDayNo(p1.delAarSlut.tekst) != -1)
    BeregnDelaarsstatus();
  if (!Indlaest) return;
  for (int person = 1; person <= 2; ++person) {
    Afkrydsning& c = P(person).begrDelAarOmregning;
    const bool delaar = person == 1 ? Delaar1 : Delaar2;
    // A tick can be lost here but not gained: it falls away when the person is no longer part-year
    // or the limited tax liability ends. The box opens again once both conditions hold.
    c.valgt = c.valgt && delaar && BegrSkplChk.valgt;
    c.aktiv = c.valgt || (delaar && BegrSkplChk.valgt);
  }
}

void StamdataForm::BegrSkplChkClick() {
  // Leaving limited tax liability puts the standard percentage back in w_ for both persons. The
  // rates on show are refreshed only for a person without self-defined rates.
  if (!BegrSkplChk.valgt) {
    for (int person = 1; person <= 2; ++person) {
      w_.SetBegrPct(person, begrPctStd_);
      if (!w_.SelvDef(person)) VisSatser(person, w_.BegrPct(person), w_.Pct2(person), w_.Pct1(person));
    }
  }
  p1.begrPct.aktiv = p2.begrPct.aktiv = BegrSkplChk.valgt;
  // The conversion boxes below are enabled from Delaar1 and Delaar2, so these have to be worked
  // out anew first.
  BeregnDelaarsstatus();
  p1.begrDelAarOmregning.aktiv = Delaar1 && BegrSkplChk.valgt;
  if (!p1.begrDelAarOmregning.aktiv) p1.begrDelAarOmregning.valgt = false;
  p2.begrDelAarOmregning.aktiv = Delaar2 && BegrSkplChk.valgt;
  if (!p2.begrDelAarOmregning.aktiv && !(civil == kRbUgift && side == StamdataSide::Adresse))
    p2.begrDelAarOmregning.valgt = false;
}

void StamdataForm::cbPgf48EClick() { BegrSkplChk.aktiv = true; }

// ---- civil status

void StamdataForm::RetCivil(int knap) {
  // Shared by married and cohabiting. A disabled shared-address box means that the customer was
  // single until now, so person 2 starts with neutral values and the address of person 1.
  if (!chkSammeAdresse.aktiv) {
    NulstilPerson2();
    chkSammeAdresse.valgt = chkSammeAdresse.aktiv = true;
  }
  if (Indlaest) {
    if (knap == kRbGift) {
      // A closed box shows that the customer was not married before; living together at the end of
      // the year is then ticked as the default. If it is already open, the user's own choice is
      // kept.
      if (!chkSamlevUltimo.aktiv) {
        chkGiftIAar.aktiv = true;
        chkSamlevUltimo.valgt = chkSamlevUltimo.aktiv = true;
      }
      if (DodPersonRadio.indeks != 0) SamlivRadio.aktiv = true;
    } else {
      chkSamlevUltimo.valgt = chkSamlevUltimo.aktiv = false;
      chkGiftIAar.valgt = chkGiftIAar.aktiv = false;
      SamlivRadio.aktiv = false;
    }
    AktiverPerson2(true);
  }
  p2.kirkeSkift.aktiv = p2.delAarStart.aktiv = true;
  // The end date of person 2 stays locked when that person is deceased (index 2 or 3), because it
  // is then copied from the date of death.
  p2.delAarSlut.aktiv = DodPersonRadio.indeks == 0 || DodPersonRadio.indeks == 1;
  p2.psl14.aktiv = p2.efterlev.aktiv = true;
  BeregnDelaarsstatus();
  p2.begrDelAarOmregning.aktiv = (BegrSkplChk.valgt && Delaar2) || p2.begrDelAarOmregning.valgt;
  p2.pgf48E.aktiv = p2.pgf48E.indeks != 0 || !BegrSkplChk.valgt;
  OpdaterFarver();
  if (vist_) Fokus = knap == kRbGift ? "rbGift" : "rbSamboende";
}

void StamdataForm::rbGiftClick() {
  civil = kRbGift;
  RetCivil(kRbGift);
}

void StamdataForm::rbSamboendeClick() {
  civil = kRbSamboende;
  RetCivil(kRbSamboende);
}

// Person 2 is closed at once when they hold nothing but neutral values; otherwise the user has to
// agree to lose the entries. A refusal leads to a choice between married and cohabiting, since a
// single customer cannot keep the data of two persons.
void StamdataForm::rbUgiftClick() {
  civil = kRbUgift;
  if (Indlaest) {
    if (!HarPerson2Data()) {
      chkSammeAdresse.aktiv = chkSammeAdresse.valgt = false;
      chkSamlevUltimo.valgt = chkGiftIAar.valgt = false;
      SamlivRadio.aktiv = false;
      chkSamlevUltimo.aktiv = chkGiftIAar.aktiv = false;
      AktiverPerson2(false);
      if (vist_) Fokus = "rbUgift";
    } else if (Spoerg(MessageKind::Warning,
                      "Der er tidligere indtastet oplysninger for 2 personer.\r\n\r\nØnskes dette ændret?",
                      platform::Yes | platform::No, Answer::Yes) == Answer::Yes) {
      NulstilPerson2();
      RydAdresseP2();
      w_.SetSammeAdrSom1(true);
      chkSammeAdresse.aktiv = chkSammeAdresse.valgt = false;
      w_.SetSelvDef(2, false);
      chkSamlevUltimo.valgt = chkGiftIAar.valgt = GiftIAarDodChk.valgt = false;
      // Person 2 can no longer be among the deceased: index 2 becomes nobody, and index 3 (both)
      // becomes person 1 alone.
      if (DodPersonRadio.indeks == 2) DodPersonRadio.indeks = 0;
      if (DodPersonRadio.indeks == 3) DodPersonRadio.indeks = 1;
      SamlivRadio.aktiv = false;
      side2Aktiv = false;
      adresseSide = 0;
      chkSamlevUltimo.aktiv = chkGiftIAar.aktiv = false;
      AktiverPerson2(false);
    } else {
      const Answer svar = UI().askCaptioned(
          MessageKind::Information, "Vælg civilstand",
          "Da du har valgt at bevare oplysningerne om person 2, kan civilstand ikke være ugift.\r\n\r\nVælg enten "
          "gift eller samboende.",
          "&Gift", "&Samboende", Answer::Yes);
      if (svar == Answer::Yes)
        rbGiftClick();
      else
        rbSamboendeClick();
      Fokus = civil == kRbGift ? "rbGift" : "rbSamboende";
    }
  }
  // Tested again because the second question may have turned the status into married or
  // cohabiting, whose handlers have just opened these fields. The block also runs during loading,
  // when the questions are skipped.
  if (civil == kRbUgift) {
    p2.kirkeSkift.aktiv = p2.delAarStart.aktiv = p2.delAarSlut.aktiv = false;
    p2.psl14.aktiv = p2.efterlev.aktiv = p2.pgf48E.aktiv = p2.begrDelAarOmregning.aktiv = false;
  }
  OpdaterFarver();
}

bool StamdataForm::HarPerson2Data() const {
  if (!chkSammeAdresse.aktiv) return false;
  // Compares with the neutral person that NulstilPerson2 sets up, including the CPR number
  // 1010700000. The two have to be changed together, or an untouched person 2 would count as
  // entered data and bring up the question in rbUgiftClick.
  const bool standard = chkSammeAdresse.valgt && !p2.selvDef.valgt && !chkGiftIAar.valgt && !GiftIAarDodChk.valgt &&
                        (DodPersonRadio.indeks == 0 || DodPersonRadio.indeks == 1) &&
                        p2.cpr.tekst == "1010700000" && p2.navn.tekst.empty() && p2.tastSelv.tekst.empty() &&
                        p2.boern.tekst == "0" && p2.kirke.valgt && !p2.efterloen.valgt;
  return !standard;
}

void StamdataForm::AktiverPerson2(bool on) {
  p2.gruppeAktiv = on;
  for (Kontrol* k : {static_cast<Kontrol*>(&p2.cpr), static_cast<Kontrol*>(&p2.navn), static_cast<Kontrol*>(&p2.tastSelv),
                     static_cast<Kontrol*>(&p2.boern), static_cast<Kontrol*>(&p2.kvartaler),
                     static_cast<Kontrol*>(&p2.kirke), static_cast<Kontrol*>(&p2.efterloen)})
    k->aktiv = on;
  // Just the CPR number, the church mark and the age are cleared. The name and the other entries
  // stay in the greyed controls until NulstilPerson2 resets them, at the latest in GemData when
  // the record still described two persons.
  if (!on) {
    p2.cpr.tekst.clear();
    p2.kirke.valgt = false;
    // No CPR number, no age: the greyed person shows none.
    p2.alder.clear();
  }
}

void StamdataForm::NulstilPerson2() {
  p2.cpr.tekst = "1010700000";
  p2.navn.tekst.clear();
  p2.kirke.valgt = true;
  p2.efterloen.valgt = false;
  p2.tastSelv.tekst.clear();
  p2.boern.tekst = "0";
}

// ---- shared address

void StamdataForm::KopierAdresseTilP2() {
  for (std::size_t i = 0; i < 4; ++i) p2.adresse[i].tekst = p1.adresse[i].tekst;
  p2.telefon.tekst = p1.telefon.tekst;
  p2.autoKommune.valgt = p1.autoKommune.valgt;
  p2.autoKommune.aktiv = p1.autoKommune.aktiv;
  chkAutoKommuneClick(2);
  for (int k = 0; k < 4; ++k) Boks(2, k).UserEdit(BoksTekst(1, k));
  p2.selvDef.valgt = p1.selvDef.valgt;
  p2.selvDef.synlig = p1.selvDef.synlig;
  p2.btnSelvDef.aktiv = p1.btnSelvDef.aktiv;
  // The rates are copied after the boxes, because editing the boxes can run the change handlers,
  // which look up rates of their own. The last word has to be the rates person 1 has, self-defined
  // ones included.
  p2.kommuneSats = p1.kommuneSats;
  p2.kirkeSats = p1.kirkeSats;
  p2.begrPct.tekst = p1.begrPct.tekst;
}

void StamdataForm::RydAdresseP2() {
  for (auto& a : p2.adresse) a.tekst.clear();
  p2.telefon.tekst.clear();
  for (int k = 0; k < 4; ++k) Boks(2, k).SelectText("");
  p2.autoKommune.valgt = false;
  p2.autoKommune.aktiv = true;
  p2.selvDef.valgt = p2.selvDef.synlig = false;
  p2.btnSelvDef.aktiv = true;
  p2.kommuneSats = p2.kirkeSats = "0,00";
}

void StamdataForm::chkSammeAdresseClick() {
  if (!Indlaest || !chkSammeAdresse.aktiv) return;
  if (!chkSammeAdresse.valgt) {
    side2Aktiv = true;
    adresseSide = 1;
    Fokus = "edtAdresse1P2";
    // Normally person 2 starts from a copy of the address of person 1. After a refused sharing the
    // old address of person 2 is still in the controls and must not be overwritten; the flag
    // covers that one call.
    if (!bevarAdresseP2_) KopierAdresseTilP2();
    bevarAdresseP2_ = false;
    return;
  }
  if (Spoerg(MessageKind::Information, "Skal Person 1 og Person 2 have samme adresse?", platform::Yes | platform::No,
             Answer::Yes) == Answer::Yes) {
    side2Aktiv = false;
    adresseSide = 0;
    RydAdresseP2();
    Fokus = "edtAdresse1P1";
  } else {
    // The refusal removes the tick again and reruns this handler, which then takes the branch for
    // separate addresses above and returns to the page of person 2.
    bevarAdresseP2_ = true;
    chkSammeAdresse.valgt = false;
    chkSammeAdresseClick();
  }
}

void StamdataForm::chkSammeAdresseExit() {
  if (!chkSammeAdresse.valgt && adresseSide == 0) {
    adresseSide = 1;
    Fokus = "edtAdresse1P2";
  }
}

void StamdataForm::chkKirkeClick() {
  p1.kirkeIndUd = p1.kirke.valgt ? "Person 1 indmeldt den" : "Person 1 udmeldt den";
  p2.kirkeIndUd = p2.kirke.valgt ? "Person 2 indmeldt den" : "Person 2 udmeldt den";
}

std::string StamdataForm::KirkeStatus(int person) const {
  const PersonKontroller& p = person == 1 ? p1 : p2;
  // A person the customer does not have (the date greyed) has no membership to tell of.
  if (!p.kirkeSkift.aktiv) return {};
  const std::int32_t dato = base::StrToDayNo(p.kirkeSkift.tekst);
  // A change of membership up to 1 January of the income year means that the present state holds
  // for the whole year. A later date, or a text that is no date, gives an empty text.
  if (dato < 0 || dato > base::DMYToDayNo(1, 1, tax_calc::IndkomstAar)) return {};
  return p.kirke.valgt ? "medlem hele året" : "ikke medlem i " + std::to_string(tax_calc::IndkomstAar);
}

void StamdataForm::GemKommBtnClick() {
  if (Trim(BoksTekst(1, base::pbkPostNr)).empty() || Trim(BoksTekst(1, base::pbkKomNr)).empty()) {
    Besked(MessageKind::Information, "For at gemme skal både postnummer, by og kommune være indtastet.");
    return;
  }
  if (Spoerg(MessageKind::Information,
             "Ønsker du at gemme det valgte postnummer/by/kommune som standard ved alle kunde-oprettelser?",
             platform::Yes | platform::No, Answer::Yes) != Answer::Yes)
    return;
  bool advaret = false, ok = true;
  const std::string sektion = "DefaultAdresse";
  base::WriteStrSetting(true, 0, "", 1, sektion, "PostNr", false, "", sektion, "PostNr", BoksTekst(1, base::pbkPostNr), advaret,
                        ok);
  base::WriteStrSetting(true, 0, "", 1, sektion, "PostBy", false, "", sektion, "PostBy", BoksTekst(1, base::pbkByNavn), advaret,
                        ok);
  base::WriteStrSetting(true, 0, "", 1, sektion, "Kommune", false, "", sektion, "Kommune", BoksTekst(1, base::pbkKomNr), advaret,
                        ok);
  base::WriteBoolSetting(true, 0, "", 1, sektion, "AutoSelect", false, "", sektion, "AutoSelect",
                         p1.autoKommune.valgt, advaret, ok);
}

bool StamdataForm::SkiftSide(StamdataSide ny) {
  // A refusal is used up by one attempt: the first page change after a refused field fails, and
  // the next one goes through unless a field is refused again.
  if (SkiftNaegtet) {
    SkiftNaegtet = false;
    return false;
  }
  side = ny;
  return true;
}

// ---- death and estate

void StamdataForm::DodPersonRadioClick() {
  if (!Indlaest) return;
  // Whoever is not among the deceased gets the dates of death set back to the end of the year;
  // index 3 keeps the dates of both persons.
  switch (DodPersonRadio.indeks) {
    case 0:
      NulstilDoedsdatoer(1);
      NulstilDoedsdatoer(2);
      SaetDoedsboFelter(false, 0);
      break;
    case 1:
      NulstilDoedsdatoer(2);
      SaetDoedsboFelter(true, 1);
      break;
    case 2:
      NulstilDoedsdatoer(1);
      SaetDoedsboFelter(true, 2);
      break;
    default: SaetDoedsboFelter(true, 3); break;
  }
}

void StamdataForm::NulstilDoedsdatoer(int person) {
  PersonKontroller& p = P(person);
  const std::string slut = "31.12." + Aarstekst();
  // Asked only when both the end date and the date of death differ from 31.12. On a No the end of
  // the tax liability is kept, while the other two dates are still reset.
  if (p.delAarSlut.tekst != slut && p.doedDato.tekst != slut &&
      Spoerg(MessageKind::Information,
             "Slutdato for person " + std::to_string(person) + "'s skattepligt er udfyldt med " + p.delAarSlut.tekst +
                 ". Skal dette ændres til skattepligt hele året.",
             platform::Yes | platform::No, Answer::Yes) == Answer::Yes)
    p.delAarSlut.tekst = slut;
  p.doedDato.tekst = p.skaeringsDato.tekst = slut;
}

// One place for the state of the estate controls, called on loading and after clicks. valg is the
// index of DodPersonRadio: 0 nobody, 1 person 1, 2 person 2, 3 both.
void StamdataForm::SaetDoedsboFelter(bool doed, int valg) {
  if (!doed) {
    // The indexes go back to 0 before the fields are enabled, because the tests below read
    // BoetRadio and skiftetBoArtRadio.
    BoetRadio.indeks = skiftetBoArtRadio.indeks = SamlivRadio.indeks = 0;
    GiftIAarDodChk.valgt = false;
  }
  BoetRadio.aktiv = doed;
  SamlivRadio.aktiv = doed && civil == kRbGift;
  GiftIAarDodChk.aktiv = doed;
  skiftetBoArtRadio.aktiv = doed && BoetRadio.indeks == 0;
  PeriodeAfdoedeGrpBx.aktiv = doed;
  // The date is closed when nobody is deceased or when either estate list stands at index 1.
  // Otherwise it opens for the deceased alone: with valg 3 for both persons, with valg 1 for
  // person 1.
  const bool ingenSkaering = BoetRadio.indeks == 1 || valg == 0 || skiftetBoArtRadio.indeks == 1;
  p1.skaeringsDato.aktiv = !ingenSkaering && (valg == 1 || valg == 3);
  p2.skaeringsDato.aktiv = !ingenSkaering && (valg == 2 || valg == 3);
  p1.doedDato.aktiv = valg == 1 || valg == 3;
  p2.doedDato.aktiv = valg == 2 || valg == 3;
  // The end date is closed for a deceased person, since KopierDoedsdatoTilSlutdato overwrites it
  // with the date of death and a typed value would be lost.
  p1.delAarSlut.aktiv = valg == 0 || valg == 2;
  p2.delAarSlut.aktiv = (valg == 0 || valg == 1) && civil != kRbUgift;
  KopierDoedsdatoTilSlutdato(valg);
  OpdaterFarver();
}

void StamdataForm::KopierDoedsdatoTilSlutdato(int valg) {
  if (valg == 1 || valg == 3) p1.delAarSlut.tekst = p1.doedDato.tekst;
  if (valg == 2 || valg == 3) p2.delAarSlut.tekst = p2.doedDato.tekst;
}

void StamdataForm::BoetRadioClick() {
  if (!Indlaest) return;
  skiftetBoArtRadio.aktiv = BoetRadio.indeks == 0;
  SaetDoedsboFelter(true, DodPersonRadio.indeks);
}

void StamdataForm::skiftetBoArtRadioClick() {
  SaetDoedsboFelter(DodPersonRadio.indeks != 0, DodPersonRadio.indeks);
  // The fields are set in each case above; the question is only for a user who picks index 1 on an
  // existing customer, not for loading or a new customer.
  if (laeserBoArt_ || skiftetBoArtRadio.indeks != 1 || omg_.NyKunde()) return;
  const std::string fil = omg_.KundeFil();
  // Nothing would be cleared, so the choice stands without a question.
  if (bo_.SkattefritBoUdenPoster(kSkattefritagetBo, fil)) return;
  const std::string tekstfil = SkiftetBoTekstfilNavn();
  const std::string felter = SkattefriFelterTekst(
      kSkattefritagetBo, [&](std::int32_t nr) { return HentKontoTekst(tekstfil, static_cast<int>(nr)); });
  if (Spoerg(MessageKind::Information,
             "Følgende felter nulstilles ved skattefritaget bo: \r\n\r\n" + felter + "\r\n\r\n" +
                 "Skal der vælges skattefritaget bo?",
             platform::Yes | platform::No, Answer::No) == Answer::Yes) {
    // Runs at the click and not at OK, so cancelling the dialog later does not hold it back.
    bo_.NulstilSkattepligtigePoster(kSkattefritagetBo, fil);
  } else {
    // Setting the index back changes which dates may be entered, so the fields have to be worked
    // out once more.
    skiftetBoArtRadio.indeks = 0;
    SaetDoedsboFelter(DodPersonRadio.indeks != 0, DodPersonRadio.indeks);
    Fokus = "skiftetBoArtRadio";
  }
}

// ---- OK

void StamdataForm::VisFejlFelt(std::uint16_t nr, int person) {
  const bool p2f = person != 1 && person != 0 ? true : false;
  const auto byPerson = [&](const char* a, const char* b2) { return std::string(p2f ? b2 : a); };
  // Maps the number of a failed check to the page and the control to correct. A number that is not
  // listed leaves page and focus alone, so a new check in KontrollerStamdata needs an entry here
  // to lead the user to its field.
  StamdataSide s = side;
  std::string k;
  const auto er = [&](std::initializer_list<int> liste) {
    return std::find(liste.begin(), liste.end(), nr) != liste.end();
  };
  const std::string civilKnap = civil == kRbUgift ? "rbUgift" : civil == kRbSamboende ? "rbSamboende" : "rbGift";
  if (nr == 1003) s = StamdataSide::Adresse, k = "edtNavnP1";
  else if (nr == 1004) s = StamdataSide::Adresse, k = "edtCprnrP1";
  else if (er({1005, 1101})) s = StamdataSide::Adresse, k = civilKnap;
  else if (er({1006, 1105, 1124, 1125, 1126})) s = StamdataSide::Udvidet, k = "RegnStart";
  else if (er({1007, 1008, 1106, 1107, 1127})) s = StamdataSide::Udvidet, k = "RegnSlut";
  else if (er({1102, 1103, 1104})) s = StamdataSide::Doedsbo, k = "BoetRadio";
  else if (nr == 1108) s = StamdataSide::Udvidet, k = byPerson("KirkeSkift1", "KirkeSkift2");
  else if (er({1109, 1113})) s = StamdataSide::Udvidet, k = byPerson("DelAar1Start", "DelAar2Start");
  else if (nr == 1110) s = StamdataSide::Udvidet, k = byPerson("DelAar1Slut", "DelAar2Slut");
  else if (er({1117, 25011, 25012})) s = StamdataSide::Doedsbo, k = byPerson("DoedDatoPerson1", "DoedDatoPerson2");
  else if (er({1118, 1119, 1123})) s = StamdataSide::Doedsbo, k = "DodPersonRadio";
  else if (nr == 1120) s = StamdataSide::Adresse, k = "chkSamlevUltimo";
  else if (nr == 1121) s = StamdataSide::Adresse, k = "chkGiftIAar";
  else if (er({1122, 1133})) s = StamdataSide::Doedsbo, k = "GiftIAarDodChk";
  else if (nr == 1128) s = StamdataSide::Adresse, k = "chkEfterloenP1";
  else if (nr == 1129) s = StamdataSide::Adresse, k = "chkEfterloenP2";
  else if (nr == 1134)
    s = StamdataSide::Udvidet, k = byPerson("chkBegrDelAarOmregningP1", "chkBegrDelAarOmregningP2");
  else if (er({1201, 1203})) s = StamdataSide::Adresse, k = "edtNavnP2";
  else if (er({1202, 1204})) s = StamdataSide::Adresse, k = "edtCprnrP2";
  else if (er({25021, 25022}))
    s = StamdataSide::Doedsbo, k = byPerson("SkaeringsDatoPerson1", "SkaeringsDatoPerson2");
  else
    return;
  side = s;
  Fokus = k;
}

// Answers 1 when the data pass or the user accepts them anyway, 2 when the user answers No and 0
// on Cancel, which leads to the faulty field. The check reads b_.Stamdata, so GemData has to have
// written the entries there first.
int StamdataForm::KontrollerData() {
  cd::StamdataFejl fejl;
  if (cd::KontrollerStamdata(b_.Stamdata, aar_, fejl)) return 1;
  platform::userInteraction().processEvents();
  const Answer svar = Spoerg(MessageKind::Warning, StamdataFejlTekst(fejl.nr, fejl.tekst1, fejl.tekst2, fejl.tekst3),
                             platform::Yes | platform::No | platform::Cancel, Answer::Cancel);
  if (svar == Answer::Yes) return 1;
  if (svar == Answer::No) return 2;
  SkiftNaegtet = false;
  // The 25xxx numbers tell the person by any value other than 1.
  VisFejlFelt(fejl.nr, fejl.nr >= 25000 ? (fejl.person == 1 ? 1 : 2) : fejl.person);
  return 0;
}

// The entries are put into b_.Stamdata for the time of the check and the follow-up, and the
// customer's record is then restored whatever the outcome. With 0 the window stays and w_ is
// unchanged; with 1 or 2 the entries are written to w_.
int StamdataForm::KWOk1Click() {
  // The press that left a field its check has just refused is no OK; and each date is read as leaving its
  // field reads it: a date that a field refuses is neither stored nor offered for acceptance below.
  if (SkiftNaegtet || !KontrollerDatofelter()) {
    Resultat = 0;
    return 0;
  }
  b_.GlemKirkeSatsAdvarsler();
  KontrollerKommuner();
  omg_.NulstilBeregningAktuel();
  KopierDoedsdatoTilSlutdato(DodPersonRadio.indeks);
  // Two different old states: foer is what the dialog held before this OK and tells Opfoelgning
  // what has changed, while kopi is the customer's record to be put back afterwards.
  const cd::StamdataRecType foer = w_;
  const cd::StamdataRecType kopi = b_.Stamdata;
  int resultat = 0;
  try {
    GemData(b_.Stamdata);
    resultat = KontrollerData();
    // A follow-up that could not write the file keeps the window with the entries; the write has told why.
    if (resultat == 1 && !Opfoelgning(foer)) resultat = 0;
  } catch (const ESkiftetBoWriteError&) {
    resultat = 0;
  } catch (const base::Exception& e) {
    Besked(MessageKind::Error, e.what());
  }
  b_.Stamdata = kopi;
  // The parameters are set from the customer's record, which holds the stored master data again: after a
  // refused check or an answer No they describe those, not the entries. A church rate those lack is no
  // news: it was told when they were stored.
  const KirkesatsTavs tavs(b_);
  if (resultat == 0) {
    // The window stays: the working record stays as the close question compares the entries with it.
    tax_calc::SaetBeregningsParametre(b_);
  } else {
    // Written from the controls a second time, because Opfoelgning may have changed them: a No to
    // its questions puts back the earlier deceased person or the limited liability mark, and w_
    // has to get those values.
    GemData(w_);
  }
  Resultat = resultat;
  return resultat;
}

// Brings dependent data in line with the entries in b_.Stamdata, judged against foer: estate data,
// foreign income, limited liability data and whole-year amounts. It returns false only when the
// whole-year recalculation does; a failed estate write can leave it as an exception, which
// KWOk1Click turns into 0.
bool StamdataForm::Opfoelgning(const cd::StamdataRecType& foer) {
  cd::StamdataRecType& rec = b_.Stamdata;
  const std::string fil = omg_.KundeFil();
  const bool nyKunde = omg_.NyKunde();
  // A new customer starts with blank estate data, while an existing one has it read from the file
  // when that is possible, so that the resets below work on the customer's own estate.
  if (ErSkiftetBoValgt(rec.DodPerson(), rec.DodSkifte()) &&
      (ErAfdoedMedSkiftetBo(1, rec.DodPerson(), rec.DodSkifte()) ||
       ErAfdoedMedSkiftetBo(2, rec.DodPerson(), rec.DodSkifte()))) {
    if (nyKunde)
      bo_.NulstilSkiftetBo();
    else if (KanLaeseSkiftetBo(fil))
      bo_.HentSkiftetBoData(fil);
  }
  if (!omg_.StamdataFindes()) return true;

  const auto tidligereAar = [&] {
    int d = 0, m = 0, y = 0;
    base::DayNoToDMY(static_cast<base::DayNo>(rec.RegnskPerFra()), d, m, y);
    return y < aar_;
  };
  for (int person = 1; person <= 2; ++person) {
    const bool nu = ErAfdoedMedSkiftetBo(person, rec.DodPerson(), rec.DodSkifte());
    const bool foerAfdoed = ErAfdoedMedSkiftetBo(person, foer.DodPerson(), foer.DodSkifte());
    if (nu && !foerAfdoed) {
      const std::string n = std::to_string(person);
      if (Spoerg(MessageKind::Information,
                 "Du har angivet at person " + n + " er afdød.\r\n\r\nDette vil slette alle indkomstdata for "
                 "personen,\r\nmed undtagelse af:\r\n - sømandsindkomst,\r\n - uudnyttet underskud samt\r\n - "
                 "udlandsindkomst.\r\n\r\nØnsker du at slette disse?",
                 platform::Yes | platform::No, Answer::No) == Answer::Yes) {
        bo_.NulstilAfdoedesSelvangivelse(person);
      } else {
        // A No takes the death back in both the control and the record, so that the two agree when
        // GemData later reads the control.
        DodPersonRadio.indeks = foer.DodPerson() - 1;
        rec.SetDodPerson(foer.DodPerson());
      }
    } else if (!nu && foerAfdoed && !nyKunde) {
      bo_.NulstilSkiftetBoPerson(fil, person);
    }
    // Worked out again and not taken from nu, since a No above may just have put the earlier
    // deceased person back.
    const bool afdoedNu = ErAfdoedMedSkiftetBo(person, rec.DodPerson(), rec.DodSkifte());
    // For a deceased person whose accounting period began before the income year, the foreign
    // fields and the one-off items are kept: both resets below are skipped.
    if (afdoedNu && tidligereAar()) continue;
    tax_calc::NulstilUdlandPersonFelter(b_, person);
    // Only a file that holds an estate block has one-off estate items to clear.
    if (!fil.empty() && !base::ErTmpFil(fil) && HentDoedsboBlok(fil) != nullptr) bo_.NulstilEngangsposter(fil, person);
  }

  if (!ErIndtastningTilladtVedBo(rec.CivilSt(), rec.DodPerson(), rec.DodSkifte())) omg_.SletModulMaerker();
  // Stored data is deleted only on a Yes. A No restores the mark in the control and in the record,
  // so begrAendret below becomes false and this mark causes no recalculation.
  if (!rec.FBegrSkpl() && foer.FBegrSkpl() && !omg_.IngenBegrSkplData()) {
    if (Spoerg(MessageKind::Information,
               "Du har tidligere valgt begrænset skattepligt. Ønsker du at slette alle data vedrørende dette?",
               platform::Yes | platform::No, Answer::No) == Answer::Yes) {
      omg_.SletBegrSkplData();
    } else {
      BegrSkplChk.valgt = true;
      rec.SetFBegrSkpl(true);
    }
  } else if (rec.FBegrSkpl() && !foer.FBegrSkpl()) {
    std::vector<std::string> liste;
    if (!omg_.IngenAktieindkomst()) liste.emplace_back("aktieindkomster");
    if (!omg_.IngenSoemandsindkomst()) liste.emplace_back("sømandsindkomster");
    if (omg_.HarUdlandsindkomst()) liste.emplace_back("udenlandske indkomster");
    if (!liste.empty()) {
      std::string tekst = liste.front();
      // Commas separate the items and the last one gets "og": "aktieindkomster, sømandsindkomster
      // og udenlandske indkomster".
      for (std::size_t i = 1; i < liste.size(); ++i) tekst += (i + 1 == liste.size() ? " og " : ", ") + liste[i];
      if (Spoerg(MessageKind::Information, "Du har valgt begrænset skattepligt. Ønsker du at slette alle " + tekst + "?",
                 platform::Yes | platform::No, Answer::No) == Answer::Yes) {
        omg_.SletAktieindkomst();
        omg_.SletSoemandsindkomst();
        omg_.NulstilUdlandData();
      } else {
        BegrSkplChk.valgt = false;
        rec.SetFBegrSkpl(false);
      }
    }
  }

  bool aendret[2] = {false, false};
  for (int person = 1; person <= 2; ++person) {
    // These are the changes that make whole-year amounts out of date for a person: the number of
    // days in the period, the kind of conversion, being the deceased of an undivided estate, and
    // the part-year conversion mark.
    aendret[person - 1] = cd::PeriodeDage(person, rec) != cd::PeriodeDage(person, foer) ||
                          rec.OmregningP14(person) != foer.OmregningP14(person) ||
                          ErAfdoedMedUskiftetBo(person, rec.DodPerson(), rec.DodSkifte()) !=
                              ErAfdoedMedUskiftetBo(person, foer.DodPerson(), foer.DodSkifte()) ||
                          P(person).begrDelAarOmregning.valgt != foer.BegrDelAarOmregning(person);
  }
  const bool begrAendret = rec.FBegrSkpl() != foer.FBegrSkpl();
  if (aendret[0] || aendret[1] || begrAendret) {
    // 0 stands for both persons. It is used when both have changed or when the limited liability
    // mark has, as that concerns the two of them; a change for person 2 alone gives 2.
    const int personer = begrAendret || (aendret[0] && aendret[1]) ? 0 : aendret[0] ? 1 : 2;
    return omg_.GenberegnHelaar(personer);
  }
  return true;
}

// True lets the window close. Unchanged entries and the answer No close with Resultat 2, Cancel
// stays, and Yes takes the full OK path, where a result of 0 keeps the window open.
bool StamdataForm::FormCloseQuery() {
  // A cancel asks first: the municipality is checked, as every entry, only when the entries are kept (OK's checks).
  const cd::StamdataRecType kopi = b_.Stamdata;
  bool aendret = false;
  {
    // The entries are only compared here: what they lack is told when they are stored.
    const KirkesatsTavs tavs(b_);
    // The entries pass through the customer's record just to get them in the same form as w_, for
    // example with dates as day numbers and texts cut to length.
    GemData(b_.Stamdata);
    aendret = ErAendret(b_.Stamdata);
    // The record is restored before the parameters are set, because GemData has just set them from
    // the entries; in the opposite order they would still describe data the user may discard.
    b_.Stamdata = kopi;
    tax_calc::SaetBeregningsParametre(b_);
  }
  if (!aendret) {
    Resultat = 2;
    return true;
  }
  const Answer svar = Spoerg(MessageKind::Warning, "Kundedata er ændret. Ønsker du at bevare ændringerne?",
                             platform::Yes | platform::No | platform::Cancel, Answer::Cancel);
  const bool nyUdenStamdata = omg_.NyKunde() && !omg_.StamdataFindes();
  if (svar == Answer::Cancel) return false;
  if (svar == Answer::No) {
    if (nyUdenStamdata) omg_.SetModified(false);
    Resultat = 2;
    return true;
  }
  const int resultat = KWOk1Click();
  if (nyUdenStamdata) omg_.NyKundeNulstil();
  return resultat != 0;
}

}  // namespace quarel::tax_forms
