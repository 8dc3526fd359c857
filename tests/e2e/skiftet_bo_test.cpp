// The estate of a person who died with a divided estate, as the user works on it: the estate input window
// shows the figures the statement computes from what is typed, and a person marked deceased in the master
// data has the estate windows at once, without the customer being opened again.

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <map>

#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "tax_forms/input/form_rutiner.h"
#include "tax_forms/windows/tf_input_vindue.h"
#include "tax_shell/qt/main_form.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

using SkiftetBoVinduer = E2E;

// What the estate window's page shows in the column of the row of the estate text number.
std::string Vist(E2E& t, std::int16_t tekstNr, int kolonne) {
  tax_forms::TfInputVindue* v = AktivtInputVindue(t);
  if (v == nullptr) return "(no input window)";
  const std::optional<tax_forms::RaekkePlads> p = v->Input().FindRaekke(tekstNr);
  if (!p) return "(no row " + std::to_string(tekstNr) + ")";
  return v->Grid(p->Side).DisplayText(p->Raekke, kolonne);
}

// Typed into the item column of the row of the estate text number on the estate window's first page, and Enter.
void TastBeloeb(E2E& t, ui::GridView& gitter, std::int16_t tekstNr, const std::string& beloeb) {
  tax_forms::TfInputVindue* v = AktivtInputVindue(t);
  ASSERT_NE(v, nullptr);
  const std::optional<tax_forms::RaekkePlads> p = v->Input().FindRaekke(tekstNr);
  ASSERT_TRUE(p.has_value()) << tekstNr;
  ASSERT_TRUE(gitter.Grid().SetCurrent(p->Raekke, tax_forms::kKolP1Del));
  E2E::Koer(0);
  E2E::Tast(beloeb);
  E2E::Tryk(Qt::Key_Return);
}

// A wage of 250,000 ("Lønindkomst") with a labour-market contribution of 20,000 withheld ("AM-bidrag"), and
// nothing else: the wage after the contribution, 230,000, in both columns of its sum, and the income in all.
void TastLoen(E2E& t, ui::GridView& gitter) {
  TastBeloeb(t, gitter, 25101, "250000");
  TastBeloeb(t, gitter, 25108, "20000");
}

void ForventLoenRaekker(E2E& t) {
  EXPECT_EQ(Vist(t, 25109, tax_forms::kKolP1Del), "230.000");
  EXPECT_EQ(Vist(t, 25109, tax_forms::kKolP2Del), "230.000");
  EXPECT_EQ(Vist(t, 25198, tax_forms::kKolP2Del), "230.000");
}

// The columns a page of the estate window shows, left to right, each as what it holds and its heading: "nr" the
// item numbers, "tekst" the labels, "boks 1" and "beløb 1" the item column, "boks 2" and "beløb 2" the statement
// column.
std::vector<std::string> Kolonner(ui::GridView& v) {
  const std::map<int, std::string> navne{{tax_forms::kKolFelt, "nr"},      {tax_forms::kKolTekst, "tekst"},
                                         {tax_forms::kKolBoks1, "boks 1"}, {tax_forms::kKolP1Del, "beløb 1"},
                                         {tax_forms::kKolBoks2, "boks 2"}, {tax_forms::kKolP2Del, "beløb 2"}};
  std::vector<std::string> ud;
  QHeaderView& h = *v.horizontalHeader();
  for (int sted = 0; sted < h.count(); ++sted) {
    const int k = h.logicalIndex(sted);
    if (h.isSectionHidden(k)) continue;
    const auto navn = navne.find(k);
    ud.push_back((navn != navne.end() ? navn->second : std::to_string(k)) + ":" +
                 v.model()->headerData(k, Qt::Horizontal).toString().toStdString());
  }
  return ud;
}

