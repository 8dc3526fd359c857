#pragma once
// The model of an input window of the tax return: pages of rows bound to the customer's flat tax record
// (or the derived sums, or a sheet record), shown in the nine columns of form_rutiner.h. Every accepted
// change goes into the record at once, the derived amounts are recomputed and read back, and the checks
// of the window's area hold the user in the window until the figures are consistent.
//
// A window is data and a few hooks (InputVindueDefinition): its row tables, the keys exempt from the
// accounting lock, its error table, its choice rows; its recalculation, its whole-year rule per key and
// its sub-specification opener. The steps themselves live here once:
//
//   Opret            builds the pages: the persons, the headings, the rows (TilfoejRaekke) with their
//                    captions from the screen-text file, the display copies, the recalculation, the data.
//   HentData         each row's copies from its block (the loaded copy rounded to whole kroner, as the
//                    window compares with it; the shown copy exact, so that øre of specification lines are
//                    not lost by writing it back).
//   SkrivTilbage     the shown copies into the blocks.
//   ErAendret        the current cell differs from its loaded copy in whole kroner (marks the customer).
//   EfterRedigering  after an accepted change: the whole-year amount of the person, write-back,
//                    recalculation, reload; the checks are due and the calculation out of date.
//   FindRaekke       the row of a key; the error table maps a check's error number to the key of its row.
//
// Rows, copies and cells are addressed by page (0-based), row (0-based within the page) and table column.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "customer_data/beloeb_blok.h"
#include "customer_data/felt_kode.h"
#include "tax_calc/checks/check_chain.h"
#include "tax_forms/input/form_rutiner.h"
#include "tax_forms/input/skat_ind_vindue.h"

