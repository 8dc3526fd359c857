#include <gtest/gtest.h>

#include "taet.h"
#include "tax_calc/core/carried_deficits.h"

namespace quarel::tax_calc {
namespace {

using test::Taet;
constexpr std::uint8_t AarIdx2014 = 7;

class FremfoertUnderskud : public testing::Test {
 protected:
  void Felt(const char* kode, int p, double beloeb) { b.SkatRec.SetBeloeb(kode, p, 1, beloeb); }
  void Sum(int gruppe, int p, double beloeb) { b.Summer.Saet(gruppe, p, 1, beloeb); }
  void Koer(int art) {
    BeregnFremfoertUnderskud(b, art, AarIdx2014, [this](const Beregning&, int p) { return forretning[p]; });
  }
  // The entries of a kind and person: new deficit, earlier one left, brought forward, debt settlement,
  // available, used.
  void Forvent(int art, int p, double ny, double rest, double tidligere, double gaeld, double raadighed,
               double anvendt) {
    const FremfoertUnderskudRec& f = b.FremfoertUnderskud;
    SCOPED_TRACE(testing::Message() << "kind " << art << ", person " << p);
    EXPECT_NEAR(f.UnderskudFremfoert[art][1][p], ny, Taet);
    EXPECT_NEAR(f.UnderskudFremfoert[art][2][p], rest, Taet);
    EXPECT_NEAR(f.UnderskudTidligereAar[art][p], tidligere, Taet);
    EXPECT_NEAR(f.GaeldssaneringReduktion[art][p], gaeld, Taet);
    EXPECT_NEAR(f.UnderskudTilRaadighed[art][p], raadighed, Taet);
    EXPECT_NEAR(f.UnderskudAnvendt[art][p], anvendt, Taet);
  }

