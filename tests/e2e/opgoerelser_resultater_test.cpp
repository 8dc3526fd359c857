// The accounting module's statements on the results the tax calculation gives for the customer: the stand-in tax
// module calculates the tax data the transfer left in the file, the income statement shows the labour-market
// contribution, "Skriv RTF" writes the wealth statement and capital explanation, and after the close the converter's
// export keeps the contribution.

#include <pugixml.hpp>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <sstream>

#include "base/texts.h"
#include "customer_data/start_options.h"
#include "opgoerelse_e2e.h"
#include "platform/codec.h"
#include "support/temp_dir.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;
using accounting::testutil::SkattemodulAttrap;

// A single customer's salary of 325,000: the 2014 labour-market contribution is 8 % of it, 26,000.
constexpr const char* kBidrag = "26.000";

class OpgResultater : public OpgoerelseE2E {
 protected:
  void SetUp() override {
    Kunde(2);
    MedSkattemodul(SkattemodulAttrap::Svar::Skatteberegnet);
    StartPR();
  }
  // The printout's line that starts with the text, without its indentation; empty when there is none.
  static std::string Linje(const std::string& tekst, const std::string& start) {
    std::istringstream in(tekst);
    for (std::string l; std::getline(in, l);)
      if (base::TrimBlanks(l).rfind(start, 0) == 0) return base::TrimBlanks(l);
    return {};
  }
  // The statements chosen by name in "Udskriftsvalg" and written by "Skriv RTF" into the file; its text.
  std::string SkrivRTF(const std::vector<std::string>& valgte, const std::string& rtf) {
    haand.Goer("Angiv filnavn til RTF fil", [rtf](QWidget& d) {
      auto* dialog = qobject_cast<QFileDialog*>(&d);
      ASSERT_NE(dialog, nullptr);
      d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromStdString(rtf));
      QMetaObject::invokeMethod(dialog, "accept");
    });
    haand.Goer("Udskriftsvalg", [valgte](QWidget& d) {
      auto* alle = d.findChild<QListWidget*>(QStringLiteral("ListAll"));
      ASSERT_NE(alle, nullptr);
      for (const std::string& navn : valgte) {
        const auto fundne = alle->findItems(QString::fromStdString(navn), Qt::MatchExactly);
        ASSERT_EQ(fundne.size(), 1) << navn;
        alle->clearSelection();
        fundne.front()->setSelected(true);
        d.findChild<QPushButton*>(QStringLiteral("AddSpdBtn"))->click();
      }
      auto* knap = d.findChild<QPushButton*>(QStringLiteral("RTFBtn"));
      ASSERT_NE(knap, nullptr);
      QTimer::singleShot(0, knap, &QPushButton::click);
    });
    Menu({"Fil", "Udskriv..."});
    EXPECT_TRUE(VentTil("the print selection answered and " + rtf + " written",
                        [&] { return haand.Besvaret("Udskriftsvalg") && fs::exists(rtf); }, 30'000))
        << SeteDialoger(haand);
    return quarel::testing::readFileBytes(rtf);
  }
};

TEST_F(OpgResultater, TheIncomeStatementShowsTheCalculatedContributionAndTheRtfHoldsTheOtherTwoStatements) {
  const std::string ind = UdskrivOpgoerelse("Indkomstopgørelse", "indkomst_beregnet", "SAMLET INDKOMST");
  EXPECT_GE(skat->Anmodninger(), 1);
  // The contribution as a deduction from the salary in the personal income; nothing of last year.
  const std::string am = Linje(ind, "AM-bidrag");
  EXPECT_NE(am.find(std::string("-") + kBidrag), std::string::npos) << ind;
  EXPECT_NE(ind.find("325.000"), std::string::npos) << ind;
  EXPECT_NE(ind.find("299.000"), std::string::npos) << "the salary after the contribution\n" << ind;

  // The wealth statement and the capital explanation on paper, then the same two as RTF: the same texts.
  const std::string formue = UdskrivOpgoerelse("Formueopgørelse", "formue_beregnet", "Lønkonto");
  const std::string kapital = UdskrivOpgoerelse("Kapitalforklaring", "kapital_beregnet", "Egenkapital");
  const std::string rtf =
      SkrivRTF({"Formueopgørelse - Person 1", "Kapitalforklaring - Person 1"}, folders.root() + "/opgoerelser.rtf");
  ASSERT_EQ(rtf.rfind("{\\rtf", 0), 0u) << rtf.substr(0, 200);
  // Danish letters are RTF escapes in the file.
  const std::vector<std::pair<std::string, std::string>> tekster = {
      {"AKTIVER", "AKTIVER"},       {"PASSIVER", "PASSIVER"},
      {"Lønkonto", "L\\'f8nkonto"}, {"18.500", "18.500"},
      {"20.900", "20.900"},         {"Beregnet AM-bidrag", "Beregnet AM-bidrag"},
      {kBidrag, kBidrag},           {"Egenkapital ultimo", "Egenkapital ultimo"}};
  // The contribution among the capital explanation's income.
  EXPECT_NE(Linje(kapital, "Beregnet AM-bidrag").find(kBidrag), std::string::npos) << kapital;
  for (const auto& [papir, fil] : tekster) {
    EXPECT_NE((formue + kapital).find(papir), std::string::npos) << papir << "\n" << formue << kapital;
    EXPECT_NE(base::LowerStr(rtf).find(base::LowerStr(fil)), std::string::npos) << fil;
  }
  EXPECT_FALSE(haand.HarSet("Der er en difference"));
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().tekst;
}

// The printer the user chose in the print dialog of "Udskriv..." is the one a preview prints on: no dialog comes
// between, and the statement goes into the file the user named.
TEST_F(OpgResultater, PrintingFromThePreviewUsesThePrinterTheUserChose) {
  const std::string pdf = folders.root() + "/valgt.pdf";
  haand.Goer("Udskriftsvalg", [](QWidget& d) {
    auto* alle = d.findChild<QListWidget*>(QStringLiteral("ListAll"));
    ASSERT_NE(alle, nullptr);
    const auto fundne = alle->findItems(QStringLiteral("Formueopgørelse - Person 1"), Qt::MatchExactly);
    ASSERT_EQ(fundne.size(), 1);
    fundne.front()->setSelected(true);
    d.findChild<QPushButton*>(QStringLiteral("AddSpdBtn"))->click();
    QTimer::singleShot(0, d.findChild<QPushButton*>(QStringLiteral("UdskrivBtn")), &QPushButton::click);
  });
  UdskrivTilFil(haand, pdf);
  Menu({"Fil", "Udskriv..."});
  ASSERT_TRUE(VentTil("the wealth statement in " + pdf,
                      [&] { return PdfTekst(pdf).find("AKTIVER") != std::string::npos; }, 30'000))
      << SeteDialoger(haand);
  fs::remove(pdf);

  haand.Goer("Vis udskrift", [](QWidget& d) { QTimer::singleShot(0, Knap(d, "Udskriv"), &QAbstractButton::click); });
  Menu({"Beregninger", "Indkomstopgørelse"});
  ASSERT_TRUE(VentTil("the income statement in " + pdf,
                      [&] { return PdfTekst(pdf).find("Indkomstopgørelse for 2014") != std::string::npos; }, 30'000))
      << PdfTekst(pdf) << SeteDialoger(haand);
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel;
}

TEST_F(OpgResultater, AfterTheCloseTheConverterExportsTheContributionAsThisYearsFigure) {
  QAction* afslut = MenupunktI(*pr->Hovedvindue().menuBar(), {"Fil", "Afslut Regnskabsmodul"});
  ASSERT_NE(afslut, nullptr);
  QTimer::singleShot(0, afslut, &QAction::trigger);
  ASSERT_EQ(pr->Koer(), 0);
  EXPECT_EQ(skat->Anmodninger(), 1);
  pr.reset();

  const std::string ud = folders.root() + "/ud/pr.xml";
  fs::create_directories(fs::path(ud).parent_path());
  const Koersel k =
      KoerProgram(Programmappe() + "/QuarelPR2014Konverter",
                  {"/W=4", "/M=2.00", "/X=2.09", "/K=" + customer_data::BlankTilLodret(Fil()), "/Q=" + ud});
  EXPECT_EQ(k.kode, 0);
  EXPECT_EQ(k.fejl, "");
  const std::string xml = platform::cp1252ToUtf8(quarel::testing::readFileBytes(ud));
  pugi::xml_document dok;
  ASSERT_TRUE(dok.load_string(xml.c_str())) << xml.substr(0, 300);
  const pugi::xpath_node nu = dok.select_node("//TExAarTalObj[@name='NuAarTal']");
  ASSERT_TRUE(nu) << xml.substr(0, 2000);
  // The line showed -26,000; this year's figure is its opposite.
  EXPECT_DOUBLE_EQ(nu.node().child("PerAM1").text().as_double(-1), 26'000);
  EXPECT_DOUBLE_EQ(nu.node().child("PerAM2").text().as_double(-1), 0);
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().tekst;
}

}  // namespace
}  // namespace quarel::e2e
