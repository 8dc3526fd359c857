// A new customer as an accountant creates one: master data, a wage, save, close, open again.

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QLineEdit>
#include <QTextEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <set>

#include "base/sys_ini.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/kunde_liste.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "print/windows/open_preview_dialog.h"
#include "tax_shell/qt/main_form.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/progress_dlg.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;
namespace cd = customer_data;

using Kunde = E2E;

TEST_F(Kunde, ANewCustomerIsSavedUnderANewNumberAndOpensAgainWithItsWage) {
  Start();
  OpretKunde(*this, "010175-1234", "Anders And", "8000", "751");
  IndtastBeloeb(*this, {"Rediger", "Personlig indkomst"}, "201", "400000");

  haand.Goer("Gem kunde", [](QWidget& d) {
    Skriv(d, "NytKundeNr", "20001");
    Knap(d, "OK")->click();
  });
  Vaelg({"Fil", "Gem kunde"});
  ASSERT_TRUE(VentPaa([this] { return fs::exists(DataMappe() + "/20001.4D1"); }));
  EXPECT_FALSE(haand.HarSet("lykkedes ikke")) << haand.Set().back().tekst;
  // A second save of the same customer writes the file again.
  IndtastBeloeb(*this, {"Rediger", "Personlig indkomst"}, "201", "400000");
  Vaelg({"Fil", "Gem kunde"});
  EXPECT_FALSE(haand.HarSet("lykkedes ikke"));

  Vaelg({"Fil", "Luk kunde"});
  // The own church tax rate stays: the year's rates do not hold one for Aarhus.
  haand.Svar("selvdefinerede kommuneskatteprocenter", "Nej");
  AabnKunde(*this, "20001");
  EXPECT_EQ(CelleTekst(*this, {"Rediger", "Personlig indkomst"}, "201"), "400.000");
}

// An input window's own save writes the customer file, yet what was typed since "Gem kunde" stays the user's
// to keep or drop: the title keeps its "*", the end asks, and "Nej" puts back the customer as it was saved.
TEST_F(Kunde, AnInputWindowsOwnSaveLeavesWhatWasTypedToKeepOrDropAtTheEnd) {
  Start();
  GemNyKunde(*this, "20012");
  const std::string fil = DataMappe() + "/20012.4D1";
  ASSERT_TRUE(VentTil(fil + " saved", [&] { return fs::exists(fil); }));
  const std::string gemt = testing::readFileBytes(fil);
  EXPECT_EQ(Hoved().windowTitle().toStdString().find("20012.4D1*"), std::string::npos);

  IndtastBeloeb(*this, {"Rediger", "Personlig indkomst"}, "201", "400000");
  Tryk(Qt::Key_F4, Qt::ControlModifier);
  ASSERT_TRUE(VentTil("the input window closed, its save written",
                      [&] { return Hoved().Area()->subWindowList().empty() && testing::readFileBytes(fil) != gemt; }));
  EXPECT_NE(Hoved().windowTitle().toStdString().find("Fil: 20012.4D1*"), std::string::npos)
      << Hoved().windowTitle().toStdString();

  haand.Svar("Ønskes ændringerne gemt før afslutning?", "Nej");
  QTimer::singleShot(0, &Hoved(), [this] { Hoved().close(); });
  EXPECT_EQ(program->Koer(), 0);
  program.reset();
  EXPECT_TRUE(haand.UbrugteRegler().empty()) << "the end asked nothing";
  EXPECT_TRUE(testing::readFileBytes(fil) == gemt) << "\"Nej\" kept the window's save";
}

