// The capital explanation (04037) of a real customer.
#include "tax_printouts/forms/kapital_forklaring.h"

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

class KapitalForklaring : public test::BlanketKunde {
 protected:
  void SetUp() override {
    BlanketKunde::SetUp();
    std::vector<int> etiketter;
    for (int boks = 1; boks <= 121; ++boks) etiketter.push_back(21000 + boks);
    FixturTekster("04037", etiketter, {}, 999);
  }
  std::vector<RaekkeTekster> Linjer(int person) {
    std::vector<RaekkeTekster> ud;
    for (const RaekkeTekster& r : Celler<TPrintKapitalForklaring>(person))
      if (r.size() == 3 && r[0].find("T21") != std::string::npos) ud.push_back(r);
    return ud;
  }
};

TEST_F(KapitalForklaring, BoxOneShowsTheSideThatHoldsTheAmount) {
  Kunde(Enlig());
  struct Tilfaelde {
    double foerste, anden;
    RaekkeTekster linje;
  };
  for (const Tilfaelde& t : {Tilfaelde{-200, 5'000, {"#BT21001#b", "", "5.000"}},
                             Tilfaelde{1, 5'000, {"#BT21001#b", "1", ""}}}) {
    b().SkatRec.SetBeloeb("0001", 1, 1, t.foerste);
    b().SkatRec.SetBeloeb("0001", 1, 2, t.anden);
    const std::vector<RaekkeTekster> l = Linjer(1);
    EXPECT_TRUE(std::find(l.begin(), l.end(), t.linje) != l.end()) << t.foerste;
  }
}

TEST_F(KapitalForklaring, ExpensesInTheFormsOrderAndOnlyWithAmountsOrZeroLines) {
  Kunde(Enlig());
  const auto udgifter = [&] {
    RaekkeTekster ud;
    for (const RaekkeTekster& r : Linjer(1))
      if (r[0].starts_with("T2102")) ud.push_back(r[0]);
    return ud;
  };
  EXPECT_TRUE(udgifter().empty());
  test::SkrivPrintIndstilling("Nulbelob", false);
  EXPECT_EQ(udgifter(), (RaekkeTekster{"T21021", "T21024", "T21022", "T21023"}));
}

TEST_F(KapitalForklaring, PersonTwoOfAMarriedCoupleComesFirst) {
  cd::StamdataRecType sd = Enlig();
  sd.SetCivilSt(cd::Civilstand::Gift);
  sd.SetCprNr(2, (static_cast<std::uint32_t>(base::DMYToDayNo(3, 8, 1962)) << 16) | 2468);
  Kunde(sd);
  RaekkeTekster cpr;
  for (const RaekkeTekster& r : Celler<TPrintKapitalForklaring>(2))
    if (r.size() == 3 && r[0].empty() && r[1].ends_with(":")) cpr.push_back(r[2]);
  EXPECT_EQ(cpr, (RaekkeTekster{"030862-2468", "150560-1234"}));
}

TEST_F(KapitalForklaring, ShippedTexts) {
  SkibedeTekster("04037");
  Kunde(Enlig());
  const std::vector<std::string> l =
      BlanketKunde::Linjer([&](print::THiPrintNT& hp) { UdskrivKapitalForklaring({b(), 1, 0}, hp); });
  EXPECT_TRUE(std::find(l.begin(), l.end(), "Kapitalforklaring for indkomståret 2014") != l.end());
  for (const std::string& linje : l) EXPECT_EQ(linje.find("FEJL TEKST"), std::string::npos) << linje;
}

}  // namespace
}  // namespace quarel::tax_printouts
