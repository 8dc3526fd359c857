#pragma once
// The item card of the accounting module without a screen: one item of a list at a time, chosen by
// numbered tabs, its head fields in a one-row header grid, its amounts in a grid of fixed rows and year
// columns, and the sums of every item below with the person filter. A window is a table (the list, the
// header columns, the amount rows, the locks, the sums, the delete rule and the checks) and this model.
//
// Tab k shows list element k, or element k + 1 where the list keeps element 0 as a placeholder. Every
// change (a kept edit, a chooser, a drop, a note, the finished mark, New, Delete) runs one cycle: the
// area's recalculation, the save of the customer's accounting block, both grids filled again and the sums.
//
// Why not the business module's tabbed dialog model (ui::DynamicTabModel): that one is a modal dialog
// with a backup and a save question on Cancel, its Previous and Next wrap round and its items are business
// objects; the card is not modal, saves every change at once, stops at the first and last tab and edits
// the accounting data's items.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "accounting/calc/context.h"
#include "accounting/calc/trades.h"
#include "accounting/forms/liste_form.h"
#include "accounting/forms/skatte_forbindelse.h"
#include "accounting/item_base.h"
#include "base/obj_list.h"
#include "ui/core/child_windows.h"
#include "ui/core/grid_model.h"

namespace quarel::accounting {
class PRHoved;
}

namespace quarel::accounting::forms {

// One amount row of the input grid: the amount of year index 1 (this year) or 2 (last year).
struct KortRaekke {
  std::function<double(const TBasisObj&, int aar)> tal;
  std::function<void(TBasisObj&, int aar, double)> saetTal;
  // A percentage, with decimals, from 0 to 100; outside that refused as the edit ends.
  bool procent = false;
  double min = -99'999'999, max = 999'999'999;
  // false: last year's amount takes no drop, as a cell without an amount.
  bool dropSidsteAar = true;
  // A number with so many decimals (a nominal value), typed with a decimal comma; 0 a whole-krone amount.
  int decimaler = 0;
  // The row's box in the table's box column, showing this; its click, Space or Alt+Down toggles it by skiftBoks,
  // or else runs the row's sub-window, undervindue wrapping the window's opening (aabn) in the area's steps.
  std::function<bool(const TBasisObj&)> boks;
  std::function<void(TBasisObj&)> skiftBoks;
  std::function<void(TAcctContext&, int element, const std::function<void()>& aabn)> undervindue;
};

// A price column of the securities: a price with four decimals, from 0 to 99,999.9999, on the table's price
// row only; its other cells hold nothing.
struct KortPris {
  int kolonne = 0;
  std::function<double(const TBasisObj&)> tal;
  std::function<void(TBasisObj&, double)> saetTal;
};

struct KortFormTabel {
  PRSkaermType type = 0;
  // Element 0 of the list is a placeholder no tab shows (the balance side's cards).
  bool pladsholder = false;
  std::function<base::TObjList&(TAcctContext&)> liste;
  std::function<std::unique_ptr<TBasisObj>()> nyPost;
  // The header grid's columns (text, share, codes with their choosers, numbers, voucher, note).
  std::vector<ListeKolonne> header;
  // The share column: hidden for a single customer, whose items all get fuldAndel.
  int andelKolonne = 1;
  std::function<void(TBasisObj&)> fuldAndel;
  // The input grid: its columns (the row texts in column 0), the column of year index 1 and of year index 2,
  // the columns never shown, and the amount rows from row 1.
  int inputKolonner = 3;
  int kolonneDetteAar = 1, kolonneSidsteAar = 2;
  std::vector<int> skjultInput;
  std::vector<KortRaekke> raekker;
  // The input grid's widths from column 1 on (86 where none is given).
  std::vector<int> inputBredder;
  // The price columns, their row and their locks by the area's rules.
  int prisRaekke = 0;
  std::vector<KortPris> priser;
  std::function<bool(TAcctContext&, int element, int kolonne)> prisLaas;
  // The securities lock: a locked item is read-only but for the exempt header columns, its choosers refuse,
  // and Delete and "&Handler..." are off.
  std::function<bool(TAcctContext&, int element)> postLaast;
  std::vector<int> laasFriHeader;
  // "&Handler...": the purchases and sales of the item, of this kind of paper.
  std::optional<VPapirArt> handel;
  // Help over the input grid's heading row: the screen type's number hjaelpOverskrift + the column; none: the
  // heading is row 0 of the rows' 10 + row.
  std::optional<int> hjaelpOverskrift = 30;
  // The narrow input column of the rows' boxes (none: -1).
  int boksKolonne = -1;
  // The locks by the area's rules, asked in the cycle: of the header's columns, and of a row's year (1 or 2).
  // The element is the item's index in the list.
  std::function<std::vector<bool>(TAcctContext&, int element)> headerLaas;
  std::function<bool(TAcctContext&, int element, int raekke, int aar)> inputLaas;
  // The area's recalculation, before every save.
  std::function<void(TAcctContext&)> beregn;
  // The sums: row "I alt" first, then one per item in list order; visning 0 both persons, 1 or 2.
  std::function<std::vector<SumRaekke>(TAcctContext&, int visning)> summer;
  std::vector<int> sumBredder;
  // "Ønskes <sletNavn> (<text>) slettet?"
  std::string sletNavn;
  // The area's delete rule, asked first (it gives its own message); none: always allowed.
  std::function<bool(TAcctContext&, int element)> kanSlettes;
  // Delete disabled for the item.
  std::function<bool(TAcctContext&, int element)> sletSpaerret;
  // A kept code outside the column's list: its chooser opens.
  std::function<bool(const TBasisObj&, int kolonne)> ugyldigtValg;
  // The check of a non-empty item before closing, the first failure with its header column.
  std::function<std::optional<LinjeFejl>(TAcctContext&, int element)> kontrol;
  // "&Aktieindk.": the tax module's share-income screen for this kind of paper (0: no such button); off for a
  // customer of limited tax liability.
  std::uint32_t aktieSkaerm = 0;
};

class KortFormModel {
 public:
  enum class Gitter : std::uint8_t { Header, Input };

