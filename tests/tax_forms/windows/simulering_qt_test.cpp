// The simulation's windows and the net-salary window on a calculated customer, offscreen: the choices
// of one person, the list, the chart drawn into an image, an error that keeps the set-up open, and the
// net salary's locked inputs.

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "customer_data/felt_kode.h"
#include "platform/application.h"
#include "tax_calc/core/calc_driver.h"
#include "tax_forms/input_vindue_fixture.h"
#include "tax_forms/windows/tf_nettoloen.h"
#include "tax_forms/windows/tf_simulering.h"
#include "ui/qt/just_edit.h"
#include "ui/qt/soejle_diagram.h"

namespace quarel::tax_forms {
namespace {

// The runs of columns of an image that hold the bars' blue.
int BlaaSoejler(const QImage& billede) {
  // Counts the changes from a column without blue to one with it. With blue in columns 3 to 5 and
  // 8 to 9, the count becomes 1 at column 3, stays there through 5, and becomes 2 at column 8.
  // Bars that touch count as one, and a blended edge pixel does not count, since the colour must
  // match exactly.
  int antal = 0;
  bool iSoejle = false;
  for (int x = 0; x < billede.width(); ++x) {
    bool blaa = false;
    for (int y = 0; y < billede.height() && !blaa; ++y) blaa = billede.pixelColor(x, y) == QColor(0, 0, 0xFF);
    if (blaa && !iSoejle) ++antal;
    iSoejle = blaa;
  }
  return antal;
}

// Fixture for dialogs that need no main window: the tests create them as local objects, so they
// are gone before TearDown runs.
class SimuleringQtTest : public testutil::InputVindueMiljoe {
 protected:
  void SetUp() override {
    InputVindueMiljoe::SetUp();
    platform::setApplicationTitle("Quarel:Zori 2014 Skattemodul");
  }
  void TearDown() override {
    platform::setApplicationTitle("");
    InputVindueMiljoe::TearDown();
  }
  // Only person 1 gets a wage, so the same helper serves both a single customer and a couple.
  void Beregnet(const customer_data::StamdataRecType& sd) {
    Kunde(sd);
    b().SkatRec.SetBeloeb(customer_data::FeltKode("1201"), 1, 1, 380'000);
    ASSERT_TRUE(tax_calc::BeregnSkat(b(), false));
  }
  static void Billede(QWidget& w, const char* navn) {
    w.show();
    QCoreApplication::processEvents();
    if (const char* mappe = std::getenv("QUAREL_SKAERMBILLEDER"))
      w.grab().save(QString::fromUtf8(mappe) + "/" + QString::fromUtf8(navn) + ".png");
  }
};

TEST_F(SimuleringQtTest, ASimulationIsListedAndChartedWithTwentyOneBars) {
  Beregnet(Enlig());
  TfSimu1 opsaet(b());
  EXPECT_FALSE(opsaet.Valg(2).isEnabled());
  EXPECT_FALSE(opsaet.Valg(3).isEnabled());
  EXPECT_FALSE(opsaet.Valg(4).isEnabled());
  Billede(opsaet, "simulering_opsaet");
  std::optional<SimuleringsListe> vist;
  // Replaces the display of the result with a copy into vist. It must be set before the start
  // button is run, and the copy is needed because the list arrives by reference.
  opsaet.VisResultat = [&](const SimuleringsListe& l) { vist = l; };
  opsaet.StartSimBtnClick();
  ASSERT_TRUE(vist.has_value());
  EXPECT_EQ(opsaet.Model().Person(), 1);

  TfVisSimu liste(opsaet.Model().Punkter(), opsaet.Model().Indkomsttype);
  // The list has two halves with rows 0 to 10, and the last row of the first repeats the first row
  // of the second, 200.000. That makes 11 + 11 - 1 = 21 different points, the number of bars
  // expected in the chart below.
  EXPECT_EQ(liste.Vaerdi(0, 10, 0).text(), liste.Vaerdi(1, 0, 0).text());
  EXPECT_EQ(liste.Vaerdi(1, 0, 0).text(), QStringLiteral("200.000"));
  EXPECT_EQ(liste.Vaerdi(1, 10, 0).text(), QStringLiteral("400.000"));
  Billede(liste, "simulering_liste");

  TfSimuGra graf;
  graf.Opsaet(SimuleringsGrafTitel(opsaet.Model().Indkomsttype), kSimuleringsAkseTitel, opsaet.Model().Punkter());
  ASSERT_EQ(graf.Diagram().Soejler().size(), 21u);
  // The chart labels its bars in thousands: 400 here is the 400.000 of the list's last row.
  EXPECT_EQ(graf.Diagram().Soejler().back().Etiket, QStringLiteral("400"));
  QImage billede(840, 480, QImage::Format_RGB32);
  // The painter is local, so painting has ended before the image's pixels are counted or the image
  // is saved.
  const auto tegn = [&billede](const ui::TSoejleDiagram& d) {
    QPainter p(&billede);
    d.Tegn(p, billede.rect());
  };
  // Bars all above 0, one above the axis: 21 runs of blue, the high one clipped to the top.
  ui::TSoejleDiagram alle;
  // This diagram with known values comes first, to show that neighbouring bars leave a gap that
  // BlaaSoejler can see. The bar of 95 lies beyond the axis's top of 70 and must still count as
  // one.
  alle.SaetAkse(0, 70, 10);
  std::vector<ui::Soejle> soejler(21, ui::Soejle{QStringLiteral("0"), 20});
  soejler[5].Vaerdi = 95;
  alle.SaetSoejler(soejler);
  tegn(alle);
  EXPECT_EQ(BlaaSoejler(billede), 21);
  tegn(graf.Diagram());
  const int blaa = BlaaSoejler(billede);
  int medVaerdi = 0;
  // A bar of 0.5 or less is taken as too low to leave a blue pixel. Values of 0, 0.4 and 12 would
  // thus give one expected run.
  for (const ui::Soejle& s : graf.Diagram().Soejler()) medVaerdi += s.Vaerdi > 0.5 ? 1 : 0;
  EXPECT_EQ(blaa, medVaerdi);
  // Keeps the comparison above from passing on an empty chart, where both counts would be 0.
  EXPECT_GT(medVaerdi, 10);
  graf.resize(900, 520);
  Billede(graf, "simulering_graf");
  if (const char* mappe = std::getenv("QUAREL_SKAERMBILLEDER"))
    billede.save(QString::fromUtf8(mappe) + "/simulering_graf_billede.png");
}

// The set-up window has its help button; the list and the chart only their close button, with the help
// behind F1.
TEST_F(SimuleringQtTest, TheListAndTheChartHaveOnlyTheirCloseButtonAndF1GivesTheirHelp) {
  Beregnet(Enlig());
  TfSimu1 opsaet(b());
  // An empty receiver: here the simulation is run only to fill the model with the points that the
  // list and the chart work on.
  opsaet.VisResultat = [](const SimuleringsListe&) {};
  opsaet.StartSimBtnClick();
  TfVisSimu liste(opsaet.Model().Punkter(), opsaet.Model().Indkomsttype);
  TfSimuGra graf;
  // Sorted, so that the comparison does not depend on the order in which the buttons were created.
  // Buttons in nested widgets are found too.
  const auto knapper = [](QWidget& w) {
    std::vector<std::string> tekster;
    for (const QPushButton* k : w.findChildren<QPushButton*>()) tekster.push_back(k->text().toStdString());
    std::sort(tekster.begin(), tekster.end());
    return tekster;
  };
  EXPECT_EQ(knapper(opsaet), (std::vector<std::string>{"&Hjælp", "&Luk", "&Start simulering..."}));
  EXPECT_EQ(knapper(liste), (std::vector<std::string>{"&Luk", "&Vis graf..."}));
  EXPECT_EQ(knapper(graf), (std::vector<std::string>{"&Luk"}));
  for (const auto& [vindue, hjaelp] : {std::pair<QDialog*, int>{&liste, 3200}, {&graf, 3300}}) {
    vindue->show();
    vindue->activateWindow();
    // A window must be active before the key is sent, as the help is asked for in the window in
    // use.
    ASSERT_TRUE(QTest::qWaitForWindowActive(vindue)) << hjaelp;
    // Emptied for both windows in turn, so the list must hold exactly the one topic this key press
    // gave.
    ui.helpContexts.clear();
    QTest::keyClick(vindue, Qt::Key_F1);
    EXPECT_EQ(ui.helpContexts, std::vector<int>{hjaelp});
    vindue->hide();
  }
}

TEST_F(SimuleringQtTest, ACalculationErrorIsShownAndTheSetUpStaysOpen) {
  Beregnet(Par());
  TfSimu1 opsaet(b());
  EXPECT_TRUE(opsaet.Valg(4).isEnabled());
  opsaet.show();
  // Removed only after Beregnet, whose own calculation has to succeed. From here the simulation
  // has no calculation core to run.
  b().Kobling.BeregnKerne = {};
  bool vist = false;
  opsaet.VisResultat = [&](const SimuleringsListe&) { vist = true; };
  // The failure must give exactly one message, no result, no exception out of the click, and a
  // window that is still open.
  const std::size_t foer = ui.shown.size();
  EXPECT_NO_THROW(opsaet.StartSimBtnClick());
  EXPECT_FALSE(vist);
  EXPECT_EQ(ui.shown.size(), foer + 1);
  EXPECT_TRUE(opsaet.isVisible());
}

TEST_F(SimuleringQtTest, TheNetSalaryLocksAMissingSecondPerson) {
  Beregnet(Enlig());
  // No print function is passed, which is why the print button is expected to be locked further
  // down.
  TfUNetto netto(b(), false, {false, false});
  EXPECT_TRUE(netto.Udbetaling(1).isEnabled());
  EXPECT_FALSE(netto.Udbetaling(2).isEnabled());
  EXPECT_FALSE(netto.AndenSkat(2).isEnabled());
  EXPECT_FALSE(netto.AM(2).isEnabled());
  EXPECT_FALSE(netto.Tekniker(2).isEnabled());
  EXPECT_FALSE(netto.Udskriv().isEnabled());
  netto.Udbetaling(1).SetText("250.000");
  ASSERT_TRUE(netto.Beregn());
  EXPECT_NE(netto.Resultat(0).text(), QStringLiteral("0"));
  EXPECT_EQ(netto.Resultat(4).text(), QStringLiteral("0"));
  Billede(netto, "nettoloen");
}

TEST_F(SimuleringQtTest, TheNetSalaryPrintButtonsCalculateFirstAndPrintInTheirLanguage) {
  Beregnet(Enlig());
  std::vector<std::pair<std::uint8_t, double>> udskrevet;
  // The print function notes the language code and the first result at the moment of the call, so
  // later calculations cannot change what is compared.
  TfUNetto netto(b(), false, {false, false}, nullptr, [&](std::uint8_t sprog, const NettoloenModel& m) {
    udskrevet.emplace_back(sprog, m.Resultater()[0]);
  });
  EXPECT_TRUE(netto.Udskriv().isEnabled());
  EXPECT_TRUE(netto.UdskrivEngelsk().isEnabled());
  netto.Udbetaling(1).SetText("250.000");
  // English is pressed first, so the order of the entries shows which button gave which code: 1
  // for English, then 0.
  netto.UdskrivEngelsk().click();
  netto.Udskriv().click();
  ASSERT_EQ(udskrevet.size(), 2u);
  EXPECT_EQ(udskrevet[0].first, 1);
  EXPECT_EQ(udskrevet[1].first, 0);
  // The printout gets the calculation the button has just run: a gross salary above the payout.
  EXPECT_GT(udskrevet[0].second, 250'000);
  Billede(netto, "nettoloen_udskriv");
  // A calculation that finds no gross salary (nothing wanted) prints nothing.
  netto.Udbetaling(1).SetText("0");
  // Read just before the last click, so the message must come from the calculation that found
  // nothing.
  const std::size_t vist = ui.shown.size();
  netto.Udskriv().click();
  EXPECT_EQ(udskrevet.size(), 2u);
  EXPECT_GT(ui.shown.size(), vist);
}

}  // namespace
}  // namespace quarel::tax_forms
