// The KAO basis breakdown: its sums, what the KAO screen takes after OK,
// and the items and the file as they were after No.

#include "business/screens/kao_spec.h"

#include "business/screens/kao_skaerm.h"
#include "skaerm_fixture.h"
#include "support/temp_dir.h"

namespace quarel::business::screens {
namespace {

using P = Persontype;
using I = InputType;
using platform::Answer;

// The last constructor argument of KaoSpecSkaerm picks the set of items: true works on the
// KAOGrPSpec amounts and false on the KAOGrUSpec amounts.
class KaoSpecTest : public testutil::SkaermTest {
 protected:
  static int R(const VirkGitterSkaerm& s, int tekst) { return s.RaekkeForTekst(tekst); }
  static void Skriv(VirkGitterSkaerm& s, int row, int col, const std::string& tekst) {
    ASSERT_TRUE(s.Grid().SetCurrent(row, col));
    ASSERT_TRUE(s.Grid().BeginEdit(tekst));
    ASSERT_TRUE(s.Grid().CommitEdit());
  }
  Visning<I> In() { return M().Person(1)[P::Input]; }
};

TEST_F(KaoSpecTest, TheWorkingCapitalAndTheTotalGoToTheBasisOnOK) {
  Aabn({"Snedkeren"});
  // This amount is there to be overwritten: the breakdown brings 0 for it after OK.
  In()[I::KAOGrP3] = 9'000;
  KaoSkaerm kao(*hoved, 1, 1);
  kao.Opret();
  KaoSpecSkaerm spec(*hoved, 1, true);
  spec.Opret();
  // A line takes its amount in one column only: 321 is open in column 2 and 325 in column 1.
  EXPECT_FALSE(spec.Grid().Editable(R(spec, 321), 1));
  EXPECT_TRUE(spec.Grid().Editable(R(spec, 321), 2));
  EXPECT_TRUE(spec.Grid().Editable(R(spec, 325), 1));
  EXPECT_FALSE(spec.Grid().Editable(R(spec, 328), 2));
  Skriv(spec, R(spec, 324), 2, "30000");
  Skriv(spec, R(spec, 325), 1, "100000");
  Skriv(spec, R(spec, 326), 1, "50000");
  Skriv(spec, R(spec, 327), 1, "0");
  Skriv(spec, R(spec, 328), 1, "200000");
  EXPECT_EQ(spec.Subtotal(), 150'000.0);
  EXPECT_EQ(spec.Grid().Amount(R(spec, 0), 1), 150'000.0);
  EXPECT_EQ(In()[I::KAOGrPSpec9], 0.0);
  EXPECT_EQ(spec.TotalErhvervsaktiver(), 30'000.0);
  // The result has three values: true for OK, false for No, and nullopt when the user stays in the
  // dialog.
  ASSERT_EQ(AfslutKaoSpec(spec, true), std::optional<bool>(true));
  // The KAO screen takes the amounts in a call of its own, made once the breakdown has ended with
  // OK.
  kao.TagSpecifikation(spec);
  EXPECT_TRUE(In()[I::SpecPrimo]);
  EXPECT_EQ(In()[I::KAOGrP1], 30'000.0);
  EXPECT_EQ(In()[I::KAOGrP2], 30'000.0);
  EXPECT_EQ(In()[I::KAOGrP3], 0.0);
  EXPECT_EQ(Gemt().KundeRec.Person(1)[P::Input][I::KAOGrP1], 30'000.0);
}

TEST_F(KaoSpecTest, ABreakdownOfZerosKeepsTheAmountsAndClearsTheMark) {
  Aabn({"Snedkeren"});
  In()[I::SpecPrimo] = true;
  In()[I::KAOGrP1] = 5'000;
  KaoSkaerm kao(*hoved, 1, 1);
  kao.Opret();
  KaoSpecSkaerm spec(*hoved, 1, true);
  spec.Opret();
  ASSERT_EQ(AfslutKaoSpec(spec, true), std::optional<bool>(true));
  kao.TagSpecifikation(spec);
  EXPECT_FALSE(In()[I::SpecPrimo]);
  // With no items there is nothing to replace the basis with, so the 5,000 survives while the mark
  // goes.
  EXPECT_EQ(In()[I::KAOGrP1], 5'000.0);
}

TEST_F(KaoSpecTest, NoAfterAChangePutsTheItemsBackAndLeavesTheFileAsItWas) {
  Aabn({"Snedkeren"});
  In()[I::KAOGrUSpec1] = 400;
  // The file is saved with the 400 in it first, so the comparison of bytes at the end starts from
  // the same state.
  ASSERT_TRUE(hoved->GemVirksomhedsdata());
  const std::string foer = quarel::testing::readFileBytes(Fil());
  KaoSpecSkaerm spec(*hoved, 1, false);
  spec.Opret();
  Skriv(spec, R(spec, 321), 2, "900");
  // An edit reaches the record at once, before the dialog is closed, which is why No has to put
  // the old amount back.
  EXPECT_EQ(In()[I::KAOGrUSpec1], 900.0);
  ui.queueAnswer(Answer::Cancel);
  // Cancel leaves the dialog open with the change in place, so the same breakdown can be closed
  // again with another answer.
  EXPECT_EQ(AfslutKaoSpec(spec, false), std::nullopt);
  ui.queueAnswer(Answer::No);
  EXPECT_EQ(AfslutKaoSpec(spec, false), std::optional<bool>(false));
  EXPECT_TRUE(Set("Ønskes ændringerne gemt?"));
  EXPECT_EQ(In()[I::KAOGrUSpec1], 400.0);
  EXPECT_EQ(quarel::testing::readFileBytes(Fil()), foer);
}

}  // namespace
}  // namespace quarel::business::screens
