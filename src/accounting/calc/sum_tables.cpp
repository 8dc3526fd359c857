/*
 * Splits amounts between two persons so that the parts add up, and checks zero-based column
 * numbers.
 */
#include "accounting/calc/sum_tables.h"

#include "base/exceptions.h"
#include "base/numbers.h"

namespace quarel::accounting {

double FordelBeloebDec(int type, int decimals, double amount, double share) {
  const double whole = base::RoundDecimals(decimals, amount);
  if (type == 0) return whole;
  const double first = base::RoundDecimals(decimals, amount * share / 100.0);
  // Rounding both shares could miss the whole: 101 at 50 percent gives 51 and the rest 50, not 51
  // twice.
  return type == 1 ? first : whole - first;
}

double FordelBeloeb(int type, double amount, double share) { return FordelBeloebDec(type, 0, amount, share); }

double FordelBeloebFaktor(int type, double amount, double factor) {
  if (type == 1) return base::RoundByMode(1, amount * factor);
  if (type == 2) return amount - base::RoundByMode(1, amount * factor);
  return amount;
}

int NulKolonne(int column, int cols, const char* klasse) {
  if (column < 0 || column >= cols) throw base::Exception(std::string(klasse) + ": Index out of Bounds");
  return column + 1;
}

}  // namespace quarel::accounting
