#include "tax_calc/checks/check_chain.h"

#include <gtest/gtest.h>

#include "check_test_kunde.h"
#include "customer_data/skat_rec.h"
#include "tax_calc/checks/business_scheme_checks.h"

namespace quarel::tax_calc {
namespace {

using test::KontrolKunde;

TEST(KontrolKaede, ACustomerThatPassesEveryCheck) {
  KontrolKunde k;
  k.Gift().Felt(1201, 300'000).Felt(1201, 300'000, 1, 2).Felt(1201, 200'000, 2).Felt(1201, 200'000, 2, 2);
  int ejendomme = 0;
  k.b.Kontroltjenester.KontrollerEjendomme = [&](KontrolRapport&, std::uint16_t&) {
    ++ejendomme;
    return true;
  };
  KontrolRapport r;
  EXPECT_TRUE(KontrolKaede(k.b, true, r));
  EXPECT_EQ(r, KontrolRapport{});
  EXPECT_EQ(ejendomme, 1);
  EXPECT_TRUE(k.ui.shown.empty());
}

TEST(KontrolKaede, ANegativeAmountStopsTheChainBeforeTheConsistencyRules) {
  KontrolKunde k;
  // Months 13 of person 1 breaks a consistency rule, which is not reached.
  k.Gift().Felt(1201, 300'000).Felt(1201, -1, 2, 2).Felt(9201, 13);
  KontrolRapport r;
  EXPECT_FALSE(KontrolKaede(k.b, true, r));
  EXPECT_EQ(r.FejlNr, 51201);
  EXPECT_EQ(r.Person, 2);
  EXPECT_EQ(r.Kolonne, 2);
  EXPECT_EQ(r.Omraade, "Personlig indkomst");
  ASSERT_EQ(k.ui.shown.size(), 1u);
  EXPECT_EQ(k.ui.shown[0].kind, platform::MessageKind::Error);
  EXPECT_EQ(k.ui.shown[0].text,
            "Quarel:Zori 2014\r\n\r\nFejl 51201\r\nPersonlig indkomst\r\nPerson 2\r\n\r\n"
            "Beløbet i felt  201 må ikke være negativt.");

  // Without showing: the same answer and report, no box.
  KontrolRapport stille;
  EXPECT_FALSE(KontrolKaede(k.b, false, stille));
  EXPECT_EQ(stille, r);
  EXPECT_FALSE(KontrolKaede(k.b, false));
  EXPECT_EQ(k.ui.shown.size(), 1u);
}

TEST(KontrolKaede, ChecksRunInTheirOrder) {
  struct Tilfaelde {
    const char* hvad;
    std::function<void(KontrolKunde&)> fejl;
    std::uint16_t nr;
    const char* omraade;
  };
  const Tilfaelde tilfaelde[] = {
      {"master data", [](KontrolKunde& k) { k.b.Stamdata.SetCprNr(1, 0); }, 1004, "Faste stamdata"},
      {"consistency", [](KontrolKunde& k) { k.Felt(9201, 13); }, 20108, "Personlig indkomst"},
      {"business scheme", [](KontrolKunde& k) { k.Ordning(1, VSO).Felt(432, 1); }, 30001, "Virksomhedsordning"},
  };
  for (const Tilfaelde& t : tilfaelde) {
    KontrolKunde k;
    t.fejl(k);
    bool ejendomme = false;
    k.b.Kontroltjenester.KontrollerEjendomme = [&](KontrolRapport&, std::uint16_t&) { return ejendomme = true; };
    KontrolRapport r;
    EXPECT_FALSE(KontrolKaede(k.b, false, r)) << t.hvad;
    EXPECT_EQ(r.FejlNr, t.nr) << t.hvad;
    EXPECT_EQ(r.Omraade, t.omraade) << t.hvad;
    EXPECT_FALSE(ejendomme) << t.hvad;
  }
}

TEST(KontrolKaede, MasterDataFailureNamesItsArea) {
  KontrolKunde k;
  k.b.Stamdata.SetCprNr(1, 0);
  EXPECT_FALSE(KontrolKaede(k.b, true));
  ASSERT_EQ(k.ui.shown.size(), 1u);
  EXPECT_EQ(k.ui.shown[0].text,
            "Quarel:Zori 2014\r\n\r\nFejl  1004\r\nFaste stamdata\r\n\r\n\r\nIndtast mindst fødsels-dato for person 1");
}

TEST(KontrolKaede, APropertyFailureIsShownWithoutPerson) {
  KontrolKunde k;
  k.b.Kontroltjenester.KontrollerEjendomme = [](KontrolRapport& r, std::uint16_t& nr) {
    nr = 2;
    r.SaetOmraade("Ejendomme");
    r.Person = 1;
    return r.Fejl(12345, "Ejendomsværdi mangler.");
  };
  KontrolRapport r;
  EXPECT_FALSE(KontrolKaede(k.b, true, r));
  EXPECT_EQ(r.Person, 0);
  ASSERT_EQ(k.ui.shown.size(), 1u);
  EXPECT_EQ(k.ui.shown[0].text,
            "Quarel:Zori 2014\r\n\r\nFejl 12345\r\nEjendomme\r\n\r\n\r\nEjendomsværdi mangler.");
}

TEST(KontrolKaede, ForeignIncomeIsCheckedOnlyWhenTheCustomerHoldsIt) {
  KontrolKunde k;
  int kaldt = 0;
  k.b.Kontroltjenester.KontrollerUdland = [&](KontrolRapport& r) {
    ++kaldt;
    r.SaetOmraade("Udenlandsk indkomst");
    r.Person = 2;
    return r.Fejl(40511, "For stort fradrag.");
  };
  EXPECT_FALSE(HarUdlandMarkering(k.b));
  EXPECT_TRUE(KontrolKaede(k.b, true));
  EXPECT_EQ(kaldt, 0);

  k.b.SkatRec.Set<std::uint32_t>(customer_data::SkatRecType::kUdlandMarkering, 1);
  EXPECT_TRUE(HarUdlandMarkering(k.b));
  KontrolRapport r;
  EXPECT_FALSE(KontrolKaede(k.b, false, r));
  EXPECT_EQ(kaldt, 1);
  EXPECT_EQ(r.FejlNr, 40511);
  EXPECT_EQ(r.Person, 2);
}

}  // namespace
}  // namespace quarel::tax_calc
