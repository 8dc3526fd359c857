#pragma once
// The one model of every list window of the accounting module, without a screen: a window is a table
// (the list it edits, the item class, the columns with their fields, cells, locks and hide classes, the
// sums, the sort provider, the checks of a line) and a few hooks. Row 0 of the input grid is its heading
// row and row n shows item n; item 0 of the list is a placeholder no row shows. Columns keep the numbers
// of the window's layout, hidden ones included, since help numbers, drops and checks address them.
//
// The list is reached through the customer on every call and items are edited directly. Every change
// (a kept edit, a line command, a sort, a drop, a note, a chooser, a returning sub-window) runs one
// after-change cycle: the locks that clear amounts, the save of the customer's accounting block, the
// input grid filled again and the sums.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "accounting/calc/context.h"
#include "accounting/forms/modul_tilstand.h"
#include "accounting/forms/sortering.h"
#include "accounting/item_base.h"
#include "base/obj_list.h"
#include "ui/core/child_windows.h"
#include "ui/core/grid_model.h"

namespace quarel::accounting {
class PRHoved;
}

namespace quarel::accounting::forms {

// Why a setting hides a column.
enum class Skjul : std::uint8_t { Aldrig, Altid, SidsteAar, Id, Bilag, Note };
// The chooser a column opens (button, Space or Alt+Down).
enum class Vaelger : std::uint8_t { Ingen, SkNr, Type, Princip };

struct ListeKolonne {
  // Text (text, up to maxLength), Amount (where a dropped amount goes), Masked (whole numbers by maske),
  // SubSpecBox (the note mark) or Date (tal and saetTal the day serial of the accounting data as dd-mm-yyyy; a
  // text that is no date of 1-1-1900 to 31-12-3999 leaves -1 and its error once while the cell is visited).
  ui::CellKind kind = ui::CellKind::Amount;
  int bredde = 86;
  std::string maske;
  int maxLength = 0;
  double min = 0;
  double max = 999'999'999;  // amounts and numbers
  // A number above max stays in the line (is refused with overMaxAfvises); this error is shown once while the
  // cell is visited.
  std::string overMax;
  bool overMaxAfvises = false;
  Skjul skjul = Skjul::Aldrig;
  bool sidsteAar = false;   // locked on a line taken over from last year while the year is not unlocked
  bool laast = false;       // never open
  bool minusTastes = true;  // false: a negative amount is taken from a drop only, never typed
  bool tagerDrop = true;    // false: an amount column that takes no dropped amount
  // A Text column of a number with so many decimals (a quotation, a nominal value) through tal and saetTal:
  // shown at the right with every decimal, typed with a decimal comma, stored when it lies in min..max; it
  // takes a drop too.
  int decimaler = 0;
  Vaelger vaelger = Vaelger::Ingen;
  // The codes of a Type or Princip chooser with their texts, its caption and help number.
  std::vector<std::uint8_t> koder;
  std::vector<std::string> kodeTekster;
  std::string vaelgerTitel;
  int vaelgerHjaelp = 0;
  std::string hint;  // the input grid's hint over the column (the window's own when empty)
  std::function<std::string(const TBasisObj&)> tekst;
  std::function<void(TBasisObj&, std::string)> saetTekst;
  std::function<double(const TBasisObj&)> tal;
  std::function<void(TBasisObj&, double)> saetTal;
};

// A failed check of a line: the message and the column it puts the cursor on.
struct LinjeFejl {
  std::string tekst;
  int kolonne = 0;
};

// One row of the sum grid: a text or an amount per column.
struct SumCelle {
  bool beloeb = false;
  std::string tekst;
  double tal = 0;
  bool toDecimaler = false;  // an amount shown with two decimals (a holding of units), not in whole kroner
};
using SumRaekke = std::vector<SumCelle>;

// The sum grid's rows below its heading row: amounts, texts on the left, numbers (the SK numbers) on the right.
void FyldSumRaekker(ui::GridModel& sum, const std::vector<SumRaekke>& raekker);
// The input grid's heading row of the screen type: headings over amounts and numbers at the right.
// The headings of the columns when they are not the screen type's input headings.
using OverskriftKilde = std::function<void(PRSkaermType, std::uint8_t kolonne, std::string& tekst)>;
void FyldInputOverskrifter(ui::GridModel& input, PRSkaermType type, const std::vector<ListeKolonne>& kolonner,
                           const OverskriftKilde& overskrift = {});
// The sum grid's heading row of the screen type: headings over numbers at the right.
void FyldSumOverskrifter(ui::GridModel& sum, PRSkaermType type, int tekstKolonne);
// A heading as a grid shows it: at most 50 characters, its "\r" breaking it into lines.
std::string KolonneOverskrift(const std::string& tekst);
// The column of the grid takes the width its other shown columns leave of bredde.
void TilpasKolonneBredde(ui::GridModel& g, int bredde, int kolonne);
// The columns the settings hide, by each column's hide class.
std::vector<bool> SkjulteKolonnerAf(const std::vector<ListeKolonne>& kolonner);
// The heading of a customer's sums names the view: "Samlet", "Person 1" or "Person 2".
std::string SumVisningNavn(int visning);
// A whole number as a number cell shows it: empty for 0.
std::string TalTekst(double v);
// What a number cell of the column takes, in words, for a character it refuses; empty for other cells.
std::string HvadKolonnenTager(const ListeKolonne& k);
// Why a whole-krone amount kept in a cell of the range min to max is refused; empty when it stands.
std::string BeloebAfvisning(double v, double min, double max);
// What a cell of numbers with decimals takes, for a text that is no number of the range min to max.
std::string DecimalAfvisning(double min, double max, int decimaler);
// Why such a cell cannot keep the typed text (DecimalAfvisning); empty when it can.
std::string DecimalTekstAfvisning(std::string_view tekst, int decimaler, double min, double max);

// What the pop-up menu offers where it opens, and the help number "Hvad er det?" shows.
struct PopupIndhold {
  bool lommeregner = false;
  bool sorter = false;  // over a cell or a heading: the column to sort by
  int kolonne = -1;
  bool hvadErDet = false;
  std::int32_t hjaelp = -1;
};
// Over a button, a radio button or the sum grid: the control's help tag; a panel gives -1.
PopupIndhold PopupOverKontrol(std::int32_t tag);

enum class FormSlags : std::uint8_t {
  Person,  // a top-level window of one person with the person button
  Modal,   // a modal sub-window of a person, with a snapshot for Cancel
  Kunde,   // a top-level window of the customer's list, its sums for both persons, person 1 or person 2
  // A modal sub-window over one part of every item of a customer's list (the model's person is 0): a
  // snapshot for Cancel, the sums of both persons, no line is ever dropped.
  KundeModal,
  // A modal sub-window over the lines of one item: the model's person is the item's index (1 or more),
  // the caption ends with the item's text, a snapshot for Cancel.
  PostModal,
};

// The modal sub-windows a window opens by its buttons; Eget runs the action registered for the
// button's name (the balance side's own buttons).
enum class Undervindue : std::uint8_t { OplSeddel, PersGoder, Jubilaeum, Forskudt, Afskrivning, Eget };
struct UndervindueKnap {
  Undervindue hvad = Undervindue::OplSeddel;
  std::string navn;  // the button's object name
  std::string tekst;
  std::string hint;
  bool skjult = false;  // made, never shown
  bool valider = true;  // the lines checked before the sub-window opens
  // It opens a window of its own beside this one: no cycle after it, and the focus stays with that window.
  bool vedSiden = false;
};

struct ListeFormTabel {
  PRSkaermType type = 0;
  FormSlags slags = FormSlags::Person;
  bool faerdigMaerke = false;  // F8/F12 marks a line finished
  SortListe sortering = SortListe::Lon;
  std::function<base::TObjList&(TAcctContext&, int person)> liste;
  std::function<std::unique_ptr<TBasisObj>()> nyPost;
  std::vector<ListeKolonne> kolonner;
  int foersteInput = 0;  // the first input column
  // The column Enter goes on in on the next line from the last shown one (the next shown one when it is
  // hidden); the first input column when -1.
  int enterKolonne = -1;
  // The area's checks that clear what they refuse (with their messages), first in every cycle.
  std::function<void(TAcctContext&, int person)> normaliser;
  // The locks of the window's own rules, asked in the after-change cycle (they may clear what they
  // lock); the answer per column of the line.
  std::function<std::vector<bool>(TAcctContext&, int person, int linje)> laase;
  // The share column of a customer-level list: hidden for a single customer, whose entries all get
  // fuldAndel (person 1's share 100).
  int andelKolonne = -1;
  std::function<void(TBasisObj&)> fuldAndel;
  // Columns a slip line keeps open.
  std::vector<int> oplSedAabne;
  // A line an information slip wrote: grey and read-only, deleted only from the slip; its slip number.
  std::function<std::optional<int>(TAcctContext&, int person, int linje)> oplysningsseddel;
  // The area's summation and the rows it gives the sum grid (heading row not included); a customer-level
  // window passes its sum view (0 both persons, 1, 2) as the person.
  std::function<std::vector<SumRaekke>(TAcctContext&, int person)> summer;
  std::vector<int> sumBredder;
  int sumTekstKolonne = 0;                 // the sum grid's column that takes the width left
  std::vector<std::uint8_t> sumSidsteAar;  // sum columns of last year
  // A chooser cell's kept value that the window's list lacks: the chooser opens (SK numbers, types).
  std::function<bool(TAcctContext&, const TBasisObj&, int kolonne)> ugyldigtValg;
  // Checks of a non-empty line, the first failure.
  std::function<std::optional<LinjeFejl>(TAcctContext&, int person, int linje)> kontrol;
  // The check right after an edit of the cell, not while closing: false (after its message) puts the cursor
  // back on the cell.
  std::function<bool(TAcctContext&, int person, int linje, int kolonne)> efterRedigering;
  // The amount columns of a line that take a negative amount (down to -99,999,999).
  std::function<bool(const TBasisObj&, int kolonne)> medFortegn;
  // The buttons of the modal sub-windows, in their order on the window.
  std::vector<UndervindueKnap> knapper;
  // A button (by its object name) is enabled while this answers true (always when not given); asked after every
  // cycle.
  std::function<bool(TAcctContext&, const std::string& navn)> knapAktiv;

