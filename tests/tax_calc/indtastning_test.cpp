// A calculation set up by a program or a test of its own: work areas of its own, the master data's
// codes by name, amounts typed where the input windows put them.

#include "tax_calc/core/indtastning.h"

#include <gtest/gtest.h>

#include "base/dates.h"
#include "base/exceptions.h"
#include "customer_data/work_areas.h"
#include "platform/user_interaction.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/calc_driver.h"
#include "tax_calc/tables/calc_type.h"

namespace quarel::tax_calc {
namespace {

namespace cd = customer_data;

base::DayNo D(int d, int m, int y) { return base::DMYToDayNo(d, m, y); }

// A single person born 15 May 1960, liable the whole of 2014 with the calendar year as accounting
// year, no church member, the average municipality's rates, final tax.
void Enlig(Beregning& b) {
  cd::StamdataRecType& sd = b.Stamdata;
  sd.SetCivilSt(cd::Civilstand::Ugift);
  sd.SetDodPerson(cd::Afdoede::Ingen);
  sd.SetCprNr(1, base::StrToCprLong("1505601234"));
  sd.SetRegnskPerFra(D(1, 1, 2014));
  sd.SetRegnskPerTil(D(31, 12, 2014));
  for (int p = 1; p <= 2; ++p) {
    sd.SetSkplStart(p, D(1, 1, 2014));
    sd.SetSkplSlut(p, D(31, 12, 2014));
    sd.SetIndUdMeldtDato(p, D(1, 1, 2014));
  }
  b.GennemsnitsKommune = true;
  SaetBeregningstype(b, Slutskat);
}

class EgneOmraader : public ::testing::Test {
 protected:
  EgneOmraader() { cd::FrigivBeregningsomraader(); }
  ~EgneOmraader() override { cd::FrigivBeregningsomraader(); }

  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
};

// A wage of 400,000 typed in field 201. Labour-market contribution 8 % = 32,000, personal income
// 368,000; employment deduction 7.65 % of 400,000 capped at 25,000, taxable income 343,000; personal
// allowance 42,800. Bottom tax 6.83 % of 325,200 = 22,211.16; health contribution 5 % of 300,200 =
// 15,010; municipal tax at the average rate 24.58 % of 300,200 = 73,789.16; no top tax below 421,000.
void ForventLoenmodtager(const Beregning& b) {
  const ResultatPerson& r = b.R3[1];
  EXPECT_EQ(r.ArbejdsmBidr, 32'000);
  EXPECT_EQ(r.PersIndk, 368'000);
  EXPECT_EQ(r.BundSkat, 22'211);
  EXPECT_EQ(r.SundSkat, 15'010);
  EXPECT_EQ(r.KommSkat, 73'789);
  EXPECT_EQ(r.TopSkat, 0);
  EXPECT_EQ(r.KirkeSkat, 0);
  EXPECT_EQ(r.IndkomstSkat, 22'211 + 15'010 + 73'789);
}

TEST_F(EgneOmraader, ACalculationNeedsNoProgramAreas) {
  Beregning b;
  Enlig(b);
  IndtastBeloeb(b, "1201", Person::En, 400'000);
  ASSERT_TRUE(BeregnSkat(b, false)) << b.Kontrolrapport.Besked();
  EXPECT_TRUE(b.Beregnet);
  EXPECT_FALSE(cd::BeregningsomraaderOprettet());
  ForventLoenmodtager(b);
}

TEST_F(EgneOmraader, TheProgramsAreasDoNotReachACalculationOnItsOwn) {
  // The program has another customer open, with limited liability, as the part-year routines read it
  // from the parameter bytes: its part-year amounts are taken as they are.
  cd::OpretBeregningsomraader();
  cd::Omraader().beregnParam.Set<std::uint8_t>(cd::beregn_param::kBegrSkattepligt, 1);

  // This customer is liable from 1 July (184 days), and fully: the amounts are scaled to a whole year.
  Beregning b;
  Enlig(b);
  b.Stamdata.SetSkplStart(1, D(1, 7, 2014));
  IndtastBeloeb(b, "1201", Person::En, 200'000);
  EXPECT_DOUBLE_EQ(Beloeb(b, "1201", Person::En, Del::Helaar), 200'000.0 * 365 / 184);
  ASSERT_TRUE(BeregnSkat(b, false)) << b.Kontrolrapport.Besked();
  EXPECT_EQ(b.PersonGrundlag.DageIPerioden[1], 184);
  EXPECT_EQ(cd::Omraader().beregnParam.Get<std::uint8_t>(cd::beregn_param::kBegrSkattepligt), 1);
}

// The whole-year cell as the input windows derive it from the typed amount.
TEST_F(EgneOmraader, TheTypedAmountGivesTheWholeYearCell) {
  const struct {
    const char* navn;
    base::DayNo start;
    const char* felt;
    double indtastet, helaar;
  } tilfaelde[] = {
      {"a whole year", D(1, 1, 2014), "0200", 10'000, 10'000},
      {"the year's limit of field 429", D(1, 1, 2014), "0429", 30'000, 25'500},
      {"liable from 1 July: 184 days", D(1, 7, 2014), "0200", 10'000, 10'000.0 * 365 / 184},
  };
  for (const auto& t : tilfaelde) {
    Beregning b;
    Enlig(b);
    b.Stamdata.SetSkplStart(1, t.start);
    IndtastBeloeb(b, t.felt, Person::En, t.indtastet);
    EXPECT_EQ(Beloeb(b, t.felt, Person::En, Del::Delaar), t.indtastet) << t.navn;
    EXPECT_DOUBLE_EQ(Beloeb(b, t.felt, Person::En, Del::Helaar), t.helaar) << t.navn;
  }
}

TEST_F(EgneOmraader, NothingIsTypedWhereTheCalculationNeverReads) {
  Beregning b;
  Enlig(b);
  // Person 2 of a single person.
  EXPECT_THROW(IndtastBeloeb(b, "1201", Person::To, 1'000), base::Exception);
  EXPECT_EQ(Beloeb(b, "1201", Person::To, Del::Delaar), 0);
  // A field the tax record has no amount for.
  EXPECT_THROW(IndtastBeloeb(b, "0184", Person::En, 1), base::Exception);
  EXPECT_THROW(IndtastBeloeb(b, "0919", Person::En, 1), base::Exception);
  // Married or cohabiting, person 2 is there.
  for (const cd::Civilstand civil : {cd::Civilstand::Gift, cd::Civilstand::Samboende}) {
    b.Stamdata.SetCivilSt(civil);
    IndtastBeloeb(b, "1201", Person::To, 1'000);
    EXPECT_EQ(Beloeb(b, "1201", Person::To, Del::Helaar), 1'000);
  }
}

}  // namespace
}  // namespace quarel::tax_calc
