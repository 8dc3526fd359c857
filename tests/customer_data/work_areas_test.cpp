#include "customer_data/work_areas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

namespace quarel::customer_data {
namespace {

template <std::size_t N>
bool AllZero(const FixedRecord<N>& r) {
  const auto b = r.Bytes();
  return std::all_of(b.begin(), b.end(), [](std::uint8_t x) { return x == 0; });
}

class WorkAreas : public ::testing::Test {
 protected:
  void TearDown() override { FrigivBeregningsomraader(); }
};

TEST_F(WorkAreas, TwelveAreasOfTheirSizesAllZero) {
  OpretBeregningsomraader();
  Beregningsomraader& o = Omraader();
  EXPECT_EQ(o.skatRec.Bytes().size(), 32727u);
  EXPECT_EQ(o.virkRegnsk.Bytes().size(), 2284u);
  EXPECT_EQ(o.omraade3.Bytes().size(), 690u);
  EXPECT_EQ(o.summer.Bytes().size(), 11904u);
  EXPECT_EQ(o.omraade5.Bytes().size(), 176u);
  EXPECT_EQ(o.omraade6.Bytes().size(), 1148u);
  EXPECT_EQ(o.omraade7.Bytes().size(), 672u);
  EXPECT_EQ(o.beregnParam.Bytes().size(), 45u);
  EXPECT_EQ(o.omraade9.Bytes().size(), 191u);
  EXPECT_EQ(o.arbejdsBuffer.Bytes().size(), 305561u);
  EXPECT_EQ(o.resultatOversigt.Bytes().size(), 1936u);
  EXPECT_EQ(o.stiRec.Bytes().size(), 24u);
  EXPECT_TRUE(AllZero(o.skatRec) && AllZero(o.summer) && AllZero(o.arbejdsBuffer) && AllZero(o.beregnParam) &&
              AllZero(o.stamdata));
  // Derived sum 247 is the last block of area 4.
  o.SummerBlok(247).SetBeloeb(2, 2, 1.0);
  EXPECT_EQ(o.summer.Get<double>(11904 - 12), 1.0);
  EXPECT_THROW(o.SummerBlok(248), base::Exception);
}

TEST_F(WorkAreas, TheOpenCustomersBlocksLiveBesideTheAreas) {
  EXPECT_EQ(KundeDataObj(), nullptr);
  OpretBeregningsomraader();
  Beregningsomraader& o = Omraader();
  EXPECT_EQ(&o.stamdata, &o.stamdataObj.Rec);
  EXPECT_EQ(o.stamdataObj.GetBookMarkStr(), "STAMDATA");
  ASSERT_NE(KundeDataObj(), nullptr);
  EXPECT_EQ(KundeDataObj()->GetBookMarkStr(), "SKATKUNDE");
  EXPECT_EQ(&AabenKunde(), KundeDataObj());

  // Another customer's master data are copied in, so the record keeps its address.
  TPrvdStamdataObj anden;
  anden.Rec.SetKundeId("812");
  anden.CopyTo(o.stamdataObj);
  EXPECT_EQ(o.stamdata.KundeId(), "812");

  auto ny = std::make_unique<TPrvdSkatKundeObj>();
  TPrvdSkatKundeObj* nyPtr = ny.get();
  SaetKundeDataObj(std::move(ny));
  EXPECT_EQ(KundeDataObj(), nyPtr);
  SaetKundeDataObj(nullptr);
  EXPECT_EQ(KundeDataObj(), nullptr);
  EXPECT_THROW(AabenKunde(), base::Exception);
}

TEST_F(WorkAreas, SecondCreationKeepsAreasAndContents) {
  OpretBeregningsomraader();
  Beregningsomraader* first = &Omraader();
  first->skatRec.SetBeloeb("0200", 1, 1, 42.0);
  first->beregnParam.Set<std::uint8_t>(beregn_param::kBegrSkattepligt, 1);
  const std::uint8_t* skatRecBytes = first->skatRec.Bytes().data();

  OpretBeregningsomraader();
  EXPECT_EQ(&Omraader(), first);
  EXPECT_EQ(Omraader().skatRec.Bytes().data(), skatRecBytes);
  EXPECT_EQ(Omraader().skatRec.Beloeb("0200", 1, 1), 42.0);
  EXPECT_EQ(Omraader().beregnParam.Get<std::uint8_t>(10), 1);
}

TEST_F(WorkAreas, ReleaseAndRecreate) {
  EXPECT_FALSE(BeregningsomraaderOprettet());
  FrigivBeregningsomraader();  // nothing to release
  EXPECT_THROW(Omraader(), base::Exception);
  OpretBeregningsomraader();
  Omraader().skatRec.SetBeloeb("0200", 1, 1, 42.0);
  FrigivBeregningsomraader();
  EXPECT_FALSE(BeregningsomraaderOprettet());
  OpretBeregningsomraader();
  EXPECT_EQ(Omraader().skatRec.Beloeb("0200", 1, 1), 0.0);
}

}  // namespace
}  // namespace quarel::customer_data