  // "&Indsæt linie", "&Slet linie", "Slet &Alt" and Down on the last row adding a line.
  bool linieKnapper = true;
  // The area's delete rule: false after its own message (a line with figures of the year before last).
  std::function<bool(TAcctContext&, int person, int linje)> kanSlettes;
  // "&Slet linie" disabled while the cursor is on such a line (asked in the cycle).
  std::function<bool(TAcctContext&, int person, int linje)> sletSpaerret;
  // With nulstil: "&Nulstil linie" and "Nulstil &Alt" in place of the line buttons. nulstil empties what
  // the window edits of item i ("Nulstil &Alt" the placeholder's too); kanNulstilles answers false after
  // its own message.
  std::function<void(TAcctContext&, int person, int linje)> nulstil;
  std::function<bool(TAcctContext&, int person, int linje)> kanNulstilles;
  // Row 1 of the sum grid is the total of all lines, grey.
  bool graaTotal = false;
  std::string sumBoks = " Sum ";  // the caption of the sums' group box
  // The column whose Space, Alt+Down or click runs the window's second cell action, after the key or
  // click has been handled.
  int andenHandlingKolonne = -1;
  // A modal window's snapshot is of this object (the edited list when not given); No puts it back into
  // the same object.
  std::function<base::TObjBase&(TAcctContext&, int person)> kopiAf;
  // Once at opening, after the snapshot and the lines are ensured (a carry-over from last year).
  std::function<void(TAcctContext&, int person)> vedAabning;
  // A modal window shows its screen type's input tip once it has opened, when the tips are on.
  bool tipVedAabning = false;
  // The input grid's hint over a column (-1 beside the cells), where the window has its own.
  std::function<std::string(int kolonne)> hint;
  // A modal window's own closing steps, after the edit is kept and empty lines are dropped, before the
  // snapshot is compared; kopi is the snapshot of the opening.
  std::function<void(TAcctContext&, int person, const base::TObjBase& kopi)> vedLukning;
  // As vedLukning, with each item's copy of the opening at hand (found by the object, whatever the order is
  // now; none for an item added since).
  using KopiAf = std::function<const base::TObjBase*(const base::TObjBase& post)>;
  std::function<void(TAcctContext&, int person, const KopiAf& somVedAabning)> vedLukningPrPost;
  // A modal window's own step first in every cycle, with the snapshot of the opening at hand.
  std::function<void(TAcctContext&, int person, const base::TObjBase& kopi)> medKopi;
  // "Ja" to the question of a window not closed with OK would lose what the opening held (figures the lines
  // now replace): "Nej" is its default.
  std::function<bool(TAcctContext&, int person, const base::TObjBase& kopi)> jaTaber;
  // The sort provider where the list's needs the customer; it may note in the sort memory what it sorts.
  std::function<std::unique_ptr<base::TObjListSortBase>(TAcctContext&, int person, PRModulTilstand&)> sorteringAf;
  // false: a sort only shows the new order, and the next change's cycle follows (which may order it again).
  bool cyklusEfterSortering = true;
  // The part of a line whose note the window edits (the line itself when not given).
  std::function<TBasisObj&(TBasisObj&)> noteDel;
  // The text of the item a PostModal window edits (its caption's end).
  std::function<std::string(TAcctContext&, int indeks)> postTekst;

