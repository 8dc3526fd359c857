#include "ui/qt/grid_view.h"

#include <QLineEdit>
#include <QMimeData>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include "customer_data/kunde_gem.h"
#include "customer_data/sind_obj.h"
#include "customer_data/skat_felter.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/work_areas.h"
#include "qt_fixture.h"

namespace quarel::ui {
namespace {

namespace cd = customer_data;

// One row of an input window: caption, field number, box, and the four amounts of person 1 and 2.
class GridViewTest : public testutil::WindowTest {
 protected:
  GridModel grid{2, 8};

  void SetUp() override {
    WindowTest::SetUp();
    for (int r = 0; r < 2; ++r) {
      grid.SetKind(r, 0, CellKind::Caption);
      grid.SetLocked(r, 0, true);
      grid.SetText(r, 0, "Lønindkomst");
      grid.SetKind(r, 2, CellKind::SubSpecBox);
      for (int c : {3, 4, 6, 7}) grid.SetKind(r, c, CellKind::Amount);
    }
    grid.SetLocked(1, 3, true);
  }
  QLineEdit* Editor(GridView& v) {
    for (QLineEdit* e : v.findChildren<QLineEdit*>())
      if (e->isVisible()) return e;
    return nullptr;
  }
};

TEST_F(GridViewTest, EnterEditsTypingIsFilteredAndEnterKeepsTheAmount) {
  GridView v(grid);
  Activate(v);
  grid.SetCurrent(0, 3);
  v.setFocus();
  QTest::keyClick(&v, Qt::Key_Return);
  ASSERT_TRUE(grid.IsEditing());
  QLineEdit* editor = Editor(v);
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, "12345678901x");  // the eleventh character and the letter do not go in
  EXPECT_EQ(editor->text(), QStringLiteral("1234567890"));
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_FALSE(grid.IsEditing());
  EXPECT_EQ(grid.Amount(0, 3), 1234567890);
  EXPECT_EQ(v.model()->index(0, 3).data().toString(), QStringLiteral("1.234.567.890"));

  grid.SetAutoEnter(true);  // now Enter moves on past the locked cell of the next row
  grid.SetCurrent(0, 7);
  QTest::keyClick(&v, Qt::Key_5);
  QTest::keyClick(Editor(v), Qt::Key_Return);
  EXPECT_EQ(grid.Amount(0, 7), 5);
  EXPECT_EQ(grid.CurrentRow(), 1);
  EXPECT_EQ(grid.CurrentCol(), 4);
  EXPECT_EQ(v.currentIndex(), v.model()->index(1, 4));
}

// A masked cell shows its unfilled places as blanks; digits typed on the grid follow each other.
TEST_F(GridViewTest, DigitsTypedOnAMaskedCellFollowEachOther) {
  grid.SetKind(0, 5, CellKind::Masked);
  grid.SetMask(0, 5, "999");
  GridView v(grid);
  Activate(v);
  grid.SetCurrent(0, 5);
  v.setFocus();
  QTest::keyClick(&v, Qt::Key_4);
  ASSERT_NE(Editor(v), nullptr);
  QTest::keyClick(Editor(v), Qt::Key_0);
  EXPECT_EQ(grid.EditText(), "40 ");
  QTest::keyClick(Editor(v), Qt::Key_Return);
  EXPECT_EQ(grid.Text(0, 5), "40 ");
}

// Tab and Shift+Tab go through the open cells (past the locked one) instead of Qt's focus chain; after
// the last one the grid stays and tells the window.
// A mask with literals (an SE number): the digits typed on the grid go into its places one after the
// other, past the dashes, typed or not, and the number is held in one form; a letter is told, not dropped
// unseen.
TEST_F(GridViewTest, ANumberTypedOnAMaskWithLiteralsFillsItsPlacesInOrder) {
  grid.SetKind(0, 5, CellKind::Masked);
  grid.SetMask(0, 5, "99-99-99-99", MaskValue::Placeholders);
  GridView v(grid);
  Activate(v);
  for (const char* typed : {"12345678", "12-34-56-78"}) {
    grid.SetText(0, 5, "00000000");
    EXPECT_EQ(v.model()->index(0, 5).data().toString(), QStringLiteral("00-00-00-00"));
    grid.SetCurrent(0, 5);
    v.setFocus();
    QTest::keyClick(&v, typed[0]);
    ASSERT_NE(Editor(v), nullptr) << typed;
    QTest::keyClicks(Editor(v), QString::fromLatin1(typed + 1));
    EXPECT_EQ(Editor(v)->displayText(), QStringLiteral("12-34-56-78")) << typed;
    QTest::keyClick(Editor(v), Qt::Key_Return);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.Text(0, 5), "12345678") << typed;
    EXPECT_EQ(v.model()->index(0, 5).data().toString(), QStringLiteral("12-34-56-78")) << typed;
  }
  grid.SetCurrent(0, 5);
  QTest::keyClick(&v, Qt::Key_1);
  ASSERT_NE(Editor(v), nullptr);
  QTest::keyClick(Editor(v), Qt::Key_A);
  EXPECT_EQ(Editor(v)->displayText(), QStringLiteral("1 -  -  -  "));
  EXPECT_TRUE(QToolTip::isVisible() && QToolTip::text().contains(QStringLiteral("8 cifre")))
      << QToolTip::text().toStdString();
  QTest::keyClick(Editor(v), Qt::Key_Escape);
  EXPECT_EQ(grid.Text(0, 5), "12345678");
}

