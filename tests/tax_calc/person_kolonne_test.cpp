/*
 * Enters amounts for a person, runs BeregnPersonKolonne for a column and checks the fields, sums
 * and toggles it derives; BeregnAMSplit is also tested on its own. Input and results share the
 * same field record, so a run can overwrite or clear what a test has entered, and a later run
 * starts from what the earlier one left. Some results for column 2 are already written by the run
 * for column 1.
 */
#include "tax_calc/sums/person_kolonne.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "customer_data/linje_lister.h"

#include "summer_fixture.h"

namespace quarel::tax_calc {
namespace {

using namespace sum;

class PersonKolonne : public SummerTest {
 protected:
  // Column 1 has to come first, since the gross wage fields of column 2 are rebuilt from it.
  void Beregn(int p = 1) {
    for (int k = 1; k <= 2; ++k) BeregnPersonKolonne(B(), p, k);
  }
};

// The contribution is in whole kroner and the net keeps the decimals: 8 % of 350,000.99 gives
// 28,000, which leaves 322,000.99.
TEST_F(PersonKolonne, ContributionOfAWageIsEightPerCentRoundedDown) {
  Saet("1201", 1, 350'000.99);
  Beregn();
  EXPECT_EQ(Felt("4201", 1), 28'000);
  EXPECT_DOUBLE_EQ(Felt("2201", 1), 322'000.99);
  EXPECT_DOUBLE_EQ(Felt("0201", 1), 350'000.99);
  EXPECT_DOUBLE_EQ(Felt("5202", 1), 322'000.99);
  EXPECT_DOUBLE_EQ(Felt("0202", 1), 350'000.99);
}

// The deductions lower the base but not the wage: 100,000 - 650 - 349 = 99,001, of which 8 % is
// 7,920 rounded down, and the net is 100,000 - 7,920 = 92,080. With a wage of -5,000 the extra
// 3,000 is not charged either.
TEST_F(PersonKolonne, ContributionBaseOfWages) {
  const struct {
    double f1201, f1311, samlev, f0437;
    double f4201, f2201, f4311, f2311;
  } tilfaelde[] = {
      {100'000.5, 10'000.6, 0, 0, 8'000, 92'000.5, 800, 9'200.6},
      {100'000, 0, 650, 349, 7'920, 92'080, 0, 0},
      // A negative wage has no contribution and no negative net; the extra amount may be negative.
      {-5'000, 3'000, 0, 0, 0, 0, 0, 3'000},
      {10'000.9, -5'000, 0, 0, 800, 9'200.9, -400, -4'600},
  };
  // All four inputs are written for each row, because the work areas keep those of the row before.
  for (const auto& t : tilfaelde) {
    Saet("1201", 1, t.f1201);
    Saet("1311", 1, t.f1311);
    Saet("0437", 1, t.f0437);
    B().Summer.Saet(SamlevendeFradrag, 1, 1, t.samlev);
    BeregnPersonKolonne(B(), 1, 1);
    EXPECT_EQ(Felt("4201", 1), t.f4201) << t.f1201;
    EXPECT_DOUBLE_EQ(Felt("2201", 1), t.f2201) << t.f1201;
    EXPECT_EQ(Felt("4311", 1), t.f4311) << t.f1201;
    EXPECT_DOUBLE_EQ(Felt("2311", 1), t.f2311) << t.f1201;
  }
}

TEST_F(PersonKolonne, WholeYearColumnOfAPersonNotConvertedEqualsThePartYear) {
  // The gross wage fields are rebuilt from the part-year column; the others the windows keep equal.
  double v = 10'000.37;
  // Column 2 starts at three times column 1, so equal results at the end show that these inputs
  // were replaced. The growing v gives each field its own amount, which makes a mix-up of fields
  // visible.
  for (const char* felt : {"1201", "1311", "1207", "1210", "0260", "0243", "0334", "0336"}) {
    Saet(felt, 1, 1, v);
    Saet(felt, 1, 2, 3 * v);
    v += 7'777.7;
  }
  for (const char* felt : {"0272", "0281", "0287", "0294", "0299", "0282", "0286"}) {
    Saet(felt, 1, 1, v);
    Saet(felt, 1, 2, v);
    v += 7'777.7;
  }
  Beregn();
  const char* afledte[] = {"4201", "4311", "4207", "4210", "4272", "4281", "4287", "4294", "4299", "4282", "4286",
                           "4260", "4243", "4334", "4336", "2201", "2311", "2207", "2210", "5272", "5281", "5287",
                           "5294", "5299", "5282", "5286", "1260", "1243", "5334", "5336", "1201", "0201", "5202"};
  for (const char* felt : afledte) EXPECT_EQ(Felt(felt, 1, 2), Felt(felt, 1, 1)) << felt;
  // Guards against a run that passes by leaving every field at 0.
  EXPECT_GT(Felt("4201", 1), 0);
}

TEST_F(PersonKolonne, SharesAndWagesAboveTheirLimits) {
  // 0260, 0256, 0258 and the parts of the limit of 25,500 they use; the contribution of the part of
  // 0260 above what 0256 leaves of the limit, and the share taxed at the lower rate.
  const struct {
    double f0260, f0256, f0258;
    double f4260, f7260, f7256;
  } tilfaelde[] = {
      {30'000, 0, 0, 360, 3'519, 0},
      {30'000, 10'000, 0, 1'160, 11'339, 0},
      {0, 35'500, 20'000, 0, 0, 8'500},
  };
  // In the first row 30,000 - 25,500 = 4,500 is charged 360, and 85 % of the remaining 4,140 is
  // 3,519. In the second, 0256 leaves 15,500 of the limit, so 14,500 is charged 1,160 and 85 % of
  // 13,340 is 11,339. In the third, 85 % of the 10,000 above the limit is 8,500, and 0258 has no
  // effect on it.
  for (const auto& t : tilfaelde) {
    Saet("0260", 1, t.f0260);
    Saet("0256", 1, t.f0256);
    Saet("0258", 1, t.f0258);
    BeregnPersonKolonne(B(), 1, 1);
    EXPECT_EQ(Felt("4260", 1), t.f4260) << t.f0260 << " " << t.f0256;
    EXPECT_EQ(Felt("7260", 1), t.f7260) << t.f0260 << " " << t.f0256;
    EXPECT_EQ(Felt("7256", 1), t.f7256) << t.f0260 << " " << t.f0256;
    EXPECT_EQ(Felt("1260", 1), t.f0260 - t.f4260);
  }
}

// The contribution is 8 % of the split part, 10,500 x 0.08 = 840. The return value is not the
// plain net of that part: 10,160 is 10,500 - 840 + 500.
TEST_F(PersonKolonne, AMSplitOfANormalAccountingYear) {
  AMDeling d;
  EXPECT_EQ(BeregnAMSplit(B(), 1, 1, 20'000, 0, 1'000, 500, d), 10'160);
  EXPECT_EQ(d.Del, 10'500);
  EXPECT_EQ(d.Bidrag, 840);
  EXPECT_EQ(d.DelFoerAar, 0);
  EXPECT_EQ(d.BidragFoerAar, 0);
}

TEST_F(PersonKolonne, AMSplitOfAShiftedAccountingYear) {
  // An accounting year from 1 March: the part of the amount that belongs to the year before is
  // charged at that year's rates.
  Sd().SetRegnskPerFra(D(1, 3, 2014));
  // A rate unlike the 8 % of 2014 shows which year was used: 10,500 gives 1,050 here, not 840.
  B().Satsraekker.AMSatsRaekke[1][AarIndeks(2013)] = 0.1;
  AMDeling d;
  EXPECT_EQ(BeregnAMSplit(B(), 1, 1, 20'000, 0, 1'000, 500, d), 9'950);
  EXPECT_EQ(d.Del, 0);
  EXPECT_EQ(d.Bidrag, 0);
  EXPECT_EQ(d.DelFoerAar, 10'500);
  EXPECT_EQ(d.BidragFoerAar, 1'050);
}

TEST_F(PersonKolonne, AnniversaryBonusOnlyWithBusinessAmounts) {
  B().SkatRec.SetToggle("0184", 1, 1);
  Saet("1164", 1, 5'000);
  Saet("0213", 1, 1);  // a business amount
  // The bonus is charged 8 %, 400, and enters 0207 gross and 5207 net. An amount of 1 in 0213 is
  // enough for 1164 to survive the run; with no business amounts it is cleared.
  BeregnPersonKolonne(B(), 1, 1);
  EXPECT_EQ(Felt("1164", 1), 5'000);
  EXPECT_EQ(S(AMJubilaeum, 1), 400);
  EXPECT_EQ(S(JubilaeumNetto, 1), 4'600);
  EXPECT_EQ(Felt("0207", 1), 5'000);
  EXPECT_EQ(Felt("5207", 1), 4'600);
  EXPECT_EQ(B().SkatRec.Tal("1960", 1), 2);
}

TEST_F(PersonKolonne, VoluntaryPaymentsCountAsPaid) {
  customer_data::TSSpcFeltObj linjer;
  for (const auto& [dato, beloeb] : {std::pair{D(1, 2, 2015), 10'025.0}, std::pair{D(1, 1, 2015), 1'000.0}}) {
    auto linje = std::make_unique<customer_data::TSSpcFrivilligIndbetalingAfRestskatObj>();
    linje->Dato = dato;
    linje->Indbetaling = beloeb;
    linjer.AddLine(std::move(linje));
  }
  // The callback hands out a plain pointer and linjer stays owned by the test, so it has to
  // outlive the run. Person 2 has no list.
  B().Kunde.FrivilligeLinjer = [&](int p) -> customer_data::TSSpcFelt0Obj* { return p == 1 ? &linjer : nullptr; };
  Saet("1101", 1, 30'000);
  // The payments total 11,025, which is split into 25 in 1014 and 11,000 in 1015. Field 1020
  // counts the payments less the 25, while 1021 leaves them out.
  BeregnPersonKolonne(B(), 1, 1);
  EXPECT_EQ(Felt("1019", 1), 11'025);
  EXPECT_EQ(Felt("1014", 1), 25);
  EXPECT_EQ(Felt("1015", 1), 11'000);
  EXPECT_EQ(Felt("1020", 1), 11'025 + 30'000 - 25);
  EXPECT_EQ(Felt("1021", 1), 30'000);
}

TEST_F(PersonKolonne, GrossUpOnlyUnderTheBusinessScheme) {
  Saet("0331", 1, 10'000);
  Saet("1164", 1, 5'000);
  for (const std::uint8_t ordning : {std::uint8_t{3}, std::uint8_t{1}}) {
    B().SkatRec.SetToggle("0184", 1, ordning);
    BeregnPersonKolonne(B(), 1, 1);
    EXPECT_DOUBLE_EQ(Felt("0232", 1), ordning == 1 ? 870 : 0) << int{ordning};
    EXPECT_EQ(B().SkatRec.Tal("1960", 1), ordning == 1 ? 1 : 0);
    // The 5,000 was entered before the loop, so the run itself has cleared it.
    EXPECT_EQ(Felt("1164", 1), 0);  // no business amounts
  }
}

TEST_F(PersonKolonne, DistributionOfField0465) {
  Saet("0465", 1, 100'000);
  Saet("0454", 1, 30'000);
  Saet("0576", 1, 8'000);
  Saet("0455", 1, 50'000);
  // Sum107, Sum108 and Sum109 share out the whole 100,000: 30,000 as in 0454, 50,000 as in 0455
  // and the remaining 20,000. Sum110 repeats the 8,000 of 0576 and is not a further share.
  BeregnPersonKolonne(B(), 1, 1);
  EXPECT_EQ(S(Sum107, 1), 30'000);
  EXPECT_EQ(S(Sum109, 1), 20'000);
  EXPECT_EQ(S(Sum110, 1), 8'000);
  EXPECT_EQ(S(Sum108, 1), 50'000);
}

TEST_F(PersonKolonne, SeafarersDaysGiveTheDeductions) {
  Saet("0717", 1, 200);
  Saet("0741", 1, 100);
  Saet("0450", 1, 1);
  BeregnPersonKolonne(B(), 1, 1);
  EXPECT_EQ(Felt("0450", 1), 1);  // not a seafarer

  // From here the days decide and the entered 1 is overwritten: 56,900 / 365 x 200 is about
  // 31,178.08.
  B().SkatRec.SetJaNej("2116", 1, 1);
  BeregnPersonKolonne(B(), 1, 1);
  EXPECT_DOUBLE_EQ(Felt("0450", 1), 56'900.0 / 365 * 200);
  EXPECT_DOUBLE_EQ(Felt("0453", 1), 56'900.0 / 365 * 100);
  // Just column 1 has been run, yet column 2 holds the deduction too.
  EXPECT_DOUBLE_EQ(Felt("0450", 1, 2), Felt("0450", 1, 1));
}

TEST_F(PersonKolonne, PensionSumsOfBothColumns) {
  Saet("0101", 1, 1, 1'000);
  Saet("0102", 1, 1, -3'000);
  Saet("0101", 1, 2, 2'000);
  Saet("0011", 1, 2, 500);
  // This one run fills both columns. A negative total in 0121 becomes a positive amount in 0001
  // and 0051, and a positive total gives 0 there. Field 0043 then takes 500 from column 2 of 0011
  // less 2,000 + 2,000.
  BeregnPersonKolonne(B(), 1, 1);
  EXPECT_EQ(Felt("0121", 1, 1), -2'000);
  EXPECT_EQ(Felt("0121", 1, 2), 2'000);
  EXPECT_EQ(Felt("0001", 1, 1), 2'000);
  EXPECT_EQ(Felt("0001", 1, 2), 0);
  EXPECT_EQ(Felt("0051", 1, 1), 2'000);
  EXPECT_EQ(Felt("0051", 1, 2), 0);
  EXPECT_EQ(Felt("0043", 1, 1), 500 - 4'000);
  EXPECT_EQ(Felt("0071", 1, 1), 500);
  EXPECT_EQ(Felt("0071", 1, 2), 500);
}

TEST_F(PersonKolonne, PersonalCompanyFieldsOnlyForItsPerson) {
  Saet("9334", 2, 100);
  Saet("9336", 2, 20);
  Saet("7358", 2, 3);
  Saet("9334", 1, 100);
  // Person 1 has an amount in 9334 as well, but it is ignored. For person 2, 100 + 20 = 120, and
  // 8358 adds the 3 from 7358.
  Sd().SetPersonSelskab(2);
  Beregn(1);
  Beregn(2);
  EXPECT_EQ(Felt("6358", 1), 0);
  EXPECT_EQ(Felt("6358", 2), 120);
  EXPECT_EQ(Felt("8358", 2), 123);
}

TEST_F(PersonKolonne, PaymentsAndTheBalance) {
  Saet("1101", 1, 50'000);   // tax withheld
  Saet("1358", 1, 8'000);    // contribution withheld
  Saet("0825", 1, 1'000);
  Saet("1001", 1, 2'000);
  Saet("0364", 1, 300);
  BeregnPersonKolonne(B(), 1, 1);
  EXPECT_EQ(Felt("1130", 1), 50'000);
  EXPECT_EQ(Felt("0361", 1), 50'000);
  EXPECT_EQ(Felt("0342", 1), 2'000);
  // 24.5 % of the 1,000 in 0825 counts as paid.
  EXPECT_EQ(S(Felt0825Andel, 1), 245);
  EXPECT_EQ(Felt("9358", 1), 8'000);
  EXPECT_EQ(B().SkatRec.Beloeb(FeltEfter1021, 1, 1), 52'000 + 245 - 300 + 8'000);
  EXPECT_EQ(Felt("1020", 1), 52'000 + 245 - 300 + 8'000);
  // The 300 from 0364 lowers 1020 to 59,945 but not 1021, which stays at 60,245. BeregnPersonSkat
  // picks between these two fields by calculation type.
  EXPECT_EQ(Felt("1021", 1), 52'000 + 245 + 8'000);
}

// Fees are income (0210 = 1210 + 3210), never tax paid; the gross-up 0232 of the business scheme is.
TEST_F(PersonKolonne, FeesAreIncomeAndTheGrossUpIsPaid) {
  Saet("1101", 1, 50'000);
  // The fee is as large as the tax withheld, so counting it as paid would give 100,000.
  Saet("1210", 1, 50'000);
  Saet("0331", 1, 10'000);
  for (const std::uint8_t ordning : {std::uint8_t{3}, std::uint8_t{1}}) {
    B().SkatRec.SetToggle("0184", 1, ordning);
    BeregnPersonKolonne(B(), 1, 1);
    const double brutto = ordning == 1 ? 870 : 0;
    EXPECT_EQ(Felt("0210", 1), 50'000);
    EXPECT_DOUBLE_EQ(B().SkatRec.Beloeb(FeltEfter1021, 1, 1), 50'000 + brutto) << int{ordning};
    EXPECT_DOUBLE_EQ(Felt("1020", 1), 50'000 + brutto) << int{ordning};
    EXPECT_DOUBLE_EQ(Felt("1021", 1), 50'000 + brutto) << int{ordning};
  }
}

TEST_F(PersonKolonne, LossFieldsOfAnUndividedEstateLookAtBothPersons) {
  Saet("1892", 1, 700);
  Saet("2892", 2, 100);
  BeregnPersonKolonne(B(), 1, 1);
  EXPECT_EQ(Felt("3892", 1), 700);
  EXPECT_EQ(Felt("0892", 1), 0);
  // The same amounts now give 0892 person 1's full 700, not limited by the 100 of person 2.
  B().Param.UskiftetBo = 1;
  BeregnPersonKolonne(B(), 1, 1);
  EXPECT_EQ(Felt("0892", 1), 700);
}

}  // namespace
}  // namespace quarel::tax_calc
