/*
 * Drives the header and footer editor without a window. Select chooses a cell or a block of cells
 * on a tab, tab 0 for the first page and tab 1 for the remaining pages, and the setters then write
 * straight into the dialog's cells. The tests look at those cells, at what the model shows, and at
 * the saved file, which changes only after a confirmed edit.
 */
#include "print/hefo_editor_model.h"

#include <gtest/gtest.h>

#include "platform/user_interaction.h"
#include "support/temp_dir.h"

namespace quarel::print {
namespace {

class HeaderFooterEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    dlg_.FileName = dir_.file("HeadDK2014.dat");
    dlg_.IndlaesMedStandardDK();
  }
  quarel::testing::TempDir dir_;
  TPrintHeaderDlg dlg_;
  THeaderFooterEditorModel model_{dlg_};
};

TEST_F(HeaderFooterEditor, ACodeGoesAfterTheFieldTextOrAfterEachSelectedCellsText) {
  // Column comes before row and both count from 1, so column 3 of row 2 is cell (2 - 1) * 3 + 2 =
  // 5.
  model_.Select(0, 3, 2);
  model_.AddCode(0, "Dato", "Dato ");
  EXPECT_EQ(dlg_.PrtCellsPageOne[5].Text, "Dato %Dato%");
  dlg_.PrtCellsPageOne[3].Text = "Firma ";
  model_.Select(0, 1, 2, {1, 2, 3, 2});
  // With a block selected the field text is not used: each of the three cells keeps its own text
  // and gets the code appended.
  model_.AddCode(0, "Dato", "ignoreret");
  EXPECT_EQ(dlg_.PrtCellsPageOne[3].Text, "Firma %Dato%");
  EXPECT_EQ(dlg_.PrtCellsPageOne[4].Text, "%Dato%");
  EXPECT_EQ(dlg_.PrtCellsPageOne[5].Text, "Dato %Dato%%Dato%");
  EXPECT_EQ(dlg_.PrtCellsRemainPages[4].Text, "");
}

TEST_F(HeaderFooterEditor, ASelectionTakesTheValueOfItsOwnTab) {
  model_.Select(0, 1, 1, {1, 1, 3, 1});
  model_.SetAdjustment(0, adjCentred);
  model_.Select(1, 2, 3);
  // Column 2 of row 3 on the second tab is cell 7. Cell 0 of that tab must stay left, although the
  // first tab's top row was just centred.
  model_.SetAdjustment(1, adjRight);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(dlg_.PrtCellsPageOne[static_cast<std::size_t>(i)].Adjustment, adjCentred);
  EXPECT_EQ(dlg_.PrtCellsRemainPages[7].Adjustment, adjRight);
  EXPECT_EQ(dlg_.PrtCellsRemainPages[0].Adjustment, adjLeft);
}

TEST_F(HeaderFooterEditor, TheShadeShowsItsGrey) {
  // The percentage is the amount of black: 50 leaves 127.5 of 255, cut to 7F in each colour byte.
  for (const auto& [pct, grey] : {std::pair{50, 0x7F7F7Fu}, {100, 0x000000u}, {0, 0xFFFFFFu}}) {
    model_.Select(0, 2, 1);
    model_.SetShades(0, pct);
    EXPECT_EQ(model_.Shown(0).SampleColor, grey) << pct;
    EXPECT_EQ(dlg_.PrtCellsPageOne[1].Shades, grey) << pct;
  }
}

TEST_F(HeaderFooterEditor, ShowingACellLeavesTheSwitchesOfTheSelection) {
  // The handler flips the switch while a cell is being shown. If that echo were taken as an edit,
  // selecting cell 8 would turn its wrapping off; the same call made after Select does take
  // effect.
  model_.Select(0, 1, 1, {1, 1, 2, 1});
  // The window echoes the switches of the cell it shows; the echo changes nothing.
  model_.OnShowCell = [&](std::int32_t tab) { model_.SetWrap(tab, !model_.Shown(tab).Wrap); };
  model_.Select(0, 3, 3);
  EXPECT_TRUE(dlg_.PrtCellsPageOne[8].Wrap);
  model_.SetWrap(0, false);
  EXPECT_FALSE(dlg_.PrtCellsPageOne[8].Wrap);
}

TEST_F(HeaderFooterEditor, CopyingTheFirstPageMakesCellsOfTheirOwn) {
  platform::ScriptedUserInteraction ui;
  const platform::ScopedUserInteraction scope(ui);
  dlg_.IncludeLinePageOne = {true, false, true};
  dlg_.IncludeLineRemainPages = {false, false, false};
  dlg_.PrtCellsPageOne[0].Text = "Forside";
  // Declining must return false and leave the remaining pages' cells as they were.
  ui.queueAnswer(platform::Answer::No);
  EXPECT_FALSE(model_.CopyFirstPage());
  EXPECT_EQ(dlg_.PrtCellsRemainPages[0].Text, "%Programnavn%");
  ui.queueAnswer(platform::Answer::Yes);
  EXPECT_TRUE(model_.CopyFirstPage());
  EXPECT_EQ(ui.shown.back().text, "Ønsker du at kopiere \"Forside - toptekster\" til \"Rest. sider - toptekster\" ?");
  EXPECT_EQ(dlg_.IncludeLineRemainPages, (std::array<bool, 3>{true, false, true}));
  model_.Select(1, 1, 1);
  // Editing the copy must not reach the first page, which would happen if both tabs shared cells.
  model_.SetText(1, "Rest");
  EXPECT_EQ(dlg_.PrtCellsPageOne[0].Text, "Forside");
  EXPECT_EQ(dlg_.PrtCellsRemainPages[0].Text, "Rest");
}

TEST_F(HeaderFooterEditor, OnlyAConfirmedEditIsSaved) {
  const std::string saved = quarel::testing::readFileBytes(dlg_.FileName);
  // The declined edit comes first, while the file still equals the saved bytes. It must also leave
  // the old text in the dialog.
  for (const bool confirm : {false, true}) {
    TPrintDlg::SetEditor([&](TPrintDlg& d) {
      THeaderFooterEditorModel m(d);
      m.Select(0, 1, 1);
      m.SetText(0, "Ny tekst");
      return confirm;
    });
    EXPECT_EQ(dlg_.Execute(), confirm);
    EXPECT_EQ(quarel::testing::readFileBytes(dlg_.FileName) == saved, !confirm);
    EXPECT_EQ(dlg_.GetCells(0)[0].Text, confirm ? "Ny tekst" : "%Programnavn%");
  }
  // The editor belongs to the class, not to one dialog, and the lambda refers to locals of this
  // test, so it has to be removed before they go away.
  TPrintDlg::SetEditor(nullptr);
}

}  // namespace
}  // namespace quarel::print
