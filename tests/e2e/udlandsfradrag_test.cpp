// The standard deduction per day abroad and board or lodging abroad, as the user reaches them: "Udenlandsk
// indkomst..." of the menu bar, person 1 marked on the § 33 A component, "Indk. oplys." and a box of the wage
// form's rows.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "customer_data/skat_kunde.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "tax_forms/windows/tf_under_udland.h"
#include "tax_forms/windows/udland_dialoger.h"
#include "tax_shell/qt/main_form.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

namespace cd = customer_data;
namespace tf = tax_forms;

// The wage form's rows 27 and 28 and person 1's box and amount beside them.
constexpr int kStandardfradrag = 26;
constexpr int kKost = 27;
constexpr int kBoks = 2;
constexpr int kBeloeb = 3;
// The dialogs' caption on the § 33 A form.
constexpr const char* kSpecifikation = "Specifikation - pgf. 33 A";

class Udlandsfradrag : public E2E {
 protected:
  void SetUp() override {
    fil = SkrivEnligKunde("12345.4D1");
    haand.Maaske("selvdefinerede kommuneskatteprocenter", [](QWidget& d) { Knap(d, "Nej")->click(); });
    Start({"QuarelRada2014", "/K=" + fil}, false);
  }

  // Opens person 1's § 33 A wage form from the menu bar and hands it to iForm; the form and the overview are
  // then left with "Annuller", nothing of them kept.
  void ILoenform(const std::function<void(tf::TfUnderUdland& form)>& iForm) {
    bool vist = false;
    haand.Goer("Udenlandske komponenter", [this, iForm, &vist](QWidget& d) {
      auto* person1 = d.findChild<QCheckBox*>(QStringLiteral("Chk11"));
      ASSERT_NE(person1, nullptr);
      QTest::mouseClick(person1, Qt::LeftButton);
      ASSERT_TRUE(person1->isChecked());
      haand.Goer("Lønindtægt efter Pgf. 33 A", [this, iForm, &vist](QWidget& w) {
        auto* form = qobject_cast<tf::TfUnderUdland*>(&w);
        ASSERT_NE(form, nullptr);
        vist = true;
        iForm(*form);
        haand.Maaske("Data er ændret. Ønsker du at beholde ændringer?", [](QWidget& s) { Knap(s, "Nej")->click(); });
        Knap(w, "Annuller")->click();
      });
      QTest::mouseClick(Knap(d, "Indk. oplys."), Qt::LeftButton);
      haand.Svar("Data er ændret, men ikke gemt", "Nej");
      Knap(d, "Annuller")->click();
    });
    Vaelg({"Rediger", "Udenlandsk indkomst..."});
    EXPECT_TRUE(VentPaaSvar("Udenlandske komponenter"));
    EXPECT_TRUE(vist) << SeteDialoger(haand);
  }

  // Opens the dialog of the row's box with a click on person 1's box and hands it to iDialog; back when the
  // dialog has closed.
  void AabnBoks(tf::TfUnderUdland& form, int raekke, const std::function<void(tf::TfUdlandFradrag& d)>& iDialog) {
    auto* gitter = form.findChild<ui::GridView*>(QStringLiteral("InputTable"));
    ASSERT_NE(gitter, nullptr);
    ASSERT_NE(form.Grid().BoxState(raekke, kBoks), ui::kBoxNone) << "row " << raekke + 1 << " has no box";
    const QModelIndex boks = gitter->model()->index(raekke, kBoks);
    gitter->scrollTo(boks);
    bool vist = false;
    haand.Goer(kSpecifikation, [&vist, iDialog](QWidget& w) {
      auto* d = qobject_cast<tf::TfUdlandFradrag*>(&w);
      ASSERT_NE(d, nullptr);
      vist = true;
      iDialog(*d);
    });
    QTest::mouseClick(gitter->viewport(), Qt::LeftButton, {}, gitter->visualRect(boks).center());
    EXPECT_TRUE(VentPaaSvar(kSpecifikation));
    EXPECT_TRUE(vist) << SeteDialoger(haand);
  }

