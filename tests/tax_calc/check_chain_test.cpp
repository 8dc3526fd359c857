/*
 * Runs the whole chain of checks, and the checks made when an input window is left, on a customer
 * with valid data into which a test puts chosen faults. Several faults are often present at once,
 * so the error number that comes back shows which check ran first. The property, foreign-income
 * and sheet services are replaced by lambdas that count calls, set a flag or serve sheets the test
 * can change. Messages land in k.ui.shown, and answers must be queued in k.ui before the call that
 * asks the question.
 */
#include "tax_calc/checks/check_chain.h"

#include <gtest/gtest.h>

#include "check_test_kunde.h"
#include "customer_data/skat_rec.h"
#include "tax_calc/checks/business_scheme_checks.h"

namespace quarel::tax_calc {
namespace {

using test::KontrolKunde;

// Both spouses get income in both columns; the property service still runs once for the whole
// chain, and a pass leaves the report as it was constructed.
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

// Error numbers for negative amounts are 50,000 plus the field: 50,000 + 1,201 = 51,201, while the
// message prints the field as 201. Had the consistency rules run first, 13 months would have given
// 20108.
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
  // The show flag governs the box and not the report, which is filled in either way.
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
    // The assignment inside the return both records the call and lets the property check pass, so
    // a flag still false afterwards means the chain stopped earlier.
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
  // The service names person 1, but the chain resets it to 0, which leaves the person line empty.
  // The number put in nr does not show in the box.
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
  EXPECT_TRUE(KontrolKaede(k.b, true));
  EXPECT_EQ(kaldt, 0);

  k.b.SkatRec.Set<std::uint32_t>(customer_data::SkatRecType::kUdlandMarkering, 1);
  KontrolRapport r;
  EXPECT_FALSE(KontrolKaede(k.b, false, r));
  EXPECT_EQ(kaldt, 1);
  EXPECT_EQ(r.FejlNr, 40511);
  // Unlike with the property check, the person set by the foreign-income service is kept.
  EXPECT_EQ(r.Person, 2);
}

}  // namespace
}  // namespace quarel::tax_calc

namespace quarel::tax_calc {
namespace {

using platform::Answer;
using test::KontrolKunde;

TEST(KontrollerVedForladVindue, RemarksFirstThenTheChecksOfTheWindowsArea) {
  KontrolKunde k(true);
  EXPECT_EQ(KontrollerVedForladVindue(k.b, 3).Udfald, VinduesUdfald::Godkendt);
  EXPECT_TRUE(k.ui.shown.empty());

  // Remark 302 and a negative field 439.
  k.Felt(460, 20'000).Felt(2460, 15'000).Felt(439, -1);
  k.ui.queueAnswer(Answer::No);
  VinduesKontrol v = KontrollerVedForladVindue(k.b, 3);
  EXPECT_EQ(v.Udfald, VinduesUdfald::TilBemaerkning);
  EXPECT_EQ(v.Bem.Nummer, 302);
  EXPECT_EQ(k.ui.shown.size(), 1u);

  // Answers are taken in the order queued: Yes passes remark 302, then Cancel at the error box
  // sends the user back to the error. One box from the first call and two from this one make
  // three.
  k.ui.queueAnswer(Answer::Yes);
  k.ui.queueAnswer(Answer::Cancel);
  v = KontrollerVedForladVindue(k.b, 3);
  EXPECT_EQ(v.Udfald, VinduesUdfald::TilFejl);
  EXPECT_EQ(v.Rapport.FejlNr, 50439);
  ASSERT_EQ(k.ui.shown.size(), 3u);
  EXPECT_EQ(k.ui.shown[2].text,
            "Quarel:Zori 2014\r\n\r\nFejl 50439\r\nLigningsmæssige fradrag\r\nPerson 1\r\n\r\n"
            "Beløbet i felt  439 må ikke være negativt.\r\n\r\nØnskes alligevel gemt?");

  k.ui.queueAnswer(Answer::Yes);
  k.ui.queueAnswer(Answer::Yes);
  EXPECT_EQ(KontrollerVedForladVindue(k.b, 3).Udfald, VinduesUdfald::GemTrodsFejl);
  // Another window does not look at these fields.
  EXPECT_EQ(KontrollerVedForladVindue(k.b, 2).Udfald, VinduesUdfald::Godkendt);
}

TEST(KontrollerVedForladVindue, TheBusinessWindowAlsoChecksItsSheetsAndTheScheme) {
  KontrolKunde k(true);
  // The sheet services hold this vector by reference, so corrections made between the calls below
  // are seen at once. Sheets are numbered from 1, hence n - 1.
  std::vector<VirkRegnskBlad> blade(1);
  k.b.Kontroltjenester.AntalVirkRegnskBlade = [&] { return static_cast<int>(blade.size()); };
  k.b.Kontroltjenester.HentVirkRegnskBlad = [&](int n) { return blade.at(static_cast<std::size_t>(n - 1)); };
  // A VSO capital return above the profit, both turnover marks, a spouse's deduction of a single person
  // and a negative sheet amount: reported in the order sign, sheet signs, consistency, sheet data,
  // business scheme.
  k.Ordning(1, VSO).Felt(432, 1);
  blade[0].OmsaetningOver25Mio[1] = blade[0].OmsaetningUnder300000[1] = true;
  k.Felt(473, 1);
  blade[0].SaetBeloeb(645, 1, -1);
  // Each call expects one fault to surface; the test then removes it to uncover the next. Sheet
  // number 0 stands for a fault that belongs to no sheet.
  const auto naeste = [&](std::uint16_t nr, std::uint16_t bladNr) {
    k.ui.queueAnswer(Answer::Cancel);
    const VinduesKontrol v = KontrollerVedForladVindue(k.b, 4);
    EXPECT_EQ(v.Udfald, VinduesUdfald::TilFejl);
    EXPECT_EQ(v.Rapport.FejlNr, nr);
    EXPECT_EQ(v.BladNr, bladNr);
  };
  naeste(50645, 1);
  blade[0].SaetBeloeb(645, 1, 0);
  naeste(20403, 0);
  k.Felt(473, 0);
  naeste(21004, 1);
  blade[0].OmsaetningUnder300000[1] = false;
  // Fault 30001 is left in place, so the approval of window 1 below shows that the scheme is not
  // checked there.
  naeste(30001, 0);
  // The personal-income window runs neither.
  EXPECT_EQ(KontrollerVedForladVindue(k.b, 1).Udfald, VinduesUdfald::Godkendt);
}

}  // namespace
}  // namespace quarel::tax_calc
