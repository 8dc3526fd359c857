// The carry-over of amounts from 2013 and 2012 into the 2014 flat tax record, and of 2013's closing loss
// balances.

#include <gtest/gtest.h>

#include <memory>

#include "conversion/fremskrivning.h"
#include "support/isolated_folders.h"

namespace quarel::conversion {
namespace {

using customer_data::SkatRecType;

// Holds one target record and one set of notices for the whole test, so a test that runs several
// carry-overs sees what the earlier ones left unless it clears the record itself.
class Fremskrivning : public ::testing::Test {
 protected:
  // Declared first, so it is set up before the target record and taken down after it.
  quarel::testing::IsolatedFolders mapper_;
  std::unique_ptr<SkatRecType> maal_ = std::make_unique<SkatRecType>();
  NotitsFlag notits_;

  // Picks the carry-over by the source's year. The casts are unchecked, so a source must report
  // the year of its own class. Unless a test says otherwise, both persons have day factor 1 and
  // both are alive.
  void Fremskriv(const TidligereSkatRec& kilde, DagFaktorer dag = {1.0, 1.0}, AfdoedePersoner afdoede = {}) {
    if (kilde.Aar() == 2013)
      FremskrivBeloeb2013(static_cast<const SkatRecType2013&>(kilde), *maal_, dag, afdoede, notits_);
    else
      FremskrivBeloeb2012(static_cast<const SkatRecType2012&>(kilde), *maal_, dag, afdoede, notits_);
  }
};

TEST_F(Fremskrivning, AmountsAreRegulatedScaledAndRounded) {
  struct Tilfaelde {
    const char* navn;
    std::uint16_t aar;
    FeltKode kilde;
    FeltKode maal;
    double beloeb;
    double dagFaktor;
    double forventet;
  };
  // The letters group codes by rate. From 2013, A rises by 2 per cent and B and C by 1.8, so
  // 10,001 becomes 10,181.018 and then 10,181. From 2012, A rises by 3.5 and B by 3.4 per cent. A
  // part-year multiplies on top: 10,000 x 1.02 x 3.65 is 37,230. A loss from business is not
  // regulated, and 0473 is either kept or, from the old maximum up, set to 219,400.
  const Tilfaelde tilfaelde[] = {
      {"A from 2013", 2013, "1201", "1201", 100'000, 1.0, 102'000},
      {"A from 2012", 2012, "1201", "1201", 100'000, 1.0, 103'500},
      {"B from 2013", 2013, "0304", "0304", 10'001, 1.0, 10'181},
      {"B under another code", 2012, "1304", "0363", 10'000, 1.0, 10'340},
      {"C", 2013, "0317", "0317", 1'000, 1.0, 1'018},
      {"negative business result", 2013, "2001", "2001", -5'000, 1.0, -5'000},
      {"positive business result", 2013, "2001", "2001", 5'000, 1.0, 5'100},
      {"0473 at the old maximum", 2013, "0473", "0473", 215'500, 1.0, 219'400},
      {"0473 at 2012's maximum", 2012, "0473", "0473", 215'500, 1.0, 219'400},
      {"0473 above the maximum", 2013, "0473", "0473", 230'000, 1.0, 219'400},
      {"0473 below it", 2013, "0473", "0473", 100'000, 1.0, 100'000},
      {"A with a part-year", 2013, "1201", "1201", 10'000, 3.65, 37'230},
      {"day factor only", 2013, "0305", "0305", 10'000, 3.65, 36'500},
      {"whole number only", 2013, "0624", "0624", 1'000.5, 3.65, 1'001},
  };
  for (const Tilfaelde& c : tilfaelde) {
    SCOPED_TRACE(c.navn);
    // The record is shared by all cases, so amounts of the case before must go first.
    maal_->Clear();
    // A stale amount in column 2 of the target, which the carry-over has to clear.
    maal_->SetBeloeb(c.maal, 2, 2, 77.0);
    // Both branches are given the base pointer type, since the conditional operator needs one
    // common type.
    std::unique_ptr<TidligereSkatRec> kilde = c.aar == 2013 ? std::unique_ptr<TidligereSkatRec>(new SkatRecType2013)
                                                             : std::unique_ptr<TidligereSkatRec>(new SkatRecType2012);
    kilde->SetBeloeb(c.kilde, 2, 1, c.beloeb);
    // The source's column 2 gets an amount that would show up in the result if the wrong column
    // were read.
    kilde->SetBeloeb(c.kilde, 2, 2, 999.0);
    // The amounts belong to person 2, so only the second day factor varies.
    Fremskriv(*kilde, {1.0, c.dagFaktor});
    EXPECT_EQ(maal_->Beloeb(c.maal, 2, 1), c.forventet);
    // The whole-year column is cleared and left for the recomputation.
    EXPECT_EQ(maal_->Beloeb(c.maal, 2, 2), 0.0);
  }
}

TEST_F(Fremskrivning, ADeceasedPersonIsNotCarriedButLosesNegativeAmounts) {
  SkatRecType2013 kilde;
  for (int p = 1; p <= 2; ++p) {
    kilde.SetBeloeb("1201", p, 1, 100'000);
    // The text is 51 characters with the person's number last. The long field keeps all of it,
    // while the 40-character field ends before the number and so is the same for both.
    kilde.SetTekst69(p, 1, std::string(50, 'a') + std::to_string(p));
  }
  kilde.SetReprNavn("Revisor A/S");
  // The target's own amounts: person 1 should keep the positive ones and lose the negative, while
  // person 2 should have everything replaced by the source.
  maal_->SetBeloeb("1201", 1, 1, 5.0);
  maal_->SetBeloeb("0200", 1, 1, 500.0);
  maal_->SetBeloeb("0462", 1, 2, -300.0);
  maal_->SetBeloeb("0200", 2, 1, 600.0);
  maal_->SetBeloeb("0462", 2, 1, -1.0);

  // Person 1 is dead and person 2 alive.
  Fremskriv(kilde, {1.0, 1.0}, {true, false});

  // Still the target's 5 and not 102,000, so nothing was carried for the dead person.
  EXPECT_EQ(maal_->Beloeb("1201", 1, 1), 5.0);
  EXPECT_EQ(maal_->Beloeb("0200", 1, 1), 500.0);
  EXPECT_EQ(maal_->Beloeb("0462", 1, 2), 0.0);
  EXPECT_EQ(maal_->Beloeb("1201", 2, 1), 102'000);
  // For the living person an amount that the source lacks is cleared, even a positive one.
  EXPECT_EQ(maal_->Beloeb("0200", 2, 1), 0.0);
  EXPECT_EQ(maal_->Beloeb("0462", 2, 1), 0.0);
  // Texts follow another rule than amounts: they are carried for the dead person too.
  for (int p = 1; p <= 2; ++p) {
    EXPECT_EQ(maal_->Tekst69(p, 1), kilde.Tekst69(p, 1));
    EXPECT_EQ(maal_->Tekst40(p, 1), std::string(40, 'a'));
  }
  EXPECT_EQ(maal_->ReprNavn(), "Revisor A/S");
  // The source never sets this choice, so the 2 comes from the carry-over itself.
  EXPECT_EQ(maal_->Toggle("2901", 2), 2);
}

TEST_F(Fremskrivning, TheCountryGivesTheTreatyRateOfDividends) {
  struct Tilfaelde {
    std::uint8_t land;
    double felt0754;
  };
  // Country 3 is Sweden, whose treaty limits the tax on dividends to 15 per cent.
  for (const Tilfaelde c : {Tilfaelde{0, 0}, Tilfaelde{1, 0}, Tilfaelde{3, 15}}) {
    SCOPED_TRACE(c.land);
    SkatRecType2012 kilde;
    kilde.SetToggle("2902", 1, c.land);
    kilde.SetToggle("0184", 1, 2);
    // The old rate of 40 must not come across: the field is worked out from the country, and is
    // zero for countries 0 and 1.
    kilde.SetBeloeb("0754", 1, 1, 40);
    Fremskriv(kilde);
    EXPECT_EQ(maal_->Toggle("2902", 1), c.land);
    EXPECT_EQ(maal_->Toggle("0184", 1), 2);
    EXPECT_EQ(maal_->Beloeb("0754", 1, 1), c.felt0754);
  }
}

TEST_F(Fremskrivning, TheNoticesFollowWhatWasCarried) {
  SkatRecType2013 kilde;
  // An empty source raises no notice; this is the starting point for the steps below.
  Fremskriv(kilde);
  EXPECT_FALSE(notits_.atp || notits_.pension || notits_.udland);

  // One amount for either person is enough for the ATP notice.
  kilde.SetBeloeb("0303", 2, 1, 1'000);
  kilde.SetBeloeb("0309", 1, 1, 0.0004);  // tiny: no pension
  Fremskriv(kilde);
  EXPECT_TRUE(notits_.atp);
  EXPECT_FALSE(notits_.pension || notits_.udland);

  kilde.SetBeloeb("0306", 1, 1, 50);
  // The foreign notice comes from a mark in the source, not from an amount.
  kilde.SetUdlandMarkering(1);
  Fremskriv(kilde);
  EXPECT_TRUE(notits_.pension && notits_.udland);
}

TEST_F(Fremskrivning, ClosingLossBalancesOpenTheNewYearForBothPersons) {
  SkatRecType2013 kilde;
  // Rounded to whole kroner: 1,234.60 gives 1,235, and -10.5 below gives -11, so a half goes away
  // from zero.
  kilde.SetBeloeb("3849", 1, 1, 1'234.60);
  // Column 2 of the source is not used, as 9,999 must appear nowhere.
  kilde.SetBeloeb("3849", 1, 2, 9'999);
  kilde.SetBeloeb("9040", 2, 1, -10.5);
  kilde.SetBeloeb("3329", 2, 1, 4'000);
  maal_->SetBeloeb("0200", 1, 1, 500.0);
  FremskrivUnderskudsrester2013(kilde, *maal_);
  // The column 1 balance fills both columns of the new year's code: 3849 goes to 0849, 9040 to
  // 9041 and 3329 to 1329.
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(maal_->Beloeb("0849", 1, k), 1'235);
    EXPECT_EQ(maal_->Beloeb("9041", 2, k), -11);
    EXPECT_EQ(maal_->Beloeb("1329", 2, k), 4'000);
  }
  // Unlike the carry-over of amounts, this step leaves the other codes of the target alone.
  EXPECT_EQ(maal_->Beloeb("0200", 1, 1), 500.0);
}

}  // namespace
}  // namespace quarel::conversion
