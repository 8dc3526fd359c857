/*
 * Builds the estate tables on first use; callers share one read-only instance.
 */
#include "tax_calc/tables/estate_tables.h"

namespace quarel::tax_calc {

const DoedsboTabeller& Doedsbotabeller() {
  static const DoedsboTabeller tabeller;
  return tabeller;
}

}  // namespace quarel::tax_calc
