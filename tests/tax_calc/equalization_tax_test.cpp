/*
 * Checks the equalization tax of 2014: 6 % of the part of a person's base that lies above 369,400.
 * Koersel fills one person's slot, then BeregnUdligningsskat computes the tax and the
 * specification lines in the work record. The tests go from a single person, through a fixed
 * amount that replaces the pension base, to a spouse whose unused threshold is transferred. A new
 * Beregning for each case keeps amounts from carrying over.
 */
#include "tax_calc/run/equalization_tax.h"

#include <gtest/gtest.h>

#include "run_fixture.h"

namespace quarel::tax_calc {
namespace {

// A run of 2014 with a person's personal base (no top-tax addition) and pension base.
Beregning& Koersel(Beregning& b, int p, double grundlag, double pension, double tillaeg = 0) {
  b.Arbejd.AarIdx = 7;
  b.Arbejd.PersonligIndkomstGrundlag[p] = grundlag;
  b.PersonGrundlag.UdligningPension[p] = pension;
  b.PersonGrundlag.UdligningTillaeg[p] = tillaeg;
  return b;
}

TEST(BeregnUdligningsskat, SixPerCentAboveThe2014Threshold) {
  struct Tilfaelde {
    double grundlag, pension, tillaeg, skat;
  };
  // 379,400 is 10,000 above the threshold, hence 600. In the third case 300,000 alone would cap
  // the base below the threshold; with the addition the cap is 400,000 and no longer binds.
  for (const Tilfaelde& t : {Tilfaelde{500'000, 369'400, 0, 0},
                             {500'000, 379'400, 0, 600},
                             {300'000, 379'400, 100'000, 600},  // the income with the addition caps the base
                             {-50'000, 379'400, 10'000, 0}}) {  // a negative income gives no base
    Beregning b;
    Koersel(b, 1, t.grundlag, t.pension, t.tillaeg);
    BeregnUdligningsskat(b, 1);
    EXPECT_NEAR(b.Arbejd.Udligningsskat[1], t.skat, 1e-9) << t.grundlag << " " << t.pension;
  }
}

TEST(BeregnUdligningsskat, Field0318ReplacesTheBaseForThePersonInTheSlot) {
  struct Tilfaelde {
    int personMode;
    int personMedFelt2117;
    double skat;
  };
  // Slot 1 holds person 2 when the run computes person 2 alone.
  for (const Tilfaelde& t : {Tilfaelde{1, 1, 600}, {1, 2, 0}, {2, 2, 600}, {2, 1, 0}}) {
    Beregning b;
    Koersel(b, 1, 500'000, 0);
    b.PersonGrundlag.UdligningFastBeloeb[1] = 379'400;
    // The mark is stored under the person's own number but the amount under the slot, so the two
    // differ when person 2 is computed alone. With the mark on the other person the pension base
    // of 0 stands and there is no tax.
    b.SkatRec.SetJaNej("2117", t.personMedFelt2117, 1);
    BeregnUdligningsskat(b, t.personMode);
    EXPECT_NEAR(b.Arbejd.Udligningsskat[1], t.skat, 1e-9) << t.personMode << " " << t.personMedFelt2117;
  }
}

TEST(BeregnUdligningsskat, JointlyTaxedSpouseLendsTheUnusedThreshold) {
  struct Tilfaelde {
    bool samlet;
    double aegtefaellesIndkomst;
    double skat, overfoert, rum;
  };
  // Person 1's base is 30,600 above the threshold; person 2 has no pension base.
  for (const Tilfaelde& t : {Tilfaelde{true, 50'000, 0, 30'600, 73'200},
                             {true, 100'000, 7'400 * 0.06, 23'200, 23'200},
                             {true, 123'200, 1'836, 0, 0},
                             {false, 50'000, 1'836, 0, 0}}) {
    Beregning b;
    if (t.samlet) test::SaetAegtepar(b);
    Koersel(b, 1, 400'000, 400'000);
    Koersel(b, 2, t.aegtefaellesIndkomst, 0);
    BeregnUdligningsskat(b, 1);
    const BeregnArbejdsRec& a = b.Arbejd;
    EXPECT_NEAR(a.Udligningsskat[1], t.skat, 1e-9) << t.aegtefaellesIndkomst;
    // The room is 123,200 less the spouse's income, and the transfer is the smaller of the room
    // and 30,600. With an income of 100,000 the room is 23,200, which leaves 7,400 to tax although
    // the spouse's whole threshold is unused.
    EXPECT_EQ(a.UdligningOverfoertLinje[1], t.overfoert);
    EXPECT_EQ(a.UdligningOverfoerselsrumLinje[1], t.rum);
    EXPECT_EQ(a.UdligningGrundlagLinje[1], 400'000);
    EXPECT_EQ(a.UdligningUnderGraenseLinje[1], 369'400);
    EXPECT_EQ(a.UdligningUudnyttetLinje[2], 369'400);
    EXPECT_EQ(a.Udligningsskat[2], 0);
  }
}

}  // namespace
}  // namespace quarel::tax_calc
