// The KAO screen on the grid-screen model: the months of the scheme, the
// locks of a person without businesses and of a specified basis, and the
// cursor after a failed check.

#include "business/screens/kao_skaerm.h"

#include "skaerm_fixture.h"

namespace quarel::business::screens {
namespace {

using P = Persontype;
using I = InputType;
using platform::Answer;

// The grid has one column per person here, and In gives a view of that person's input, so it
// follows each store by the screen.
class KaoSkaermTest : public testutil::SkaermTest {
 protected:
  std::unique_ptr<KaoSkaerm> Skaerm(int foerste, int sidste) {
    auto s = std::make_unique<KaoSkaerm>(*hoved, foerste, sidste);
    s->Opret();
    return s;
  }
  static int R(const VirkGitterSkaerm& s, int tekst) { return s.RaekkeForTekst(tekst); }
  Visning<I> In(int p) { return M().Person(p)[P::Input]; }
};

TEST_F(KaoSkaermTest, NoMonthsIsTheWholeYearAndNineteenAreRefusedOnTheMonthsRow) {
  Aabn({"Snedkeren"}, 1);
  auto s = Skaerm(1, 2);
  // A period of 0 becomes 12 when the screen is created, both in the grid and in the record,
  // without any edit.
  EXPECT_EQ(s->Grid().Amount(R(*s, 304), 1), 12.0);
  EXPECT_EQ(In(1)[I::KAOMdiAar], 12.0);
  ASSERT_TRUE(s->Grid().SetCurrent(R(*s, 304), 1));
  ASSERT_TRUE(s->Grid().BeginEdit("19"));
  ASSERT_TRUE(s->Grid().CommitEdit());
  // The commit stores 19 unchecked; the range 1 to 18 is enforced by Validate.
  EXPECT_EQ(In(1)[I::KAOMdiAar], 19.0);
  // The cursor is moved away first, so finding it on the months row afterwards proves that the
  // check put it there.
  ASSERT_TRUE(s->Grid().SetCurrent(R(*s, 301), 1));
  ui.queueAnswer(Answer::Cancel);
  EXPECT_FALSE(s->Validate());
  EXPECT_TRUE(Set("Periode i behold skal være  1-18 mdr. inkl."));
  EXPECT_TRUE(Set("20304"));
  EXPECT_EQ(s->Grid().CurrentRow(), R(*s, 304));
  EXPECT_EQ(s->Grid().CurrentCol(), 1);
}

TEST_F(KaoSkaermTest, APersonWithoutBusinessesShowsOnlyTheCapitalIncome) {
  Aabn({"Snedkeren"}, 1);
  // Aabn gives the business to person 1, so person 2 has none. The stored 700 is shown as 0, while
  // the capital income still shows, rounded to whole kroner.
  In(2)[I::KAOGrP1] = 700;
  In(2)[I::KapIndk] = 1234.4;
  auto s = Skaerm(1, 2);
  for (const auto& r : s->Raekker()) EXPECT_FALSE(s->Grid().Editable(R(*s, r.TekstNr), 2)) << r.TekstNr;
  EXPECT_EQ(s->Grid().Amount(R(*s, 301), 2), 0.0);
  EXPECT_EQ(s->Grid().DisplayText(R(*s, 305), 2), "1.234");
}

TEST_F(KaoSkaermTest, ASpecifiedStartBasisIsLockedUntilItsBreakdownIsDeleted) {
  Aabn({"Snedkeren"});
  In(1)[I::SpecPrimo] = true;
  In(1)[I::KAOGrPSpec1] = 100'000;
  In(1)[I::KAOGrP1] = 100'000;
  In(1)[I::KAOGrP2] = 30'000;
  auto s = Skaerm(1, 1);
  EXPECT_FALSE(s->Grid().Editable(R(*s, 301), 1));
  EXPECT_FALSE(s->Grid().Editable(R(*s, 303), 1));
  EXPECT_TRUE(s->Grid().Editable(R(*s, 307), 1));
  // Row 214 is the difference of the two amounts: 100,000 - 30,000 = 70,000.
  EXPECT_EQ(s->Grid().Amount(R(*s, 214), 1), 70'000.0);
  // The deletion works from the cursor, which must stand in the specified person's column.
  ASSERT_TRUE(s->Grid().SetCurrent(R(*s, 301), 1));
  EXPECT_TRUE(s->KanSletteSpecifikation());
  ui.queueAnswer(Answer::Yes);
  EXPECT_TRUE(s->SletSpecifikation());
  EXPECT_TRUE(Set("Ønskes specifikationen for person 1 slettet?"));
  EXPECT_FALSE(In(1)[I::SpecPrimo]);
  EXPECT_EQ(In(1)[I::KAOGrPSpec1], 0.0);
  // Deleting clears the mark and the items but keeps the total, which opens for typing again with
  // its 100,000.
  EXPECT_EQ(In(1)[I::KAOGrP1], 100'000.0);
  EXPECT_TRUE(s->Grid().Editable(R(*s, 301), 1));
  EXPECT_TRUE(s->AendretFlag);
}

}  // namespace
}  // namespace quarel::business::screens
