// The bank accounts' window through the accounting module's start-up on a real customer file: an account
// typed with keys from the menu bar's "&Bankmellemværender", its interest typed in the window behind
// "R&enter...", and the part-year window of its net interest.

#include <QApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "accounting/capital_items.h"
#include "accounting/pr_block.h"
#include "accounting/windows/bank_vindue.h"
#include "accounting/windows/ind_liste_vindue.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "pr_e2e.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

class BankVindue : public PRModulE2E {
 protected:
  void SetUp() override {
    PRModulE2E::SetUp();
    // A couple: the share column shows.
    SkrivKunde(1);
  }
  accounting::windows::TfIndListe& AabnBank() {
    QAction* bank = MenupunktI(*pr->Hovedvindue().menuBar(), {"Rediger", "Bankmellemværender"});
    EXPECT_NE(bank, nullptr);
    EXPECT_TRUE(bank->isEnabled());
    Udloes(*bank);
    EXPECT_TRUE(VentTil("the bank accounts' list open", [this] { return Aaben() != nullptr; }));
    return *Aaben();
  }
  std::unique_ptr<accounting::TBankMlmObj> GemtKonto(int a) {
    const auto blok = accounting::LaesPRKundeBlok(Fil());
    if (blok == nullptr || !blok->GetRKunde().BankMlmListe || blok->GetRKunde().BankMlmListe->Count() <= a)
      return std::make_unique<accounting::TBankMlmObj>();
    return base::CloneAs(blok->GetRKunde().BankMlmListe->ItemAs<accounting::TBankMlmObj>(a));
  }
};

