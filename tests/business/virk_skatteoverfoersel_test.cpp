// The business results into the tax data.

#include "business/virk_skatteoverfoersel.h"

#include <gtest/gtest.h>

#include <memory>

#include "business/virk_beregning.h"
#include "business/virk_skatteberegning.h"
#include "business/virk_vso_disp.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/skat_rec.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"
#include "virk_test_util.h"

namespace quarel::business {
namespace {

using customer_data::SkatRecType;
using customer_data::TPrvdSkatKundeObj;
using testutil::NyVirk;
using testutil::SaetCivilstand;
using P = Persontype;
using I = InputType;
using H = HovedTalType;
using R = ResultType;
using V = VirkRecType;

// The members are built in declaration order and destroyed in reverse, so ui must stand before
// scope, which takes it by reference. While scope lives, messages from the code under test end up
// in ui.shown, where the tests count and read them.
class SkatteOverfoersel : public ::testing::Test {
 protected:
  void SetUp() override {
    SaetCivilstand(m, 2, false);
    testutil::GyldigeStamdata(m);
    m.KundeFil = mapper.root() + "/1234567.4D1";
    // Both persons are marked VSO, so a kPSL expected for person 2 cannot come from this field. It
    // comes from the way the transfer treats a person who has no business.
    for (int p = 1; p <= 2; ++p) m.Person(p)[P::UseVOiAar] = kVSO;
  }

  // One business of person p with the result; the persons' totals.
  VirkRecType& Virk(int p, double resultat, bool udenlandsk = false) {
    // Result and foreign mark are set before the two calls that regroup and total, so each call
    // counts the new business together with the earlier ones. The returned reference is also used
    // after a further business has been added, so the tests rely on a record staying in place when
    // the list grows.
    VirkRecType& v = NyVirk(m, p);
    v[V::HovedTal][H::VResOpg1] = resultat;
    v[V::Udenlandsk] = udenlandsk;
    OpdaterVirkPrPerson(m);
    BeregnVirkTotaler(m);
    return v;
  }

  // A customer file whose tax data hold the given amounts of person 1 (both cells).
  void KundeFil(std::initializer_list<std::pair<const char*, double>> beloeb) {
    // Both cells of a field get the same amount, so a test can see afterwards whether a transfer
    // changed one cell, both or neither. The fatal assertion at the end leaves just this helper,
    // and the calling test goes on.
    auto rec = std::make_unique<SkatRecType>();
    for (const auto& [kode, x] : beloeb)
      for (int del = 1; del <= 2; ++del) rec->SetBeloeb(kode, 1, del, x);
    TPrvdSkatKundeObj blok;
    blok.KundeObj().HentFraSkattePost(*rec);
    ASSERT_TRUE(customer_data::GemSkatKundeBlok(m.KundeFil, blok));
  }
  // The tax data of the customer file, and its tax customer.
  std::unique_ptr<SkatRecType> SkatteData(customer_data::TSKundeObj* kunde = nullptr) {
    // The block is read from disk again rather than taken from the module, so the expectations
    // hold for what the transfer saved. The tax customer is copied out only when the caller passes
    // a place for it.
    auto blok = customer_data::LaesSkatKundeBlok(m.KundeFil);
    auto rec = std::make_unique<SkatRecType>();
    blok->KundeObj().GemISkattePost(*rec);
    if (kunde != nullptr) blok->KundeObj().CopyTo(*kunde);
    return rec;
  }