// Without the customer list the customer files are saved and opened through file dialogs; the open dialog
// shows who the selected customer is before it is opened. A name is cut at its extension only.
TEST_F(Kunde, WithoutTheCustomerListTheOpenDialogPreviewsTheCustomer) {
  base::IniWriteBool(Programmappe() + "/Indstillinger/Quarel.ini", "Kundeliste", "BrugKundeliste", false);
  Start();
  for (const char* navn : {"20007", "A.B. Hansen"}) {
    SCOPED_TRACE(navn);
    OpretKunde(*this, "010175-1234", "Anders And", "8000", "751");
    const std::string fil = folders.home() + "/" + navn + ".4D1";
    haand.Goer("Gem kunde som", [this, navn](QWidget& d) {
      auto* dialog = qobject_cast<QFileDialog*>(&d);
      ASSERT_NE(dialog, nullptr);
      dialog->setDirectory(QString::fromStdString(folders.home()));
      auto* felt = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(felt, nullptr);
      felt->setText(QString::fromUtf8(navn));
      QMetaObject::invokeMethod(dialog, "accept");
    });
    Vaelg({"Fil", "Gem kunde"});
    ASSERT_TRUE(VentPaa([&] { return fs::exists(fil); })) << fil;
    Vaelg({"Fil", "Luk kunde"});

    std::string forhaandsvisning;
    haand.Goer("Åbn kunde", [&](QWidget& d) {
      auto* dialog = qobject_cast<QFileDialog*>(&d);
      ASSERT_NE(dialog, nullptr);
      dialog->setDirectory(QString::fromStdString(folders.home()));
      // The folder is read in the background: the file is selected once it is listed.
      ASSERT_TRUE(VentPaa([&] {
        // Clicked in the list, as the user picks it.
        auto* liste = d.findChild<QListView*>(QStringLiteral("listView"));
        auto* filer = d.findChild<QFileSystemModel*>();
        if (liste != nullptr && filer != nullptr && liste->model() == filer) {
          const QModelIndex i = filer->index(QString::fromStdString(fil));
          if (i.isValid()) liste->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
        }
        for (QWidget* w : d.findChildren<QWidget*>())
          if (auto* rude = dynamic_cast<print::windows::TPreviewPane*>(w))
            forhaandsvisning = rude->ShownText().toStdString();
        return forhaandsvisning.find("Anders And") != std::string::npos;
      }, 5'000)) << "the open dialog shows no customer: " << forhaandsvisning;
      Foto("aabn_kunde");
      d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromStdString(fs::path(fil).filename().string()));
      Knap(d, "Åbn")->click();
    });
    haand.Maaske("selvdefinerede kommuneskatteprocenter", [](QWidget& d) { Knap(d, "Nej")->click(); });
    Vaelg({"Fil", "Åbn..."});
    EXPECT_NE(forhaandsvisning.find("Quarel:Zori 2014 kundefil"), std::string::npos) << forhaandsvisning;
    EXPECT_NE(forhaandsvisning.find("Filnavn:\t" + std::string(navn)), std::string::npos) << forhaandsvisning;
    EXPECT_NE(forhaandsvisning.find("Civilstand: Ugift"), std::string::npos) << forhaandsvisning;
    EXPECT_NE(forhaandsvisning.find("Cpr:\t0101751234"), std::string::npos) << forhaandsvisning;
    EXPECT_TRUE(VentPaa([this] { return Hoved().Model().KundeAaben() && !Hoved().Model().FIkkeGemt; }))
        << "the chosen customer did not open";
    Vaelg({"Fil", "Luk kunde"});
  }
}

// The customers marked in the list window with the mouse go to the archive in one command and come back in
// another: each command shows its progress, asks nothing, and leaves the grid showing the list it made.
TEST_F(Kunde, MarkedCustomersGoToTheArchiveAndComeBackInOneCommandEach) {
  const std::vector<std::string> numre = {"12345", "23456", "34567"};
  for (const std::string& nr : numre) SkrivEnligKunde(nr + ".4D1");
  const std::string arkiv = folders.home() + "/Quarel/Arkiv";
  std::set<std::string> fremdrift;
  QTimer kig;
  QObject::connect(&kig, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<ui::TfProgressDlg*>(w) != nullptr && w->isVisible()) fremdrift.insert(w->windowTitle().toStdString());
  });
  kig.start(0);
  struct Trin {
    const char* punkt;
    int raekkerEfter = -1;
  };
  Trin arkiver{"Arkiver kunde"}, hent{"Hent kunde til lokalt dataområde"};
  // Every row marked by a click in its mark column, then the command.
  const auto udfoer = [](QWidget& vindue, Trin& t) {
    auto* gitter = vindue.findChild<ui::GridView*>();
    ASSERT_NE(gitter, nullptr);
    ASSERT_EQ(gitter->Grid().RowCount(), 3);
    for (int r = 0; r < 3; ++r)
      QTest::mouseClick(gitter->viewport(), Qt::LeftButton, {}, gitter->visualRect(gitter->model()->index(r, 0)).center());
    for (int r = 0; r < 3; ++r) ASSERT_EQ(gitter->Grid().Text(r, 0), "X") << "row " << r << " is not marked";
    QAction* handling = Kommando(vindue, t.punkt);
    ASSERT_NE(handling, nullptr);
    handling->trigger();
    t.raekkerEfter = gitter->Grid().RowCount();
  };
  haand.Goer("A R K I V Kundeliste", [&](QWidget& d) {
    QTimer::singleShot(0, &d, [&, vindue = &d] {
      udfoer(*vindue, hent);
      vindue->close();
    });
  });
  haand.Goer("Kundeliste", [&](QWidget& d) {
    QTimer::singleShot(0, &d, [&, vindue = &d] {
      udfoer(*vindue, arkiver);
      Kommando(*vindue, "Gå til arkiv")->trigger();
    });
  });
  Start();
  Vaelg({"Fil", "Åben kunde..."});
  ASSERT_TRUE(VentTil("the archive window closed", [&] { return hent.raekkerEfter >= 0 && Vindue("Kundeliste") == nullptr; }));
  kig.stop();
  EXPECT_EQ(arkiver.raekkerEfter, 0) << "the archived customers are still shown";
  EXPECT_EQ(hent.raekkerEfter, 3);
  EXPECT_EQ(fremdrift, (std::set<std::string>{"Arkiverer kunder...", "Henter kunder til lokalt dataområde..."}));
  for (const std::string& nr : numre) {
    EXPECT_TRUE(fs::exists(arkiv + "/2014/" + nr + ".4D1")) << nr;
    EXPECT_TRUE(fs::exists(DataMappe() + "/" + nr + ".4D1")) << nr;
    const auto lokal = customer_data::TPrvdKundeListObj().LoadEntry(folders.home() + "/Quarel/Data/KUNDELST.LST", nr);
    ASSERT_NE(lokal, nullptr) << nr;
    EXPECT_EQ(lokal->GetOptOpr(), "ABC") << nr;
  }
  EXPECT_TRUE(haand.Uventede().empty()) << SeteDialoger(haand);
  Afslut();
}

