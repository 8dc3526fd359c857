#pragma once
// The VSO surplus disposition: how each person's surplus of the year is split into personal income,
// capital return, saved surplus and the amount set aside for later withdrawal. The core iterates the
// set-aside amount (VBerHensat) until the personal income is the one the user wants, within the bounds
// the law allows; the runs around it prepare the persons' disposition groups from the businesses, finish
// the result fields, report the wanted values the calculation had to change and adjust a wanted capital
// return that cannot be kept. A couple is computed together.

#include <array>

#include "business/virk_modul.h"

namespace quarel::business {

// The disposition screen's state between recalculations, per person 1 and 2 (index 0 unused). The
// caller keeps it; the preparation fills it.
struct VSODispPerson {
  double AegtefaelleAfkast = 0;  // capital return of the person's share in businesses the spouse runs
  double SalgsVederlag = 0;      // cash considerations of the person's businesses sold in the year
  bool AlleSolgt = false;
  bool FortsatAdskillelse = false;
  double SalgsAndel = 0;      // share of the basis sold (0..1)
  double OmdanAndel = 0;      // share converted with reduction of the saved surplus (0..1)
  double OmdanRestAndel = 0;  // share converted without reduction (0..1)
  bool AlleOmdannet = false;
  bool AlleAfstaaet = false;
  bool HarOmdannelse = false;
};

struct VSODispData {
  std::array<VSODispPerson, 3> Person{};
  VSODispPerson& operator[](int p) { return Person[static_cast<std::size_t>(p)]; }
  const VSODispPerson& operator[](int p) const { return Person[static_cast<std::size_t>(p)]; }
};

// The most passes of a run; a person whose set-aside has not settled by then keeps the last values.
inline constexpr int kMaksVSOGennemloeb = 201;

// The iteration for persons foerste..sidste; answers the number of passes run (5 to 201).
int BeregnVSODispKerne(VirkModul& m, int foerste, int sidste, VSODispData& data);

// The preparation: clears the computed disposition fields (keeping the user's choices) and fills the
// state record and the bases from the businesses.
void BeregnVSODisposition(VirkModul& m, int foerste, int sidste, VSODispData& data);
// The core, then the finishing step.
void BeregnOgAfslutVSODisp(VirkModul& m, int foerste, int sidste, VSODispData& data);
// As BeregnOgAfslutVSODisp, reporting every wanted value the run changed; when any was reported the
// disposition is computed once more.
void BeregnVSODisp(VirkModul& m, int foerste, int sidste, VSODispData& data);
// The preparation with a fresh state record, then the run (the simulations' disposition).
void BeregnVSODispFuld(VirkModul& m, int foerste, int sidste);
// Keeps the person's wanted withdrawn capital return where the law allows it (orienter: tell the user
// when nothing of the surplus can then be withdrawn as personal income).
void JusterOensketKapitalafkast(VirkModul& m, int p, int foerste, int sidste, bool orienter, VSODispData& data);
// The warning of last year's personal income at a conversion with total cessation.
void VisSidsteAarsPersonligIndkomst(const VirkModul& m, int foerste, int sidste);
// The finishing step: the result fields the iteration does not compute, and the person's set-aside into
// its first business.
void AfslutVSODisp(VirkModul& m, int foerste, int sidste);

// Share of a part b in a basis a, between 0 and 1: b / a for a basis above 0, (a - b) / a below 0, and
// for a basis of 0 all (b >= 0) or nothing.
double BeregnAndel(double a, double b);

}  // namespace quarel::business
