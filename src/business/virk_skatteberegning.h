#pragma once
// The business module's own run of the tax calculation: the customer's tax data are read afresh from the
// file into work areas of the run's own, the business fields are refilled from the module's work area
// (unsaved changes included), and the calculation runs in the business module's build. Nothing of the run
// is written back. The same areas serve the save's transfer into the tax data.

#include <memory>

#include "business/virk_modul.h"
#include "customer_data/beregning_kobling.h"
#include "customer_data/work_areas.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/result_record.h"

namespace quarel::business {

// The tax work areas of one run: the flat tax record, the tax-base area, the derived sums, the three
// calculation areas, the tax customer object and the three result records, all zero when taken and
// released together when the object goes. While it lives the customer data's routines and the
// calculation's hooks work on these areas; taking a second set while one is held gives a set of its own,
// and its end brings back the first.
class VirkSkatteOmraader {
 public:
  // The areas with the module's master data and calculation parameters, in the business module's build.
  explicit VirkSkatteOmraader(const VirkModul& m);
  ~VirkSkatteOmraader();
  VirkSkatteOmraader(const VirkSkatteOmraader&) = delete;
  VirkSkatteOmraader& operator=(const VirkSkatteOmraader&) = delete;

  tax_calc::Beregning& Beregning() { return *b_; }

 private:
  std::unique_ptr<tax_calc::Beregning> b_;
  customer_data::BeregningsKobling forrigeKobling_;
  customer_data::OmraaderIBrug binding_;
};

// The deduction-limit remarks of area 9, each shown to the user; false when one was answered No.
bool FradragsgraenserOK(VirkSkatteOmraader& omr);
// The module's tax calculation: the scheme codes of the persons (3 for a person without businesses), the
// tax data read and the business results transferred, the deduction-limit remarks, and the calculation.
// True, with the result record in dest, when it succeeded; otherwise dest is all zero (a failed check has
// shown its box).
bool BeregnSkatMedVirk(VirkModul& m, tax_calc::ResultatRec& dest);
// The default marginal rates of the deferred tax: the state and municipal income-tax rates of person 1
// within the tax ceiling plus the church-tax rate, and the labour-market contribution rate.
void BeregnUdskudtSkatSatser(VirkModul& m);

}  // namespace quarel::business