TEST_F(SkiftetBoVinduer, TheEstateWindowShowsTheFiguresItsStatementComputesFromWhatIsTyped) {
  const std::string fil = DataMappe() + "/12345.4D1";
  SkrivKundefil(fil, AfdoedMedSkiftetBo);
  haand.Maaske("selvdefinerede kommuneskatteprocenter", [](QWidget& d) { Knap(d, "Nej")->click(); });
  Start({"QuarelRada2014", "/K=" + fil}, false);
  ui::GridView& gitter = AabnGitter(*this, {"Rediger", "Skiftet bo"});
  TastLoen(*this, gitter);
  Foto("skiftet_bo_beregnet");
  ForventLoenRaekker(*this);
  EXPECT_TRUE(haand.Uventede().empty()) << SeteDialoger(haand);
}

// Each page shows the item number, the label, the box and the amount of the item column, the box and the amount
// of the statement column, in that order; "Pkt" heads the numbers and "kroner" the statement column, and no
// other column has a heading. The paid taxes and the saved surplus have no item numbers, and the saved surplus
// no box beside its statement column.
TEST_F(SkiftetBoVinduer, EachPageShowsItsColumnsInTheStatementsOrderUnderItsHeadings) {
  const std::string fil = DataMappe() + "/12345.4D1";
  SkrivKundefil(fil, AfdoedMedSkiftetBo);
  haand.Maaske("selvdefinerede kommuneskatteprocenter", [](QWidget& d) { Knap(d, "Nej")->click(); });
  Start({"QuarelRada2014", "/K=" + fil}, false);
  AabnGitter(*this, {"Rediger", "Skiftet bo"});
  tax_forms::TfInputVindue* v = AktivtInputVindue(*this);
  ASSERT_NE(v, nullptr);
  auto* sider = v->findChild<QTabWidget*>();
  ASSERT_NE(sider, nullptr);
  ASSERT_EQ(sider->count(), 6);
  const std::vector<std::string> fuld{"nr:Pkt", "tekst:", "boks 1:", "beløb 1:", "boks 2:", "beløb 2:kroner"};
  const std::vector<std::string> udenNr(fuld.begin() + 1, fuld.end());
  const std::vector<std::string> opsparing{"tekst:", "boks 1:", "beløb 1:", "beløb 2:kroner"};
  const std::vector<std::string> forventet[] = {fuld, fuld, fuld, udenNr, fuld, opsparing};
  for (int side = 0; side < 6; ++side) {
    sider->setCurrentIndex(side);
    ASSERT_TRUE(VentTil("page " + std::to_string(side) + " shown", [&] { return v->View(side).isVisible(); }));
    Foto("skiftet_bo_side_" + std::to_string(side));
    EXPECT_EQ(Kolonner(v->View(side)), forventet[side]) << sider->tabText(side).toStdString();
  }
  // The first item's number stands in the number column: "Lønindkomst" is item 1.
  const std::optional<tax_forms::RaekkePlads> loen = v->Input().FindRaekke(25101);
  ASSERT_TRUE(loen.has_value());
  EXPECT_EQ(v->Grid(0).DisplayText(loen->Raekke, v->View(0).horizontalHeader()->logicalIndex(0)), "1");
  EXPECT_TRUE(haand.Uventede().empty()) << SeteDialoger(haand);
}

