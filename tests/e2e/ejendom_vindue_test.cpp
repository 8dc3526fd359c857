// The property window through the accounting module's own start-up on a real customer file: "&Ejendom" from the
// menu bar with the property value tax in its status line (without a tax module, from the stand-in tax module,
// and from a damaged results record), a property typed with keys in the file, the letting window from the
// letting box with its line in the file, and the acquisition window from its button with an amount typed and
// OK in the file.

#include <QApplication>
#include <QPointer>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <unistd.h>

#include "accounting/pr_block.h"
#include "accounting/property_items.h"
#include "accounting/shell/pr_kunde.h"
#include "accounting/windows/ejendom_vindue.h"
#include "accounting/windows/pr_main_form.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "platform/folders.h"
#include "platform/message_channel.h"
#include "pr_e2e.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

using accounting::windows::TfEjendom;
using Svar = accounting::testutil::SkattemodulAttrap::Svar;

class EjendomVindue : public PRModulE2E {
 protected:
  // "&Ejendom" from the menu bar; the window once it is the active one, none when it did not open.
  TfEjendom* Aabn() {
    accounting::windows::TMainForm& h = pr->Hovedvindue();
    QAction* a = MenupunktI(*h.menuBar(), {"Rediger", "Ejendom"});
    EXPECT_TRUE(a != nullptr && a->isEnabled());
    if (a == nullptr) return nullptr;
    Udloes(*a);
    TfEjendom* v = nullptr;
    EXPECT_TRUE(VentTil("the property window in front with the focus in its lines", [&] {
      v = dynamic_cast<TfEjendom*>(h.Area()->activeSubWindow());
      return v != nullptr && v->InputView().hasFocus();
    }));
    return v;
  }
  // The status line once the activation's calculation has answered.
  std::string Status(TfEjendom& v) {
    EXPECT_TRUE(VentTil("the status line with the calculation's answer",
                        [&] { return !v.StatusTekst().isEmpty() && !v.SkatLinje().Venter(); }));
    return v.StatusTekst().toStdString();
  }
  std::unique_ptr<accounting::TPrvdPRKundeObj> Gemt() const { return accounting::LaesPRKundeBlok(Fil()); }
};