  // Types the text into the edit of the dialog as the keyboard does, the edit entered with the Tab key.
  static void Skriv(tf::TfUdlandFradrag& d, const char* felt, const QString& tekst) {
    QLineEdit* e = d.Felt(felt);
    e->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(VentTil(std::string(felt) + " has the keyboard", [e] { return QApplication::focusWidget() == e; }));
    QTest::keyClicks(e, tekst);
  }

  std::string fil;
};

// "Fortryd" after days were typed, and "Ja" to keeping the changes, runs OK: the blank amount per day is told, and
// the dialog stays open with the days typed and the amount per day to fill in. Once it is, OK hands 40 × 250 back.
TEST_F(Udlandsfradrag, FortrydKeepingTheChangesStaysOpenWithTheTypedDaysWhenTheirCheckFails) {
  ILoenform([this](tf::TfUnderUdland& form) {
    AabnBoks(form, kStandardfradrag, [this](tf::TfUdlandFradrag& d) {
      Skriv(d, "edDogn", QStringLiteral("40"));
      haand.Svar("Data er ændret. Ønsker du at beholde ændringer?", "Ja");
      haand.Svar("Feltet skal udfyldes!", "OK");
      QTest::mouseClick(Knap(d, "Fortryd"), Qt::LeftButton);
      EXPECT_TRUE(haand.Besvaret("Feltet skal udfyldes!")) << SeteDialoger(haand);
      ASSERT_TRUE(d.isVisible()) << "the dialog closed as cancelled: the days typed are gone";
      EXPECT_EQ(d.Felt("edDogn")->text().toStdString(), "40");
      EXPECT_EQ(d.focusWidget(), d.Felt("edBelob")) << "the amount per day to fill in is not the edit to type in";
      // The window system gives the dialog back the keyboard as the box closes.
      d.activateWindow();
      ASSERT_TRUE(VentTil("the amount per day to fill in has the keyboard",
                          [&d] { return QApplication::focusWidget() == d.Felt("edBelob"); }));
      Foto("udland_standardfradrag_fortryd");
      QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("250"));
      QTest::mouseClick(Knap(d, "OK"), Qt::LeftButton);
    });
    EXPECT_EQ(form.Grid().Amount(kStandardfradrag, kBeloeb), 10'000);
    EXPECT_EQ(form.Grid().BoxState(kStandardfradrag, kBoks), ui::kBoxLines);
  });
}

