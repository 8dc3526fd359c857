/*
 * Builds the one shared table set on the first call.
 */
#include "tax_calc/run/run_tables.h"

namespace quarel::tax_calc {

const SkatteTabeller& Skattetabeller() {
  static const SkatteTabeller tabeller;
  return tabeller;
}

}  // namespace quarel::tax_calc