TEST_F(EjendomVindue, WithoutATaxModuleTheTaxCannotBeCalculatedAndATypedPropertyIsInTheFile) {
  SkrivKunde(2);
  // The shell says at each calculation that no tax module answers.
  haand.Altid("ikke aktiv", "OK");
  StartPR();
  TfEjendom* vindue = Aabn();
  ASSERT_NE(vindue, nullptr);
  TfEjendom& v = *vindue;
  EXPECT_EQ(v.windowTitle().toStdString(), "Ejendom");
  EXPECT_EQ(v.size(), QSize(730, 480));
  EXPECT_EQ(Status(v), "Ejendomsværdiskat kan ikke beregnes");
  EXPECT_TRUE(v.MessageBar().isVisible());
  // A single customer's property is all person 1's: no share column.
  EXPECT_TRUE(v.Model().Input().ColumnHidden(1));

  Tast("Villa Strandvej");
  Tryk(Qt::Key_Return);
  ASSERT_EQ(v.Model().Input().CurrentCol(), 2);
  Tast("1");
  Tryk(Qt::Key_Return);
  Tast("1");
  Tryk(Qt::Key_Return);
  Tast("2000000");
  Tryk(Qt::Key_Return);
  Tast("1800000");
  Tryk(Qt::Key_Return);
  Foto("ejendom");

  const auto blok = Gemt();
  ASSERT_NE(blok, nullptr);
  const base::TObjList& liste = *blok->GetRKunde().EjendomsListe;
  ASSERT_EQ(liste.Count(), 2);
  const auto& e = liste.ItemAs<accounting::TEjendomObj>(1);
  EXPECT_EQ(e.Tekst, "Villa Strandvej");
  EXPECT_EQ(e.Andel1, 100);
  EXPECT_EQ(e.FType, 1);
  EXPECT_EQ(e.Princip, 1);
  EXPECT_EQ(e.Vurdering[1], 2'000'000);
  EXPECT_EQ(e.Vurdering[2], 1'800'000);
  EXPECT_EQ(v.Model().Sum().Amount(1, 2), 200'000);
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

TEST_F(EjendomVindue, TheStandInTaxModulesPropertyValueTaxIsInTheStatusLine) {
  SkrivKunde(1);
  MedSkattemodul();
  skat->Ejendomsvaerdiskat = {5432, 1234};
  StartPR();
  TfEjendom* v = Aabn();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(Status(*v), "Beregnet ejendomsværdiskat, person 1:           5.432, person 2:           1.234");
  EXPECT_EQ(skat->Anmodninger(), 1);
  Foto("ejendom_skat");
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

TEST_F(EjendomVindue, AResultsRecordTooShortToReadCannotBeCalculated) {
  SkrivKunde(1);
  MedSkattemodul(Svar::KortPost);
  haand.Altid("uoverensstemmelse", "OK");
  StartPR();
  TfEjendom* v = Aabn();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(Status(*v), "Ejendomsværdiskat kan ikke beregnes");
  EXPECT_TRUE(haand.HarSet("uoverensstemmelse"));
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

TEST_F(EjendomVindue, TheAcquisitionWindowFromItsButtonKeepsAnAmountTypedAndOk) {
  SkrivKunde(2);
  haand.Altid("ikke aktiv", "OK");
  StartPR();
  TfEjendom* vindue = Aabn();
  ASSERT_NE(vindue, nullptr);
  TfEjendom& v = *vindue;
  Tast("Sommerhus");
  Tryk(Qt::Key_Return);
  auto* knap = v.findChild<QPushButton*>(QStringLiteral("AnskafBtn"));
  ASSERT_NE(knap, nullptr);
  EXPECT_EQ(knap->text().toStdString(), "Ans&kaffelse/salg...");
  bool set = false;
  haand.Goer("Ejendom anskaffelse/salg", [&set](QWidget& d) {
    set = true;
    EXPECT_EQ(d.size(), QSize(730, 480));
    auto* gitter = d.findChild<ui::GridView*>(QStringLiteral("InputTable1"));
    ASSERT_NE(gitter, nullptr);
    ASSERT_TRUE(VentTil("the focus in the acquisition amounts", [gitter] { return gitter->hasFocus(); }));
    // The cursor starts on the acquisition sum primo.
    EXPECT_EQ(gitter->Grid().CurrentCol(), 1);
    EXPECT_EQ(gitter->Grid().Text(1, 0), "Sommerhus");
    Tast("750000");
    Tryk(Qt::Key_Return);
    Tast("25000");
    Tryk(Qt::Key_Return);
    Foto("ejendom_anskaffelse");
    if (QAbstractButton* ok = Knap(d, "OK")) ok->click();
  });
  QTest::mouseClick(knap, Qt::LeftButton);
  ASSERT_TRUE(VentPaaSvar("Ejendom anskaffelse/salg"));
  EXPECT_TRUE(set);
  // Back in the list window, its status line asked again.
  ASSERT_TRUE(VentTil("the focus back in the property lines", [&v] { return v.InputView().hasFocus(); }));

  const auto blok = Gemt();
  ASSERT_NE(blok, nullptr);
  const auto& e = blok->GetRKunde().EjendomsListe->ItemAs<accounting::TEjendomObj>(1);
  EXPECT_EQ(e.AnskSalgObj->AnskafSum[2], 750'000);
  EXPECT_EQ(e.AnskSalgObj->TilAfgang[1], 25'000);
  EXPECT_EQ(e.AnskSalgObj->AnskafSum[1], 775'000);
  EXPECT_EQ(e.AnskSalgObj->SpecBool, 1);
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

TEST_F(EjendomVindue, TheLettingBoxOpensTheLettingWindowWhoseLineIsInTheFileAndMarksTheProperty) {
  SkrivKunde(1);
  haand.Altid("ikke aktiv", "OK");
  StartPR();
  TfEjendom* vindue = Aabn();
  ASSERT_NE(vindue, nullptr);
  TfEjendom& v = *vindue;
  Tast("Sommerhus");
  Tryk(Qt::Key_Return);
  Tast("3");
  Tryk(Qt::Key_Return);
  bool set = false;
  haand.Goer("Ejendom udlejning Sommerhus", [&set](QWidget& d) {
    set = true;
    auto* indtaegt = d.findChild<ui::GridView*>(QStringLiteral("InputTable1"));
    ASSERT_NE(indtaegt, nullptr);
    ASSERT_TRUE(VentTil("the focus in the letting income", [indtaegt] { return indtaegt->hasFocus(); }));
    Tast("Leje");
    Tryk(Qt::Key_Return);
    Tast("30000");
    Tryk(Qt::Key_Return);
    if (QAbstractButton* ok = Knap(d, "OK")) ok->click();
  });
  // Space on the letting box of the line.
  v.Model().Input().SetCurrent(1, 8);
  Tryk(Qt::Key_Space);
  ASSERT_TRUE(VentPaaSvar("Ejendom udlejning Sommerhus"));
  EXPECT_TRUE(set);
  ASSERT_TRUE(VentTil("the focus back in the property lines", [&v] { return v.InputView().hasFocus(); }));

  const auto blok = Gemt();
  ASSERT_NE(blok, nullptr);
  const auto& e = blok->GetRKunde().EjendomsListe->ItemAs<accounting::TEjendomObj>(1);
  EXPECT_EQ(e.UdlejBool, 1);
  ASSERT_EQ(e.UdlejObj->IndtaegtList->Count(), 2);
  EXPECT_EQ(e.UdlejObj->IndtaegtList->ItemAs<accounting::TUdlejIndtaegtObj>(1).Tal[1], 30000);
}

TEST_F(EjendomVindue, ThePropertyScreenButtonClosesTheInputWindowsOnlyWhenTheirLinesPass) {
  SkrivKunde(2);
  MedSkattemodul();
  StartPR();
  TfEjendom* vindue = Aabn();
  ASSERT_NE(vindue, nullptr);
  QPointer<TfEjendom> v = vindue;
  ASSERT_TRUE(VentTil("the status line shown", [&] { return !v->StatusTekst().isEmpty(); }));
  Tast("Grunden");
  Tryk(Qt::Key_Return);
  // Type 7 opens the chooser; cancelled, the 7 stays.
  haand.Svar("Vælg type", "Annuller");
  Tast("7");
  Tryk(Qt::Key_Return);
  ASSERT_TRUE(VentPaaSvar("Vælg type"));
  auto* knap = v->findChild<QPushButton*>(QStringLiteral("btnVisSkatEjd"));
  ASSERT_NE(knap, nullptr);
  EXPECT_EQ(knap->text().toStdString(), "&Ejd.værdiskat...");
  haand.Svar("Ugyldig type", "OK");
  QTest::mouseClick(knap, Qt::LeftButton);
  ASSERT_TRUE(VentPaaSvar("Ugyldig type"));
  // The window stays open and no screen is asked for, once the click is handled and what the module sent read.
  ASSERT_TRUE(VentTilBehandlet("the click with an invalid type"));
  skat->Poll();
  ASSERT_FALSE(v.isNull());
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(std::pair(v->Model().Input().CurrentRow(), v->Model().Input().CurrentCol()), std::pair(1, 2));
  EXPECT_TRUE(pr->Hovedvindue().isEnabled());

  // With a valid type every input window closes and the main window waits for the tax module's screen.
  v->InputView().setFocus();
  Tast("4");
  Tryk(Qt::Key_Return);
  QTest::mouseClick(knap, Qt::LeftButton);
  ASSERT_TRUE(VentTil("the property window closed and the main window waiting for the tax module's screen",
                      [&] { return v.isNull() && !pr->Hovedvindue().isEnabled(); }));
  EXPECT_FALSE(pr->Hovedvindue().isEnabled());
  const auto blok = Gemt();
  ASSERT_NE(blok, nullptr);
  EXPECT_EQ(blok->GetRKunde().EjendomsListe->ItemAs<accounting::TEjendomObj>(1).FType, 4);
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

// The round trip of the property screen: the button asks the tax module for its screen and waits, however long the
// user stays there (half a minute here), then shows its own property window again on the answer; and the button of
// that window asks again.
TEST_F(EjendomVindue, AfterTheTaxModulesPropertyScreenThePropertyWindowIsShownAgainAndAsksAgain) {
  SkrivKunde(2);
  MedSkattemodul();
  haand.Altid("Der er ikke beregnet Ejendomsværdiskat", "OK");
  StartPR();
  TfEjendom* vindue = Aabn();
  ASSERT_NE(vindue, nullptr);
  Tast("Lejlighed");
  Tryk(Qt::Key_Return);
  const auto spoerg = [this](TfEjendom& v) {
    auto* knap = v.findChild<QPushButton*>(QStringLiteral("btnVisSkatEjd"));
    ASSERT_NE(knap, nullptr);
    const std::size_t foer = skat->Skaerme.size();
    QTest::mouseClick(knap, Qt::LeftButton);
    ASSERT_TRUE(VentTil("the tax module asked for its property screen",
                        [&] { return skat->Skaerme.size() == foer + 1; }));
    EXPECT_EQ(skat->Skaerme.back().code, 144u * 65536 + 3526);
    ASSERT_TRUE(VentTil("the input windows closed and the main window waiting", [this] {
      return pr->Hovedvindue().Area()->subWindowList().isEmpty() && !pr->Hovedvindue().isEnabled();
    }));
    EXPECT_FALSE(pr->Hovedvindue().isEnabled());
  };
  spoerg(*vindue);
  // The user is in the tax module's screen for half a minute; the module waits.
  Koer(31'000);
  EXPECT_FALSE(pr->Hovedvindue().isEnabled());
  // The tax module's answer, broadcast when its screen closes, reaches the module's own channel.
  const std::string kanal =
      platform::joinPath(platform::channelFolder(), "QuarelPR2014." + std::to_string(::getpid()) + ".sock");
  skat->SvarSkaerm(3526, skat->Skaerme.back().requestId, kanal);
  TfEjendom* igen = nullptr;
  ASSERT_TRUE(VentTil("the property window shown again, the main window enabled", [&] {
    igen = dynamic_cast<TfEjendom*>(pr->Hovedvindue().Area()->activeSubWindow());
    return igen != nullptr && pr->Hovedvindue().isEnabled() && QApplication::activeModalWidget() == nullptr;
  }));
  ASSERT_TRUE(VentTil("the shown-again window's status line answered, the focus in its lines", [&] {
    return !igen->StatusTekst().isEmpty() && !igen->SkatLinje().Venter() && igen->InputView().hasFocus();
  }));
  spoerg(*igen);
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

}  // namespace
}  // namespace quarel::e2e
