// The mortgage debt window through the accounting module's own start-up on a real customer file:
// "&Prioritetsgæld" from the menu bar, a loan typed with keys in the file, and a part of every loan typed in
// the window its button opens, in the file after OK.

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QToolTip>

#include "accounting/loan_items.h"
#include "accounting/pr_block.h"
#include "accounting/settings.h"
#include "accounting/shell/pr_hoved.h"
#include "accounting/shell/pr_settings.h"
#include "accounting/windows/ind_liste_vindue.h"
#include "accounting/windows/pr_main_form.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "pr_e2e.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

class PrioritetVindue : public PRModulE2E {
 protected:
  void SetUp() override {
    PRModulE2E::SetUp();
    SkrivKunde(1);
  }
  const accounting::TPrioritetObj& GemtLaan(std::unique_ptr<accounting::TPrvdPRKundeObj>& blok) {
    blok = accounting::LaesPRKundeBlok(Fil());
    EXPECT_NE(blok, nullptr);
    const base::TObjList& l = *blok->GetRKunde().PrioritetsListe;
    EXPECT_EQ(l.Count(), 2);
    return l.ItemAs<accounting::TPrioritetObj>(1);
  }
  // The tip dialog's lines and whether its check box shows, once it has come.
  struct Tip {
    std::vector<std::string> linjer;
    bool afkrydsning = true;
  };
  void LaesTip(Tip& tip, const char* foto) {
    haand.Goer("Vis...", [&tip, foto](QWidget& d) {
      auto* liste = d.findChild<QListWidget*>();
      ASSERT_NE(liste, nullptr);
      for (int i = 0; i < liste->count(); ++i) tip.linjer.push_back(liste->item(i)->text().toStdString());
      if (auto* boks = d.findChild<QCheckBox*>()) tip.afkrydsning = boks->isVisible();
      Foto(foto);
      Knap(d, "OK")->click();
    });
  }
};