  quarel::testing::IsolatedFolders mapper;
  VirkModul m;
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
};

TEST_F(SkatteOverfoersel, TheSaveWithACompleteDispositionHandsTheVSOResultsOver) {
  // Surplus 400,000, basis 500,000 and withdrawals 300,000. The capital return is 2 % of 500,000 =
  // 10,000, the personal income 257,550, and the saving before tax 400,000 - 10,000 - 257,550 =
  // 132,450.
  testutil::VSOPerson(m, 1, 400'000, 500'000, 300'000);
  BeregnVSODispFuld(m, 1, 1);
  // The approval mark is set by hand once the disposition has been computed. The next test leaves
  // out both steps, and its transfer clears the business fields instead.
  m.Person(1)[P::OverDispOK] = true;
  KundeFil({{"0445", 1'234}});

  ASSERT_TRUE(OverfoerTilSkattemodul(m));
  customer_data::TSKundeObj kunde;
  const auto rec = SkatteData(&kunde);
  EXPECT_EQ(rec->Toggle("0184", 1), kVSO);
  // Person 2 runs no business and is handed over as kPSL, although its own scheme field says VSO.
  EXPECT_EQ(rec->Toggle("0184", 2), kPSL);
  for (int del = 1; del <= 2; ++del) {
    EXPECT_EQ(rec->Beloeb("2001", 1, del), 400'000);
    EXPECT_EQ(rec->Beloeb("0432", 1, del), 10'000);
    EXPECT_EQ(rec->Beloeb("0434", 1, del), 132'450);
    EXPECT_EQ(rec->Beloeb("0948", 1, del), 500'000);
    // The 300,000 splits into 32,450 of business tax, 10,000 of capital return and 257,550 of
    // personal income.
    EXPECT_EQ(rec->Beloeb("0895", 1, del), 300'000);  // the year's business tax and the withdrawals after it
    EXPECT_EQ(rec->Beloeb("0445", 1, del), 0);        // a KAO field of an earlier save
  }
  EXPECT_EQ(rec->Tal("1948", 1), 1);
  EXPECT_EQ(kunde.DispositionGennemfoert, 1);
  EXPECT_EQ(kunde.VirkOverfoert, 1);
  EXPECT_EQ(kunde.VirkSkattesats, 24.5);
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(SkatteOverfoersel, AnIncompleteDispositionClearsEveryBusinessField) {
  Virk(1, 400'000);
  // A result is put on the person although no disposition was made. Field 0432 must still end at
  // 0, so the clearing does not depend on the results being empty.
  m.Person(1)[P::Resultat][R::Ki1] = 10'000;
  KundeFil({{"2001", 5'000}, {"0432", 5'000}, {"1164", 777}, {"0213", 9}, {"0200", 250'000}});
  // Guards the premise: if the disposition counted as complete here, the zeros below would prove
  // nothing.
  ASSERT_FALSE(OverskudsdispositionGennemfoert(m));

  ASSERT_TRUE(OverfoerTilSkattemodul(m));
  customer_data::TSKundeObj kunde;
  const auto rec = SkatteData(&kunde);
  for (const char* kode : {"2001", "0432", "1164", "0213"}) EXPECT_EQ(rec->Beloeb(kode, 1, 2), 0) << kode;
  EXPECT_EQ(rec->Beloeb("0200", 1, 1), 250'000);  // wages are no business field
  EXPECT_EQ(rec->Toggle("0184", 1), kPSL);
  EXPECT_EQ(rec->Toggle("0184", 2), kPSL);
  EXPECT_EQ(kunde.DispositionGennemfoert, 0);
  // The transfer itself counts as done even without a disposition, so the two marks of the
  // customer must be read separately.
  EXPECT_EQ(kunde.VirkOverfoert, 1);
}

TEST_F(SkatteOverfoersel, UnreadableTaxDataAreReportedAndNothingIsWritten) {
  Virk(1, 400'000);
  // The file exists but does not hold a customer block, so the transfer has to stop at the
  // reading. The last expectation compares the bytes to prove that nothing was written over it.
  quarel::testing::writeFileBytes(m.KundeFil, "not a customer file");
  EXPECT_FALSE(OverfoerTilSkattemodul(m));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].kind, platform::MessageKind::Error);
  EXPECT_EQ(ui.shown[0].text, m.KundeFil + ": Skattedata kan ikke læses og skrives.");
  EXPECT_EQ(quarel::testing::readFileBytes(m.KundeFil), "not a customer file");
}

TEST_F(SkatteOverfoersel, AnotherSchemeLeavesNoSecurityAmountOfAnEarlierVSOTransfer) {
  Virk(1, 100'000);
  m.Person(1)[P::Resultat][R::PiSikkerhedFra11Juni] = 5'000;
  // The work areas are used directly, without a customer file, so the same tax record can receive
  // two transfers in a row.
  VirkSkatteOmraader omr(m);
  SkatRecType& rec = omr.Beregning().SkatRec;
  OverfoerVirkTilSkat(m, omr.Beregning(), {kVSO, kPSL}, true);
  EXPECT_EQ(rec.Beloeb("1164", 1, 1), 5'000);
  // Only the scheme changes. The 5,000 still stands in the person's results, so the 0 below shows
  // that the second transfer wipes what the first one wrote.
  m.Person(1)[P::UseVOiAar] = kKAO;
  OverfoerVirkTilSkat(m, omr.Beregning(), {kKAO, kPSL}, true);
  EXPECT_EQ(rec.Beloeb("1164", 1, 1), 0);
  EXPECT_EQ(rec.Toggle("0184", 1), kKAO);
}

TEST_F(SkatteOverfoersel, TheForeignShareIsTakenOutOfTheDomesticFields) {
  Virk(1, 90'000);
  Virk(1, 30'000, true);
  // The foreign business has 30,000 of a total of 120,000, a quarter. Of the capital return of
  // 8,000, 2,000 therefore goes to the foreign sum and 6,000 stays in field 0432.
  m.Person(1)[P::Resultat][R::Ki1] = 8'000;
  VirkSkatteOmraader omr(m);
  OverfoerVirkTilSkat(m, omr.Beregning(), {kVSO, kPSL}, false);
  const SkatRecType& rec = omr.Beregning().SkatRec;
  EXPECT_EQ(rec.Beloeb("2001", 1, 1), 90'000);
  EXPECT_EQ(rec.Beloeb("0432", 1, 1), 6'000);  // 30,000 of 120,000 is foreign
  EXPECT_EQ(rec.Toggle("2901", 1), 1);
  EXPECT_TRUE(m.UdenlandskVirkOverfoert);
  EXPECT_EQ(m.UdlandSum[1].Kapitalafkast, 2'000);
  EXPECT_EQ(m.UdlandSum[1].Overskud, 30'000);
  const std::vector<std::string> linjer = OpbygOverfoertTekst(m);
  // Indexes 13 and 14 are the column heading and the rule, so the figures begin at 15, with person
  // 1 to the left and person 2 to the right.
  EXPECT_EQ(linjer[15], "Overskud af virksomhed.......:           30.000                  0");
  EXPECT_EQ(linjer[25], "Kapitalafkast................:            2.000                  0");
}

TEST_F(SkatteOverfoersel, TheForeignInterestCorrectionShare) {
  VirkRecType& udland = Virk(1, 10'000, true);
  udland[V::HovedTal][H::VResOpg3] = 10'000;  // foreign net interest -10,000
  Virk(1, 50'000);
  const struct {
    double renteind, renteud, andel;
  } tilfaelde[] = {{0, 40'000, 0.25}, {5'000, 10'000, 1}};
  for (const auto& t : tilfaelde) {
    m.Person(1)[P::Input][I::Renteind] = t.renteind;
    m.Person(1)[P::Input][I::Renteud] = t.renteud;
    UdlandVirkSum sum;
    double total = 0, r = 0, a = 0;
    SummerUdenlandskVirk(m, 1, sum, total, r, a);
    EXPECT_DOUBLE_EQ(r, t.andel) << t.renteud;
    EXPECT_EQ(sum.Renteudgifter, 10'000);
  }
  // The person's interest from the last case still stands, so the share of 0 comes from the
  // foreign business having no interest.
  udland[V::HovedTal][H::VResOpg3] = 0.0;
  UdlandVirkSum sum;
  double total = 0, r = 0, a = 0;
  SummerUdenlandskVirk(m, 1, sum, total, r, a);
  EXPECT_EQ(r, 0);
}

TEST_F(SkatteOverfoersel, APartYearPersonsFieldsAreConvertedToTheWholeYear) {
  testutil::Skattepligt(m, 1, 200);
  Virk(1, 100'000);
  // A Visning writes through to the record it was taken from, so these assignments change the
  // person's results in the module.
  Visning<ResultType> r = m.Person(1)[P::Resultat];
  r[R::Ki1] = 10'000;
  r[R::PiOpOvHaev][OpOvType::OpOv50] = 1'000;
  VirkSkatteOmraader omr(m);
  ASSERT_TRUE(HarDelaarsOmregning(m, omr.Beregning()));
  OverfoerVirkTilSkat(m, omr.Beregning(), {kVSO, kPSL}, true);
  const SkatRecType& rec = omr.Beregning().SkatRec;
  EXPECT_EQ(rec.Beloeb("0432", 1, 1), 10'000);
  // The first cell keeps the amount of the liable period and the second holds the whole-year
  // amount: 10,000 x 365 / 200 = 18,250.
  EXPECT_DOUBLE_EQ(rec.Beloeb("0432", 1, 2), 10'000.0 * 365 / 200);
  // A field the catalogue never converts keeps equal cells.
  EXPECT_EQ(rec.Beloeb("0278", 1, 1), 1'000);
  EXPECT_EQ(rec.Beloeb("0278", 1, 2), 1'000);
  EXPECT_EQ(rec.Beloeb("2001", 1, 1), 100'000);

  VisDelaarsMeddelelse(m);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(testutil::Linjer(ui.shown[0].text)[0], "Der er kun skattepligt en del af året.");
}

TEST_F(SkatteOverfoersel, TheNoticeKeepsTheLinesOfTwentyForeignBusinesses) {
  for (int i = 0; i < kMaksVirk; ++i) NyVirk(m, 1, "Udland " + std::to_string(i + 1))[V::Udenlandsk] = true;
  std::vector<std::string> modtaget;
  // The callback takes the place of the screen and copies the lines, since the list it is handed
  // is a reference to the caller's.
  m.VisOverfoertTekst = [&](const std::vector<std::string>& linjer) { modtaget = linjer; };
  VisOverfoertMeddelelse(m);
  // Each business takes 13 lines and the first starts at index 33, so twenty of them end at 33 +
  // 20 x 13 = 293 lines. The twentieth starts at 33 + 19 x 13 = 280.
  ASSERT_EQ(modtaget.size(), 293u);
  EXPECT_EQ(modtaget[0], "UDENLANDSKE VIRKSOMHEDER");
  EXPECT_EQ(modtaget[13], "Tekst                                  Person 1           Person 2  ");
  EXPECT_EQ(modtaget[14], std::string(66, '-'));
  EXPECT_EQ(modtaget[33], "Virksomhed...................: Udland 1");
  EXPECT_EQ(modtaget[280], "Virksomhed...................: Udland 20");
  EXPECT_EQ(modtaget[292], "");
}

}  // namespace
}  // namespace quarel::business
