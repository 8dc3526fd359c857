// The list-form model on a real customer file: lines, line commands, keys, sorts, drops, the modal
// window's snapshot, and the seafarer's window with its locks, checks and chooser.

#include "accounting/forms/liste_form.h"

#include <gtest/gtest.h>

#include "accounting/forms/liste_form_fixture.h"

#include <filesystem>

#include "accounting/forms/fast_raekke.h"
#include "accounting/forms/indkomst_former.h"
#include "accounting/capital_items.h"
#include "accounting/income_items.h"
#include "accounting/pr_block.h"
#include "accounting/shell/pr_hoved.h"
#include "accounting/shell/pr_kunde.h"
#include "accounting/shell/pr_settings.h"
#include "base/sys_ini.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"
#include "support/scoped_env.h"

namespace quarel::accounting::forms {
namespace {

// A list holds an item at index 0 ahead of its lines, matching the heading in grid row 0, so grid
// row r and list index r mean the same line. One empty line therefore gives a count of 2 and 2
// rows.
TEST_F(ListeForm, AnEmptyListOpensWithOneLineAndClosesEmpty) {
  Aabn();
  ListeFormModel& v = Vindue(PersGoderTabel());
  EXPECT_EQ(PersGoder().Count(), 2);
  EXPECT_EQ(v.Input().RowCount(), 2);
  EXPECT_TRUE(v.Input().Editable(1, 0));
  // The heading's line break as the screen shows it.
  EXPECT_EQ(v.Input().Text(0, 1), "Dette år\nindkomst");
  // Nothing was typed, so closing without OK asks no question. The empty line goes, and so does
  // the item at index 0: the count is 0, not 1.
  v.Luk(false);
  EXPECT_EQ(PersGoder().Count(), 0);
  EXPECT_TRUE(ui_.shown.empty());
}

TEST_F(ListeForm, DeletingTheOnlyLineLeavesAnEmptyOneAndSlipLinesStay) {
  Aabn();
  ListeFormModel& v = Vindue(PersGoderTabel());
  Skriv(1, 0, "Fri telefon");
  // The answer must be queued before the call that asks, because the question is put and answered
  // inside SletLinie.
  ui_.queueAnswer(Answer::Yes);
  v.Input().SetCurrent(1, 0);
  v.SletLinie();
  // The count stays 2 because an empty line takes the deleted one's place, so the grid still has a
  // row to type in.
  ASSERT_EQ(PersGoder().Count(), 2);
  EXPECT_TRUE(PersGoder().ItemAs<TPersGoderObj>(1).IsEmpty());
  EXPECT_EQ(v.Input().RowCount(), 2);

  Skriv(1, 0, "Fri bil");
  // The slip number is set straight on the item, past the grid. A line with a number above 0
  // belongs to an information slip and can't be deleted here.
  PersGoder().ItemAs<TPersGoderObj>(1).OplSedNr = 2;
  v.IndsaetLinie(true);
  Skriv(2, 0, "Egen");
  v.Input().SetCurrent(1, 1);
  // Drops the question from the first deletion, so that the comparison below sees the refusal
  // alone. No answer is queued this time: a slip line is refused without asking.
  ui_.shown.clear();
  v.SletLinie();
  EXPECT_EQ(Vist(), (std::vector<std::string>{"Linien (Fri bil) kan kun slettes fra Oplysningsseddel nr. 2"}));
  EXPECT_FALSE(v.Input().Editable(1, 1));
  EXPECT_EQ(v.Input().Color(1, 1), ui::clSilver);
  ui_.queueAnswer(Answer::Yes);
  // Of the two lines, "Egen" goes and "Fri bil" with slip number 2 stays. Count 2 is thus index 0
  // and the slip line, not a fresh empty line as after deleting the only one.
  v.SletAlt();
  ASSERT_EQ(PersGoder().Count(), 2);
  EXPECT_EQ(PersGoder().ItemAs<TPersGoderObj>(1).Tekst, "Fri bil");
}

TEST_F(ListeForm, CancelAndNoRestoresTheListAndOkNeverAsks) {
  Aabn();
  {
    ListeFormModel& v = Vindue(PersGoderTabel());
    Skriv(1, 0, "Fri bil");
    Skriv(1, 1, "5000");
    // true closes as OK: the 5000 is accepted without a question, which the empty message list
    // after the block confirms.
    v.Luk(true);
  }
  EXPECT_TRUE(ui_.shown.empty());
  // Puts the accepted 5000 in the file before the second window opens, as the state that the
  // answer No must bring back.
  hoved_->GemPRKunde();
  {
    ListeFormModel& v = Vindue(PersGoderTabel());
    Skriv(1, 1, "7000");
    v.IndsaetLinie(true);
    Skriv(2, 0, "Avis");
    // No undoes both kinds of change made in this window: the amount overwritten from 5000 to 7000
    // and the added line "Avis".
    ui_.queueAnswer(Answer::No);
    v.Luk(false);
  }
  EXPECT_EQ(Vist(), (std::vector<std::string>{"Data er ændret. Ønskes ændringerne gemt?"}));
  // The caller's cycle saves what the window left.
  hoved_->GemPRKunde();
  // Read back from the file rather than from memory. blok owns the customer that gemt refers into,
  // so it has to stay alive through the checks.
  auto blok = Gemt();
  auto& gemt = *GemtPerson(*blok, 1).PersGoderList;
  ASSERT_EQ(gemt.Count(), 2);
  EXPECT_EQ(gemt.ItemAs<TPersGoderObj>(1).Indkomst[1], 5000);
  EXPECT_EQ(&PersGoder(), hoved_->Kunde().GetPerson(1).PersGoderList.get());
}

// The settings container belongs to the fixture while the pointer to it is global, which is why
// the fixture's destructor sets the pointer back to null.
TEST_F(ListeForm, WithoutLastYearsColumnsColumnTwoIsHiddenAndColumnZeroWidens) {
  RegistrerPRSettings(indstillinger_);
  PRIndstillinger() = &indstillinger_;
  Aabn();
  ListeFormModel& med = Vindue(PersGoderTabel());
  EXPECT_FALSE(med.Input().ColumnHidden(2));
  med.TilpasBredder(730, 730);
  // The width is copied out because the next Vindue call replaces the model, after which med
  // refers to a destroyed object.
  const int bred = med.Input().ColumnWidth(0);
  // 730 less 27 and the other columns: 86 + 86 + 68 + 37 + 31.
  EXPECT_EQ(bred, 395);
  indstillinger_.Get<TBooleanSetting>("VisLastYearColumns").SetValue(false);
  ListeFormModel& uden = Vindue(PersGoderTabel());
  EXPECT_TRUE(uden.Input().ColumnHidden(2));
  EXPECT_TRUE(uden.Sum().ColumnHidden(2));
  uden.TilpasBredder(730, 730);
  // Column 2's 86 falls to column 0: 730 - 27 - (308 - 86) = 481, which is 395 + 86.
  EXPECT_EQ(uden.Input().ColumnWidth(0), bred + 86);
  // With 200 the sum would be 200 - 27 - 222 = -49, so the lower limit of 70 for column 0 applies.
  uden.TilpasBredder(200, 200);
  EXPECT_EQ(uden.Input().ColumnWidth(0), 70);
}

TEST_F(ListeForm, KeysOfTheLines) {
  Aabn();
  ListeFormModel& v = Vindue(PersGoderTabel());
  ui::GridModel& g = v.Input();
  g.SetAutoEnter(true);
  // Down on the last row appends a line.
  g.SetCurrent(1, 1);
  g.HandleKey(ui::GridKey::Down, ui::NoMods);
  EXPECT_EQ(PersGoder().Count(), 3);
  EXPECT_EQ(g.CurrentRow(), 2);
  // Row 1 is no longer the last row, so Down here merely moves and the count stays 3.
  g.SetCurrent(1, 1);
  g.HandleKey(ui::GridKey::Down, ui::NoMods);
  EXPECT_EQ(PersGoder().Count(), 3);
  // Enter in the last visible column: column 0 of the next row, of the same row on the last.
  g.SetCurrent(1, 5);
  EXPECT_TRUE(v.Tast(ui::GridKey::Enter, ui::NoMods));
  EXPECT_EQ(std::pair(g.CurrentRow(), g.CurrentCol()), std::pair(2, 0));
  g.SetCurrent(2, 5);
  EXPECT_TRUE(v.Tast(ui::GridKey::Enter, ui::NoMods));
  EXPECT_EQ(std::pair(g.CurrentRow(), g.CurrentCol()), std::pair(2, 0));
  // The cell is now (2, 0), not the last visible column. Tast returns false to tell its caller
  // that it did not handle the key.
  EXPECT_FALSE(v.Tast(ui::GridKey::Enter, ui::NoMods));
}

// The amounts are chosen so that number and text order differ: as numbers 20 comes before 100, as
// text "100" comes before "20". Sorting column 1 must therefore give b, a when ascending.
TEST_F(ListeForm, SortsAndDrops) {
  Aabn();
  ListeFormModel& v = Vindue(PersGoderTabel());
  Skriv(1, 0, "b");
  Skriv(1, 1, "20");
  v.IndsaetLinie(true);
  Skriv(2, 0, "a");
  Skriv(2, 1, "100");
  auto tekster = [&] {
    return std::vector<std::string>{PersGoder().ItemAs<TPersGoderObj>(1).Tekst,
                                    PersGoder().ItemAs<TPersGoderObj>(2).Tekst};
  };
  ui_.queueAnswer(Answer::Ok);
  ASSERT_TRUE(v.Sorter(1));
  EXPECT_EQ(tekster(), (std::vector<std::string>{"b", "a"}));
  // A second sort of the same column turns the order round. The column and screen type are
  // remembered in the module's state, which the fixture's constructor resets so that no earlier
  // test decides the direction here.
  ui_.queueAnswer(Answer::Ok);
  v.Sorter(1);
  EXPECT_EQ(tekster(), (std::vector<std::string>{"a", "b"}));
  // The same column remembered from another screen type sorts ascending.
  ModulTilstand().SortSkaermType = skaerm::IndSo;
  ui_.queueAnswer(Answer::Ok);
  v.Sorter(1);
  EXPECT_EQ(tekster(), (std::vector<std::string>{"b", "a"}));
  // Cancel makes Sorter return false and leaves the remembered column at 1, so a cancelled sort of
  // column 0 does not affect the direction of the next one.
  ui_.queueAnswer(Answer::Cancel);
  EXPECT_FALSE(v.Sorter(0));
  EXPECT_EQ(ModulTilstand().SortKolonne, 1);

  ui_.shown.clear();
  // The dot is a thousands separator: "1.234" is stored as 1234, not as a fraction.
  v.Drop(1, 2, "1.234");
  EXPECT_EQ(PersGoder().ItemAs<TPersGoderObj>(1).Indkomst[2], 1234);
  // Four drops that must not be stored: on the heading, on a row past the last, on the text column
  // and, further down, on a slip's line. The list of messages below has three entries, so one of
  // the four passes without a message.
  v.Drop(0, 1, "5");
  v.Drop(7, 1, "5");
  v.Drop(1, 0, "5");
  PersGoder().ItemAs<TPersGoderObj>(2).OplSedNr = 1;
  // The slip number was set behind the grid's back. EfterAendring brings the grid's locks up to
  // date before the drop tries the cell.
  v.EfterAendring();
  v.Drop(2, 1, "5");
  EXPECT_EQ(PersGoder().ItemAs<TPersGoderObj>(2).Indkomst[1], 100);
  EXPECT_EQ(Vist(), (std::vector<std::string>{"Beløb kan kun overføres til åbne felter",
                                              "Beløb kan kun overføres til åbne felter",
                                              "Beløb kan kun overføres til felter indeholdende beløb"}));
  // Every drop is in the file at once.
  EXPECT_EQ(GemtPerson(*Gemt(), 1).PersGoderList->ItemAs<TPersGoderObj>(1).Indkomst[2], 1234);
}

TEST_F(ListeForm, SeafarersLocksClearWhatTheyLockAndAreSaved) {
  Aabn();
  ListeFormModel& v = Vindue(SoIndkTabel());
  EXPECT_EQ(v.Titel(), "Sømandsindkomst Jens Ærø");
  // Columns 2, 5 and 6 are filled before the SK number in column 1. With 200 in place they are
  // locked, and the typing helper would fail on them because editing no longer starts.
  Skriv(1, 2, "100");
  Skriv(1, 5, "300");
  Skriv(1, 6, "80");
  Skriv(1, 1, "200");
  const auto& linje = So().ItemAs<TSoIndkObj>(1);
  EXPECT_EQ(linje.Dage, 0);
  EXPECT_EQ(linje.ASkat[1], 0);
  EXPECT_EQ(linje.AMBidrag[1], 0);
  for (int c : {2, 5, 6, 9, 10}) {
    EXPECT_FALSE(v.Input().Editable(1, c)) << c;
    EXPECT_EQ(v.Input().Color(1, c), ui::clSilver);
  }
  EXPECT_TRUE(v.Input().Editable(1, 4));
  // The window is still open here, so the file shows that the typed number and the zeros that
  // followed from it were saved together, without waiting for Luk.
  const auto blok = Gemt();
  const auto& gemt = GemtPerson(*blok, 1).SoIndkList->ItemAs<TSoIndkObj>(1);
  EXPECT_EQ(gemt.SkNr, 200);
  EXPECT_EQ(gemt.Dage, 0);
  EXPECT_EQ(gemt.ASkat[1], 0);
  // Columns that never show, whatever the settings.
  for (int c : {3, 7, 11}) EXPECT_TRUE(v.Input().ColumnHidden(c));
  // Drawing reads the grid only: a value set behind the window's back stays until the next cycle.
  So().ItemAs<TSoIndkObj>(1).Dage = 5;
  // The lock cleared the days to 0, which the cell shows as empty text. The 5 neither appears nor
  // is cleared by drawing.
  EXPECT_EQ(v.Input().DisplayText(1, 2), "");
  EXPECT_EQ(So().ItemAs<TSoIndkObj>(1).Dage, 5);
}

TEST_F(ListeForm, SeafarersDaysAndSkNumberChecks) {
  Aabn();
  ListeFormModel& v = Vindue(SoIndkTabel());
  std::vector<int> valgt;
  v.AabnVaelger = [&](Vaelger vaelger, int r) {
    EXPECT_EQ(vaelger, Vaelger::SkNr);
    valgt.push_back(r);
    return false;  // cancelled
  };
  // 272 is a valid number, so the chooser stays closed. The callback returns false throughout,
  // which stands for the user cancelling.
  Skriv(1, 1, "272");
  EXPECT_TRUE(valgt.empty());
  Skriv(1, 2, "400");
  // 400 and 401 are both outside 0 to 365, yet one message is expected: the second entry is made
  // without leaving the cell.
  Skriv(1, 2, "401");
  EXPECT_EQ(Vist(), (std::vector<std::string>{"Antal dage skal være mellem 0 og 365"}));
  EXPECT_EQ(ui_.shown[0].kind, platform::MessageKind::Error);
  // Once per visit: left and entered again, the cell warns again.
  ui_.shown.clear();
  v.Input().SetCurrent(1, 4);
  Skriv(1, 2, "402");
  EXPECT_EQ(Vist(), (std::vector<std::string>{"Antal dage skal være mellem 0 og 365"}));
  ui_.shown.clear();
  // Closing checks give the message again, whatever was already told during typing, and move the
  // current cell to the one at fault.
  EXPECT_FALSE(v.ValidateInput());
  EXPECT_EQ(Vist(), (std::vector<std::string>{"Antal dage skal være mellem 0 og 365"}));
  EXPECT_EQ(std::pair(v.Input().CurrentRow(), v.Input().CurrentCol()), std::pair(1, 2));

  // The days are put right first, since otherwise ValidateInput would still have them to complain
  // about when the SK number is tested.
  Skriv(1, 2, "30");
  Skriv(1, 1, "999");
  EXPECT_EQ(valgt, std::vector<int>{1});
  // Cancelling the chooser does not undo the typing: 999 stays in the line, and it is
  // ValidateInput that stops it.
  EXPECT_EQ(So().ItemAs<TSoIndkObj>(1).SkNr, 999);
  ui_.shown.clear();
  EXPECT_FALSE(v.ValidateInput());
  EXPECT_EQ(Vist(), (std::vector<std::string>{"Ugyldigt SK-nr."}));
  EXPECT_EQ(v.Input().CurrentCol(), 1);
  // Space in the chooser column opens the chooser; a choice is written and saved.
  v.AabnVaelger = [&](Vaelger, int r) {
    // Checked inside the callback because the pressed state lasts just as long as the chooser is
    // open; afterwards PressedCell is (-1, -1).
    EXPECT_EQ(v.Input().PressedCell(), std::pair(1, 1));  // the button shows pressed meanwhile
    // The chooser writes to the line itself and returns true. The model then refreshes the grid
    // and saves, as the checks on the cell text and the file show.
    So().ItemAs<TSoIndkObj>(r).SkNr = 506;
    return true;
  };
  v.Input().SetCurrent(1, 1);
  EXPECT_TRUE(v.Tast(ui::GridKey::Space, ui::NoMods));
  EXPECT_EQ(v.Input().DisplayText(1, 1), "506");
  EXPECT_EQ(GemtPerson(*Gemt(), 1).SoIndkList->ItemAs<TSoIndkObj>(1).SkNr, 506);
  EXPECT_EQ(v.Input().PressedCell(), std::pair(-1, -1));
  EXPECT_TRUE(v.Input().HasChooser(1, 1));
  EXPECT_FALSE(v.Input().HasChooser(1, 2));
  // Numbers and their headings stand at the right, texts at the left.
  EXPECT_TRUE(v.Input().RightAligned(1, 1) && v.Input().RightAligned(0, 1) && v.Input().RightAligned(0, 4));
  EXPECT_FALSE(v.Input().RightAligned(1, 0) || v.Input().RightAligned(0, 0));
  EXPECT_TRUE(v.Sum().RightAligned(0, 0) && v.Sum().RightAligned(0, 2));  // over the SK numbers and amounts
  EXPECT_FALSE(v.Sum().RightAligned(0, 1));
  // The button of the cell asks for the same chooser.
  v.AabnVaelger = [&](Vaelger, int r) {
    So().ItemAs<TSoIndkObj>(r).SkNr = 272;
    return true;
  };
  v.Input().ClickChooser(1, 1);
  EXPECT_EQ(GemtPerson(*Gemt(), 1).SoIndkList->ItemAs<TSoIndkObj>(1).SkNr, 272);
  // Both earlier faults are gone by now: the days are 30 and the SK number is 272.
  EXPECT_TRUE(v.ValidateInput());
}

// The hint over a person's SK column, the window's own help and what the pop-up menu offers where it opens.
TEST_F(ListeForm, HintsAndThePopupsHelpNumbers) {
  Aabn();
  ListeFormModel& so = Vindue(SoIndkTabel());
  EXPECT_EQ(so.Hint(1), "Vælg fra listen");
  EXPECT_EQ(so.Hint(0), "<Pil ned> giver ny linie");
  // Column -1 means outside the columns. It gets the general hint about new lines, like column 0,
  // and not the chooser's hint.
  EXPECT_EQ(so.Hint(-1), "<Pil ned> giver ny linie");
  EXPECT_EQ(so.HjaelpEmne(), 2000);
  // An empty list of open windows, so the lookup of this window finds nothing and the help number
  // becomes -1.
  const ui::ChildList lukket;
  const PopupIndhold celle = so.PopupOverInput(lukket, 4);
  EXPECT_TRUE(celle.lommeregner && celle.sorter && celle.hvadErDet);
  EXPECT_EQ(celle.kolonne, 4);
  EXPECT_EQ(celle.hjaelp, -1);  // the window is not among the open ones
  // Outside the columns there is nothing to sort by, so sorting is not offered while the
  // calculator still is.
  const PopupIndhold udenfor = so.PopupOverInput(lukket, -1);
  EXPECT_TRUE(udenfor.lommeregner);
  EXPECT_FALSE(udenfor.sorter);
  // Over a control the menu offers neither calculator nor sorting. The control's own help number
  // is passed on, and -1 means it has none, which takes the help entry away too.
  const PopupIndhold knap = PopupOverKontrol(1112);
  EXPECT_FALSE(knap.lommeregner || knap.sorter);
  EXPECT_TRUE(knap.hvadErDet);
  EXPECT_EQ(knap.hjaelp, 1112);
  EXPECT_FALSE(PopupOverKontrol(-1).hvadErDet);
  // A customer's window has no SK column to point at.
  EXPECT_EQ(Vindue(ForbrugTabel()).Hint(1), "<Pil ned> giver ny linie");
}

TEST_F(ListeForm, FinishedMarkAndPersonSwitch) {
  Aabn(1);
  ListeFormModel& v = Vindue(SoIndkTabel());
  ASSERT_TRUE(v.HarPersonKnap());
  Skriv(1, 0, "Hyre");
  v.Input().SetCurrent(1, 0);
  // The mark is a toggle on the current line, hence the SetCurrent before it. The second call must
  // remove the navy colour again.
  v.SkiftFaerdig();
  EXPECT_EQ(v.Input().Color(1, 0), ui::clNavy);
  EXPECT_EQ(v.Input().FontColor(1, 0), ui::clWhite);
  v.SkiftFaerdig();
  EXPECT_NE(v.Input().Color(1, 0), ui::clNavy);
  // The line has no valid SK number: the switch is refused.
  EXPECT_FALSE(v.SkiftPerson());
  Skriv(1, 1, "272");
  // SkiftPerson runs the checks before it leaves a person, so it succeeds once 272 is in the line.
  // The same model then works on person 2's list, which gets its own empty line and count 2.
  ASSERT_TRUE(v.SkiftPerson());
  EXPECT_EQ(v.Person(), 2);
  EXPECT_EQ(So(2).Count(), 2);
  v.Luk(false);
  // Closing tidies the list of the person now shown. Person 1's list keeps its filled line and
  // with it count 2.
  EXPECT_EQ(So(2).Count(), 0);
  EXPECT_EQ(So(1).Count(), 2);
}

TEST_F(ListeForm, DeductionsLocksAndTheMasterDataChecks) {
  Aabn();
  // Set before the window is built, so that the SK number checks meet a customer with limited tax
  // liability from the start.
  hoved_->Kontekst().Stamdata.SetFBegrSkpl(true);
  ListeFormModel& v = Vindue(PersFradragTabel());
  Skriv(1, 2, "500");
  Skriv(1, 1, "433");
  EXPECT_FALSE(v.Input().Editable(1, 2));
  EXPECT_EQ(v.Input().Amount(1, 2), 0);
  v.IndsaetLinie(true);
  Skriv(2, 1, "426");
  // The cell still accepts typing, as the helper requires, but the 700 does not stay: the amount
  // is 0 afterwards and the customer gets one message.
  Skriv(2, 2, "700");
  EXPECT_EQ(Vist(), (std::vector<std::string>{"SK-nr. 426 må ikke bruges ved begrænset skattepligt."}));
  EXPECT_EQ(hoved_->Kunde().GetPerson(1).PersFradrList->ItemAs<TFradrObj>(2).Indkomst[1], 0);

  ui_.shown.clear();
  ListeFormModel& lign = Vindue(LignFradragTabel());
  std::vector<Vaelger> valgt;
  lign.AabnVaelger = [&](Vaelger slags, int) {
    valgt.push_back(slags);
    return false;
  };
  // The same rule in the other deduction list: with 419 the 300 becomes 0, while with 9419, the
  // number the message points to, it is kept.
  Skriv(1, 0, "Fagforening");
  Skriv(1, 1, "419");
  Skriv(1, 2, "300");
  lign.IndsaetLinie(true);
  Skriv(2, 1, "9419");
  Skriv(2, 2, "300");
  const base::TObjList& linjer = *hoved_->Kunde().GetPerson(1).LignFradrList;
  EXPECT_EQ(linjer.ItemAs<TFradrObj>(1).Indkomst[1], 0);
  EXPECT_EQ(linjer.ItemAs<TFradrObj>(2).Indkomst[1], 300);
  EXPECT_EQ(Vist(),
            (std::vector<std::string>{"SK-nr. 419 må ikke bruges ved begrænset skattepligt.\r\nBenyt 9419 i stedet."}));
  // Last year's deduction of 497 is grey and 0 in this income year.
  Skriv(2, 3, "80");
  Skriv(2, 1, "497");
  EXPECT_FALSE(lign.Input().Editable(2, 3));
  EXPECT_EQ(linjer.ItemAs<TFradrObj>(2).Indkomst[2], 0);
  // A new line has principle 1; 0 opens the chooser and closing is refused on the principle.
  EXPECT_EQ(linjer.ItemAs<TFradrObj>(2).VurdPrin, 1);
  Skriv(2, 4, "0");
  // A single entry also shows that 419, 9419 and 497 did not open the SK number chooser on the
  // way.
  EXPECT_EQ(valgt, std::vector<Vaelger>{Vaelger::Princip});
  ui_.shown.clear();
  EXPECT_FALSE(lign.ValidateInput());
  EXPECT_EQ(Vist(), (std::vector<std::string>{"Ugyldigt vurderingsprincip"}));
  EXPECT_EQ(std::pair(lign.Input().CurrentRow(), lign.Input().CurrentCol()), std::pair(2, 4));
}

TEST_F(ListeForm, CustomerListsSplitTheirSumsByShare) {
  Aabn(1);
  ListeFormModel& forbrug = Vindue(ForbrugTabel());
  EXPECT_EQ(forbrug.Titel(), "Privatforbrug (større privatforbrugsposter)");
  EXPECT_FALSE(forbrug.Input().ColumnHidden(1));
  Skriv(1, 1, "60");
  Skriv(1, 2, "1000");
  std::vector<double> vist;
  std::vector<std::string> overskrift;
  // The share is person 1's percentage. With 60 of 1000 the sum grid shows 1000 for both, 600 for
  // person 1 and 400 for person 2, and its heading changes along with the view.
  for (int visning : {0, 1, 2}) {
    forbrug.SaetSumVisning(visning);
    vist.push_back(forbrug.Sum().Amount(1, 1));
    overskrift.push_back(forbrug.Sum().Text(0, 0));
  }
  EXPECT_EQ(vist, (std::vector<double>{1000, 600, 400}));
  EXPECT_EQ(overskrift, (std::vector<std::string>{"Samlet", "Person 1", "Person 2"}));
  // A negative consumption is taken, down to -99,999,999.
  Skriv(1, 3, "-500");
  EXPECT_EQ(hoved_->Kunde().ForbrugListe->ItemAs<TKontantObj>(1).Tal[2], -500);

  ListeFormModel& ubeskat = Vindue(UbeskattetTabel());
  // A share of 25 splits both amounts: 800 gives 200 and 600, the levy of 100 gives 25 and 75. The
  // values are collected person by person, hence the order 200, 25, 600, 75.
  Skriv(1, 1, "25");
  Skriv(1, 3, "800");
  Skriv(1, 4, "100");
  // A levy cannot be negative: the minus is refused as it is typed and the line keeps its levy.
  ASSERT_TRUE(ubeskat.Input().SetCurrent(1, 4));
  EXPECT_FALSE(ubeskat.Input().BeginEdit("-5"));
  std::vector<double> tal;
  for (int visning : {1, 2}) {
    ubeskat.SaetSumVisning(visning);
    tal.push_back(ubeskat.Sum().Amount(1, 1));
    tal.push_back(ubeskat.Sum().Amount(1, 2));
  }
  EXPECT_EQ(tal, (std::vector<double>{200, 25, 600, 75}));
  ubeskat.Luk(false);
  // Index 0 and the filled line remain, unlike an empty list, which closes with count 0.
  EXPECT_EQ(hoved_->Kunde().UbeskattetListe->Count(), 2);
}

TEST_F(ListeForm, ASingleCustomersShareColumnIsHiddenAndEveryItemIsPerson1s) {
  Aabn(2);
  auto post = std::make_unique<TKontantObj>();
  post->Tekst = "Bil";
  post->Andel1 = 40;
  // The list is filled by hand before the window opens, so the item for index 0 has to be added
  // first. "Bil" then lands at index 1, the first grid row.
  hoved_->Kunde().ForbrugListe->Add(std::make_unique<TKontantObj>());
  hoved_->Kunde().ForbrugListe->Add(std::move(post));
  ListeFormModel& v = Vindue(ForbrugTabel());
  EXPECT_TRUE(v.Input().ColumnHidden(1));
  // Opening the window changes the stored 40 to 100. The share column is hidden for a single
  // customer, so the user could not correct it there.
  EXPECT_EQ(hoved_->Kunde().ForbrugListe->ItemAs<TKontantObj>(1).Andel1, 100);
}

TEST_F(ListeForm, AnniversaryTypesAndTheResearcherScheme) {
  Aabn();
  ListeFormModel& v = Vindue(JubiIndkTabel());
  std::vector<Vaelger> valgt;
  v.AabnVaelger = [&](Vaelger vaelger, int) {
    valgt.push_back(vaelger);
    return false;
  };
  const base::TObjList& linjer = *hoved_->Kunde().GetPerson(1).JubiIndkListe;
  EXPECT_EQ(linjer.ItemAs<TJubiIndkObj>(1).FType, 2);
  Skriv(1, 0, "Jubilæum");
  Skriv(1, 1, "5");
  EXPECT_EQ(valgt, std::vector<Vaelger>{Vaelger::Type});
  EXPECT_FALSE(v.ValidateInput());
  // Just the last message is compared, so what was told while typing does not matter here.
  EXPECT_EQ(Vist().back(), "Ugyldig type");
  EXPECT_EQ(v.Input().CurrentCol(), 1);

  Skriv(1, 2, "10000");
  Skriv(1, 3, "2000");
  Skriv(1, 4, "300");
  ui_.shown.clear();
  // Type 3 warns and clears the three amounts typed before it, but it is a valid type:
  // ValidateInput accepts the line below.
  Skriv(1, 1, "3");
  EXPECT_EQ(Vist(), (std::vector<std::string>{"Type 3 må kun bruges ved forskerordningen."}));
  const auto& l = linjer.ItemAs<TJubiIndkObj>(1);
  EXPECT_EQ(l.Indkomst[1], 0);
  EXPECT_EQ(l.Pension[1], 0);
  EXPECT_EQ(l.Ting[1], 0);
  EXPECT_FALSE(v.Input().Editable(1, 4));
  EXPECT_TRUE(v.ValidateInput());
  // A drop on the type column holds no amount; on last year's goods part it is stored.
  ui_.shown.clear();
  v.Drop(1, 1, "10");
  EXPECT_EQ(Vist(), (std::vector<std::string>{"Beløb kan kun overføres til felter indeholdende beløb"}));
}

TEST_F(ListeForm, ComparisonFiguresAreSavedAtOnceAndLockedWhenTakenOver) {
  Aabn(1);
  // This model is a local and not the fixture's model_. It is destroyed at the end of the test
  // body, before the shell it refers to.
  FastRaekkeModel v(*hoved_, ExTalTabel());
  ui::GridModel& g = v.Input();
  EXPECT_EQ(g.RowCount(), 47);
  EXPECT_FALSE(g.RowHidden(44));
  EXPECT_TRUE(g.RowHidden(45));
  EXPECT_TRUE(g.RowHidden(46));
  EXPECT_EQ(g.Text(44, 0), "Gaver til godkendte foreninger, ikke fradragsberettiget del");
  EXPECT_EQ(g.Text(15, 0), "Søfradrag");
  EXPECT_EQ(g.Text(0, 1), "Person 1");
  ASSERT_TRUE(g.SetCurrent(16, 2));
  ASSERT_TRUE(g.BeginEdit("1234"));
  g.CommitEdit();
  // Rows and figure numbers do not run in step: row 16 is figure 17 here, while row 1 is figure 0
  // further down. The neighbouring figure 16 is checked to catch a mapping one off.
  EXPECT_EQ(hoved_->Kunde().GetExAarTal().GetTal(2, 17), 1234);
  EXPECT_EQ(hoved_->Kunde().GetExAarTal().GetTal(2, 16), 0);
  // In the file before the window is left.
  EXPECT_EQ(Gemt()->GetRKunde().GetExAarTal().GetTal(2, 17), 1234);
  // Enter on the last shown row goes to row 1 of the next column.
  g.SetCurrent(44, 1);
  EXPECT_TRUE(v.Tast(ui::GridKey::Enter, ui::NoMods));
  EXPECT_EQ(std::pair(g.CurrentRow(), g.CurrentCol()), std::pair(1, 2));

  hoved_->Kunde().GetExAarTal().Transfered = 1;
  // Transfered is set straight on the customer, so EfterAendring must run before the grid shows
  // the lock. The same goes for UnlockExYear below, which opens the cells again although
  // Transfered is still 1.
  v.EfterAendring();
  EXPECT_FALSE(g.Editable(1, 1));
  EXPECT_FALSE(g.BeginEdit("5"));
  v.Drop(1, 1, "500");
  EXPECT_EQ(hoved_->Kunde().GetExAarTal().GetTal(1, 0), 0);
  ui_.shown.clear();
  // Here the heading row and the text column give the same message, unlike the list windows, where
  // the message about open cells also occurs.
  v.Drop(0, 1, "500");
  v.Drop(3, 0, "500");
  EXPECT_EQ(Vist(), (std::vector<std::string>{"Beløb kan kun overføres til felter indeholdende beløb",
                                              "Beløb kan kun overføres til felter indeholdende beløb"}));
  hoved_->Kunde().UnlockExYear = 1;
  v.EfterAendring();
  v.Drop(1, 1, "1.500");
  EXPECT_EQ(hoved_->Kunde().GetExAarTal().GetTal(1, 0), 1500);
}

TEST_F(ListeForm, ASingleCustomerHasOnlyPerson1sComparisonFigures) {
  Aabn(2);
  FastRaekkeModel v(*hoved_, ExTalTabel());
  EXPECT_FALSE(v.Input().ColumnHidden(1));
  EXPECT_TRUE(v.Input().ColumnHidden(2));
}

}  // namespace
}  // namespace quarel::accounting::forms
