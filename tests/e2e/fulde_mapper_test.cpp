// A full disk under the data folder or under the user's settings: the program says that there is no
// space, keeps what was typed and the file as it was, and works again once space is freed.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>

#include "base/dates.h"
#include "customer_data/stamdata_rec.h"
#include "e2e_fuld_mappe.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "platform/file.h"
#include "support/file_rights.h"
#include "support/temp_dir.h"
#include "tax_forms/input/form_rutiner.h"
#include "tax_shell/hovedvindue.h"
#include "tax_shell/qt/main_form.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;
using quarel::testing::readFileBytes;

using FuldeMapper = E2E;

// A single person's file of the data folder, opened as the user who has started the program before opens
// it; answers its path.
std::string AabnEnligKunde(E2E& t) {
  const std::string fil = t.SkrivEnligKunde("12345.4D1");
  t.haand.Maaske("selvdefinerede kommuneskatteprocenter", [](QWidget& d) { Knap(d, "Nej")->click(); });
  t.Start({"QuarelRada2014", "/K=" + fil}, false);
  return fil;
}

// The explicit save's own words for a data folder without space.
constexpr const char* kIkkeGemtPaaFuldDisk = "Kunden blev ikke gemt. Der er ikke mere plads på disken";
constexpr const char* kIndtastetBevaret = "det indtastede er bevaret.";

// The area's window has closed.
bool Lukket(const QPointer<QMdiSubWindow>& vindue) { return vindue == nullptr || !vindue->isVisible(); }

// The dialogs seen since the index `fra` whose text holds del.
int SetSiden(const Haand& haand, std::size_t fra, const std::string& del) {
  int n = 0;
  for (std::size_t i = fra; i < haand.Set().size(); ++i) n += haand.Set()[i].tekst.find(del) != std::string::npos ? 1 : 0;
  return n;
}

// OK of a modal window while the data folder is full and, when the window stays, once more with space: the
// text of the field as the window kept it, "(closed)" when the first OK closed the window. The caller's rule
// "plads" answers the full disk's box. The folder stays full after that until the caller frees it, so that a
// save after the window went fails too.
std::string OkPaaFuldDataMappe(E2E& t, QWidget& d, std::optional<FuldMappe>& fuld, const QLineEdit& felt) {
  fuld.emplace(std::vector<std::string>{t.DataMappe()});
  Knap(d, "OK")->click();
  EXPECT_TRUE(t.VentPaaSvar("plads"));
  EXPECT_TRUE(t.VentTilBehandlet("the OK on a full data folder"));
  if (!d.isVisible()) return "(closed)";
  const std::string beholdt = felt.text().toStdString();
  fuld.reset();
  Knap(d, "OK")->click();
  return beholdt;
}

