// The business module's windows as the user meets them: the master data dialog's buttons and number
// fields, and the disposition and simulation windows as they first open.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QMdiArea>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <vector>

#include "../shell/virk_kunde.h"
#include "../virk_test_util.h"
#include "business/virk_beregning.h"
#include "business/virk_blok.h"
#include "business/windows/disp_vinduer.h"
#include "business/windows/sim_vinduer.h"
#include "business/windows/virk_dialoger.h"
#include "business/windows/virk_stamdata_dialog.h"
#include "platform/application.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/sdi_main.h"

namespace quarel::business {
namespace {

using P = Persontype;
using V = VirkRecType;

// A customer with one business per name, run by person 1, and the module open on it.
class ModaleVinduer : public ::testing::Test {
 protected:
  ModaleVinduer() { platform::setApplicationTitle(std::string(kTitelVirk)); }
  ~ModaleVinduer() override { platform::setApplicationTitle(""); }
  void Aabn(const std::vector<std::string>& virksomheder, std::uint8_t civilSt = 2) {
    const std::string mappe = folders.home() + "/Quarel/Data/2014";
    ASSERT_FALSE(testutil::SkrivVirkKunde(mappe, "Kunde 1.4D1", virksomheder, civilSt).empty());
    hoved = testutil::NyVirkHoved(mappe, "Kunde 1.4D1");
    ASSERT_EQ(hoved->AabnKunde(), shell::kKoerte);
    hoved->Modul.SkaermTekstFil = testutil::SkaermTekstFil();
  }

