#pragma once
// The customer of the print host's tests: written, opened and calculated as the program does (a salary
// of 400,000, whose taxes the integration tests work out by hand), with the settings folder of the
// header and footer files in the test's own folders.

#include <gtest/gtest.h>

#include <string>

#include "customer_data/skat_kunde.h"
#include "customer_data/system_opsaetning.h"
#include "integration/program_miljoe.h"
#include "platform/folders.h"
#include "tax_calc/core/calc_driver.h"

namespace quarel::tax_printouts::test {

class UdskriftKunde : public integration::ProgramMiljoe {
 protected:
  void SetUp() override {
    ProgramMiljoe::SetUp();
    customer_data::IndstillingsMappe = folders.settings();
    platform::ensureFolder(folders.settings());
    SkrivKundefil("1234567.4D1", Enlig(), [this](customer_data::TPrvdSkatKundeObj& skat) {
      SaetBeloeb(skat, "1201", 1, 400'000);
      Kunde(skat);
    });
    Aabn("1234567.4D1");
    ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
  }
  void TearDown() override {
    customer_data::IndstillingsMappe.clear();
    ProgramMiljoe::TearDown();
  }

  // What a test adds to the customer before the file is written.
  virtual void Kunde(customer_data::TPrvdSkatKundeObj&) {}

  std::string Mappe() const { return folders.settings(); }
};

}  // namespace quarel::tax_printouts::test
