/*
 * Checks how a negative share tax, a negative business tax and negative share tax of earlier years
 * are set off against other taxes. A test fills the result and work records of one Beregning,
 * clears the postings with NulstilModregninger, runs one or all three steps, and compares the
 * postings, the amounts moved between spouses and the rest carried forward. The steps work on the
 * same Beregning, so each sees what the earlier ones used. The last test calls BeregnRestSkatter
 * alone.
 */
#include <gtest/gtest.h>

#include "taet.h"
#include "tax_calc/run/share_tax_setoff.h"

namespace quarel::tax_calc {
namespace {

using test::Taet;

class AktieskatModregning : public testing::Test {
 protected:
  // The three steps in the driver's order.
  void AlleTrin() {
    // The clearing has to come first: run later, it would wipe postings that the next steps build
    // on.
    NulstilModregninger(a);
    ModregnNegativAktieskat(b);
    ModregnNegativVirksomhedsskat(b);
    ModregnTidligereAktieskat(b);
  }
  // Block 1 holds the postings of the negative share tax, block 2 those of the business tax and
  // block 3 those of earlier years.
  const ModregningBlok& Poster(int p, int blok) const { return a.ModregningPoster[p][blok]; }

  Beregning b;
  // Both references point into b, so b must stay declared above them; members are initialised in
  // the order of declaration.
  BeregnArbejdsRec& a = b.Arbejd;
  ResultatRec& r3 = b.R3;
};

TEST_F(AktieskatModregning, NothingNegativeSetsNothingOff) {
  r3[1].IndkomstSkat = 50'000;
  a.AktieskatHoejEfterDeling[1] = 3'000;
  b.PersonGrundlag.Felt0364Grundlag[1] = 2'000;
  AlleTrin();
  for (int p = 1; p <= 2; ++p) {
    // Whole blocks are compared with a default one, so a stray posting against any target shows.
    for (int blok = 1; blok <= 4; ++blok) EXPECT_EQ(Poster(p, blok), ModregningBlok{});
    EXPECT_EQ(a.ModregningIAlt[p], 0);
    EXPECT_EQ(r3[p].AktSkatTidl, 0);
    EXPECT_EQ(r3[p].AktSkatOverf, 0);
    EXPECT_EQ(r3[p].AktSkatFremf, 0);
    EXPECT_EQ(r3[p].ModregningIndkomstSkat, 0);
    EXPECT_EQ(r3[p].NegativVirkSkatRest, 0);
  }
}

TEST_F(AktieskatModregning, ANegativeShareTaxBeyondAllTargetsIsCarriedForward) {
  // Final tax: the property value tax counts with the income tax.
  b.SkatRec.SetToggle("2901", 1, 1);
  a.AktieskatHoejEfterDeling[1] = -10'000;
  r3[1].IndkomstSkat = 3'000;
  r3[1].EjdSkat = 500;
  b.PersonGrundlag.Felt0364Grundlag[1] = 1'000;
  b.Summer.Saet(sum::Sum111, 1, 1, 2'500);
  NulstilModregninger(a);
  ModregnNegativAktieskat(b);
  // 3,500 income tax, 1,000 of field 0364, then 2,500 x 0.4 = 1,000 from the pool; 4,500 is left.
  EXPECT_EQ(Poster(1, 1).Egen[MaalIndkomstSkat], 3'500);
  EXPECT_EQ(Poster(1, 1).Egen[MaalFelt0364], 1'000);
  EXPECT_EQ(a.ModregningIAlt[1], 1'000);
  EXPECT_NEAR(r3[1].ModregningIndkomstSkat, 1'000, Taet);
  EXPECT_NEAR(r3[1].Pulje111Anvendt, 2'500, Taet);
  // The 2,500 used is also taken out of the pool itself, so it cannot be used twice.
  EXPECT_NEAR(b.Summer(sum::Sum111, 1, 1), 0, Taet);
  EXPECT_EQ(r3[1].AktSkatFremf, 4'500);
  EXPECT_EQ(r3[1].AktSkatOverf, 0);
}

TEST_F(AktieskatModregning, ASpousesUnusedNegativeShareTaxLowersTheOthersIncomeTax) {
  b.Param.Sambeskatning = 1;
  a.AktieskatHoejEfterDeling[1] = -4'000.4;
  r3[1].IndkomstSkat = 1'000;
  r3[2].IndkomstSkat = 10'000;
  NulstilModregninger(a);
  ModregnNegativAktieskat(b);
  EXPECT_NEAR(Poster(1, 1).Egen[MaalIndkomstSkat], 1'000, Taet);
  EXPECT_NEAR(Poster(2, 1).FraAegtefaelle[MaalIndkomstSkat], 3'000.4, Taet);
  // Moved amounts are rounded.
  EXPECT_EQ(r3[1].AktSkatOverf, 3'000);
  // A transfer is positive at the spouse who gives and negative at the one who receives: 4,000.4
  // less the own 1,000 leaves 3,000.4, moved as 3,000.
  EXPECT_EQ(r3[2].AktSkatOverf, -3'000);
  EXPECT_EQ(r3[1].AktSkatFremf, 0);
}

TEST_F(AktieskatModregning, TheSurvivorOfAnUndividedEstateCarriesTheRestForward) {
  b.Param.Sambeskatning = 1;
  b.Param.UskiftetBo = 1;
  b.Param.EfterlevendePerson = 2;
  b.Param.AfdoedPerson = 1;
  a.AktieskatHoejEfterDeling[1] = -2'000;
  r3[2].IndkomstSkat = 500;
  NulstilModregninger(a);
  ModregnNegativAktieskat(b);
  EXPECT_EQ(Poster(2, 1).FraAegtefaelle[MaalIndkomstSkat], 500);
  // The 500 is posted as coming from the spouse, yet no transfer is recorded in an undivided
  // estate. The remaining 2,000 - 500 = 1,500 appears on person 2, the survivor, though the
  // negative tax was person 1's.
  EXPECT_EQ(r3[1].AktSkatOverf, 0);
  EXPECT_EQ(r3[2].AktSkatOverf, 0);
  EXPECT_EQ(r3[1].AktSkatFremf, 0);
  EXPECT_EQ(r3[2].AktSkatFremf, 1'500);
}

TEST_F(AktieskatModregning, ANegativeBusinessTaxStaysWithThePerson) {
  b.Param.Sambeskatning = 1;
  // Business-tax lines -3,000 and +500: 2,500 to set off. The income tax without the negative lines is
  // -2,000 + 2,500 = 500; then 300 of field 0364 and 800 of high-rate share tax; never the low-rate
  // share tax, never the spouse.
  r3[1].VirkSkat1 = -3'000;
  r3[1].VirkSkat2 = 500;
  r3[1].IndkomstSkat = -2'000;
  b.PersonGrundlag.Felt0364Grundlag[1] = 300;
  a.AktieskatHoejEfterDeling[1] = 800;
  a.AktieskatLavIalt[1] = 5'000;
  r3[2].IndkomstSkat = 40'000;
  NulstilModregninger(a);
  ModregnNegativVirksomhedsskat(b);
  EXPECT_EQ(Poster(1, 2).Egen[MaalIndkomstSkat], 500);
  EXPECT_EQ(Poster(1, 2).Egen[MaalFelt0364], 300);
  EXPECT_EQ(Poster(1, 2).Egen[MaalAktieskatH], 800);
  EXPECT_EQ(Poster(1, 2).Egen[MaalAktieskatL], 0);
  EXPECT_EQ(Poster(2, 2), ModregningBlok{});
  // Of the 500, 300 and 800 set off, this total equals the 300 of field 0364 alone.
  EXPECT_EQ(a.ModregningIAlt[1], 300);
  // 2,500 - 500 - 300 - 800 = 900 is left over, although the low-rate share tax and the spouse's
  // income tax would have had room for it.
  EXPECT_EQ(r3[1].NegativVirkSkatRest, 900);
}

TEST_F(AktieskatModregning, EarlierNegativeShareTaxIsRoundedDownAndSharedWithTheSpouse) {
  b.Param.Sambeskatning = 1;
  b.PersonGrundlag.TidligereAktieskatGrundlag[1] = 1'234.9;
  r3[1].IndkomstSkat = 1'000;
  r3[2].IndkomstSkat = 100;
  NulstilModregninger(a);
  ModregnTidligereAktieskat(b);
  // 1,234.9 is entered as a positive amount and stored as -1,234. Of it 1,000 goes to the own
  // income tax and 100 to the spouse's, which leaves 134.
  EXPECT_EQ(r3[1].AktSkatTidl, -1'234);
  EXPECT_EQ(Poster(1, 3).Egen[MaalIndkomstSkat], 1'000);
  EXPECT_EQ(Poster(2, 3).FraAegtefaelle[MaalIndkomstSkat], 100);
  EXPECT_EQ(r3[1].AktSkatOverf, 100);
  EXPECT_EQ(r3[2].AktSkatOverf, -100);
  EXPECT_EQ(r3[1].AktSkatFremf, 134);
}

TEST_F(AktieskatModregning, EachStepStartsFromWhatTheEarlierStepsLeft) {
  a.AktieskatHoejEfterDeling[1] = -600;
  r3[1].IndkomstSkat = 1'000;
  b.PersonGrundlag.TidligereAktieskatGrundlag[1] = 700;
  AlleTrin();
  EXPECT_EQ(Poster(1, 1).Egen[MaalIndkomstSkat], 600);
  // The first step took 600 of the 1,000 income tax, so only 400 of the 700 from earlier years
  // fits and 300 is carried forward.
  EXPECT_EQ(Poster(1, 3).Egen[MaalIndkomstSkat], 400);
  EXPECT_EQ(r3[1].AktSkatTidl, -700);
  EXPECT_EQ(r3[1].AktSkatFremf, 300);
}

// Mode 1 takes only a negative business tax out of the income tax: 5,000 stays 5,000 at +1,000 but
// becomes 6,000 at -1,000. Mode 2 takes it out whatever its sign, giving 4,000 or 6,000. The
// low-rate share tax comes from AktieskatLavIalt (-500) in mode 1 and from AktieskatLavI (-300) in
// mode 2.
TEST(BeregnRestSkatter, TheModesTreatBusinessTaxAndLowRateShareTaxDifferently) {
  const struct {
    int mode;
    double virk;  // VirkSkat1 + VirkSkat2
    double restIndkomstSkat, negativL;
  } tilfaelde[] = {
      {1, 1'000, 5'000, -500},
      {1, -1'000, 6'000, -500},
      {2, 1'000, 4'000, -300},
      {2, -1'000, 6'000, -300},
  };
  for (const auto& t : tilfaelde) {
    Beregning b;
    b.R3[1].IndkomstSkat = 5'000;
    b.R3[1].VirkSkat1 = t.virk;
    b.Arbejd.AktieskatLavI[1] = -300;
    b.Arbejd.AktieskatLavIalt[1] = -500;
    const PersonPar<RestSkatter> rest = BeregnRestSkatter(t.mode, b);
    SCOPED_TRACE(testing::Message() << "mode " << t.mode << ", business tax " << t.virk);
    EXPECT_EQ(rest[1].RestIndkomstSkat, t.restIndkomstSkat);
    EXPECT_EQ(rest[1].NegativAktieskatL, t.negativL);
    EXPECT_EQ(rest[1].PositivAktieskatL, 0);
  }
}

}  // namespace
}  // namespace quarel::tax_calc
