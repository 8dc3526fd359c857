#pragma once
// The line-item dialogs without their widgets: the amount of a field of one person specified line by
// line. One model serves the three dialogs, which differ in their columns and in the blocks the totals
// go to:
//   TfUnderSpec3  each line a text and an amount (part-year) with its whole-year value;
//   TfUnderSpec2  income, its whole-year value and tax withheld;
//   TfUnderSpec1  income liable to labour-market contribution: income, contribution, net amount, its
//                 whole-year value, tax withheld and contribution withheld.
// The model edits a clone of the person's part-year line list, puts the lines back into the field's list
// on OK and hands the new totals back in the field blocks. It writes no file: the caller stores the
// blocks in the flat tax record and then saves the customer once, so the file never pairs new lines with
// old totals.
//
// Rows count from 1 (row 0 is the heading); row r shows line r - 1. Column 0 is the text; every other
// column shows one amount of the line (1 to 9).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "customer_data/beloeb_blok.h"
#include "customer_data/linje_lister.h"
#include "customer_data/stamdata_rec.h"

namespace quarel::tax_forms {

// The heading of the amount column of a column kind 1 to 12; empty for any other kind.
std::string UnderSpecKolonneOverskrift(int kolonneArt);

// The contribution rates of the person for the income year.
struct AMBidragSatser {
  // The contribution share alone: the computed contribution of the sums.
  double Sats = 0;
  // With the supplementary share of kind 1: the contribution of a line.
  double LinjeSats = 0;
  // The person is the deceased of an undivided estate: no contribution at all.
  bool AfdoedIUskiftetBo = false;
};

class UnderSpecifikation {
 public:
  static constexpr int kMaksKnapRaekker = 100;
  enum class Art : std::uint8_t {
    Linjer,    // TfUnderSpec3
    Skat,      // TfUnderSpec2
    AMBidrag,  // TfUnderSpec1
  };
  // The blocks of TfUnderSpec1, in the order InitialiserAM takes and HentSummer gives them.
  enum AMBlok { Indkomst, Netto, Bidrag, Skat, BidragIndeholdt };

  // Set by the caller before the dialog is initialised: the heading above the grid (the row's account
  // text), and whether OK marks the customer changed through SetModified.
  std::string Overskrift;
  bool IkkeMarkerAendret = false;
  std::function<void(bool)> SetModified;

  // TfUnderSpec3. feltLinjer: the field's list (receives the lines on OK); feltNr: the field number as
  // text; maalcelle: 0 both cells of the person, 1 the part-year cell, 2 the whole-year cell; sd: the
  // master data whose periods convert to whole-year values.
  void Initialiser(customer_data::TSSpcFelt0Obj& feltLinjer, const std::string& feltNr, int kolonneArt,
                   bool harHelaarsKolonne, int person, const customer_data::Blok48& summer, int maalcelle,
                   const customer_data::StamdataRecType& sd);
  // TfUnderSpec1. boksKolonne: the input grid column of the clicked box (2 person 1, 5 person 2);
  // skatArt 1 "A-skat", 2 "B-skat".
  void InitialiserAM(customer_data::TSSpcFelt0Obj& feltLinjer, int boksKolonne, const std::string& feltNr,
                     int skatArt, bool harHelaarsKolonne, int person,
                     const std::array<customer_data::Blok48, 5>& blokke, const customer_data::StamdataRecType& sd,
                     const AMBidragSatser& satser);
  // TfUnderSpec2: skatArt 1 "A-skat", any other "B-skat".
  void InitialiserSkat(customer_data::TSSpcFelt0Obj& feltLinjer, const std::string& feltNr, int skatArt,
                       bool harHelaarsKolonne, int person, const customer_data::Blok48& indkomst,
                       const customer_data::Blok48& skat, const customer_data::StamdataRecType& sd);

  Art Slags() const { return art_; }
  bool ErAMBidrag() const { return art_ == Art::AMBidrag; }
  const std::string& Titel() const { return titel_; }
  int Kolonner() const { return static_cast<int>(beloeb_.size()); }
  const std::vector<std::string>& Overskrifter() const { return overskrifter_; }
  // The column of "Helårsbeløb", -1 when it is not shown.
  int HelaarKolonne() const;
  // The whole-year column cannot be entered (a field without conversion for the person).
  bool HelaarLaast() const;

