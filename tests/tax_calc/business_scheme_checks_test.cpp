/*
 * Exercises the check of the business schemes on customers built field by field. A test picks a
 * scheme with Ordning, enters amounts with Felt and, where derived sums matter, writes them
 * straight into Summer; Bestaar then expects no error and ForventFejl one exact report. The mode
 * decides which rules run, so some tests put the same customer through both modes. Customers are
 * changed in place between expectations, so the order of the lines within a test matters.
 */
#include "tax_calc/checks/business_scheme_checks.h"

#include <gtest/gtest.h>

#include "check_test_kunde.h"
#include "tax_calc/core/sums_record.h"

namespace quarel::tax_calc {
namespace {

using test::KontrolKunde;

// Person comes before column here but after it in KontrolRapport, so {30001, 1, 2, ...} means
// person 1, column 2. The two texts stay empty for messages that fit on one line.
struct Forventet {
  std::uint16_t nr;
  std::uint8_t person;
  std::uint8_t kolonne;
  std::string meddelelse, tekst1 = "", tekst2 = "";
};

// Compares the complete report, so the right error number with a wrong person, column or text
// still fails.
void ForventFejl(KontrolKunde& k, std::uint8_t mode, const Forventet& f) {
  KontrolRapport r;
  EXPECT_FALSE(KontrollerVirksomhedsordning(k.b, mode, r));
  EXPECT_EQ(r, (KontrolRapport{f.nr, f.kolonne, "Virksomhedsordning", f.person, f.meddelelse, f.tekst1, f.tekst2}));
}

// Hands the result back for the caller to test and checks the error number itself, printing the
// message if one was set unexpectedly.
bool Bestaar(KontrolKunde& k, std::uint8_t mode = VirkKontrol) {
  KontrolRapport r;
  const bool ok = KontrollerVirksomhedsordning(k.b, mode, r);
  EXPECT_EQ(r.FejlNr, 0) << r.Besked();
  return ok;
}

TEST(KontrollerVirksomhedsordning, CapitalReturnAgainstTheYearsProfitRoundedToKroner) {
  KontrolKunde k;
  // 100,000.4 rounds to 100,000 and equals the profit, which is allowed; 100,000.6 rounds to
  // 100,001, one krone too many.
  k.Ordning(1, VSO).Felt(221, 100'000).Felt(432, 100'000.4);
  EXPECT_TRUE(Bestaar(k));
  k.Felt(432, 100'000.6);
  ForventFejl(k, VirkKontrol, {30001, 1, 1, "Kapitalafkast overstiger årets overskud."});
}

TEST(KontrollerVirksomhedsordning, TheWholeYearColumnAllowsOneKrone) {
  KontrolKunde k;
  // The trailing 1, 2 are person and column. An excess of 0.6 stays within the krone, rounded or
  // not; the later 1.5 does not.
  k.Ordning(1, VSO).Felt(221, 100'000, 1, 2).Felt(432, 100'000.6, 1, 2);
  EXPECT_TRUE(Bestaar(k));
  k.Felt(432, 100'001.5, 1, 2);
  ForventFejl(k, VirkKontrol, {30001, 1, 2, "Kapitalafkast overstiger årets overskud."});
}

TEST(KontrollerVirksomhedsordning, SavedProfitOfTheBusinessScheme) {
  struct Tilfaelde {
    std::vector<std::pair<int, double>> felter;
    Forventet fejl;
  };
  // Field 435 alone turns the profit into -1, so a single krone saved or returned already exceeds
  // it. In the last case 60 + 60 = 120 breaks the limit of 100 that neither amount breaks alone.
  const Tilfaelde tilfaelde[] = {
      // A loss and a saved amount.
      {{{435, 1}, {434, 1}}, {30002, 1, 1, "Opsparet overskud overstiger årets overskud."}},
      // A loss and a capital return.
      {{{435, 1}, {415, 1}}, {30001, 1, 1, "Kapitalafkast overstiger årets overskud."}},
      {{{221, 100}, {445, 101}}, {30002, 1, 1, "Opsparet overskud overstiger årets overskud."}},
      // Each within the profit, together above it; the message runs over two lines.
      {{{221, 100}, {440, 60}, {291, 60}},
       {30003, 1, 1, "Kapitalafkast og opsparet overskud _", "overstiger årets overskud."}},
  };
  for (const Tilfaelde& t : tilfaelde) {
    // A new customer for each case; amounts left from the one before would count in the profit.
    KontrolKunde k;
    k.Ordning(1, VSO);
    for (const auto& [felt, beloeb] : t.felter) k.Felt(felt, beloeb);
    ForventFejl(k, VirkKontrol, t.fejl);
  }
  // The profit counts the business fields added and subtracted.
  KontrolKunde k;
  // The additions come to 81,000 and the subtractions to 11,000, so 70,000 is the most that can be
  // saved.
  k.Ordning(1, VSO)
      .Felt(221, 50'000)
      .Felt(237, 10'000)
      .Felt(246, 5'000)
      .Felt(213, 5'000)
      .Felt(308, 5'000)
      .Felt(2020, 4'000)
      .Felt(296, 1'000)
      .Felt(297, 1'000)
      .Felt(473, 10'000)
      .Felt(488, 1'000)
      .Felt(434, 70'000);
  EXPECT_TRUE(Bestaar(k));
  k.Felt(434, 70'001);
  ForventFejl(k, VirkKontrol, {30002, 1, 1, "Opsparet overskud overstiger årets overskud."});
}

TEST(KontrollerVirksomhedsordning, WithdrawingAndSavingInTheCapitalYieldScheme) {
  KontrolKunde k;
  // The 100 in field 1221 keeps the saved krone below a quarter of the profit (25), so the remark
  // mode has nothing to report.
  k.Ordning(1, KAO).Felt(434, 1).Felt(205, 1).Felt(1221, 100);
  ForventFejl(k, VirkKontrol, {30007, 1, 1, "Der kan ikke både hæves og opspares overskud"});
  EXPECT_TRUE(Bestaar(k, VirkBemaerkning));
}

TEST(KontrollerVirksomhedsordning, EqualisationAmountAtMostAQuarterOfTheProfitBeforeInterest) {
  KontrolKunde k;
  // A quarter of 100,000 is 25,000, and reaching it exactly is allowed.
  k.Ordning(1, KAO).Felt(1221, 100'000).Felt(434, 25'000);
  EXPECT_TRUE(Bestaar(k, VirkBemaerkning));
  k.Felt(434, 25'001);
  ForventFejl(k, VirkBemaerkning,
              {30008, 1, 1, "Indkomst til konjunkturudligningsbeskatning _", "må højst udgøre 25% af overskud før renter"});
  // Not a rule of the check itself.
  EXPECT_TRUE(Bestaar(k));
}

TEST(KontrollerVirksomhedsordning, CapitalReturnCeilingOfTheCapitalYieldScheme) {
  // Capital return 50,000; personal business income 30,000 from the derived business income; net
  // capital income 10,000 - 50,000 = -40,000.
  KontrolKunde k;
  k.Ordning(1, KAO).Felt(432, 50'000);
  // The check reads the derived sums as they stand, so they can be set here without the fields
  // behind them.
  k.b.Summer.Saet(sum::VirkResultat, 1, 1, 30'000);
  k.b.Summer.Saet(sum::Kapitalindkomst, 1, 1, 10'000);
  ForventFejl(k, VirkKontrol,
              {30005, 1, 1, "Kapitalafkast må ikke overstige den største af _",
               " 1. Positiv personlig nettoindkomst fra virksomhed (30.000) _", " 2. Negativ nettokapitalindkomst (40.000)"});
  // Now the business income is the larger amount and equals the capital return, which is enough to
  // pass.
  k.b.Summer.Saet(sum::VirkResultat, 1, 1, 50'000);
  EXPECT_TRUE(Bestaar(k));
}

TEST(VurderVirksomhedsordning, TheCeilingIsTheLargerOfTheTwoAmounts) {
  VirksomhedsBeloeb v;
  v.Kapitalafkast = 50'000;
  v.PersonligVirkIndkomst = 30'000;
  v.NettoKapitalIndkomst = -40'000;
  std::string a, b;
  // The rule number comes back bare, as 5 where the full check reports 30005. The two amounts are
  // returned as text with a dot between thousands, and the negative capital income without its
  // sign.
  EXPECT_EQ(VurderVirksomhedsordning(VirkKontrol, VirkEnkeltPerson, 1, v, KAO, a, b), 5);
  EXPECT_EQ(a, "30.000");
  EXPECT_EQ(b, "40.000");
  // Tested together, a person of a couple is not held to the ceiling on its own; neither is another scheme.
  EXPECT_EQ(VurderVirksomhedsordning(VirkKontrol, VirkPersonIPar, 1, v, KAO, a, b), 0);
  EXPECT_EQ(VurderVirksomhedsordning(VirkKontrol, VirkEnkeltPerson, 1, v, PSL, a, b), 0);
  v.PersonligVirkIndkomst = 50'000;
  EXPECT_EQ(VurderVirksomhedsordning(VirkKontrol, VirkParret, 1, v, KAO, a, b), 0);
  // Both amounts now have the wrong sign for the ceiling: a loss and a positive capital income
  // each count as 0, so any capital return is too high.
  v.PersonligVirkIndkomst = -60'000;
  v.NettoKapitalIndkomst = 45'000;
  EXPECT_EQ(VurderVirksomhedsordning(VirkKontrol, VirkParret, 1, v, KAO, a, b), 5);
  EXPECT_EQ(a, "0");
  EXPECT_EQ(b, "0");
}

TEST(KontrollerVirksomhedsordning, PersonalBusinessIncomeOfTheCapitalYieldScheme) {
  // Derived business income + field 2020 - saved amount + withdrawals + further amounts.
  KontrolKunde k;
  // 10,000 derived + 2,000 in field 2020 + ten fields of 1,000 = 22,000.
  k.Ordning(1, KAO)
      .Felt(2020, 2'000)
      .Felt(205, 1'000)
      .Felt(226, 1'000)
      .Felt(227, 1'000)
      .Felt(236, 1'000)
      .Felt(257, 1'000)
      .Felt(269, 1'000)
      .Felt(270, 1'000)
      .Felt(276, 1'000)
      .Felt(277, 1'000)
      .Felt(278, 1'000);
  k.b.Summer.Saet(sum::VirkResultat, 1, 1, 10'000);
  const VirksomhedsBeloeb v = HentVirksomhedsBeloeb(k.b, 1, 1);
  EXPECT_EQ(v.PersonligVirkIndkomst, 22'000);
  // The same amounts give 0 under the other scheme, because this income is worked out for KAO.
  k.Ordning(1, VSO);
  EXPECT_EQ(HentVirksomhedsBeloeb(k.b, 1, 1).PersonligVirkIndkomst, 0);
}

TEST(KontrollerVirksomhedsordning, SpousesLivingTogetherShareTheirIncomes) {
  // Person 1 alone is above the ceiling (40,000); with the spouse's personal business income of 60,000
  // it is not.
  const auto kunde = [](KontrolKunde& k, bool samlevende) {
    k.Gift(samlevende).Ordning(1, KAO).Ordning(2, KAO).Felt(432, 50'000);
    k.b.Summer.Saet(sum::Kapitalindkomst, 1, 1, 10'000);
    k.b.Summer.Saet(sum::VirkResultat, 2, 1, 60'000);
  };
  {
    KontrolKunde k;
    kunde(k, true);
    EXPECT_TRUE(Bestaar(k));
  }
  {
    KontrolKunde k;
    kunde(k, false);
    ForventFejl(k, VirkKontrol,
                {30005, 1, 1, "Kapitalafkast må ikke overstige den største af _",
                 " 1. Positiv personlig nettoindkomst fra virksomhed (0) _", " 2. Negativ nettokapitalindkomst (40.000)"});
  }
  {
    // A death ends the joint test.
    KontrolKunde k;
    kunde(k, true);
    // Without UskiftetBo the persons are tested singly again, and person 1 fails on its own
    // 40,000.
    k.b.Param.Doedsfald = 1;
    KontrolRapport r;
    EXPECT_FALSE(KontrollerVirksomhedsordning(k.b, VirkKontrol, r));
    EXPECT_EQ(r.FejlNr, 30005);
  }
}

TEST(KontrollerVirksomhedsordning, TheCoupleTestedTogetherNamesNoPerson) {
  // Together: capital return 50,000 against net capital income 20,000 - 50,000 and no business income.
  KontrolKunde k;
  k.Gift().Ordning(1, KAO).Ordning(2, KAO).Felt(432, 50'000);
  k.b.Summer.Saet(sum::Kapitalindkomst, 1, 1, 20'000);
  // Person 0 in the report stands for the couple.
  ForventFejl(k, VirkKontrol,
              {30005, 0, 1, "Kapitalafkast må ikke overstige den største af _",
               " 1. Positiv personlig nettoindkomst fra virksomhed (0) _", " 2. Negativ nettokapitalindkomst (30.000)"});
}

TEST(KontrollerVirksomhedsordning, TheSameSchemeForBothSpousesOfAnUndividedEstate) {
  KontrolKunde k;
  k.Gift().Ordning(1, VSO).Ordning(2, KAO);
  k.b.Param.Doedsfald = 1;
  k.b.Param.UskiftetBo = 1;
  k.b.Param.AfdoedPerson = 1;
  // Without business amounts the schemes may differ.
  EXPECT_TRUE(Bestaar(k));
  // Both spouses need a business amount in the same column before the schemes are compared.
  k.Felt(213, 1'000, 1).Felt(213, 1'000, 2);
  ForventFejl(k, VirkKontrol, {30101, 0, 1, "VSO, KAO, PSL skal ved uskiftet bo vælges ens for ægtefællerne"});
  EXPECT_TRUE(Bestaar(k, VirkBemaerkning));
  // Business amounts of both in the whole-year column only.
  k.Felt(213, 0, 2).Felt(213, 1'000, 1, 2).Felt(278, 1'000, 2, 2);
  // Person 2 no longer has an amount in column 1, so the error moves to column 2, where different
  // fields (213 and 278) count alike.
  ForventFejl(k, VirkKontrol, {30101, 0, 2, "VSO, KAO, PSL skal ved uskiftet bo vælges ens for ægtefællerne"});
  k.Ordning(2, VSO);
  EXPECT_TRUE(Bestaar(k));
}

}  // namespace
}  // namespace quarel::tax_calc
