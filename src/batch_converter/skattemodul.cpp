/*
 * Builds the tax module's shared state in order (configuration, calculation, binding to the
 * customer data, postal data) and, at the end, unbinds the calculation before deleting it.
 */
#include "batch_converter/skattemodul.h"

#include "base/postal_data.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/system_opsaetning.h"
#include "customer_data/work_areas.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/program_binding.h"

namespace quarel::batch_converter {

namespace cd = customer_data;

Skattemodul::Skattemodul() {
  try {
    cd::IndlaesSystemOpsaetning();
    beregning_ = std::make_unique<tax_calc::Beregning>(cd::Omraader());
    tax_calc::ForbindBeregningOgKundedata(*beregning_);
    // A conversion looks a municipality up only for a Danish property.
    base::LoadPostByKomData(cd::Stier.SystemSti, 2014, base::PostByKomLoad::OnFirstUse);
  } catch (...) {
    // The destructor never runs after a throwing constructor, so this undoes the work; beregning_
    // is still null when the configuration failed.
    if (beregning_) tax_calc::AfbrydBeregningOgKundedata(*beregning_);
    beregning_.reset();
    cd::FrigivBeregningsomraader();
    throw;
  }
}

Skattemodul::~Skattemodul() {
  tax_calc::AfbrydBeregningOgKundedata(*beregning_);
  beregning_.reset();
  base::InstallPostByKomLinks({});
  cd::InitStartupGlobals();
  cd::FrigivBeregningsomraader();
}

}  // namespace quarel::batch_converter