// A figure typed into an input window, which saves the customer as it closes, and every way of closing that
// window on a full data folder: the save's failure is told as "Gem kunde" tells it, once, and the window and
// the program stay with the figure; the file is as it was. Once space is freed the same close goes on as
// usual.
TEST_F(FuldeMapper, EveryCloseOfAChangedInputWindowOnAFullDataFolderSaysWhyAndKeepsTheWindowWithTheFigure) {
  struct Lukning {
    const char* navn;
    std::function<void(E2E&)> luk;
    // The question the close asks afterwards with space; none: the window closes and saves.
    const char* spoergsmaal;
  };
  const std::vector<Lukning> lukninger = {
      {"Ctrl+F4 in the window", [](E2E&) { E2E::Tryk(Qt::Key_F4, Qt::ControlModifier); }, nullptr},
      {"Fil > Luk kunde", [](E2E& t) { t.Vaelg({"Fil", "Luk kunde"}); }, "Ønskes ændringerne gemt før kunden lukkes?"},
      {"Fil > Afslut skatteberegning", [](E2E& t) { t.Vaelg({"Fil", "Afslut skatteberegning"}); },
       "Ønskes ændringerne gemt før afslutning?"},
      {"the main window's close (Alt+F4)", [](E2E& t) { t.Hoved().close(); }, "Ønskes ændringerne gemt før afslutning?"},
  };
  for (const Lukning& l : lukninger) {
    SCOPED_TRACE(l.navn);
    const std::string fil = AabnEnligKunde(*this);
    IndtastBeloeb(*this, {"Rediger", "Personlig indkomst"}, "201", "580000");
    QPointer<QMdiSubWindow> vindue = Hoved().Area()->activeSubWindow();
    ASSERT_NE(vindue, nullptr);
    const std::string foer = readFileBytes(fil);
    const std::size_t set = haand.Set().size();
    haand.Svar("plads", "OK");
    {
      FuldMappe fuld({DataMappe()});
      l.luk(*this);
      ASSERT_TRUE(VentPaaSvar("plads"));
      ASSERT_TRUE(VentTilBehandlet("the close on a full data folder"));
    }
    EXPECT_EQ(SetSiden(haand, set, kIkkeGemtPaaFuldDisk), 1) << SeteDialoger(haand);
    EXPECT_EQ(SetSiden(haand, set, kIndtastetBevaret), 1);
    EXPECT_EQ(SetSiden(haand, set, "Ønskes ændringerne gemt"), 0) << "the close went on past the window";
    QPointer<tax_shell::TMainForm> hoved(&Hoved());
    ASSERT_TRUE(hoved != nullptr && hoved->isVisible()) << "the program ended";
    ASSERT_TRUE(vindue != nullptr && vindue->isVisible()) << "the window closed";
    EXPECT_TRUE(Hoved().Model().IsModified());
    EXPECT_TRUE(readFileBytes(fil) == foer) << "the file is as it was";
    EXPECT_EQ(CelleTekst(*this, {"Rediger", "Personlig indkomst"}, "201"), "580.000");
    EXPECT_EQ(Hoved().Area()->activeSubWindow(), vindue.data());

    // Space freed: the same close, as usual.
    if (l.spoergsmaal == nullptr) {
      l.luk(*this);
      EXPECT_TRUE(VentTil("the window closed and saved", [&] { return Lukket(vindue) && readFileBytes(fil) != foer; }));
      EXPECT_FALSE(readFileBytes(fil) == foer) << "the window saved";
      Afslut();
    } else {
      haand.Svar(l.spoergsmaal, "Nej");
      l.luk(*this);
      ASSERT_TRUE(VentPaaSvar(l.spoergsmaal));
      EXPECT_TRUE(VentTil("the window closed after the answer", [&] { return Lukket(vindue); }));
      if (hoved != nullptr && hoved->isVisible())
        Afslut();
      else
        program.reset();
    }
    EXPECT_TRUE(haand.UbrugteRegler().empty());
    EXPECT_FALSE(haand.FejlboksSet());
  }
}

// The close button clicked on a full data folder: the failed save is told and the window stays. The pointer
// has not moved when space is freed: the next click on the same button closes the window and saves.
TEST_F(FuldeMapper, OneClickOnTheCloseButtonClosesAndSavesOnceSpaceIsFreed) {
  const std::string fil = AabnEnligKunde(*this);
  IndtastBeloeb(*this, {"Rediger", "Personlig indkomst"}, "201", "580000");
  QPointer<QMdiSubWindow> vindue = Hoved().Area()->activeSubWindow();
  ASSERT_NE(vindue, nullptr);
  const std::string foer = readFileBytes(fil);
  haand.Svar("plads", "OK");
  {
    FuldMappe fuld({DataMappe()});
    KlikLukkeknap(*vindue);
    ASSERT_TRUE(VentPaaSvar("plads"));
    ASSERT_EQ(SetSiden(haand, 0, kIkkeGemtPaaFuldDisk), 1) << SeteDialoger(haand);
  }
  ASSERT_TRUE(vindue != nullptr && vindue->isVisible()) << "the window closed";
  EXPECT_TRUE(readFileBytes(fil) == foer);
  // The pointer is on the button still.
  KlikLukkeknap(*vindue, false);
  EXPECT_TRUE(VentTil("the window closed and saved by one click", [&] {
    return Lukket(vindue) && readFileBytes(fil) != foer;
  })) << "one click did not close it";
  EXPECT_FALSE(readFileBytes(fil) == foer) << "the close saved";
  EXPECT_TRUE(haand.UbrugteRegler().empty());
}

