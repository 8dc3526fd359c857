#pragma once
// The one model of the business module's grid screens: rows of a label text,
// a kind, a help topic and an element of the screen's data; one column of
// amounts per person or per business shown, the business picked on a tab strip
// "1".."n"; the locks of the row descriptors (shell/virk_skaerm.h) set each time
// a page is shown; and the steps that every screen runs alike:
//
//   CelleAendret   a kept edit or a drop: when the cell's whole-krone amount
//                  differs from what the page showed, the changed-since-last-
//                  save mark is set and the recalculation runs;
//   EfterRettelse  the recalculation: store, show again, the changed mark set
//                  and the valid mark cleared, the main window's disposition
//                  results cleared;
//   Gem / Vis      store the page into the work area (with the screen's
//                  calculation after it) and show the page from it;
//   Valider        the leave check: the screen's checks in order; at the first
//                  failure the error box asks whether to save anyway (Yes:
//                  stored, marks cleared, leaving proceeds; Cancel: the page
//                  and the cell of the error's row, leaving refused).
//
// Leaving, closing and the help follow the input-window steps of the suite
// (tax_forms::SkatIndVindue): the changed mark is its KontrolPaakraevet, the
// changed-since-last-save mark its AendretFlag. A screen gives its rows, its
// fields, its locks and its checks; the window (business/windows) shows the
// grid and calls the steps.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "business/shell/virk_hoved.h"
#include "business/shell/virk_skaerm.h"
#include "business/virk_kontrol.h"
#include "tax_forms/input/skat_ind_vindue.h"
#include "ui/core/grid_model.h"

namespace quarel::business::screens {

// The title of the screens' error boxes.
inline constexpr std::string_view kKontrolTitel = "VIRK2014";

// The main window's numbers of its current screen.
enum class SkaermNr : std::uint8_t {
  Basis = 1,
  Hovedtal = 2,
  Ejendom = 3,
  Skema = 4,
  VSO = 5,
  KAO = 9,
};

// The element k (1-based) of a block of doubles: the double at byte 8(k - 1).
constexpr DoubleFelt Element(int k) { return DoubleFelt{static_cast<std::uint16_t>(8 * (k - 1))}; }

// The text number a failed check names: its error number less the offset, in
// 16 bits (so 60025 less 50,000 is 10025).
int FejlTekstNr(std::uint16_t fejlNr, int fradrag);

// The environment of a screen in the business module: the save through the
// main window, the module's changed mark, the reset of the disposition results
// and the current-screen number.
tax_forms::VindueMiljoe VirkVindueMiljoe(shell::VirkHoved& hoved);

// A screen's rows as a table: label text, kind, help topic, element.
struct RaekkeSkabelon {
  int tekst;
  std::uint8_t type;
  int hjaelp;
  int element;
};

class VirkGitterSkaerm : public tax_forms::SkatIndVindue {
 public:
  struct Raekke {
    int TekstNr = 0;
    std::uint8_t Type = 0;  // shell::kInputRaekke, kOverskrift, kResultatRaekke, kBeloebRaekke
    int Hjaelp = 0;         // 0: the screen's own
    int Element = 0;        // the element of the screen's data; 0 none
    int Gruppe = 0;         // which block of the screen's data the element is in
    char Fortegn = ' ';
    // A row of names (text cells of at most this many characters); 0 amounts.
    int TekstLaengde = 0;
    std::string Etiket;
    shell::RaekkeBeskrivelse Beskrivelse{};
  };

  // A failed check: the error, whom it names (a business slot, or a person),
  // and where Cancel puts the cursor: the page, the column and the row of the
  // text number, or a control of the window by its name.
  struct Fejl {
    VirkKontrolResultat Resultat;
    bool Person = false;
    int Nr = 0;
    int Side = 0;     // 0: the page shown
    int Ejendom = 0;  // a property entry's failure names it
    int Kolonne = 1;
    int TekstNr = 0;
    std::string Kontrol;
  };

