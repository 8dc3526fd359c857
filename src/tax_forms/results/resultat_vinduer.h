#pragma once
// The four result windows of a calculation without their widgets: "Indkomst- og beregningsoversigt",
// "Specifikation af skatteberegning", "Virksomhedsbeløb" and "Fremførte underskud". Each is a notebook
// of read-only pages (the result grids of resultat_tabel.h) with a caption column and a column per
// person, rebuilt from the calculation's result records, summaries and work areas whenever the window is
// made or told that a calculation has run. The windows keep nothing of their own.

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "tax_calc/core/calc_context.h"
#include "tax_calc/results/summary.h"
#include "tax_forms/results/resultat_tabel.h"
#include "ui/core/grid_model.h"

namespace quarel::tax_forms {

enum class ResultatVindueArt : std::uint8_t { IndkomstBeregning, Specifikation, Virksomhed, Underskud };

// What the main window needs of each: its caption, window number and help context.
struct ResultatVindueInfo {
  const char* Titel;
  int VinduesNr;
  int Hjaelp;
};
ResultatVindueInfo ResultatVindueOplysninger(ResultatVindueArt art);

// The amount of a person's result block that the result windows show under the text number (13001 to
// 13571); an unknown number raises std::out_of_range.
double ResultatPost(const tax_calc::ResultatPerson& r, std::int32_t tekstNr);

// The warning when the tax-card page is opened and a person of the return has no calculated tax card;
// nullopt when both have one. personer: 2 for a married or cohabiting couple, else 1.
std::optional<std::string> SkattekortAdvarsel(int personer, const std::array<bool, 2>& harSkattekort);

// A tax-card percentage as a text row shows it: shortest decimal form with a comma, then " %".
std::string ProcentTekst(double pct);

class ResultatVindueModel {
 public:
  // The row flags of the page tables.
  enum Flag : unsigned { Ingen = 0, Neg = 1, Skjul = 2, Total = 4 };

  struct Side {
    std::string Titel;
    bool Aktiv = true;
    ui::GridModel Grid{0, 3};
    std::vector<ResultatRaekke> Raekker;
  };

  // Pages made and enabled, persons excluded by the master data hidden, every page that applies
  // built. An account-text file that is missing raises excpKontotekstError.
  ResultatVindueModel(ResultatVindueArt art, const tax_calc::Beregning& b, ResultatTabelKontekst& kontekst);
  ResultatVindueModel(const ResultatVindueModel&) = delete;
  ResultatVindueModel& operator=(const ResultatVindueModel&) = delete;

  ResultatVindueArt Art() const { return art_; }
  const ResultatVindueInfo& Info() const { return info_; }
  int AntalSider() const { return static_cast<int>(sider_.size()); }
  Side& SideNr(int s) { return sider_.at(static_cast<std::size_t>(s)); }
  const Side& SideNr(int s) const { return sider_.at(static_cast<std::size_t>(s)); }

  // Rebuilds every page that applies now (a page disabled at creation stays so). A missing
  // account-text file raises excpKontotekstError with the rows built so far kept.
  void OpdaterData();

  // The current page; a change to the tax-card page gives the warning to show (the change goes ahead).
  int AktuelSide() const { return aktuel_; }
  std::optional<std::string> SkiftSide(int side);

  // Person columns hidden in every page (person 1, person 2) and the caption column's width.
  const std::array<bool, 2>& Udelukket() const { return udelukket_; }
  int TekstBredde() const { return tekstBredde_; }

  // The shown (not hidden) rows of a page, in order.
  std::vector<const ResultatRaekke*> VisteRaekker(int side) const;
  // The first row of a page with the text number; nullptr when there is none.
  const ResultatRaekke* FindRaekke(int side, std::int32_t tekstNr) const;
  // What a cell shows (caption, a person's value or nothing).
  ResultatVaerdi Celle(int side, int raekke, int kolonne) const;

 private:
  using Par = std::array<double, 2>;
  void Byg(bool opret);
  void NyRaekke(int tekstNr, const Par& v, unsigned flag);
  void Literal(std::string tekst, const Par& v, unsigned flag);
  void Blank();
  void Dato(int tekstNr, const std::array<base::DayNo, 2>& d);
  void Tekst(int tekstNr, const std::array<std::string, 2>& t);
  void Begynd(int side);
  void SaetTotaler(const Par& v) { kontekst_.SaetResultatTotaler(v[0], v[1]); }
  Par Totaler() const { return {kontekst_.HentResultatTotal(1), kontekst_.HentResultatTotal(2)}; }

  void IndkomstOversigt(const tax_calc::ResultatRec& rec, int kolonne, bool helaar);
  void Slutskat();
  void Forskudsskat();
  void Skattekort();
  void VirkSkattepligtig();
  void VirkPersonlig();
  void VirkKapital();
  void UnderskudArt(int art, const char* ord, int tekstNr);
  void Gaeldssanering();
  void SpecSpecifikation();
  void SpecIndkomstskat();
  void SpecAMGrundlag();
  void SpecAMBidrag();
  void SpecEjendomsvaerdiskat();

  // Sources of values, both persons.
  Par Post(const tax_calc::ResultatRec& rec, int tekstNr) const;
  // The same with the survivor of an undivided estate carrying both persons' amounts, the deceased none.
  Par BoPost(const tax_calc::ResultatRec& rec, int tekstNr) const;
  Par Oversigt(int tekstNr) const;
  Par Felt(int felt, int kolonne) const;
  // Both persons' cells of a derived sum.
  Par Sum(int gruppe, int kolonne) const;

  ResultatVindueArt art_;
  ResultatVindueInfo info_;
  const tax_calc::Beregning& b_;
  ResultatTabelKontekst& kontekst_;
  std::deque<Side> sider_;  // the grids cannot move
  int aktuel_ = 0;
  int bygSide_ = 0;
  std::array<bool, 2> udelukket_{};
  int tekstBredde_ = 0;
  // The summary of the page being built.
  tax_calc::ResultatOversigtRec oversigt_;
  // The values the rows point into, kept for as long as the rows.
  std::deque<Par> vaerdier_;
  std::deque<std::array<base::DayNo, 2>> datoer_;
  std::deque<std::array<std::string, 2>> tekster_;
};

}  // namespace quarel::tax_forms
