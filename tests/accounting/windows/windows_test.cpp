// The accounting module's list widgets open on small fixtures, offscreen. With QUAREL_WINDOW_SHOTS naming
// a folder, each is also saved there as a picture.
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "accounting/windows/hint_dialog.h"
#include "accounting/windows/outline_tree_view.h"
#include "accounting/windows/table_handler_view.h"
#include "platform/user_interaction.h"

namespace quarel::accounting::windows {
namespace {

// Does nothing when the variable is unset or empty, so an ordinary run writes no pictures.
void Shot(QWidget& widget, const char* name) {
  const QByteArray folder = qgetenv("QUAREL_WINDOW_SHOTS");
  if (!folder.isEmpty()) widget.grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
}

TEST(AccountingWindows, TheTableHandlerShowsLinesAndTogglesOnADoubleClick) {
  TTableHandler handler;
  ui::GridModel grid(1, 3);
  TableHandlerView view(handler, grid);
  // The view is already attached to the handler. The columns, line kinds and lines are set up
  // while the handler is inactive, and SetActive(true) comes once they are all there.
  handler.SetActive(false);
  handler.SetColWidths({200, 60, 80});
  handler.SetColFixed(2);
  handler.SetColFixed(3);
  // Defines a kind of line by name, with its font and colour. AddLine refers to that name, so the
  // definition has to come first.
  handler.DefineLine("Overskrift", -1, {0, 2, 2}, {THandlerFont{"Liberation Sans", 9, print::kFontBold}},
                     {ui::clSilver});
  handler.DefineLine("Linie", -1, {0, 2, 2}, {THandlerFont{"Liberation Sans", 9, 0}}, {ui::clWhite});
  handler.AddLine("Overskrift", {"Bilag", "Nr.", "Beløb"}, 0);
  handler.AddLine("Linie", {"Indtægter", "", "125.000"}, 0);
  // The last argument is the outline level. The line of level 1 starts hidden under "Indtægter",
  // and the one of level 2 lies a step deeper.
  handler.AddLine("Linie", {"Løn fra arbejdsgiver", "1", "120.000"}, 1);
  handler.AddLine("Linie", {"Feriepenge", "2", "5.000"}, 2);
  handler.AddLine("Linie", {"Udgifter", "", "8.000"}, 0);
  handler.SetActive(true);
  view.resize(420, 200);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  EXPECT_TRUE(view.isRowHidden(2));
  const QRect cell = view.visualRect(view.model()->index(1, 0));
  // Row 1 is "Indtægter". The double click opens one level only: row 2 appears, while row 3 at
  // level 2 stays hidden.
  QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_FALSE(view.isRowHidden(2));
  EXPECT_TRUE(view.isRowHidden(3));
  EXPECT_EQ(view.columnWidth(1), 60);
  Shot(view, "tabelhaandtering");
}

TEST(AccountingWindows, TheOutlineTreeFollowsKeysAndClicks) {
  TCustOutLine tree;
  // The tree is given pointers to these strings, so the vector must not grow or move once the
  // first has been added.
  std::vector<std::string> objects = {"Resultatopgørelse", "Indtægter", "Omsætning", "Udgifter", "Balance"};
  tree.BeginUpdate();
  // The first argument is the number of the parent, 0 for the top level. Items count from 1 in
  // tree order, so "Indtægter" is 2, "Udgifter" 4 and "Balance" 5.
  tree.AddChildObject(0, objects[0], &objects[0]);
  tree.AddChildObject(1, objects[1], &objects[1]);
  tree.AddChildObject(2, objects[2], &objects[2]);
  tree.AddChildObject(1, objects[3], &objects[3]);
  tree.AddChildObject(0, objects[4], &objects[4]);
  tree.EndUpdate();
  OutlineTreeView view(tree);
  view.resize(240, 160);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  EXPECT_EQ(view.model()->rowCount(), 2);
  view.setFocus();
  // Return opens item 1. Its children 2 and 4 join the two top items, which makes four rows.
  QTest::keyClick(&view, Qt::Key_Return);
  EXPECT_EQ(view.model()->rowCount(), 4);
  QTest::keyClick(&view, Qt::Key_Right);
  EXPECT_EQ(tree.SelectedItem(), 2);
  // Plus opens item 2 and brings out "Omsætning" as the fifth row. The current row stays at 1,
  // since the new row comes below it.
  QTest::keyClick(&view, Qt::Key_Plus);
  EXPECT_EQ(view.model()->rowCount(), 5);
  EXPECT_EQ(view.currentIndex().row(), 1);
  const QRect last = view.visualRect(view.model()->index(4, 0));
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, last.center());
  EXPECT_EQ(tree.SelectedItem(), 5);
  Shot(view, "outlinetrae");
}

TEST(AccountingWindows, TheTipsDialogDrawsItsLines) {
  const std::vector<THintObj> tips = {
      {3,
       true,
       {"#F#BINDTASTNINGSTIPS#F#B", "", "Klik på #F#BOpl.seddel#F#B for Oplysningssedler",
        "#F#RPlacering i kapitalforklaringen:#R#F", "#T#T- Jubilæumsgratiale#T#T", "#F#Bfejl#F"}}};
  THint hint;
  hint.HintList = &tips;
  hint.VisCheckbox = false;
  hint.CheckboxTekst = "&Vis igen ved næste opstart af Indkomst";
  InstallHintDialog();
  bool opened = false;
  // Execute blocks until the dialog closes, so the checks are queued beforehand and run inside the
  // dialog's own event loop.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<HintDialog*>(QApplication::activeModalWidget());
    // A failed ASSERT leaves only the lambda. opened then stays false, and the check after Execute
    // fails as well.
    ASSERT_NE(dialog, nullptr);
    opened = true;
    EXPECT_EQ(dialog->windowTitle(), "Vis...");
    EXPECT_EQ(dialog->size(), QSize(442, 323));
    EXPECT_EQ(dialog->List()->count(), 6);
    // The marks such as #F#B are taken out of the displayed text.
    EXPECT_EQ(dialog->List()->item(2)->text(), "Klik på Opl.seddel for Oplysningssedler");
    EXPECT_FALSE(dialog->ShowAgain()->isVisible());
    Shot(*dialog, "tips");
    dialog->accept();
  });
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope(ui);
  hint.Execute(3);
  EXPECT_TRUE(opened);
  EXPECT_EQ(ui.shown.size(), 1u);  // the faulty last line, once
  // The runner is shared by all hints, so it is removed again for the tests that follow.
  THint::SetDialogRunner(nullptr);
}

}  // namespace
}  // namespace quarel::accounting::windows
