// The master data window as the user types into it: what a refused OK leaves to be asked about, and the
// date fields, their completions and their refusals.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/dates.h"
#include "customer_data/stamdata_rec.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "tax_shell/qt/main_form.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;
using StamdataVindue = E2E;

constexpr const char* kBevareSpoergsmaal = "Kundedata er ændret. Ønsker du at bevare ændringerne?";
constexpr const char* kDatoFejl = "Dato eller datoformat er ikke korrekt.";

// Jens Ærø's file, a church member since New Year's Day, opened; the master data window then shows it to
// vindue, which works in it while it is open.
void StamdataAabnes(E2E& t, const std::function<void(QWidget&)>& vindue) {
  const std::string fil = t.DataMappe() + "/12345.4D1";
  SkrivKundefil(fil, [](customer_data::StamdataRecType& sd) { sd.SetMedlem(1, true); });
  t.haand.Maaske("selvdefinerede kommuneskatteprocenter", [](QWidget& d) { Knap(d, "Nej")->click(); });
  // The shipped rates of 2014 hold no church rate for København: said at each OK.
  t.haand.Altid("ingen kirkeskatteprocent", "OK");
  t.Start({"QuarelRada2014", "/K=" + fil}, false);
  t.haand.Goer("Stamdata", vindue);
  t.Vaelg({"Rediger", "Ret kundestamdata..."});
  ASSERT_TRUE(t.VentPaaSvar("Stamdata"));
}

QLineEdit* StamdataFelt(QWidget& d, const char* navn) { return d.findChild<QLineEdit*>(QString::fromLatin1(navn)); }

