#pragma once
// The customer selection window's logic (TfKundeValg): the list of the local data area or of the archive
// as grid rows, its sort, marks and searches, the choice of a customer file, and the commands that move
// customers between the two areas, delete them and rebuild a list. The window only shows it; the
// questions go through platform::userInteraction() and the two small dialogs through KundeValgDialoger.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "customer_data/kunde_liste.h"
#include "platform/user_interaction.h"

namespace quarel::customer_data {

// The dialogs the commands ask; the window shows them, tests answer them.
class KundeValgDialoger {
 public:
  virtual ~KundeValgDialoger() = default;
  // What to delete (TfDeleteDlg): 0 all years, 1 this year, 2 chosen løbenumre, -1 cancelled.
  virtual int SletValg(const std::string& titel, const std::string& aarTekst, bool detteAar, bool loebenumre) = 0;
  // A choice among a customer's løbenumre (TfLoebLstDlg); lines are digit "#" comment. The chosen
  // digits, or nothing when cancelled.
  virtual std::optional<std::string> VaelgLoebenumre(const std::string& overskrift, bool flervalg, bool sletning,
                                                     const std::vector<std::string>& linjer) = 0;
};

// The folders and names the window works with.
struct KundeValgOpsaetning {
  std::string Operatoer;       // the current operator's initials
  std::string Titel;           // the program title
  std::string AarCiffer = "4";  // the income year's last digit
  std::string AarTekst = "2014";
  std::string LokalRod;        // DataSti
  std::string LokalAarsMappe;  // AarsMappe
  std::string ArkivRod;        // ArkivSti; empty without an archive
  std::string ArkivAarsMappe;  // ArkivAarsMappe
};

class TfKundeValg {
 public:
  enum Mode { kLokal = 1, kArkiv = 2 };
  // Command tags of the menu entries that act on customers.
  enum Kommando { kArkiver = 1000, kHentTilLokal = 1001, kFrigiv = 1002, kSlet = 1003 };
  static constexpr std::uint16_t kLokalMaske = 0x007D;
  static constexpr std::uint16_t kArkivMaske = 0x0185;

  // Reads the window's settings (LbNrList, the saved sort) and names the list files.
  explicit TfKundeValg(KundeValgOpsaetning opsaetning);

  // Without indlaes the list is not read: for GemListePost and OptagKundefil, which need only one entry.
  void Initialiser(int mode, int aar, const std::string& aarCiffer, bool indlaes = true);
  // Reloads the list from the current list file; an unreadable one shows error 2 and keeps the list.
  void IndlaesListe();
  // "Opdater kundeliste": IndlaesListe and FyldGitter, and a list file that is there and cannot be used is
  // rebuilt from the customer files as GenopbygKundeliste rebuilds it, which tells it. The commands reload
  // so too, and a rebuild that fails there is told once and not tried again within the command. False when
  // the list could not be used.
  bool OpdaterListe();
  // Sorts by the current sort and clears every mark.
  void FyldGitter();

  int GetMode() const { return mode_; }
  bool HarPoster() const { return harPoster_; }
  bool ArkivFindes() const { return !arkivListeFil_.empty(); }
  const std::string& LokalListeFil() const { return lokalListeFil_; }
  const std::string& ArkivListeFil() const { return arkivListeFil_; }
  const std::string& AktuelListeFil() const { return aktuelListeFil_; }
  TPrvdKundeListObj& Liste() { return liste_; }
  bool LbNrList = true;
  // Export mode: the løbenummer list writes no comments into customer files.
  bool IngenTilbageskrivning = false;
  // Told of every customer file that a command moved or deleted (the main window's recent files forget
  // it); may be empty.
  std::function<void(const std::string& sti)> KundefilFjernet;

  // ---- grid: column 0 holds the marks, columns 1 to KolonneAntal() - 1 the entry columns.
  int KolonneAntal() const { return kolonneAntal_; }
  int RaekkeAntal() const { return liste_.Count(); }
  // The entry column (0-8) shown in grid column i (1 up).
  int KolonneArt(int i) const { return kolonneArter_[static_cast<std::size_t>(i)]; }
  std::string Overskrift(int gridKolonne) const;
  int KolonneBredde(int gridKolonne) const;
  std::string CelleTekst(int raekke, int gridKolonne) const;

  // A header pressed: the same column again turns the direction, another starts ascending.
  void SorterEfterKolonne(int gridKolonne);
  int SortArt() const { return sortArt_; }
  bool Faldende() const { return faldende_; }
  // The grid column whose header shows the sort arrow.
  int SortKolonne() const { return sortKnap_ - 101; }

  void SkiftMaerke(int raekke);
  bool ErMaerket(int raekke) const;
  void AfmarkerAlle();

  int AktuelRaekke = 0;
  // A key typed in the grid: the next entry whose customer number or name starts with it.
  void HurtigSoeg(const std::string& tegn);
  // The first entry from the start (or after the current row) whose customer number (kind 0) or name
  // (kind 2) holds tekst; it becomes the current row.
  bool Soeg(const std::string& tekst, int art, bool fraStart);

  // OK in the local mode: true when a customer file was chosen (ValgtFil); false keeps the window open.
  bool VaelgAktuel(KundeValgDialoger& dialoger);
  const std::string& ValgtFil() const { return valgtFil_; }
  int Resultat = 0;

