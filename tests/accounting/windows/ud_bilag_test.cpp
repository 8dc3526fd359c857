// The voucher list window on a test's own main window, offscreen: nothing to show, an unknown mode, and one window at
// a time.

#include "accounting/windows/ud_bilag.h"

#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include "accounting/calc/shared.h"
#include "accounting/capital_items.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"

namespace quarel::accounting::windows {
namespace {

// The members are built in the order they are declared, so ui_ exists before scope_ takes it and
// kunde_ before k_ does. The constructor body then sets the civil status and shows the main
// window.
class UdBilag : public ::testing::Test {
 protected:
  UdBilag() {
    customer_data::StamdataRecType sd;
    sd.SetCivilSt(1);
    k_.SaetStamdata(sd);
    main_.resize(1000, 800);
    main_.show();
  }
  // This body runs before the members are destroyed, so an open window goes while main_, k_ and
  // kunde_ still exist. With no window open, Aktuel() is null and delete does nothing.
  ~UdBilag() override { delete TfUdBilag::Aktuel(); }
  void EnKasse() {
    auto& kasse = TilfoejPost(*kunde_.KontantListe, std::make_unique<TKontantObj>());
    kasse.Tekst = "Kasse";
    kasse.BilagNr = 3;
    kasse.SetTal(1, 100);
  }

  quarel::testing::IsolatedFolders folders_;
  platform::ScriptedUserInteraction ui_;
  platform::ScopedUserInteraction scope_{ui_};
  ui::TfKWSDI main_{QStringLiteral("UdBilagTest")};
  TRKundeObj kunde_;
  TAcctContext k_{kunde_};
};

// Mode 4 throws in the next test, where the customer has a voucher. Here it gives the same message
// as mode 3, which shows that the empty list is checked first.
TEST_F(UdBilag, NoVoucherLinesGiveTheMessageBeforeAnyModeIsLookedAt) {
  for (int mode : {3, 4}) {
    ui_.shown.clear();
    EXPECT_FALSE(VisBilagRap(k_, main_, mode));
    EXPECT_EQ(TfUdBilag::Aktuel(), nullptr);
    ASSERT_EQ(ui_.shown.size(), 1u);
    EXPECT_EQ(ui_.shown[0].text, "Der er ingen bilagsrapport at vise på nuværende tidspunkt.");
  }
}

TEST_F(UdBilag, AnUnknownModeIsAnErrorEndingAtTheNumber) {
  EnKasse();
  for (int mode : {0, 4}) {
    try {
      VisBilagRap(k_, main_, mode);
      // Reached only if the call returns without throwing. The failure is recorded and the loop
      // goes on to the other mode.
      ADD_FAILURE() << mode;
    } catch (const TBilagException& e) {
      // The whole text is compared, so for mode 4 it must end in "= 4" with nothing after the
      // number.
      EXPECT_EQ(std::string(e.what()), "VisBilagRap: Mode ukendt (Mode = " + std::to_string(mode));
    }
  }
  EXPECT_EQ(TfUdBilag::Aktuel(), nullptr);
}

TEST_F(UdBilag, ASecondCallBringsTheOpenWindowForwardWithItsOwnList) {
  EnKasse();
  VisBilagRap(k_, main_, 3);
  TfUdBilag* vindue = TfUdBilag::Aktuel();
  ASSERT_NE(vindue, nullptr);
  EXPECT_EQ(vindue->windowTitle(), QStringLiteral("Bilagsliste"));
  // Switches to duplicates only. Voucher 3 occurs once and drops out, which leaves the heading as
  // the single row.
  vindue->DubBtnClick();
  EXPECT_EQ(vindue->BilagGrid().RowCount(), 1) << "voucher 3 is used once";
  // The same pointer, with the filter still on and still one row, shows that the second call
  // neither makes a new window nor resets its list.
  VisBilagRap(k_, main_, 3);
  EXPECT_EQ(TfUdBilag::Aktuel(), vindue);
  EXPECT_TRUE(vindue->KunDubletter());
  EXPECT_EQ(vindue->BilagGrid().RowCount(), 1);
}

// The heading row stays at the top of the voucher table while a long list scrolls to its end.
TEST_F(UdBilag, TheHeadingRowStaysInViewInALongList) {
  for (int nr = 1; nr <= 60; ++nr) {
    auto& kasse = TilfoejPost(*kunde_.KontantListe, std::make_unique<TKontantObj>());
    kasse.Tekst = "Kasse " + std::to_string(nr);
    kasse.BilagNr = nr;
    kasse.SetTal(1, 100);
  }
  VisBilagRap(k_, main_, 3);
  TfUdBilag* vindue = TfUdBilag::Aktuel();
  ASSERT_NE(vindue, nullptr);
  // Lets the pending layout run, so that the scroll bar has its real maximum before it is read.
  QApplication::processEvents();
  auto* tabel = vindue->findChild<QTableView*>(QStringLiteral("BilagTable"));
  ASSERT_NE(tabel, nullptr);
  ASSERT_GT(tabel->verticalScrollBar()->maximum(), 0) << "the list is longer than the table";
  for (const int rul : {0, tabel->verticalScrollBar()->maximum()}) {
    tabel->verticalScrollBar()->setValue(rul);
    QApplication::processEvents();
    // What the user sees just below the table's top edge.
    const QPoint top(tabel->width() / 2, tabel->frameWidth() + 3);
    // childAt gives the innermost widget at the point, here the viewport of a view, so its parent
    // is the view that is seen there: the table itself or another view laid over it.
    QWidget* under = tabel->childAt(top);
    ASSERT_NE(under, nullptr);
    auto* visning = qobject_cast<QAbstractItemView*>(under->parentWidget());
    ASSERT_NE(visning, nullptr) << under->metaObject()->className();
    // The point is in the table's coordinates, while indexAt expects those of the viewport.
    const QModelIndex felt = visning->indexAt(under->mapFrom(tabel, top));
    EXPECT_EQ(felt.row(), 0) << "scrolled to " << rul;
    EXPECT_EQ(felt.sibling(0, 0).data().toString(), QStringLiteral("Bilag"));
  }
  // The last voucher can be seen at the end.
  EXPECT_LT(tabel->rowAt(tabel->viewport()->height() - 1), vindue->BilagGrid().RowCount());
  // The loop above left the table scrolled to its end. rowAt gives -1 where there is no row, so
  // this bound also fails if blank space shows at the bottom edge.
  EXPECT_GE(tabel->rowAt(tabel->viewport()->height() - 1), vindue->BilagGrid().RowCount() - 2);
}

}  // namespace
}  // namespace quarel::accounting::windows