  // ---- a line table of a window with several tables
  // The headings of the columns when they are not the screen type's input headings.
  OverskriftKilde overskrift;
  // Added to the column for its help number.
  int hjaelpForskydning = 0;
  // The table keeps its own sort memory (last column, direction) instead of the module's.
  bool egenSortering = false;
  // Enter in the last shown column goes to the next line whether AutoEnter is on or not.
  bool enterTilNaesteLinie = false;
};

class ListeFormModel {
 public:
  // Opens the window's model on the person's list: at least a placeholder and one line, the hidden
  // columns from the settings, a snapshot of a modal window's list.
  ListeFormModel(PRHoved& hoved, const ListeFormTabel& tabel, int person);
  ~ListeFormModel();
  ListeFormModel(const ListeFormModel&) = delete;
  ListeFormModel& operator=(const ListeFormModel&) = delete;

  const ListeFormTabel& Tabel() const { return tabel_; }
  ui::GridModel& Input() { return *input_; }
  ui::GridModel& Sum() { return *sum_; }
  TAcctContext& Kontekst() const;
  int Person() const { return person_; }
  base::TObjList& Liste() const;
  // Item of row r (1 to the last line).
  TBasisObj& Linje(int r) const;

  // "<title> <the person's name>".
  std::string Titel() const;
  // The window became active: its screen type is the active one, headings refilled.
  void Aktiver();
  // Whether the window shows its input tip as it opens (the table asks for it and VisHint is on).
  bool VisTipVedAabning() const;
  // The after-change cycle.
  void EfterAendring();
  // Told at the end of every cycle (a window of several tables shows the others again).
  std::function<void()> EfterCyklus;
  // The grids filled again from the data, without a cycle.
  void Vis();
  // Column 0 of the input grid and the sum grid's text column take the width left of the grids' widths.
  void TilpasBredder(int inputBredde, int sumBredde);
  // The lock answers of the last cycle (drawing asks nothing).
  bool Laast(int r, int kolonne) const;