  Beregning b;
  PersonPar<double> forretning;
};

TEST_F(FremfoertUnderskud, TaxableIncome) {
  const struct {
    double rest, sum44, felt0454, sum107;
    double ny, tilbage, raadighed, anvendt;
  } tilfaelde[] = {
      {0, 0, 0, 0, 0, 0, 0, 0},
      // The remaining deficit above derived sum 44 is new; nothing of the earlier one is used.
      {30'000, 10'000, 50'000, 0, 20'000, 50'000, 50'000, 0},
      // Derived sum 44 beyond the remaining deficit uses the earlier deficit, here all of it.
      {5'000, 12'000, 4'000, 0, 0, 0, 4'000, 4'000},
      {0, 20'000, 30'000, 5'000, 0, 5'000, 25'000, 20'000},
      // A debt-settlement reduction larger than the deficit.
      {0, 20'000, 1'000, 3'000, 0, -2'000, -2'000, 0},
  };
  for (const auto& t : tilfaelde) {
    b.R3[1].RestPersonfradrag = t.rest;
    b.PersonGrundlag.Sum44[1] = t.sum44;
    Felt("0454", 1, t.felt0454);
    Sum(sum::Sum107, 1, t.sum107);
    Koer(1);
    Forvent(1, 1, t.ny, t.tilbage, t.felt0454, t.sum107, t.raadighed, t.anvendt);
    Forvent(1, 2, 0, 0, 0, 0, 0, 0);
  }
}

TEST_F(FremfoertUnderskud, PersonalIncome) {
  b.R3[1].NegPersIndk = 8'000;
  b.R3[1].PuljeBrugtPersonligRes = 1'000;
  b.R3[1].PuljeBrugtKapitalRes = 2'000;
  Felt("0455", 1, 2'500);
  Koer(2);
  Forvent(2, 1, 8'000, 0, 2'500, 0, 2'500, 2'500);
}

TEST_F(FremfoertUnderskud, TheContributionBaseNeverCarriesMoreThanPersonalIncome) {
  // Kind 2 first: a new deficit of 8,000 and nothing left of the earlier one.
  b.R3[1].NegPersIndk = 8'000;
  Koer(2);
  // Kind 3: a business loss of 12,000 and 6,000 brought forward, of which 1,000 is used.
  forretning[1] = -12'000;
  Felt("0467", 1, 6'000);
  Sum(sum::Fordelt467, 1, 1'000);
  Koer(3);
  Forvent(3, 1, 8'000, 0, 6'000, 0, 6'000, 1'000);
  // 12,000 - 8,000, then 5,000 - 0: the last origin that exceeded.
  EXPECT_NEAR(b.FremfoertUnderskud.UnderskudIkkeAnvendeligt[3][1], 5'000, Taet);
}

TEST_F(FremfoertUnderskud, ShareTaxOfThisYearCarriedForward) {
  // Negative share tax of 2,000, of which 500 went against the pool and 1,500 was carried forward.
  b.R3[1].AktieskatH = -2'000;
  b.R3[1].ModregningIndkomstSkat = 500;
  b.R3[1].AktSkatFremf = 1'500;
  Koer(5);
  Forvent(5, 1, 1'500, 0, 0, 0, 0, 0);
}

TEST_F(FremfoertUnderskud, ShareTaxOfEarlierYearsUsedAndLeft) {
  // 5,000.90 brought forward is available as 5,000 (truncated); 3,800 was used and 1,200 carried on.
  Felt("0576", 1, 5'000.9);
  b.R3[1].AktSkatTidl = -5'000;
  b.R3[1].AktSkatFremf = 1'200;
  Koer(5);
  Forvent(5, 1, 0, 1'200, 5'000.9, 0, 5'000, 3'800);
}

TEST_F(FremfoertUnderskud, ShareTaxDebtSettlementAtTheDistributionRate) {
  Felt("0576", 1, 10'000);
  Sum(sum::Sum109, 1, 1'000);
  Koer(5);
  // 1,000 x 0.4 is set against the 10,000.
  Forvent(5, 1, 0, 9'600, 10'000, 400, 9'600, 0);
}

TEST_F(FremfoertUnderskud, TheResearcherSchemeCapsOnlyTheNewDeficit) {
  b.Param.Sambeskatning = 1;
  b.Param.Forskerordning[2] = 2;
  // Person 1 under the spouse's scheme: the new deficit 20,000 is capped at derived sum 222 (5,000).
  b.R3[1].RestPersonfradrag = 20'000;
  Sum(sum::ForskerAndelKopi, 1, 5'000);
  // Person 2: derived sum 44 uses the earlier deficit whatever the cap.
  b.PersonGrundlag.Sum44[2] = 3'000;
  Felt("0454", 2, 10'000);
  Koer(1);
  Forvent(1, 1, 5'000, 0, 0, 0, 0, 0);
  Forvent(1, 2, 0, 7'000, 10'000, 0, 10'000, 3'000);

  b.R3[1].NegPersIndk = 9'000;
  Sum(sum::ForskerAndel2Kopi, 1, 4'000);
  Koer(2);
  Forvent(2, 1, 4'000, 0, 0, 0, 0, 0);
}

TEST_F(FremfoertUnderskud, TheSurvivorOfAnUndividedEstateCarriesBothPersonsDeficits) {
  b.Param.UskiftetBo = 1;
  b.Param.EfterlevendePerson = 2;
  b.Param.AfdoedPerson = 1;
  b.R3[1].RestPersonfradrag = 3'000;
  Felt("0454", 1, 2'000);
  b.R3[2].RestPersonfradrag = 1'000;
  Felt("0454", 2, 500);
  Koer(1);
  const FremfoertUnderskudRec& f = b.FremfoertUnderskud;
  EXPECT_EQ(f.UnderskudFremfoert[1][1][2], 4'000);
  EXPECT_EQ(f.UnderskudFremfoert[1][2][2], 2'500);
  EXPECT_EQ(f.UnderskudFremfoert[1][1][1], 0);
  EXPECT_EQ(f.UnderskudFremfoert[1][2][1], 0);
  // The other entries stay with each person.
  EXPECT_EQ(f.UnderskudTilRaadighed[1][1], 2'000);
  // The deceased person's 5,000 moved: negative on the survivor, positive on the deceased person.
  EXPECT_EQ(b.R3[2].UnderskudOverfoertVedDoed, -5'000);
  EXPECT_EQ(b.R3[1].UnderskudOverfoertVedDoed, 5'000);
  EXPECT_EQ(b.R2[2].UnderskudOverfoertVedDoed, -5'000);
  EXPECT_EQ(b.R2[1].UnderskudOverfoertVedDoed, 5'000);

  // Personal income is merged the same way, without the moved amount.
  b.R3[1].NegPersIndk = 700;
  Koer(2);
  EXPECT_EQ(f.UnderskudFremfoert[2][1][2], 700);
  EXPECT_EQ(f.UnderskudFremfoert[2][1][1], 0);
  EXPECT_EQ(b.R3[2].UnderskudOverfoertVedDoed, -5'000);
}

TEST_F(FremfoertUnderskud, KindFourClearsKindsFourAndSix) {
  FremfoertUnderskudRec& f = b.FremfoertUnderskud;
  for (int k : {4, 6}) {
    f.UnderskudFremfoert[k][1][1] = 1;
    f.UnderskudTidligereAar[k][2] = 2;
    f.UnderskudAnvendt[k][1] = 3;
  }
  Koer(4);
  EXPECT_EQ(f, FremfoertUnderskudRec{});
}

}  // namespace
}  // namespace quarel::tax_calc
