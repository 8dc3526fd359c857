#include <gtest/gtest.h>

#include "base/dates.h"
#include "base/settings.h"
#include "base/sys_ini.h"
#include "base/sys_regi.h"
#include "support/isolated_folders.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/tables/calc_type.h"

namespace quarel::tax_calc {
namespace {

TEST(Beregningstype, KeptInFields2901And2903) {
  Beregning b;
  EXPECT_EQ(HentBeregningstype(b), 0);
  SaetBeregningstype(b, Forskudsskat);
  EXPECT_EQ(HentBeregningstype(b), 2);
  EXPECT_EQ(b.SkatRec.Toggle("2901", 1), 2);
  EXPECT_EQ(b.SkatRec.Toggle("2901", 2), 2);
  b.SkatRec.SetToggle("2901", 2, 1);
  EXPECT_EQ(HentBeregningstype(b), 2);  // person 1's byte decides

  EXPECT_TRUE(SkalSpoergeOmSlutskat(b));
  SaetSpoergOmSlutskat(b, false);
  EXPECT_EQ(b.SkatRec.Toggle("2903", 1), 1);
  EXPECT_FALSE(SkalSpoergeOmSlutskat(b));
  SaetSpoergOmSlutskat(b, true);
  EXPECT_TRUE(SkalSpoergeOmSlutskat(b));
}

// The user's default calculation type: registry first, then the program's ini file, then the default.
class BeregningstypeIndstilling : public ::testing::Test {
 protected:
  static std::string Noegle() { return base::SettingsRegKey(2, "Quarel:Zori 2014 Skattemodul", "Beregningstype"); }
  static bool IRegistret(const char* navn) { return base::RegDBValueExists(0, Noegle(), navn); }
  testing::IsolatedFolders mapper;
};

TEST_F(BeregningstypeIndstilling, DefaultsWithoutSettings) {
  EXPECT_EQ(SkattemodulProgramNavn(), "Quarel:Zori 2014 Skattemodul");
  EXPECT_EQ(LaesBeregningstype(), Forskudsskat);
  EXPECT_TRUE(LaesKontrolBeregningstype());
}

TEST_F(BeregningstypeIndstilling, TheIniFileWhenTheRegistryHasNoValue) {
  base::IniWriteBool("", "Beregningstype", "Slutskat", true);
  base::IniWriteBool("", "Beregningstype", "Kontroller", false);
  EXPECT_EQ(LaesBeregningstype(), Slutskat);
  EXPECT_FALSE(LaesKontrolBeregningstype());

  // Storing what is already read writes nothing.
  GemBeregningstype(Slutskat);
  GemKontrolBeregningstype(false);
  EXPECT_FALSE(IRegistret("Slutskat"));
  EXPECT_FALSE(IRegistret("Kontroller"));

  // A change goes to the registry only, which is read first from then on.
  GemBeregningstype(Forskudsskat);
  GemKontrolBeregningstype(true);
  EXPECT_TRUE(IRegistret("Slutskat"));
  EXPECT_EQ(LaesBeregningstype(), Forskudsskat);
  EXPECT_TRUE(LaesKontrolBeregningstype());
  EXPECT_TRUE(base::IniReadBool("", "Beregningstype", "Slutskat", false));
  EXPECT_FALSE(base::IniReadBool("", "Beregningstype", "Kontroller", true));
}

TEST_F(BeregningstypeIndstilling, ChangingTheDefaultToFinalTax) {
  GemBeregningstype(Slutskat);
  EXPECT_TRUE(base::ReadBoolFromRegDB(0, Noegle(), "Slutskat", false));
  EXPECT_EQ(LaesBeregningstype(), Slutskat);
  GemKontrolBeregningstype(false);
  EXPECT_FALSE(LaesKontrolBeregningstype());
}

class EjerperiodeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    b.Stamdata.SetRegnskPerFra(Dag(1, 4));
    b.Stamdata.SetRegnskPerTil(Dag(31, 12));
    b.Stamdata.SetSkplStart(2, Dag(1, 2));
    b.Stamdata.SetSkplSlut(2, Dag(30, 11));
  }
  static std::uint16_t Dag(int d, int m) { return static_cast<std::uint16_t>(base::DMYToDayNo(d, m, 2014)); }
  Beregning b;
};

TEST_F(EjerperiodeTest, OwnedPeriodWithinTheAccountingPeriod) {
  const struct {
    std::uint16_t start, slut, startDato, slutDato;
    bool medStart, medSlut;
    std::uint16_t fra, til;
  } tilfaelde[] = {
      // Not bought or sold in the year: the accounting period.
      {Dag(1, 6), Dag(1, 9), 0, 0, false, false, Dag(1, 4), Dag(31, 12)},
      // Bought on 1 June: from the day after.
      {Dag(1, 6), 0, 0, 0, true, false, Dag(2, 6), Dag(31, 12)},
      // A later date given: the day after it.
      {Dag(1, 6), 0, Dag(10, 6), 0, true, false, Dag(11, 6), Dag(31, 12)},
      // A date not after the purchase counts as none.
      {Dag(1, 6), 0, Dag(1, 6), 0, true, false, Dag(2, 6), Dag(31, 12)},
      {Dag(1, 6), 0, 65535, 0, true, false, Dag(2, 6), Dag(31, 12)},
      // Never before the accounting period.
      {Dag(1, 2), 0, 0, 0, true, false, Dag(1, 4), Dag(31, 12)},
      // Sold on 1 September; an earlier date given; a date not before the sale counts as none.
      {0, Dag(1, 9), 0, 0, false, true, Dag(1, 4), Dag(1, 9)},
      {0, Dag(1, 9), 0, Dag(15, 8), false, true, Dag(1, 4), Dag(15, 8)},
      {0, Dag(1, 9), 0, Dag(2, 9), false, true, Dag(1, 4), Dag(1, 9)},
      // Never after the accounting period.
      {0, 65535, 0, 0, false, true, Dag(1, 4), Dag(31, 12)},
  };
  for (const auto& t : tilfaelde) {
    const Ejerperiode e = HentEjerperiode(b, 2, t.start, t.slut, t.startDato, t.slutDato, t.medStart, t.medSlut);
    EXPECT_EQ(e.Fra, t.fra) << t.start << " " << t.slut;
    EXPECT_EQ(e.Til, t.til) << t.start << " " << t.slut;
    EXPECT_EQ(e.RegnFra, Dag(1, 4));
    EXPECT_EQ(e.RegnTil, Dag(31, 12));
    EXPECT_EQ(e.SkplFra, Dag(1, 2));
    EXPECT_EQ(e.SkplTil, Dag(30, 11));
  }
}

}  // namespace
}  // namespace quarel::tax_calc