  // ---- keys: true when the window used the key (the grid gets it otherwise)
  bool Tast(ui::GridKey key, unsigned mods);
  // F8/F12: the active line's finished mark.
  void SkiftFaerdig();
  bool AutoEnter = true;

  // ---- line commands
  // From the button at the active row; from the keyboard at the end.
  void IndsaetLinie(bool fraTastatur);
  void SletLinie();
  void SletAlt();
  // "&Slet linie" is enabled on the cursor's line; told when that may have changed.
  bool SletAktiv() const;
  std::function<void()> SletSkiftet;
  // "&Nulstil linie" and "Nulstil &Alt": asked first, the area's rule for one line.
  void NulstilLinie();
  void NulstilAlt();
  // Asks first; true when sorted.
  bool Sorter(int kolonne);
  // A label's text dropped on a cell (the calculator's display), as the grid gets it (-1, -1 beside the
  // cells).
  void Drop(int r, int kolonne, const std::string& tekst);
  // The note lines of the active line replaced by linjer.
  void SaetNote(const std::vector<std::string>& linjer);
  std::vector<std::string> Note() const;

  // ---- choosers
  // The window's chooser for the active cell: true when the user chose, the value then in the line.
  std::function<bool(Vaelger vaelger, int r)> AabnVaelger;
  // The chooser of the active cell from its button or key: the edit ended first, the button shown pressed
  // while the chooser is open, the cycle after.
  void Vaelg();

  // ---- hints and help
  // The input grid's hint over a column (-1 beside the cells).
  std::string Hint(int kolonne) const;
  // The window's own help context (F1).
  std::int32_t HjaelpEmne() const;
  // The pop-up menu over the input grid at a column (-1 beside the cells); the column's help number
  // while the window is among the open ones.
  PopupIndhold PopupOverInput(const ui::ChildList& aabne, int kolonne) const;

