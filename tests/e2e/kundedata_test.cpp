// The commands on the customer's data as a whole: "Nulstil kundens data", "Genberegn underspec." and the
// XML export, reached through the menus.

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "customer_data/doedsbo.h"
#include "customer_data/kunde_laas.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "support/temp_dir.h"
#include "tax_forms/estate/doedsbo_fil.h"
#include "tax_shell/qt/main_form.h"
#include "ui/qt/progress_dlg.h"

namespace quarel::e2e {
namespace {

namespace cd = customer_data;
namespace fs = std::filesystem;

class Kundedata : public E2E {
 protected:
  // The customer file of the data folder, opened from the desktop.
  void AabnFil(const std::string& fil) {
    Start({"QuarelRada2014", fil});
    ASSERT_TRUE(VentPaa([&] {
      return Hoved().Model().FKundeAaben && !Hoved().Model().FIkkeGemt &&
             cd::KundeTilstand.AktuelFilnavn == fs::path(fil).filename().string();
    })) << "the customer did not open";
  }
};

TEST_F(Kundedata, ResettingTheCustomersDataLeavesNoEstateDataOfEitherPersonInTheFile) {
  const std::string fil = DataMappe() + "/12345.4D1";
  SkrivKundefil(fil, {}, [](cd::TPrvdSkatKundeObj& skat) { SaetBeloeb(skat, "0201", 1, 400000); });
  // Estate amounts of both persons, one of them with a line, and a scheme other than the default.
  cd::TPrvdDoedsboObj bo;
  for (int p = 1; p <= 2; ++p) {
    bo.Beloeb(1).GetSpcFelt(p).SetTotal(1000.0 * p);
    bo.Beloeb(42).GetSpcFelt(p).SetTotal(42.0 * p);
  }
  bo.Beloeb(15).GetSpcFelt(2).AddLine(std::make_unique<cd::TSSpcLineObj>());
  bo.SetVirksomhedsordning(1, cd::TPrvdDoedsboObj::kKAO);
  ASSERT_TRUE(tax_forms::GemDoedsboBlok(fil, bo));
  AabnFil(fil);
  ASSERT_EQ(tax_forms::HentDoedsboBlok(fil)->Beloeb(1).GetSpcFelt(2).GetTotal(), 2000) << "the estate is read";

  haand.Svar("Ønsker du at nulstille alle kundens beløb?", "Ja");
  Vaelg({"Datahåndtering", "Nulstil kundens data"});
  EXPECT_TRUE(haand.UbrugteRegler().empty()) << SeteDialoger(haand);
  Vaelg({"Fil", "Gem kunde"});
  EXPECT_FALSE(Hoved().Model().IsModified()) << SeteDialoger(haand);

  const auto blok = tax_forms::HentDoedsboBlok(fil);
  ASSERT_NE(blok, nullptr);
  for (int p = 1; p <= 2; ++p) {
    for (int position = 1; position <= cd::TPrvdDoedsboObj::kAntalPositioner; ++position) {
      if (position != cd::TPrvdDoedsboObj::kVirksomhedsordningPosition) {
        EXPECT_EQ(blok->Beloeb(position).GetSpcFelt(p).GetTotal(), 0) << "person " << p << " position " << position;
      }
    }
    EXPECT_FALSE(blok->HarLinjer(p)) << p;
    EXPECT_EQ(blok->GetVirksomhedsordning(p), cd::TPrvdDoedsboObj::kVSO) << p;
  }
  EXPECT_EQ(CelleTekst(*this, {"Rediger", "Personlig indkomst"}, "201"), "0") << "the wage is reset too";
}

// The recomputation shows the progress window with its caption, filled as the run goes on, and takes it
// down when done.
TEST_F(Kundedata, RecomputingTheWholeYearFiguresShowsItsProgress) {
  AabnFil(SkrivEnligKunde("12345.4D1"));
  std::vector<int> set;
  QString titel;
  QTimer kig;
  QObject::connect(&kig, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<ui::TfProgressDlg*>(w); d != nullptr && d->isVisible()) {
        titel = d->windowTitle();
        if (set.empty() || set.back() != d->Gauge1().Progress()) set.push_back(d->Gauge1().Progress());
      }
  });
  kig.start(0);
  Vaelg({"System", "Genberegn underspec."});
  kig.stop();
  EXPECT_EQ(titel.toStdString(), "Genberegner helårstal - vent et øjeblik...");
  ASSERT_GE(set.size(), 3u) << "the gauge did not move";
  EXPECT_TRUE(std::is_sorted(set.begin(), set.end())) << ::testing::PrintToString(set);
  EXPECT_GT(set.back(), set.front());
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(qobject_cast<ui::TfProgressDlg*>(w) != nullptr && w->isVisible()) << "the progress window stays";
  EXPECT_TRUE(Hoved().Model().IsModified());
}

// A new customer has no file the export could read: the export offers to save it first, and goes on with
// the saved customer; declined, nothing is saved or exported.
TEST_F(Kundedata, TheXmlExportOfANewCustomerOffersToSaveItFirst) {
  Start({"QuarelRada2014", "/test"}, false);
  OpretKunde(*this, "010175-1234", "Anders And", "8000", "751");
  const std::string spoergsmaal = "Kunden skal gemmes, før dens data kan eksporteres.";

  haand.Svar(spoergsmaal, "Nej");
  Vaelg({"Datahåndtering", "Eksporter kundens data til XML"});
  EXPECT_TRUE(haand.UbrugteRegler().empty()) << SeteDialoger(haand);
  EXPECT_TRUE(Hoved().Model().FIkkeGemt);
  EXPECT_FALSE(haand.HarSet("Eksporter kundens data til XML")) << SeteDialoger(haand);

  const std::string xml = folders.home() + "/anders.xml";
  haand.Svar(spoergsmaal, "Ja");
  haand.Goer("Gem kunde", [](QWidget& d) {
    Skriv(d, "NytKundeNr", "20006");
    Knap(d, "OK")->click();
  });
  haand.Goer("Eksporter kundens data til XML", [&](QWidget& d) {
    auto* dialog = qobject_cast<QFileDialog*>(&d);
    ASSERT_NE(dialog, nullptr);
    d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromStdString(xml));
    QMetaObject::invokeMethod(dialog, "accept");
  });
  Vaelg({"Datahåndtering", "Eksporter kundens data til XML"});
  EXPECT_TRUE(haand.UbrugteRegler().empty()) << SeteDialoger(haand);
  EXPECT_FALSE(Hoved().Model().FIkkeGemt);
  EXPECT_TRUE(fs::exists(DataMappe() + "/20006.4D1"));
  ASSERT_TRUE(fs::exists(xml)) << SeteDialoger(haand);
  EXPECT_NE(quarel::testing::readFileBytes(xml).find("0101751234"), std::string::npos) << "the customer's CPR number";
}

}  // namespace
}  // namespace quarel::e2e
