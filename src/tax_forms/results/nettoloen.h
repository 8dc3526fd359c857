#pragma once
// The net-salary window ("Nettoløn") without its widgets: per person the wanted payout after the total
// tax, whether the salary is liable to the labour-market contribution, the technician deduction and, in
// one mode, the tax the salary need not cover; the calculation (tax_calc/core/simulation.h) solves the
// gross salary. The customer's tax data are the same after every calculation.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/simulation.h"

namespace quarel::tax_forms {

inline constexpr const char* kNettoloenFejl = "Nettolønsberegning kan ikke gennemføres";

// What the printout of the net salary is given, per person: the wanted payout and the two flags, then
// the person's personal income, capital income and deductions of the result, their total and the
// part-year amount of field 537.
struct NettoPrintRec {
  struct Oenske {
    double Udbetaling = 0;
    std::uint8_t AM = 0;
    std::uint8_t Tekniker = 0;
  };
  struct Skatter {
    double PersonligIndkomst = 0;
    double Kapitalindkomst = 0;
    double Fradrag = 0;
    double Beregnet = 0;
    double Felt0537 = 0;
  };
  std::array<Oenske, 2> Oensker{};
  std::array<Skatter, 2> NettoSkatter{};
};

class NettoloenModel {
 public:
  // The calculation modes, as the radio buttons.
  enum Maade : std::uint8_t { AlleIndkomster = 0, Merskat = 1, UdenAndenSkat = 2 };

  // Persons excluded (deceased or an estate by the master data) cannot take part; without two persons
  // person 2 cannot either.
  NettoloenModel(tax_calc::Beregning& b, bool toPersoner, std::array<bool, 2> udelukket);

  // Whether the person's inputs are open.
  bool PersonAaben(int person) const { return aaben_.at(static_cast<std::size_t>(person - 1)); }

  std::array<double, 2> Udbetaling{};
  std::array<bool, 2> AM{true, true};
  std::array<bool, 2> Tekniker{};
  std::array<double, 2> AndenSkat{};
  Maade Beregningsmaade = AlleIndkomster;

  // One calculation; false (the results as they were) when no gross salary is found. The flat tax
  // record's field area is put back on every path.
  bool Beregn();

  // The eight shown results: per person the necessary gross salary, the total tax, the payout after
  // the total tax and the technician deduction; as texts ("0" for what rounds to 0).
  const std::array<double, 8>& Resultater() const { return resultater_; }
  std::array<std::string, 8> ResultatTekster() const;
  const NettoPrintRec& PrintData() const { return print_; }

  // When the window closes after a calculation: the derived sums again and the calculation marked not
  // current.
  void Afslut(const std::function<void()>& beregningIkkeAktuel);

 private:
  void DanRecord(int person, const tax_calc::NettoloenResultat& r);

  tax_calc::Beregning& b_;
  std::array<bool, 2> aaben_{};
  std::array<double, 8> resultater_{};
  NettoPrintRec print_;
  bool koert_ = false;
};

}  // namespace quarel::tax_forms
