#pragma once
// The tax module's main window without its widgets (TMainFormModel): it owns the open customer and the
// program-wide state the input windows share, builds the caption and the menus' state, and runs the
// flows of the customer: start, first activation, open by name, number, file dialog or recent list, a
// customer missing in 2014 created from its 2013 or 2012 file, new, save, save as, close, and the end of
// the program. Around the open customer lie its lock file (taken before anything is read or written),
// the working copy that "Nej" puts back, and the backup from which a failed save is restored.
//
// The window (tax_shell/qt) implements HovedvindueVisning and shows what the model decides; the tests
// drive the model through a visning of their own.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/message_channel.h"
#include "tax_shell/fil_historik.h"
#include "tax_shell/kundenummer.h"
#include "tax_shell/postdata.h"
#include "tax_shell/startside.h"
#include "tax_shell/tjenester.h"

namespace quarel::tax_calc {
class Beregning;
struct KontrolRapport;
}

namespace quarel::tax_shell {

inline constexpr const char* kProgramTitel = "Quarel:Zori 2014 Skattemodul";
inline constexpr const char* kProduktNavn = "Quarel:Zori 2014";
inline constexpr const char* kProgramNavn = "QuarelRada2014";

// The state the main window shares with the input windows.
struct Hovedtilstand {
  bool KundeAendret = false;       // set only through SaetKundeAendret
  bool BeregningAktuel = false;    // a calculation of the current data exists
  bool VinduesSkift = false;       // an input window is opening the next one
  std::uint16_t AktivtVindueNr = 0;
  std::string OperatoerInitialer;  // at most 3 characters
  std::string OperatoerNavn;
  bool StorSkrift = false;
  bool AutoEnter = false;
  bool AlwaysMax = false;
  std::string Brugermappe;         // the user's folder: the profile folder + "/.quarel"
  std::string FejlrapportFil;
  std::string VersionsTekst;
};
extern Hovedtilstand Hoved;

// The main window's SetModified, for the input windows.
void SaetKundeAendret(bool aendret);

inline constexpr const char* kFjernVaerdipapirTekst = "Fjern afhængighed af V&ærdipapirmodul";

// The enabled and visible state of the main window's commands, by their names (actSave, miSaveAs, ...).
struct MenuTilstand {
  std::map<std::string, bool> aktiv;
  std::map<std::string, bool> synlig;
  int skVaIndBillede = 103;  // the image of actSkVaInd: 103 final tax, 32 preliminary tax
  std::string vaerdipapirTekst = kFjernVaerdipapirTekst;  // the caption of mAfhaengigAfSPAnlaeg
};

// What the menu state is computed from.
struct MenuGrundlag {
  bool aaben = false;
  bool ikkeGemt = true;
  bool indtastningTilladtVedBo = true;
  bool skiftetBoValgt = false;
  bool begraensetSkattepligtig = false;
  bool begrFelterTomme = true;
  bool aktieFelterTomme = true;
  bool soemandsFelterTomme = true;
  // Foreign income is switched on for the customer.
  bool udlandsindkomst = false;
  bool delaarsBeregning = false;
  // Person 1 or person 2 is a researcher (KSL §§ 48 E-F).
  bool forsker = false;
  std::uint8_t beregningstype = 1;
  bool brugerVirksomhedsmodul = false;
  bool afhaengigVaerdipapir = false;
  // The securities-link item as the take-over last left it for the open customer; without it the item
  // shows while the customer depends on the securities module.
  std::optional<VaerdipapirPunkt> vaerdipapirPunkt;
  bool kundeliste = true;
  bool standardVaerktoejslinje = true;
  bool testKommandoer = false;
  bool startsideTilgaengelig = true;
  // Which services are there; the commands that need a missing one stay disabled.
  bool harStamdatavindue = false;
  bool harKundelistevindue = false;
  // The sibling programs and the other years' programs that are installed.
  bool harRegnskabsprogram = false;
  bool harVaerdipapirprogram = false;
  bool andreAar = false;
  bool regnskabTilknyttet = false;
  // Person 1's and person 2's commands with the tax authority (tax_shell/r75_kommando.h).
  bool personKommando[2] = {false, false};
};
MenuTilstand BeregnMenuTilstand(const MenuGrundlag& g);

// The caption: "<title>    Fil: <name>[*][ (<customer name>)]" for an open customer with a file of its
// own, else "<title>    Fil: Ikke gemt" when changed and "<title>    Fil: Ingen valgt" otherwise.
std::string HovedvindueTitel(const std::string& titel, const std::string& filNavn, bool kundeAaben, bool ikkeGemt,
                             bool aendret, const std::string& kundeNavn);

// A file dialog's settings.
struct FilDialog {
  std::string titel;
  std::string filter;  // "description (*.x)|*.x|..."
  std::string mappe;
  std::string navn;
  // The open dialog of customer files: the year index of the files it offers (2 this year, 1 last year, 0
  // the year before) and the years offered, a bit per year index.
  std::uint8_t aarIndeks = 2;
  std::uint8_t aarSaet = 1u << 2;
};

class HovedvindueVisning {
 public:
  virtual ~HovedvindueVisning() = default;
  virtual void SaetTitel(const std::string& titel) = 0;
  virtual void AnvendMenuTilstand(const MenuTilstand& m) = 0;
  virtual void AktiverHovedmenuer() = 0;
  virtual void VisStartside() = 0;
  virtual void SkjulStartside() = 0;
  virtual void FokuserHovedvindue() = 0;
  // The height of the screen the window is on.
  virtual int SkaermHoejde() = 0;
  // The recent files changed: the file menu is rebuilt.
  virtual void OpdaterFilmenu() = 0;
  // The customer-number dialog (caption titel); kontrol checks the text and keeps the dialog open on
  // false. Nothing on Cancel.
  virtual std::optional<std::string> SpoergKundenummer(const std::string& titel,
                                                       const std::function<bool(std::string&)>& kontrol) = 0;
  // "Indtast kundenummer..." when a customer is opened from the customer list: the typed customer's file,
  // "" for the customer list itself, nothing on Cancel; kontrol checks a typed number and keeps the dialog
  // open on false.
  virtual std::optional<std::string> SpoergTastNr(const std::string& aarCiffer,
                                                  const std::function<bool(std::string&)>& kontrol) {
    (void)aarCiffer;
    (void)kontrol;
    return std::string();
  }
  virtual std::optional<std::string> VaelgAabenFil(const FilDialog& d) = 0;
  virtual std::optional<std::string> VaelgGemFil(const FilDialog& d) = 0;
  // "Beregningstype" (tax_shell/kundenummer.h).
  virtual bool SpoergBeregningstype(int spoergsmaal, bool& kontrollerIkkeIgen) = 0;
  virtual PostdataVentedialog& Ventedialog() = 0;
  // The input windows: may they all close; close them all; after a save.
  virtual bool SpoergInputVinduer() = 0;
  virtual void LukAlleInputVinduer() = 0;
  virtual void InputVinduerEfterGem() = 0;
  // Before a save: the open input windows write their rows into the customer's data. False: a window holds
  // an entry its cell refuses (the window shows it and says why), and nothing is saved.
  virtual bool InputVinduerFoerGem() { return true; }
  // Ends the program's message loop.
  virtual void AfslutProgram() = 0;
  // A calculation ran: the open views of its figures are filled again.
  virtual void BeregningOpdateret() {}
  // A check refused the calculation (its box has been shown): an open input window that holds the field
  // takes the cursor to it.
  virtual void BeregningAfvist(const tax_calc::KontrolRapport& r) { (void)r; }

