/*
 * Drives the checks of the foreign-income record with hand-set amounts and compares the outcome:
 * the returned bool, the error number, person, column and area, and often the message texts. The
 * table tests call the check of one wage or country block directly, while the others send the
 * whole record through the chain's entry point. Both report into the fixture's single report,
 * which outlives a case, so the loops reset it before each call. The last test goes through the
 * customer's own record instead of the fixture's.
 */
#include "tax_calc/foreign/udland_kontrol.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "tax_calc/core/calc_context.h"
#include "tax_calc/foreign/udland_record.h"
#include "udland_test_kunde.h"

namespace quarel::tax_calc {
namespace {

namespace land = customer_data::land;
namespace loen = customer_data::loen;
using customer_data::UdlandBlok;

// The calculation, record and report are built anew for each test. The record is allocated by its
// member initializer, which runs before the constructor body, so it can be dereferenced and reset
// there.
class UdlandKontrolTest : public ::testing::Test {
 protected:
  UdlandKontrolTest() { NulstilUdlandRecord(*rec); }

  // The block is returned by value but writes through to the record: tests set fields on the
  // temporary and the chain then sees them.
  UdlandBlok Blok(int c) { return rec->Blok(c); }
  // The whole record checked as the chain checks it.
  bool Kontroller() { return KontrollerUdland(b, *rec, r); }
  // Compares where the error was placed. The texts are left to the caller, since they differ from
  // rule to rule. A person or column of 0 means that the error is not tied to one.
  void ForventFejl(std::uint16_t nr, std::uint8_t person, std::uint8_t kolonne, const std::string& omraade) {
    EXPECT_EQ(r.FejlNr, nr);
    EXPECT_EQ(r.Person, person);
    EXPECT_EQ(r.Kolonne, kolonne);
    EXPECT_EQ(r.Omraade, omraade);
  }

