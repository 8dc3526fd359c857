// The result windows in the main window's area on a customer that has been calculated: they open on the
// calculation, show its figures, warn on the tax-card page and follow a new calculation.

#include "tax_forms/windows/tf_resultat.h"

#include <QApplication>
#include <QMdiArea>
#include <QTabWidget>
#include <cstdlib>

#include "customer_data/felt_kode.h"
#include "platform/application.h"
#include "tax_calc/core/calc_driver.h"
#include "tax_forms/input_vindue_fixture.h"

namespace quarel::tax_forms {
namespace {

// Fixture for the result windows, which open inside a TfKWSDI main window. A test first fills and
// calculates a customer with Beregnet, then opens a window with AabnResultatVindue, passing
// kontekst and main. The text file in kontekst is set in SetUp, so it is in place before a window
// asks for it.
class ResultatQtTest : public testutil::InputVindueMiljoe {
 protected:
  // Held by pointer so that TearDown decides when it is destroyed: after its sub-windows and
  // before the base fixture is taken down.
  std::unique_ptr<ui::TfKWSDI> main;
  ResultatTabelKontekst kontekst;

  void SetUp() override {
    InputVindueMiljoe::SetUp();
    platform::setApplicationTitle("Quarel:Zori 2014 Skattemodul");
    kontekst.KontoTekstFil = testutil::SkaermTekster();
    main = std::make_unique<ui::TfKWSDI>();
    main->resize(1100, 800);
    main->show();
    QApplication::setActiveWindow(main.get());
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    // Closed windows go before the main window they belong to.
    main->Area()->closeAllSubWindows();
    // Objects marked for later deletion wait for a posted event, and this delivers it at once.
    // Otherwise the closed windows could still be alive when main is destroyed on the next line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::setApplicationTitle("");
    InputVindueMiljoe::TearDown();
  }
  // A couple with wages of 400,000 and 250,000, calculated.
  void Beregnet(std::uint8_t beregningstype) {
    Kunde(Par(), beregningstype);
    b().SkatRec.SetBeloeb(customer_data::FeltKode("1201"), 1, 1, 400'000);
    b().SkatRec.SetBeloeb(customer_data::FeltKode("1201"), 2, 1, 250'000);
    ASSERT_TRUE(tax_calc::BeregnSkat(b(), false));
  }
  void Billede(const char* navn) {
    // Runs with or without the picture folder set, so pending layout and paint work is handled in
    // both cases.
    QCoreApplication::processEvents();
    if (const char* mappe = std::getenv("QUAREL_SKAERMBILLEDER"))
      main->grab().save(QString::fromUtf8(mappe) + "/" + QString::fromUtf8(navn) + ".png");
  }
  // The first amount of a row, found by page and text number. A missing row gives -1, so a check
  // for more than 0 fails for an absent row as well as for an empty one.
  static double P1(const TfResultatVindue& v, int side, std::int32_t tekstNr) {
    const ResultatRaekke* r = const_cast<TfResultatVindue&>(v).Model().FindRaekke(side, tekstNr);
    return r == nullptr ? -1 : r->Data.Beloeb[0];
  }
};

TEST_F(ResultatQtTest, TheIncomeOverviewOpensOnTheCalculationAndFollowsTheNext) {
  Beregnet(tax_calc::Slutskat);
  QPointer<TfResultatVindue> vindue;
  TfResultatVindue* v = AabnResultatVindue(vindue, ResultatVindueArt::IndkomstBeregning, b(), kontekst, main.get());
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(vindue.data(), v);
  EXPECT_EQ(v->windowTitle(), QStringLiteral("Indkomst- og beregningsoversigt"));
  EXPECT_EQ(v->Notebook().count(), 5);
  EXPECT_TRUE(v->Notebook().isTabEnabled(2));
  EXPECT_FALSE(v->Notebook().isTabEnabled(3));
  // Kept for the comparison at the end. The wage is 400,000, and the bounds say that something is
  // deducted from it, but less than 100,000.
  const double personlig = P1(*v, 0, 13052);
  EXPECT_GT(personlig, 300'000);
  EXPECT_LT(personlig, 400'000);
  EXPECT_GT(P1(*v, 2, 13033), 0);
  Billede("resultat_indkomst");
  v->Notebook().setCurrentIndex(2);
  Billede("resultat_slutskat");

  // A second command shows the same window; a new calculation reaches it through OpdaterData.
  EXPECT_EQ(AabnResultatVindue(vindue, ResultatVindueArt::IndkomstBeregning, b(), kontekst, main.get()), v);
  // Person 1's wage goes from 400,000 to 500,000, so the same row must now exceed the figure kept
  // above.
  b().SkatRec.SetBeloeb(customer_data::FeltKode("1201"), 1, 1, 500'000);
  ASSERT_TRUE(tax_calc::BeregnSkat(b(), false));
  v->OpdaterData();
  EXPECT_GT(P1(*v, 0, 13052), personlig);
}

TEST_F(ResultatQtTest, TheTaxCardPageWarnsAndTheOtherWindowsOpen) {
  Beregnet(tax_calc::Forskudsskat);
  QPointer<TfResultatVindue> vindue;
  TfResultatVindue* v = AabnResultatVindue(vindue, ResultatVindueArt::IndkomstBeregning, b(), kontekst, main.get());
  ASSERT_NE(v, nullptr);
  // Counted after the window has opened, so that only messages caused by turning to the page are
  // compared.
  const std::size_t foer = ui.shown.size();
  v->Notebook().setCurrentIndex(4);
  Billede("resultat_skattekort");
  // Both persons need a calculated card. If person 1 has one and person 2 has not, harKort is
  // false and exactly one more message is expected.
  const bool harKort = b().R3[1].SkattekortBeregnet != 0 && b().R3[2].SkattekortBeregnet != 0;
  EXPECT_EQ(ui.shown.size(), foer + (harKort ? 0 : 1));
  v->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  std::array<QPointer<TfResultatVindue>, 3> andre;
  // The three arrays run in parallel: index i gives the pointer, the kind and the picture name of
  // one window.
  const std::array arter{ResultatVindueArt::Specifikation, ResultatVindueArt::Virksomhed, ResultatVindueArt::Underskud};
  const std::array navne{"resultat_specifikation", "resultat_virksomhed", "resultat_underskud"};
  for (std::size_t i = 0; i < arter.size(); ++i) {
    TfResultatVindue* w = AabnResultatVindue(andre[i], arter[i], b(), kontekst, main.get());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), ResultatVindueOplysninger(arter[i]).Titel);
    Billede(navne[i]);
    if (arter[i] == ResultatVindueArt::Specifikation) {
      w->Notebook().setCurrentIndex(1);
      Billede("resultat_specifikation_indkomstskat");
      w->Notebook().setCurrentIndex(2);
      Billede("resultat_specifikation_am_grundlag");
      w->Notebook().setCurrentIndex(3);
      Billede("resultat_specifikation_am_bidrag");
    }
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A QPointer turns null when its object is destroyed, so this shows that closing really
    // deleted the window.
    EXPECT_EQ(andre[i], nullptr);
  }
}

}  // namespace
}  // namespace quarel::tax_forms
