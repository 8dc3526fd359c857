// The preliminary income form (04030) of a real customer.
#include "tax_printouts/forms/forskuds_skema.h"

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

// Every cell and the number of cells must match, so {"T149"} finds just a row made of that single
// cell.
bool Har(const std::vector<RaekkeTekster>& c, const RaekkeTekster& r) { return std::find(c.begin(), c.end(), r) != c.end(); }
// The index of the first row whose first cell is forst, or -1.
int Plads(const std::vector<RaekkeTekster>& c, const std::string& foerst) {
  for (std::size_t i = 0; i < c.size(); ++i)
    if (!c[i].empty() && c[i][0] == foerst) return static_cast<int>(i);
  // Index 0 is a valid hit, so callers test against -1 or compare positions, not truth values.
  return -1;
}

// The tests work on the cells of TPrintForskudsSkema for person 1. They change the customer before
// or after Kunde opens it and fetch the cells again after each change.
class ForskudsSkema : public test::BlanketKunde {
 protected:
  void SetUp() override {
    BlanketKunde::SetUp();
    FixturTekster("04030", {20214, 20215, 20231, 20232});
  }
};

TEST_F(ForskudsSkema, AMarriedCoupleGetsTheSpousesCprInBox930) {
  Kunde(Enlig());
  // A reference into the open customer, so the changes below reach the next print without opening
  // the customer again.
  cd::StamdataRecType& sd = b().Stamdata;
  // A CPR number is packed with the day number of the birth date in the upper 16 bits and the last
  // four digits in the lower: 3 August 1962 and 2468 print as "030862-2468". The cast to 32 bits
  // comes first so that the shift loses nothing.
  sd.SetCprNr(2, (static_cast<std::uint32_t>(base::DMYToDayNo(3, 8, 1962)) << 16) | 2468);
  // The spouse's number alone does not bring box 930; the civil status has to be married too.
  EXPECT_FALSE(Har(Celler<TPrintForskudsSkema>(1), {"", "Ægtefællens personnummer:", "030862-2468", "930"}));
  sd.SetCivilSt(cd::Civilstand::Gift);
  const std::vector<RaekkeTekster> c = Celler<TPrintForskudsSkema>(1);
  EXPECT_TRUE(Har(c, {"", "Personnummer:", "150560-1234", "911"}));
  EXPECT_TRUE(Har(c, {"", "Ægtefællens personnummer:", "030862-2468", "930"}));
  // A whole year: no period section.
  EXPECT_EQ(Plads(c, "T141:"), -1);
}

TEST_F(ForskudsSkema, LimitedLiabilityPutsTheNoticeAfterTheSignatureAndChangesBox419) {
  cd::StamdataRecType sd = Enlig();
  sd.SetFBegrSkpl(true);
  Kunde(sd, [](cd::TPrvdSkatKundeObj& skat) { SaetBeloeb(skat, "0417", 1, 3'000); });
  // The amount is written straight into the open customer. Under limited liability it prints with
  // caption T2419 in place of T419, while the box number stays 419.
  b().SkatRec.SetBeloeb("0419", 1, 1, 9'000);
  // An amount is given so that the missing T595 line below cannot be explained by a zero.
  b().SkatRec.SetBeloeb("0595", 1, 1, 1'500);
  const std::vector<RaekkeTekster> c = Celler<TPrintForskudsSkema>(1);
  const int underskrift = Plads(c, "Dato:");
  const int varsel = Plads(c, "T142:");
  // Without this check a missing signature would give -1, and a notice at any position would pass
  // as coming after it.
  ASSERT_GE(underskrift, 0);
  EXPECT_GT(varsel, underskrift);
  EXPECT_TRUE(Har(c, {"T149"}));
  EXPECT_TRUE(Har(c, {"T2419", "9.000", "419"}));
  EXPECT_EQ(Plads(c, "T595"), -1);
  EXPECT_EQ(Plads(c, "T419"), -1);
}

TEST_F(ForskudsSkema, TheRateChoiceAddsItsLineAndAPartYearItsPeriod) {
  cd::StamdataRecType sd = Enlig();
  // Moving the end of the liability to 30 June is enough for a part year. Both dates then print,
  // the untouched start as 01-01-2014.
  sd.SetSkplSlut(1, base::DMYToDayNo(30, 6, 2014));
  Kunde(sd);
  EXPECT_EQ(Plads(Celler<TPrintForskudsSkema>(1), "T340"), -1);
  // The value 1 brings the line and its text "Ikke forhøjet"; before it is set, T340 is absent.
  b().SkatRec.SetTal("0340", 1, 1);
  const std::vector<RaekkeTekster> c = Celler<TPrintForskudsSkema>(1);
  EXPECT_TRUE(Har(c, {"T340", "Ikke forhøjet", ""}));
  EXPECT_TRUE(Har(c, {"T20231", "01-01-2014", ""}));
  EXPECT_TRUE(Har(c, {"T20232", "30-06-2014", ""}));
}

TEST_F(ForskudsSkema, ShippedTexts) {
  // Called after SetUp so that the shipped texts take the place of the fixture captions; the title
  // below is then real wording with the income year filled in.
  SkibedeTekster("04030");
  Kunde(Enlig(), [](cd::TPrvdSkatKundeObj& skat) { SaetBeloeb(skat, "1201", 1, 300'000); });
  const std::vector<std::string> l =
      Linjer([&](print::THiPrintNT& hp) { UdskrivForskudsSkema({b(), 1, 0}, hp); });
  EXPECT_TRUE(std::find(l.begin(), l.end(), "Forskudsopgørelse, indkomståret 2014") != l.end());
  for (const std::string& linje : l) EXPECT_EQ(linje.find("FEJL TEKST"), std::string::npos) << linje;
}

}  // namespace
}  // namespace quarel::tax_printouts