  // Writes a saved customer's entry into the local list file; false with the reason in its ErrorText.
  // Works without the list loaded (without Initialiser): the customer's entry is then read from the file.
  bool GemListePost(TPrvdKundeBlockObj& post);
  // Rebuilds the list of the current mode from the customer files of its area and writes it. What other
  // users wrote into the list file during the scan (a check-out, a save, an archived customer) is kept.
  // A write that fails raises IoError in Danish with its cause and where the old list went.
  void GenopbygKundeliste();
  // Adds one customer file found by the rebuild under year aar.
  void TilfoejKundefil(const std::string& sti, std::uint16_t aar);
  // Enters the customer file of this year into the local list file when the list lacks its customer, as
  // the rebuild would enter it; false when its master data cannot be read or the list not be written.
  // Like GemListePost it needs no loaded list.
  bool OptagKundefil(const std::string& sti);
  // The customer's løbenumre of the current year as digit "#" comment, sorted.
  std::vector<std::string> HentLoebenumre(const std::string& kundeId);

  // A menu command on the marked customers (or the current row's), with progress when several are marked:
  // the list is reloaded before the first and after the last, and each customer's step is done, its lists
  // written, before the next begins.
  void UdfoerKommando(int tag, KundeValgDialoger& dialoger);
  // The commands on one customer.
  bool ArkiverKunde(const std::string& kundeId);
  bool HentKundeFraArkiv(const std::string& kundeId);
  bool FrigivKunde(const std::string& kundeId);
  // valg: -1 ask, 0 all years, 1 this year, 2 chosen løbenumre; flere and jaTilAlle for a run over
  // several customers.
  bool SletKunde(const std::string& kundeId, bool flere, bool& jaTilAlle, int valg, KundeValgDialoger& dialoger);

  // The income year of a customer file's folder (its name, 1980 to 2100), or 0.
  static int AarFraSti(const std::string& sti);

  // The boxes of the commands.
  void VisFejl(int nummer, const std::string& ekstra) const;
  platform::Answer VisBesked(int nummer, platform::MessageKind art, const std::string& parametre, unsigned knapper,
                             platform::Answer standard) const;
  static std::string FejlTekst(int nummer);
  // The text of message nummer with its values packed as "#1" value "#2" value ...
  static std::string BeskedTekst(int nummer, const std::string& parametre);

  // "&Udskriv kundeliste...": the heading (the program title and datoTid), the column headings, their
  // underlining and one line per entry in the order shown.
  std::vector<std::string> UdskriftLinjer(const std::string& datoTid) const;

  // Writes the sort into the settings (the window closes).
  void GemSortering() const;

 private:
  std::vector<std::string> MaerkedeKunder() const;
  // OpdaterListe without trying again a rebuild that failed since the command began.
  bool GenindlaesListe();

  // A command over customers: whether each one's step went through (kunde_kommandoer.cpp).
  std::vector<bool> Koer(int tag, const std::vector<std::string>& kunder, bool flere, bool& jaTilAlle, int valg,
                         KundeValgDialoger* dialoger, bool fremdrift);
  friend class KundeKommando;
  // The customer's entry: of the loaded list, or else read from the local list file into frisk.
  const TPrvdKundeBlockObj* ListePost(const std::string& kundeId, std::unique_ptr<TPrvdKundeBlockObj>& frisk);
  // The list entry of a customer file under year aar, from its master data; nil when it has none. A file
  // that cannot be read raises its error.
  static std::unique_ptr<TPrvdKundeBlockObj> PostFraKundefil(const std::string& sti, std::uint16_t aar);
  // The year's folder a copy goes into, made when missing; false, told, when it cannot be.
  bool SikrMappe(const std::string& mappe) const;

  KundeValgOpsaetning o_;
  int mode_ = kLokal;
  int aar_ = 2014;
  std::string lokalListeFil_;
  std::string arkivListeFil_;
  std::string aktuelListeFil_;
  TPrvdKundeListObj liste_;
  // Whether liste_ holds the list file's entries (a reload or a rebuild has been made).
  bool indlaest_ = false;
  // The last reload met a list file that is there and could not be read.
  bool ubrugelig_ = false;
  // A rebuild has failed since the user's last command or the last rebuild that succeeded.
  bool genopbygningFejlet_ = false;
  // During a rebuild's scan: the list's entries by customer number.
  std::unordered_map<std::string, TPrvdKundeBlockObj*>* scanIndeks_ = nullptr;
  std::vector<bool> maerker_;
  bool harPoster_ = false;
  int kolonneAntal_ = 7;
  std::uint16_t maske_ = kLokalMaske;
  std::array<int, 8> kolonneArter_{};
  int sortKnap_ = 102;
  int sortArt_ = 0;
  bool faldende_ = false;
  std::string sidsteHurtigTegn_ = "@";
  std::string valgtFil_;
};

// The løbenummer dialog (TfLoebLstDlg): a line per digit "#" comment, shown as 6 blanks, the digit,
// 10 blanks and the comment.
std::string LoebLstLinje(const std::string& post);
// The chosen digits of the chosen lines: the first non-blank character of each, in list order.
std::string LoebLstValgte(const std::vector<std::string>& valgteLinjer);
// While deleting, løbenummer 1 may only be chosen together with all the others.
bool LoebLstValgTilladt(const std::string& valgte, std::size_t antalLinjer);
inline constexpr const char* kLoebLstKunMedAlle = "Løbenummer 1 kan kun slettes, hvis ALLE løbenumre slettes";

// The lines of the column dialog (TfKLCust): one per set bit of the mask, in bit order.
std::vector<std::string> KolonneLinjer(std::uint16_t maske);

// The date and the time of a check-out ("dd-mm-yyyy", "hh:nn"); empty texts for 0.
std::string OptDatoTekst(double optDato);
std::string OptTidTekst(double optDato);

}  // namespace quarel::customer_data