  VirkGitterSkaerm(shell::VirkHoved& hoved, SkaermNr nr, int hjaelp, int datakolonner);
  ~VirkGitterSkaerm() override;

  // Builds the rows with their labels and shows the first page.
  void Opret();

  shell::VirkHoved& Hoved() { return hoved_; }
  const shell::VirkHoved& Hoved() const { return hoved_; }
  VirkModul& Modul() { return hoved_.Modul; }
  const VirkModul& Modul() const { return hoved_.Modul; }
  ui::GridModel& Grid() { return grid_; }
  const ui::GridModel& Grid() const { return grid_; }
  const std::vector<Raekke>& Raekker() const { return raekker_; }
  SkaermNr Nummer() const { return nr_; }
  virtual std::string Titel() const = 0;
  // The row of a text number; -1 when the screen has none.
  int RaekkeForTekst(int tekstNr) const;
  int Datakolonner() const { return datakolonner_; }

  // ---- pages (a tab per business; a person screen has one)
  virtual int AntalSider() const { return 1; }
  int Side() const { return side_; }
  // Ends an edit, stores the page shown and shows page n (1..AntalSider()); no
  // check runs. False when n is outside.
  bool VaelgSide(int n);
  // The next and previous page, wrapping at both ends.
  void NaesteSide();
  void ForrigeSide();

  // ---- marks: the changed mark is KontrolPaakraevet, the changed-since-last-
  // save mark AendretFlag
  bool Gyldig = false;

  // The captions of the page buttons.
  std::string ForrigeTekst = "<< &Forrige";
  std::string NaesteTekst = "&Næste >>";

  // ---- the steps
  void CelleAendret(int row, int col);
  void EfterRettelse() { Recalculate(0); }
  void Gem();
  void Vis();
  // The label of the page shown above the grid; empty for none.
  virtual std::string Overskrift() const { return {}; }
  // The screen became active: its recalculation and the page shown again.
  void Aktiver();
  // The main window stores the open screens before it saves at close.
  void GemFoerLuk();

  // The screen as the main window's register of open screens sees it
  // (VirkHoved::TilmeldSkaerm): leaving is the input window's write-back, the
  // leave check Validate, the marks Gyldig and KontrolPaakraevet. Its window
  // registers it while open and connects TagFokus; the screen's end
  // unregisters it.
  shell::VirkSkaerm& Registrering() { return registrering_; }

  // The window's hooks: the page was shown again (caption, headings, tabs);
  // the leave check moved the cursor to a cell or to a control.
  std::function<void()> OnVist;
  std::function<void(const std::string& kontrol)> OnKontrolFokus;

  // The checks the screens run; the module's own unless a test gives others.
  std::function<bool(const VirkModul&, int kode, int nr, VirkKontrolResultat&)> KontrolIndtastning =
      KontrollerVirkIndtastning;
  std::function<bool(const VirkModul&, int kode, int nr, VirkKontrolResultat&)> KontrolSkema = KontrollerVirkSkema;

  // tax_forms::SkatIndVindue
  void Recalculate(int arg) override;
  void NextCell() override { grid_.NextOpenCell(); }
  bool CommitEdit() override;
  bool SubSpecClick() override { return false; }
  void StoreData() override;
  bool IsChanged() override;
  void WriteBack() override { Gem(); }
  bool Validate() override;
  int CellHelpContext() override;
  int HelpContext() const override { return hjaelp_; }

