#pragma once
// What the year's tax would be under other choices: every combination of the schemes for the one or two
// persons, with the deferred tax on saved surplus and reserves, and the tax over an interval of one amount
// (the transfer to a co-working spouse, the saved surplus, the wanted personal income), with the search
// for the highest personal income free of top tax. Each simulation reruns the scheme calculations, the
// transfer into the tax data and the module's tax calculation once per point, then puts the work area
// back as it found it and saves.

#include <array>
#include <string>

#include "business/virk_modul.h"

namespace quarel::business {

class VirkSkatteOmraader;

// Three columns (person 1, person 2, both) of 51 entries each; entries and columns counted from 1.
struct OrdningsValgTabel {
  std::array<std::array<double, 51>, 3> Kolonner{};
  double& operator()(int kolonne, int post) {
    return Kolonner[static_cast<std::size_t>(kolonne - 1)][static_cast<std::size_t>(post - 1)];
  }
  double operator()(int kolonne, int post) const {
    return Kolonner[static_cast<std::size_t>(kolonne - 1)][static_cast<std::size_t>(post - 1)];
  }
};

// 21 rows (from 1) of the simulated value and the four results A to D.
struct SimRaekke {
  double Vaerdi = 0, A = 0, B = 0, C = 0, D = 0;
};
struct SimTabel {
  std::array<SimRaekke, 21> Raekker{};
  SimRaekke& operator[](int raekke) { return Raekker[static_cast<std::size_t>(raekke - 1)]; }
  const SimRaekke& operator[](int raekke) const { return Raekker[static_cast<std::size_t>(raekke - 1)]; }
};

// The mark of a point the personal-income simulation could not calculate.
inline constexpr double kSimFejlet = -99'999'999;

// The deferred tax and contribution of the person's saved surplus (VSO, grossed up to before business
// tax) or business-cycle reserves (KAO) at the end of the year, at the module's deferred-tax rates.
void UdskudtSkatVSO(const VirkModul& m, int p, double& skat, double& bidrag);
void UdskudtSkatKAO(const VirkModul& m, int p, double& skat, double& bidrag);

// Asks whether to simulate anyway when a person with businesses has no KAO basis at the start of the year.
bool KontrollerSimValg(const VirkModul& m);
// The scheme-choice table. A business-cycle reserve below 5,000 is cleared first and each reserve is
// checked against 25 % of the surplus; those two changes stay in the data.
void SimulerValgAfOrdning(VirkModul& m, VirkSkatteOmraader& omr, OrdningsValgTabel& tabel);

// The preconditions of the interval simulations; each shows "Intet interval at simulere over." when it
// fails.
bool KanSimulereMedarbejdende(const VirkModul& m, int p, double nedre, double oevre);
bool IntervalGyldigt(double nedre, double oevre);

// The interval simulations (mode 1 taxes, 2 top tax, 3 top tax on personal income); true when at least
// one point was calculated.
bool SimulerMedarbejdendeAegtefaelle(VirkModul& m, VirkSkatteOmraader& omr, int p, SimTabel& tabel, int mode,
                                     double nedre, double oevre);
bool SimulerOpsparetOverskud(VirkModul& m, VirkSkatteOmraader& omr, int p, SimTabel& tabel, int mode, double nedre,
                             double oevre);
bool SimulerPersonligIndkomst(VirkModul& m, VirkSkatteOmraader& omr, int p, bool meddel, SimTabel& tabel, int mode,
                              double nedre, double oevre);

// One pass of the search for the top-tax limit (soegning 2 top tax, 3 top tax on personal income); true
// when the search is over. The interval narrows to one step of the pass before; a pass that cannot
// narrow it ends the search with "Simuleringen kan ikke gennemføres.".
bool SoegTopskatGraense(VirkModul& m, int p, int soegning, double& nedre, double& oevre);
// The whole search from the person's minimum to maximum personal income; its result is left in the
// person's wanted personal income (VPers).
void KoerSimuleringMedVent(VirkModul& m, int p, int soegning);

// False, after a warning, when a spouse died and the estate is divided.
bool KanBeregneIkkeSkiftetBo(const VirkModul& m);

// The column captions of a simulation kind (value, A, B, C, D) and the five joined with "/"; an unknown
// kind keeps the value caption given and takes the others of kind 12.
struct SimKolonner {
  std::array<std::string, 5> Tekster;
  std::string Samlet;
};
SimKolonner SimKolonneTekster(int art, std::string vaerdiTekst = {});

void VisIntetInterval();
void VisSimuleringFejlet();

}  // namespace quarel::business
