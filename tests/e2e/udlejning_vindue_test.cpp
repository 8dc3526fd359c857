// The letting window of a property through the accounting module's own start-up on a real customer file: an
// income line, an expense and a basic deduction typed with keys, Tab from table to table, a key typed
// outside the tables going to the table entered last, OK keeping it all in the file, Annuller with No
// taking a change out again, and "Hvad er det?" over the choice of taxation method.

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "accounting/calc/shared.h"
#include "accounting/pr_block.h"
#include "accounting/property_items.h"
#include "accounting/shell/pr_hoved.h"
#include "accounting/windows/balance_undervinduer.h"
#include "accounting/windows/udlejning_vindue.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "pr_e2e.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

using accounting::windows::TfEjdUdl;

class UdlejningVindue : public PRModulE2E {
 protected:
  void SetUp() override {
    PRModulE2E::SetUp();
    SkrivKunde(1);
    StartPR();
    // A summer house in the customer's property list, saved as the property window saves it.
    auto e = std::make_unique<accounting::TEjendomObj>();
    e->Tekst = "Sommerhus";
    e->FType = 3;
    e->Andel1 = 100;
    accounting::PRHoved& hoved = pr->Hovedvindue().Model();
    accounting::TilfoejPost(*hoved.Kunde().EjendomsListe, std::move(e));
    ASSERT_TRUE(hoved.GemPRKunde());
  }
  // The property list's letting check box runs the window, which the hand's rule of the caption answers;
  // returns when it has closed.
  void KoerUdlejning(const std::string& vindue = "Ejendom udlejning Sommerhus") {
    QAction koer;
    QObject::connect(&koer, &QAction::triggered,
                     [this] { accounting::windows::KoerEjendomUdlejning(pr->Hovedvindue(), 1); });
    Udloes(koer);
    ASSERT_TRUE(VentPaaSvar(vindue));
  }
  const accounting::TUdlejObj& Gemt() {
    blok_ = accounting::LaesPRKundeBlok(Fil());
    EXPECT_NE(blok_, nullptr);
    return *blok_->GetRKunde().EjendomsListe->ItemAs<accounting::TEjendomObj>(1).UdlejObj;
  }
  std::unique_ptr<accounting::TPrvdPRKundeObj> blok_;
};

ui::GridView& Gitter(QWidget& d, const char* navn) {
  auto* g = d.findChild<ui::GridView*>(QString::fromLatin1(navn));
  EXPECT_NE(g, nullptr) << navn;
  return *g;
}

// Tab until the grid of that name has the focus (every cell of a line table is passed first). A Tab moves the
// focus while it is handled.
::testing::AssertionResult TabTil(QWidget& d, const char* navn) {
  ui::GridView& g = Gitter(d, navn);
  for (int i = 0; i < 20 && !g.hasFocus(); ++i) E2E::Tryk(Qt::Key_Tab);
  return E2E::VentTil(std::string("the focus in ") + navn, [&g] { return g.hasFocus(); });
}