 protected:
  Raekke& TilfoejRaekke(int tekstNr, std::uint8_t type, int element, int hjaelp = 0, char fortegn = ' ');
  void TilfoejRaekker(std::span<const RaekkeSkabelon> raekker) {
    for (const RaekkeSkabelon& r : raekker) TilfoejRaekke(r.tekst, r.type, r.element, r.hjaelp);
  }
  // A text row's field in a data column of the page shown.
  virtual std::string HentTekst(const Raekke& r, int col) const {
    (void)r;
    (void)col;
    return {};
  }
  virtual void SaetTekst(const Raekke& r, int col, const std::string& t) {
    (void)r;
    (void)col;
    (void)t;
  }
  // The error box of a failed check: 1 save anyway, 3 Cancel.
  virtual std::uint8_t VisFejl(const Fejl& f);
  Raekke& RaekkeAt(int row) { return raekker_[static_cast<std::size_t>(row)]; }
  // The row's data column: open (true) or locked.
  void Aaben(int row, int col, bool aaben) { shell::AabnLukKolonne(col, aaben, RaekkeAt(row).Beskrivelse); }

  // ---- what each screen gives
  virtual void BygRaekker() = 0;
  // The column headings and which columns show.
  virtual void BygKolonner() {}
  // The field of a row's element in a data column of the page shown.
  virtual double Hent(const Raekke& r, int col) const = 0;
  virtual void Saet(const Raekke& r, int col, double v) = 0;
  // Written back by a store: the input rows by default.
  virtual bool Gemmes(const Raekke& r, int col) const;
  // The column holds amounts (not a sign or a label).
  virtual bool BeloebsKolonne(int col) const { return col >= 1 && col <= datakolonner_; }
  // The row shows a cell in the data column (else an empty one).
  virtual bool HarCelle(const Raekke& r, int col) const {
    (void)r;
    (void)col;
    return true;
  }
  // Another page was chosen.
  virtual void SideSkiftet() {}
  // An accepted change makes the disposition results out of date.
  virtual bool NulstilDispositionVedRettelse() const { return true; }
  // Before a page is shown: the locks of its input rows.
  virtual void SaetLaase() {}
  // After a store: the screen's calculation.
  virtual void EfterGem() {}
  // Before the page is shown on activation.
  virtual void VedAktivering() {}
  // Shown amounts are whole kroner (and so written back whole).
  virtual bool Afrund() const { return true; }
  // The screen's checks in order; the first failure.
  virtual std::optional<Fejl> Kontroller() = 0;
  // The column the cursor goes to after a page change.
  virtual int StartKolonne() const { return 1; }
  // A failed check of a business (on its page) or of a person: the cursor
  // goes to the column's row of the error number less fradrag.
  static Fejl VirkFejl(const VirkKontrolResultat& r, int slot, int kolonne, int fradrag) {
    return NyFejl(r, false, slot, slot, kolonne, fradrag);
  }
  static Fejl PersonFejl(const VirkKontrolResultat& r, int p, int side, int kolonne, int fradrag) {
    return NyFejl(r, true, p, side, kolonne, fradrag);
  }

  // The value a cell shows for a field.
  double Vist(double v) const;

 private:
  class Tilmelding final : public shell::VirkSkaerm {
   public:
    explicit Tilmelding(VirkGitterSkaerm& s) : s_(s) {}
    int SkaermNr() const override { return static_cast<int>(s_.Nummer()); }
    bool Forlad() override { return s_.FormDeactivate(); }
    bool ForladKontrol() override { return s_.KontrollerEfterForlad(); }
    bool Gyldig() const override { return s_.Gyldig; }
    bool Aendret() const override { return s_.KontrolPaakraevet; }

   private:
    VirkGitterSkaerm& s_;
  };

  static Fejl NyFejl(const VirkKontrolResultat& r, bool person, int nr, int side, int kolonne, int fradrag);
  void VisCelle(int row, int col);
  // The cell differs from what the page showed.
  bool Forskellig(int row, int col) const;
  void PlacerMarkoer(const Fejl& f);

  shell::VirkHoved& hoved_;
  SkaermNr nr_;
  int hjaelp_;
  int datakolonner_;
  int side_ = 1;
  std::vector<Raekke> raekker_;
  ui::GridModel grid_;
  // What each cell showed, for the edit's comparison.
  std::vector<double> vist_;
  std::vector<std::string> vistTekst_;
  Tilmelding registrering_{*this};
};

}  // namespace quarel::business::screens
