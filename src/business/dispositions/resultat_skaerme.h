#pragma once
// The business module's two read-only result windows as models: the tax of
// the year with the business results put into the tax data (run afresh at
// every activation), and the VSO figures at the end of the year (taken once,
// when the command opens the window). Both show the persons' columns of a grid
// of label rows; the figures come from the module's calculations.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "business/virk_ejendom.h"
#include "business/virk_modul.h"
#include "tax_calc/core/result_record.h"
#include "ui/core/grid_model.h"

namespace quarel::business::dispositions {

// A row of a result window: its label's text number and kind.
struct ResultatRaekke {
  int Tekst;
  std::uint8_t Type;
};

// Label rows with their texts, kinds and the person columns shown; the values
// go into the rows of kinds 3 and 4 in row order.
class ResultatGitter {
 public:
  ResultatGitter(const VirkModul& m, const std::vector<ResultatRaekke>& raekker, int foerste, int sidste);
  ui::GridModel& Grid() { return *grid_; }
  const ui::GridModel& Grid() const { return *grid_; }
  const std::vector<ResultatRaekke>& Raekker() const { return raekker_; }
  int Foerste() const { return foerste_; }
  int Sidste() const { return sidste_; }
  // Value k of the person's column into the k-th row of kind 3 or 4, rounded
  // to whole kroner; rows beyond the values are emptied.
  void Udfyld(int p, const double* vaerdier, std::size_t antal);

 private:
  std::vector<ResultatRaekke> raekker_;
  std::unique_ptr<ui::GridModel> grid_;
  int foerste_, sidste_;
};

// "Skatteberegning": per person the seven rows of the year's tax.
class BeregnSkatSkaerm {
 public:
  static constexpr int kHjaelp = 1300;
  BeregnSkatSkaerm(VirkModul& m, int personer);
  ResultatGitter& Gitter() { return gitter_; }
  int Personer() const { return personer_; }
  // The run of the module's tax calculation and the rows filled; a failed run
  // (its checks have told why) leaves every row empty, so that no figure reads
  // as the tax of the disposition now on screen.
  bool UdfyldVaerdier();
  // The seven values of a person: T the total tax after the paid-in green
  // check and the part-year amount (SamletSkatNetto), TS the top tax, A the
  // green check counted as paid, B the part-year amount, C the top tax of
  // personal income; rows 6 and 7 from the person part.
  static std::array<double, 7> Vaerdier(const tax_calc::ResultatPerson& r, KonstVisning<Persontype> person);

  // The module's run; a test gives its own.
  std::function<bool(VirkModul&, tax_calc::ResultatRec&)> Beregn;

 private:
  VirkModul& m_;
  int personer_;
  ResultatGitter gitter_;
};

// The persons of the year-end window: of PersonInterval, those with a business
// under VSO this year; Foerste > Sidste when none.
Personer UltimoPersoner(const VirkModul& m);

// "Ultimo specifikationer": the 39 year-end figures of each VSO person.
class UltimoSkaerm {
 public:
  static constexpr int kHjaelp = 1200;
  explicit UltimoSkaerm(const VirkModul& m);
  ResultatGitter& Gitter() { return gitter_; }
  // The figures taken when the window was made, shown again.
  void UdfyldVaerdier();

 private:
  Personer iv_;
  UltimoTabel tabel_{};
  ResultatGitter gitter_;
};

}  // namespace quarel::business::dispositions
