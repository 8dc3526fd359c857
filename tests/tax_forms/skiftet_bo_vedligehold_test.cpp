// What the master data's changes clear: a person's estate, the amounts a tax-exempt estate cannot hold,
// one person's one-off items, and a deceased person's ordinary return.

#include <gtest/gtest.h>

#include "bo_fixture.h"

namespace quarel::tax_forms {
namespace {

using customer_data::TPrvdDoedsboObj;
using test::BoKunde;

constexpr int kEngangsindtaegter = 42, kEngangsudgifter = 43;
constexpr int kEfterloen = 15, kFortjeneste = 16, kFradragEfterlevende = 30, kTab = 31, kLoen = 1;

// A block in the file whose amounts are the position for person 1 and ten times it for person 2, with
// a line on person 2's one-off income.
void GemBlok(const BoKunde& k) {
  TPrvdDoedsboObj blok;
  for (int position : {kLoen, kEfterloen, kFortjeneste, kFradragEfterlevende, kTab, kEngangsindtaegter,
                       kEngangsudgifter}) {
    blok.Beloeb(position).GetSpcFelt(1).SetTotal(position);
    blok.Beloeb(position).GetSpcFelt(2).SetTotal(10 * position);
  }
  blok.Beloeb(kEngangsindtaegter).GetSpcFelt(2).AddLine(std::make_unique<customer_data::TSSpcLineObj>());
  blok.SetVirksomhedsordning(2, kKAO);
  ASSERT_TRUE(GemDoedsboBlok(k.fil, blok));
}

TEST(SkiftetBoVedligehold, OneOffItemsAreClearedForTheGivenPersonOnly) {
  BoKunde k;
  GemBlok(k);
  k.bo.NulstilEngangsposter(k.fil, 2);
  const auto blok = k.BlokIFil();
  EXPECT_EQ(blok->Beloeb(kEngangsindtaegter).GetSpcFelt(2).GetTotal(), 0);
  EXPECT_EQ(blok->Beloeb(kEngangsindtaegter).GetSpcFelt(2).Count(), 0);
  EXPECT_EQ(blok->Beloeb(kEngangsudgifter).GetSpcFelt(2).GetTotal(), 0);
  EXPECT_EQ(blok->Beloeb(kEngangsindtaegter).GetSpcFelt(1).GetTotal(), kEngangsindtaegter);
  EXPECT_EQ(blok->Beloeb(kEngangsudgifter).GetSpcFelt(1).GetTotal(), kEngangsudgifter);
  EXPECT_EQ(blok->Beloeb(kLoen).GetSpcFelt(2).GetTotal(), 10 * kLoen);
  EXPECT_EQ(k.aendringer, 1);

  // Nothing left to clear: the file is not written and the customer not marked changed.
  const std::string foer = testing::readFileBytes(k.fil);
  k.bo.NulstilEngangsposter(k.fil, 2);
  EXPECT_EQ(testing::readFileBytes(k.fil), foer);
  EXPECT_EQ(k.aendringer, 1);
}

TEST(SkiftetBoVedligehold, ATaxExemptEstateLosesTheFourAmountsOfBothPersons) {
  BoKunde k;
  GemBlok(k);
  EXPECT_FALSE(k.bo.SkattefritBoUdenPoster(kSkattepligtigtBo, k.fil));
  EXPECT_FALSE(k.bo.SkattefritBoUdenPoster(kSkattefritagetBo, k.fil));

  k.bo.NulstilSkattepligtigePoster(kSkattepligtigtBo, k.fil);
  EXPECT_EQ(k.Total(kEfterloen, 1), kEfterloen);
  EXPECT_EQ(k.aendringer, 0);

  k.bo.NulstilSkattepligtigePoster(kSkattefritagetBo, k.fil);
  for (int p = 1; p <= 2; ++p)
    for (int position : {kEfterloen, kFortjeneste, kFradragEfterlevende, kTab})
      EXPECT_EQ(k.Total(position, p), 0) << p << " " << position;
  EXPECT_EQ(k.Total(kLoen, 2), 10 * kLoen);
  EXPECT_EQ(k.BlokIFil()->GetVirksomhedsordning(2), kKAO);
  EXPECT_TRUE(k.bo.SkattefritBoUdenPoster(kSkattefritagetBo, k.fil));
  EXPECT_EQ(k.aendringer, 1);
}

TEST(SkiftetBoVedligehold, APersonsEstateIsClearedInTheFile) {
  BoKunde k;
  GemBlok(k);
  k.bo.NulstilSkiftetBoPerson(k.fil, 2);
  const auto blok = k.BlokIFil();
  EXPECT_EQ(blok->GetVirksomhedsordning(2), kVSO);
  EXPECT_FALSE(blok->HarLinjer(2));
  EXPECT_EQ(blok->Beloeb(kLoen).GetSpcFelt(2).GetTotal(), 0);
  EXPECT_EQ(blok->Beloeb(kLoen).GetSpcFelt(1).GetTotal(), kLoen);

  // Closing the customer clears what is held, and writes nothing.
  k.bo.NulstilSkiftetBo();
  EXPECT_EQ(k.bo.AktuelDoedsbo()->Beloeb(kLoen).GetSpcFelt(1).GetTotal(), 0);
  EXPECT_EQ(k.bo.Poster.Person.Virksomhedsordning, kVSO);
  EXPECT_EQ(k.Total(kLoen, 1), kLoen);
}

TEST(SkiftetBoVedligehold, ADeceasedPersonsReturnKeepsWhatTheEstateNeeds) {
  BoKunde k;
  customer_data::SkatRecType& rec = k.beregning.SkatRec;
  for (int p = 1; p <= 2; ++p) {
    rec.SetBeloeb("0717", p, 1, 100 * p);
    rec.SetBeloeb("0717", p, 2, 150 * p);
    rec.SetBeloeb("1892", p, 1, 70 * p);
    rec.SetBeloeb("0201", p, 1, 500 * p);
    rec.SetBeloeb("0201", p, 2, 600 * p);
    rec.SetJaNej("2116", p, 1);
  }
  auto udland = rec.FeltBlok("2088");
  udland.SetBeloeb(1, 1, 11);
  udland.SetOrd(1, 1, 1);  // the customer holds foreign income
  udland.SetBeloeb(1, 2, 22);
  rec.SetToggle("2901", 1, 2);

  k.bo.NulstilAfdoedesSelvangivelse(1);

  EXPECT_EQ(rec.Beloeb("0201", 1, 1), 0);
  EXPECT_EQ(rec.Beloeb("0201", 1, 2), 0);
  EXPECT_EQ(rec.Beloeb("0717", 1, 1), 100);
  EXPECT_EQ(rec.Beloeb("0717", 1, 2), 150);
  EXPECT_EQ(rec.Beloeb("1892", 1, 1), 70);
  EXPECT_EQ(udland.Beloeb(1, 1), 11);
  EXPECT_EQ(udland.Ord(1, 1), 1u);
  EXPECT_EQ(udland.Beloeb(1, 2), 22);
  EXPECT_EQ(rec.Toggle("2901", 1), 2);
  EXPECT_EQ(rec.JaNej("2116", 1), 1);
  // The living spouse's return is untouched.
  EXPECT_EQ(rec.Beloeb("0201", 2, 1), 1000);
  EXPECT_EQ(rec.Beloeb("0201", 2, 2), 1200);
  EXPECT_EQ(rec.Beloeb("0717", 2, 1), 200);
  EXPECT_EQ(k.aendringer, 1);
}

}  // namespace
}  // namespace quarel::tax_forms
