// The receivables' and the other debt's windows through the accounting module's own start-up on a real customer
// file: each from the menu bar, a line typed with keys and read back from the file, the debt's sums negated, and
// the buttons that open the private consumption and the untaxed income beside them.

#include <QApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>

#include "accounting/capital_items.h"
#include "accounting/pr_block.h"
#include "accounting/windows/ind_liste_vindue.h"
#include "accounting/windows/pr_main_form.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "pr_e2e.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

// The fixture writes the customer file but does not start the module. Each test calls StartPR
// itself before Aabn, which works on the running main window, and this leaves a test room to
// change the customer in memory between the two.
class TilgodeGaeldVindue : public PRModulE2E {
 protected:
  void SetUp() override {
    PRModulE2E::SetUp();
    SkrivKunde(1);  // a couple: the share column shows
  }
  // Opens the window of the menu item; none when it did not open.
  accounting::windows::TfIndListe* Aabn(const std::string& punkt, const std::string& titel) {
    accounting::windows::TMainForm& h = pr->Hovedvindue();
    QAction* a = MenupunktI(*h.menuBar(), {"Rediger", punkt});
    EXPECT_NE(a, nullptr) << punkt;
    EXPECT_TRUE(a != nullptr && a->isEnabled()) << punkt;
    // The EXPECT checks above record a failure without leaving the method, so a missing menu item
    // still has to be kept from being dereferenced here.
    if (a != nullptr) Udloes(*a);
    accounting::windows::TfIndListe* v = nullptr;
    // The cast gives null while another kind of window, or none, is active, so it is tested before
    // the title and the focus. The focus in the input table is part of the condition because the
    // tests type right after this returns.
    EXPECT_TRUE(VentPaa([&] {
      v = dynamic_cast<accounting::windows::TfIndListe*>(h.Area()->activeSubWindow());
      return v != nullptr && v->windowTitle().toStdString() == titel && v->InputView().hasFocus();
    })) << titel;
    return v;
  }
  // Ends each text with Return and names no cell, so the texts must come in the order in which
  // Return moves through the line's cells.
  static void Felter(std::initializer_list<const char*> felter) {
    for (const char* felt : felter) {
      Tast(felt);
      Tryk(Qt::Key_Return);
    }
  }
  // Reads the file afresh and returns a reference into the block it hands to the caller, so blok
  // must outlive every use of the line. A file with one typed line counts 2, since index 0 holds
  // an entry that is not a typed line; the typed one is at index 1.
  const accounting::TDivKapObj& GemtLinje(std::unique_ptr<accounting::TPrvdPRKundeObj>& blok, bool gaeld) {
    blok = accounting::LaesPRKundeBlok(Fil());
    EXPECT_NE(blok, nullptr);
    const base::TObjList& l = gaeld ? *blok->GetRKunde().DivGaeldListe : *blok->GetRKunde().TilgodeListe;
    EXPECT_EQ(l.Count(), 2);
    return l.ItemAs<accounting::TDivKapObj>(1);
  }
};

