/*
 * Checks how deductions entered in the tax record are limited to the ceilings of 2014. The fixture
 * tests write the entered fields, run BeregnFradragsLofter for one person and one column, and read
 * the limited amounts from other fields of the same record. The LoftRutine tests call the rate
 * functions directly on a default Beregning. The last test covers a function that works on plain
 * arrays holding both persons' values.
 */
#include "tax_calc/sums/fradrags_lofter.h"

#include <gtest/gtest.h>

#include <array>

#include "summer_fixture.h"

namespace quarel::tax_calc {
namespace {

using namespace sum;

class FradragsLofter : public SummerTest {};

TEST_F(FradragsLofter, CapsOfTheYear) {
  const struct {
    const char* felt;
    double beloeb;
    const char* loftet;
    double forventet;
  } tilfaelde[] = {
      {"0458", 2'000, "2458", 2'000},    {"0458", 4'000, "2458", 3'000},    {"0458", -100, "2458", 0},
      {"0460", 20'000, "2460", 15'000},  {"0412", 20'000, "2412", 14'800},  {"0412", 10'000, "2412", 10'000},
      {"9201", 15, "6201", 12},          {"9201", -1, "6201", 0},           {"9201", 7, "6201", 7},
      {"0416", 60'000, "2416", 50'900},  {"0416", 50'000, "2416", 50'000},  {"0546", 50'000, "2546", 46'900},
  };
  for (const auto& t : tilfaelde) {
    Saet(t.felt, 1, t.beloeb);
    BeregnFradragsLofter(B(), 1, 1);
    EXPECT_EQ(Felt(t.loftet, 1), t.forventet) << t.felt << " " << t.beloeb;
    // The cases share one record, so the field is emptied to keep it from taking up room in a
    // later case.
    Saet(t.felt, 1, 0);
  }
}

TEST_F(FradragsLofter, UnionDuesShareTheCeilingWithTheDerivedAmount) {
  Saet("0458", 1, 5'000);
  B().Summer.Saet(Sum023, 1, 1, 1'000);
  BeregnFradragsLofter(B(), 1, 1);
  // Of the 3,000 ceiling the derived amount uses 1,000, so 2,000 of the 5,000 entered is left.
  EXPECT_EQ(Felt("2458", 1), 2'000);
  EXPECT_EQ(Felt("0570", 1), 2'000);
  EXPECT_EQ(S(Felt570, 1), 2'000);
}

TEST_F(FradragsLofter, RatePensionLeavesRoomForField0629First) {
  Saet("0416", 1, 40'000);
  Saet("0629", 1, 20'000);
  BeregnFradragsLofter(B(), 1, 1);
  // 50,900 - 20,000 = 30,900; without field 0629 the 40,000 would pass uncut.
  EXPECT_EQ(Felt("2416", 1), 30'900);
}

TEST_F(FradragsLofter, RatePensionOfABusinessIsNotCapped) {
  Saet("0416", 1, 60'000);
  Saet("0213", 1, 1);  // a business amount
  BeregnFradragsLofter(B(), 1, 1);
  EXPECT_EQ(Felt("2416", 1), 60'000);
}

TEST_F(FradragsLofter, JointCeilingOfThreePensionFields) {
  for (const char* felt : {"0546", "0547", "0821"}) Saet(felt, 1, 30'000);
  BeregnFradragsLofter(B(), 1, 1);
  // The ceiling of 46,900 is used up in a fixed order: 2547 gets its full 30,000, 2546 the
  // remaining 16,900 and 2821 nothing.
  EXPECT_EQ(Felt("2821", 1), 0);
  EXPECT_EQ(Felt("2546", 1), 16'900);
  EXPECT_EQ(Felt("2547", 1), 30'000);
  EXPECT_EQ(Felt("0344", 1), 46'900);  // the record's total of 2546 and 2547
}

TEST_F(FradragsLofter, AccountingModuleAmountsCountWhereTheFieldIsEmpty) {
  bool regnskab = false;
  // The service captures the flag by reference, so setting it later switches the module on for the
  // same record.
  B().Kontroltjenester.RegnskabsmodulIBrug = [&] { return regnskab; };
  Saet("9411", 1, 1, 5'000);
  Saet("9411", 1, 2, 7'000);
  Saet("9460", 1, 1, 4'000);
  Saet("0460", 1, 1, 1);
  Saet("0628", 1, 1, 100);
  Saet("0629", 1, 1, 900);

  BeregnFradragsLofter(B(), 1, 1);
  EXPECT_EQ(Felt("8411", 1), 0);
  EXPECT_EQ(Felt("0628", 1), 100);

  regnskab = true;
  // Each call handles one column, so the second column's 7,000 needs a run of its own.
  for (int k = 1; k <= 2; ++k) BeregnFradragsLofter(B(), 1, k);
  EXPECT_EQ(Felt("8411", 1, 1), 5'000);
  EXPECT_EQ(Felt("8411", 1, 2), 7'000);
  // One krone typed by the user wins over the module's amount.
  EXPECT_EQ(Felt("8460", 1, 1), 1);
  EXPECT_EQ(Felt("2460", 1, 1), 1);
  // Unlike 0460, this field is replaced although it already held 100: it takes the 900 from 0629.
  EXPECT_EQ(Felt("0628", 1, 1), 900);
}

TEST(LoftRutineA, PhaseOutAboveTheThreshold) {
  const Beregning b;
  const struct {
    double beloeb, grundlag, forventet;
  } tilfaelde[] = {
      {10'000, 254'199, 3'700},  // less than a full thousand above 253,200 reduces nothing
      {10'000, 254'200, 3'626},  // one thousand: 36.26 %
      {30'000, 254'200, 8'722},  // and a cap of 8,722
      {30'000, 100'000, 8'900},
      {1'000.10, 0, 371},        // rounded up to whole kroner
      {-500, 0, 0},
  };
  // The rate is 37 %, and each full thousand above the threshold takes 2 % off both rate and cap:
  // 37 % becomes 36.26 % and 8,900 becomes 8,722. 37 % of 1,000.10 is 370.04, which gives 371.
  for (const auto& t : tilfaelde) EXPECT_EQ(LoftRutineA(b, t.beloeb, t.grundlag), t.forventet) << t.grundlag;
}

TEST(LoftRutineB, EmploymentDeductionAndItsSecondRate) {
  const Beregning b;
  EXPECT_DOUBLE_EQ(LoftRutineB(b, 2014, false, 300'000), 22'950);
  // 7.65 % of 326,798 is just over 25,000, so this is the first whole krone at which the cap
  // applies.
  EXPECT_EQ(LoftRutineB(b, 2014, false, 326'798), 25'000);
  EXPECT_EQ(LoftRutineB(b, 2014, false, 500'000), 25'000);
  EXPECT_DOUBLE_EQ(LoftRutineB(b, 2013, false, 300'000), 20'850);
  // The flag selects 4.25 % with a cap of 14,500; 500,000 would otherwise give 21,250.
  EXPECT_DOUBLE_EQ(LoftRutineB(b, 2014, true, 300'000), 12'750);
  EXPECT_EQ(LoftRutineB(b, 2014, true, 500'000), 14'500);
  EXPECT_EQ(LoftRutineB(b, 2014, false, -1'000), 0);
}

TEST(LoftRutineC, QuartersOfTheYear) {
  const Beregning b;
  const struct {
    int kvartaler;
    double beloeb, forventet;
  } tilfaelde[] = {{4, 100'000, 5'400}, {2, 100'000, 2'700}, {6, 100'000, 5'400}, {0, 100'000, 0}, {4, 400'000, 17'700}};
  // 5.4 % of the amount times quarters / 4, with more than four quarters counted as four. 400,000
  // would give 21,600 and is capped at 17,700.
  for (const auto& t : tilfaelde)
    EXPECT_DOUBLE_EQ(LoftRutineC(b, 2014, static_cast<std::uint8_t>(t.kvartaler), t.beloeb), t.forventet)
        << t.kvartaler << " " << t.beloeb;
  EXPECT_EQ(LoftRutineC(b, 2013, 4, 100'000), 0);
}

TEST_F(FradragsLofter, PersonSatsBeloebTouchesOnlyThePerson) {
  const std::array<double, 4> kilde{10'000.99, 1, 20'000, 2};
  // The -1 marks slots that were not written: person 1 owns the first two and person 2 the last
  // two.
  std::array<double, 4> maal{-1, -1, -1, -1};
  BeregnPersonSatsBeloeb(B(), 1, kilde, maal);
  EXPECT_EQ(maal, (std::array<double, 4>{800, 800, -1, -1}));
  BeregnPersonSatsBeloeb(B(), 2, kilde, maal);
  EXPECT_EQ(maal, (std::array<double, 4>{800, 800, 1'600, 1'600}));
}

}  // namespace
}  // namespace quarel::tax_calc