// "Nulstil" of the foreign-income overview on a full data folder: the failed save is told, and the overview stays
// with the marks it had; with space the same reset ends it, and the customer has no foreign income.
TEST_F(FuldeMapper, TheForeignIncomeResetOnAFullDataFolderSaysWhyAndKeepsTheOverviewWithItsMarks) {
  const std::string fil = AabnEnligKunde(*this);
  haand.Goer("Udenlandske komponenter", [](QWidget& d) {
    auto* boks = d.findChild<QAbstractButton*>(QStringLiteral("Chk15"));
    ASSERT_NE(boks, nullptr);
    boks->click();
    Knap(d, "OK")->click();
  });
  Vaelg({"Rediger", "Udenlandsk indkomst..."});
  ASSERT_TRUE(VentPaaSvar("Udenlandske komponenter"));
  const std::string foer = readFileBytes(fil);
  haand.Altid("Ønsker du at slette alle underspecifikationer vedr. udland?", "Ja");
  haand.Svar("plads", "OK");
  std::optional<FuldMappe> fuld;
  bool aabenEfterFejl = false, markeretEfterFejl = false;
  haand.Goer("Udenlandske komponenter", [&](QWidget& d) {
    auto* boks = d.findChild<QAbstractButton*>(QStringLiteral("Chk15"));
    ASSERT_TRUE(boks != nullptr && boks->isChecked());
    fuld.emplace(std::vector<std::string>{DataMappe()});
    Knap(d, "Nulstil")->click();
    aabenEfterFejl = d.isVisible();
    markeretEfterFejl = boks->isChecked();
    fuld.reset();
    if (d.isVisible()) Knap(d, "Nulstil")->click();
  });
  Vaelg({"Rediger", "Udenlandsk indkomst..."});
  ASSERT_TRUE(VentPaaSvar("Udenlandske komponenter"));
  fuld.reset();
  EXPECT_EQ(SetSiden(haand, 0, kIkkeGemtPaaFuldDisk), 1) << SeteDialoger(haand);
  EXPECT_TRUE(aabenEfterFejl) << "the overview closed";
  EXPECT_TRUE(markeretEfterFejl) << "the overview lost its mark";
  EXPECT_FALSE(readFileBytes(fil) == foer) << "the second reset saved";
  EXPECT_EQ(Hoved().Model().BeregningObj().Kunde.UdlandObj(), nullptr) << "no foreign income after the reset";
  EXPECT_TRUE(haand.UbrugteRegler().empty()) << SeteDialoger(haand);
}

// The property window saves the customer as its OK closes it: on a full data folder the OK says why the
// save failed and keeps the window with what was typed; with space the same OK saves and closes.
TEST_F(FuldeMapper, ThePropertyWindowsOkOnAFullDataFolderSaysWhyAndKeepsTheWindowWithTheProperty) {
  const std::string fil = AabnEnligKunde(*this);
  const std::string foer = readFileBytes(fil);
  haand.Svar("plads", "OK");
  // The property's check remarks on the values not filled in; kept all the same.
  haand.Altid("Ønskes alligevel gemt?", "Ja");
  std::optional<FuldMappe> fuld;
  std::string adresse;
  haand.Goer("Ejendomme", [&](QWidget& d) {
    auto* art = d.findChild<QComboBox*>(QStringLiteral("cbEjdtype"));
    auto* felt = d.findChild<QLineEdit*>(QStringLiteral("EdtAdresse1"));
    ASSERT_TRUE(art != nullptr && felt != nullptr);
    art->setFocus();
    QTest::keyClick(art, Qt::Key_Down);
    felt->setFocus();
    QTest::keyClicks(felt, QStringLiteral("Skovvej 3"));
    QTest::keyClick(felt, Qt::Key_Tab);
    adresse = OkPaaFuldDataMappe(*this, d, fuld, *felt);
  });
  Vaelg({"Rediger", "Ejendomme..."});
  ASSERT_TRUE(VentPaaSvar("Ejendomme"));
  fuld.reset();
  EXPECT_EQ(adresse, "Skovvej 3");
  EXPECT_EQ(SetSiden(haand, 0, kIkkeGemtPaaFuldDisk), 1) << SeteDialoger(haand);
  EXPECT_FALSE(readFileBytes(fil) == foer) << "the second OK saved";
  EXPECT_TRUE(Hoved().Model().IsModified());
}

