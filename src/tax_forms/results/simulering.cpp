/*
 * Runs one tax simulation from the set-up's text fields and turns the 21 points it leaves in the
 * shared Beregning into list rows, chart bars and titles. Start remembers that a run was begun,
 * and Afslut uses this to decide whether the derived sums must be computed again.
 */
#include "tax_forms/results/simulering.h"

#include <cmath>
#include <exception>

#include "base/numbers.h"
#include "tax_calc/sums/beregn_summer.h"

namespace quarel::tax_forms {

std::array<std::string, kSimuleringsValg> SimuleringsValgTekster() {
  const std::string mellem(23, ' ');
  return {" Person 1" + mellem + "Skat for person 1", " Person 2" + mellem + "Skat for person 2",
          " Person 1" + mellem + "Samlet skat", " Person 2" + mellem + "Samlet skat"};
}

SimuleringsListe SimuleringsResultater(const std::array<tax_calc::SimuleringsPunkt, 21>& punkter,
                                       std::uint8_t indkomsttype) {
  SimuleringsListe l;
  l.Titel = indkomsttype == tax_calc::SimLigningsFradrag ? "Marginalskattepct. ved ændrede lign. fradrag"
            : indkomsttype == tax_calc::SimKapitalIndkomst ? "Marginalskatteprocent ved ændret kapitalindkomst"
                                                            : "Marginalskatteprocent ved ændret personlig indkomst";
  for (int k = 1; k <= 21; ++k) {
    const tax_calc::SimuleringsPunkt& p = punkter.at(static_cast<std::size_t>(k - 1));
    SimuleringsRaekke r{k, base::FormatReal(0, 0, true, p.Beloeb), base::FormatReal(0, 2, false, p.MarginalPct)};
    if (k <= 11) l.Venstre.push_back(r);
    // The right block starts with entry 11 again.
    if (k >= 11) l.Hoejre.push_back(r);
  }
  return l;
}

std::vector<SoejleData> SimuleringsSoejler(const std::array<tax_calc::SimuleringsPunkt, 21>& punkter) {
  std::vector<SoejleData> s;
  for (const tax_calc::SimuleringsPunkt& p : punkter) {
    // Rounding to whole kroner comes before the division, which truncates: 2999.9996 becomes 3000
    // and the label 3, where cutting first would give 2. An amount of 2999.4 gives 2, and -500
    // gives 0.
    const auto kroner = static_cast<long long>(std::llround(p.Beloeb));
    s.push_back({std::to_string(kroner / 1000), p.MarginalPct});
  }
  return s;
}

std::string SimuleringsGrafTitel(std::uint8_t indkomsttype) {
  return indkomsttype == tax_calc::SimLigningsFradrag ? "Lign. fradrag"
         : indkomsttype == tax_calc::SimKapitalIndkomst ? "Kapitalindkomst"
                                                         : "Personlig indkomst";
}

SimuleringModel::SimuleringModel(tax_calc::Beregning& b)
    : b_(b), toPersoner_(b.Param.Gift != 0 || b.Param.Samboende != 0) {}

std::uint8_t SimuleringModel::Person() const {
  // With one person Valg is ignored, so a choice of 2 to 4 cannot lead to a second person. With
  // two, choice 3 gives person 1 here and 2 (joint tax) in Konsekvens.
  if (!toPersoner_) return 1;
  return Valg == 2 || Valg == 4 ? 2 : 1;
}

std::uint8_t SimuleringModel::Konsekvens() const { return toPersoner_ && Valg >= 3 ? 2 : 1; }

SimuleringModel::Svar SimuleringModel::Start() {
  Svar svar;
  // Set before the attempt, so that a run that throws halfway still makes Afslut compute the sums
  // again.
  koert_ = true;
  try {
    // The two conversions stand inside the try, so a std::exception from them ends up in Fejl as
    // well.
    tax_calc::BeregnSimulering(b_, Person(), Konsekvens(), Indkomsttype, base::TekstTilTal(Foerste),
                               base::TekstTilTal(Sidste));
  } catch (const std::exception& e) {
    // Shown as a message by the window, which stays open.
    svar.Fejl = e.what();
    return svar;
  }
  svar.Liste = SimuleringsResultater(b_.Simulering, Indkomsttype);
  return svar;
}

void AfslutProeveberegning(tax_calc::Beregning& b, bool koert, const std::function<void()>& beregningIkkeAktuel) {
  if (!koert) return;
  // The sums are ready before the callback is told; the callback may be empty.
  tax_calc::BeregnSummer(b);
  if (beregningIkkeAktuel) beregningIkkeAktuel();
}

void SimuleringModel::Afslut(const std::function<void()>& beregningIkkeAktuel) {
  AfslutProeveberegning(b_, koert_, beregningIkkeAktuel);
}

}  // namespace quarel::tax_forms
