// The business-amounts window in the main window's area on a customer file with two business sheets: the
// sheet tabs follow the sheets, the SE numbers sit in masked cells, and the accounts page shows the
// sheet of the selected tab.

#include "tax_forms/windows/tf_firma_ind.h"

#include <QApplication>
#include <QMdiArea>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "customer_data/skat_kunde.h"
#include "customer_data/virk_regnsk.h"
#include "customer_data/work_areas.h"
#include "tax_forms/input/layout_vaerdi.h"
#include "tax_forms/windows/hovedvindue_fixture.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;

// Page indexes count from 0, so this is the fourth tab.
constexpr int kSide4 = 3;
constexpr int kSERaekke = 1, kOmsaetning = 22;  // rows of 602 and 641 on the accounts page

class FirmaIndQtTest : public testutil::HovedvindueMiljoe {
 protected:
  void SetUp() override {
    HovedvindueMiljoe::SetUp();
    // Two sheets that differ in their SE number, so the tests can tell from the grid which sheet
    // is shown.
    SkrivKundefil("1234567.4D1", Par(), [](cd::TPrvdSkatKundeObj& skat) {
      SaetBeloeb(skat, "0473", 1, 250'000);
      for (const char* se : {"11223344", "55667788"}) {
        auto ark = std::make_unique<cd::TSSpcVirkRegnskOplObj>();
        ark->GetNummer(1).SetValue(se);
        skat.GetVirkRegnskListe().Add(std::move(ark));
      }
    });
    Aabn("1234567.4D1");
    // The main window comes after the customer is opened, as VisHovedvindue expects.
    VisHovedvindue(1100, 760);
  }
};

TEST_F(FirmaIndQtTest, TheWindowShowsTheBusinessSheetsOfTheCustomerFile) {
  TfFirmaInd* w = TfFirmaInd::Opret("TfFirmaInd", b(), Miljoe(), BeregnLayout(b()), main.get());
  ASSERT_NE(w, nullptr);
  w->show();
  main->Area()->setActiveSubWindow(w);
  QCoreApplication::processEvents();
  EXPECT_EQ(w->mdiArea(), main->Area());
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Indtastning af virksomhedsbeløb"));
  ASSERT_EQ(w->AntalSider(), 4);
  Billede("firmaind_side1");

  QTabWidget* bog = w->findChild<QTabWidget*>();
  ASSERT_NE(bog, nullptr);
  EXPECT_EQ(bog->tabText(3), QString::fromUtf8("&Regnskabsoplysninger"));
  // The first page is still in front here; the sheet tabs are expected to be visible only once the
  // accounts page is chosen.
  EXPECT_FALSE(w->Faner().isVisible()) << "the sheets belong to the accounts page";
  for (int side : {1, 2}) {
    bog->setCurrentIndex(side);
    QCoreApplication::processEvents();
    Billede(side == 1 ? "firmaind_side2" : "firmaind_side3");
  }
  bog->setCurrentIndex(kSide4);
  QCoreApplication::processEvents();
  ASSERT_TRUE(w->Faner().isVisible());
  ASSERT_EQ(w->Faner().count(), 2);
  EXPECT_EQ(w->Faner().tabText(1), QStringLiteral("2"));
  EXPECT_EQ(static_cast<QPushButton&>(w->Knap(3)).text(), QString::fromUtf8("&Næste"));

  ui::GridModel& g = w->Grid(kSide4);
  EXPECT_EQ(g.Kind(kSERaekke, kKolP1Del), ui::CellKind::Masked);
  EXPECT_EQ(g.Mask(kSERaekke, kKolP1Del), "99-99-99-99");
  EXPECT_EQ(g.Text(kSERaekke, kKolP1Del), "11223344");
  EXPECT_FALSE(g.Locked(kSERaekke, kKolP1Del));
  // Goes through the input model instead of the keyboard; the grid must show the amount straight
  // away.
  ASSERT_TRUE(w->Input().Rediger(kSide4, kOmsaetning, kKolP1Del, 900'000));
  EXPECT_EQ(g.Amount(kOmsaetning, kKolP1Del), 900'000);
  Billede("firmaind_side4");

  // On the accounts page this button steps to the next sheet, not to the next page.
  QTest::mouseClick(static_cast<QPushButton*>(&w->Knap(3)), Qt::LeftButton);
  EXPECT_EQ(w->Faner().currentIndex(), 1);
  EXPECT_EQ(g.Text(kSERaekke, kKolP1Del), "55667788");
  // The second sheet has a turnover of its own, still 0, so the 900,000 was not carried over with
  // the tab change.
  EXPECT_EQ(g.Amount(kOmsaetning, kKolP1Del), 0);
  w->Faner().setCurrentIndex(0);
  EXPECT_EQ(g.Amount(kOmsaetning, kKolP1Del), 900'000) << "the first sheet kept its turnover";
  const auto& ark = b().Omraader.kundeData->GetVirkRegnskListe().ItemAs<cd::TSSpcVirkRegnskOplObj>(0);
  // The sheet object is copied to a flat record first, because VirkRegnskBeloeb reads the amount
  // of field 0641 from that record. This proves the edit reached the customer's data and not just
  // the grid.
  EXPECT_EQ(cd::VirkRegnskBeloeb([&] {
              cd::VirkRegnskRecType rec;
              ark.GemIRecord(rec);
              return rec;
            }(), "0641", 1),
            900'000);

  // Enter on the last row of the accounts page: the next sheet, and from the last sheet on to the next
  // window.
  int videre = 0;
  // The comma expression counts the call and then returns true, which tells the caller that the
  // move succeeded.
  w->OnVidere = [&](int) { return ++videre, true; };
  // Calling an empty handler would fail, so the test stops here if none is set.
  ASSERT_TRUE(g.OnEndReached);
  EXPECT_TRUE(g.OnEndReached());
  EXPECT_EQ(w->Faner().currentIndex(), 1);
  // From sheet 1 of 2 the handler only changes sheet; OnVidere is first called by the second
  // round, when no sheet is left.
  EXPECT_EQ(videre, 0);
  EXPECT_TRUE(g.OnEndReached());
  EXPECT_EQ(w->Faner().currentIndex(), 1);
  EXPECT_EQ(videre, 1);
}

}  // namespace
}  // namespace quarel::tax_forms