TEST_F(UdlejningVindue, LinesAndADeductionTypedWithKeysAreInTheFileAfterOk) {
  bool koert = false;
  int kolonne = 0;
  haand.Svar("Bundfradraget kan ikke overstige kr. ", "OK");
  haand.Goer("Ejendom udlejning Sommerhus", [this, &koert, &kolonne](QWidget& d) {
    auto& vindue = dynamic_cast<TfEjdUdl&>(d);
    EXPECT_EQ(vindue.size(), QSize(730, 480));
    ui::GridView& indtaegt = Gitter(d, "InputTable1");
    ASSERT_TRUE(E2E::VentTil("the focus in the income's lines", [&] { return indtaegt.hasFocus(); }));
    E2E::Tast("Leje");
    E2E::Tryk(Qt::Key_Return);
    E2E::Tast("30000");
    E2E::Tryk(Qt::Key_Return);
    ASSERT_TRUE(TabTil(d, "InputTable2"));
    EXPECT_EQ(vindue.Model().Aktuel(), 2);
    E2E::Tast("Forsikring");
    E2E::Tryk(Qt::Key_Return);
    E2E::Tast("2000");
    E2E::Tryk(Qt::Key_Return);
    ASSERT_TRUE(TabTil(d, "UdlejTable"));
    EXPECT_EQ(vindue.Model().Aktuel(), 3);
    // Above the summer house's limit: lowered, with the message.
    E2E::Tast("25000");
    E2E::Tryk(Qt::Key_Return);
    ASSERT_TRUE(
        E2E::VentTil("the deduction lowered", [&] { return vindue.Model().Udlejning().BundFradrag[1] == 20400; }));
    // The message box gone, the table has the focus again.
    ASSERT_TRUE(VentPaaSvar("Bundfradraget kan ikke overstige kr. "));
    d.activateWindow();
    Gitter(d, "UdlejTable").setFocus();
    ASSERT_TRUE(E2E::VentTil("the focus in the deduction's table", [&] { return Gitter(d, "UdlejTable").hasFocus(); }));
    // A key typed on a button goes to the table entered last, into its current cell (row 2: the 40 %).
    E2E::Tryk(Qt::Key_Down);
    ui::GridModel& f = vindue.Model().Fradrag().Input();
    ASSERT_EQ(f.CurrentRow(), 2);
    kolonne = f.CurrentCol();
    auto* bund = d.findChild<QRadioButton*>(QStringLiteral("RBtnBundFradrag"));
    ASSERT_NE(bund, nullptr);
    EXPECT_TRUE(bund->isChecked());
    bund->setFocus();
    ASSERT_TRUE(E2E::VentTil("the focus on the deduction's button", [bund] { return bund->hasFocus(); }));
    E2E::Tast("1");
    E2E::Tryk(Qt::Key_Return);
    EXPECT_TRUE(Gitter(d, "UdlejTable").hasFocus());
    EXPECT_EQ(f.Amount(2, kolonne), 1);
    Foto("udlejning");
    Knap(d, "OK")->click();
    koert = true;
  });
  KoerUdlejning();
  ASSERT_TRUE(koert);
  EXPECT_TRUE(haand.HarSet("Bundfradraget kan ikke overstige kr.          20.400"));
  const accounting::TUdlejObj& u = Gemt();
  ASSERT_EQ(u.IndtaegtList->Count(), 2);
  EXPECT_EQ(u.IndtaegtList->ItemAs<accounting::TUdlejIndtaegtObj>(1).Tekst, "Leje");
  EXPECT_EQ(u.IndtaegtList->ItemAs<accounting::TUdlejIndtaegtObj>(1).Tal[1], 30000);
  ASSERT_EQ(u.UdgiftList->Count(), 2);
  EXPECT_EQ(u.UdgiftList->ItemAs<accounting::TUdlejUdgiftObj>(1).Tekst, "Forsikring");
  EXPECT_EQ(u.UdgiftList->ItemAs<accounting::TUdlejUdgiftObj>(1).Tal[1], 2000);
  EXPECT_EQ(u.BundFradrag[1], 20400);
  EXPECT_EQ(u.RestFradrag[kolonne], 1);
  EXPECT_EQ(u.IndtaegtSum[1], 30000);
  EXPECT_EQ(u.UdgiftSKSum[1], 2000);
}

TEST_F(UdlejningVindue, AnnullerAndNoTakeTheChangeOutOfTheFile) {
  haand.Goer("Ejendom udlejning Sommerhus", [](QWidget& d) {
    ui::GridView& indtaegt = Gitter(d, "InputTable1");
    ASSERT_TRUE(E2E::VentTil("the focus in the income's lines", [&] { return indtaegt.hasFocus(); }));
    E2E::Tast("Garage");
    E2E::Tryk(Qt::Key_Return);
    E2E::Tast("1200");
    E2E::Tryk(Qt::Key_Return);
    Knap(d, "Annuller")->click();
  });
  haand.Svar("Data er ændret. Ønskes ændringerne gemt?", "Nej");
  KoerUdlejning();
  EXPECT_TRUE(haand.HarSet("Data er ændret. Ønskes ændringerne gemt?"));
  const accounting::TUdlejObj& u = Gemt();
  EXPECT_EQ(u.IndtaegtList->Count(), 0);
  EXPECT_EQ(u.IndtaegtSum[1], 0);
}

// "Hvad er det?" over the method's buttons shows their help number; over the result the menu has no such item.
TEST_F(UdlejningVindue, TheMethodsButtonsAnswerWhatIsItAndTheResultDoesNot) {
  haand.Altid("Der findes ingen hjælp til emne", "OK");
  haand.Goer("Ejendom udlejning", [](QWidget& d) {
    Foto("udlejning_hvad_er_det");
    for (const char* knap : {"RBtnBundFradrag", "RBtnUdgifter"}) {
      auto* k = d.findChild<QRadioButton*>(QString::fromLatin1(knap));
      ASSERT_NE(k, nullptr) << knap;
      EXPECT_EQ(HoejreKlik(*k, "Hvad er det?"), (std::vector<std::string>{"-", "Hvad er det?"})) << knap;
    }
    const std::vector<std::string> resultat = HoejreKlik(*Gitter(d, "SumTable").viewport());
    EXPECT_EQ(std::count(resultat.begin(), resultat.end(), "Hvad er det?"), 0);
    EXPECT_EQ(std::count(resultat.begin(), resultat.end(), "Lommeregner"), 0);
    Knap(d, "Annuller")->click();
  });
  KoerUdlejning("Ejendom udlejning");
  EXPECT_EQ(VisteHjaelpeemner(haand), (std::vector<int>{2309, 2309}));
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(haand.Uventede().empty());
}

}  // namespace
}  // namespace quarel::e2e
