#pragma once
// The master data window (TfStamData) without its widgets: the state of every control, the working copy
// of the master data, loading, comparing and storing, the checks on leaving a field, the civil-status,
// death and estate actions, the checks and follow-ups of OK and the close question. The window
// (tax_forms/windows) shows the controls and turns the user's actions into the calls below; after each
// call it shows the controls again and carries out a focus request (Fokus) with a queued call.
//
// Texts are taken as Qt gives them: the masks' blanks are removed, so an empty date field reads "..".

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/dates.h"
#include "base/postal_boxes.h"
#include "customer_data/stamdata_rec.h"

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_forms {

class SkiftetBo;

// What the window reaches outside the master data: the main window's state and the routines of the
// open customer's other data.
class StamdataOmgivelser {
 public:
  virtual ~StamdataOmgivelser() = default;
  // The customer has no customer file yet.
  virtual bool NyKunde() const = 0;
  // The customer had master data when the window was opened.
  virtual bool StamdataFindes() const = 0;
  // The full path of the customer file; empty for a new customer.
  virtual std::string KundeFil() const = 0;
  // The calculation is no longer current.
  virtual void NulstilBeregningAktuel() = 0;
  virtual void SetModified(bool aendret) = 0;
  // A new customer without master data: the file and lock-file names set afresh, the whole flat tax
  // record reset.
  virtual void NyKundeNulstil() = 0;
  // The field groups of the flat tax record.
  virtual bool IngenBegrSkplData() = 0;
  virtual void SletBegrSkplData() = 0;
  virtual bool IngenAktieindkomst() = 0;
  virtual void SletAktieindkomst() = 0;
  virtual bool IngenSoemandsindkomst() = 0;
  virtual void SletSoemandsindkomst() = 0;
  virtual bool HarUdlandsindkomst() = 0;
  virtual void NulstilUdlandData() = 0;
  // Input is no longer allowed: the business-module mark and the accounting-module mark cleared.
  virtual void SletModulMaerker() = 0;
  // The whole-year values recomputed for the persons (0 both) and the customer saved, its master data
  // (as they stand in the record at that moment) in the same write. False when the save failed (told).
  virtual bool GenberegnHelaar(int personer) = 0;
};

// The state of one control.
struct Kontrol {
  bool aktiv = true;
  bool synlig = true;
};
struct Tekstfelt : Kontrol {
  std::string tekst;
};
struct Afkrydsning : Kontrol {
  bool valgt = false;
};
struct Valgliste : Kontrol {
  int indeks = 0;
};

// The controls of one person.
struct PersonKontroller {
  Tekstfelt cpr, navn, tastSelv, boern, kvartaler;
  Afkrydsning kirke, efterloen;
  std::string alder;
  std::string efterloenTekst = "Efterlønsmodtager/Førtidspensionist";
  std::array<Tekstfelt, 4> adresse;
  Tekstfelt telefon;
  Afkrydsning autoKommune, selvDef;
  Kontrol btnSelvDef;
  // The rate labels (municipality, church) and the limited-liability rate.
  std::string kommuneSats = "0,00", kirkeSats = "0,00";
  Tekstfelt begrPct;
  std::string kirkeIndUd;
  Tekstfelt kirkeSkift, delAarStart, delAarSlut;
  Valgliste psl14;
  Afkrydsning begrDelAarOmregning;
  Valgliste efterlev, pgf48E;
  Tekstfelt doedDato, skaeringsDato;
  bool gruppeAktiv = true;  // the group box " Person n "
};

// The pages of the notebook.
enum class StamdataSide { Adresse = 0, Udvidet = 1, Doedsbo = 2 };
inline constexpr const char* kSideNavne[] = {"&Adresseoplysninger", "&Udvidet", "&Dødsbo"};

// Civil-status buttons: 0 none ticked, else the CivilSt value.
inline constexpr int kRbGift = 1, kRbUgift = 2, kRbSamboende = 3;

// The date fields, for DatoFeltForladt.
enum class DatoFelt {
  DelAar1Start, DelAar1Slut, DelAar2Start, DelAar2Slut, KirkeSkift1, KirkeSkift2, RegnStart, RegnSlut,
  DoedDatoPerson1, DoedDatoPerson2, SkaeringsDatoPerson1, SkaeringsDatoPerson2
};

// The date text of a day number ("dd.mm.yyyy"); ".." (an empty masked field) for 0.
std::string DatoTekst(base::DayNo dag);
// The birth date of a CPR text's first six characters, with years below 20 read as 20xx.
bool GyldigFoedselsdato(const std::string& tekst);
// "Alder: n år" at the reference date; empty for an empty CPR text.
std::string AlderTekst(const std::string& cpr, base::DayNo referencedato);
// The caption of the early-retirement box by the pension age (65 from July 1939, else 67).
std::string PensionistTekst(const std::string& cpr, base::DayNo referencedato);
// The text of one error box of the master-data checks.
std::string StamdataFejlTekst(std::uint16_t fejlNr, const std::string& t1, const std::string& t2,
                              const std::string& t3);

class StamdataForm {
 public:
  // beregning: the open customer (its master-data record is "the customer's record"); bo: the
  // program's estate; postlinks: the postal links of person 1 and 2 (nullptr while not loaded).
  StamdataForm(tax_calc::Beregning& beregning, SkiftetBo& bo, StamdataOmgivelser& omgivelser, bool endeligeSatser,
               double begrPctStd, std::uint16_t aar, base::TPostByKomLink* postlink1,
               base::TPostByKomLink* postlink2);

  // The four postal boxes of a person (post code, town, municipality name and number, by
  // base::TPostByKomBoxKind). The form has boxes of its own; a window gives it the models of the boxes
  // it shows before IndlaesData.
  base::TBaseComboBox& Boks(int person, int kind) const {
    return *bokse_[static_cast<std::size_t>(person - 1)][static_cast<std::size_t>(kind)];
  }
  void BrugBokse(int person, const std::array<base::TBaseComboBox*, 4>& bokse);
  // The window closes: the postal links forget the boxes.
  void FormClose();

  // ---- the caller's steps
  void IndlaesData(const customer_data::StamdataRecType& rec);
  bool ErAendret(const customer_data::StamdataRecType& rec) const;
  // Writes the entries into rec; the calculation parameters are refreshed from the customer's record.
  void GemData(customer_data::StamdataRecType& rec);

  // ---- showing
  void FormShow();
  void FormActivate();
  // 1 OK, 2 Cancel, 0 stay open.
  int KWOk1Click();
  // The close box, Esc or Cancel: true when the window may close; the modal result is then Resultat.
  bool FormCloseQuery();
  int Resultat = 0;

  // ---- pages; false refuses the change
  bool SkiftSide(StamdataSide ny);

  // ---- field exits and handlers
  void CprFeltForladt(int person);
  void DatoFeltForladt(DatoFelt felt);
  void CprAendret(int person);
  void DelAarDatoChange();
  void BegrSkplChkClick();
  void cbPgf48EClick();
  void rbGiftClick();
  void rbSamboendeClick();
  void rbUgiftClick();
  void DodPersonRadioClick();
  void BoetRadioClick();
  void skiftetBoArtRadioClick();
  void chkSammeAdresseClick();
  void chkSammeAdresseExit();
  void chkSelvDefClick(int person);
  void chkAutoKommuneClick(int person);
  void chkKirkeClick();
  // What the church date means for the income year, beside it on "&Udvidet": "ikke medlem i <year>" for
  // a non-member who left on or before New Year's Day, "medlem hele året" for a member who joined then,
  // empty for a change during the year, a date that is not one, and a person the customer does not have.
  std::string KirkeStatus(int person) const;
  void KommuneNavnAendret(int person);
  void KommuneNrAendret(int person);
  void GemKommBtnClick();
  // The self-defined rates of the person (dialog result): municipal, church and limited-liability rate.
  void SelvDefSatser(int person, double komPct, double kirkePct, double begrPct);
  void KontrollerKommuner();
  // The caption texts for the self-defined rates dialog: municipal, church, limited liability.
  std::array<std::string, 3> SatsTekster(int person) const;

  // ---- state read by the window
  PersonKontroller p1, p2;
  PersonKontroller& P(int person) { return person == 1 ? p1 : p2; }
  const PersonKontroller& P(int person) const { return person == 1 ? p1 : p2; }
  Afkrydsning chkSammeAdresse, chkGiftIAar, chkSamlevUltimo, BegrSkplChk, GiftIAarDodChk;
  Kontrol rbGruppe;
  int civil = 0;  // kRbGift, kRbUgift, kRbSamboende, 0 none
  Tekstfelt revisor1Navn, revisor1Titel, revisor2Navn, revisor2Titel;
  Tekstfelt RegnStart, RegnSlut;
  Valgliste DodPersonRadio, BoetRadio, skiftetBoArtRadio, SamlivRadio;
  Kontrol PeriodeAfdoedeGrpBx;
  bool btnKommunerettelseSynlig = false;
  bool side2Aktiv = false;  // "Adresse Person &2"
  int adresseSide = 0;      // 0 person 1's address page, 1 person 2's
  StamdataSide side = StamdataSide::Adresse;
  bool GemKommBtnSynlig() const { return side == StamdataSide::Adresse; }
  std::string Titel, DoedGruppeTitel;
  // The control (by its name in the form) that is to get the focus; the window clears it after use.
  std::string Fokus;

  bool Indlaest = false;
  bool SkiftNaegtet = false;
  bool Delaar1 = false, Delaar2 = false;
  const customer_data::StamdataRecType& Arbejdspost() const { return w_; }

 private:
  void VisSatser(int person, double begrPct, double kirkePct, double komPct);
  void HentKommuneSatser(int person, std::uint16_t komNr);
  void BeregnDelaarsstatus();
  void SaetDoedsboFelter(bool doed, int valg);
  void KopierDoedsdatoTilSlutdato(int valg);
  void NulstilDoedsdatoer(int person);
  bool HarPerson2Data() const;
  void AktiverPerson2(bool on);
  void NulstilPerson2();
  void KopierAdresseTilP2();
  void RydAdresseP2();
  void VisAdresseP2();
  void InitBokse(int person, std::int32_t postNr, const std::string& by, const std::string& komNavn,
                 std::uint16_t komNr);
  void OpdaterFarver() {}
  void GemPerson2(customer_data::StamdataRecType& rec) const;
  // A date field: its text, its name in the form, whether an empty one gets the first day of the year
  // (else the last), and its page.
  struct DatoTekstfelt {
    Tekstfelt& felt;
    const char* navn;
    bool start;
    StamdataSide side = StamdataSide::Udvidet;
  };
  DatoTekstfelt Felt(DatoFelt felt);
  // Each enabled date field read as leaving it reads it; false at the first one refused (told, its page
  // and field asked for).
  bool KontrollerDatofelter();
  int KontrollerData();
  void VisFejlFelt(std::uint16_t fejlNr, int person);
  // False when a write of the follow-ups failed (told).
  bool Opfoelgning(const customer_data::StamdataRecType& foer);
  void RetCivil(int knap);
  std::uint16_t KomNrAfNavn(int person, const std::string& navn) const;
  base::TPostByKomLink* Link(int person) const { return person == 1 ? link1_ : link2_; }
  std::string BoksTekst(int person, int kind) const { return Boks(person, kind).Text(); }
  std::string Aarstekst() const { return std::to_string(aar_); }

  tax_calc::Beregning& b_;
  SkiftetBo& bo_;
  StamdataOmgivelser& omg_;
  bool endeligeSatser_;
  double begrPctStd_;
  std::uint16_t aar_;
  base::TPostByKomLink* link1_;
  base::TPostByKomLink* link2_;
  std::array<std::array<std::unique_ptr<base::TBaseComboBox>, 4>, 2> egneBokse_;
  std::array<std::array<base::TBaseComboBox*, 4>, 2> bokse_{};
  customer_data::StamdataRecType w_;
  // Each person's post code as loaded, with the text its box showed for it: 0 and 65535 both show an
  // empty box, and a box left so stores what the file held.
  struct IndlaestPostNr {
    std::int32_t nr = 0;
    std::string tekst;
  };
  std::array<std::optional<IndlaestPostNr>, 2> indlaestPostNr_;
  // A list's choice as loaded, with the file's value (1 the first item): a value beyond the items shows
  // the nearest one, and a list left so stores what the file held. The estate's lists (the deceased,
  // the estate, the cohabitation, the kind of divided estate) go together, as they enable each other.
  struct IndlaestValg {
    int indeks = 0;
    std::uint8_t vaerdi = 0;
  };
  std::optional<std::array<IndlaestValg, 4>> indlaestDoedsbo_;
  std::array<std::optional<IndlaestValg>, 2> indlaestEfterlev_;
  bool bevarAdresseP2_ = false;
  bool laeserBoArt_ = false;
  bool vist_ = false;
};

}  // namespace quarel::tax_forms