// The edits take what their format allows as it is typed, as the grids' cells do: a key they refuse is told with
// the beep and a tooltip saying what the edit takes, and what was typed before it stands. The days are digits only,
// the amount per day holds two decimals and at most 12 places.
TEST_F(Udlandsfradrag, TheStandardDeductionsEditsRefuseWhatTheirFormatCannotTakeAsItIsTyped) {
  struct Tastet {
    const char* felt;
    const char* foer;     // typed before the refused key
    const char* afvist;   // the key refused
    const char* efter;    // typed after it
    const char* vist;     // what the edit holds at the end
    const char* grund;    // a word of what the edit says it takes
  };
  const Tastet tastet[] = {
      {"edDogn", "4", "x", "0", "40", "antal døgn: kun cifre"},
      {"edBelob", "2", "a", "50", "250", "kun cifre og højst to decimaler"},
      {"edBelob", "250,00", "5", "", "250,00", "højst to decimaler"},
      {"edBelob", "1234567890,1", "2", "", "1234567890,1", "højst indeholde 12 tegn"},
  };
  std::vector<std::string> foerAfvist, grunde, vist;
  ILoenform([&](tf::TfUnderUdland& form) {
    AabnBoks(form, kStandardfradrag, [&](tf::TfUdlandFradrag& d) {
      for (const Tastet& t : tastet) {
        d.Felt(t.felt)->clear();
        Skriv(d, t.felt, QString::fromUtf8(t.foer));
        QToolTip::hideText();
        QTest::keyClicks(d.Felt(t.felt), QString::fromUtf8(t.afvist));
        foerAfvist.push_back(d.Felt(t.felt)->text().toStdString());
        grunde.push_back(QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string("(no message)"));
        Foto(std::string("udland_standardfradrag_afvist_") + t.felt);
        QTest::keyClicks(d.Felt(t.felt), QString::fromUtf8(t.efter));
        vist.push_back(d.Felt(t.felt)->text().toStdString());
      }
      Skriv(d, "edBelob", {});
      d.Felt("edBelob")->selectAll();
      QTest::keyClicks(d.Felt("edBelob"), QStringLiteral("250"));
      QTest::mouseClick(Knap(d, "OK"), Qt::LeftButton);
    });
    EXPECT_EQ(form.Grid().Amount(kStandardfradrag, kBeloeb), 10'000) << "40 days at 250 kr";
  });
  ASSERT_EQ(vist.size(), std::size(tastet)) << SeteDialoger(haand);
  for (std::size_t i = 0; i < std::size(tastet); ++i) {
    const Tastet& t = tastet[i];
    SCOPED_TRACE(std::string(t.felt) + ": " + t.foer + t.afvist + t.efter);
    EXPECT_EQ(foerAfvist[i], t.foer) << "the refused key was taken";
    EXPECT_NE(grunde[i].find(t.grund), std::string::npos) << grunde[i];
    EXPECT_EQ(vist[i], t.vist);
  }
}

// OK saves the customer as it stands and marks it changed, while the wage form is still open: the file then holds
// the foreign income the overview switched on. The wage form, cancelled, keeps none of the lines.
TEST_F(Udlandsfradrag, OkOfTheStandardDeductionSavesTheCustomerAndMarksItChanged) {
  {
    const std::unique_ptr<cd::TPrvdSkatKundeObj> foer = cd::LaesSkatKundeBlok(fil);
    ASSERT_NE(foer, nullptr);
    ASSERT_EQ(foer->GetUdlandActive(), 0);
    ASSERT_FALSE(Hoved().Model().IsModified());
  }
  ILoenform([this](tf::TfUnderUdland& form) {
    AabnBoks(form, kStandardfradrag, [this](tf::TfUdlandFradrag& d) {
      Skriv(d, "edDogn", QStringLiteral("40"));
      Skriv(d, "edBelob", QStringLiteral("250"));
      QTest::mouseClick(Knap(d, "OK"), Qt::LeftButton);
    });
    EXPECT_EQ(form.Grid().Amount(kStandardfradrag, kBeloeb), 10'000);
    EXPECT_TRUE(Hoved().Model().IsModified()) << "the customer is not marked changed";
    const std::unique_ptr<cd::TPrvdSkatKundeObj> gemt = cd::LaesSkatKundeBlok(fil);
    ASSERT_NE(gemt, nullptr);
    EXPECT_NE(gemt->GetUdlandActive(), 0) << "the customer was not saved";
  });
  EXPECT_TRUE(Hoved().Model().IsModified());
}

// The board-and-lodging dialog has a close box, which cancels without the question even after a change; the
// standard-deduction dialog has none.
TEST_F(Udlandsfradrag, TheBoardDialogsCloseBoxCancelsWithoutAskingAndTheStandardDeductionHasNone) {
  ILoenform([this](tf::TfUnderUdland& form) {
    AabnBoks(form, kStandardfradrag, [](tf::TfUdlandFradrag& d) {
      EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowCloseButtonHint)) << "the standard deduction has a close box";
      QTest::mouseClick(Knap(d, "Fortryd"), Qt::LeftButton);
    });
    const std::size_t set = haand.Set().size();
    AabnBoks(form, kKost, [](tf::TfUdlandFradrag& d) {
      EXPECT_TRUE(d.windowFlags().testFlag(Qt::WindowCloseButtonHint)) << "the board dialog lacks its close box";
      for (const auto& [felt, tekst] : {std::pair{"edDogn1", "10"}, std::pair{"edSats1", "300"},
                                        std::pair{"edValuta", "EUR"}, std::pair{"edKurs", "745"}}) {
        Skriv(d, felt, QString::fromUtf8(tekst));
        QTest::keyClick(d.Felt(felt), Qt::Key_Tab);
      }
      EXPECT_EQ(d.Felt("edDKSum")->text().toStdString(), "22.350");
      Foto("udland_kost_lukkeboks");
      // What the close box sends.
      d.close();
    });
    EXPECT_EQ(form.Grid().BoxState(kKost, kBoks), ui::kBoxNoLines);
    EXPECT_EQ(form.Grid().Amount(kKost, kBeloeb), 0);
    // The dialog itself was the one seen.
    EXPECT_EQ(haand.Set().size(), set + 1) << SeteDialoger(haand);
  });
}