TEST_F(GridViewTest, TabMovesThroughTheOpenCellsAndReportsTheEnd) {
  QWidget w;
  auto* v = new GridView(grid, &w);
  new QLineEdit(&w);  // where Qt's focus chain would take Tab
  int ende = 0;
  grid.OnEndReached = [&] {
    ++ende;
    return true;
  };
  Activate(w);
  grid.SetCurrent(0, 7);
  v->setFocus();
  QTest::keyClick(v, Qt::Key_Tab);
  EXPECT_EQ(std::pair(grid.CurrentRow(), grid.CurrentCol()), std::pair(1, 4));
  QTest::keyClick(v, Qt::Key_Backtab);
  EXPECT_EQ(std::pair(grid.CurrentRow(), grid.CurrentCol()), std::pair(0, 7));
  grid.SetCurrent(1, 7);
  QTest::keyClick(v, Qt::Key_Tab);
  EXPECT_EQ(std::pair(grid.CurrentRow(), grid.CurrentCol()), std::pair(1, 7));
  EXPECT_EQ(ende, 1);
}

TEST_F(GridViewTest, LeavingTheEditorKeepsTheEdit) {
  GridView v(grid);
  Activate(v);
  grid.SetCurrent(0, 4);
  v.setFocus();
  QTest::keyClick(&v, Qt::Key_7);
  QTest::keyClick(Editor(v), Qt::Key_Down);
  EXPECT_EQ(grid.Amount(0, 4), 7);
  EXPECT_EQ(grid.CurrentRow(), 1);
  QTest::keyClick(&v, Qt::Key_8);
  QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, v.visualRect(v.model()->index(0, 6)).center());
  EXPECT_FALSE(grid.IsEditing());
  EXPECT_EQ(grid.Amount(1, 4), 8);
  EXPECT_EQ(grid.CurrentCol(), 6);
}

// An entry the cell cannot keep holds the editor open with what was typed, whether it is left by a key or by a
// click on another cell; the message comes once, after the key or click, and the keys go on into the editor.
TEST_F(GridViewTest, ARefusedEntryKeepsItsEditorOpenWithWhatWasTyped) {
  GridView v(grid);
  Activate(v);
  grid.SetAutoEnter(true);
  grid.SetCurrent(0, 4);
  v.setFocus();
  QTest::keyClicks(&v, "1.23.456");
  for (const bool klik : {false, true}) {
    ui.shown.clear();
    if (klik)
      QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, v.visualRect(v.model()->index(0, 6)).center());
    else
      QTest::keyClick(Editor(v), Qt::Key_Return);
    EXPECT_TRUE(ui.shown.empty()) << klik;
    QCoreApplication::processEvents();
    ASSERT_EQ(ui.shown.size(), 1u) << klik;
    EXPECT_NE(ui.shown[0].text.find("grupper af tre cifre"), std::string::npos);
    EXPECT_EQ(std::pair(grid.CurrentRow(), grid.CurrentCol()), std::pair(0, 4)) << klik;
    EXPECT_EQ(v.currentIndex(), v.model()->index(0, 4)) << klik;
    ASSERT_NE(Editor(v), nullptr) << klik;
    EXPECT_EQ(Editor(v)->text(), QStringLiteral("1.23.456")) << klik;
    EXPECT_TRUE(Editor(v)->hasFocus()) << klik;
  }
  QTest::keyClick(Editor(v), Qt::Key_Escape);
  EXPECT_FALSE(grid.IsEditing());
  EXPECT_EQ(Editor(v), nullptr);
  EXPECT_EQ(v.model()->index(0, 4).data().toString(), QStringLiteral("0"));
}