// The window active again, as it is for the user once a message box over it has closed.
void Aktiv(QWidget& d) {
  d.activateWindow();
  ASSERT_TRUE(
      E2E::VentTil("the master data window active", [&d] { return QApplication::activeWindow() == &d; }, 5'000));
}

// The window is the modal one in front again: the boxes a step opened over it are answered.
bool Forrest(QWidget& d) { return QApplication::activeModalWidget() == &d; }

int VistSide(QWidget& d) { return d.findChild<QTabWidget*>(QStringLiteral("onbStamdata"))->currentIndex(); }

// A click on the page's tab, as the mouse gives it.
void KlikFane(QWidget& d, int side) {
  Aktiv(d);
  QTabBar* faner = d.findChild<QTabWidget*>(QStringLiteral("onbStamdata"))->tabBar();
  QTest::mouseClick(faner, Qt::LeftButton, {}, faner->tabRect(side).center());
}

// The page shown by a click on its tab.
void KlikSide(QWidget& d, int side) {
  KlikFane(d, side);
  ASSERT_TRUE(
      E2E::VentTil("the page of tab " + std::to_string(side) + " shown", [&d, side] { return VistSide(d) == side; }));
}

// The field entered from the keyboard, the digits typed (none: Delete), and left with Tab.
void SkrivDato(QLineEdit& felt, const std::string& tastet) {
  Aktiv(*felt.window());
  // Entered as Tab enters it; a field that has the keyboard already has its text selected with Ctrl+A.
  const bool inde = felt.hasFocus();
  if (!inde) felt.setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(
      E2E::VentTil("the keyboard in the field", [&felt] { return QApplication::focusWidget() == &felt; }, 5'000))
      << felt.objectName().toStdString();
  if (inde) E2E::Tryk(Qt::Key_A, Qt::ControlModifier);
  if (tastet.empty())
    E2E::Tryk(Qt::Key_Delete);
  else
    E2E::Tast(tastet);
  E2E::Tryk(Qt::Key_Tab);
}

// The button of the window with the caption, pressed.
void TrykKnap(QWidget& d, const char* tekst) {
  QAbstractButton* k = Knap(d, tekst);
  ASSERT_NE(k, nullptr) << "\"" << d.windowTitle().toStdString() << "\" has no " << tekst;
  k->click();
}

TEST_F(StamdataVindue, AnOkThatACheckRefusedLeavesTheEntriesToTheCloseQuestion) {
  // Fejl 1108: the church date of 2013 lies outside the income year; answered Annuller, the window stays.
  haand.Svar("Fejl nr: 1108", "Annuller");
  haand.Svar(kBevareSpoergsmaal, "Annuller");
  haand.Svar(kBevareSpoergsmaal, "Nej");
  bool aabenEfterOk = false;
  std::string efterSpoergsmaal;
  EXPECT_NO_FATAL_FAILURE(StamdataAabnes(*this, [&](QWidget& d) {
    KlikSide(d, 1);
    SkrivDato(*StamdataFelt(d, "KirkeSkift1"), "15032013");
    EXPECT_TRUE(VentTil("the church date taken", [&d] {
      return StamdataFelt(d, "KirkeSkift1")->text() == QStringLiteral("15.03.2013");
    }));
    TrykKnap(d, "OK");
    EXPECT_TRUE(VentPaaSvar("Fejl nr: 1108"));
    EXPECT_TRUE(VentTil("the window in front after the refused OK", [&d] { return Forrest(d); }));
    EXPECT_TRUE(VentTilBehandlet("the refused OK"));
    aabenEfterOk = d.isVisible();
    TrykKnap(d, "Annuller");
    // Two rules answer the question: the first one's time.
    EXPECT_TRUE(VentTil("the question answered and the window in front", [&] {
      return haand.HarSet(kBevareSpoergsmaal) && Forrest(d);
    }));
    efterSpoergsmaal = d.isVisible() ? StamdataFelt(d, "KirkeSkift1")->text().toStdString() : "(closed)";
    TrykKnap(d, "Annuller");
  }));
  EXPECT_TRUE(VentPaaSvar(kBevareSpoergsmaal));
  EXPECT_TRUE(aabenEfterOk) << SeteDialoger(haand) << Hoved().Model().BeregningObj().Stamdata.IndUdMeldtDato(1);
  EXPECT_EQ(efterSpoergsmaal, "15.03.2013") << "Annuller on the question keeps every entry";
  EXPECT_TRUE(haand.UbrugteRegler().empty()) << SeteDialoger(haand);
  // Nej: nothing stored.
  EXPECT_EQ(Hoved().Model().BeregningObj().Stamdata.IndUdMeldtDato(1), base::DMYToDayNo(1, 1, 2014));
  EXPECT_FALSE(Hoved().Model().IsModified());
}

// Digits typed over a date, entered from the keyboard, replace it; a day and month get the income year,
// an emptied field its default.
TEST_F(StamdataVindue, DigitsTypedOverADateFieldAreThatDateOfTheIncomeYear) {
  struct Tilfaelde {
    const char* felt;
    std::string tastet, vist;
  } const tilfaelde[] = {
      {"KirkeSkift1", "150314", "15.03.2014"},
      {"DelAar1Slut", "300614", "30.06.2014"},
      {"DelAar1Start", "0102", "01.02.2014"},
      {"RegnSlut", "", "31.12.2014"},
  };
  std::vector<std::string> vist;
  haand.Maaske(kBevareSpoergsmaal, [](QWidget& d) { Knap(d, "Nej")->click(); });
  EXPECT_NO_FATAL_FAILURE(StamdataAabnes(*this, [&](QWidget& d) {
    KlikSide(d, 1);
    for (const Tilfaelde& t : tilfaelde) {
      QLineEdit* felt = StamdataFelt(d, t.felt);
      SkrivDato(*felt, t.tastet);
      // The check below, awaited.
      VentPaa([&] { return felt->text().toStdString() == t.vist; });
      vist.push_back(felt->text().toStdString());
    }
    TrykKnap(d, "Annuller");
  }));
  ASSERT_EQ(vist.size(), std::size(tilfaelde));
  for (std::size_t i = 0; i < vist.size(); ++i)
    EXPECT_EQ(vist[i], tilfaelde[i].vist) << tilfaelde[i].felt << " typed " << tilfaelde[i].tastet;
  EXPECT_FALSE(haand.HarSet(kDatoFejl)) << SeteDialoger(haand);
}

// A birth date alone in the CPR field gets four zeros on leaving it.
TEST_F(StamdataVindue, ACprNumberOfSixDigitsIsCompletedWithFourZerosOnLeaving) {
  haand.Maaske(kBevareSpoergsmaal, [](QWidget& d) { Knap(d, "Nej")->click(); });
  std::string vist;
  EXPECT_NO_FATAL_FAILURE(StamdataAabnes(*this, [&](QWidget& d) {
    QLineEdit* cpr = StamdataFelt(d, "edtCprnrP1");
    Aktiv(d);
    cpr->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(VentTil("the keyboard in the CPR field", [cpr] { return QApplication::focusWidget() == cpr; }));
    Tryk(Qt::Key_A, Qt::ControlModifier);
    Tast("010175");
    Tryk(Qt::Key_Tab);
    EXPECT_TRUE(
        VentTil("the CPR number completed", [cpr] { return cpr->displayText() == QStringLiteral("010175-0000"); }));
    vist = cpr->displayText().toStdString();
    TrykKnap(d, "Annuller");
  }));
  EXPECT_EQ(vist, "010175-0000");
}

// A date the field refuses holds the user in it, each time it is left and said each time: a click on
// another page's tab is refused with the words, never swallowed, and OK does not offer to accept it
// through the master data's checks. Mended, the next click changes the page.
TEST_F(StamdataVindue, ARefusedDateIsSaidAtEveryLeavingAndNeverOfferedForAcceptance) {
  haand.Altid(kDatoFejl, "OK");
  haand.Maaske("Fejl nr:", [](QWidget& d) { Knap(d, "Annuller")->click(); });
  haand.Maaske(kBevareSpoergsmaal, [](QWidget& d) { Knap(d, "Nej")->click(); });
  int fejlEfterTab = 0, fejlEfterKlik = 0, sideEfterKlik = -1, sideEfterRettelse = -1;
  bool fokusEfterTab = false, aabenEfterOk = false, fokusEfterOk = false;
  std::string tekstEfterOk;
  const auto fejl = [this] {
    int n = 0;
    for (const Dialogspor& s : haand.Set()) n += s.tekst.find(kDatoFejl) != std::string::npos ? 1 : 0;
    return n;
  };
  EXPECT_NO_FATAL_FAILURE(StamdataAabnes(*this, [&](QWidget& d) {
    KlikSide(d, 1);
    QLineEdit* kirke = StamdataFelt(d, "KirkeSkift1");
    // A year before any day the program counts.
    SkrivDato(*kirke, "15031414");
    // The field in error takes the keyboard back once the box has gone.
    EXPECT_TRUE(VentTil("the date refused on Tab, its field given the keyboard", [&] {
      return fejl() >= 1 && Forrest(d) && d.focusWidget() == kirke;
    }));
    fejlEfterTab = fejl();
    Aktiv(d);
    fokusEfterTab = QApplication::focusWidget() == kirke;
    KlikFane(d, 2);
    EXPECT_TRUE(VentTil("the date refused on the tab's click, its page kept", [&] {
      return fejl() >= 2 && Forrest(d) && VistSide(d) == 1 && d.focusWidget() == kirke;
    }));
    fejlEfterKlik = fejl();
    sideEfterKlik = VistSide(d);
    TrykKnap(d, "OK");
    EXPECT_TRUE(VentTil("the date refused on OK, its field given the keyboard", [&] {
      return fejl() >= 3 && Forrest(d) && d.focusWidget() == kirke;
    }));
    EXPECT_TRUE(VentTilBehandlet("the OK refused for the date"));
    aabenEfterOk = d.isVisible();
    Aktiv(d);
    fokusEfterOk = QApplication::focusWidget() == kirke;
    tekstEfterOk = kirke->text().toStdString();
    SkrivDato(*kirke, "150314");
    EXPECT_TRUE(VentTil("the mended date taken", [kirke] { return kirke->text() == QStringLiteral("15.03.2014"); }));
    KlikSide(d, 2);
    sideEfterRettelse = VistSide(d);
    TrykKnap(d, "Annuller");
  }));
  EXPECT_EQ(fejlEfterTab, 1);
  EXPECT_TRUE(fokusEfterTab) << "the refused field has the keyboard again";
  EXPECT_EQ(fejlEfterKlik, 2) << "the tab click was swallowed without a word";
  EXPECT_EQ(sideEfterKlik, 1);
  EXPECT_TRUE(aabenEfterOk);
  EXPECT_TRUE(fokusEfterOk);
  EXPECT_EQ(tekstEfterOk, "15.03.1414");
  EXPECT_FALSE(haand.HarSet("Fejl nr:")) << "the refused date was offered for acceptance";
  EXPECT_EQ(sideEfterRettelse, 2);
  EXPECT_EQ(fejl(), 3) << SeteDialoger(haand);
}

// A couple's file that holds 0 for person 2's own post code, and 0 in the estate's choices of a couple
// alive: the box shows it empty, the lists their first items, and the window left without a change, by Esc,
// by Annuller or by OK, neither asks nor changes what the file holds there.
// Esc in a new customer's master data with the municipality left empty: the question whether to keep the
// entries comes first. "Nej" keeps nothing and says nothing of the municipality; "Ja" keeps them, and only
// then is the municipality put right, told.
TEST_F(StamdataVindue, EscWithoutAMunicipalityAsksFirstAndTellsOfTheMunicipalityOnlyWhenTheEntriesAreKept) {
  constexpr const char* kKommune = "Den angivne skattekommune for Person 1 er ikke fundet.";
  Start();
  haand.Altid(kKommune, "OK");
  // What OK's checks say of the rest of a customer half typed: not kept after all.
  haand.Altid("acceptere de indtastede data alligevel", "Nej");
  haand.Altid("kirkeskatteprocent", "OK");
  for (const char* svar : {"Nej", "Ja"}) {
    SCOPED_TRACE(svar);
    const std::size_t foer = haand.Set().size();
    haand.Svar(kBevareSpoergsmaal, svar);
    haand.Goer("Stamdata", [](QWidget& d) {
      QComboBox* kommune = d.findChild<QComboBox*>(QStringLiteral("cbxKommuneNavnP1"));
      ASSERT_NE(kommune, nullptr);
      EXPECT_EQ(kommune->currentText().toStdString(), "") << "a new customer's municipality is left empty";
      QLineEdit* navn = StamdataFelt(d, "edtNavnP1");
      Aktiv(d);
      navn->setFocus();
      TastTegn(*navn, QStringLiteral("Anders And"));
      Tryk(Qt::Key_Escape);
    });
    Vaelg({"Fil", "Opret ny kunde..."});
    ASSERT_TRUE(VentPaaSvar("Stamdata"));
    ASSERT_TRUE(VentPaaSvar(kBevareSpoergsmaal));
    ASSERT_TRUE(VentTil("the master data closed", [] { return QApplication::activeModalWidget() == nullptr; }));
    std::vector<std::string> boksene;
    for (std::size_t i = foer; i < haand.Set().size(); ++i) {
      if (haand.Set()[i].tekst.find(kBevareSpoergsmaal) != std::string::npos) boksene.emplace_back("bevare");
      if (haand.Set()[i].tekst.find(kKommune) != std::string::npos) boksene.emplace_back("kommune");
    }
    const std::vector<std::string> forventet =
        std::string(svar) == "Nej" ? std::vector<std::string>{"bevare"} : std::vector<std::string>{"bevare", "kommune"};
    EXPECT_EQ(boksene, forventet) << SeteDialoger(haand);
  }
  EXPECT_FALSE(haand.FejlboksSet());
}

TEST_F(StamdataVindue, PersonTwosEmptyPostCodeOfTheFileIsNoChange) {
  const std::string fil = DataMappe() + "/PAR.4D1";
  fs::create_directories(DataMappe());
  fs::copy_file(std::string(std::getenv("QUAREL_TEST_DATA")) + "/fuzz/kunde_rundtur/par.4D1", fil);
  haand.Altid("selvdefinerede kommuneskatteprocenter", "Nej");
  haand.Altid("ingen kirkeskatteprocent", "OK");
  // Asked on main: answered so that nothing is stored.
  haand.Altid(kBevareSpoergsmaal, "Nej");
  Start({"QuarelRada2014", "/K=" + fil}, false);
  const customer_data::StamdataRecType& sd = Hoved().Model().BeregningObj().Stamdata;
  ASSERT_NE(sd.CivilSt(), 2) << "a couple";
  ASSERT_FALSE(sd.SammeAdrSom1()) << "person 2 with an address of its own";
  ASSERT_EQ(sd.PostNr(2), 0);
  const auto aabnOgLuk = [this](const std::string& hvordan, std::string& boks) {
    haand.Goer("Stamdata", [&, hvordan](QWidget& d) {
      boks = d.findChild<QComboBox*>(QStringLiteral("cbxPostNrP2"))->currentText().toStdString();
      if (hvordan == "Esc") {
        Aktiv(d);
        Tryk(Qt::Key_Escape);
      } else {
        TrykKnap(d, hvordan.c_str());
      }
    });
    Vaelg({"Rediger", "Ret kundestamdata..."});
    EXPECT_TRUE(VentPaaSvar("Stamdata")) << hvordan;
  };
  const customer_data::StamdataRecType somFilen = sd;
  const auto spurgt = [this] {
    int n = 0;
    for (const Dialogspor& s : haand.Set()) n += s.tekst.find(kBevareSpoergsmaal) != std::string::npos ? 1 : 0;
    return n;
  };
  for (const std::string hvordan : {"Esc", "OK", "Annuller", "Esc"}) {
    std::string boks = "?";
    const int foer = spurgt();
    const customer_data::StamdataRecType somFoer = sd;
    aabnOgLuk(hvordan, boks);
    EXPECT_EQ(boks, "") << hvordan << ": person 2's post code box";
    EXPECT_EQ(spurgt(), foer) << hvordan << " without a change asked \"" << kBevareSpoergsmaal << "\"";
    EXPECT_FALSE(Hoved().Model().IsModified()) << hvordan;
    // OK stores the entries: what the file held where nothing was changed (the municipality's name and
    // index are filled in from its number); a cancel stores nothing.
    EXPECT_EQ(sd.PostNr(2), 0) << hvordan;
    EXPECT_EQ(sd.DodSkifte(), somFilen.DodSkifte()) << hvordan;
    EXPECT_EQ(sd.DodSamliv(), somFilen.DodSamliv()) << hvordan;
    if (hvordan != "OK") {
      EXPECT_TRUE(std::ranges::equal(sd.Bytes(), somFoer.Bytes())) << hvordan << " stored something";
    }
  }
}

}  // namespace
}  // namespace quarel::e2e