  // ---- sub-windows
  // A line's amount cell takes a sign.
  bool MedFortegn(int r, int kolonne) const;
  bool KnapAktiv(Undervindue hvad) const;
  // The button of that object name is enabled (its rule of the last cycle).
  bool KnapAktiv(const std::string& navn) const;
  // A button of a sub-window: the lines checked first (false: nothing opens, the cursor on the failing
  // cell); the calculator closed, before a slip the customer's untaxed-income window too; the sub-window
  // run for the person; after a slip the list tidied, as the slip may have added, changed or removed
  // lines; the cycle.
  bool KoerUndervindue(Undervindue hvad);
  std::function<void(Undervindue hvad, int person)> AabnUndervindue;
  std::function<void()> LukLommeregner;
  std::function<void()> LukUbeskattet;
  // An own button (Undervindue::Eget) by its name: the lines checked first when it asks so, the calculator
  // closed, the button's action for the active line, the window active again and the cycle.
  bool KoerEgenKnap(const std::string& navn);
  std::function<void(const std::string& navn, int r)> EgenKnap;

  // ---- the second cell action and the note, run after the key or click that asked for them
  // Runs a call once the event in progress has ended (the window posts it); unset, at once.
  std::function<void(std::function<void()>)> Udsaet;
  // The window's second cell action for line r, and the note dialog of the active line.
  std::function<void(int r)> AndenHandling;
  std::function<void()> RedigerNote;
  // Line r's second cell action: the edit kept, the action, the window active again and the cycle.
  void KoerAndenHandling(int r);

  // ---- leaving
  // The lines checked: false after the message, the cursor on the failing cell.
  bool ValidateInput();
  // The other person, when the lines pass.
  bool SkiftPerson();
  bool HarPersonKnap() const;
  bool ErModal() const;
  // "Samlet", "Person 1" or "Person 2" of a customer-level window.
  void SaetSumVisning(int visning);
  int SumVisning() const { return sumVisning_; }
  // Closing: an open edit kept, empty lines dropped (an empty list is left empty). A modal window
  // not closed with OK asks "Data er ændret. Ønskes ændringerne gemt?" when the list changed; No puts
  // the snapshot's items back into the same list.
  void Luk(bool ok);
  bool Lukker() const { return lukker_; }

 private:
  void FyldInput();
  void FyldSum();
  std::string Overskrift(int kolonne) const;
  void SaetRaekker();
  void Normaliser();
  void BeregnLaase();
  // True when it removed or added a line.
  bool FjernTommeLinier(base::TObjList& liste, bool lukker);
  void SikrLinie();
  void SkrivCelle(int r, int kolonne);
  bool KolonneSkjult(int kolonne) const;
  // The customer has two persons.
  bool EnPersonErFlere() const;
  int SidsteSynligeKolonne() const;
  void Besked(const std::string& tekst) const;
  // An entry the line does not take.
  void Advar(const std::string& tekst) const;
  bool Spoerg(const std::string& tekst, unsigned knapper, int ja) const;
  void Senere(std::function<void()> kald);
  // An item taken out of the list; kept while a snapshot may still restore it.
  void Fjernet(std::unique_ptr<base::TObjBase> post);
  // The snapshot's copy of an item of the list at opening.
  const base::TObjBase* SomVedAabning(const base::TObjBase& post) const;
  void Genskab();
  std::string LinjeTekst(int r) const;
  TBasisObj& NotePost(int r) const;

  PRHoved& hoved_;
  const ListeFormTabel& tabel_;
  int person_;
  std::unique_ptr<ui::GridModel> input_;
  std::unique_ptr<ui::GridModel> sum_;
  std::vector<bool> skjult_;
  std::vector<std::vector<bool>> laast_;  // per row, per column
  std::vector<bool> sletSpaerret_;        // per row
  std::unique_ptr<base::TObjBase> snapshot_;
  // The items of a snapshot of a list, by their place in it, and the items taken out since.
  std::vector<const base::TObjBase*> originale_;
  std::vector<std::unique_ptr<base::TObjBase>> fjernede_;
  bool stigende_ = true;
  int sortKolonne_ = -1;  // the table's own sort memory
  int sumVisning_ = 0;
  bool lukker_ = false;
  bool fylder_ = false;
  bool droppet_ = false;  // the change being written came from a drop
  int cyklusser_ = 0;     // the after-change cycles run
  int advaretRaekke_ = -1, advaretKolonne_ = -1;
};

}  // namespace quarel::accounting::forms
