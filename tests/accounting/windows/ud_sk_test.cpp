// The transfer listing window on a test's own main window, offscreen: opened on a customer's accounts, printed to a
// PDF file whose every page repeats the column titles, and closed when another window becomes active.

#include "accounting/windows/ud_sk.h"

#include <QApplication>
#include <QMdiArea>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "accounting/calc/shared.h"
#include "accounting/shell/pr_settings.h"
#include "accounting/shell/sk_vaerdier.h"
#include "platform/user_interaction.h"
#include "print/kw_printer.h"
#include "print/qt/qt_printer.h"
#include "support/isolated_folders.h"
#include "support/temp_dir.h"

namespace quarel::accounting::windows {
namespace {

// The text of page n of the PDF file; "" past its last page.
std::string SideTekst(const std::string& pdf, int n) {
  // The page is extracted to a text file beside the PDF, which the next call overwrites. A nonzero
  // exit status, as for a page past the end, gives "", and the caller's page loop stops on that.
  const std::string txt = pdf + ".txt";
  const std::string cmd = "pdftotext -layout -f " + std::to_string(n) + " -l " + std::to_string(n) + " '" + pdf +
                          "' '" + txt + "' 2>/dev/null";
  if (std::system(cmd.c_str()) != 0) return "";
  return quarel::testing::readFileBytes(txt);
}

class UdSK : public ::testing::Test {
 protected:
  UdSK() {
    customer_data::StamdataRecType sd;
    sd.SetCivilSt(1);
    k_.SaetStamdata(sd);
    main_.resize(1000, 800);
    main_.show();
  }
  // Aktuel() is asked at this point because a test may already have seen its window close.
  // Deleting in the body comes before main_, k_ and kunde_ are destroyed.
  ~UdSK() override {
    if (TfUdSK* v = TfUdSK::Aktuel()) delete v;
  }
  // A line for every SK number of the salary and deduction groups, for both persons: more than one page.
  void MangeLinjer() {
    for (int p = 1; p <= 2; ++p) {
      for (const std::uint16_t sk : SKGruppeAf(SKGrp::PersInd).SkNumre) {
        auto l = std::make_unique<TLonIndkObj>();
        l->SkNr = sk;
        // The amount carries both the number and the person: SK number 202 gives 202001 for person
        // 1 and 202002 for person 2, so a value in the wrong row or column can be recognised.
        l->SetIndkomst(1, 1000.0 * sk + p);
        l->SetASkat(1, 100);
        TilfoejPost(*kunde_.GetPerson(p).LonIndkList, std::move(l));
      }
      for (const SKGrp g : {SKGrp::FraPers, SKGrp::FraLign})
        for (const std::uint16_t sk : SKGruppeAf(g).SkNumre) {
          auto f = std::make_unique<TFradrObj>();
          f->SkNr = sk;
          f->SetIndkomst(1, 10.0 * sk);
          // The two deduction groups live in separate lists of the person, so the group decides
          // where the line goes.
          TilfoejPost(g == SKGrp::FraPers ? *kunde_.GetPerson(p).PersFradrList : *kunde_.GetPerson(p).LignFradrList,
                      std::move(f));
        }
    }
  }

  quarel::testing::IsolatedFolders folders_;
  platform::ScriptedUserInteraction ui_;
  platform::ScopedUserInteraction scope_{ui_};
  ui::TfKWSDI main_{QStringLiteral("UdSKTest")};
  TRKundeObj kunde_;
  TAcctContext k_{kunde_};
};

TEST_F(UdSK, NothingToShowGivesTheMessageAndNoWindow) {
  EXPECT_FALSE(UdfyldSKListe(k_, main_, 3));
  EXPECT_EQ(TfUdSK::Aktuel(), nullptr);
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(ui_.shown[0].text, "Der er ingen resultater at vise på nuværende tidspunkt.");
}

TEST_F(UdSK, TheWindowPrintsEveryPageWithTheColumnTitlesAndClosesWhenLeft) {
  // Declared first and alive until the test ends, so that choosing the printer and printing both
  // happen while it exists.
  print::qt::TQtPrinting printere;
  MangeLinjer();
  ASSERT_TRUE(UdfyldSKListe(k_, main_, 3));
  TfUdSK* vindue = TfUdSK::Aktuel();
  ASSERT_NE(vindue, nullptr);
  EXPECT_EQ(vindue->windowTitle(), QStringLiteral("Selvangivelse"));
  EXPECT_EQ(vindue->Grid().DisplayText(0, 0), "Overførsel til selvangivelse/skatteberegning");
  EXPECT_EQ(vindue->Grid().DisplayText(2, 1), "202");
  // Grid column 2 holds person 1 and column 3 person 2. The amounts 202001 and 202002 from
  // MangeLinjer are shown with a point between the thousands.
  EXPECT_EQ(vindue->Grid().DisplayText(2, 2), "202.001");
  EXPECT_EQ(vindue->Grid().DisplayText(2, 3), "202.002");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(vindue));
  const QByteArray fotos = qgetenv("QUAREL_WINDOW_SHOTS");
  if (!fotos.isEmpty()) main_.grab().save(QString::fromUtf8(fotos) + "/overfoerselsliste.png");