// The line items of a field, confirmed on a full data folder: the input window's save of the lines and
// their total says why it failed; the lines stay the field's, and the window's close saves them once there
// is space.
TEST_F(FuldeMapper, LineItemsConfirmedOnAFullDataFolderAreToldUnsavedAndKeptUntilTheWindowSavesThem) {
  const std::string fil = AabnEnligKunde(*this);
  ui::GridView& gitter = AabnGitter(*this, {"Rediger", "Personlig indkomst"});
  GaaTilFelt(gitter, "201");
  QPointer<QMdiSubWindow> vindue = Hoved().Area()->activeSubWindow();
  const std::string foer = readFileBytes(fil);
  haand.Svar("plads", "OK");
  haand.Goer("- Person 1", [](QWidget& d) {
    Tast("Løn A/S");
    Tryk(Qt::Key_Tab);
    Tast("100000");
    Tryk(Qt::Key_Return);
    Knap(d, "OK")->click();
  });
  {
    FuldMappe fuld({DataMappe()});
    Tryk(Qt::Key_Space);
    ASSERT_TRUE(VentPaaSvar("- Person 1"));
    ASSERT_TRUE(VentPaaSvar("plads"));
  }
  EXPECT_EQ(SetSiden(haand, 0, kIkkeGemtPaaFuldDisk), 1) << SeteDialoger(haand);
  EXPECT_TRUE(readFileBytes(fil) == foer);
  ASSERT_TRUE(vindue != nullptr && vindue->isVisible());
  // The cell of the lines, clicked: the keyboard is the window's again.
  ui::GridModel& g = gitter.Grid();
  EXPECT_EQ(g.DisplayText(g.CurrentRow(), g.CurrentCol()), "100.000");
  QTest::mouseClick(gitter.viewport(), Qt::LeftButton, {},
                    gitter.visualRect(gitter.model()->index(g.CurrentRow(), g.CurrentCol())).center());
  ASSERT_TRUE(VentTil("the keyboard at the grid", [&gitter] {
    QWidget* fokus = QApplication::focusWidget();
    return fokus == &gitter || gitter.isAncestorOf(fokus);
  }));
  Tryk(Qt::Key_F4, Qt::ControlModifier);
  EXPECT_TRUE(VentTil("the window closed and saved", [&] { return Lukket(vindue) && readFileBytes(fil) != foer; }));
  EXPECT_FALSE(readFileBytes(fil) == foer) << "the close saved the lines";
}

// The estate window saves the estate as it closes: on a full data folder the close says why the save
// failed and keeps the window with the figure; with space the close saves.
TEST_F(FuldeMapper, TheEstateWindowsCloseOnAFullDataFolderSaysWhyAndKeepsTheWindowWithTheFigure) {
  const std::string fil = DataMappe() + "/12345.4D1";
  SkrivKundefil(fil, AfdoedMedSkiftetBo);
  haand.Maaske("selvdefinerede kommuneskatteprocenter", [](QWidget& d) { Knap(d, "Nej")->click(); });
  Start({"QuarelRada2014", "/K=" + fil}, false);
  ui::GridView& gitter = AabnGitter(*this, {"Rediger", "Skiftet bo"});
  QPointer<QMdiSubWindow> vindue = Hoved().Area()->activeSubWindow();
  ASSERT_TRUE(gitter.Grid().SetCurrent(0, tax_forms::kKolP1Del));
  Koer(0);
  Tast("300000");
  Tryk(Qt::Key_Return);
  const std::string foer = readFileBytes(fil);
  haand.Svar("plads", "OK");
  {
    FuldMappe fuld({DataMappe()});
    Tryk(Qt::Key_F4, Qt::ControlModifier);
    ASSERT_TRUE(VentPaaSvar("plads"));
    ASSERT_TRUE(VentTilBehandlet("Ctrl+F4 on a full data folder"));
  }
  EXPECT_EQ(SetSiden(haand, 0, kIkkeGemtPaaFuldDisk), 1) << SeteDialoger(haand);
  ASSERT_TRUE(vindue != nullptr && vindue->isVisible()) << "the window closed";
  EXPECT_EQ(gitter.Grid().DisplayText(0, tax_forms::kKolP1Del), "300.000");
  EXPECT_TRUE(readFileBytes(fil) == foer);
  Tryk(Qt::Key_F4, Qt::ControlModifier);
  EXPECT_TRUE(VentTil("the window closed and saved", [&] { return Lukket(vindue) && readFileBytes(fil) != foer; }));
  EXPECT_FALSE(readFileBytes(fil) == foer) << "the close saved the estate";
}

