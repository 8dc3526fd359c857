// The estate windows in the main window's area on a customer file with a deceased person: the input
// window opens on the person's estate, an edit reaches the result window's statement, and Enter after
// the last page goes round to the first.

#include "tax_forms/windows/tf_skiftet_bo.h"

#include <QApplication>
#include <QMdiArea>
#include <QTabWidget>
#include <cstdlib>
#include <filesystem>

#include "base/dates.h"
#include "platform/application.h"
#include "tax_forms/estate/skiftet_bo_raekker.h"
#include "tax_forms/windows/hovedvindue_fixture.h"
#include "ui/qt/grid_view.h"

namespace quarel::tax_forms {
namespace {

class SkiftetBoQtTest : public testutil::HovedvindueMiljoe {
 protected:
  std::unique_ptr<SkiftetBo> bo;
  ResultatTabelKontekst kontekst;

  void SetUp() override {
    HovedvindueMiljoe::SetUp();
    // Person 1 died on 31.03.2014 with a divided, taxable estate; period from 01.01.2014, cut-off
    // 30.06.2014.
    customer_data::StamdataRecType sd = Par();
    sd.SetDodPerson(2);
    sd.SetDodSkifte(1);
    sd.SetSkiftetBoArt(1);
    sd.SetRegnskPerFra(base::DMYToDayNo(1, 1, 2014));
    sd.SetDoedDato(1, base::DMYToDayNo(31, 3, 2014));
    sd.SetSkaeringsDato(1, base::DMYToDayNo(30, 6, 2014));
    SkrivKundefil("1234567.4D1", sd);
    Aabn("1234567.4D1");
    bo = std::make_unique<SkiftetBo>(b());
    bo->HentSkiftetBoData(Sti("1234567.4D1"));
    kontekst.KontoTekstFil = testutil::SkaermTekster();
    VisHovedvindue(1100, 800);
  }
};

TEST_F(SkiftetBoQtTest, AnEditInTheInputWindowIsShownByTheResultWindow) {
  TfInputVindue* ind = OpretSkiftetBo(*bo, 1, b(), Miljoe(), main.get());
  ASSERT_NE(ind, nullptr);
  ind->show();
  Aktiver(ind);
  EXPECT_EQ(ind->windowTitle(), QStringLiteral("Skiftet bo"));
  EXPECT_EQ(ind->AntalSider(), kSkiftetBoSider);
  Billede("skiftet_bo_side0");

  ASSERT_TRUE(ind->Input().Rediger(0, 0, kKolP1Del, 300'000));
  ASSERT_TRUE(ind->Input().Rediger(0, 5, kKolP1Del, 24'000));
  ASSERT_TRUE(ind->Input().Rediger(3, 0, kKolP2Del, 80'000));
  EXPECT_EQ(ind->Grid(0).Amount(0, kKolP1Del), 300'000) << "the grid shows the edit";

  auto* res = new TfSkiftetBoRes(*bo, kontekst, 1, main.get());
  res->show();
  Aktiver(res);
  EXPECT_EQ(res->windowTitle(), QString::fromUtf8("Årsopgørelse skiftet bo"));
  const ResultatRaekke* restskat = res->Model().FindRaekke(0, 25582);
  ASSERT_NE(restskat, nullptr);
  EXPECT_EQ(restskat->Data.Beloeb[1], 36'100);
  Billede("skiftet_bo_resultat");
  res->Notebook().setCurrentIndex(1);
  QCoreApplication::processEvents();
  Billede("skiftet_bo_resultat_datoer");
}

TEST_F(SkiftetBoQtTest, EnterAfterTheLastRowOfTheLastPageGoesToTheFirstPage) {
  TfInputVindue* ind = OpretSkiftetBo(*bo, 1, b(), Miljoe(), main.get());
  ASSERT_NE(ind, nullptr);
  ind->show();
  Aktiver(ind);
  auto* notebook = ind->findChild<QTabWidget*>();
  ASSERT_NE(notebook, nullptr);
  notebook->setCurrentIndex(5);
  QCoreApplication::processEvents();
  Billede("skiftet_bo_side5");
  ui::GridModel& g = ind->Grid(5);
  // Enter moves on (AutoEnter) from the last open cell of the page, the saved surplus at 25 %.
  g.SetAutoEnter(true);
  g.SetCurrent(20, kKolP1Del);
  EXPECT_TRUE(g.HandleKey(ui::GridKey::Enter, 0));
  EXPECT_EQ(notebook->currentIndex(), 0);
  EXPECT_EQ(ind->Grid(0).CurrentRow(), 0);
  EXPECT_EQ(ind->Grid(0).CurrentCol(), kKolP1Del);
}

}  // namespace
}  // namespace quarel::tax_forms