  Beregning b;
  std::unique_ptr<UdlandRecType> rec = std::make_unique<UdlandRecType>();
  KontrolRapport r;
};

TEST_F(UdlandKontrolTest, WageRulesOfAPgf33AComponent) {
  struct Tilfaelde {
    std::function<void(UdlandBlok)> saet;
    std::uint16_t nr;  // 0: passes
    const char* meddelelse;
    const char* tekst1;
  };
  // Builds a setter for person 2, column 2; fields not listed stay as the new record has them. The
  // inner lambda copies the list because it is called after this one has returned.
  const auto saet = [](std::vector<std::pair<std::size_t, double>> v) {
    return [v](UdlandBlok x) {
      for (auto [felt, beloeb] : v) x.SetBeloeb(felt, 2, 2, beloeb);
    };
  };
  using namespace loen;
  // Limits are tested from both sides by one øre where possible. With a deduction of 10,000 and a
  // threshold of 5,600 the excess is 4,400: a gross wage of 4,400 passes and 4,399.99 gives 40201.
  // Board of 5,000 plus lodging of 1 makes 5,001, over a wage of 5,000, hence 40203. A threshold
  // of 101 over deductions of 100 gives 40210.
  const Tilfaelde tilfaelde[] = {
      {saet({{kBdrPlLnFr, -1}}), 40601, "Løn - må ikke være negativ", ""},
      {saet({{kBundFrd, -1}}), 40605, "Bundfradrag i ligningsmæssige fradrag _", "må ikke være negativ"},
      {saet({{kEngangsUdg, -0.01}}), 40614, "Engangsudgifter - må ikke være negativ", ""},
      {saet({{kArbAdmKPens, -5}}), 40615, "Den del af den arbejdsgiveradministrerede kapitalpension og ",
       "supplerende engangsydelse der kan henføres til den udenlandske "},
      // The standard deduction less the threshold may equal the gross wage, not exceed it.
      {saet({{kStdFrdr, 10000}, {kBundFrd, 5600}, {kBruttLn, 4400}}), 0, "", ""},
      {saet({{kStdFrdr, 10000}, {kBundFrd, 5600}, {kBruttLn, 4399.99}}), 40201,
       "Standardfradrag kan ikke overstige bruttoløn efter AM-bidrag", ""},
      {saet({{kForsikr, 5600}, {kBundFrd, 5600}}), 0, "", ""},
      {saet({{kForsikr, 6000}, {kBundFrd, 5600.01}}), 40202, "Bundfradrag i ligningsmæssige fradrag _",
       "må højst være kr  5.600"},
      {saet({{kKost, 5000}, {kLogi, 1}, {kBruttLn, 5000}}), 40203, "Summen af ligningsmæssige fradrag _",
       "- må ikke overstige bruttoløn efter AM-bidrag"},
      {saet({{kOblSocB, 100}, {kBruttLn, 50}}), 40204, "Obligatoriske sociale bidrag _",
       "- må ikke overstige bruttoløn efter AM-bidrag"},
      {saet({{kBefordr, 100}, {kBundFrd, 101}, {kBruttLn, 1000}}), 40210,
       "Bundfradrag må ikke overstige summen af ligningsmæssige fradrag", ""},
  };
  for (const Tilfaelde& t : tilfaelde) {
    // A new record for each case keeps the amounts of one rule out of the sums of the next.
    auto egen = std::make_unique<UdlandRecType>();
    t.saet(egen->Blok(1));
    r.Nulstil();
    EXPECT_EQ(KontrollerUdlandPgf33A(b, 2, 1, egen->Blok(1), r), t.nr == 0) << t.nr;
    EXPECT_EQ(r.FejlNr, t.nr);
    EXPECT_EQ(r.Meddelelse, t.meddelelse);
    EXPECT_EQ(r.Tekst1, t.tekst1);
    if (t.nr != 0) ForventFejl(t.nr, 2, 2, "Udland nr. 1");
    EXPECT_TRUE(KontrollerUdlandPgf33A(b, 0, 1, egen->Blok(1), r));  // person 0 checks nothing
  }
}

TEST_F(UdlandKontrolTest, RatesAndCountryOfACountryComponent) {
  struct Tilfaelde {
    std::int32_t landId, udbytte, renter, royalty;
    std::uint16_t nr;
  };
  // Rates of 101 and -1 fall outside the accepted range. Country 14 takes a dividend rate of 0 or
  // 15 but not 10, and country 47 refuses the royalty rate 7 where 5 passes with the same other
  // rates. The row for country 52 must stay last, because the text checks after the loop read the
  // report it leaves.
  const Tilfaelde tilfaelde[] = {
      {23, 15, 101, 0, 40301}, {23, 15, 0, -1, 40302}, {23, 101, 0, 0, 40303}, {14, 10, 0, 0, 40304},
      {14, 15, 0, 0, 0},       {14, 0, 0, 0, 0},       {47, 25, 12, 7, 40305}, {47, 25, 12, 5, 0},
      {52, 15, 0, 0, 40306},
  };
  for (const Tilfaelde& t : tilfaelde) {
    // The block is shared by all cases, which works because each one overwrites the same four
    // numbers. A new column in the table must be written here for every row too.
    const UdlandBlok x = Blok(6);
    x.SetHeltal(land::kLandId, t.landId);
    x.SetHeltal(land::kMxUdbtt, t.udbytte);
    x.SetHeltal(land::kMxRntIndtgtr, t.renter);
    x.SetHeltal(land::kMxRlty, t.royalty);
    r.Nulstil();
    // Person 0 still runs the rate and country rules, unlike the wage check, where person 0 checks
    // nothing. The error then carries person 0 and column 0.
    EXPECT_EQ(KontrollerUdlandLand(b, 0, 6, x, {}, r), t.nr == 0) << t.landId;
    EXPECT_EQ(r.FejlNr, t.nr);
    if (t.nr != 0) ForventFejl(t.nr, 0, 0, "Udland nr. 6");
  }
  EXPECT_EQ(r.Meddelelse, "Der er valgt \"Tyskland (Gl.)\" i oversigten over lande.__");
  EXPECT_EQ(r.Tekst1, "Den \"gamle\" overenskomst med Tyskland er ophævet._");
  EXPECT_EQ(r.Tekst2, "Landevalget skal ændres");
}

TEST_F(UdlandKontrolTest, TheBusinessBuildLeavesTheOneTimeAmountsSignOpen) {
  // The local name does not hide the namespace alias: lookup of a name before :: skips variables,
  // so land::kEngangsIndt still resolves. The same holds for the variable loen below.
  const UdlandBlok land = Blok(6);
  land.SetBeloeb(land::kEngangsIndt, 1, 1, -100);
  EXPECT_FALSE(KontrollerUdlandLand(b, 1, 6, land, {}, r));
  EXPECT_EQ(r.FejlNr, 40737);
  const UdlandBlok loen = Blok(1);
  loen.SetBeloeb(loen::kAMBidrIndeh, 1, 1, -5);
  EXPECT_FALSE(KontrollerUdlandPgf33A(b, 1, 1, loen, r));
  EXPECT_EQ(r.FejlNr, 40611);

  // Only the edition changes. The negative one-time income of -100 and the -5 in the wage block
  // are still there, and both blocks now pass.
  b.Omraader.Udgave = customer_data::BeregningsUdgave::Virksomhedsmodul();
  r.Nulstil();
  EXPECT_TRUE(KontrollerUdlandLand(b, 1, 6, land, {}, r)) << r.FejlNr;
  EXPECT_TRUE(KontrollerUdlandPgf33A(b, 1, 1, loen, r)) << r.FejlNr;
  // The other sign rules stay.
  land.SetBeloeb(land::kKIUdbtt, 1, 1, -5);
  // Person 1's dividend of -5 is refused in this edition too, with the one-time amount still at
  // -100 beside it.
  EXPECT_FALSE(KontrollerUdlandLand(b, 1, 6, land, {}, r));
  EXPECT_EQ(r.FejlNr, 40704);
}

TEST_F(UdlandKontrolTest, RateAndCountryRulesOfEveryComponentComeBeforeAnyAmount) {
  // Two errors are planted: a negative wage in component 6 and a dividend rate that Ireland does
  // not allow in component 5. One run reports a single error, so the order of the rules decides
  // which is seen.
  Blok(6).SetBeloeb(land::kLnBdrPlFr, 1, 1, -100);
  Blok(5).SetHeltal(land::kLandId, 14);
  Blok(5).SetHeltal(land::kMxUdbtt, 10);
  EXPECT_FALSE(Kontroller());
  ForventFejl(40304, 0, 0, "Udland nr. 5");
  EXPECT_EQ(r.Meddelelse, "For Irland skal max lempelse for udbytte være 0 el. 15 % - Tast ");

  // With the rate put right, the chain goes on to the wage of -100 in component 6. The report is
  // not reset in between, so the second error has to replace all four fields of the first.
  Blok(5).SetHeltal(land::kMxUdbtt, 15);
  EXPECT_FALSE(Kontroller());
  ForventFejl(40701, 1, 1, "Udland nr. 6");
}

TEST_F(UdlandKontrolTest, AnUnmarkedComponentIsCheckedForBothPersons) {
  // No marker is set for component 12 and the calculation is that of a single person, yet the
  // amount of person 2 is still examined. The sums over all countries differ here: they skip
  // person 2 unless there is a cohabitant.
  Blok(12).SetBeloeb(land::kKIUdbtt, 2, 2, -5);
  EXPECT_FALSE(Kontroller());
  ForventFejl(40704, 2, 2, "Udland nr. 12");
  EXPECT_EQ(r.Meddelelse, "Udbytte - må ikke være negativ");
}

TEST_F(UdlandKontrolTest, EmployerChoicesUnderATreaty) {
  struct Tilfaelde {
    int komponent;
    bool privat, offentlig, dansk, udenlandsk;
    std::uint16_t nr;
  };
  // Component 8 needs exactly one of private and public, and exactly one of Danish and foreign.
  // Neither of the first pair gives 40326 and both give 40327; neither of the second pair gives
  // 40328 and both give 40329. Component 4 is exempt, so all four flags set at once pass.
  const Tilfaelde tilfaelde[] = {
      {8, false, false, true, false, 40326}, {8, true, true, true, false, 40327},
      {8, true, false, false, false, 40328}, {8, false, true, true, true, 40329},
      {8, true, false, false, true, 0},      {4, true, true, true, true, 0},
  };
  for (const Tilfaelde& t : tilfaelde) {
    auto egen = std::make_unique<UdlandRecType>();
    const UdlandBlok x = egen->Blok(t.komponent);
    x.SetHeltal(land::kLandId, 23);
    // The wage is what brings the employer rules into play: a country block without one passes
    // with no employer flag set, as the consistency cases further down do.
    x.SetBeloeb(land::kLnBdrPlFr, 1, 1, 1000);
    x.SetBeloeb(land::kPILn, 1, 1, 1000);
    x.SetPersonByte(land::kPrivatArbejdsgiver, 1, t.privat);
    x.SetPersonByte(land::kOffentligArbejdsgiver, 1, t.offentlig);
    x.SetPersonByte(land::kDKArbejdsgiver, 1, t.dansk);
    x.SetPersonByte(land::kUdlArbejdsgiver, 1, t.udenlandsk);
    r.Nulstil();
    EXPECT_EQ(KontrollerUdlandLand(b, 1, t.komponent, x, {}, r), t.nr == 0) << t.nr;
    EXPECT_EQ(r.FejlNr, t.nr);
    // The four errors share this first line, so the number is what tells them apart.
    EXPECT_EQ(r.Meddelelse, t.nr == 0 ? "" : "Ved lempelse efter DBO: ");
  }
  EXPECT_EQ(r.Tekst1, "");
}

TEST_F(UdlandKontrolTest, ConsistencyRulesOfACountryComponent) {
  struct Tilfaelde {
    std::function<void(UdlandBlok)> saet;
    std::uint8_t ordning;
    std::uint16_t nr;
    const char* meddelelse;
    const char* tekst1;
  };
  using namespace land;
  // Amounts go to person 1, in column 1 unless the case asks for column 2.
  const auto saet = [](std::vector<std::pair<std::size_t, double>> v, int kolonne = 1) {
    return [v, kolonne](UdlandBlok x) {
      for (auto [felt, beloeb] : v) x.SetBeloeb(felt, 1, kolonne, beloeb);
    };
  };
  // The scheme code decides whether the first rule applies: under code 1, business income of 50 +
  // 49.99 = 99.99 cannot carry the 100 placed in the scheme, while under code 2 the same 100
  // against only 50 passes. The part-of-a-pension rules compare with the whole: 200 of 100 gives
  // 40332, and 1 of nothing gives 40336.
  const Tilfaelde tilfaelde[] = {
      {saet({{kVOIndkVrkshsOrd, 100}, {kPIVrkOv, 50}, {kPIVrkRnt, 49.99}}), 1, 40310,
       "Indkomst til virksomhedsbeskatning er for høj", ""},
      {saet({{kVOIndkVrkshsOrd, 100}, {kPIVrkOv, 50}}), 2, 0, "", ""},
      {saet({{kLIBund, 5600}, {kLIStdLn, 5600}}), 3, 0, "", ""},
      {saet({{kLIBund, 5600.01}, {kLIStdLn, 6000}, {kPILn, 1000}}), 3, 40311,
       "Bundfradrag i ligningsmæssige fradrag _", "må højst være kr  5.600"},
      {saet({{kLIAndr, 1000.01}, {kPILn, 1000}}), 3, 40313,
       "Summen af ligningsmæssige fradrag - må ikke overstige bruttoløn", ""},
      {saet({{kOblSocB, 1}}), 3, 40314, "Obligatoriske sociale bidrag _",
       "- må ikke overstige bruttoløn efter AM-bidrag"},
      // The underlying corporation tax may reach 24.5 % of the CFC income: 2,450 of 10,000.
      {saet({{kCFCIndk, 10000}, {kCFCSelskSkat, 2450}}), 3, 0, "", ""},
      {saet({{kCFCIndk, 10000}, {kCFCSelskSkat, 2450.01}}), 3, 40315, "CFC-indkomst: Underliggende selskabsskat _",
       "må højst være 2.450"},
      {saet({{kCFCIndk, 10000}, {kCFCSelskSkat, 9000}}, 2), 3, 0, "", ""},  // part-year cell only
      {saet({{kLIBund, 10}, {kLIKost, 9.99}}), 3, 40331,
       "Bundfradrag må ikke overstige summen af ligningsmæssige fradrag", ""},
      {saet({{kPIPensionOblSocial, 200}, {kPIPensionSocial, 100}}), 3, 40332, "Sociale pensioner ",
       "- heraf-beløbet må ikke være større end hele pensionen."},
      {saet({{kPIPensionOblSoExemption, 1}}), 3, 40336, "Pension exemption, særlig ordning ",
       "- heraf-beløbet må ikke være større end hele pensionen."},
  };
  for (const Tilfaelde& t : tilfaelde) {
    auto egen = std::make_unique<UdlandRecType>();
    const UdlandBlok x = egen->Blok(9);
    x.SetHeltal(kLandId, 23);
    t.saet(x);
    r.Nulstil();
    // Only person 1 is checked, so the case's scheme code goes in the first place of the pair.
    EXPECT_EQ(KontrollerUdlandLand(b, 1, 9, x, PersonPar<std::uint8_t>{{t.ordning, 3}}, r), t.nr == 0) << t.nr;
    EXPECT_EQ(r.FejlNr, t.nr);
    EXPECT_EQ(r.Meddelelse, t.meddelelse);
    EXPECT_EQ(r.Tekst1, t.tekst1);
  }
}

TEST_F(UdlandKontrolTest, PensionsUnderSpecialRulesMayNotBeEntered) {
  // Bulgaria's treaty puts every pension under special rules; the block learns it from the table.
  const UdlandBlok x = Blok(10);
  x.SetHeltal(land::kLandId, 60);
  x.SetBeloeb(land::kLnBdrPlFr, 2, 1, 1000);
  x.SetBeloeb(land::kPILn, 2, 1, 1000);
  // One private and one foreign flag satisfy the employer rules, so that the wage does not stop
  // the check before it reaches the pension.
  x.SetPersonByte(land::kPrivatArbejdsgiver, 2, 1);
  x.SetPersonByte(land::kUdlArbejdsgiver, 2, 1);
  x.SetBeloeb(land::kPIPensionPrivat, 2, 1, 1);
  EXPECT_FALSE(KontrollerUdlandLand(b, 2, 10, x, {}, r));
  ForventFejl(40328, 2, 1, "Udland nr. 10");
  // 40328 is also the number of an employer rule, so the texts are needed to show that the pension
  // rule fired.
  EXPECT_EQ(r.Meddelelse, "Indtastning af private pensioner er ikke tilladt. Disse ");
  EXPECT_EQ(r.Tekst1, "er undergivet specielle beskatnings- eller lempelsesregler. ");
  EXPECT_EQ(r.Tekst2, "Se nærmere i felthjælpen ved at trykke <F1> i feltet.");
  EXPECT_EQ(x.Byte(land::kPensInfoSocial), 3);

  // The private pension is taken away so that the public one is the only error left. It stands in
  // column 2, which shows that both columns are examined.
  x.SetBeloeb(land::kPIPensionPrivat, 2, 1, 0);
  x.SetBeloeb(land::kPIPensionOffentlig, 2, 2, 5);
  EXPECT_FALSE(KontrollerUdlandLand(b, 2, 10, x, {}, r));
  ForventFejl(40330, 2, 2, "Udland nr. 10");
}

TEST_F(UdlandKontrolTest, SumsOverAllCountries) {
  // The total joins two sources: 2,000 from field 2458 and 1,500 from the sum give 3,500, over the
  // limit of 3,000. With the sum lowered to 1,000 the total is exactly 3,000 and passes.
  b.SkatRec.SetBeloeb("2458", 1, 1, 2000);
  b.Summer.Saet(sum::Sum023, 1, 1, 1500);
  EXPECT_FALSE(Kontroller());
  ForventFejl(20512, 1, 0, "Udenlandsk indkomst");
  EXPECT_EQ(r.Meddelelse, "Summen af faglige kontingenter _");
  EXPECT_EQ(r.Tekst1, "for alle lande udgør kr 3.500, _");
  EXPECT_EQ(r.Tekst2, "men må højst være kr 3.000");

  b.Summer.Saet(sum::Sum023, 1, 1, 1000);
  b.Summer.Saet(sum::Sum019, 2, 1, 5600.01);
  EXPECT_TRUE(Kontroller());  // a single person: person 2 is not summed
  // Person 2 is now included. The 5,600.01 is compared unrounded but printed in whole kroner, so
  // the text shows 5.600 against a limit of 5.600.
  b.Param.Samboende = 1;
  EXPECT_FALSE(Kontroller());
  ForventFejl(20511, 2, 0, "Udenlandsk indkomst");
  EXPECT_EQ(r.Tekst1, "for alle lande udgør kr 5.600, _");
  EXPECT_EQ(r.Tekst2, "men må højst være kr 5.600");

  // Exactly 5,600 passes, which lets the other limit show: 3,000.5 in column 2 alone exceeds
  // 3,000. The error still carries column 0.
  b.Summer.Saet(sum::Sum019, 2, 1, 5600);
  b.Summer.Saet(sum::Sum023, 2, 2, 3000.5);
  EXPECT_FALSE(Kontroller());
  ForventFejl(20512, 2, 0, "Udenlandsk indkomst");
}

TEST_F(UdlandKontrolTest, LimitedTaxLiabilityWithForeignIncomeCannotOccur) {
  b.Param.BegrSkattepligt = 1;
  rec->SetMarkering(3, 1, 1);
  rec->SetMarkering(20, 1, 1);
  EXPECT_TRUE(Kontroller());  // components 3 and 20 do not count
  // Component 9 counts as foreign income, so a marker for one person is enough to clash with the
  // limited tax liability, without any amount entered.
  rec->SetMarkering(9, 1, 1);
  EXPECT_FALSE(Kontroller());
  ForventFejl(20517, 0, 0, "Udenlandsk indkomst");
  EXPECT_EQ(r.Meddelelse, "Der er valgt begrænset skattepligt._");
  EXPECT_EQ(r.Tekst1, "Der er også indtastet udenlandske indkomster._");
  EXPECT_EQ(r.Tekst2, "Den kombination kan ikke forekomme.");
}

TEST_F(UdlandKontrolTest, TheChainChecksACopyOfTheCustomersRecordWhileTheMarkerIsSet) {
  testdata::UdlandTestKunde kunde;
  kunde.Forbind(b);
  kunde.obj = std::make_unique<customer_data::TSUdlandObj>();
  kunde.obj->Record().Blok(7).SetHeltal(land::kLandId, 60);
  kunde.obj->Record().Blok(7).SetBeloeb(land::kPIPensionSocial, 1, 1, 1);
  // The service refers to the fixture's calculation rather than a copy, so the marker set between
  // the two calls is seen by the second.
  b.Kontroltjenester.KontrollerUdland = [this](KontrolRapport& rapport) { return KontrollerKundensUdland(b, rapport); };

  EXPECT_TRUE(b.Kontroltjenester.KontrollerUdland(r));  // marker not set
  SaetUdlandMarkering(b, 1);
  EXPECT_FALSE(b.Kontroltjenester.KontrollerUdland(r));
  // This is the social-pension rule: country 60 puts the pension under special rules, and an
  // amount of 1 is enough to break it. No wage is entered, so the employer rule with the same
  // number is not involved.
  EXPECT_EQ(r.FejlNr, 40329);
  EXPECT_EQ(kunde.obj->Record().Blok(7).Byte(land::kPensInfoSocial), 0);  // only the copy was refreshed
}

}  // namespace
}  // namespace quarel::tax_calc
