// The quick input dialog offscreen: its grid shows the main figures and results, an entry in person 1's
// column recalculates, Enter after the third row goes to person 2, closing without OK puts the return
// back, and the calculator's result is taken by dropping it on an open cell.

#include "tax_forms/windows/tf_kvik_ind.h"

#include <QAction>
#include <QApplication>
#include <cstdlib>

#include "customer_data/felt_kode.h"
#include "platform/application.h"
#include "tax_calc/core/calc_driver.h"
#include "alle_kolonner.h"
#include "tax_forms/input_vindue_fixture.h"
#include "ui/qt/grid_view.h"

namespace quarel::tax_forms {
namespace {

class KvikIndQtTest : public testutil::InputVindueMiljoe {
 protected:
  void SetUp() override {
    InputVindueMiljoe::SetUp();
    platform::setApplicationTitle("Quarel:Zori 2014 Skattemodul");
    Kunde(Par());
    b().SkatRec.SetBeloeb(customer_data::FeltKode("1201"), 1, 1, 350'000);
    b().SkatRec.SetBeloeb(customer_data::FeltKode("1201"), 2, 1, 150'000);
    ASSERT_TRUE(tax_calc::BeregnSkat(b(), false));
  }
  void TearDown() override {
    platform::setApplicationTitle("");
    InputVindueMiljoe::TearDown();
  }
};

TEST_F(KvikIndQtTest, AnEntryRecalculatesAndClosingWithoutOkPutsTheReturnBack) {
  const customer_data::FeltKode loen("1201");
  TfKvikInd d(b(), 2, {false, false}, testutil::SkaermTekster());
  EXPECT_TRUE(testutil::AlleKolonnerSes(d));
  ui::GridModel& g = d.Grid();
  EXPECT_EQ(b().SkatRec.Beloeb(loen, 1, 1), 0);
  const double bundskat = g.Amount(5, TfKvikInd::Kolonne(1));
  EXPECT_GT(bundskat, 0);
  EXPECT_TRUE(g.Locked(5, TfKvikInd::Kolonne(1)));
  EXPECT_FALSE(g.Locked(0, TfKvikInd::Kolonne(2)));

  g.SetCurrent(0, TfKvikInd::Kolonne(1));
  ASSERT_TRUE(g.BeginEdit("500000"));
  ASSERT_TRUE(g.CommitEdit());
  EXPECT_GT(g.Amount(5, TfKvikInd::Kolonne(1)), bundskat);
  if (const char* mappe = std::getenv("QUAREL_SKAERMBILLEDER"))
    d.grab().save(QString::fromUtf8(mappe) + "/kvik_ind.png");

  g.SetCurrent(2, TfKvikInd::Kolonne(1));
  d.Enter();
  EXPECT_EQ(g.CurrentRow(), 0);
  EXPECT_EQ(g.CurrentCol(), TfKvikInd::Kolonne(2));

  d.reject();
  EXPECT_EQ(b().SkatRec.Beloeb(loen, 1, 1), 350'000);
}

TEST_F(KvikIndQtTest, TheCalculatorsResultIsDroppedOnAnOpenCellOnly) {
  TfKvikInd d(b(), 2, {false, false}, testutil::SkaermTekster());
  EXPECT_NE(d.findChild<QAction*>(QStringLiteral("Lommeregner1")), nullptr);
  ui::GridModel& g = d.Grid();
  EXPECT_FALSE(g.DropText(5, TfKvikInd::Kolonne(1), "1.000"));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Beløb kan kun overføres til åbne felter");
  ASSERT_TRUE(g.DropText(1, TfKvikInd::Kolonne(2), "7.000"));
  EXPECT_EQ(b().SkatRec.Beloeb(customer_data::FeltKode("0214"), 2, 1), 7'000);
  EXPECT_EQ(g.Amount(1, TfKvikInd::Kolonne(2)), 7'000);
  d.reject();
}

}  // namespace
}  // namespace quarel::tax_forms