// The master data's OK saves the customer when a person's liable period changes (the whole-year figures are
// recomputed with the new period): on a full data folder it says why the save failed and keeps the window
// with the entries; with space the same OK saves and closes.
TEST_F(FuldeMapper, TheMasterDatasOkThatSavesOnAFullDataFolderSaysWhyAndKeepsTheWindowWithTheEntries) {
  const std::string fil = AabnEnligKunde(*this);
  const std::string foer = readFileBytes(fil);
  // The whole-year recomputation first copies the file aside, which a full disk refuses in words of its own.
  haand.Svar("Kopieringen afbrudt", "OK");
  haand.Svar("plads", "OK");
  std::optional<FuldMappe> fuld;
  std::string slut;
  haand.Goer("Stamdata", [&](QWidget& d) {
    auto* sider = d.findChild<QTabWidget*>(QStringLiteral("onbStamdata"));
    auto* felt = d.findChild<QLineEdit*>(QStringLiteral("DelAar1Slut"));
    ASSERT_TRUE(sider != nullptr && felt != nullptr);
    QTest::mouseClick(sider->tabBar(), Qt::LeftButton, {}, sider->tabBar()->tabRect(1).center());
    d.activateWindow();
    ASSERT_TRUE(VentTil("the master data in front", [&d] { return QApplication::activeWindow() == &d; }));
    // Liable until the end of June.
    felt->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(VentTil("the focus in the period's end", [felt] { return QApplication::focusWidget() == felt; }));
    Tast("30062014");
    Tryk(Qt::Key_Tab);
    slut = OkPaaFuldDataMappe(*this, d, fuld, *felt);
  });
  Vaelg({"Rediger", "Ret kundestamdata..."});
  ASSERT_TRUE(VentPaaSvar("Stamdata"));
  fuld.reset();
  EXPECT_EQ(slut, "30.06.2014");
  EXPECT_EQ(SetSiden(haand, 0, kIkkeGemtPaaFuldDisk), 1) << SeteDialoger(haand);
  EXPECT_FALSE(readFileBytes(fil) == foer) << "the second OK saved";
  EXPECT_EQ(Hoved().Model().BeregningObj().Stamdata.SkplSlut(1), base::DMYToDayNo(30, 6, 2014));
}