TEST_F(PrioritetVindue, ALoanTypedFromTheMenuBarAndItsRaisingTypedInItsWindowAreInTheFile) {
  StartPR();
  accounting::windows::TMainForm& h = pr->Hovedvindue();
  QAction* prioritet = MenupunktI(*h.menuBar(), {"Rediger", "Prioritetsgæld"});
  ASSERT_NE(prioritet, nullptr);
  ASSERT_TRUE(prioritet->isEnabled());
  Udloes(*prioritet);
  ASSERT_TRUE(VentTil("the mortgages' list open", [this] { return Aaben() != nullptr; }));
  accounting::windows::TfIndListe& v = *Aaben();
  EXPECT_EQ(v.windowTitle().toStdString(), "Prioritetsgæld");
  EXPECT_EQ(v.size(), QSize(730, 480));
  ASSERT_TRUE(VentTil("the focus in the lines", [&v] { return v.InputView().hasFocus(); }));

  // Text, share, type 2, debt at the end and at the start of the year.
  for (const char* felt : {"Pantebrev", "100", "2", "500000", "480000"}) {
    Tast(felt);
    Tryk(Qt::Key_Return);
  }
  auto* kredit = v.findChild<QPushButton*>(QStringLiteral("KreditBtn"));
  ASSERT_NE(kredit, nullptr);
  EXPECT_FALSE(kredit->isEnabled());
  Foto("prioritetsgaeld");
  {
    std::unique_ptr<accounting::TPrvdPRKundeObj> blok;
    const auto& l = GemtLaan(blok);
    EXPECT_EQ(std::tuple(l.Tekst, l.FType, l.Formue[1], l.Formue[2]),
              std::tuple(std::string("Pantebrev"), std::uint8_t{2}, 500'000.0, 480'000.0));
  }

  // The raising window from its button: this year's nominal amount typed, OK.
  haand.Goer("Prioritetsgæld låneoptagelse", [](QWidget& dlg) {
    EXPECT_EQ(dlg.size(), QSize(730, 480));
    auto* modal = dynamic_cast<accounting::windows::TfIndModal*>(&dlg);
    ASSERT_NE(modal, nullptr);
    ASSERT_TRUE(VentTil("the focus in the window's lines", [modal] { return modal->InputView().hasFocus(); }));
    modal->Model().Input().SetCurrent(1, 1);
    Tast("100000");
    Tryk(Qt::Key_Return);
    Foto("prioritetsgaeld_laaneoptagelse");
    QAbstractButton* ok = Knap(dlg, "OK");
    ASSERT_NE(ok, nullptr);
    ok->click();
  });
  auto* optag = v.findChild<QPushButton*>(QStringLiteral("OptagBtn"));
  ASSERT_NE(optag, nullptr);
  optag->click();
  EXPECT_TRUE(VentPaaSvar("Prioritetsgæld låneoptagelse"));
  EXPECT_TRUE(haand.HarSet("Prioritetsgæld låneoptagelse"));
  {
    std::unique_ptr<accounting::TPrvdPRKundeObj> blok;
    const auto& l = GemtLaan(blok);
    EXPECT_EQ(l.OptagSpecBool, 1);
    EXPECT_EQ(l.OptagObj->NomBelob[1], 100'000);
    // Raised this year: no debt at the start of the year.
    EXPECT_EQ(l.Formue[2], 0);
  }
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

TEST_F(PrioritetVindue, AQuotationTypedWithADecimalCommaGivesTheMarketValueAndBothWindowsShowTheirTips) {
  StartPR();
  accounting::PRIndstillinger()->Get<accounting::TBooleanSetting>("VisHint").SetValue(true);
  Tip liste, kurs;
  LaesTip(liste, "prioritetsgaeld_tip");
  accounting::windows::TMainForm& h = pr->Hovedvindue();
  QAction* prioritet = MenupunktI(*h.menuBar(), {"Rediger", "Prioritetsgæld"});
  ASSERT_NE(prioritet, nullptr);
  Udloes(*prioritet);
  ASSERT_TRUE(VentTil("the mortgages' list open", [this] { return Aaben() != nullptr; }));
  ASSERT_TRUE(VentPaaSvar("Vis..."));
  ASSERT_FALSE(liste.linjer.empty());
  EXPECT_EQ(liste.linjer[0], "INDTASTNINGSTIPS Prioritetsgæld");
  EXPECT_FALSE(liste.afkrydsning);
  accounting::windows::TfIndListe& v = *Aaben();
  ASSERT_TRUE(VentTil("the focus in the lines", [&v] { return v.InputView().hasFocus(); }));
  for (const char* felt : {"Nykredit", "100", "1"}) {
    Tast(felt);
    Tryk(Qt::Key_Return);
  }

  // The market value: principle 1, residual debt and a quotation typed with a comma, OK. Its tip comes first.
  LaesTip(kurs, "prioritetsgaeld_kursvaerdi_tip");
  haand.Goer("Prioritetsgæld kursværdi", [&kurs](QWidget& dlg) {
    auto* modal = dynamic_cast<accounting::windows::TfIndModal*>(&dlg);
    ASSERT_NE(modal, nullptr);
    ASSERT_TRUE(VentTil("the tip read and the market value's window on top",
                        [&kurs, &dlg] { return !kurs.linjer.empty() && QApplication::activeModalWidget() == &dlg; }));
    ASSERT_TRUE(VentTil("the focus in the window's lines", [modal] { return modal->InputView().hasFocus(); }));
    for (auto [kolonne, tekst] : {std::pair(1, "1"), std::pair(3, "1000000"), std::pair(4, "98,5")}) {
      modal->Model().Input().SetCurrent(1, kolonne);
      Tast(tekst);
      Tryk(Qt::Key_Return);
    }
    EXPECT_EQ(modal->Model().Input().Text(1, 4).substr(0, 7), "98,5000");
    Foto("prioritetsgaeld_kursvaerdi");
    Knap(dlg, "OK")->click();
  });
  auto* knap = v.findChild<QPushButton*>(QStringLiteral("KursBtn"));
  ASSERT_NE(knap, nullptr);
  knap->click();
  ASSERT_TRUE(VentPaaSvar("Prioritetsgæld kursværdi"));
  EXPECT_TRUE(haand.HarSet("Prioritetsgæld kursværdi"));
  ASSERT_GE(kurs.linjer.size(), 2u);
  EXPECT_EQ(kurs.linjer[0], "INDTASTNINGSTIPS Prioritetsgæld kursværdi");
  EXPECT_EQ(kurs.linjer[1], "Indtast restgæld");
  EXPECT_FALSE(kurs.afkrydsning);
  {
    std::unique_ptr<accounting::TPrvdPRKundeObj> blok;
    const auto& l = GemtLaan(blok);
    EXPECT_EQ(l.KursSpecBool, 1);
    EXPECT_EQ(l.KursObj->Princip, 1);
    EXPECT_EQ(l.KursObj->Kurs[1], 98.5);
    EXPECT_EQ(l.KursObj->KursValue[1], 985'000);
  }
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

// What a loan's cells cannot take is refused as it is typed, with the beep and the tooltip of a refused key, and
// the figures typed before it stand and are kept by Enter: a tenth digit in last year's interest and in the
// nominal amount raised, a ninth after a minus in this year's interest, a minus in the debt and in the market
// value's quotation. A quotation above the highest is refused at Enter and stays in its cell to be mended.
TEST_F(PrioritetVindue, ALoansCellsTakeWhatTheirLineAllowsAsTypedAndARefusedQuotationStaysToBeMended) {
  StartPR();
  accounting::windows::TfIndListe& v = AabnListe({"Rediger", "Prioritetsgæld"});
  for (const char* felt : {"Nykredit", "100", "1"}) {
    Tast(felt);
    Tryk(Qt::Key_Return);
  }
  struct Tastet {
    int kolonne;
    const char* tegn;
    const char* beholdt;  // the editor's text once every key was typed
    const char* besked;   // part of the tooltip of the refused key
  };
  // Typed into the cell in front, each Enter kept what stands and no box came.
  const auto tast = [this](ui::GridModel& g, const Tastet& t) {
    const std::string hvor = std::to_string(t.kolonne) + " '" + t.tegn + "'";
    ASSERT_TRUE(g.SetCurrent(1, t.kolonne)) << hvor;
    QToolTip::hideText();
    const std::size_t foer = haand.Set().size();
    Tast(t.tegn);
    EXPECT_TRUE(g.IsEditing()) << hvor;
    EXPECT_EQ(g.EditText(), t.beholdt) << hvor;
    EXPECT_NE(QToolTip::text().toStdString().find(t.besked), std::string::npos)
        << hvor << ": " << QToolTip::text().toStdString();
    Tryk(Qt::Key_Return);
    EXPECT_FALSE(g.IsEditing()) << hvor;
    EXPECT_EQ(haand.Set().size(), foer) << hvor << ": " << SeteDialoger(haand);
  };
  ui::GridModel& g = v.Model().Input();
  ASSERT_EQ(g.Text(0, 6), "Sidste år\nrenteudgift");
  for (const Tastet& t : {Tastet{6, "1234567890", "123456789", "Beløbet 1.234.567.890 er for stort"},
                          Tastet{5, "-123456789", "-12345678", "Et beløb kan mindst være -99.999.999"},
                          Tastet{3, "-5", "5", "negativt"}})
    tast(g, t);
  Foto("prioritetsgaeld_tiende_ciffer");
  {
    std::unique_ptr<accounting::TPrvdPRKundeObj> blok;
    const auto& l = GemtLaan(blok);
    EXPECT_EQ(std::tuple(l.Rente[2], l.Rente[1], l.Formue[1]), std::tuple(123'456'789.0, -12'345'678.0, 5.0));
  }

  haand.Goer("Prioritetsgæld låneoptagelse", [&tast](QWidget& dlg) {
    auto* modal = dynamic_cast<accounting::windows::TfIndModal*>(&dlg);
    ASSERT_NE(modal, nullptr);
    ASSERT_TRUE(VentTil("the focus in the window's lines", [modal] { return modal->InputView().hasFocus(); }));
    tast(modal->Model().Input(), {1, "1234567890", "123456789", "Et beløb kan højst være 999.999.999"});
    Knap(dlg, "OK")->click();
  });
  v.findChild<QPushButton*>(QStringLiteral("OptagBtn"))->click();
  ASSERT_TRUE(VentPaaSvar("Prioritetsgæld låneoptagelse"));
  {
    std::unique_ptr<accounting::TPrvdPRKundeObj> blok;
    EXPECT_EQ(GemtLaan(blok).OptagObj->NomBelob[1], 123'456'789);
  }

  // The market value: principle 1 and a residual debt, then the quotation.
  const std::string hoejst = "Feltet skal indeholde et tal fra 0 til 99.999,9999, med decimalkomma.";
  haand.Svar(hoejst, "OK");
  haand.Goer("Prioritetsgæld kursværdi", [&tast, &hoejst, this](QWidget& dlg) {
    auto* modal = dynamic_cast<accounting::windows::TfIndModal*>(&dlg);
    ASSERT_NE(modal, nullptr);
    ASSERT_TRUE(VentTil("the focus in the window's lines", [modal] { return modal->InputView().hasFocus(); }));
    ui::GridModel& k = modal->Model().Input();
    for (auto [kolonne, tekst] : {std::pair(1, "1"), std::pair(3, "1000000")}) {
      k.SetCurrent(1, kolonne);
      Tast(tekst);
      Tryk(Qt::Key_Return);
    }
    tast(k, {4, "-5", "5", "negativt"});
    EXPECT_EQ(k.Text(1, 4), "5,0000");
    // Above the highest: told at Enter, and the editor keeps what was typed until it is mended.
    ASSERT_TRUE(k.SetCurrent(1, 4));
    Tast("123456");
    Tryk(Qt::Key_Return);
    ASSERT_TRUE(VentPaaSvar(hoejst));
    EXPECT_TRUE(k.IsEditing());
    EXPECT_EQ(k.EditText(), "123456");
    EXPECT_EQ(std::pair(k.CurrentRow(), k.CurrentCol()), std::pair(1, 4));
    Foto("prioritetsgaeld_kurs_holdt");
    EXPECT_TRUE(VentTil("the editor with the keys back", [modal] {
      return QApplication::focusWidget() != nullptr && modal->InputView().isAncestorOf(QApplication::focusWidget());
    }));
    if (k.IsEditing()) {
      Tryk(Qt::Key_Backspace);
      Tryk(Qt::Key_Return);
    }
    EXPECT_FALSE(k.IsEditing());
    EXPECT_EQ(k.Text(1, 4), "12.345,0000");
    Knap(dlg, "OK")->click();
  });
  v.findChild<QPushButton*>(QStringLiteral("KursBtn"))->click();
  ASSERT_TRUE(VentPaaSvar("Prioritetsgæld kursværdi"));
  {
    std::unique_ptr<accounting::TPrvdPRKundeObj> blok;
    EXPECT_EQ(GemtLaan(blok).KursObj->Kurs[1], 12'345);
  }
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(haand.Uventede().empty()) << SeteDialoger(haand);
}

}  // namespace
}  // namespace quarel::e2e
