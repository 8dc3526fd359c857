// The balance side's cash window and the breakdown lines through the accounting module's own start-up on a
// real customer file: "&Kontant beholdning" from the menu bar, a line typed with keys in the file, the person
// filter of the sums, and the breakdown window of a property's additions run by its opener.

#include <QApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QRadioButton>
#include <cstdlib>
#include <filesystem>

#include "accounting/capital_items.h"
#include "accounting/pr_block.h"
#include "accounting/property_items.h"
#include "accounting/shell/pr_hoved.h"
#include "accounting/windows/balance_undervinduer.h"
#include "accounting/windows/ind_liste_vindue.h"
#include "accounting/windows/pr_main_form.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "pr_e2e.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

class KontantVindue : public PRModulE2E {
 protected:
  void SetUp() override {
    PRModulE2E::SetUp();
    SkrivKunde(1);  // a couple: the share column shows
  }
};

TEST_F(KontantVindue, ACashLineTypedFromTheMenuBarIsInTheFileAndThePersonFilterNamesTheSums) {
  StartPR();
  accounting::windows::TMainForm& h = pr->Hovedvindue();
  QAction* kontant = MenupunktI(*h.menuBar(), {"Rediger", "Kontant beholdning"});
  ASSERT_NE(kontant, nullptr);
  ASSERT_TRUE(kontant->isEnabled());
  Udloes(*kontant);
  ASSERT_TRUE(VentTil("the cash list open", [this] { return Aaben() != nullptr; }));
  accounting::windows::TfIndListe& v = *Aaben();
  EXPECT_EQ(v.windowTitle().toStdString(), "Kontant beholdning");
  EXPECT_EQ(v.size(), QSize(730, 480));
  ASSERT_TRUE(VentTil("the focus in the lines", [&v] { return v.InputView().hasFocus(); }));

  Tast("Kasse");
  Tryk(Qt::Key_Return);
  Tast("60");
  Tryk(Qt::Key_Return);
  Tast("1000");
  Tryk(Qt::Key_Return);
  Tast("400");
  Tryk(Qt::Key_Return);
  Foto("kontant_beholdning");

  const auto blok = accounting::LaesPRKundeBlok(Fil());
  ASSERT_NE(blok, nullptr);
  const base::TObjList& linjer = *blok->GetRKunde().KontantListe;
  ASSERT_EQ(linjer.Count(), 2);
  const auto& l = linjer.ItemAs<accounting::TKontantObj>(1);
  EXPECT_EQ(l.Tekst, "Kasse");
  EXPECT_EQ(l.Andel1, 60);
  EXPECT_EQ(l.Tal[1], 1000);
  EXPECT_EQ(l.Tal[2], 400);

  // "Person 1" names sum column 0 and shows person 1's 60 % of the closing balance.
  EXPECT_EQ(v.Model().Sum().Text(0, 0), "Samlet");
  auto* person1 = v.findChild<QRadioButton*>(QStringLiteral("Person1"));
  ASSERT_NE(person1, nullptr);
  EXPECT_EQ(person1->text().toStdString(), "Person 1");
  person1->click();
  EXPECT_EQ(v.Model().Sum().Text(0, 0), "Person 1");
  EXPECT_EQ(v.Model().Sum().Amount(1, 3), 600);
  Foto("kontant_beholdning_person1");
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

// A share of 150 typed for person 1 is refused with its message and stays in its cell to be mended; cancelled
// there, 1,000 at the year's end stays person 1's alone in the file and in the sums, never 1,500 against -500.
TEST_F(KontantVindue, AShareAbove100TypedIsRefusedWithItsMessage) {
  // Kept beside the pictures, for a look by hand.
  if (const char* foto = std::getenv("QUAREL_E2E_FOTO"))
    std::filesystem::copy_file(Fil(), std::string(foto) + "/kunde_par.4D1",
                               std::filesystem::copy_options::overwrite_existing);
  StartPR();
  accounting::windows::TMainForm& h = pr->Hovedvindue();
  QAction* kontant = MenupunktI(*h.menuBar(), {"Rediger", "Kontant beholdning"});
  ASSERT_NE(kontant, nullptr);
  Udloes(*kontant);
  ASSERT_TRUE(VentTil("the cash list open", [this] { return Aaben() != nullptr; }));
  accounting::windows::TfIndListe& v = *Aaben();
  ASSERT_TRUE(VentTil("the focus in the lines", [&v] { return v.InputView().hasFocus(); }));
  haand.Svar("Andel person 1 (%) skal være mellem 0 og 100", "OK");
  Tast("Kasse");
  Tryk(Qt::Key_Return);
  Tast("150");
  Tryk(Qt::Key_Return);
  ASSERT_TRUE(VentPaaSvar("Andel person 1 (%) skal være mellem 0 og 100"));
  EXPECT_TRUE(haand.HarSet("Andel person 1 (%) skal være mellem 0 og 100"));
  ui::GridModel& g = v.Model().Input();
  EXPECT_TRUE(g.IsEditing() && g.EditText() == "150") << "the refused share left its cell";
  ASSERT_TRUE(VentTil("the editor with the keys back", [&v] {
    return QApplication::focusWidget() != nullptr && v.InputView().isAncestorOf(QApplication::focusWidget());
  }));
  Tryk(Qt::Key_Escape);
  EXPECT_FALSE(g.IsEditing());
  Tryk(Qt::Key_Return);
  ASSERT_EQ(g.CurrentCol(), 2);
  Tast("1000");
  Tryk(Qt::Key_Return);
  const auto blok = accounting::LaesPRKundeBlok(Fil());
  ASSERT_NE(blok, nullptr);
  const auto& l = blok->GetRKunde().KontantListe->ItemAs<accounting::TKontantObj>(1);
  EXPECT_EQ(l.Andel1, 100);
  EXPECT_EQ(l.Tal[1], 1000);
  v.findChild<QRadioButton*>(QStringLiteral("Person2"))->click();
  EXPECT_EQ(v.Model().Sum().Amount(1, 3), 0);
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

TEST_F(KontantVindue, ALineTypedInAPropertysBreakdownMakesUpItsAdditionsInTheFile) {
  StartPR();
  accounting::windows::TMainForm& h = pr->Hovedvindue();
  auto& ejendomme = *h.Model().Kunde().EjendomsListe;
  ejendomme.Add(std::make_unique<accounting::TEjendomObj>());
  auto ejd = std::make_unique<accounting::TEjendomObj>();
  ejd->Tekst = "Villa";
  ejd->Andel1 = 100;
  // The acquisition window marks the additions specified before it opens the lines.
  ejd->AnskSalgObj->SpecBool = 1;
  ejd->AnskSalgObj->TilAfgSpecBool = 1;
  ejendomme.Add(std::move(ejd));

  haand.Goer("Ejendom til/afgang Villa", [](QWidget& dlg) {
    EXPECT_EQ(dlg.size(), QSize(730, 480));
    auto* gitter = dlg.findChild<ui::GridView*>(QStringLiteral("InputTable1"));
    ASSERT_NE(gitter, nullptr);
    ASSERT_TRUE(VentTil("the focus in the additions' lines", [gitter] { return gitter->hasFocus(); }));
    Tast("Tilbygning");
    Tryk(Qt::Key_Return);
    Tast("50000");
    Tryk(Qt::Key_Return);
    Foto("ejendom_til_afgang");
    QAbstractButton* ok = Knap(dlg, "OK");
    ASSERT_NE(ok, nullptr);
    ok->click();
  });
  accounting::windows::KoerOpdelingsLinjer(h, accounting::windows::OpdelingsArt::EjendomTilAfgang, 1);
  EXPECT_TRUE(haand.HarSet("Ejendom til/afgang Villa"));

  const auto blok = accounting::LaesPRKundeBlok(Fil());
  ASSERT_NE(blok, nullptr);
  const auto& a = *blok->GetRKunde().EjendomsListe->ItemAs<accounting::TEjendomObj>(1).AnskSalgObj;
  EXPECT_EQ(a.TilAfgang[1], 50000);
  ASSERT_EQ(a.TilAfgListe->Count(), 2);
  EXPECT_EQ(a.TilAfgListe->ItemAs<accounting::TTilAfgObj>(1).Tekst, "Tilbygning");
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

}  // namespace
}  // namespace quarel::e2e