  // A sibling program runs: the window is disabled, and hidden when skjul; then enabled again.
  virtual void ModulStartet(bool skjul) { (void)skjul; }
  virtual void ModulSluttet() {}
  // The main window shown again after a sibling ran.
  virtual void VisHovedvindue() {}
  // One turn of the event loop while a sibling runs: repaints, timers and the channel's requests.
  virtual void BehandlHaendelser() {}
  // Runs arbejde once the message being handled is done, so that a window it opens does not hold up the
  // channel.
  virtual void Senere(std::function<void()> arbejde) { arbejde(); }
  // The windows the accounting module asks for: the properties, and the share income (request 3527 or
  // 3528), modal while shown on request. Each returns when its window has closed; the share window answers
  // the word of the screen answer, 0 when it showed nothing.
  virtual void VisEjendomme() {}
  virtual std::uint32_t VisAktieIndPaaAnmodning(std::uint32_t anmodning) {
    (void)anmodning;
    return 0;
  }
  // The system's warning sound.
  virtual void Bip() {}
  // The business-amounts window is asked to close (after the accounting module ran).
  virtual void LukVirksomhedsvindue() {}
};

// An installed tax module of another income year, as the "Gå til..." menu shows it.
struct AndetAarsProgram {
  std::string aar;      // "2012"
  std::string tekst;    // the menu text with its "&"
  std::string sti;      // the program file
};

class TMainFormModel {
 public:
  // The constructor's steps: title, folders, settings, start-up configuration, the postal data started,
  // the calculation connected to the customer data. argv is the command line, parsed into the start
  // options.
  TMainFormModel(HovedvindueVisning& visning, const std::vector<std::string>& argv);
  ~TMainFormModel();
  TMainFormModel(const TMainFormModel&) = delete;
  TMainFormModel& operator=(const TMainFormModel&) = delete;

