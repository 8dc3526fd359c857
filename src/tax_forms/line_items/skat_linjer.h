#pragma once
// The line-item dialogs of fields whose lines carry tax withheld, without their widgets:
// TfUnderSpec1 (income liable to labour-market contribution: income, contribution, net amount, its
// whole-year value, tax withheld and contribution withheld) and TfUnderSpec2 (income, its whole-year
// value and tax withheld). The model edits a clone of the person's part-year line list, puts the lines
// back into the customer's list on OK and hands the new totals back in the field blocks. It writes no
// file: the caller stores the blocks in the flat tax record and then saves once, so the file never
// pairs new lines with old totals.
//
// Rows count from 1 (row 0 is the heading); row r shows line r - 1. Column 0 is the text.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "customer_data/beloeb_blok.h"
#include "customer_data/linje_lister.h"
#include "customer_data/stamdata_rec.h"

namespace quarel::tax_forms {

// The contribution rates of the person for the income year.
struct AMBidragSatser {
  // The contribution share alone: the computed contribution of the sums.
  double Sats = 0;
  // With the supplementary share of kind 1: the contribution of a line.
  double LinjeSats = 0;
  // The person is the deceased of an undivided estate: no contribution at all.
  bool AfdoedIUskiftetBo = false;
};

class SkatUnderSpecifikation {
 public:
  static constexpr int kMaksKnapRaekker = 100;
  // The blocks of TfUnderSpec1, in the order Initialiser takes and HentSummer gives them.
  enum AMBlok { Indkomst, Netto, Bidrag, Skat, BidragIndeholdt };

  // The heading above the grid (the row's account text); set before Initialiser.
  std::string OverskriftTekst;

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

  bool ErAMBidrag() const { return am_; }
  const std::string& Titel() const { return titel_; }
  int Kolonner() const { return static_cast<int>(beloeb_.size()); }
  std::vector<std::string> Overskrifter() const { return overskrifter_; }
  // The column of "Helårsbeløb", -1 when it is not shown.
  int HelaarKolonne() const;
  // The whole-year column cannot be entered (a field without conversion for the person).
  bool HelaarLaast() const;

  // The cells of the line rows as shown (texts hold no thousands points).
  std::vector<std::vector<std::string>> Celler;
  int LinjeRaekker() const { return static_cast<int>(Celler.size()); }
  // The cells of the sum grid: four rows for TfUnderSpec1 (the last empty), one for TfUnderSpec2.
  std::vector<std::vector<std::string>> SumCeller() const;

  bool IndsaetAktiv = true;
  bool SletAktiv = true;

  // The cell left: its text taken into the line, and the amounts computed from it.
  void CommitCelle(int raekke, int kolonne);
  bool KanVaelge(int raekke, int kolonne) const;
  // A new blank row at the end; answers its row.
  int IndsaetLinie();
  void SletLinie(int raekke);
  // "Sl&et alt": true when the lines were deleted and the dialog is to close with OK.
  bool SletAlt();
  // OK: commits the cell (raekke, kolonne) first and stores the lines in the customer's list.
  void OkHandling(int raekke, int kolonne);
  // Closing any other way: 1 close with OK, 2 close without, 0 stay open.
  int LukSpoergsmaal(int raekke, int kolonne);
  // Enter with "AutoEnter": the next cell (row, column) from the current one.
  std::pair<int, int> NaesteCelle(int raekke, int kolonne);
  // A dropped amount (the calculator's result) on an amount cell, committed at once.
  void SlipTekst(int raekke, int kolonne, const std::string& tekst);

  bool OkTrykket() const { return okTrykket_; }
  bool Aendret() const { return aendret_; }
  // After OK: the blocks in the order they were handed in; true when the customer's list holds lines.
  bool HentSummer(std::vector<customer_data::Blok48>& blokke) const;

 private:
  void Initialiser(customer_data::TSSpcFelt0Obj& feltLinjer, const std::string& feltNr, bool harHelaarsKolonne,
                   int person, const customer_data::StamdataRecType& sd);
  customer_data::TSSpcLineObj* Linje(int raekke) const;
  void VisRaekke(int raekke);
  void SkrivBeloeb(int raekke, int beloeb);
  void NulstilLinje(customer_data::TSSpcLineObj& l) const;
  bool ErTom(const customer_data::TSSpcLineObj& l) const;
  double Helaar(double v) const;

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
  bool am_ = true;
  bool harHelaar_ = false;
  bool okTrykket_ = false, aendret_ = false, altSlettet_ = false;
};

}  // namespace quarel::tax_forms