TEST_F(GridViewTest, ABoxClickReachesTheWindowAfterTheClickIsHandled) {
  GridView v(grid);
  Activate(v);
  int clicks = 0;
  grid.OnBoxClicked = [&](int r, int c) {
    EXPECT_EQ(r, 0);
    EXPECT_EQ(c, 2);
    ++clicks;
  };
  QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, v.visualRect(v.model()->index(0, 2)).center());
  EXPECT_EQ(clicks, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(clicks, 1);
}

// A chooser cell (an SK number): a click on the dots of the current cell asks for the chooser once, after the
// click, with the edit kept and no editor opened; a click on its text edits; the dots of another cell only
// move the cursor there. The editor leaves the button free.
TEST_F(GridViewTest, AClickOnAChoosersDotsAsksForTheChooserAndOnItsTextItEdits) {
  for (int r : {0, 1}) {
    grid.SetKind(r, 5, CellKind::Masked);
    grid.SetMask(r, 5, "9999");
    grid.SetChooser(r, 5, true);
  }
  grid.SetColumnWidth(4, 120);
  grid.SetColumnWidth(5, 120);
  GridView v(grid);
  Activate(v);
  struct Kald {
    int row;
    std::string text;
    std::pair<int, int> pressed;
  };
  std::vector<Kald> asked;
  grid.OnChooserClicked = [&](int r, int) { asked.push_back({r, grid.Text(r, 5), grid.PressedCell()}); };
  const auto cell = [&](int r, int c) { return v.visualRect(v.model()->index(r, c)); };
  const auto dots = [&](int r) { return QPoint(cell(r, 5).right() - 6, cell(r, 5).center().y()); };

  grid.SetCurrent(1, 4);
  v.setFocus();
  QTest::keyClick(&v, Qt::Key_1);
  ASSERT_NE(Editor(v), nullptr);
  const int plainWidth = Editor(v)->width();
  QTest::keyClick(Editor(v), Qt::Key_Escape);

  grid.SetCurrent(0, 5);
  QTest::keyClick(&v, Qt::Key_4);
  ASSERT_NE(Editor(v), nullptr);
  EXPECT_EQ(Editor(v)->width(), plainWidth - kChooserButtonWidth);
  QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, dots(0));
  EXPECT_TRUE(asked.empty());
  EXPECT_FALSE(grid.IsEditing());
  QCoreApplication::processEvents();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].row, 0);
  EXPECT_EQ(asked[0].text.substr(0, 1), "4");  // the typed digit kept first
  EXPECT_EQ(asked[0].pressed, std::pair(0, 5));
  EXPECT_EQ(grid.PressedCell(), std::pair(-1, -1));
  EXPECT_FALSE(grid.IsEditing());
  SaveShot(v, "chooser_cells");

  QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, cell(0, 5).center() - QPoint(30, 0));
  EXPECT_TRUE(grid.IsEditing());
  QTest::keyClick(Editor(v), Qt::Key_Escape);

  QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, dots(1));
  QCoreApplication::processEvents();
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_EQ(std::pair(grid.CurrentRow(), grid.CurrentCol()), std::pair(1, 5));
  EXPECT_FALSE(grid.IsEditing());
}