  // ---- state

  bool FKundeAendret = false;
  std::uint8_t FStartTilstand = 3;  // 0 open dialog, 1 new, 2 reopen, 3 fresh, 4 from a sibling
  bool FKundeAaben = false;
  bool FIkkeGemt = true;
  // The fresh empty customer of the start and of a closed customer: ready for input, with the master data
  // of a new customer that nobody has confirmed yet, so that its first save asks for them as "Opret kunde"
  // does.
  bool FTomKunde = false;
  // A customer opened or created is open (not the fresh empty one).
  bool KundeAaben() const { return FKundeAaben && !FTomKunde; }
  bool FLoginAfvist = false;
  bool FFoersteAktivering = true;
  std::string FTidligereAarsFil;
  std::string FKundeFilNavn;
  bool FNyArbejdskopi = true;
  // The full path of the temporary copy a batch run's load made; empty when it made none.
  std::string FTempKopi;

  void SetModified(bool aendret);
  bool IsModified() const;
  void OpdaterTitel(const std::string& navn);
  std::string Titel() const { return titel_; }
  void SaetMenuTilstand(bool aaben);
  const MenuTilstand& Menu() const { return menu_; }
  bool BrugKundeliste() const { return brugKundeliste_; }

  // ---- activation and end

  // The first activation's work, then what every activation does.
  void FormActivate();
  bool FormCloseQuery();
  // The questions of closing; false keeps the program running.
  bool FormClose();
  // The end of the session (a signal): closes as "Nej" to saving does, without a question. Nothing
  // unsaved is kept: the file goes back to the working copy, and the lock and the work files go.
  void AfslutUdenSpoergsmaal();
  void Afslut();

  // ---- the customer

  // Loads the named file of the data folder; 1 when the customer was not found and was closed.
  int IndlaesKunde(std::string filNavn);
  // Opens a customer by name (command line, start page, recent files).
  void AabnKundefil(const std::string& navn, bool stille);
  // "&Åben kunde...": the customer list, a typed number, or the file dialog.
  void AabnKundeKommando();
  void spKundeValgClick();
  void miNewClick();
  void RedigerStamdata();
  void miCloseFileClick();
  bool Gem();
  // Saves the open customer; false when the file could not be written (the customer stays changed).
  bool GemKunde();
  bool GemSom();
  bool SpoergGemAendringer(const std::string& spoergsmaal);
  // Before a change of the system: a customer that is open and saved or changed is closed when the user
  // agrees; false when it stays open.
  bool SpoergLukKunde(const std::string& spoergsmaal);
  // Rebuilds the local (1) or archive (2) customer list from the customer files, once the open customer
  // is closed, and says when the list is empty or could not be rebuilt; true when it holds customers.
  bool VisGenopbygKundeliste(int listeArt);
  // "L&øbenummer...": valg shows the sequence numbers of the saved customer's file in the data folder
  // and answers the chosen file's name (empty when cancelled), which is then loaded.
  void mLbNrClick(const std::function<std::string(const std::string& mappe, const std::string& fil)>& valg);
  // After the system settings were shown: the flags they set, the customer-list mode and the menus.
  void SystemIndstillingerAendret(bool ok);
  // "&Stihenvisninger...": the open customer closed when the user agrees, then the path dialog; confirmed
  // paths become the data folder of the customer list and the folder limit.
  void mStiHenvisClick();
  // The saved customer's file (data folder and file name); empty without one.
  std::string GemtKundefil() const;
  // Writes the open customer's entry into the local customer list, when the list is used.
  void OpdaterKundelistePost();
  // "Importér data fra &Skattemappen", "Person &1" and "Person &2" (tax_shell/r75_kommando.h).
  bool ImporterR75(int person);
  bool KlarTilModulstart(bool gemUdenAtSpoerge);
  bool LukInputVinduer();
  // A start-page click.
  void StartsideHandling(const TActionObj& handling);
  // A click on the recent file at position (counted from 1).
  void FilHistorikKlik(int position);

