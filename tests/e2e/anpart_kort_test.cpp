// The partnership shares' card through the accounting module's own start-up on a real customer file: opened
// from the menu bar, a share typed with keys and read back from the file, its movement lines opened from the
// box of the movement row.

#include <QApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "accounting/asset_items.h"
#include "accounting/pr_block.h"
#include "accounting/property_items.h"
#include "accounting/shell/pr_kunde.h"
#include "accounting/windows/kort_vindue.h"
#include "accounting/windows/pr_main_form.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "pr_e2e.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

using accounting::TAnpartObj;
using accounting::windows::TfKort;

class AnpartKort : public PRModulE2E {
 protected:
  TfKort* Aabn() {
    accounting::windows::TMainForm& h = pr->Hovedvindue();
    QAction* a = MenupunktI(*h.menuBar(), {"Rediger", "Anparter"});
    EXPECT_TRUE(a != nullptr && a->isEnabled());
    if (a != nullptr) Udloes(*a);
    TfKort* v = nullptr;
    EXPECT_TRUE(VentTil("the shares' card in front", [&] {
      v = dynamic_cast<TfKort*>(h.Area()->activeSubWindow());
      return v != nullptr && v->windowTitle().toStdString() == "Anparter" && v->isActiveWindow();
    }));
    return v;
  }
  // Types the amount into the current cell and goes on with Enter.
  static void Beloeb(const char* tal) {
    Tast(tal);
    Tryk(Qt::Key_Return);
  }
  const TAnpartObj& GemtAnpart(int i) {
    blok_ = accounting::LaesPRKundeBlok(Fil());
    EXPECT_NE(blok_, nullptr);
    return blok_->GetRKunde().AnpartsListe->ItemAs<TAnpartObj>(i);
  }
  std::unique_ptr<accounting::TPrvdPRKundeObj> blok_;
};

TEST_F(AnpartKort, AShareTypedWithKeysIsInTheFileAndItsMovementLinesOpenFromTheBox) {
  SkrivKunde(2);
  StartPR();
  TfKort* kort = Aabn();
  ASSERT_NE(kort, nullptr);
  TfKort& v = *kort;
  EXPECT_EQ(v.size(), QSize(730, 480));
  ASSERT_EQ(v.Faner().count(), 1);
  ASSERT_TRUE(VentTil("the focus in the card's heading", [&v] { return v.HeaderView().hasFocus(); }));
  // A single customer: no share column; the text, the type and the principle.
  EXPECT_TRUE(v.Model().Header().ColumnHidden(1));
  Beloeb("Rederi K/S");
  EXPECT_EQ(v.Model().Header().CurrentCol(), 2);
  Beloeb("2");
  Beloeb("1");
  Klik(v.InputView(), 3, 2);
  ASSERT_TRUE(v.InputView().hasFocus());
  for (const char* tal : {"10000", "2000", "5000", "1000"}) Beloeb(tal);
  Klik(v.InputView(), 1, 3);
  Beloeb("50000");
  EXPECT_EQ(v.Model().Input().Amount(1, 2), 64'000);
  Foto("anparter");
  {
    const TAnpartObj& a = GemtAnpart(1);
    EXPECT_EQ(a.Tekst, "Rederi K/S");
    EXPECT_EQ(a.FType, 2);
    EXPECT_EQ(a.Andel1, 100);
    EXPECT_EQ(a.GetFormue(1), 64'000);
    EXPECT_EQ(a.GetFormue(2), 50'000);
  }

  // Space on the movement row's box: the lines make up this year's movement.
  bool set = false;
  haand.Goer("Anparter formuebevægelse Rederi K/S", [&set](QWidget& d) {
    set = true;
    auto* gitter = d.findChild<ui::GridView*>(QStringLiteral("InputTable1"));
    ASSERT_NE(gitter, nullptr);
    ASSERT_TRUE(VentTil("the focus in the movement's lines", [gitter] { return gitter->hasFocus(); }));
    Beloeb("Kapitalindskud");
    Beloeb("3000");
    Foto("anparter_formuebevaegelse");
    if (QAbstractButton* ok = Knap(d, "OK")) ok->click();
  });
  ASSERT_TRUE(v.InputView().hasFocus());
  v.Model().Input().SetCurrent(6, 1);
  Tryk(Qt::Key_Space);
  ASSERT_TRUE(VentPaaSvar("Anparter formuebevægelse Rederi K/S"));
  ASSERT_TRUE(set);
  ASSERT_TRUE(VentTil("the card in front again, the movement's box showing its lines",
                      [&v] { return v.isActiveWindow() && v.Model().Input().BoxState(6, 1) == ui::kBoxLines; }));
  EXPECT_EQ(v.Model().Input().Amount(6, 2), 3'000);
  Foto("anparter_linjer");
  EXPECT_FALSE(v.Model().Input().Editable(6, 2));
  {
    const TAnpartObj& a = GemtAnpart(1);
    EXPECT_EQ(a.BevSpecBool, 1);
    EXPECT_EQ(a.GetBevaegelse(1), 3'000);
    // 10,000 + 50,000 + 5,000 - 2,000 + 3,000.
    EXPECT_EQ(a.GetFormue(1), 66'000);
    ASSERT_EQ(a.BevList->Count(), 2);
    EXPECT_EQ(a.BevList->ItemAs<accounting::TTilAfgObj>(1).Tekst, "Kapitalindskud");
  }
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

}  // namespace
}  // namespace quarel::e2e