// "Feltskift efter Enter" on or off: the yes/no cells of the wage form say how a choice is ended, and with it on,
// Enter after an amount keeps it and goes one row down in the same column.
class UdlandsfradragFeltskift : public Udlandsfradrag, public ::testing::WithParamInterface<bool> {};

TEST_P(UdlandsfradragFeltskift, TheYesNoCellsSayHowAChoiceEndsAndEnterMovesDownWithFeltskift) {
  const bool feltskift = GetParam();
  haand.Maaske("selvdefinerede kommuneskatteprocenter", [](QWidget& d) { Knap(d, "Nej")->click(); });
  SaetFeltskift(*this, feltskift);
  AabnKunde(*this, "12345");
  ILoenform([this, feltskift](tf::TfUnderUdland& form) {
    ui::GridModel& g = form.Grid();
    auto* gitter = form.findChild<ui::GridView*>(QStringLiteral("InputTable"));
    ASSERT_NE(gitter, nullptr);
    int valg = -1, beloeb = -1;
    for (int r = 0; r < g.RowCount(); ++r) {
      if (valg < 0 && g.Kind(r, kBeloeb) == ui::CellKind::Choice) valg = r;
      if (beloeb < 0 && g.Kind(r, kBeloeb) == ui::CellKind::Amount && !g.Locked(r, kBeloeb) &&
          r + 1 < g.RowCount() && g.Kind(r + 1, kBeloeb) == ui::CellKind::Amount && !g.Locked(r + 1, kBeloeb))
        beloeb = r;
    }
    ASSERT_GE(valg, 0) << "the wage form has no yes/no cell";
    ASSERT_GE(beloeb, 0) << "the wage form has no two open amount rows one below the other";
    EXPECT_EQ(gitter->model()->index(valg, kBeloeb).data(Qt::ToolTipRole).toString().toStdString(),
              feltskift ? "Tryk F2 for at afslutte valg" : "Tryk F2 eller Enter for at afslutte valg");
    if (!feltskift) return;
    ASSERT_TRUE(g.SetCurrent(beloeb, kBeloeb));
    gitter->setFocus();
    Koer(0);
    Tast("1234");
    Tryk(Qt::Key_Return);
    EXPECT_EQ(g.Amount(beloeb, kBeloeb), 1234);
    EXPECT_EQ(g.CurrentRow(), beloeb + 1) << "Enter did not go one row down";
    EXPECT_EQ(g.CurrentCol(), kBeloeb);
    EXPECT_FALSE(g.IsEditing());
  });
}

INSTANTIATE_TEST_SUITE_P(Feltskift, UdlandsfradragFeltskift, ::testing::Bool());

}  // namespace
}  // namespace quarel::e2e