  // Opens the card on the table's list: a single customer's shares set to 100, an empty list given one
  // item, the hidden columns from the settings.
  KortFormModel(PRHoved& hoved, const KortFormTabel& tabel);
  ~KortFormModel();
  KortFormModel(const KortFormModel&) = delete;
  KortFormModel& operator=(const KortFormModel&) = delete;

  const KortFormTabel& Tabel() const { return tabel_; }
  ui::GridModel& Header() { return *header_; }
  ui::GridModel& Input() { return *input_; }
  ui::GridModel& Sum() { return *sum_; }
  TAcctContext& Kontekst() const;
  base::TObjList& Liste() const;
  // The list element of a tab, and the item of the selected tab.
  int Element(int fane) const { return fane + (tabel_.pladsholder ? 1 : 0); }
  TBasisObj& Aktuelt() const;

  std::string Titel() const;
  // The window became active: its screen type the active one, headings and row texts refilled.
  void Aktiver();
  void EfterAendring();
  // Column 0 of each grid takes the width the others leave.
  void TilpasBredder(int headerBredde, int inputBredde, int sumBredde);

  // ---- tabs and buttons
  std::vector<std::string> Faner() const;
  int Valgt() const { return valgt_; }
  bool ForrigeAktiv() const { return forrige_; }
  bool NaesteAktiv() const { return naeste_; }
  bool SletAktiv() const { return slet_; }
  // The item shown is under the securities lock.
  bool Laast() const { return laast_; }
  bool HandelAktiv() const { return handel_; }
  // The trade window of the item shown has closed: the window's own headings again, the cycle, the focus on
  // the amounts.
  void EfterHandel();
  // The edits of both grids kept; false while one holds an entry it refuses, which keeps the card as it is.
  bool Behold();
  // A tab clicked or selected by program: the edits kept first.
  void VaelgFane(int fane);
  void Forrige();
  void Naeste();
  void Opret();
  void Slet();

  // ---- focus: the grid entered last, where the window puts the focus
  Gitter FokusEjer() const { return fokus_; }
  // A grid got the focus: the current-cell colours swap and the card is shown again.
  void Indtraadt(Gitter gitter);
  // A grid lost the focus: the edits of both kept.
  void Forladt();

  // ---- keys: true when the card used the key (the grid gets it otherwise)
  bool Tast(Gitter gitter, ui::GridKey key, unsigned mods);
  void SkiftFaerdig();
  bool AutoEnter = true;

  // ---- choosers of the header's code columns
  // The window's chooser for the column: true when the user chose, the code then stored in the item.
  std::function<bool(const ListeKolonne& kolonne, TBasisObj& post)> AabnVaelger;
  // The chooser of the header's current cell (its button, Space, Alt+Down).
  void Vaelg();