TEST_F(FuldeMapper, ASaveOnAFullDataFolderSaysThereIsNoSpaceAndTheNextSaveAfterFreeingSpaceWorks) {
  const std::string fil = AabnEnligKunde(*this);
  ASSERT_TRUE(Hoved().Model().KundeAaben());
  IndtastBeloeb(*this, {"Rediger", "Personlig indkomst"}, "201", "400000");
  const std::string foer = readFileBytes(fil);
  haand.Svar("plads", "OK");
  {
    FuldMappe fuld({DataMappe()});
    Vaelg({"Fil", "Gem kunde"});
    ASSERT_TRUE(VentPaaSvar("plads"));
  }
  const std::string tekst = SetTekst(haand, "plads");
  EXPECT_EQ(tekst.find("Genstart"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find(DataMappe()), std::string::npos) << tekst;
  EXPECT_TRUE(readFileBytes(fil) == foer) << "the file is the last save's";
  EXPECT_TRUE(Hoved().Model().IsModified()) << "what was typed is kept";
  EXPECT_EQ(CelleTekst(*this, {"Rediger", "Personlig indkomst"}, "201"), "400.000");

  // Space freed: the same command saves.
  const std::size_t set = haand.Set().size();
  Vaelg({"Fil", "Gem kunde"});
  for (std::size_t i = set; i < haand.Set().size(); ++i)
    EXPECT_EQ(haand.Set()[i].tekst.find("gemt"), std::string::npos) << haand.Set()[i].tekst;
  EXPECT_FALSE(Hoved().Model().IsModified());
  EXPECT_FALSE(readFileBytes(fil) == foer);
}

// The customer list rebuilt as its window opens, on a full data folder: the box names where the old list
// went, or that it could not be copied aside, with the full disk; the old list is kept as it was.
TEST_F(FuldeMapper, ACustomerListRebuiltOnAFullDataFolderNamesWhereTheOldListWentAndTheFullDisk) {
  SkrivEnligKunde("12345.4D1");
  const std::string data = folders.home() + "/Quarel/Data";
  const std::string liste = data + "/KUNDELST.LST";
  const std::string hel = SkrivKundeliste(liste, "12345");
  struct Tilfaelde {
    const char* hvad;
    std::string bytes;
    bool ulaeselig;
    std::string sagt;
    // Where the old list is afterwards.
    std::string gemtSom;
  };
  const std::string plads = "Der er ikke mere plads på disken med mappen " + data + ". Frigør plads på disken";
  bool nyBruger = true;
  for (const Tilfaelde& t : std::vector<Tilfaelde>{
           {"a list its user may not read, moved aside", hel, true,
            "Kundelisten " + liste + " kan ikke læses (ingen adgang). Den er flyttet til side som " + liste +
                ".beskadiget, men en ny kundeliste kan ikke skrives. " + plads,
            liste + ".beskadiget"},
           {"a damaged list, which cannot be copied", hel.substr(0, hel.size() - 10), false,
            "Kundelisten " + liste +
                " er beskadiget, og en kopi af den kan ikke gemmes ved siden af den, så den bliver ikke genopbygget. " +
                plads,
            liste}}) {
    SCOPED_TRACE(t.hvad);
    fs::remove(liste + ".beskadiget");
    quarel::testing::writeFileBytes(liste, t.bytes);
    if (t.ulaeselig) fs::permissions(liste, fs::perms::none);
    haand.Maaske("Vil du gå til arkiv-kundelisten nu?", [](QWidget& d) { Knap(d, "Nej")->click(); });
    const std::size_t fra = haand.Set().size();
    {
      quarel::testing::OrdinaryFileRights rettigheder;
      ASSERT_TRUE(rettigheder.hold());
      Start({"QuarelRada2014"}, nyBruger);
      nyBruger = false;
      haand.Svar(liste, "OK");
      {
        FuldMappe fuld({data});
        Vaelg({"Fil", "Åben kunde..."});
      }
      ASSERT_TRUE(VentPaaSvar(liste));
      EXPECT_EQ(SetSiden(haand, fra, liste), 1) << "told once" << SeteDialoger(haand);
      EXPECT_TRUE(haand.HarSet(t.sagt)) << SeteDialoger(haand);
      Afslut();
    }
    if (t.ulaeselig) fs::permissions(t.gemtSom, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(readFileBytes(t.gemtSom) == t.bytes) << "the old list is lost";
    fs::remove(t.gemtSom);
  }
}

// A list damaged while its window is open, met by a command on a full data folder: told once for the whole
// command, which stops there; once space is freed, "Opdater kundeliste" rebuilds it.
TEST_F(FuldeMapper, ACustomerListDamagedUnderItsWindowOnAFullDataFolderIsToldOnceAndRebuiltOnceSpaceIsFreed) {
  SkrivEnligKunde("12345.4D1");
  const std::string data = folders.home() + "/Quarel/Data";
  const std::string liste = data + "/KUNDELST.LST";
  bool koert = false;
  haand.Goer("Kundeliste", [&](QWidget& d) {
    QTimer::singleShot(0, &d, [&, vindue = &d] {
      koert = true;
      const std::string hel = readFileBytes(liste);
      const std::string skadet = hel.substr(0, hel.size() - 10);
      quarel::testing::writeFileBytes(liste, skadet);
      std::size_t fra = haand.Set().size();
      haand.Svar("en kopi af den kan ikke gemmes", "OK");
      {
        FuldMappe fuld({data});
        QAction* slet = Kommando(*vindue, "Slet kunde");
        ASSERT_NE(slet, nullptr);
        slet->trigger();
      }
      EXPECT_EQ(SetSiden(haand, fra, liste), 1) << "told once" << SeteDialoger(haand);
      EXPECT_EQ(SetSiden(haand, fra, "Der er ikke mere plads på disken med mappen " + data), 1) << SeteDialoger(haand);
      EXPECT_EQ(SetSiden(haand, fra, "Kunde findes ikke"), 0) << SeteDialoger(haand);
      EXPECT_TRUE(readFileBytes(liste) == skadet) << "the damaged list was written";
      EXPECT_TRUE(fs::exists(DataMappe() + "/12345.4D1")) << "the customer was deleted";

      fra = haand.Set().size();
      haand.Svar(liste + ".beskadiget", "OK");
      Kommando(*vindue, "Opdater kundeliste")->trigger();
      EXPECT_EQ(SetSiden(haand, fra, liste + ".beskadiget, og en ny kundeliste er bygget op fra kundefilerne"), 1)
          << SeteDialoger(haand);
      EXPECT_EQ(vindue->findChild<ui::GridView*>()->Grid().RowCount(), 1);
      vindue->close();
    });
  });
  Start();
  Vaelg({"Fil", "Åben kunde..."});
  EXPECT_TRUE(koert) << "the list window did not open" << SeteDialoger(haand);
  EXPECT_TRUE(haand.Uventede().empty()) << SeteDialoger(haand);
}

// The user's settings and safety copies on a disk that is full: the program starts, opens a sound
// customer and says once which folder is full.
TEST_F(FuldeMapper, AFullSettingsFolderIsToldOnceInDanishAndTheProgramStartsAndOpensTheCustomer) {
  const std::string fil = SkrivEnligKunde("12345.4D1");
  // A user who has started the program before.
  haand.Maaske("selvdefinerede kommuneskatteprocenter", [](QWidget& d) { Knap(d, "Nej")->click(); });
  Start({"QuarelRada2014", "/K=" + fil}, false);
  Afslut();
  const std::string foer = readFileBytes(fil);
  haand.Altid("plads", "OK");
  const std::size_t set = haand.Set().size();
  {
    FuldMappe fuld({folders.windows(), Brugermappe()});
    ASSERT_NO_FATAL_FAILURE(Start({"QuarelRada2014", "/K=" + fil}, false));
    EXPECT_TRUE(Hoved().Model().KundeAaben()) << SeteDialoger(haand);
    Afslut();
  }
  int plads = 0;
  for (std::size_t i = set; i < haand.Set().size(); ++i) {
    const std::string& tekst = haand.Set()[i].tekst;
    EXPECT_EQ(tekst.find("No space"), std::string::npos) << tekst;
    EXPECT_EQ(tekst.find("Kundedata kan ikke"), std::string::npos) << tekst;
    plads += tekst.find("plads") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(plads, 1) << SeteDialoger(haand);
  EXPECT_TRUE(readFileBytes(fil) == foer);
}

TEST_F(FuldeMapper, AFirstStartOnAFullSettingsFolderIsToldOnceInDanishAndGoesOn) {
  haand.Altid("plads", "OK");
  {
    FuldMappe fuld({folders.windows(), Brugermappe()});
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(tax_shell::Hoved.OperatoerInitialer, "ABC");
    Afslut();
  }
  // Each folder that is full is told once, naming it; nothing ends the program.
  std::vector<std::string> plads;
  for (const Dialogspor& s : haand.Set()) {
    EXPECT_EQ(s.tekst.find("No space"), std::string::npos) << s.tekst;
    EXPECT_EQ(s.tekst.find("manglende adgang"), std::string::npos) << s.tekst;
    EXPECT_EQ(s.tekst.find("afbrydes"), std::string::npos) << s.tekst;
    if (s.tekst.find("plads") == std::string::npos) continue;
    EXPECT_TRUE(s.tekst.find(folders.windows()) != std::string::npos || s.tekst.find(Brugermappe()) != std::string::npos)
        << s.tekst;
    EXPECT_EQ(std::count(plads.begin(), plads.end(), s.tekst), 0) << "told twice: " << s.tekst;
    plads.push_back(s.tekst);
  }
  EXPECT_FALSE(plads.empty()) << SeteDialoger(haand);
}

// The main window closed by the window manager (its title bar's close button: a close the window system sends)
// with a figure typed into the open input window, while the user's settings folder is full: the close asks
// whether to save, as every other close does, and Ja saves the figure; the settings are told once on the way.
TEST_F(FuldeMapper, TheWindowManagersCloseOnAFullSettingsFolderAsksWhetherToSaveWhatWasTyped) {
  const std::string fil = AabnEnligKunde(*this);
  IndtastBeloeb(*this, {"Rediger", "Personlig indkomst"}, "201", "580000");
  const std::string foer = readFileBytes(fil);
  haand.Altid("plads", "OK");
  haand.Svar("Ønskes ændringerne gemt før afslutning?", "Ja");
  FuldMappe fuld({folders.windows(), Brugermappe()});
  QPointer<tax_shell::TMainForm> hoved(&Hoved());
  QTimer::singleShot(0, hoved, [hoved] { hoved->windowHandle()->close(); });
  const int kode = program->Koer();
  program.reset();
  EXPECT_EQ(kode, 0);
  EXPECT_TRUE(haand.HarSet("Ønskes ændringerne gemt før afslutning?")) << SeteDialoger(haand);
  EXPECT_EQ(SetSiden(haand, 0, "Indstillingerne kan ikke gemmes"), 1) << SeteDialoger(haand);
  EXPECT_FALSE(readFileBytes(fil) == foer) << "what was typed was not saved";
}

}  // namespace
}  // namespace quarel::e2e
