// The key-figure screen on the grid-screen model: its locks by the business's
// kind, whole-krone amounts, the edit that reaches the record and the
// person's totals, the tabs, and the leave check's answers.

#include "business/screens/hovedtal_skaerm.h"

#include "business/virk_beregning.h"
#include "skaerm_fixture.h"

namespace quarel::business::screens {
namespace {

using H = HovedTalType;
using V = VirkRecType;
using P = Persontype;
using I = InputType;
using platform::Answer;

// Column 1 of the grid belongs to the business of the current page; the persons' totals start in
// column 2. Skaerm works on hoved, so Aabn has to run first, and the tests fill in the records
// before the screen is built.
class HovedtalSkaermTest : public testutil::SkaermTest {
 protected:
  std::unique_ptr<HovedtalSkaerm> Skaerm(int foerste = 1, int sidste = 1) {
    auto s = std::make_unique<HovedtalSkaerm>(*hoved, foerste, sidste);
    s->Opret();
    return s;
  }
  static int R(const VirkGitterSkaerm& s, int tekst) { return s.RaekkeForTekst(tekst); }
  // Types the amount into the cell as a user does and keeps it.
  static void Skriv(VirkGitterSkaerm& s, int row, int col, const std::string& tekst) {
    // A failed ASSERT ends only this helper, and the calling test runs on after it.
    ASSERT_TRUE(s.Grid().SetCurrent(row, col));
    ASSERT_TRUE(s.Grid().BeginEdit(tekst));
    ASSERT_TRUE(s.Grid().CommitEdit());
  }
};

TEST_F(HovedtalSkaermTest, ASchemaBusinessKeepsOneLineOpenAndAForeignOneLosesTheGifts) {
  Aabn({"Snedkeren", "Maleren"});
  M().Data.Virk(2)[V::Skema569] = 2;
  M().Data.Virk(1)[V::Udenlandsk] = true;
  auto s = Skaerm();
  EXPECT_EQ(s->AntalSider(), 2);
  EXPECT_EQ(s->Titel(), "Hovedtal for virksomhed nr. 1 - Snedkeren");
  for (const auto& r : s->Raekker()) {
    const int row = R(*s, r.TekstNr);
    const bool aaben = r.Type == shell::kInputRaekke && r.TekstNr != 48;
    EXPECT_EQ(s->Grid().Editable(row, 1), aaben) << r.TekstNr;
    // The persons' totals are never typed into.
    EXPECT_FALSE(s->Grid().Editable(row, 2)) << r.TekstNr;
  }
  EXPECT_EQ(s->Grid().Heading(1), "Snedkeren");

  s->NaesteSide();
  EXPECT_EQ(s->Titel(), "Hovedtal for virksomhed nr. 2 - Maleren Overført fra virksomhedsskema");
  for (const auto& r : s->Raekker()) EXPECT_EQ(s->Grid().Editable(R(*s, r.TekstNr), 1), r.TekstNr == 62) << r.TekstNr;
  // Next from the last business wraps to the first, Previous from the first to the last.
  s->NaesteSide();
  EXPECT_EQ(s->Side(), 1);
  s->ForrigeSide();
  EXPECT_EQ(s->Side(), 2);
}

TEST_F(HovedtalSkaermTest, AmountsShowAsWholeKronerAndAreStoredSo) {
  Aabn({"Snedkeren"});
  Visning<H> h = M().Data.Virk(1)[V::HovedTal];
  // Halves round away from zero: 1234.5 becomes 1235 and -0.5 becomes -1, where rounding to even
  // would give 1234 and 0.
  h[H::VResOpg2] = 1234.5;
  h[H::VResOpg3] = -0.5;
  h[H::VKont] = 10.4;
  auto s = Skaerm();
  EXPECT_EQ(s->AntalSider(), 1);
  EXPECT_EQ(s->Grid().DisplayText(R(*s, 42), 1), "1.235");
  EXPECT_EQ(s->Grid().DisplayText(R(*s, 43), 1), "-1");
  // The variable h is a view of the record, not a copy, so after Gem it reads what the screen
  // wrote: 10.4 has become 10.
  s->Gem();
  EXPECT_EQ(h[H::VKont], 10.0);
  EXPECT_EQ(h[H::VResOpg2], 1235.0);
}

TEST_F(HovedtalSkaermTest, ATypedAmountReachesTheRecordAndThePersonsTotal) {
  Aabn({"Snedkeren", "Maleren"});
  auto s = Skaerm();
  s->VaelgSide(2);
  // Both flags are cleared after the change of page, so the expectations further down prove that
  // the edit itself set them.
  s->AendretFlag = false;
  s->KontrolPaakraevet = false;
  Skriv(*s, R(*s, 42), 1, "5000");
  EXPECT_EQ(M().Data.Virk(2)[V::HovedTal][H::VResOpg2], 5000.0);
  // Business 1 has no amount on this line, so the person's total equals the 5000 typed for
  // business 2.
  EXPECT_EQ(M().Person(1)[P::Input][I::HovedTal][H::VResOpg2], 5000.0);
  EXPECT_EQ(s->Grid().Amount(R(*s, 42), 2), 5000.0);
  // The sum line follows.
  EXPECT_EQ(s->Grid().Amount(R(*s, 46), 1), 5000.0);
  EXPECT_TRUE(s->AendretFlag);
  EXPECT_TRUE(s->KontrolPaakraevet);
  EXPECT_FALSE(s->Gyldig);
  EXPECT_TRUE(hoved->Aendret);

  // An amount that stays the same in whole kroner is no change.
  s->AendretFlag = false;
  s->Grid().SetAmount(R(*s, 42), 1, 5000.4);
  // SetAmount goes round the editor, so the change is reported by hand. The amount 5000.4 rounds
  // to the stored 5000 and leaves the flag alone.
  s->CelleAendret(R(*s, 42), 1);
  EXPECT_FALSE(s->AendretFlag);
}

TEST_F(HovedtalSkaermTest, ANegativeAmountHoldsTheUserOnItsBusinessUntilSavedAnyway) {
  Aabn({"Snedkeren", "Maleren"});
  M().Data.Virk(2)[V::HovedTal][H::VResOpg3] = -7;
  auto s = Skaerm();
  // The answer is queued ahead of the call because the box opens and is answered inside Validate.
  ui.queueAnswer(Answer::Cancel);
  EXPECT_FALSE(s->Validate());
  EXPECT_TRUE(Set("Fejl 50043"));
  EXPECT_TRUE(Set("Ønskes alligevel gemt?"));
  // The screen stood on business 1, so the check covers the businesses that aren't shown and turns
  // to the page of the failing one.
  EXPECT_EQ(s->Side(), 2);
  EXPECT_EQ(s->Grid().CurrentRow(), R(*s, 43));
  EXPECT_EQ(s->Grid().CurrentCol(), 1);

  ui.queueAnswer(Answer::Yes);
  EXPECT_TRUE(s->Validate());
  EXPECT_FALSE(s->KontrolPaakraevet);
  // Yes lets the user go on and settles the pending check, but the figures still hold -7 and don't
  // count as valid.
  EXPECT_FALSE(s->Gyldig);

  M().Data.Virk(2)[V::HovedTal][H::VResOpg3] = 7;
  // The record was changed behind the screen, so Vis brings the 7 into the grid before the next
  // check.
  s->Vis();
  EXPECT_TRUE(s->Validate());
  EXPECT_TRUE(s->Gyldig);
}

TEST_F(HovedtalSkaermTest, AFailureOfThePersonSelectsThePersonsFirstBusiness) {
  Aabn({"A", "B", "C", "D", "E"}, 1);
  M().Data.Virk(3)[V::Driftleder] = 2;
  M().Data.Virk(5)[V::Driftleder] = 2;
  // The businesses of each person follow from Driftleder, so they are brought up to date after the
  // two writes and before the screen is built.
  OpdaterVirkPrPerson(M());
  auto s = Skaerm(1, 2);
  EXPECT_FALSE(s->Grid().ColumnHidden(3));
  s->KontrolSkema = [](const VirkModul&, int kode, int nr, VirkKontrolResultat& r) {
    if (kode != 2 || nr != 2) return true;
    r.FejlNr = 20042;
    r.Meddelelse = "Forkert";
    return false;
  };
  ui.queueAnswer(Answer::Cancel);
  EXPECT_FALSE(s->Validate());
  EXPECT_TRUE(Set("Person 2"));
  // Person 2 runs businesses 3 and 5, and the lower number is chosen.
  EXPECT_EQ(s->Side(), 3);
  EXPECT_EQ(s->Grid().CurrentRow(), R(*s, 42));
  EXPECT_EQ(s->Grid().CurrentCol(), 1);
}

TEST_F(HovedtalSkaermTest, ClosingAfterAChangeSavesTheFile) {
  Aabn({"Snedkeren", "Maleren"});
  auto s = Skaerm();
  Skriv(*s, R(*s, 47), 1, "250");
  EXPECT_TRUE(s->FormCloseQuery(true));
  // Gemt reads the file from disk, so this shows that closing wrote the amount and not just that
  // the model holds it.
  EXPECT_EQ(Gemt().Virk(1)[V::HovedTal][H::VKont], 250.0);
  EXPECT_FALSE(s->AendretFlag);
}

TEST_F(HovedtalSkaermTest, ADropOnALockedCellIsRefusedWithItsReason) {
  Aabn({"Snedkeren"});
  auto s = Skaerm();
  EXPECT_FALSE(s->Grid().DropText(R(*s, 46), 1, "1.000"));
  EXPECT_TRUE(Set("Beløb kan kun overføres til åbne felter"));
  // The point is a thousands separator, so the text is stored as 1000 and not as 1.
  EXPECT_TRUE(s->Grid().DropText(R(*s, 42), 1, "1.000"));
  EXPECT_EQ(M().Data.Virk(1)[V::HovedTal][H::VResOpg2], 1000.0);
}

}  // namespace
}  // namespace quarel::business::screens