TEST_F(GridViewTest, ADroppedAmountGoesToAnOpenCellOnly) {
  GridView v(grid);
  Activate(v);
  int refused = 0;
  grid.OnDropRefused = [&](int, int) { ++refused; };
  const auto drop = [&](int r, int c, const QString& text) {
    QMimeData mime;
    mime.setText(text);
    const QPoint at = v.visualRect(v.model()->index(r, c)).center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(v.viewport(), &enter);
    QDropEvent event(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(v.viewport(), &event);
    return event.isAccepted();
  };
  EXPECT_FALSE(drop(1, 3, QStringLiteral("1.500")));
  EXPECT_EQ(refused, 1);
  EXPECT_TRUE(drop(1, 4, QStringLiteral("1.500")));
  EXPECT_EQ(grid.Amount(1, 4), 1500);
}

// A list's heading row stands in a strip of its own that stays in view; a drop there reaches the grid as one
// on the heading's cell, so that the window can tell the user no amount goes there.
TEST_F(GridViewTest, ADropOnTheFixedHeadingRowReachesTheGridAsOneOnItsCell) {
  for (int c = 0; c < grid.ColCount(); ++c) grid.SetKind(0, c, CellKind::Caption);
  grid.SetFixedRows(1);
  GridView v(grid);
  Activate(v);
  auto* strip = v.findChild<QTableView*>(QStringLiteral("fixedRows"));
  ASSERT_NE(strip, nullptr);
  std::vector<std::pair<int, int>> paaTekst;
  grid.OnDropOnText = [&](int r, int c) { paaTekst.emplace_back(r, c); };
  QMimeData mime;
  mime.setText(QStringLiteral("1.500"));
  const QPoint at = strip->visualRect(strip->model()->index(0, 4)).center();
  QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(strip->viewport(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(strip->viewport(), &drop);
  EXPECT_EQ(paaTekst, (std::vector<std::pair<int, int>>{{0, 4}}));
}

TEST_F(GridViewTest, RowHeightsOfWrappedCaptionsReachTheView) {
  GridView v(grid);
  grid.SetColumnWidth(0, 80);
  grid.SetText(1, 0, "Renteindtægter af bankindeståender, obligationer og pantebreve i alt");
  grid.CalcRowHeights(0, 4, v.Measure());
  EXPECT_GT(grid.RowHeight(1), grid.RowHeight(0));
  EXPECT_EQ(v.rowHeight(1), grid.RowHeight(1));
  EXPECT_EQ(v.rowHeight(0), grid.DefaultRowHeight() + 1);
}

TEST_F(GridViewTest, AGridBoundToACustomersFieldBlocksWritesIntoTheFlatTaxRecord) {
  cd::OpretBeregningsomraader();
  const std::string file = folders.root() + "/1234567.4D1";
  {
    cd::TPrvdSkatKundeObj skat;
    skat.KundeObj().Nulstil(1, 1, true);
    for (int p = 1; p <= 2; ++p)
      for (int del = 1; del <= 2; ++del) skat.KundeObj().Nulstil(p, del, false);
    auto* felt = skat.KundeObj().IndObj().FindFeltAs<cd::TSDoubFeltObj>("0200");
    ASSERT_NE(felt, nullptr);
    for (int del = 1; del <= 2; ++del) felt->GetSpcFelt(1, del).SetTotal(cd::TSIndObj::XorBeloeb(5000));
    ASSERT_TRUE(cd::GemSkatKundeBlok(file, skat));
  }
  cd::SkatRecType& rec = cd::Omraader().skatRec;
  cd::LaesSkatKundeTilSkattePost(file, rec);
  // The four amount cells are the four cells of the field's 48-byte block.
  const std::pair<int, int> cells[] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};
  const int columns[] = {3, 4, 6, 7};
  for (int i = 0; i < 4; ++i) {
    const auto [person, part] = cells[i];
    grid.BindAmount(0, columns[i], [&rec, person, part] { return rec.Beloeb("0200", person, part); },
                    [&rec, person, part](double v) { rec.SetBeloeb("0200", person, part, v); });
  }
  EXPECT_EQ(grid.Amount(0, 3), 5000);

  GridView v(grid);
  Activate(v);
  grid.SetCurrent(0, 6);
  v.setFocus();
  QTest::keyClicks(&v, "12500");
  QTest::keyClick(Editor(v), Qt::Key_Return);
  EXPECT_EQ(rec.Beloeb("0200", 2, 1), 12500);
  EXPECT_EQ(rec.Beloeb("0200", 1, 1), 5000);

  cd::AabenKunde().KundeObj().HentFraSkattePost(rec);
  const auto* felt = cd::AabenKunde().KundeObj().IndObj().FindFeltAs<cd::TSDoubFeltObj>("0200");
  EXPECT_EQ(cd::TSIndObj::XorBeloeb(felt->GetSpcFelt(2, 1).GetTotal()), 12500);
  cd::FrigivBeregningsomraader();
}

}  // namespace
}  // namespace quarel::ui
