#pragma once
// A calculation bound to fresh program work areas, which the part-year routines of the customer data
// read. The master data start as a single person (and a person 2 ready to be used), both liable for the
// whole of 2014 with the calendar year as accounting year, nobody deceased, both church members.

#include <gtest/gtest.h>

#include "base/dates.h"
#include "customer_data/work_areas.h"
#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc::fixture {

inline base::DayNo D(int d, int m, int y) { return base::DMYToDayNo(d, m, y); }

struct FrieOmraader {
  FrieOmraader() {
    customer_data::FrigivBeregningsomraader();
    customer_data::OpretBeregningsomraader();
  }
  ~FrieOmraader() { customer_data::FrigivBeregningsomraader(); }
};

class MedOmraader : public ::testing::Test {
 protected:
  MedOmraader() : b(customer_data::Omraader()) {
    customer_data::StamdataRecType& sd = b.Stamdata;
    sd.SetCivilSt(2);
    sd.SetDodPerson(1);
    sd.SetRegnskPerFra(D(1, 1, 2014));
    sd.SetRegnskPerTil(D(31, 12, 2014));
    for (int p = 1; p <= 2; ++p) {
      Periode(p, D(1, 1, 2014), D(31, 12, 2014));
      sd.SetMedlem(p, true);
      sd.SetIndUdMeldtDato(p, D(1, 1, 2014));
    }
  }

  void Periode(int p, base::DayNo start, base::DayNo slut) {
    b.Stamdata.SetSkplStart(p, start);
    b.Stamdata.SetSkplSlut(p, slut);
  }
  // The parameters as the customer-data routines see them.
  void SkrivParam() { b.SkrivParamOmraade(); }

  FrieOmraader omraader_;
  Beregning b;
};

}  // namespace quarel::tax_calc::fixture