TEST_F(TilgodeGaeldVindue, AReceivableTypedFromTheMenuBarIsInTheFileAndPrivatforbrugOpensItsWindow) {
  StartPR();
  accounting::windows::TfIndListe* vindue =
      Aabn("Tilgodehavender i øvrigt", "Tilgodehavender i øvrigt (anden kapitalindkomst)");
  ASSERT_NE(vindue, nullptr);
  accounting::windows::TfIndListe& v = *vindue;
  EXPECT_EQ(v.size(), QSize(730, 480));
  // Text, share, principle, ultimo, primo, this year's interest.
  Felter({"Lån til søn", "60", "2", "10000", "4000", "300"});
  Foto("tilgodehavender");
  {
    // The test has neither closed the window nor asked for a save at this point, so finding the
    // line here shows that typing alone brings it into the file.
    std::unique_ptr<accounting::TPrvdPRKundeObj> blok;
    const auto& l = GemtLinje(blok, false);
    EXPECT_EQ(std::tuple(l.Tekst, l.Andel1, l.Princip, l.Tal[1], l.Tal[2], l.Rente[1]),
              std::tuple(std::string("Lån til søn"), std::uint8_t{60}, std::uint8_t{2}, 10'000.0, 4'000.0, 300.0));
  }
  // Column 2 is ultimo less primo, 10,000 - 4,000 = 6,000: the full difference, not the 60 % share
  // typed on the line.
  EXPECT_EQ(v.Model().Sum().Amount(1, 2), 6'000);
  EXPECT_EQ(v.Model().Sum().Amount(1, 4), 300);

  auto* forbrug = v.findChild<QPushButton*>(QStringLiteral("ForbrugBtn"));
  ASSERT_NE(forbrug, nullptr);
  EXPECT_EQ(forbrug->text().toStdString(), "&Privatforbrug...");
  forbrug->click();
  accounting::windows::TfIndListe* aabnet = nullptr;
  // The receivables' window has the same type and may still be the active one just after the
  // click, hence the comparison with &v.
  ASSERT_TRUE(VentPaa([&] {
    aabnet = dynamic_cast<accounting::windows::TfIndListe*>(pr->Hovedvindue().Area()->activeSubWindow());
    return aabnet != nullptr && aabnet != &v && aabnet->InputView().hasFocus();
  }));
  EXPECT_EQ(aabnet->windowTitle().toStdString(), "Privatforbrug (større privatforbrugsposter)");
  // Beside it, the receivables' window stays open.
  EXPECT_TRUE(v.isVisible());
  Foto("tilgodehavender_privatforbrug");
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

TEST_F(TilgodeGaeldVindue, ADebtTypedFromTheMenuBarIsInTheFileWithItsSumsNegatedAndUbeskattetOpensItsWindow) {
  StartPR();
  accounting::windows::TfIndListe* vindue = Aabn("Gæld i øvrigt", "Gæld i øvrigt (anden gæld)");
  ASSERT_NE(vindue, nullptr);
  accounting::windows::TfIndListe& v = *vindue;
  // Text, share, type, ultimo, primo.
  Felter({"Lån hos forældre", "100", "1", "100000", "80000"});
  Foto("gaeld_i_oevrigt");
  {
    std::unique_ptr<accounting::TPrvdPRKundeObj> blok;
    const auto& l = GemtLinje(blok, true);
    // The file keeps the debt's amounts positive as typed; only the sums checked below carry the
    // minus sign.
    EXPECT_EQ(std::tuple(l.Tekst, l.FType, l.Tal[1], l.Tal[2]),
              std::tuple(std::string("Lån hos forældre"), std::uint8_t{1}, 100'000.0, 80'000.0));
  }
  std::vector<double> sum;
  // Columns 1 to 3 are primo, the year's movement and ultimo: 80,000 + 20,000 = 100,000, each with
  // its sign turned.
  for (int c = 1; c <= 3; ++c) sum.push_back(v.Model().Sum().Amount(1, c));
  EXPECT_EQ(sum, (std::vector<double>{-80'000, -20'000, -100'000}));

  auto* ubeskattet = v.findChild<QPushButton*>(QStringLiteral("EjSkatBtn"));
  ASSERT_NE(ubeskattet, nullptr);
  ubeskattet->click();
  accounting::windows::TfIndListe* aabnet = nullptr;
  ASSERT_TRUE(VentPaa([&] {
    aabnet = dynamic_cast<accounting::windows::TfIndListe*>(pr->Hovedvindue().Area()->activeSubWindow());
    return aabnet != nullptr && aabnet != &v;
  }));
  EXPECT_EQ(aabnet->windowTitle().toStdString(), "Ubeskattet indkomst");
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

TEST_F(TilgodeGaeldVindue, TheDeleteButtonIsOffOnTheBusinessCurrentAccountLineAndOnElsewhere) {
  StartPR();
  accounting::windows::TMainForm& h = pr->Hovedvindue();
  // This flag and the list below are set before Aabn, so the window opens on them.
  h.Model().Kontekst().KundeHarVirk = true;
  auto& liste = h.Model().Kunde().TilgodeListe;
  liste = std::make_unique<base::TObjList>();
  // An empty entry takes index 0, so the lines added in the loop start at index 1, matching grid
  // row 1.
  liste->Add(std::make_unique<accounting::TDivKapObj>());
  // The order matters: the line with Id 1 lands in row 1 and the one with Id 0 in row 2.
  for (std::uint8_t id : {1, 0}) {
    auto l = std::make_unique<accounting::TDivKapObj>();
    l->Tekst = id != 0 ? "Mellemregningskonto" : "Lån til søn";
    l->Tal[1] = 1'000;
    l->Id = id;
    liste->Add(std::move(l));
  }
  accounting::windows::TfIndListe* vindue =
      Aabn("Tilgodehavender i øvrigt", "Tilgodehavender i øvrigt (anden kapitalindkomst)");
  ASSERT_NE(vindue, nullptr);
  auto* slet = vindue->findChild<QPushButton*>(QStringLiteral("DelBtn"));
  ASSERT_NE(slet, nullptr);
  // The window opens on the current account line, so the button must be off before a key is
  // pressed.
  EXPECT_EQ(vindue->Model().Input().CurrentRow(), 1);
  EXPECT_FALSE(slet->isEnabled());
  Tryk(Qt::Key_Down);
  EXPECT_TRUE(slet->isEnabled());
  // Going back up shows that the button follows the current row both ways and does not stay on
  // once enabled.
  Tryk(Qt::Key_Up);
  EXPECT_FALSE(slet->isEnabled());
  Foto("tilgodehavender_mellemregning");
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

}  // namespace
}  // namespace quarel::e2e
