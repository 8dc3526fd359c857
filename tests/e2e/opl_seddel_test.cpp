// The information-slip dialog through the accounting module's own start-up on a real customer file of a couple, from
// the wage window of the person chosen: a slip typed with keys and confirmed is a wage line there and in the file read
// back; the tab row and its buttons; Annuller and No leave the file as it was.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QRadioButton>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "accounting/income_items.h"
#include "accounting/pr_block.h"
#include "accounting/windows/ind_liste_vindue.h"
#include "accounting/windows/ind_opl_vindue.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "pr_e2e.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

using accounting::windows::TfIndOpl;

class OplSeddelE2E : public PRModulE2E {
 protected:
  void SetUp() override {
    PRModulE2E::SetUp();
    SkrivKunde(1);  // married: two persons
  }
  // "Personlig &indkomst" from the menu bar and person 1 chosen by hand, then "&Opl. seddel..." of that window
  // with the hand driving the slip dialog; returns when the dialog has closed.
  accounting::windows::TfIndListe* KoerSeddel(Haand::Handling haandtering) {
    haand.Goer("Vælg person", [](QWidget& d) {
      auto* p1 = d.findChild<QRadioButton*>(QStringLiteral("radPers1"));
      if (p1 != nullptr) p1->setChecked(true);
      Knap(d, "OK")->click();
    });
    QAction* lon = MenupunktI(*pr->Hovedvindue().menuBar(), {"Rediger", "Personlig indkomst"});
    EXPECT_NE(lon, nullptr);
    if (lon == nullptr) return nullptr;
    EXPECT_TRUE(lon->isEnabled());
    Udloes(*lon);
    EXPECT_TRUE(VentPaa([this] { return Aaben() != nullptr; }));
    accounting::windows::TfIndListe* v = Aaben();
    if (v == nullptr) return nullptr;
    EXPECT_TRUE(haand.HarSet("Vælg person"));
    auto* knap = v->findChild<QPushButton*>(QStringLiteral("OplSeddelBtn"));
    EXPECT_NE(knap, nullptr);
    if (knap == nullptr) return nullptr;
    EXPECT_EQ(knap->text().toStdString(), "&Opl. seddel...");
    haand.Goer("Oplysningsseddel Jens", std::move(haandtering));
    bool faerdig = false;
    QTimer::singleShot(0, knap, [knap, &faerdig] {
      knap->click();
      faerdig = true;
    });
    EXPECT_TRUE(VentPaa([&faerdig] { return faerdig; }, 60'000));
    EXPECT_TRUE(haand.HarSet("Oplysningsseddel Jens Ærø"));
    return v;
  }
  // The salary lines of slip nr of person 1 in the file.
  std::vector<std::unique_ptr<accounting::TLonIndkObj>> GemteLinjer(int nr) {
    std::vector<std::unique_ptr<accounting::TLonIndkObj>> v;
    const auto blok = accounting::LaesPRKundeBlok(Fil());
    if (blok == nullptr) return v;
    const base::TObjList& l = *blok->GetRKunde().GetPerson(1).LonIndkList;
    for (int i = 1; i < l.Count(); ++i)
      if (const auto& linje = l.ItemAs<accounting::TLonIndkObj>(i); linje.OplSedNr == nr)
        v.push_back(base::CloneAs(linje));
    return v;
  }
};

TEST_F(OplSeddelE2E, ASlipTypedWithKeysAndConfirmedIsAWageLineAndInTheFile) {
  StartPR();
  accounting::windows::TfIndListe* lon = KoerSeddel([](QWidget& w) {
    auto* d = dynamic_cast<TfIndOpl*>(&w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->size(), QSize(730, 480));
    EXPECT_EQ(d->windowTitle().toStdString(), "Oplysningsseddel Jens Ærø");
    EXPECT_TRUE(d->isModal());
    ASSERT_TRUE(VentPaa([d] { return d->InputView().hasFocus(); }));
    // The buttons: OK, Annuller and help at the left, the navigation at the right in its order.
    std::vector<std::pair<int, std::string>> knapper;
    for (QPushButton* k : d->findChildren<QPushButton*>())
      if (k->isVisible()) knapper.emplace_back(k->mapTo(d, QPoint()).x(), k->text().toStdString());
    std::sort(knapper.begin(), knapper.end());
    std::vector<std::string> tekster;
    for (const auto& [x, t] : knapper) tekster.push_back(t);
    EXPECT_EQ(tekster,
              (std::vector<std::string>{"OK", "Annuller", "&Hjælp", "<<  &Forrige", "&Næste  >>", "&Opret", "&Slet"}));
    EXPECT_FALSE(d->btnPrev()->isEnabled());
    EXPECT_FALSE(d->btnNext()->isEnabled());
    EXPECT_EQ(d->TabControl()->count(), 1);
    Foto("oplysningsseddel");

    // The header by its fields, Enter from one to the next and on into the table.
    QTest::mouseClick(&d->SENrField(), Qt::LeftButton);
    ASSERT_TRUE(d->SENrField().hasFocus());
    Tast("12345678");
    Tryk(Qt::Key_Return);
    ASSERT_TRUE(d->BilagNrField().hasFocus());
    Tast("7");
    Tryk(Qt::Key_Return);
    ASSERT_TRUE(d->NoteCheckbox().hasFocus());
    Tryk(Qt::Key_Return);
    ASSERT_TRUE(d->InputView().hasFocus());
    // Point 13 this year, then down to point 15, the withheld A tax.
    ui::GridModel& g = d->Model().Input();
    g.SetCurrent(1, 1);
    Tryk(Qt::Key_Right);
    Tast("325000");
    Tryk(Qt::Key_Return);
    ASSERT_EQ(std::pair(g.CurrentRow(), g.CurrentCol()), std::pair(2, 2));
    for (int i = 0; i < 5; ++i) Tryk(Qt::Key_Down);
    Tast("98000");
    Tryk(Qt::Key_Return);
    EXPECT_EQ(g.DisplayText(1, 2), "325.000");
    Foto("oplysningsseddel_udfyldt");
    QTest::mouseClick(d->btnOK(), Qt::LeftButton);
  });
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // The wage window shows the slip's line, grey.
  ASSERT_NE(lon, nullptr);
  const ui::GridModel& g = lon->Model().Input();
  ASSERT_GE(g.RowCount(), 2);
  EXPECT_EQ(g.DisplayText(1, 1), "202");
  EXPECT_EQ(g.DisplayText(1, 2), "325.000");
  EXPECT_EQ(g.Color(1, 2), ui::clSilver);
  Foto("personlig_indkomst_oplysningsseddel");
  const auto linjer = GemteLinjer(1);
  ASSERT_EQ(linjer.size(), 1u);
  EXPECT_EQ(linjer[0]->OplSedPkt, 13);
  EXPECT_EQ(linjer[0]->SkNr, 202);
  EXPECT_EQ(linjer[0]->GetIndkomst(1), 325000);
  EXPECT_EQ(linjer[0]->GetASkat(1), 98000);
  EXPECT_EQ(linjer[0]->SENr, 12345678);
  EXPECT_EQ(linjer[0]->BilagNr, 7);
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

TEST_F(OplSeddelE2E, NewAndPreviousByTheirKeysAndAnnullerWithNoLeaveTheFileAsItWas) {
  StartPR();
  KoerSeddel([this](QWidget& w) {
    auto* d = dynamic_cast<TfIndOpl*>(&w);
    ASSERT_NE(d, nullptr);
    ui::GridModel& g = d->Model().Input();
    ASSERT_TRUE(VentPaa([d] { return d->InputView().hasFocus(); }));
    g.SetCurrent(1, 2);
    Tast("1000");
    Tryk(Qt::Key_Return);
    // "&Opret": tab 2 with an empty slip, the cursor on its first text.
    Tryk(Qt::Key_O, Qt::AltModifier);
    ASSERT_TRUE(VentPaa([d] { return d->TabControl()->count() == 2; }));
    EXPECT_EQ(d->TabControl()->currentIndex(), 1);
    EXPECT_TRUE(d->btnPrev()->isEnabled());
    EXPECT_FALSE(d->btnNext()->isEnabled());
    ASSERT_TRUE(VentPaa([d] { return d->InputView().hasFocus(); }));
    EXPECT_EQ(std::pair(g.CurrentRow(), g.CurrentCol()), std::pair(1, 1));
    g.SetCurrent(1, 2);
    Tast("2000");
    Tryk(Qt::Key_Return);
    // "<<  &Forrige" saves slip 2 and shows slip 1; from the first tab it goes nowhere.
    Tryk(Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(VentPaa([d] { return d->TabControl()->currentIndex() == 0; }));
    EXPECT_EQ(g.Amount(1, 2), 1000);
    EXPECT_FALSE(d->btnPrev()->isEnabled());
    // The director box on row 17 follows Space on its cell.
    g.SetCurrent(17, 2);
    d->InputView().setFocus();
    Tryk(Qt::Key_Space);
    EXPECT_TRUE(d->DirektoerBoks().isChecked());
    EXPECT_TRUE(d->Model().Direktoer());
    Foto("oplysningsseddel_to_faner");
    haand.Svar("Data er ændret. Ønskes ændringerne gemt?", "Nej");
    QTest::mouseClick(d->btnCancel(), Qt::LeftButton);
  });
  EXPECT_TRUE(haand.HarSet("Data er ændret. Ønskes ændringerne gemt?"));
  EXPECT_TRUE(GemteLinjer(1).empty());
  EXPECT_TRUE(GemteLinjer(2).empty());
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

}  // namespace
}  // namespace quarel::e2e
