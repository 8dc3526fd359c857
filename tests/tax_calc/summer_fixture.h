#pragma once
// The calculation on the program's work areas of fixture::MedOmraader, with the contribution rates of
// the year set, and short ways to the cells of the flat tax record and the derived sums.

#include <gtest/gtest.h>

#include <string_view>

#include "customer_data/felt_katalog.h"
#include "customer_data/work_areas.h"
#include "omraade_fixture.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/sums/celler.h"
#include "tax_calc/tables/rate_rows.h"

namespace quarel::tax_calc {

using fixture::D;

class SummerTest : public fixture::MedOmraader {
 protected:
  void SetUp() override {
    SaetAMSatsRaekker(b);
    for (int p = 1; p <= 2; ++p) SaetPensionSatsRaekke(b, p, 12, 1, 40, 65, IndkomstAar);
    SkrivParam();
  }

  Beregning& B() { return b; }
  customer_data::StamdataRecType& Sd() { return b.Stamdata; }
  // Married and living together.
  void Aegtepar() {
    B().Param.Gift = 1;
    B().Param.SamlevAegte = 1;
    B().Param.Sambeskatning = 1;
    B().SkrivParamOmraade();
  }

  // A field of the flat tax record by its code.
  void Saet(std::string_view kode, int p, int k, double v) {
    b.SkatRec.SetBeloeb(customer_data::FeltKode(kode), p, k, v);
  }
  void Saet(std::string_view kode, int p, double v) { Saet(kode, p, 1, v); }
  double Felt(std::string_view kode, int p, int k = 1) const {
    return b.SkatRec.Beloeb(customer_data::FeltKode(kode), p, k);
  }
  double S(int gruppe, int p, int k = 1) const { return b.Summer(gruppe, p, k); }
};

}  // namespace quarel::tax_calc
