#pragma once
// The simulations of the business module as models: the three small input
// dialogs (the deferred-tax rates, the business-cycle reserves of the scheme
// choice, the interval) and the two result windows (the scheme choice and the
// interval simulations). The calculations are the module's simulation
// routines (business/virk_simulering.h); these models prepare their input and
// lay their results out in rows.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "business/dispositions/resultat_skaerme.h"
#include "business/udskrift_titel.h"
#include "business/virk_modul.h"
#include "business/virk_simulering.h"
#include "ui/core/grid_model.h"

namespace quarel::business::dispositions {

// A percentage as the rate fields show it: two decimals, "," as the decimal
// sign ("45,00").
std::string ProcentTekst(double brok);
// "Udskudt skat:" and the rate x 100 with two decimals in a width of 6 and " %".
std::string SatsEtiket(const std::string& foran, double brok);

// "Definér satser for udskudt skat".
class SimPct {
 public:
  SimPct(double skat, double ambi) : SkatPct(ProcentTekst(skat)), AmbiPct(ProcentTekst(ambi)) {}
  std::string SkatPct, AmbiPct;
  // OK: empty when valid, with the rates as fractions; else the error and the
  // field (1 or 2).
  std::string Valider(double& skat, double& ambi, int& felt) const;
};

// "Simulering på valg af ordning": per person the planned deposit to the
// business-cycle reserve and the income recognition from it.
class SimKonj {
 public:
  explicit SimKonj(VirkModul& m);
  // The column of a person without businesses is not shown; with all
  // businesses gone both fields are off; without reserves the recognition is.
  bool KolonneVist(int p) const;
  bool IndskudAktiv(int p) const;
  bool IndtaegtAktiv(int p) const;
  std::array<std::string, 3> Indskud, Indtaegt;
  // OK: validated in the order person 1 deposit, person 1 recognition, person
  // 2 ...; an empty field counts as 0. Empty when valid and stored into the
  // persons' parts; else the error, with the person and the field (1 deposit,
  // 2 recognition).
  std::string Gem(int& person, int& felt);

 private:
  VirkModul& m_;
};
// The person's planned deposit and recognition set straight, as the dialog
// finds them.
void NormaliserKonjunktur(VirkModul& m, int p);

// The interval dialog of the interval simulations.
class SimOpsp {
 public:
  // variant 1 the transfer to a spouse, 2 the saved surplus, 3 the personal
  // income.
  void Opsaet(int art, int variant, double nedre, double oevre);
  std::string Titel, Overskrift, MinTekst, MaxTekst;
  int Hjaelp = 0;
  std::string MinIndk, MaxIndk;
  // OK: empty when valid; else the error and the field (1 minimum, 2 maximum).
  std::string Valider(int& felt);
  // The interval the user narrowed the default to: never wider than it; a
  // minimum not below the maximum gives the default back.
  void HentGraenser(double& oevre, double& nedre) const;

 private:
  double nedre_ = 0, oevre_ = 0;
};

// No simulation runs with a foreign business: false after the warning.
bool IngenUdenlandskVirk(const VirkModul& m);

// The help topic of a simulation kind (12, 15, 17, 18, 19, 20, 22); its title is the printout's (UdskriftTitel).
int SimHjaelp(int art);

// "Valg af ordning": 63 rows over the three columns of the scheme-choice table.
class SimValgSkaerm {
 public:
  static constexpr int kRaekker = 63;
  SimValgSkaerm(const VirkModul& m, const OrdningsValgTabel& tabel, int personer);
  ui::GridModel& Grid() { return *grid_; }
  const OrdningsValgTabel& Tabel() const { return tabel_; }
  int Personer() const { return personer_; }
  void UdfyldVaerdier();
  // The entry of the table (1..51) that the k-th value row (1..51) shows.
  static int Post(int k);

 private:
  OrdningsValgTabel tabel_;
  int personer_;
  std::unique_ptr<ui::GridModel> grid_;
  std::vector<std::uint8_t> typer_;
};

// The interval simulations' window: 21 points of the value and four results.
class SimVisSkaerm {
 public:
  SimVisSkaerm(const VirkModul& m, int art, int person, int variant, const SimTabel& tabel);
  ui::GridModel& Grid() { return *grid_; }
  int Art() const { return art_; }
  int Person() const { return person_; }
  int Variant() const { return variant_; }
  const SimTabel& Tabel() const { return tabel_; }
  std::string Titel() const { return UdskriftTitel(art_); }
  void UdfyldVaerdier();

 private:
  int art_, person_, variant_;
  SimTabel tabel_;
  std::unique_ptr<ui::GridModel> grid_;
  int foersteRaekke_ = 0;
};

// The printouts of the two windows, set by the business printouts at start-up;
// without them "&Udskriv" is off.
struct SimUdskrivning {
  std::function<bool(VirkModul&, const OrdningsValgTabel&, int personer)> Valg;
  std::function<bool(VirkModul&, int person, int art, const SimTabel&)> Vis;
};
SimUdskrivning& SimUdskriv();

// The print of a simulation window: the user's "Grafik" setting of the
// printouts set on for the print and written back afterwards in every case.
bool UdskrivMedGrafik(const std::function<bool()>& udskriv);

}  // namespace quarel::business::dispositions