  quarel::testing::IsolatedFolders folders;
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
  std::unique_ptr<shell::VirkHoved> hoved;
};

TEST_F(ModaleVinduer, TheBusinessButtonsStandInOrderAtTheRightEdgeUnderTheirOwnCaptions) {
  Aabn({"Snedkeren", "Maleren"});
  TfViStam d(*hoved);
  d.show();
  QApplication::processEvents();
  const struct {
    const char* navn;
    const char* tekst;
  } knapper[] = {{"btnPrev", "<< &Forrige"}, {"btnNext", "&Næste >>"}, {"btnInsert", "&Opret"}, {"btnDelete", "&Slet..."}};
  QPushButton* forrige = nullptr;
  for (const auto& k : knapper) {
    auto* b = d.findChild<QPushButton*>(QString::fromLatin1(k.navn));
    ASSERT_NE(b, nullptr) << k.navn;
    EXPECT_EQ(b->text().toStdString(), k.tekst);
    if (forrige != nullptr) EXPECT_EQ(b->x() - (forrige->geometry().right() + 1), 4) << k.navn;
    forrige = b;
  }
  EXPECT_EQ(forrige->parentWidget()->width() - (forrige->geometry().right() + 1), 8);
  auto* ok = d.findChild<QPushButton*>(QStringLiteral("btnOK"));
  ASSERT_NE(ok, nullptr);
  EXPECT_TRUE(ok->isDefault());
  EXPECT_LT(ok->x(), d.findChild<QPushButton*>(QStringLiteral("btnPrev"))->x());
}

TEST_F(ModaleVinduer, TheNumberFieldsOfTheDisposalPageRefuseWhatTheirNumberCannotHold) {
  Aabn({"Snedkeren", "Maleren"});
  TfViStam d(*hoved);
  d.show();
  QApplication::processEvents();
  // "Ja" to the sale and the conversion opens their fields.
  for (const char* gruppe : {"raSolgt", "raOmdannet"}) {
    auto* boks = d.findChild<QGroupBox*>(QString::fromLatin1(gruppe));
    ASSERT_NE(boks, nullptr) << gruppe;
    const QList<QRadioButton*> valg = boks->findChildren<QRadioButton*>();
    ASSERT_EQ(valg.size(), 2);
    valg[1]->click();
  }
  const struct {
    const char* felt;
    const char* tastet;
    const char* vist;
  } tilfaelde[] = {
      // a share: three digits and one decimal
      {"edAfhPct", "5a0,55", "50,5"},
      {"edOmdanDel", "-9k9.9,9", "999,9"},
      // an amount: digits and thousands points, a minus only where the value may be negative
      {"edVederlag", "-12a.345", "12.345"},
      {"edOmdanKtVed", "-1.2b34", "-1.234"},
      {"edOmdanAfkGrund", "x-5.0,00", "-5.000"},
  };
  for (const auto& t : tilfaelde) {
    auto* e = d.findChild<QLineEdit*>(QString::fromLatin1(t.felt));
    ASSERT_NE(e, nullptr) << t.felt;
    ASSERT_TRUE(e->isEnabled()) << t.felt;
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, QString::fromUtf8(t.tastet));
    EXPECT_EQ(e->text().toStdString(), t.vist) << t.felt;
  }
}

TEST_F(ModaleVinduer, TheVsoDispositionOpensAtItsFirstRowWithTheCursorOnTheFirstOpenCell) {
  // A married couple living together; person 1's surplus of 500,000 under VSO, as last year, and 10,000
  // saved at 50 per cent.
  Aabn({"Tømreren"}, 1);
  hoved->Modul.Data.Virk(1)[V::HovedTal][HovedTalType::VResOpg1] = 500'000;
  OpdaterVirkPrPerson(hoved->Modul);
  Visning<Persontype> p = hoved->Modul.Person(1);
  p[P::UseVOiAar] = kVSO;
  p[P::UseVOExAar] = kVSO;
  p[P::OpOvPri][DoubleFelt{0}] = 10'000;
  BeregnVirkTotaler(hoved->Modul);
  dispositions::DispSkaerm model(*hoved, shell::Disposition::VSO, {1, 1});
  QWidget hovedvindue;
  hovedvindue.resize(1000, 700);
  hovedvindue.show();
  TfDispVindue w(model, &hovedvindue);
  StartMaksimeret(w);
  // The pages as a cursor placed before the window had its size leaves them: scrolled away from the top.
  for (int side = 0; side < w.Faner().count(); ++side) {
    w.View(side).resize(200, 60);
    w.View(side).scrollTo(w.View(side).currentIndex(), QAbstractItemView::PositionAtBottom);
  }
  // As the main window opens it: modally.
  std::vector<int> oeverst;
  std::vector<bool> markoerSes;
  QTimer::singleShot(0, &w, [&] {
    for (int side = 0; side < w.Faner().count(); ++side) {
      w.Faner().setCurrentIndex(side);
      QApplication::processEvents();
      ui::GridView& v = w.View(side);
      oeverst.push_back(v.verticalScrollBar()->value());
      markoerSes.push_back(v.viewport()->rect().intersects(v.visualRect(v.currentIndex())));
    }
    w.Faner().setCurrentIndex(0);
    w.hide();
  });
  w.exec();
  EXPECT_EQ(oeverst, std::vector<int>({0, 0}));
  EXPECT_EQ(markoerSes, std::vector<bool>({true, true}));
  // Page 1: the transfer to an assisting spouse (row 5) is the first cell the user may type into, below
  // the withdrawals and the year's surplus (rows 1 and 2), which stay in sight.
  EXPECT_EQ(model.Grid(0).CurrentRow(), 4);
}


TEST_F(ModaleVinduer, TheSchemeChoiceSimulationOpensWithItsRateRowsAndItsPrintButtonInSight) {
  Aabn({"Tømreren"}, 1);
  ui::TfKWSDI hovedvindue;
  hovedvindue.resize(1000, 620);
  hovedvindue.show();
  QApplication::processEvents();
  // Windows already in the area, so that the next one stands lower.
  std::vector<TfSimValg*> foer;
  for (int n = 0; n < 3; ++n) {
    foer.push_back(new TfSimValg(std::make_unique<dispositions::SimValgSkaerm>(hoved->Modul, OrdningsValgTabel{}, 2),
                                 hoved->Modul, &hovedvindue));
    VisResultatVindue(foer.back());
  }
  auto* w = new TfSimValg(std::make_unique<dispositions::SimValgSkaerm>(hoved->Modul, OrdningsValgTabel{}, 2),
                          hoved->Modul, &hovedvindue);
  // The grid as a cursor placed before the window had its size leaves it: scrolled away from the top.
  w->View().resize(200, 60);
  w->View().scrollTo(w->View().currentIndex(), QAbstractItemView::PositionAtBottom);
  VisResultatVindue(w);
  QApplication::processEvents();
  // The rows of the deferred-tax rates stand at the top.
  EXPECT_EQ(w->View().verticalScrollBar()->value(), 0);
  EXPECT_TRUE(w->View().viewport()->rect().intersects(w->View().visualRect(w->View().currentIndex())));
  // "&Udskriv" lies inside the area.
  QPushButton* udskriv = w->UdskrivKnap();
  ASSERT_NE(udskriv, nullptr);
  const QRect i_omraadet(udskriv->mapTo(hovedvindue.Area()->viewport(), QPoint(0, 0)), udskriv->size());
  EXPECT_TRUE(hovedvindue.Area()->viewport()->rect().contains(i_omraadet));
  w->close();
  for (TfSimValg* f : foer) f->close();
}

}  // namespace
}  // namespace quarel::business
