// The computations the business module's screens and schemes share.

#include "business/virk_beregning.h"

#include <gtest/gtest.h>

#include "platform/user_interaction.h"
#include "virk_test_util.h"

namespace quarel::business {
namespace {

using testutil::NyVirk;
using testutil::SaetCivilstand;
using P = Persontype;
using H = HovedTalType;
using S = S569Type;

TEST(Beloebsgrupper, GrossUpAndBusinessTaxByRateClass) {
  GruppeBytes<OpOvType> efter{}, brutto{}, skat{};
  // The views write through to the byte groups, so the result of one step can be the input of the
  // next: net amounts in e, gross in b, tax in s.
  const Visning<OpOvType> e{efter}, b{brutto}, s{skat};
  e[OpOvType::OpOv245] = 755.0;
  e[OpOvType::OpOv50] = 50.0;
  // Each class is divided by what its rate leaves: 755 / 0.755 = 1000 and 50 / 0.5 = 100.
  BruttoBeloebsgruppe8(e, b);
  EXPECT_NEAR(b[OpOvType::OpOv245], 1000.0, 1e-9);
  EXPECT_NEAR(b[OpOvType::OpOv50], 100.0, 1e-9);
  EXPECT_NEAR(b[OpOvType::OpOvSum], 1100.0, 1e-9);
  SkatBeloebsgruppe8(b, s);
  // Tax carries a negative sign: 24.5 percent of 1000 is -245, and with -50 from the 50 percent
  // class the sum is -295.
  EXPECT_NEAR(s[OpOvType::OpOv245], -245.0, 1e-9);
  EXPECT_NEAR(s[OpOvType::OpOvSum], -295.0, 1e-9);

  // Rounding halves away from zero, the total the sum of the rounded classes.
  e[OpOvType::OpOv38] = 2.5;
  e[OpOvType::OpOv25] = -2.5;
  AfrundBeloebsgruppe8(e);
  EXPECT_EQ(e[OpOvType::OpOv38], 3.0);
  EXPECT_EQ(e[OpOvType::OpOv25], -3.0);
  // 755 + 50 + 3 - 3 = 805. The classes set earlier still count.
  EXPECT_EQ(e[OpOvType::OpOvSum], 805.0);
}

TEST(Medarbejdende, TheLimitIsHalfTheSurplusWithinTheYearAmount) {
  EXPECT_EQ(MaksMedarbejdendeAegtefaelle(), 219'400);
  EXPECT_EQ(MaksKapitalafkastPersonlig(), 46'900);
  // Half of 500,001 is above the year amount, so the cap of 219,400 applies; half of 100,001 is
  // 50,000.5 and rounds up to 50,001. A deficit or zero gives no room at all.
  const std::pair<double, double> tabel[] = {{500'001, 219'400}, {100'001, 50'001}, {-10, 0}, {0, 0}};
  for (const auto& [overskud, graense] : tabel) EXPECT_EQ(MedarbejdendeGraense(overskud), graense) << overskud;

  VirkModul m;
  SaetCivilstand(m, 1, true);
  Visning<OverDispType> od = m.Person(1)[P::OverDisp];
  od[OverDispType::VOvsXRente] = 100'001;
  // Above the limit of 50,001 for this surplus, so the amount is cut down to it; an amount within
  // the limit would not test the cut.
  od[OverDispType::VMedArb] = 60'000;
  BegraensFradragMedarbejdende(m, 1);
  EXPECT_EQ(od[OverDispType::VMedArb], 50'001);
  // Without the spouse rules nothing may be transferred.
  SaetCivilstand(m, 3, false);
  BegraensFradragMedarbejdende(m, 1);
  EXPECT_EQ(od[OverDispType::VMedArb], 0);
}

// The one business belongs to person 2 and person 1 has none, so the tests can compare an owner
// with a person without businesses.
class PrPerson : public ::testing::Test {
 protected:
  VirkModul m;
  void SetUp() override {
    SaetCivilstand(m, 1, true);
    m.Stamdata.SetNavn(2, "Hanne Hansen");
    m.Stamdata.SetAdresse1(2, "Vej 2");
    m.Stamdata.SetPostNr(2, 8000);
    m.Stamdata.SetPostBy(2, "Aarhus C");
    NyVirk(m, 2, "Smedien");
  }
};

TEST_F(PrPerson, SavedSurplusOfDisposedBusinessesCountsFromOneKrone) {
  // The order matters: 1.0 sets the flag, and 0.4 must then clear it again. The number of
  // businesses stays 0 in both rounds, so the flag cannot be derived from that number alone.
  for (const auto& [beloeb, harVirk] : {std::pair{1.0, true}, std::pair{0.4, false}}) {
    m.Person(1)[P::OpOvPriAfs][OpOvType::OpOv30] = beloeb;
    OpdaterVirkPrPerson(m);
    EXPECT_EQ(m.Person(1)[P::PersonHarVirks], harVirk) << beloeb;
    EXPECT_EQ(m.Person(1)[P::AntalVirk], 0);
  }
  EXPECT_TRUE(m.Person(2)[P::PersonHarVirks]);
  EXPECT_EQ(m.Person(2)[P::AntalVirk], 1);
  const VirkRecType& v = m.Data.Virk(1);
  EXPECT_EQ(v[VirkRecType::EjerAdr1], "Hanne Hansen");
  EXPECT_EQ(v[VirkRecType::EjerAdr2], "Vej 2");
  // The third address line joins the postal number and the town from the master data.
  EXPECT_EQ(v[VirkRecType::EjerAdr3], "8000 Aarhus C");
  EXPECT_EQ(v[VirkRecType::VirkAdr1], "Smedien");
}

TEST_F(PrPerson, APersonWithoutBusinessesKeepsOnlyItsCapitalIncome) {
  Visning<InputType> input = m.Person(1)[P::Input];
  input[InputType::KapIndk] = 11.0;
  input[InputType::KapIndkSkib] = 12.0;
  input[InputType::Renteind] = 13.0;
  // Shows that the group is cleared as a whole and not field by field, as a byte outside the named
  // fields would otherwise survive.
  input.Bytes()[1100] = 9;  // an unnamed byte
  m.Person(1)[P::OverDisp][OverDispType::VPers] = 14.0;
  OpdaterVirkPrPerson(m);
  EXPECT_TRUE(m.Person(1)[P::OverDispOK]);
  EXPECT_EQ(m.Person(1)[P::OverDisp][OverDispType::VPers], 0.0);
  // The expected group starts as zeros and gets the two capital amounts; comparing all its bytes
  // catches anything else left behind, such as the 13.0 of interest.
  GruppeBytes<InputType> forventet{};
  const Visning<InputType> f{forventet};
  f[InputType::KapIndk] = 11.0;
  f[InputType::KapIndkSkib] = 12.0;
  EXPECT_TRUE(std::equal(forventet.begin(), forventet.end(), input.Bytes().begin()));
}

TEST_F(PrPerson, InterestOfTheMainFiguresGoesToTheOwnersTotals) {
  VirkRecType& v = m.Data.Virk(1);
  // The sign changes on the way: -1000 in the main figures becomes 1000 of interest paid, while
  // the positive 500 becomes interest received.
  v[VirkRecType::HovedTal][H::VResOpg4] = -1000.0;
  v[VirkRecType::HovedTal][H::VResOpg5] = 500.0;
  v[VirkRecType::HovedTal][H::VResOpg1] = 7.0;
  BeregnVirkTotaler(m);
  const KonstVisning<InputType> input = m.Person(2)[P::Input];
  EXPECT_EQ(input[InputType::Renteind], 500.0);
  EXPECT_EQ(input[InputType::Renteud], 1000.0);
  // 7 - 1000 + 500 = -493: the total keeps the signs of the single figures.
  EXPECT_EQ(input[InputType::HovedTal][H::VResTotal1], -493.0);
  EXPECT_EQ(m.Person(1)[P::Input][InputType::Renteud], 0.0);
}

TEST_F(PrPerson, AForeignBusinessHasNoGiftsToCulture) {
  VirkRecType& v = m.Data.Virk(1);
  v[VirkRecType::Udenlandsk] = true;
  // With the form in use the main figures are taken from it, so the 1000 entered as
  // DriftsResultat1 comes out as VResOpg1.
  v[VirkRecType::Skema569] = 2;
  v[VirkRecType::S569][S::GaverKultur] = 300.0;
  v[VirkRecType::S569][S::DriftsResultat1] = 1000.0;
  BeregnVirkTotaler(m);
  // The amount is removed from the form itself, not just left out of the sum.
  EXPECT_EQ(v[VirkRecType::S569][S::GaverKultur], 0.0);
  EXPECT_EQ(v[VirkRecType::HovedTal][H::GaverKultur], 0.0);
  EXPECT_EQ(v[VirkRecType::HovedTal][H::VResOpg1], 1000.0);

  // A domestic one keeps them, in the form's sum and in the main figures.
  v[VirkRecType::Udenlandsk] = false;
  // Has to be entered again, because the run as a foreign business set it to 0 in the record.
  v[VirkRecType::S569][S::GaverKultur] = 300.0;
  BeregnVirkTotaler(m);
  // The form's sum is 1000 + 300, but VResOpg1 stays at 1000: the gifts have a main figure of
  // their own.
  EXPECT_EQ(v[VirkRecType::S569][S::Sum2], 1300.0);
  EXPECT_EQ(v[VirkRecType::HovedTal][H::GaverKultur], 300.0);
  EXPECT_EQ(v[VirkRecType::HovedTal][H::VKontOgGaver], 300.0);
  EXPECT_EQ(v[VirkRecType::HovedTal][H::VResOpg1], 1000.0);
}

TEST(VirkFelter, TheSumsOfTheBusinessForm) {
  VirkRecType v;
  Visning<S569Type> s = v[VirkRecType::S569];
  // Every line gets its own amount, so a line that is left out or added with the wrong sign
  // changes the sum.
  for (int n = 1; n <= 11; ++n) s[S::DriftsResultat(n)] = 100.0 * n;
  s[S::AndKapIndk] = 1;
  for (int n = 2; n <= 14; ++n) s[S::SkatResultat(n)] = 10.0;
  for (int n = 1; n <= 10; ++n) s[S::DriftEgenKap(n)] = 1000.0 * n;
  s[S::SkatEgenKap2] = 5;
  s[S::KapitalPost1] = 3;
  s[S::KapitalPost5] = 2;
  BeregnVirkFelter(v);
  // 100 - (200 + ... + 700) + 800 - 900 + 1000 - 1100 + 1
  EXPECT_EQ(s[S::Sum1], -2799.0);
  EXPECT_EQ(s[S::SkatResultat1], 700.0);
  // The loop entered 10 here; the calculation replaces it with 0.
  EXPECT_EQ(s[S::SkatResultat3], 0.0);
  // Sum1 + 700 - 10 + 0 + 11 x 10
  EXPECT_EQ(s[S::Sum2], -1999.0);
  EXPECT_EQ(s[S::AktiverIalt], 15000.0);
  EXPECT_EQ(s[S::Sum3], 15000.0 - 40000.0);
  // The negative equity of 25,000 brings the liabilities back to 15,000, equal to the assets.
  EXPECT_EQ(s[S::PassiverIalt], 40000.0 - 25000.0);
  EXPECT_EQ(s[S::SkatEgenKap1], 1000.0);
  EXPECT_EQ(s[S::SkatEgenKap8], 7000.0);
  EXPECT_EQ(s[S::Sum4], -25000.0 - 1000.0 + 5.0 + 7000.0);
  // Carried over from Sum1, so the sums of the result must be ready before the capital items.
  EXPECT_EQ(s[S::KapitalPost2], -2799.0);
  EXPECT_EQ(s[S::Sum5], 3.0 - 2799.0 - 2.0);
  EXPECT_EQ(s[S::Afstem], -25000.0);
}

TEST(NulstilPersonBeregning, KeepsTheReservesOnlyUnderKAO) {
  VirkModul m;
  SaetCivilstand(m, 1, true);
  for (int p = 1; p <= 2; ++p) {
    // One person under each scheme in the same run shows that the choice is made per person.
    m.Person(p)[P::UseVOiAar] = p == 1 ? kKAO : kVSO;
    Visning<OverDispType> od = m.Person(p)[P::OverDisp];
    od[OverDispType::Konj] = 1000;
    od[OverDispType::KonjHaev][KonjType::Konj30] = 100;
    od[OverDispType::VMedArb] = 7;
    od[OverDispType::VPers] = 8;
    m.Person(p)[P::OverDispOK] = true;
  }
  NulstilPersonBeregning(m);
  for (int p = 1; p <= 2; ++p) {
    const KonstVisning<OverDispType> od = m.Person(p)[P::OverDisp];
    EXPECT_EQ(od[OverDispType::Konj], p == 1 ? 1000 : 0) << p;
    // Only the 30 percent class was entered: the 100 in the sum is worked out during the reset.
    EXPECT_EQ(od[OverDispType::KonjHaev][KonjType::KonjSum], p == 1 ? 100 : 0) << p;
    // The amount for the working spouse stays under both schemes, while VPers and the OK flag are
    // reset.
    EXPECT_EQ(od[OverDispType::VMedArb], 7);
    EXPECT_EQ(od[OverDispType::VPers], 0);
    EXPECT_FALSE(m.Person(p)[P::OverDispOK]);
  }
}

TEST(VisAendretVaerdi, NamesThePersonAndBothAmounts) {
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope(ui);
  VisAendretVaerdi("Ønsket personlig indkomst", 1, 150000, 1234567.4);
  ASSERT_EQ(ui.shown.size(), 1u);
  // Amounts are shown in whole kroner with dots between thousands, so 1234567.4 loses its
  // decimals. Both lines are padded to 20 characters to make the amounts end in the same column.
  EXPECT_EQ(testutil::Linjer(ui.shown[0].text),
            (std::vector<std::string>{"Person 1", "Ønsket personlig indkomst", "er ændret",
                                      "fra          150.000", "til        1.234.567"}));
}

}  // namespace
}  // namespace quarel::business