  // ---- the rows' boxes
  // A row's box: the edits kept, its toggle, or the calculator closed and its sub-window run (the card active
  // again after it); then the cycle, from the mouse and the keyboard alike.
  void KoerBoks(int raekke);
  // The window's sub-window of a row for the item at element.
  std::function<void(int raekke, int element)> AabnRaekkeVindue;
  std::function<void()> LukLommeregner;
  // A click or key on a box with a sub-window: the window calls KoerBoks after the event (at once when unset).
  std::function<void(int raekke)> BoksOenskes;

  // ---- notes and drops
  std::vector<std::string> Note() const;
  void SaetNote(const std::vector<std::string>& linjer);
  // A label's text dropped on the input grid (-1, -1 beside the cells).
  void Drop(int r, int kolonne, const std::string& tekst);

  // ---- sums
  void SaetSumVisning(int visning);
  int SumVisning() const { return sumVisning_; }

  // ---- help
  std::int32_t HjaelpEmne() const;
  // The pop-up menu over the input grid at a cell, over the header at a column (-1 beside the cells).
  PopupIndhold PopupOverInput(const ui::ChildList& aabne, int raekke, int kolonne) const;
  PopupIndhold PopupOverHeader(const ui::ChildList& aabne, int kolonne) const;

  // ---- "&Aktieindk."
  bool AktieIndkAktiv() const { return aktieIndk_; }
  // The edits kept and saved, then the tax calculated (its results are not read here); the screen to ask for
  // once the click is over, 0 with the button off. The calculation keeps the event loop running: the card may
  // be gone when it returns.
  std::uint32_t AktieIndkomst(SkatteForbindelse& skat);

  // ---- leaving
  // Empty items dropped (the first kept), then every other item checked: false after the message, with
  // the failing item's tab selected and the header on the failing column.
  bool ValidateInput();
  // Closing: the edits kept, every empty item dropped; the list may be left empty.
  void Luk();
  bool Lukker() const { return lukker_; }

 private:
  int Antal() const;
  bool Tom(int fane) const;
  void SikrPost();
  // Locks and the three grids filled from the items as they are.
  void Vis();
  void Laas();
  void FyldHeader();
  void FyldInput();
  void FyldSum();
  void OpdaterKnapper();
  void PlacerFokus();
  void KolonneFarver();
  void SkrivHeader(int kolonne);
  void SkrivInput(int r, int kolonne);
  // Why the input cell cannot keep a typed text: a price, a number with decimals or a percentage outside its
  // range or no number; empty when it can.
  std::string Afvisning(int r, int kolonne, const std::string& tekst) const;
  void FjernTomme(bool ogsaaFoerste);
  bool EnPerson() const;
  // The year index of an input column, 0 for the text column.
  int Aar(int kolonne) const;
  // A row's box from the mouse or the keyboard.
  void Boks(int raekke);
  // The price column's entry of the table, none for another column.
  const KortPris* Pris(int kolonne) const;
  // A cell typed as a text of decimals: a price, a nominal value or a percentage.
  bool DecimalCelle(int r, int kolonne) const;
  bool HeaderLaast(int kolonne) const;
  bool InputLaast(int r, int kolonne) const;
  int NaesteSynlige(const ui::GridModel& g, int kolonne) const;
  int SidsteSynlige(const ui::GridModel& g) const;
  void Besked(const std::string& tekst) const;
  void Advar(const std::string& tekst) const;

  PRHoved& hoved_;
  const KortFormTabel& tabel_;
  std::unique_ptr<ui::GridModel> header_;
  std::unique_ptr<ui::GridModel> input_;
  std::unique_ptr<ui::GridModel> sum_;
  std::vector<bool> headerLaast_;
  std::vector<std::vector<bool>> inputLaast_;  // per row, per year (0 this year, 1 last year)
  std::vector<bool> prisLaast_;                // per price column of the table
  bool laast_ = false;
  bool handel_ = false;
  int valgt_ = 0;
  bool forrige_ = false, naeste_ = false, slet_ = true;
  Gitter fokus_ = Gitter::Input;
  int sumVisning_ = 0;
  bool lukker_ = false;
  bool fylder_ = false;
  bool droppet_ = false;  // the change being written came by a drop
  bool aktieIndk_ = false;
};

}  // namespace quarel::accounting::forms