// The master data window's estate page: person 1 deceased on 31 March, the estate divided and taxable, cut
// off on 30 June; OK, and the question whether his income data go answered Ja.
void MarkerAfdoed(E2E& t) {
  t.haand.Svar("Du har angivet at person 1 er afdød", "Ja");
  t.haand.Goer("Stamdata", [](QWidget& d) {
    auto* sider = d.findChild<QTabWidget*>(QStringLiteral("onbStamdata"));
    auto* afdoed = d.findChild<QGroupBox*>(QStringLiteral("DodPersonRadio"));
    ASSERT_TRUE(sider != nullptr && afdoed != nullptr);
    // Its page's tab clicked, as the mouse gives it.
    for (int i = 0; i < sider->count(); ++i)
      if (sider->widget(i)->isAncestorOf(afdoed))
        QTest::mouseClick(sider->tabBar(), Qt::LeftButton, {}, sider->tabBar()->tabRect(i).center());
    ASSERT_TRUE(afdoed->isVisible()) << "the estate page is not shown";
    const auto vaelg = [&d](const char* gruppe, const char* punkt) {
      auto* g = d.findChild<QGroupBox*>(QString::fromLatin1(gruppe));
      ASSERT_NE(g, nullptr) << gruppe;
      for (QRadioButton* r : g->findChildren<QRadioButton*>())
        if (r->text() == QString::fromUtf8(punkt)) {
          ASSERT_TRUE(r->isVisible() && r->isEnabled()) << punkt << " is not open";
          r->click();
          ASSERT_TRUE(r->isChecked()) << punkt << " did not take the click";
          return;
        }
      ADD_FAILURE() << "no " << punkt << " in " << gruppe;
    };
    vaelg("DodPersonRadio", "Person 1");
    vaelg("BoetRadio", "Skiftet bo");
    vaelg("skiftetBoArtRadio", "Skattepligtigt bo");
    for (const auto& [navn, dato] : {std::pair{"DoedDatoPerson1", "31032014"}, std::pair{"SkaeringsDatoPerson1", "30062014"}}) {
      auto* felt = d.findChild<QLineEdit*>(QString::fromLatin1(navn));
      ASSERT_NE(felt, nullptr) << navn;
      ASSERT_TRUE(felt->isEnabled()) << navn;
      felt->setFocus(Qt::TabFocusReason);
      ASSERT_TRUE(E2E::VentTil(std::string(navn) + " has the keyboard",
                               [felt] { return QApplication::focusWidget() == felt; }));
      E2E::Tast(dato);
      E2E::Tryk(Qt::Key_Tab);
    }
    Knap(d, "OK")->click();
  });
  t.Vaelg({"Rediger", "Ret kundestamdata..."});
  ASSERT_TRUE(t.VentPaaSvar("Stamdata"));
}

// Jens Ærø's file, opened alive; his death is entered in the master data window in the same session.
TEST_F(SkiftetBoVinduer, APersonMarkedDeceasedInTheMasterDataHasTheEstateWindowsAtOnce) {
  const std::string fil = DataMappe() + "/12345.4D1";
  SkrivKundefil(fil);
  haand.Maaske("selvdefinerede kommuneskatteprocenter", [](QWidget& d) { Knap(d, "Nej")->click(); });
  Start({"QuarelRada2014", "/K=" + fil}, false);
  ASSERT_NO_FATAL_FAILURE(MarkerAfdoed(*this));
  ASSERT_TRUE(Hoved().Model().BeregningObj().Stamdata.PersonAfdoedSkiftetBo(1)) << SeteDialoger(haand);

  ui::GridView& gitter = AabnGitter(*this, {"Rediger", "Skiftet bo"});
  ASSERT_NE(AktivtInputVindue(*this), nullptr);
  EXPECT_EQ(AktivtInputVindue(*this)->windowTitle().toStdString(), "Skiftet bo");
  TastLoen(*this, gitter);
  Foto("skiftet_bo_samme_session");
  ForventLoenRaekker(*this);

  Vaelg({"Beregninger", "Årsopgørelse Skiftet bo"});
  ASSERT_TRUE(VentTil("the estate's result window in front", [this] {
    QMdiSubWindow* v = Hoved().Area()->activeSubWindow();
    return v != nullptr && v->isVisible() && v->windowTitle().contains(QString::fromUtf8("rsopgørelse skiftet bo"));
  })) << SeteDialoger(haand);
  Foto("skiftet_bo_resultat_samme_session");
  EXPECT_TRUE(haand.UbrugteRegler().empty()) << SeteDialoger(haand);
  EXPECT_TRUE(haand.Uventede().empty()) << SeteDialoger(haand);
}

}  // namespace
}  // namespace quarel::e2e
