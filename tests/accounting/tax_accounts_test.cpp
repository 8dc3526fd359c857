/*
 * Records are built byte by byte for a given version, loaded with ReadAs and checked field by
 * field; saving is checked by comparing bytes with a record built in the 220 layout. Versions on
 * both sides of a layout change show which values a stored record holds, and a value it lacks must
 * read as 0 without shifting those after it. The numbered pairs make such a shift visible: the
 * number gives the position, the sign the column.
 */
#include "accounting/tax_accounts.h"

#include <gtest/gtest.h>

#include "accounting/acct_bytes.h"
#include "accounting/income_items.h"

namespace quarel::accounting {
namespace {

namespace tb = testbytes;
using testutil::ReadAs;
using testutil::Saved;

// Pair n holds (n, -n).
std::vector<std::vector<double>> Numbered(int count) {
  std::vector<std::vector<double>> pairs;
  for (int n = 1; n <= count; ++n) pairs.push_back({double(n), double(-n)});
  return pairs;
}

TEST(TaxAccounts, PairsPresentByVersion) {
  struct Case {
    int version;
    double berTilgode, kapSkat;  // column 1 of BerTilgodeSkyldig and SkyldigKapSkat
  };
  // Pair 6 is read from version 170 and pair 8 from 175, while RestSkat comes from pair 9 in all
  // three.
  for (const Case c : {Case{110, 0, 0}, Case{170, 6, 0}, Case{175, 6, 8}}) {
    auto skat = ReadAs<TSkatObj>(tb::SkatAmbiRecord(c.version, Numbered(9), true), c.version);
    ASSERT_NE(skat, nullptr) << c.version;
    EXPECT_EQ(skat->GetUdbetalt(2), -5);
    EXPECT_EQ(skat->GetBerTilgodeSkyldig(1), c.berTilgode) << c.version;
    EXPECT_EQ(skat->GetSkyldigKapSkat(1), c.kapSkat) << c.version;
    EXPECT_EQ(skat->GetRestSkat(1), 9);
  }
  auto b = ReadAs<TBSkatObj>(tb::BSkatAmbiRecord(115, Numbered(7), true), 115);
  ASSERT_NE(b, nullptr);
  // Column 1 of the stored pairs is positive, so a zero sum means neither kind was read from one;
  // kind 4 still finds pair 5.
  EXPECT_EQ(b->GetTal(1, 2) + b->GetTal(1, 3), 0);
  EXPECT_EQ(b->GetTal(1, 4), 5);
  EXPECT_EQ(b->GetTilbagebetalt(2), -7);
}

TEST(TaxAccounts, SavedInTheNewestLayout) {
  const std::string current = tb::BSkatAmbiRecord(220, Numbered(7), true);
  auto b = ReadAs<TBSkatObj>(current, 220);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(Saved(*b), current);
  EXPECT_TRUE(base::CloneAs(*b)->IsEqual(b.get()));

  auto old = ReadAs<TSkatObj>(tb::SkatAmbiRecord(110, Numbered(9), true), 110);
  ASSERT_NE(old, nullptr);
  auto expected = Numbered(9);
  // Indexes 5 to 7 are pairs 6, 7 and 8, which a version 110 record lacks: they are saved as zeros
  // in the newer layout.
  expected[5] = expected[6] = expected[7] = {0, 0};
  EXPECT_EQ(Saved(*old), tb::SkatAmbiRecord(220, expected, true));
}

TEST(TaxAccounts, KindOutOfRangeStoresNothing) {
  TBSkatAmbiObj a;
  try {
    // Kind 4 is read above, so 5 is the first one too high; the throw must come before anything is
    // stored.
    a.SetTal(1, 5, 3);
    ADD_FAILURE();
  } catch (const base::Exception& e) {
    EXPECT_STREQ(e.what(), "TBSkatAmbiObj: Index out of Bounds");
  }
  EXPECT_TRUE(a.IsEmpty());
  TBSkatObj b;
  EXPECT_THROW(b.GetTal(1, -1), base::Exception);
  b.SetTilbagebetalt(2, 1);
  EXPECT_FALSE(b.IsEmpty());
}

TEST(ForskudtIndk, ValuesByVersion) {
  // The 99 occurs in no expected value, so a reader that took the dropped field for another would
  // be caught.
  const tb::Forskudt stored{.indkomst = 1, .amBidrag = 2, .dropped = 99, .spBidrag = 3, .jubi = 4, .seNr = 5,
                            .jubiGammel = 6, .forskerLoen = 7, .forskerJubi = 8};
  struct Case {
    int version;
    double jubiGammel, forskerLoen;
  };
  // JubiGammel is read from version 205 and ForskerLoen from 210; before that they stay 0.
  for (const Case c : {Case{115, 0, 0}, Case{125, 0, 0}, Case{205, 6, 0}, Case{210, 6, 7}}) {
    auto f = ReadAs<TForskudtIndkObj>(tb::ForskudtRecord(c.version, stored), c.version);
    ASSERT_NE(f, nullptr) << c.version;
    EXPECT_EQ(f->SPBidrag, 3) << c.version;
    EXPECT_EQ(f->SEnr, 5);
    EXPECT_EQ(f->JubiGammel, c.jubiGammel) << c.version;
    EXPECT_EQ(f->ForskerLoen, c.forskerLoen) << c.version;
  }
  TForskudtIndkObj f;
  f.ForskerLoen = 1;
  EXPECT_FALSE(f.IsEmpty());
  auto clone = base::CloneAs(f);
  EXPECT_TRUE(clone->IsEqual(&f));
  EXPECT_EQ(clone->ForskerLoen, 1);
}

}  // namespace
}  // namespace quarel::accounting