// A customer file whose name is in lower case, as one copied from another machine may be: the rebuilt list
// shows its number in capitals, and choosing it there opens it.
TEST_F(Kunde, ACustomerFileNamedInLowerCaseOpensFromTheList) {
  const std::string fil = DataMappe() + "/par.4D1";
  fs::create_directories(DataMappe());
  fs::copy_file(std::string(std::getenv("QUAREL_TEST_DATA")) + "/fuzz/kunde_rundtur/par.4D1", fil);
  fs::permissions(fil, fs::perms::owner_read | fs::perms::owner_write);
  SkrivKundeliste(folders.home() + "/Quarel/Data/KUNDELST.LST", "PAR", "Par");
  haand.AltidGoer("selvdefinerede kommuneskatteprocenter", [](QWidget& d) { Knap(d, "Nej")->click(); });
  haand.AltidGoer("kirkeskatteprocent", [](QWidget& d) { Knap(d, "OK")->click(); });
  Start();
  AabnKunde(*this, "PAR");
  EXPECT_FALSE(haand.HarSet("Kundenummer findes ikke")) << SeteDialoger(haand);
  EXPECT_EQ(cd::KundeTilstand.ValgtNavn, "par.4D1");
  Afslut();
}

}  // namespace
}  // namespace quarel::e2e
