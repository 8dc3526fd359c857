// The estate of a person who died with a divided estate, as the user works on it: the estate input window
// shows the figures the statement computes from what is typed, and a person marked deceased in the master
// data has the estate windows at once, without the customer being opened again.

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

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

// Typed into the item column of the first row of the estate window's first page, "Lønindkomst".
void TastLoen(ui::GridView& gitter, const std::string& beloeb) {
  ASSERT_TRUE(gitter.Grid().SetCurrent(0, tax_forms::kKolP1Del));
  E2E::Koer(0);
  E2E::Tast(beloeb);
  E2E::Tryk(Qt::Key_Return);
}

// The rows the statement computes from a wage of 250,000 with nothing else: the wage after the labour-market
// contribution (none typed) in both columns, and the income in all.
void ForventLoenRaekker(E2E& t) {
  EXPECT_EQ(Vist(t, 25109, tax_forms::kKolP1Del), "250.000");
  EXPECT_EQ(Vist(t, 25109, tax_forms::kKolP2Del), "250.000");
  EXPECT_EQ(Vist(t, 25198, tax_forms::kKolP2Del), "250.000");
}

TEST_F(SkiftetBoVinduer, TheEstateWindowShowsTheFiguresItsStatementComputesFromWhatIsTyped) {
  const std::string fil = DataMappe() + "/12345.4D1";
  SkrivKundefil(fil, AfdoedMedSkiftetBo);
  haand.Maaske("selvdefinerede kommuneskatteprocenter", [](QWidget& d) { Knap(d, "Nej")->click(); });
  Start({"QuarelRada2014", "/K=" + fil}, false);
  ui::GridView& gitter = AabnGitter(*this, {"Rediger", "Skiftet bo"});
  TastLoen(gitter, "250000");
  Foto("skiftet_bo_beregnet");
  ForventLoenRaekker(*this);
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
  TastLoen(gitter, "250000");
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
