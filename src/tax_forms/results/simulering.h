#pragma once
// The tax simulation without its widgets: the set-up ("Skattesimulering": whose income changes, whose tax
// counts, which income, the interval), the list of the 21 simulated amounts and marginal percentages
// ("Simulerede resultater") and the bars of the chart ("Marginalskatteprocent graf"). The calculation
// (tax_calc/core/simulation.h) runs the trial calculations.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/simulation.h"

namespace quarel::tax_forms {

// The person and consequence choices of the set-up: person 1 own tax, person 2 own tax, person 1 joint
// tax, person 2 joint tax.
inline constexpr int kSimuleringsValg = 4;
std::array<std::string, kSimuleringsValg> SimuleringsValgTekster();

// One row of the result list: the entry's number, amount and percentage as shown.
struct SimuleringsRaekke {
  int Nr = 0;
  std::string Beloeb;
  std::string Pct;
};

// The result list: the title, entries 1 to 11 on the left and entry 11 again with 12 to 21 on the right.
struct SimuleringsListe {
  std::string Titel;
  std::vector<SimuleringsRaekke> Venstre;
  std::vector<SimuleringsRaekke> Hoejre;
};
SimuleringsListe SimuleringsResultater(const std::array<tax_calc::SimuleringsPunkt, 21>& punkter,
                                       std::uint8_t indkomsttype);

// One bar of the chart: the amount in whole thousands (truncated towards zero) and the percentage.
struct SoejleData {
  std::string Etiket;
  double Vaerdi = 0;
};
std::vector<SoejleData> SimuleringsSoejler(const std::array<tax_calc::SimuleringsPunkt, 21>& punkter);
// The chart's title by the income kind and its left axis title.
std::string SimuleringsGrafTitel(std::uint8_t indkomsttype);
inline constexpr const char* kSimuleringsAkseTitel = "Marginalskatte-pct";

// After trial runs of the calculation (a simulation, a net salary): the derived sums computed again from
// the customer's data and the calculation marked not current, since the result records match no saved
// data. Nothing when no trial ran.
void AfslutProeveberegning(tax_calc::Beregning& b, bool koert, const std::function<void()>& beregningIkkeAktuel);

class SimuleringModel {
 public:
  explicit SimuleringModel(tax_calc::Beregning& b);

  // Two persons on the return: every choice; one person: only person 1's own tax.
  bool ToPersoner() const { return toPersoner_; }
  bool ValgMuligt(int valg) const { return valg == 1 || toPersoner_; }

  int Valg = 1;  // 1 to 4, as SimuleringsValgTekster
  std::uint8_t Indkomsttype = tax_calc::SimPersonligIndkomst;
  std::string Foerste = "0";
  std::string Sidste = "400.000";

  // The person and consequence (1 own tax, 2 joint tax) of the choice.
  std::uint8_t Person() const;
  std::uint8_t Konsekvens() const;

  // Runs one simulation; the result list, or the error text of a calculation that failed.
  struct Svar {
    std::optional<SimuleringsListe> Liste;
    std::string Fejl;
  };
  Svar Start();
  const std::array<tax_calc::SimuleringsPunkt, 21>& Punkter() const { return b_.Simulering; }

  // When the window closes: the trial runs match no saved data, so the derived sums are computed again
  // and the calculation is marked not current (beregningIkkeAktuel).
  void Afslut(const std::function<void()>& beregningIkkeAktuel);

 private:
  tax_calc::Beregning& b_;
  bool toPersoner_;
  bool koert_ = false;
};

}  // namespace quarel::tax_forms