namespace quarel::base {
class KtRec;
}
namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_forms {

class InputVindue;

// Where a row's four amounts live: a 48-byte block that stays put while the window is open. A row
// without one has a block of its own that nothing else reads.
using BlokReference = std::function<customer_data::BeloebBlok(tax_calc::Beregning&)>;
// The block of a field of the flat tax record.
BlokReference FeltBlok(customer_data::FeltKode kode);
// A group of the derived sums.
BlokReference SumBlok(int gruppe);

// A choice row shows a list choice in the part-year column of each person (its whole-year columns stay
// empty); the index is read from and written to the customer's data through the two functions.
struct ValgRaekke {
  std::vector<std::string> Valg;
  std::function<int(const tax_calc::Beregning&, int person)> Hent;
  std::function<void(tax_calc::Beregning&, int person, int indeks)> Gem;
};

// A text row (a date) shows a text in the part-year column of each person (its whole-year columns stay
// empty), read from and written to the customer's data through the two functions.
// A text that Gyldig refuses is not stored: it stays in its cell, for the window's checks to hold the
// user until it is mended.
struct TekstRaekke {
  std::function<std::string(const tax_calc::Beregning&, int person)> Hent;
  std::function<void(tax_calc::Beregning&, int person, const std::string& tekst)> Gem;
  std::function<bool(const std::string& tekst)> Gyldig;
  int MaksLaengde = 10;
  // A date (digits and points) rather than any text.
  bool Dato = false;
};

// The cells of a window of one person that a row takes entries in (RaekkeDef::Indtastning) or shows
// (RaekkeDef::Visning), as bits: 2 the first cell, 1 the second.
inline constexpr std::uint8_t kKunAndenCelle = 1, kKunFoersteCelle = 2, kBeggeCeller = 3;
constexpr std::uint8_t EnPersonCeller(bool foerste, bool anden) {
  return static_cast<std::uint8_t>((foerste ? kKunFoersteCelle : 0) | (anden ? kKunAndenCelle : 0));
}
// Whether the bits hold the cell (1 first, 2 second).
constexpr bool HarEnPersonCelle(std::uint8_t celler, int celle) {
  return (celler & (celle == 1 ? kKunFoersteCelle : kKunAndenCelle)) != 0;
}

// One line of a window's row table.
struct RaekkeDef {
  // The account-text number of the caption; the checks, the whole-year rule and the error table ask
  // about the row by it. 0: a row without caption text of its own and without amounts.
  std::int16_t Noegle = 0;
  std::string FeltTekst{};  // shown in the field-number column
  std::string RbTekst{};    // the box number of the official form
  RaekkeArt Art = RaekkeArt::Beloeb;
  // The field whose specification lines the boxes open; 0: no sub-specification (no box).
  std::int16_t UnderspecFelt = 0;
  std::int32_t Hjaelp = 0;
  BlokReference Blok{};
  // A fixed caption (a heading row) instead of the account text of the key.
  std::string Overskrift{};
  std::shared_ptr<const ValgRaekke> Valg{};
  std::shared_ptr<const TekstRaekke> Tekst{};
  // The row is shown only while this answers true for its block as loaded (asked at every reload);
  // none: always shown.
  std::function<bool(const InputVindue&, const FeltKopi& blok)> Synlig{};
  // The row's boxes start without a box (state 2) though the row knows its field; the window's own
  // rule gives them one.
  bool UdenBoks = false;
  // A window of one person: the cells an amount row takes entries in (EnPersonCeller), and the texts a
  // heading shows over the two cells.
  std::uint8_t Indtastning = kBeggeCeller;
  // A window of one person: the cells that show a value at all; a cell without one is empty.
  std::uint8_t Visning = kBeggeCeller;
  std::array<std::string, 2> KolonneTekster{};
};

// A row of the key: its field-number and box-number texts, kind, sub-specification field (0: no box),
// help context and block.
RaekkeDef NyRaekke(std::int16_t noegle, std::string felt, std::string rb, RaekkeArt art, std::int16_t underspec,
                   std::int32_t hjaelp, BlokReference blok);

// The row of a check's error: the key of the row that holds the field.
struct FejlRaekke {
  std::uint16_t FejlNr = 0;
  std::int16_t Noegle = 0;
};
// The sign checks' errors 50000 + f for each field f.
std::vector<FejlRaekke> FortegnsFejl(std::initializer_list<std::int16_t> felter);

// The place of a check's failure on a page of the window's own controls: the page and the object name
// of the control that takes the focus (empty: the page only).
struct KontrolPlads {
  int Side = 0;
  std::string Kontrol;
  bool operator==(const KontrolPlads&) const = default;
};

struct InputVindueDefinition {
  std::string Titel;
  std::int32_t Hjaelp = 0;
  // The window's kind number in the main window (the active-window number, the help dispatch).
  std::uint8_t VinduesNr = 0;
  // The area of the check chain that the window's checks run for.
  std::uint8_t Omraade = 0;
  // Rows a page holds.
  int Kapacitet = 25;
  // The captions of the notebook's pages; a window of one page leaves it empty. A caption beyond the
  // row tables is a page of the window's own controls, which the window layer fills.
  std::vector<std::string> SideTitler;
  // The rows of each page, chosen for the window's state when it is built (final tax, accounting link).
  std::function<std::vector<std::vector<RaekkeDef>>(const InputVindue&)> Raekker;
  // Keys whose rows stay open when the customer's amounts come from the accounting module.
  std::vector<std::int16_t> UndtagneNoegler;
  std::vector<FejlRaekke> FejlTabel;
  // The row of a deduction-limit remark answered No, by the remark's number (FejlNr); a remark without
  // one keeps the cursor's row.
  std::vector<FejlRaekke> BemaerkningsTabel;
  // In the final-tax layout column 1 shows the box number (" Rb.") and column 8 the field number.
  bool RbIFeltKolonneVedSlutskat = false;
  // A window of one person (1 or 2): column 3 shows the person's first cell of each block and column 6
  // its second, the boxes of columns 2 and 5 belong to those cells, and an amount has no whole-year
  // rule. 0: the usual two persons with their part-year and whole-year columns.
  int EnPerson = 0;
  // A window of one person: the field-number column is shown, and the headings of the table columns
  // (all empty: "Tekst" over the captions only).
  bool EnPersonFeltKolonne = false;
  KolonneOverskrifter EnPersonOverskrifter{};
  // The field-number column stands before the captions (the item numbers of a statement).
  bool FeltKolonneFoerst = false;
  // Per page, table columns the page does not show besides those the layout hides.
  std::vector<std::vector<int>> SkjulteKolonner;
  // The text below the pages in place of the persons' liable days; empty: the days.
  std::string Bundtekst;
  // Enter while a choice is being picked keeps the choice and the cursor in its cell; otherwise Enter
  // moves on from it like from any cell.
  bool EnterBliverIValg = false;
  // The hint of the window's choice cells by the AutoEnter setting; unset: none.
  std::function<std::string(bool autoEnter)> ValgHint;

  // ---- hooks (each has a default)
  // Recomputes the derived amounts: by default each present person's columns (BeregnPersonKolonne,
  // BeregnFradragsLofter) and then BeregnSummer.
  std::function<void(InputVindue&)> Genberegn;
  // The field of the key has one value for the whole year for the person (its whole-year cell is closed
  // and follows the part-year amount): by default ErFeltUdenOmregning.
  std::function<bool(const InputVindue&, int person, std::int16_t noegle)> UdenOmregning;
  // The checks when the window is left: by default KontrollerVedForladVindue for the window's area.
  std::function<tax_calc::VinduesKontrol(InputVindue&)> Kontroller;
  // Opens the sub-specification of a row for a person; the answer is the new box state (true: the field
  // has lines) when the user confirmed, nothing when there is no dialog or it was cancelled. A confirmed
  // dialog has stored its totals in the row's block.
  std::function<std::optional<bool>(InputVindue&, int person, int side, int raekke)> Underspec;
  // A converted person's part-year amount of the key was typed: the whole-year amounts of a group of
  // fields. A hook that answers true has written the rows back and computed them (OmregnFelter...);
  // false leaves the row to the field's own rule (BeregnHelaarsBeloebFelt).
  std::function<bool(InputVindue&, int person, std::int16_t noegle)> Helaarsgruppe;
  // A change was found in the current cell (an amount or a choice): whether it stands. The hook may
  // store what the edit implies, ask the user, or put a choice back and answer false.
  std::function<bool(InputVindue&, int side, int raekke, int kolonne)> VedAendring;
  // After every reload of the rows (creation, activation, each edit): cell looks that follow the data.
  std::function<void(InputVindue&)> EfterHentData;
  // After every write-back: what the window keeps outside the rows' blocks follows them.
  std::function<void(InputVindue&)> EfterSkrivTilbage;
  // A window's own cell looks, applied over those of CelleFarver (the capital explanation's headings,
  // computed rows and closed cells).
  std::function<void(const InputVindue&, int side, int raekke, int kolonne, CelleUdseende&)> EgetUdseende;
  // A window's own colours of the grid's current cell; none keeps the grid's.
  std::optional<std::pair<TColor, TColor>> AktivCelleFarver;
  // The key of an error's row where it depends on the data; 0 leaves it to the error table.
  std::function<std::int16_t(const InputVindue&, const tax_calc::KontrolRapport&)> FejlNoegle;
  // The person's columns are hidden besides a person deceased with a divided estate (a person without
  // the window's scheme).
  std::function<bool(const InputVindue&, int person)> SkjulPerson;
  // Whether the field of a row has specification lines for the person and cell, where the lines are
  // kept elsewhere than in the customer's tax data (by default its line counts).
  std::function<bool(const InputVindue&, std::int16_t felt, int person, int del)> HarLinjer;
  // A failed check (error or remark number, person) whose place is a control of a page of the window's
  // own; none: the rows decide.
  std::function<std::optional<KontrolPlads>(const InputVindue&, std::uint16_t nr, int person)> KontrolSted;
};

// The cursor position of a row.
struct RaekkePlads {
  int Side = 0;
  int Raekke = 0;
  bool operator==(const RaekkePlads&) const = default;
};

class InputVindue : public SkatIndVindue {
 public:
  // The copies of a row: its attributes, its block and its choices.
  struct Kopi {
    RaekkeAttributter Attr;
    FeltKopi Blok{};
    std::array<int, 2> Valg{};
    std::array<std::string, 2> Tekster;
  };
  struct Raekke {
    std::int16_t Noegle = 0;
    std::int16_t UnderspecFelt = 0;
    std::int32_t Hjaelp = 0;
    RaekkeEtiket Etiket;
    std::shared_ptr<const ValgRaekke> Valg;
    std::shared_ptr<const TekstRaekke> Tekst;
    // A heading's texts over the two cells of a window of one person.
    std::array<std::string, 2> KolonneTekster;
    // A window of one person: the cells the row takes entries in (RaekkeDef::Indtastning); a cell it
    // does not take is closed.
    std::uint8_t Indtastning = kBeggeCeller;
    // Hidden by the row's visibility test at the last reload.
    bool Skjult = false;
    // A window of one person: the cells that show a value (RaekkeDef::Visning).
    std::uint8_t Visning = kBeggeCeller;
    Kopi Indlaest;  // as loaded, amounts in whole kroner: what a change is found against
    Kopi Vist;      // as shown and edited
    // Per person a text that Gyldig refuses, found a change once already (its hook has told it): the same
    // text is no change again, however often the window asks.
    std::array<std::string, 2> AfvistTekst;

    customer_data::BeloebBlok VistBlok() { return customer_data::BeloebBlok(Vist.Blok); }
    bool ErValg() const { return Valg != nullptr; }
    bool ErTekst() const { return Tekst != nullptr; }

   private:
    friend class InputVindue;
    std::optional<customer_data::BeloebBlok> blok_;  // the referenced block; none: egen_
    std::function<bool(const InputVindue&, const FeltKopi&)> synlig_;
    FeltKopi egen_{};
  };

  InputVindue(InputVindueDefinition definition, tax_calc::Beregning& b, VindueMiljoe miljoe,
              std::uint8_t layout);

  const InputVindueDefinition& Definition() const { return def_; }
  tax_calc::Beregning& Beregning() const { return b_; }
  // The screen-text file the captions come from (the program's by default).
  std::string KontoTekstFil;

  // ---- building (FormCreate)
  // Builds the pages. A missing screen-text file shows "Filen med kontotekster ... er ikke fundet." and
  // answers false: the window is not created.
  bool Opret();

  // ---- state the window shows
  std::string Titel() const;
  const KolonneOverskrifter& Overskrifter() const { return overskrifter_; }
  int AntalSider() const { return static_cast<int>(sider_.size()); }
  // A page of the window's own controls (it has no rows).
  bool EgenSide(int side) const { return side >= raekkeSider_; }
  const std::vector<Raekke>& Side(int side) const { return sider_.at(static_cast<std::size_t>(side)); }
  Raekke& RaekkeAt(int side, int raekke);
  const Raekke& RaekkeAt(int side, int raekke) const;
  // The person's present and converted state (InitPersoner).
  bool PersonFindes(int person) const { return findes_[Idx(person)]; }
  bool Omregnet(int person) const { return omregnet_[Idx(person)]; }
  bool NogenOmregnet() const { return omregnet_[0] || omregnet_[1]; }
  // The person is deceased with a divided estate: the person's columns are hidden.
  bool PersonSkjult(int person) const;
  bool ErSlutskat() const;
  // The customer's amounts come from the accounting module.
  bool Regnskabskobling() const;
  bool RbIFeltKolonne() const { return def_.RbIFeltKolonneVedSlutskat && ErSlutskat(); }
  // "Person 1: 365 dage."
  std::string PersonDageTekst(int person) const;
  // The text of a row's cell in the field-number or " Rb." column.
  std::string KolonneTekst(int side, int raekke, int kolonne) const;
  // How a cell looks and whether it takes entries (CelleFarver), and whether a box is shown (CelleAdgang).
  CelleUdseende Udseende(int side, int raekke, int kolonne) const;
  bool BoksVist(int side, int raekke, int kolonne) const;
  // The cell is an amount cell of an amount row (not a heading, not a choice, not a cell a window of one
  // person's row shows no value in).
  bool ErBeloebsCelle(int side, int raekke, int kolonne) const;
  bool ErValgCelle(int side, int raekke, int kolonne) const;
  bool ErTekstCelle(int side, int raekke, int kolonne) const;

  // ---- the cursor
  RaekkePlads AktivPlads() const { return {aktivSide_, aktivRaekke_}; }
  int AktivKolonne() const { return aktivKolonne_; }
  void SaetAktivCelle(int side, int raekke, int kolonne);

  // ---- the steps
  void InitPersoner(bool medOmregning);
  // Adds a row to a page: its caption from the open screen-text file (none: no caption), the accounting
  // lock, the boxes, the attributes of its kind and its copies.
  void TilfoejRaekke(int side, const RaekkeDef& def, base::KtRec* tekster);
  void SkrivTilbage();
  void HentData();
  void Genberegn();
  bool ErAendret();
  void EfterRedigering(bool fraDialog);
  // Saves: write-back, the customer's tax data saved, the customer marked changed. A save that fails
  // leaves AendretFlag set.
  void GemData();
  std::optional<RaekkePlads> FindRaekke(std::int16_t noegle) const;
  // The person and cell (1 first, 2 second) of the block that a table column shows.
  std::pair<int, int> BlokCelle(int kolonne) const;
  // The row's copies read again from its block (a dialog wrote into it).
  void HentRaekkeIgen(int side, int raekke) { HentRaekke(RaekkeAt(side, raekke)); }
  // The cells of the person follow the box: closed while the field has lines, else open (the whole-year
  // cell closed again for a field without conversion).
  void OpdaterCelleAdgang(int person);
  // A person's cells of a row in both copies: the box state, and the cells open (the whole-year cell
  // closed again for a field without conversion) or closed.
  void SaetPersonCeller(Raekke& r, int person, bool aaben, std::uint8_t boks);
  // The user is on a page of the window's own controls, in a control with this help context (0: none).
  void SaetKontrolHjaelp(int side, int hjaelp);
  // Whether the field has specification lines for the person's part-year column.
  bool HarLinjer(std::int16_t felt, int person, int del = 1) const;
  // The window's checks and where the cursor goes after a failure; true when the window may be left.
  bool KontrollerVedAfslut();
  // The cursor to the cell of the failed check's field (or to the control of the window's own that holds
  // it); false when the field has no place here for the report's person.
  bool PlacerVedFejl(const tax_calc::KontrolRapport& r);
  // The window became active again: amounts changed elsewhere are recomputed and shown.
  void Aktiver();

  // ---- what the grid reports
  // An amount kept in a shown cell (not yet compared).
  void SaetVistBeloeb(int side, int raekke, int kolonne, double beloeb);
  // A choice kept in a person's choice cell.
  void SaetVistValg(int side, int raekke, int person, int indeks);
  // A text kept in a person's text cell.
  void SaetVistTekst(int side, int raekke, int person, const std::string& tekst);
  // An edit of a cell ended (the grid's done-edit): becomes the current cell, and a change is taken in.
  void CelleRedigeret(int side, int raekke, int kolonne);
  // What the grid does for a typed amount: refused on a closed cell, otherwise kept and taken in.
  bool Rediger(int side, int raekke, int kolonne, double beloeb);
  // An amount dropped on a cell: a closed cell shows "Beløb kan kun overføres til åbne felter" and
  // nothing changes.
  bool OverfoerBeloeb(int side, int raekke, int kolonne, double beloeb);

  // ---- the window layer's hooks
  // Ends the grid's edit in progress, keeping it; false when the cell refuses it (CommitEdit).
  std::function<bool()> OnAfslutRedigering;
  // Values or looks of the rows changed: the grids show them again.
  std::function<void()> OnVisningAendret;
  // After a failed check: the cursor goes to this cell (the window then takes the focus back), and stays
  // there when the check ran as a key or click ended the edit to move on.
  std::function<void(int side, int raekke, int kolonne)> OnPlacerMarkoer;
  // After a failed check whose place is a control of a page of the window's own.
  std::function<void(const KontrolPlads&)> OnPlacerKontrol;
  // Enter moves on (AutoEnter).
  std::function<void()> OnNaesteCelle;

  // SkatIndVindue
  void Recalculate(int arg) override;
  void NextCell() override;
  bool CommitEdit() override;
  bool SubSpecClick() override;
  void StoreData() override { GemData(); }
  bool IsChanged() override { return ErAendret(); }
  void WriteBack() override { SkrivTilbage(); }
  bool Validate() override { return KontrollerVedAfslut(); }
  int CellHelpContext() override;
  int HelpContext() const override { return def_.Hjaelp; }

 private:
  static constexpr std::size_t Idx(int person) { return static_cast<std::size_t>(person - 1); }
  bool VisesICelle(const Raekke& r, int kolonne) const;
  bool UdenOmregning(int person, std::int16_t noegle) const;
  // The table column of an error or a remark's person and column.
  int KolonneFor(int person, int kolonne) const;
  // The cursor to the cell after a failed check, and the window told.
  void PlacerMarkoer(int side, int raekke, int kolonne);
  void HentRaekke(Raekke& r);
  // The cells of an amount row of a window of one person: its columns and its boxes by their lines.
  void EnPersonCeller(RaekkeAttributter& a, const RaekkeDef& def, bool tilladt) const;
  void Vis();

  InputVindueDefinition def_;
  tax_calc::Beregning& b_;
  KolonneOverskrifter overskrifter_{};
  std::vector<std::vector<Raekke>> sider_;
  int raekkeSider_ = 1;
  int kontrolHjaelp_ = 0;
  std::array<bool, 2> findes_{true, false};
  std::array<bool, 2> omregnet_{};
  int aktivSide_ = 0;
  int aktivRaekke_ = 0;
  int aktivKolonne_ = kKolP1Del;
};

// The default recalculation: each present person's columns, then the derived sums.
void StandardGenberegn(tax_calc::Beregning& b);

}  // namespace quarel::tax_forms
