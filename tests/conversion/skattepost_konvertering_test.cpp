// The whole-record transfer of a 2013 flat tax record into the 2014 record.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "base/dates.h"
#include "conversion/skattepost_konvertering.h"
#include "support/isolated_folders.h"
#include "tax_calc/tables/calc_type.h"

namespace quarel::conversion {
namespace {

using customer_data::SkatRecType;

class SkattePost2013 : public ::testing::Test {
 protected:
  quarel::testing::IsolatedFolders mapper_;
  SkatRecType2013 kilde_;
  std::unique_ptr<SkatRecType> maal_ = std::make_unique<SkatRecType>();
};

// Each row puts one amount into the 2013 record and names the code and value it must have in 2014.
// Halves round away from zero: 1,000.50 becomes 1,001 and -1,000.50 becomes -1,001. For 0473 the
// amount is capped, so 250,000 ends as 219,400 while 219,400 itself passes unchanged.
TEST_F(SkattePost2013, AmountsKeepTheirCodeOrFollowTheirRule) {
  struct Tilfaelde {
    const char* navn;
    FeltKode kilde;
    double beloeb;
    FeltKode maal;
    double forventet;
  };
  const Tilfaelde tilfaelde[] = {
      {"same code", "0200", 123'456.78, "0200", 123'456.78},
      {"above the maximum", "0473", 250'000, "0473", 219'400},
      {"at the maximum", "0473", 219'400, "0473", 219'400},
      {"rounded up", "0439", 1'000.50, "0439", 1'001},
      {"rounded down", "0439", -1'000.50, "0439", -1'001},
      {"moved", "1304", 700, "0363", 700},
      {"moved", "0464", 800, "0465", 800},
      {"cleared", "0203", 900, "0203", 0},
      {"left out", "0223", 900, "0223", 0},
      {"left out, computed", "0344", 900, "0344", 0},
  };
  // The source is not cleared between rows, so each transfer also carries the fields of the rows
  // before it.
  for (const Tilfaelde& c : tilfaelde) {
    SCOPED_TRACE(c.navn);
    kilde_.SetBeloeb(c.kilde, 2, 2, c.beloeb);
    // A word other than zero beside the source amount shows that the transfer does not carry words
    // along: the target's word must be 0.
    kilde_.FeltBlok(c.kilde).SetOrd(2, 2, 7);
    KonverterSkattePost2013(1, true, true, kilde_, *maal_);
    EXPECT_EQ(maal_->Beloeb(c.maal, 2, 2), c.forventet);
    EXPECT_EQ(maal_->Ord(SkatRecType::BeloebBlokAf(c.maal), 2, 2), 0u);
  }
  // The source still holds 700 and 800 under these codes after the last row, so zero here proves
  // that the amounts were moved to 0363 and 0465 and not copied.
  EXPECT_EQ(maal_->Beloeb("1304", 2, 2), 0.0);
  EXPECT_EQ(maal_->Beloeb("0464", 2, 2), 0.0);
}

// The sum lands under the second code of each pair and the first ends as zero: 500 + 1,000 gives
// 1,500 in 1131, and 20 + 30 gives 50 in 1134. The pairs use different cells, so a sum put in the
// wrong cell would show.
TEST_F(SkattePost2013, TwoAmountsAreSummed) {
  kilde_.SetBeloeb("1130", 1, 1, 500);
  kilde_.SetBeloeb("1131", 1, 1, 1'000);
  kilde_.SetBeloeb("1133", 1, 2, 20);
  kilde_.SetBeloeb("1134", 1, 2, 30);
  KonverterSkattePost2013(1, true, true, kilde_, *maal_);
  EXPECT_EQ(maal_->Beloeb("1131", 1, 1), 1'500);
  EXPECT_EQ(maal_->Beloeb("1130", 1, 1), 0.0);
  EXPECT_EQ(maal_->Beloeb("1134", 1, 2), 50);
  EXPECT_EQ(maal_->Beloeb("1133", 1, 2), 0.0);
}

TEST_F(SkattePost2013, PerPersonValuesAreTakenOver) {
  // The stored type differs from the Forskudsskat put into 2901 below. Mode 0 must give the stored
  // type and mode 1 the record's own value, so the two sources can be told apart.
  tax_calc::GemBeregningstype(tax_calc::Slutskat);
  for (int p = 1; p <= 2; ++p) {
    kilde_.SetTekst("9013", p, "Tekst " + std::to_string(p));
    kilde_.SetJaNej("2107", p, 0);
    kilde_.SetJaNej("T311", p, 1);
    kilde_.SetToggle("0184", p, 1);
    kilde_.SetTal("0340", p, 4);
    kilde_.SetToggle("2901", p, tax_calc::Forskudsskat);
    // The date keeps its day and month but moves a year on: 15 March 2013 is expected as 15 March
    // 2014.
    kilde_.SetDato("0366", p, base::DMYToDayNo(15, 3, 2013));
  }
  // A yes in 1782 arrives as the value 2 in toggle 0782; person 2, for whom nothing is set, gets
  // 0.
  kilde_.SetJaNej("1782", 1, 1);
  kilde_.SetJaNej("2113", 1, 0);
  maal_->SetJaNej("2119", 1, 1);

  // Both modes run on the same target, so the second transfer starts from the result of the first.
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    KonverterSkattePost2013(mode, true, true, kilde_, *maal_);
    for (int p = 1; p <= 2; ++p) {
      EXPECT_EQ(maal_->Tekst("9013", p), "Tekst " + std::to_string(p));
      EXPECT_EQ(maal_->JaNej("2107", p), 0);
      EXPECT_EQ(maal_->JaNej("T311", p), 1);
      EXPECT_EQ(maal_->Toggle("0184", p), 1);
      EXPECT_EQ(maal_->Tal("0340", p), 4);
      EXPECT_EQ(maal_->Toggle("2901", p), mode == 1 ? tax_calc::Forskudsskat : tax_calc::Slutskat);
      EXPECT_EQ(maal_->Dato("0366", p), base::DMYToDayNo(15, 3, 2014));
    }
    EXPECT_EQ(maal_->Toggle("0782", 1), 2);
    EXPECT_EQ(maal_->Toggle("0782", 2), 0);
    // Not taken from 2013: 2113 stays as the cleared column has it, 2119 as the record had it.
    EXPECT_EQ(maal_->JaNej("2113", 1), 1);
    EXPECT_EQ(maal_->JaNej("2119", 1), 1);
  }
}

// The 2014 record of a customer before the transfer: amounts, yes/no values and negative amounts of
// both persons.
void FyldMaal(SkatRecType& maal) {
  // The amounts in 0200 differ by person, 100 and 200, so values swapped between the two would be
  // noticed.
  for (int p = 1; p <= 2; ++p) {
    maal.SetBeloeb("0200", p, 1, 100.0 * p);
    maal.SetBeloeb("0462", p, 2, -5.0);
    maal.SetBeloeb("0308", p, 1, 3.0);
    maal.SetJaNej("2107", p, 1);
  }
}

TEST_F(SkattePost2013, OnlyTheFlaggedPersonsAreConverted) {
  for (int p = 1; p <= 2; ++p) {
    kilde_.SetBeloeb("0200", p, 1, 7.0);
    kilde_.SetJaNej("2107", p, 0);
  }
  kilde_.SetReprAdr1("Bredgade 1");
  struct Tilfaelde {
    bool foerste;
    bool anden;
  };
  for (const Tilfaelde c : {Tilfaelde{false, false}, Tilfaelde{false, true}, Tilfaelde{true, false}}) {
    SCOPED_TRACE(std::to_string(c.foerste) + std::to_string(c.anden));
    // The target must be rebuilt for each case, as an earlier case has already overwritten one
    // person's values.
    maal_->Clear();
    FyldMaal(*maal_);
    KonverterSkattePost2013(1, c.foerste, c.anden, kilde_, *maal_);
    for (int p = 1; p <= 2; ++p) {
      const bool konverteret = p == 1 ? c.foerste : c.anden;
      EXPECT_EQ(maal_->Beloeb("0200", p, 1), konverteret ? 7.0 : 100.0 * p);
      EXPECT_EQ(maal_->JaNej("2107", p), konverteret ? 0 : 1);
      EXPECT_EQ(maal_->Beloeb("0308", p, 1), konverteret ? 0.0 : 3.0);
      // Zero for both persons, but for different reasons: the converted one has no 0462 in the
      // source, while for the other the transfer itself removes the -5.
      EXPECT_EQ(maal_->Beloeb("0462", p, 2), 0.0);
    }
    // The representative's address belongs to neither person and is taken over even when both
    // flags are false.
    EXPECT_EQ(maal_->ReprAdr1(), "Bredgade 1");
  }
}

// Every amount of the 2013 exchange is named by one list only; 0344, which the calculation computes, by
// none, and it ends as zero.
TEST(SkattePost2013Lister, EveryAmountOf2013StandsInOneList) {
  std::map<FeltKode, int> lister;
  const auto tael = [&](auto& koder) {
    for (FeltKode kode : koder) ++lister[kode];
  };
  tael(kSammeKode2013);
  tael(kAfrundet2013);
  tael(kNulstillet2013);
  tael(kUdeladt2013);
  // Only the first code of a pair is counted here; a second code that is an amount of 2013 must be
  // counted through one of the other lists.
  for (const auto& [kode, med] : kSummeret2013) ++lister[kode];
  // The five sizes add up to 470 codes; with 0344, which no list names, the 2013 exchange
  // therefore has 471 amounts. A code moved from one list to another changes two of these numbers.
  EXPECT_EQ(std::size(kSammeKode2013), 329u);
  EXPECT_EQ(std::size(kAfrundet2013), 4u);
  EXPECT_EQ(std::size(kSummeret2013), 2u);
  EXPECT_EQ(std::size(kNulstillet2013), 31u);
  EXPECT_EQ(std::size(kUdeladt2013), 104u);

  std::set<FeltKode> beloeb2013;
  for (const TidligerePlads& p : Layout2013().Udveksling())
    if (p.art == FeltArt::Beloeb) beloeb2013.insert(p.kode);
  std::set<FeltKode> ingen;
  for (FeltKode kode : beloeb2013) {
    const auto it = lister.find(kode);
    if (it == lister.end())
      ingen.insert(kode);
    else
      EXPECT_EQ(it->second, 1) << kode.ToString();
  }
  EXPECT_EQ(ingen, std::set<FeltKode>{"0344"});
  // The opposite check: a listed code that is not an amount in the 2013 exchange fails here, which
  // the loop above could not find.
  for (const auto& [kode, antal] : lister) EXPECT_TRUE(beloeb2013.contains(kode)) << kode.ToString();
}

}  // namespace
}  // namespace quarel::conversion
