// The income specification of a surviving spouse (04018) of a real customer with an undivided estate.
#include "tax_printouts/forms/hlp_skema.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/dates.h"
#include "tax_printouts/forms/blanket_kunde.h"

namespace quarel::tax_printouts {
namespace {

namespace cd = customer_data;
using RaekkeTekster = std::vector<std::string>;

// SetUp opens the whole customer, so the tests differ just in the person they print for. Person 1
// is the deceased with 100,000 and person 2 the survivor with 50,000.
class HlpSkema : public test::BlanketKunde {
 protected:
  void SetUp() override {
    BlanketKunde::SetUp();
    FixturTekster("04018", {3013, 3014, 3419, 9202});
    // Person 1 died; the survivor keeps the estate undivided.
    cd::StamdataRecType sd = Enlig();
    // The record starts as a single person, so the marriage and the spouse's CPR number are added
    // before Kunde opens the customer.
    sd.SetCivilSt(cd::Civilstand::Gift);
    sd.SetCprNr(2, (static_cast<std::uint32_t>(base::DMYToDayNo(3, 8, 1962)) << 16) | 2468);
    sd.SetDodPerson(static_cast<std::uint8_t>(cd::Afdoede::Person1));
    sd.SetDodSkifte(static_cast<std::uint8_t>(cd::Boskifte::Uskiftet));
    Kunde(sd, [](cd::TPrvdSkatKundeObj& skat) {
      SaetBeloeb(skat, "0303", 1, 100'000);  // summed into 5304, line 204
      SaetBeloeb(skat, "0303", 2, 50'000);
    });
  }
  // Compares whole rows, so the order of the amount columns is checked along with the amounts.
  static bool Har(const std::vector<RaekkeTekster>& c, const RaekkeTekster& r) { return std::find(c.begin(), c.end(), r) != c.end(); }
};

TEST_F(HlpSkema, TheSurvivorsReturnColumnHoldsBothAmounts) {
  // The first amount is the other person's, the second the printed person's own and the third the
  // return: 100,000 + 50,000 = 150,000.
  EXPECT_TRUE(Har(Celler<TPrintHlpSkema>(2), {"T204", "16", "100.000", "50.000", "150.000", "204"}));
}

TEST_F(HlpSkema, TheDeceasedsReturnColumnIsZeroAndTheLineLeftOutWithoutZeroLines) {
  std::vector<RaekkeTekster> c = Celler<TPrintHlpSkema>(1);
  EXPECT_TRUE(Har(c, {"T102", "Rb.", "Afdøde", "Egen", "Selvangivet", "Felt"}));
  // The line is left out although both persons have amounts, because the return column decides and
  // it is 0 for the deceased.
  EXPECT_FALSE(std::any_of(c.begin(), c.end(), [](const RaekkeTekster& r) { return !r.empty() && r[0] == "T204"; }));
  // False turns the zero lines on.
  test::SkrivPrintIndstilling("Nulbelob", false);
  // Seen from person 1 the first two columns change places, 50,000 before 100,000, and the return
  // stays 0.
  EXPECT_TRUE(Har(Celler<TPrintHlpSkema>(1), {"T204", "16", "50.000", "100.000", "0", "204"}));
}

TEST_F(HlpSkema, ShippedTexts) {
  SkibedeTekster("04018");
  // Printed for person 2, the survivor, whose return holds the amounts.
  const std::vector<std::string> l =
      Linjer([&](print::THiPrintNT& hp) { UdskrivHlpSkema({b(), 2, 0}, hp); });
  EXPECT_TRUE(std::find(l.begin(), l.end(),
                        "Indkomst i uskiftet bo, indkomståret 2014") !=
              l.end());
  for (const std::string& linje : l) EXPECT_EQ(linje.find("FEJL TEKST"), std::string::npos) << linje;
}

}  // namespace
}  // namespace quarel::tax_printouts