  // The cells of the line rows as shown (texts hold no thousands points).
  std::vector<std::vector<std::string>> Celler;
  int LinjeRaekker() const { return static_cast<int>(Celler.size()); }
  // The cells of the sum grid: four rows for TfUnderSpec1 (the last empty), one for the others.
  std::vector<std::vector<std::string>> SumCeller() const;
  // The first sum row's cell of a column; empty outside the columns.
  std::string SumTekst(int kolonne) const;
  // The line of row r is transferred from the securities module (kind 1): TfUnderSpec3 keeps its amount
  // and the line.
  bool ErOverfoert(int raekke) const;
  bool IndsaetAktiv = true;
  bool SletAktiv = true;

  // The cell left: its text taken into the line, and the amounts computed from it.
  void CommitCelle(int raekke, int kolonne);
  // Whether the cell may become the current one.
  bool KanVaelge(int raekke, int kolonne) const;
  // A new blank row at the end; answers its row.
  int IndsaetLinie();
  void SletLinie(int raekke);
  // "Sl&et alt": true when the lines were deleted and the dialog is to close with OK.
  bool SletAlt();
  // OK: commits the cell (raekke, kolonne) first and stores the lines in the field's list.
  void OkHandling(int raekke, int kolonne);
  // Closing any other way: 1 close with OK, 2 close without, 0 stay open.
  int LukSpoergsmaal(int raekke, int kolonne);
  // Enter with "AutoEnter": the next cell (row, column) from the current one.
  std::pair<int, int> NaesteCelle(int raekke, int kolonne);
  // A dropped amount (the calculator's result) on an amount cell, committed at once.
  void SlipTekst(int raekke, int kolonne, const std::string& tekst);

  bool OkTrykket() const { return okTrykket_; }
  bool Aendret() const { return aendret_; }
  // After OK (TfUnderSpec3): the field's block; true when the list holds lines.
  bool HentSummer(customer_data::Blok48& blok) const;
  // After OK: the blocks in the order they were handed in; true when the field's list holds lines.
  bool HentSummer(std::vector<customer_data::Blok48>& blokke) const;
  const customer_data::TSSpcFelt0Obj& Linjer() const { return *linjer_; }

 private:
  void Initialiser(customer_data::TSSpcFelt0Obj& feltLinjer, const std::string& feltNr, bool harHelaarsKolonne,
                   int person, const customer_data::StamdataRecType& sd);
  // The columns: the text, the amounts before the whole-year column, the whole-year column when shown,
  // the amounts after it.
  void SaetKolonner(std::vector<std::string> foer, std::vector<int> foerBeloeb, bool harHelaarsKolonne,
                    std::vector<std::string> efter, std::vector<int> efterBeloeb);
  customer_data::TSSpcLineObj* Linje(int raekke) const;
  void VisRaekke(int raekke);
  void SkrivBeloeb(int raekke, int beloeb);
  // The amounts a deleted line loses, and those that make a line count as empty.
  int SlettedeBeloeb() const { return art_ == Art::AMBidrag ? 7 : 6; }
  bool ErTom(const customer_data::TSSpcLineObj& l) const;
  double Helaar(double v) const;
  void SkrivSummer(bool skriv);

  Art art_ = Art::Linjer;
  customer_data::TSSpcFelt0Obj* feltLinjer_ = nullptr;
  std::unique_ptr<customer_data::TSSpcFelt0Obj> linjer_;
  customer_data::StamdataRecType sd_;
  std::vector<customer_data::Blok48> blokke_;
  // The amount (1 to 9) of each column; 0 for the text.
  std::vector<int> beloeb_;
  std::vector<std::string> overskrifter_;
  std::string titel_;
  AMBidragSatser satser_;
  std::array<double, customer_data::TSSpcLineObj::kKolonner> summer_{};
  std::uint16_t feltNr_ = 0;
  int person_ = 1;
  int maalcelle_ = 0;
  bool harHelaar_ = false;
  bool okTrykket_ = false, aendret_ = false, altSlettet_ = false;
};

}  // namespace quarel::tax_forms