  // To the PDF printer.
  print::TKWPrinter& printer = print::KWPrinter();
  const auto& navne = printer.GetPrinters();
  // Printers are chosen by index, so the PDF printer is looked up by its device name. If no name
  // matches, the index stays as it was.
  for (std::size_t i = 0; i < navne.size(); ++i)
    if (navne[i].Printer.Device == print::qt::kPdfPrinterName)
      printer.SetPrinterIndex(static_cast<std::int32_t>(i));
  const std::string pdf = folders_.root() + "/overfoersel.pdf";
  // The file must be set before the click, since the printing happens inside PrnBtnClick. It is
  // cleared right after, so that the name does not stay on the printer object.
  printer.SetOutputFile(pdf);
  vindue->PrnBtnClick();
  printer.SetOutputFile("");
  if (const QByteArray ud = qgetenv("QUAREL_WINDOW_SHOTS"); !ud.isEmpty())
    std::system(("cp '" + pdf + "' '" + ud.toStdString() + "/overfoerselsliste.pdf'").c_str());
  int sider = 0;
  // Pages are read until the first one without text, at most ten. Each must contain the heading
  // and the three column titles.
  for (int n = 1; n <= 10; ++n) {
    const std::string tekst = SideTekst(pdf, n);
    if (tekst.empty()) break;
    ++sider;
    for (const char* titel : {"Overførsel til selvangivelse/skatteberegning", "SK-nr.", "Person 1", "Person 2"})
      EXPECT_NE(tekst.find(titel), std::string::npos) << "page " << n << " lacks " << titel;
  }
  // With a single page the loop would say nothing about titles being repeated, so at least two
  // pages are required.
  EXPECT_GE(sider, 2);
  EXPECT_NE(SideTekst(pdf, 1).find("Personlig indkomst"), std::string::npos);
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(ui_.shown.empty()) << ui_.shown.front().text;
  EXPECT_EQ(TfUdSK::Aktuel(), vindue) << "its own printing is no leaving";

  // Another window of the area becomes active.
  auto* andet = new ui::TfKWSDICh(QStringLiteral("Andet"), &main_);
  andet->setWindowTitle(QStringLiteral("Andet vindue"));
  andet->show();
  // Making the other window active is what closes the listing. The closing may need the event
  // loop, so the next line polls for up to two seconds, and vindue must not be used from here on.
  main_.Area()->setActiveSubWindow(andet);
  EXPECT_TRUE(QTest::qWaitFor([] { return TfUdSK::Aktuel() == nullptr; }, 2000));
}

// Civil status 2 replaces the fixture's 1 and leaves one person. The grid, the table and the print
// layout must then all leave out column 3.
TEST_F(UdSK, OnePersonPrintsWithoutTheOtherColumn) {
  customer_data::StamdataRecType sd;
  sd.SetCivilSt(2);
  k_.SaetStamdata(sd);
  auto l = std::make_unique<TLonIndkObj>();
  l->SkNr = 202;
  l->SetIndkomst(1, 345678);
  TilfoejPost(*kunde_.GetPerson(1).LonIndkList, std::move(l));
  ASSERT_TRUE(UdfyldSKListe(k_, main_, 3));
  TfUdSK* vindue = TfUdSK::Aktuel();
  ASSERT_NE(vindue, nullptr);
  EXPECT_TRUE(vindue->Grid().ColumnHidden(3));
  EXPECT_FALSE(vindue->Tabel().Person2Vist());
  // Builds the print layout without printing it. Its sections are found by name, and their column
  // indexes match those of the grid: 2 for person 1 and 3 for person 2.
  vindue->OpbygUdskrift();
  EXPECT_TRUE(vindue->HiPrintNT().FindSectionDef("TEKST")->Hidden[3]);
  EXPECT_FALSE(vindue->HiPrintNT().FindSectionDef("TEKST")->Hidden[2]);
  EXPECT_EQ(vindue->HiPrintNT().FindSectionDef("TEKST")->TopLines[0], 0) << "\"Grafik\" is off by default";

  // The program's setting "Grafik" on: rules and shading.
  TAcctDefaults gemt = ItemDefaults();
  TPRSettingContainer indstillinger;
  RegistrerPRSettings(indstillinger);
  indstillinger.Get<TBooleanSetting>("Grafik").SetValue(true);
  // The global pointer refers to a local object, so it must be set back to null before this test
  // returns.
  PRIndstillinger() = &indstillinger;
  // The layout is built anew because the earlier one was made without the setting: TopLines[0]
  // goes from 0 to 1 only after this call.
  vindue->OpbygUdskrift();
  PRIndstillinger() = nullptr;
  ItemDefaults() = gemt;
  EXPECT_EQ(vindue->HiPrintNT().FindSectionDef("TEKST")->TopLines[0], 1);
  EXPECT_EQ(vindue->HiPrintNT().FindSectionDef("KOLONNEOVER")->ShadeColors[0], 0xC8C8C8u);
}

}  // namespace
}  // namespace quarel::accounting::windows
