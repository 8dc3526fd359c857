// What a new user meets first in the tax module's windows: the tool bar and its two sets of buttons, menus
// whose accelerators all lead somewhere, the church-rate warning told once, amounts, rates and dates in
// the Danish formats, and the windows of the first day as they look.

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <map>

#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "tax_forms/windows/tf_satser.h"
#include "tax_shell/qt/main_form.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/menu_mnemonics.h"

namespace quarel::e2e {
namespace {

using Udseende = E2E;

QAction* Vaerktoej(E2E& t, const char* navn) {
  for (QAction* a : t.Hoved().tbaSDI()->actions())
    if (a->objectName() == QLatin1String(navn)) return a;
  return nullptr;
}

// The button as the user sees it on the bar.
QToolButton* Knapflade(E2E& t, const char* navn) {
  QAction* a = Vaerktoej(t, navn);
  return a == nullptr ? nullptr : qobject_cast<QToolButton*>(t.Hoved().tbaSDI()->widgetForAction(a));
}

// "Ikoner på værktøjslinjen" of "Systemopsætning...", set to Standard or Alle and taken with OK.
void VaelgIkoner(E2E& t, const char* valg) {
  t.haand.Goer("Systemopsætning", [valg](QWidget& d) {
    d.findChild<QRadioButton*>(QString::fromLatin1(valg))->click();
    Knap(d, "OK")->click();
  });
  t.Vaelg({"System", "Systemopsætning..."});
  ASSERT_TRUE(t.VentPaaSvar("Systemopsætning"));
}

// The buttons of the full set that the standard set leaves out.
const std::vector<const char*> kAlleKnapper = {"tbUdland",          "tbUudnyttetUnderskud", "tbSoemandsIndkomst",
                                               "tbKortIndtastning", "tbVirksomhed",         "tbUnderskud"};
const std::vector<const char*> kKundeknapper = {"tbGem", "tbPersInd", "tbKapInd",  "tbBeregn",
                                                "tbSpec", "tbAktiInd", "tbStamdata"};

TEST_F(Udseende, TheToolBarRunsTheCommandsAndShowsTheSetTheSettingsChoose) {
  Start();
  QToolBar* bar = Hoved().tbaSDI();
  ASSERT_TRUE(bar->isVisible()) << "the main window has no tool bar";
  for (QAction* a : bar->actions()) {
    if (a->isSeparator()) continue;
    EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
    EXPECT_FALSE(a->toolTip().isEmpty()) << a->objectName().toStdString();
  }
  // No customer yet: open and create; what works on a customer waits for one.
  for (const char* navn : {"tbAabn", "tbNy"}) {
    ASSERT_NE(Knapflade(*this, navn), nullptr) << navn;
    EXPECT_TRUE(Knapflade(*this, navn)->isEnabled()) << navn;
  }
  for (const char* navn : kKundeknapper) {
    ASSERT_NE(Knapflade(*this, navn), nullptr) << navn;
    EXPECT_FALSE(Knapflade(*this, navn)->isEnabled()) << navn << " without a customer";
  }
  // The standard set.
  for (const char* navn : kAlleKnapper) EXPECT_FALSE(Vaerktoej(*this, navn)->isVisible()) << navn;
  EXPECT_TRUE(Vaerktoej(*this, "tbAktiInd")->isVisible());
  Foto("hovedvindue_standard_ny_kunde");

  OpretKunde(*this, "010175-1234", "Anders And", "8000", "751");
  for (const char* navn : kKundeknapper) EXPECT_TRUE(Knapflade(*this, navn)->isEnabled()) << navn << " with a customer";
  // A click opens the command's window.
  Knapflade(*this, "tbPersInd")->click();
  ASSERT_TRUE(VentTil("the personal income window in front", [this] {
    QMdiSubWindow* w = Hoved().Area()->activeSubWindow();
    return w != nullptr && w->windowTitle().contains(QStringLiteral("ersonlig indkomst"));
  })) << "tbPersInd opened no personal income window";
  Foto("hovedvindue_standard");

  // Alle: the rest of the buttons, enabled with the customer; the settings ask to close it first.
  haand.Svar("Kunden skal lukkes før du kan foretage systemmæssige ændringer", "Ja");
  haand.Maaske("Ønskes ændringerne gemt", [](QWidget& d) { Knap(d, "Nej")->click(); });
  VaelgIkoner(*this, "raAlle");
  for (const char* navn : kAlleKnapper) {
    EXPECT_TRUE(Vaerktoej(*this, navn)->isVisible()) << navn << " with Alle";
    EXPECT_FALSE(Knapflade(*this, navn)->isEnabled()) << navn << " without a customer, the close left none";
  }
  OpretKunde(*this, "010175-1234", "Anders And", "8000", "751");
  for (const char* navn : {"tbUdland", "tbUudnyttetUnderskud", "tbKortIndtastning", "tbVirksomhed", "tbUnderskud"})
    EXPECT_TRUE(Knapflade(*this, navn)->isEnabled()) << navn << " with Alle and a customer";
  Foto("hovedvindue_alle");

  haand.Svar("Kunden skal lukkes før du kan foretage systemmæssige ændringer", "Ja");
  haand.Maaske("Ønskes ændringerne gemt", [](QWidget& d) { Knap(d, "Nej")->click(); });
  VaelgIkoner(*this, "raStandard");
  for (const char* navn : kAlleKnapper) EXPECT_FALSE(Vaerktoej(*this, navn)->isVisible()) << navn << " back to Standard";
}

// Every menu as it opens: no two visible items share the letter of their accelerator, on the menu bar
// neither; "Afslut skatteberegning" ends the file menu.
void ForventUnikkeGenveje(E2E& t, const char* hvornaar) {
  std::function<void(QMenu*, const std::string&)> gaa = [&](QMenu* menu, const std::string& sti) {
    menu->popup(QPoint(0, 0));
    E2E::Koer(0);
    menu->hide();
    std::map<QChar, std::string> brugt;
    for (QAction* a : menu->actions()) {
      if (a->isSeparator() || !a->isVisible()) continue;
      const QChar c = ui::MnemonicOf(a->text());
      const std::string tekst = a->text().toStdString();
      if (!c.isNull()) {
        const auto [it, ny] = brugt.emplace(c, tekst);
        EXPECT_TRUE(ny) << sti << ": \"" << tekst << "\" and \"" << it->second << "\" share the accelerator "
                        << QString(c).toStdString() << " " << hvornaar;
      }
      if (a->menu() != nullptr) gaa(a->menu(), sti + " > " + tekst);
    }
  };
  std::map<QChar, std::string> topBrugt;
  for (QAction* top : t.Hoved().menuBar()->actions()) {
    if (!top->isVisible() || top->menu() == nullptr) continue;
    const QChar c = ui::MnemonicOf(top->text());
    if (!c.isNull()) {
      EXPECT_TRUE(topBrugt.emplace(c, top->text().toStdString()).second) << top->text().toStdString();
    }
    gaa(top->menu(), top->text().toStdString());
  }
  QAction* sidste = nullptr;
  for (QAction* a : t.Hoved().miFile->actions())
    if (!a->isSeparator() && a->isVisible()) sidste = a;
  ASSERT_NE(sidste, nullptr);
  EXPECT_EQ(sidste->text().remove(QLatin1Char('&')).toStdString(), "Afslut skatteberegning") << hvornaar;
}

TEST_F(Udseende, NoTwoItemsOfAMenuShareAnAcceleratorAndTheRecentCustomersReadAsStored) {
  Start();
  ForventUnikkeGenveje(*this, "without a customer");
  OpretKunde(*this, "010175-1234", "Anders And", "8000", "751");
  haand.Goer("Gem kunde", [](QWidget& d) {
    Skriv(d, "NytKundeNr", "20011");
    Knap(d, "OK")->click();
  });
  Vaelg({"Fil", "Gem kunde"});
  ForventUnikkeGenveje(*this, "with a saved customer");
  // The recent customer: its number and the file's name with the extension as it was stored.
  bool fundet = false;
  for (QAction* a : Hoved().miFile->actions())
    if (a->text().contains(QStringLiteral("Kundenr. "))) {
      fundet = true;
      EXPECT_EQ(a->text().toStdString(), "&1  Kundenr. 20011.4D1");
    }
  EXPECT_TRUE(fundet) << "the file menu lists no recent customer";
  // "Luk kunde" is the only item of the file menu with its letter: Alt+F and that letter run it at once.
  QAction* luk = Menupunkt({"Fil", "Luk kunde"});
  ASSERT_NE(luk, nullptr);
  const QChar bogstav = ui::MnemonicOf(luk->text());
  int med = 0;
  for (QAction* a : Hoved().miFile->actions())
    if (!a->isSeparator() && a->isVisible() && ui::MnemonicOf(a->text()) == bogstav) ++med;
  EXPECT_EQ(med, 1);
}

TEST_F(Udseende, TheMissingChurchRateIsToldOnceForAnOkAndNotOnSaving) {
  Start();
  haand.Altid("ingen kirkeskatteprocent", "OK");
  // A church member of a municipality whose church rate the year's data do not hold, without an own rate.
  haand.Goer("Stamdata", [](QWidget& d) {
    d.findChild<QRadioButton*>(QStringLiteral("rbUgift"))->click();
    for (auto [navn, tekst] : {std::pair{"edtCprnrP1", "010175-1234"}, std::pair{"edtNavnP1", "Anders And"}}) {
      auto* e = d.findChild<QLineEdit*>(QString::fromLatin1(navn));
      e->setFocus();
      e->selectAll();
      Tast(tekst);
      Tryk(Qt::Key_Tab);
    }
    for (auto [navn, tekst] : {std::pair{"cbxPostNrP1", "8000"}, std::pair{"cbxKommuneNrP1", "751"}}) {
      auto* e = d.findChild<QWidget*>(QString::fromLatin1(navn));
      e->setFocus();
      if (auto* linje = e->findChild<QLineEdit*>()) linje->selectAll();
      Tast(tekst);
      Tryk(Qt::Key_Tab);
    }
    Knap(d, "OK")->click();
  });
  const auto antal = [this] {
    int n = 0;
    for (const Dialogspor& d : haand.Set()) n += d.tekst.find("ingen kirkeskatteprocent") != std::string::npos;
    return n;
  };
  Vaelg({"Fil", "Opret ny kunde..."});
  ASSERT_TRUE(VentPaaSvar("Stamdata"));
  ASSERT_TRUE(VentTil("the new customer open", [this] { return Hoved().Model().FKundeAaben; }));
  EXPECT_TRUE(VentTil("the missing church rate told", [&] { return antal() >= 1; }));
  ASSERT_TRUE(VentTilBehandlet("the new customer's master data"));
  EXPECT_EQ(antal(), 1) << "the warning is told once for the OK of the master data";

  haand.Goer("Gem kunde", [](QWidget& d) {
    Skriv(d, "NytKundeNr", "20012");
    Knap(d, "OK")->click();
  });
  Vaelg({"Fil", "Gem kunde"});
  ASSERT_TRUE(VentPaaSvar("Gem kunde"));
  Vaelg({"Beregninger", "Beregn skat"});
  ASSERT_TRUE(VentTilBehandlet("the calculation"));
  EXPECT_EQ(antal(), 1) << "saving and calculating tell it again";

  // A new OK of the master data tells what is still missing, once.
  haand.Goer("Stamdata", [](QWidget& d) { Knap(d, "OK")->click(); });
  Vaelg({"Rediger", "Ret kundestamdata..."});
  ASSERT_TRUE(VentPaaSvar("Stamdata"));
  EXPECT_TRUE(VentTil("the missing church rate told again", [&] { return antal() >= 2; }));
  ASSERT_TRUE(VentTilBehandlet("the master data's new OK"));
  EXPECT_EQ(antal(), 2);
}

TEST_F(Udseende, AmountsRatesAndDatesShowInTheDanishFormats) {
  Start();
  OpretKunde(*this, "010175-1234", "Anders And", "8000", "751", "0,85");
  // The largest amount a field takes, whole and with thousands points, in a column wide enough for it.
  IndtastBeloeb(*this, {"Rediger", "Personlig indkomst"}, "201", "9999999999");
  EXPECT_EQ(CelleTekst(*this, {"Rediger", "Personlig indkomst"}, "201"), "9.999.999.999");
  ui::GridView& gitter = AabnGitter(*this, {"Rediger", "Personlig indkomst"});
  const int bredde = gitter.fontMetrics().horizontalAdvance(QStringLiteral("9.999.999.999"));
  for (int c = 0; c < gitter.Grid().ColCount(); ++c) {
    bool beloeb = false;
    for (int r = 0; r < gitter.Grid().RowCount() && !beloeb; ++r)
      beloeb = gitter.Grid().Kind(r, c) == ui::CellKind::Amount;
    if (beloeb && !gitter.isColumnHidden(c)) {
      EXPECT_GE(gitter.columnWidth(c), bredde + 8) << "amount column " << c << " cuts or wraps the largest amount";
    }
  }
  Foto("personlig_indkomst");

  // Rates with a decimal comma; a single person's second column greyed, at its design text.
  Vaelg({"Beregninger", "Grænser og satser"});
  tax_forms::TfSatser* satser = Hoved().Satser();
  ASSERT_NE(satser, nullptr);
  ASSERT_TRUE(VentTil("the rates' window shown", [satser] { return satser->isVisible(); }));
  EXPECT_EQ(satser->Vaerdi(QStringLiteral("lKirkePct1")).toStdString(), "0,85");
  for (const char* navn : {"lBundPct1", "lTopPct1", "lKomPct1", "lSundPct1"}) {
    const QString v = satser->Vaerdi(QString::fromLatin1(navn));
    EXPECT_TRUE(v.contains(QLatin1Char(',')) && !v.contains(QLatin1Char('.'))) << navn << ": " << v.toStdString();
  }
  for (const char* navn : {"lBundPct2", "lKomPct2", "lKirkePct2"}) {
    QLabel* l = satser->findChild<QLabel*>(QString::fromLatin1(navn));
    ASSERT_NE(l, nullptr) << navn;
    EXPECT_FALSE(l->isEnabled()) << navn << " of a single person";
    EXPECT_EQ(l->text().toStdString(), "0.00") << navn;
  }
  Foto("satser");

  // The master data write their dates with points, and the church date says what it means for the year:
  // a member since New Year's Day is a member all year; a single person's second person tells nothing.
  std::map<std::string, std::string> udvidet;
  haand.Goer("Stamdata", [&](QWidget& d) {
    for (const char* navn : {"KirkeSkift1", "RegnStart", "RegnSlut"})
      if (auto* e = d.findChild<QLineEdit*>(QString::fromLatin1(navn))) udvidet[navn] = e->text().toStdString();
    for (const char* navn : {"KirkeStatus1", "KirkeStatus2"})
      if (auto* l = d.findChild<QLabel*>(QString::fromLatin1(navn))) udvidet[navn] = l->text().toStdString();
    Knap(d, "Annuller")->click();
  });
  haand.Maaske("bevare", [](QWidget& d) { Knap(d, "Nej")->click(); });
  Vaelg({"Rediger", "Ret kundestamdata..."});
  ASSERT_TRUE(VentPaaSvar("Stamdata"));
  EXPECT_EQ(udvidet["KirkeSkift1"], "01.01.2014");
  EXPECT_EQ(udvidet["RegnStart"], "01.01.2014");
  EXPECT_EQ(udvidet["RegnSlut"], "31.12.2014");
  EXPECT_EQ(udvidet["KirkeStatus1"], "(medlem hele året)");
  EXPECT_EQ(udvidet["KirkeStatus2"], "");

  // The customer list writes its dates day-month-year with hyphens, and a date never set stays empty.
  haand.Goer("Gem kunde", [](QWidget& d) {
    Skriv(d, "NytKundeNr", "20013");
    Knap(d, "OK")->click();
  });
  Vaelg({"Fil", "Gem kunde"});
  std::map<std::string, std::string> liste;
  haand.Goer("Kundeliste", [&](QWidget& d) {
    auto* g = d.findChild<ui::GridView*>();
    ASSERT_NE(g, nullptr);
    ui::GridModel& m = g->Grid();
    Foto("kundeliste");
    for (int r = 0; r < m.RowCount(); ++r) {
      bool kunden = false;
      for (int c = 0; c < m.ColCount(); ++c) kunden = kunden || m.DisplayText(r, c) == "20013";
      if (!kunden) continue;
      for (int c = 0; c < m.ColCount(); ++c) liste[std::to_string(c) + " " + m.Heading(c)] += m.DisplayText(r, c);
    }
    d.close();
  });
  haand.Maaske("Indtast kundenummer...", [](QWidget& d) { Knap(d, "OK")->click(); });
  Vaelg({"Fil", "Åben kunde..."});
  ASSERT_TRUE(VentPaaSvar("Kundeliste"));
  ASSERT_FALSE(liste.empty()) << "the customer list shows no row of the saved customer";
  const std::string idag = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")).toStdString();
  bool harDato = false;
  for (const auto& [kolonne, tekst] : liste) {
    EXPECT_EQ(tekst.find("01-01-1900"), std::string::npos) << kolonne << ": " << tekst;
    if (tekst.find(idag) != std::string::npos) harDato = true;
  }
  EXPECT_TRUE(harDato) << "the customer list shows no date of today";

}

// The windows a user opens on the first day, each looked at: the result windows with rows one line high
// unless a caption wraps, "Kort indtastning" closed by Esc, the system information from this machine and
// the about box without contact lines the settings do not give.
TEST_F(Udseende, TheResultWindowsQuickInputSystemInformationAndAboutBox) {
  Start();
  OpretKunde(*this, "010175-1234", "Anders And", "8000", "751", "0,85");
  IndtastBeloeb(*this, {"Rediger", "Personlig indkomst"}, "201", "450000");
  Foto("personlig_indkomst_450000");
  for (const char* vindue : {"Indkomst og skatteberegning", "Specifikation", "Virksomhedsbeløb", "Fremførte underskud"}) {
    Vaelg({"Beregninger", vindue});
    QMdiSubWindow* w = nullptr;
    ASSERT_TRUE(VentTil("the window in front with its grid", [&] {
      w = Hoved().Area()->activeSubWindow();
      return w != nullptr && w->isVisible() && w->findChild<ui::GridView*>() != nullptr;
    })) << vindue;
    ui::GridView* g = nullptr;
    for (ui::GridView* v : w->findChildren<ui::GridView*>())
      if (v->isVisible()) g = v;
    ASSERT_NE(g, nullptr) << vindue;
    // A caption that fits its column takes one line: the row is no higher than the text and its margins.
    const int linje = g->fontMetrics().height();
    QFont fed = g->font();
    fed.setBold(true);
    const auto hoeje = [&] {
      std::vector<int> ud;
      for (int r = 0; r < g->Grid().RowCount(); ++r) {
        const QString tekst = QString::fromStdString(g->Grid().DisplayText(r, 0));
        if (!g->isRowHidden(r) && QFontMetrics(fed).horizontalAdvance(tekst) + 16 < g->columnWidth(0) &&
            g->rowHeight(r) > linje + 12)
          ud.push_back(r);
      }
      return ud;
    };
    EXPECT_TRUE(VentTil("the rows laid out one line high", [&] { return hoeje().empty(); })) << vindue;
    for (const int r : hoeje())
      ADD_FAILURE() << vindue << " row " << r << " \"" << g->Grid().DisplayText(r, 0) << "\" is " << g->rowHeight(r)
                    << " high, a line " << linje;
    Foto(std::string("resultat_") + vindue);
    w->close();
    Koer(0);
  }

  bool lukket = false;
  haand.Goer("Kort indtastning", [&](QWidget& d) {
    Foto("kort_indtastning");
    auto* g = d.findChild<ui::GridView*>();
    ASSERT_NE(g, nullptr);
    g->setFocus();
    Koer(0);
    // Esc closes it as it closes every other dialog of the program.
    QTest::keyClick(g, Qt::Key_Escape);
    lukket = !d.isVisible();
    if (!lukket) Knap(d, "OK")->click();
  });
  haand.Maaske("Ønsker du at beholde", [](QWidget& d) { Knap(d, "Nej")->click(); });
  Vaelg({"Rediger", "Kort indtastning"});
  ASSERT_TRUE(VentPaaSvar("Kort indtastning"));
  EXPECT_TRUE(lukket) << "Esc did not close Kort indtastning";

  std::vector<std::string> info;
  haand.Goer("Systeminformation", [&](QWidget& d) {
    Foto("systeminformation");
    for (QTableWidget* t : d.findChildren<QTableWidget*>())
      for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < t->columnCount(); ++c)
          if (t->item(r, c) != nullptr) info.push_back(t->item(r, c)->text().toStdString());
    Knap(d, "Luk")->click();
  });
  Vaelg({"Hjælp", "Systeminformation"});
  ASSERT_TRUE(VentPaaSvar("Systeminformation"));
  ASSERT_FALSE(info.empty());
  for (const std::string& t : info) {
    EXPECT_EQ(t.find("Pentium"), std::string::npos) << t;
    EXPECT_EQ(t.find("Compiler"), std::string::npos) << t;
    EXPECT_EQ(t.find("Total 0,00 MB"), std::string::npos) << t;
  }

  haand.Goer("Om ", [](QWidget& d) {
    Foto("om_programmet");
    // The settings of this run give no support contacts: their captions stay out too.
    for (QLabel* l : d.findChildren<QLabel*>()) {
      if (l->text() == QStringLiteral("Support:") || l->text() == QStringLiteral("Email:")) {
        EXPECT_FALSE(l->isVisible()) << l->text().toStdString();
      }
    }
    Knap(d, "OK")->click();
  });
  Vaelg({"Hjælp", "Om programmet..."});
  EXPECT_TRUE(VentPaaSvar("Om "));
}

}  // namespace
}  // namespace quarel::e2e
