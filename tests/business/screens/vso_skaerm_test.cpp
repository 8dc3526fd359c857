// The VSO screen and its figures per business: the locks by last year's
// scheme, by a breakdown over the businesses and by the number of businesses;
// the breakdown's end (accepted, cancelled, the changes not kept) and its sum
// questions.

#include "business/screens/vso_skaerm.h"

#include <cstring>

#include "business/virk_beregning.h"
#include "skaerm_fixture.h"
#include "support/temp_dir.h"

namespace quarel::business::screens {
namespace {

using P = Persontype;
using I = InputType;
using V = VirkRecType;
using VO = VSOOplType;
using platform::Answer;

class VsoSkaermTest : public testutil::SkaermTest {
 protected:
  // Gives a screen for the persons foerste to sidste, with Opret already called, so the tests can
  // use its grid at once.
  std::unique_ptr<VsoSkaerm> Skaerm(int foerste, int sidste) {
    auto s = std::make_unique<VsoSkaerm>(*hoved, foerste, sidste);
    s->Opret();
    return s;
  }
  // Tests name rows by their text number; this turns it into the grid's row on the given screen,
  // which may differ between the person's screen and the breakdown.
  static int R(const VirkGitterSkaerm& s, int tekst) { return s.RaekkeForTekst(tekst); }
  Visning<VO> Vso(int p) { return M().Person(p)[P::Input][I::VSOOpl]; }
  Visning<VO> VirkVso(int k) { return M().Data.Virk(k)[V::VSOOpl]; }
  // Enters a value the way a user does: select the cell, begin the edit, commit. A failed
  // assertion leaves just this helper, and the calling test goes on.
  static void Tast(VirkGitterSkaerm& s, int row, int col, const std::string& t) {
    ASSERT_TRUE(s.Grid().SetCurrent(row, col));
    ASSERT_TRUE(s.Grid().BeginEdit(t));
    ASSERT_TRUE(s.Grid().CommitEdit());
  }
  // The checks of the module pass; the sum questions are what is tested.
  static void UdenKontroller(VirkGitterSkaerm& s) {
    // Replaces both check hooks with ones that pass, so that a refused Validate in these tests
    // comes from the sum question.
    s.KontrolIndtastning = [](const VirkModul&, int, int, VirkKontrolResultat&) { return true; };
    s.KontrolSkema = s.KontrolIndtastning;
  }
  // The raw bytes of the figures as a string, copied, so that a later comparison also catches
  // changes in fields no row shows.
  std::string Bytes(KonstVisning<VO> v) {
    return std::string(reinterpret_cast<const char*>(v.Bytes().data()), v.Bytes().size());
  }
};

// The two persons stand side by side, one after a year on VSO and one after a year on KAO, so each
// lock can be compared between column 1 and column 2.
TEST_F(VsoSkaermTest, LastYearsSchemeOpensAndLocksTheRows) {
  Aabn({"Snedkeren", "Maleren"}, 1);
  M().Person(1)[P::UseVOExAar] = kVSO;
  M().Person(2)[P::UseVOExAar] = kKAO;
  // Person 2 runs the second business.
  M().Data.Virk(2)[V::Driftleder] = 2;
  M().Data.Virk(2)[V::EjerAndel1] = 0;
  // Operator and share were written straight into the record; the data per person must be brought
  // up to date before the screen is made from them.
  OpdaterVirkPrPerson(M());
  Vso(1)[VO::IndsKtoP1] = 50'000;
  Vso(1)[VO::IndktoUExAar] = 40'000;
  Vso(2)[VO::IndsKtoP1] = 30'000;
  auto s = Skaerm(1, 2);
  const ui::GridModel& g = s->Grid();
  for (int t : {204, 205, 217}) {
    EXPECT_TRUE(g.Editable(R(*s, t), 1)) << t;
    EXPECT_FALSE(g.Editable(R(*s, t), 2)) << t;
  }
  for (int t : {219, 223}) EXPECT_FALSE(g.Editable(R(*s, t), 1)) << t;
  EXPECT_TRUE(g.Editable(R(*s, 219), 2));
  // Row 221 only after a year on KAO.
  EXPECT_FALSE(g.Editable(R(*s, 221), 1));
  EXPECT_TRUE(g.Editable(R(*s, 221), 2));
  // The basis shows 0 after a year on the scheme, else the basis.
  EXPECT_EQ(g.Amount(R(*s, 218), 1), 0.0);
  // Person 1 has 50,000 in the same field and still shows 0, so the difference comes from last
  // year's scheme and not from an empty amount.
  EXPECT_EQ(g.Amount(R(*s, 218), 2), 30'000.0);
  EXPECT_EQ(g.Amount(R(*s, 224), 1), 40'000.0);
  // Each person runs one business: no spouse's share.
  EXPECT_FALSE(g.Editable(R(*s, 250), 1));
  EXPECT_FALSE(g.Editable(R(*s, 250), 2));
}

// While SpecVirk is set the person's figures belong to the businesses, so no row may be typed in.
// Deleting the breakdown clears the flag and the businesses' figures and opens the rows again.
TEST_F(VsoSkaermTest, ABreakdownOverTheBusinessesLocksThePersonUntilItIsDeleted) {
  Aabn({"Snedkeren", "Maleren"});
  M().Person(1)[P::Input][I::SpecVirk] = true;
  VirkVso(1)[VO::VIndskud] = 1'000;
  VirkVso(2)[VO::VIndskud] = 2'000;
  auto s = Skaerm(1, 1);
  for (const auto& r : s->Raekker()) EXPECT_FALSE(s->Grid().Editable(R(*s, r.TekstNr), 1)) << r.TekstNr;
  ASSERT_TRUE(s->Grid().SetCurrent(R(*s, 231), 1));
  EXPECT_TRUE(s->KanSletteSpecifikation());
  ui.queueAnswer(Answer::Yes);
  EXPECT_TRUE(s->SletSpecifikation());
  EXPECT_TRUE(Set("Ønskes virksomhedsspecifikationen for person 1 slettet?"));
  EXPECT_FALSE(M().Person(1)[P::Input][I::SpecVirk]);
  EXPECT_EQ(VirkVso(1)[VO::VIndskud], 0.0);
  EXPECT_EQ(VirkVso(2)[VO::VIndskud], 0.0);
  EXPECT_TRUE(s->Grid().Editable(R(*s, 231), 1));
  EXPECT_FALSE(s->KanSletteSpecifikation());
  // Two businesses, both the person's own: still no spouse's share.
  EXPECT_FALSE(s->Grid().Editable(R(*s, 250), 1));
  // The person now owns 60 % of business 2, which leaves a share for the spouse. The record is
  // changed behind the screen, so Vis has to run before the lock is read.
  M().Data.Virk(2)[V::EjerAndel1] = 60;
  s->Vis();
  EXPECT_TRUE(s->Grid().Editable(R(*s, 250), 1));
}

// The breakdown writes into the module's records while it is open, so a cancel has to restore
// them. Figures are set beforehand on the person and on both businesses to show that old values
// return and not zeros.
TEST_F(VsoSkaermTest, CancelOfTheBreakdownPutsEveryFigureBackByteForByte) {
  Aabn({"Snedkeren", "Maleren"});
  Vso(1)[VO::VIndskud] = 5'000;
  VirkVso(1)[VO::VHaevn] = 12.3;
  VirkVso(2)[VO::VIndskud] = 7;
  auto s = Skaerm(1, 1);
  // Snapshots from before the breakdown is created, of the records and of the customer file.
  const std::string person = Bytes(Vso(1));
  const std::string virk1 = Bytes(VirkVso(1));
  const std::string virk2 = Bytes(VirkVso(2));
  const std::string fil = quarel::testing::readFileBytes(Fil());
  ASSERT_TRUE(s->Grid().SetCurrent(R(*s, 231), 1));
  // The breakdown is made for the person in the current column and has one page per business.
  std::unique_ptr<VsoVirkSkaerm> sub = s->NySpecifikation();
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->AntalSider(), 2);
  EXPECT_EQ(sub->Titel(), "VSO-oplysninger for virksomhed nr. 1 - Snedkeren");
  Tast(*sub, R(*sub, 231), 1, "900");
  sub->NaesteSide();
  EXPECT_EQ(sub->Slot(), 2);
  // With 900 on the first page, this makes the 1,000 that the person's column shows.
  Tast(*sub, R(*sub, 231), 1, "100");
  // The person's column is the businesses' sum.
  EXPECT_EQ(sub->Grid().Amount(R(*sub, 231), 2), 1'000.0);
  // Closed without OK: "Data er ændret..." and No.
  ui.queueAnswer(Answer::No);
  // The outer optional tells whether the window was closed at all, the inner value whether the
  // breakdown was accepted.
  const std::optional<bool> slut = AfslutVsoVirk(*sub, false);
  ASSERT_TRUE(slut.has_value());
  EXPECT_FALSE(*slut);
  EXPECT_TRUE(Set("Data er ændret. Ønskes ændringerne gemt?"));
  // The main screen must be told the outcome in either case; this call with false is followed by
  // the comparison with the snapshots.
  s->TagSpecifikation(*sub, false);
  EXPECT_EQ(Bytes(Vso(1)), person);
  EXPECT_EQ(Bytes(VirkVso(1)), virk1);
  EXPECT_EQ(Bytes(VirkVso(2)), virk2);
  EXPECT_FALSE(M().Person(1)[P::Input][I::SpecVirk]);
  EXPECT_EQ(quarel::testing::readFileBytes(Fil()), fil);
}

TEST_F(VsoSkaermTest, AnAcceptedBreakdownIsThePersonsSumLockedAndSaved) {
  Aabn({"Snedkeren", "Maleren"});
  auto s = Skaerm(1, 1);
  ASSERT_TRUE(s->Grid().SetCurrent(R(*s, 233), 1));
  std::unique_ptr<VsoVirkSkaerm> sub = s->NySpecifikation();
  ASSERT_NE(sub, nullptr);
  UdenKontroller(*sub);
  Tast(*sub, R(*sub, 233), 1, "4000");
  sub->VaelgSide(2);
  Tast(*sub, R(*sub, 233), 1, "6000");
  // The provision for later withdrawal is entered per business of a person
  // with more than one.
  EXPECT_TRUE(sub->Grid().Editable(R(*sub, 248), 1));
  EXPECT_FALSE(sub->Grid().Editable(R(*sub, 250), 1));
  const std::optional<bool> slut = AfslutVsoVirk(*sub, true);
  ASSERT_TRUE(slut.has_value());
  EXPECT_TRUE(*slut);
  // Takes over the businesses' sum, 4,000 + 6,000 = 10,000, as the person's figure, and sets the
  // flag that locks the column.
  s->TagSpecifikation(*sub, true);
  EXPECT_TRUE(M().Person(1)[P::Input][I::SpecVirk]);
  EXPECT_EQ(Vso(1)[VO::VHaevn], 10'000.0);
  EXPECT_EQ(s->Grid().Amount(R(*s, 233), 1), 10'000.0);
  EXPECT_FALSE(s->Grid().Editable(R(*s, 233), 1));
  EXPECT_TRUE(s->AendretFlag || s->KontrolPaakraevet);
  // Read back from the customer file, so the acceptance was saved without a separate save by the
  // test.
  const VirkData gemt = Gemt();
  EXPECT_TRUE(gemt.KundeRec.Person(1)[P::Input][I::SpecVirk]);
  EXPECT_EQ(gemt.Virk(2)[V::VSOOpl][VO::VHaevn], 6'000.0);
}

TEST_F(VsoSkaermTest, TheSumQuestionOfTheStartProvisionIsAskedUntilAYes) {
  Aabn({"Snedkeren", "Maleren"});
  M().Person(1)[P::UseVOExAar] = kVSO;
  // The total given earlier. The pages below add up to 300 + 200 = 500, and this difference raises
  // the question.
  Vso(1)[VO::IndsKtoP3] = 1'000;
  auto s = Skaerm(1, 1);
  ASSERT_TRUE(s->Grid().SetCurrent(R(*s, 205), 1));
  std::unique_ptr<VsoVirkSkaerm> sub = s->NySpecifikation();
  UdenKontroller(*sub);
  Tast(*sub, R(*sub, 205), 1, "300");
  sub->VaelgSide(2);
  Tast(*sub, R(*sub, 205), 1, "200");
  // No: the first business, on the row of the provision.
  ui.queueAnswer(Answer::No);
  // The screen was on page 2; a No refuses and takes the user back to page 1 and the row where the
  // sum can be corrected.
  EXPECT_FALSE(sub->Validate());
  EXPECT_TRUE(Set("Hensat til senere faktisk hævning primo fordelt"));
  EXPECT_TRUE(Set("på virksomheder summeres til"));
  EXPECT_TRUE(Set("Summen er tidligere angivet til"));
  EXPECT_EQ(sub->Side(), 1);
  EXPECT_EQ(sub->Grid().CurrentRow(), R(*sub, 205));
  ui.shown.clear();
  ui.queueAnswer(Answer::Yes);
  EXPECT_TRUE(sub->Validate());
  EXPECT_EQ(ui.shown.size(), 1u);
  ui.shown.clear();
  // The Yes is remembered, so the same difference is not asked about again.
  EXPECT_TRUE(sub->Validate());
  EXPECT_TRUE(ui.shown.empty());
}

// The kind of correction is worked out at each call from the current row, last year's scheme and
// whether a property is in use, so changing one of them is enough to change the answer.
TEST_F(VsoSkaermTest, ThePropertyCorrectionFollowsTheRowAndTheProperties) {
  Aabn({"Snedkeren"});
  M().Person(1)[P::UseVOExAar] = kKAO;
  auto s = Skaerm(1, 1);
  ASSERT_TRUE(s->Grid().SetCurrent(R(*s, 213), 1));
  // No property in use yet.
  EXPECT_EQ(s->Korrektion(), KorrektionsArt::Ingen);
  M().Data.Virk(1).Ejendom(1)[EjdType::VEjd1] = 100;
  EXPECT_EQ(s->Korrektion(), KorrektionsArt::AfkastPrimo);
  ASSERT_TRUE(s->Grid().SetCurrent(R(*s, 246), 1));
  EXPECT_EQ(s->Korrektion(), KorrektionsArt::AfkastUltimo);
  ASSERT_TRUE(s->Grid().SetCurrent(R(*s, 219), 1));
  EXPECT_EQ(s->Korrektion(), KorrektionsArt::Indskudskonto);
  // The current row is still 219, so the amount lands in KorrEjd, the field of the contribution
  // account's correction.
  s->TagKorrektion(-25'000);
  EXPECT_EQ(Vso(1)[VO::KorrEjd], -25'000.0);
  EXPECT_TRUE(s->AendretFlag);
  // The row is unchanged, but after a year on VSO it is locked, and so no correction is offered
  // for it.
  M().Person(1)[P::UseVOExAar] = kVSO;
  EXPECT_EQ(s->Korrektion(), KorrektionsArt::Ingen);
}

}  // namespace
}  // namespace quarel::business::screens