TEST_F(BankVindue, AnAccountTypedWithKeysAndItsInterestAreInTheFile) {
  StartPR();
  accounting::windows::TfIndListe& v = AabnBank();
  EXPECT_EQ(v.mdiArea(), pr->Hovedvindue().Area());
  EXPECT_EQ(v.size(), QSize(730, 480));
  EXPECT_EQ(v.windowTitle().toStdString(), "Bankmellemværender");
  ASSERT_TRUE(VentTil("the focus in the lines", [&v] { return v.InputView().hasFocus(); }));

  // Text, share and type passed, this year's and last year's balance and net interest.
  Tast("Lønkonto");
  Tryk(Qt::Key_Return);
  Tryk(Qt::Key_Return);
  ASSERT_EQ(v.Model().Input().CurrentCol(), 2);
  Tryk(Qt::Key_Return);
  Tast("25000");
  Tryk(Qt::Key_Return);
  Tast("20000");
  Tryk(Qt::Key_Return);
  Tast("150");
  Tryk(Qt::Key_Return);
  Foto("bankmellemvaerender");
  {
    const auto gemt = GemtKonto(1);
    const accounting::TBankMlmObj& k = *gemt;
    EXPECT_EQ(k.Tekst, "Lønkonto");
    EXPECT_EQ(k.FType, 1);
    EXPECT_EQ(k.Andel1, 100);
    EXPECT_EQ(k.Formue[1], 25000);
    EXPECT_EQ(k.Formue[2], 20000);
    EXPECT_EQ(k.NettoRente[1], 150);
    EXPECT_EQ(k.RenteSpecBool, 0);
  }
  EXPECT_EQ(v.Model().Sum().Amount(1, 2), 5000);

  // "R&enter...": this year's income and expense typed, OK.
  haand.Goer("Bankmellemværender renter", [](QWidget& d) {
    EXPECT_EQ(d.size(), QSize(730, 480));
    auto* gitter = d.findChild<ui::GridView*>(QStringLiteral("InputTable1"));
    ASSERT_NE(gitter, nullptr);
    gitter->setFocus();
    ASSERT_TRUE(E2E::VentTil("the focus in the interest's lines", [gitter] { return gitter->hasFocus(); }));
    for (const char* navn : {"ClearBtn", "ClearAllBtn"}) {
      auto* b = d.findChild<QPushButton*>(QString::fromLatin1(navn));
      ASSERT_NE(b, nullptr) << navn;
      EXPECT_TRUE(b->isVisible()) << navn;
    }
    auto* indsaet = d.findChild<QPushButton*>(QStringLiteral("InsBtn"));
    EXPECT_TRUE(indsaet == nullptr || !indsaet->isVisible());
    E2E::Tast("1000");
    E2E::Tryk(Qt::Key_Return);
    E2E::Tast("300");
    E2E::Tryk(Qt::Key_Return);
    Foto("bankmellemvaerender_renter");
    Knap(d, "OK")->click();
  });
  auto* renter = v.findChild<QPushButton*>(QStringLiteral("RenteBtn"));
  ASSERT_NE(renter, nullptr);
  EXPECT_EQ(renter->text().toStdString(), "R&enter...");
  renter->click();
  ASSERT_TRUE(VentPaaSvar("Bankmellemværender renter"));
  EXPECT_TRUE(haand.HarSet("Bankmellemværender renter"));
  {
    const auto gemt = GemtKonto(1);
    const accounting::TBankMlmObj& k = *gemt;
    EXPECT_EQ(k.RenteSpecBool, 1);
    EXPECT_EQ(k.BankRntObj->Indtaegt[1], 1000);
    EXPECT_EQ(k.BankRntObj->Udgift[1], 300);
    EXPECT_EQ(k.NettoRente[1], 700);
  }
  // Back in the bank window: the net interest locked, the return's income and expense in the sums.
  EXPECT_FALSE(v.Model().Input().Editable(1, 5));
  EXPECT_EQ(v.Model().Sum().Amount(1, 4), 1000);
  EXPECT_EQ(v.Model().Sum().Amount(1, 5), 300);
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

// A student loan's positive net interest is told as soon as it is typed, and the cursor stays on it; in the
// interest window Enter from the last column goes on at the first cell from column 1 that takes a figure: past
// the account number and the student loan's interest income, which are locked.
TEST_F(BankVindue, AStudentLoansPositiveInterestIsToldAtOnceAndTheInterestWindowsEnterGoesOnAtItsFirstOpenCell) {
  StartPR();
  accounting::windows::TfIndListe& v = AabnBank();
  ASSERT_TRUE(VentTil("the focus in the lines", [&v] { return v.InputView().hasFocus(); }));
  haand.Svar("skal renteudgiften angives negativt", "OK");
  Tast("SU-lån");
  Tryk(Qt::Key_Return);
  Tryk(Qt::Key_Return);
  Tast("2");
  Tryk(Qt::Key_Return);
  Tryk(Qt::Key_Return);
  Tryk(Qt::Key_Return);
  ASSERT_EQ(v.Model().Input().CurrentCol(), 5);
  Tast("300");
  Tryk(Qt::Key_Return);
  ASSERT_TRUE(VentPaaSvar("skal renteudgiften angives negativt"));
  EXPECT_TRUE(VentTil("the cursor kept on the net interest",
                      [&v] { return v.Model().Input().CurrentCol() == 5 && v.InputView().hasFocus(); }));
  EXPECT_EQ(GemtKonto(1)->NettoRente[1], 300);
  // Typed as an expense it passes.
  Tast("-300");
  Tryk(Qt::Key_Return);
  // On to last year's net interest: the part-year column never shows.
  EXPECT_TRUE(VentTil("the cursor on last year's net interest", [&v] { return v.Model().Input().CurrentCol() == 7; }));
  EXPECT_EQ(v.Model().Input().CurrentCol(), 7);
  EXPECT_EQ(GemtKonto(1)->NettoRente[1], -300);

  int kolonne = -1;
  haand.Goer("Bankmellemværender renter", [&kolonne](QWidget& d) {
    auto* gitter = d.findChild<ui::GridView*>(QStringLiteral("InputTable1"));
    ASSERT_NE(gitter, nullptr);
    gitter->setFocus();
    ASSERT_TRUE(E2E::VentTil("the focus in the interest's lines", [gitter] { return gitter->hasFocus(); }));
    // On to the last shown column (the note's box) with the arrow keys.
    int sidste = gitter->Grid().ColCount() - 1;
    while (sidste > 0 && gitter->Grid().ColumnHidden(sidste)) --sidste;
    for (int i = 0; i < 10 && gitter->Grid().CurrentCol() != sidste; ++i) E2E::Tryk(Qt::Key_Right);
    ASSERT_EQ(gitter->Grid().CurrentCol(), sidste);
    E2E::Tryk(Qt::Key_Return);
    kolonne = gitter->Grid().CurrentCol();
    Knap(d, "OK")->click();
  });
  v.findChild<QPushButton*>(QStringLiteral("RenteBtn"))->click();
  ASSERT_TRUE(VentPaaSvar("Bankmellemværender renter"));
  EXPECT_EQ(kolonne, 3);
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

TEST_F(BankVindue, ThePartYearWindowOfAnAccountsNetInterestKeepsItsSettingsByOk) {
  StartPR();
  accounting::windows::TfIndListe& v = AabnBank();
  ASSERT_TRUE(VentTil("the focus in the lines", [&v] { return v.InputView().hasFocus(); }));
  Tast("Opsparing");
  Tryk(Qt::Key_Return);
  // The part-year column never shows; its action is in place behind it.
  EXPECT_TRUE(v.Model().Input().ColumnHidden(6));
  haand.Goer("Delår", [](QWidget& d) {
    auto* dlg = dynamic_cast<accounting::windows::TfDelAar*>(&d);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(d.size(), QSize(730, 480));
    ui::GridView& gitter = dlg->InputView();
    gitter.setFocus();
    ASSERT_TRUE(E2E::VentTil("the focus in the part year's lines", [&gitter] { return gitter.hasFocus(); }));
    ASSERT_EQ(dlg->Model().Input().CurrentCol(), 2);
    E2E::Tast("3");
    E2E::Tryk(Qt::Key_Return);
    Foto("delaar");
    EXPECT_FALSE(dlg->Model().Input().Editable(1, 3));
    Knap(d, "OK")->click();
  });
  v.Model().KoerAndenHandling(1);
  ASSERT_TRUE(VentPaaSvar("Delår"));
  EXPECT_TRUE(haand.HarSet("Delår"));
  auto& konto = dynamic_cast<accounting::TBankMlmObj&>(v.Model().Linje(1));
  EXPECT_EQ(konto.GetDelAar(1).InputPrincip, 3);
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

}  // namespace
}  // namespace quarel::e2e