  // ---- calculation on request, the sibling modules and the other years

  // Every calculation of the shell: refused without the business module's disposition, the calculation
  // entry, the business figures compared with their snapshot, the open views refreshed, the estate
  // statements. True when a calculation of the current data exists afterwards; tving recalculates.
  bool BeregnOgOpdater(bool tving);
  // A request of the channel (calculation, screen and reopen kinds); the answer goes back to its sender.
  std::optional<platform::ChannelMessage> HaandterKanalBesked(const platform::ChannelMessage& besked);
  // Reloads the open customer from its file after a sibling wrote it; spoergOmSatser as AabnAktuelKunde.
  void GenindlaesKundeEfterModul(bool spoergOmSatser = true);
  // The commands of the accounting and the securities module, and the start of each sibling.
  void AabnRegnskabsmodul();
  void StartRegnskabsmodul();
  void AabnVaerdipapirmodul();
  void StartVaerdipapirmodul();
  // The securities-link item: ends the link (asking first) or creates it and takes the securities
  // data over.
  void mAfhaengigAfSPAnlaegClick();
  // For the business-amounts window, which has saved the customer and written aendret into the changes
  // byte: after a run aendret takes the reloaded customer's changes byte. True when the module ran.
  bool StartVirksomhedsmodul(std::uint8_t& aendret);
  bool ModulKoerer = false;
  bool FAktieIndModal = false;

  // "&Gå til...": the other years' installed programs, found once; and the switch to one (0-based).
  void ByggeGaaTilMenu();
  const std::vector<AndetAarsProgram>& AndreAarsProgrammer() const { return andreAar_; }
  void StartAndetAarsProgram(std::size_t nr);

  // ---- the postal data and the calculation

  // The calculation entry: waits for the postal data, then runs the calculation driver with its
  // messages. True when it ran.
  bool Beregn();
  // Waits for the postal data (gentag: shows the dialog again when closed); true when ready. A failure
  // of the data is told unless fortael is off (Postdata::Vent).
  bool VentPaaPostdata(bool gentag, bool fortael = true);
  Postdata& PostData() { return *postdata_; }

  TAppStartDialogModel& AppStartDialog() { return *startside_; }
  TFileHistory& FileHistory() { return historik_; }
  tax_calc::Beregning& BeregningObj() { return *beregning_; }

  // The start options' customer file (folder and name) that the first activation opens.
  std::string KommandolinjeKundefil() const;

 private:
  bool testKoert_ = false;  // the test run of the command line has run
  int ManglendeKunde(const std::string& filNavn);
  // A sibling module's run has ended, however its start ended: the main window shows again.
  void ModulSlut();
  std::string FindAndetAarsFil(const std::string& kundeNr, int& aar) const;
  void AfslutIndlaesning(bool aaben);
  // The end of the program once the changes are saved or undone: the lock, the work files and the backup.
  void RydOpVedAfslutning();
  void NyFriskKunde();
  void Rydning(bool medLaas);
  bool AdvarLangSti(const std::string& sidsteSaetning);
  void TilfoejSenestBrugt();
  void OpdaterFiltre();
  void FjernIndlaesteKunde();
  bool LaasKunde();
  std::string KundeSti() const;

  HovedvindueVisning& visning_;
  std::unique_ptr<tax_calc::Beregning> beregning_;
  std::unique_ptr<Postdata> postdata_;
  std::unique_ptr<TAppStartDialogModel> startside_;
  TFileHistory historik_;
  MenuTilstand menu_;
  std::string titel_;
  bool brugKundeliste_ = true;
  bool tidligereGenerationer_ = false;
  std::vector<AndetAarsProgram> andreAar_;
  bool regnskabTilknyttet_ = false;
  // The securities-link item of the customer file it was computed for.
  std::string vaerdipapirFil_;
  VaerdipapirPunkt vaerdipapirPunkt_;
  // The securities take-over for the open customer, remembering the item's state; true when data
  // changed. Raises what the take-over raises.
  bool OpdaterVaerdipapirer();
};

// The running program's main window model, or nullptr.
TMainFormModel* AktueltHovedvindue();

}  // namespace quarel::tax_shell
