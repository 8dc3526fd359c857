// The sub-specification dialogs as the income windows open them: the box of a row opens its dialog on
// the open customer's lines, OK hands the blocks back and the window saves once.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <cstdlib>
#include <functional>

#include "alle_kolonner.h"
#include "base/numbers.h"
#include "customer_data/skat_felter.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/work_areas.h"
#include "tax_forms/income/firma_ind.h"
#include "tax_forms/income/indkomst_vinduer.h"
#include "tax_forms/input/form_rutiner.h"
#include "tax_forms/input_vindue_fixture.h"
#include "tax_forms/foreign/loen_underform.h"
#include "tax_forms/windows/delte_dialoger.h"
#include "tax_forms/windows/tf_tab_poster.h"
#include "tax_forms/windows/tf_under_udland.h"
#include "tax_forms/windows/udland_dialoger.h"
#include "tax_forms/windows/tf_linjeposter.h"
#include "tax_forms/windows/underspec_aabning.h"
#include "ui/core/grid_model.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;

// Opens each sub-specification dialog the way a user does: the active cell is placed on a row's
// box, Underspecifikation opens the dialog modally, and a handler queued beforehand with NaarVist
// fills it in and closes it. Afterwards the tests compare the record, the customer's lines, the
// state of the box and the number of saves.
class UnderspecQtTest : public testutil::InputVindueMiljoe {
 protected:
  void SetUp() override {
    InputVindueMiljoe::SetUp();
    SkrivKundefil("1234567.4D1", Par());
    Aabn("1234567.4D1");
    // The hook is shared state outside the fixture, so TearDown sets it back to null and no later
    // test inherits this opener.
    UnderspecAabnerHook() = UnderspecDialogAabner(nullptr);
  }
  void TearDown() override {
    UnderspecAabnerHook() = nullptr;
    InputVindueMiljoe::TearDown();
  }
  // A reference into the shared working area, so a read after Underspecifikation sees what the
  // window has just written.
  static cd::SkatRecType& rec() { return cd::Omraader().skatRec; }
  // The lines stored under a field code for one person. The code must exist as a TSDoubFeltObj, as
  // the result of the lookup is dereferenced directly.
  static cd::TSSpcFelt0Obj& Linjer(const char* kode, int person) {
    return cd::KundeDataObj()->KundeObj().IndObj().FindFeltAs<cd::TSDoubFeltObj>(kode)->GetSpcFelt(person, 1);
  }
  // Runs handling on the dialog as soon as it is shown modally.
  template <class Dialog = TfUnderSpec, class Handling>
  static void NaarVist(Handling handling) {
    // A zero timer fires when events are next handled, which is inside the dialog's own modal
    // loop. NaarVist therefore has to be called before the dialog is opened, and handling must
    // close the dialog, or the opening call does not return.
    QTimer::singleShot(0, [handling = std::move(handling)] {
      auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      // The first two characters of the title go into the file name, which keeps apart dialogs of
      // the same class: "AM" for the contribution lines and "Sp" for a plain specification.
      if (const char* mappe = std::getenv("QUAREL_SKAERMBILLEDER"))
        d->grab().save(QString::fromUtf8(mappe) + "/" + d->objectName() + d->windowTitle().left(2) + ".png");
      handling(*d);
    });
  }
  // Writes through the grid's edit cycle rather than into the model, so the grid's own handling of
  // a committed cell takes part. A failed ASSERT leaves this helper but does not stop the calling
  // test.
  static void Skriv(ui::GridModel& g, int row, int col, double beloeb) {
    ASSERT_TRUE(g.SetCurrent(row, col));
    ASSERT_TRUE(g.BeginEdit(base::FormatReal(0, 0, false, beloeb)));
    g.CommitEdit();
  }
};

TEST_F(UnderspecQtTest, TheSalaryBoxOpensTheContributionLinesAndOkHandsBackTheFiveBlocks) {
  auto m = Vindue(PersIndDefinition());
  ASSERT_TRUE(m->Opret());
  const std::optional<RaekkePlads> p = m->FindRaekke(7201);
  ASSERT_TRUE(p);
  // The active cell decides what is opened: its row gives the field and its box column the person,
  // kKolBoks1 for person 1 and kKolBoks2 for person 2.
  m->SaetAktivCelle(p->Side, p->Raekke, kKolBoks1);
  NaarVist([](TfUnderSpec& d) {
    EXPECT_EQ(d.windowTitle().toStdString(), "AM-bidragspligtige beløb - Person 1");
    EXPECT_TRUE(testutil::AlleKolonnerSes(d)) << "the withheld contribution's column is typed into too";
    // One line with 10.000 in column 1, 3.000 in column 3 and 800 in column 4. The sums below show
    // the 800 and what is left of the first amount, 10.000 - 800 = 9.200.
    Skriv(d.Grid(), 0, 1, 10'000);
    Skriv(d.Grid(), 0, 3, 3'000);
    Skriv(d.Grid(), 0, 4, 800);
    EXPECT_EQ(d.SumGrid().Amount(1, 1), 800);
    EXPECT_EQ(d.SumGrid().Amount(2, 1), 9'200);
    d.accept();
  });
  // Reset just before the box is opened, so that saves made while the window was being set up do
  // not count.
  gemninger = 0;
  m->Underspecifikation();
  // The five blocks of the single line: 1201 has the full 10.000, 2201 the 9.200 after the
  // contribution, 4201 and 9101 both the 800, and 1101 the 3.000.
  EXPECT_EQ(rec().Beloeb("1201", 1, 1), 10'000);
  EXPECT_EQ(rec().Beloeb("2201", 1, 1), 9'200);
  EXPECT_EQ(rec().Beloeb("4201", 1, 1), 800);
  EXPECT_EQ(rec().Beloeb("1101", 1, 1), 3'000);
  EXPECT_EQ(rec().Beloeb("9101", 1, 1), 800);
  EXPECT_EQ(Linjer("1201", 1).Count(), 1);
  EXPECT_EQ(Linjer("1201", 2).Count(), 0);
  // Underspec is indexed from 0, so person 1's box is entry 0 and person 2's is entry 1.
  EXPECT_EQ(m->RaekkeAt(p->Side, p->Raekke).Vist.Attr.Underspec[0], kHarLinjer);
  EXPECT_EQ(gemninger, 1) << "saved once, by the window, with the new totals in the record";
}

TEST_F(UnderspecQtTest, ACancelledDialogChangesNothingAndSavesNothing) {
  auto m = Vindue(PersIndDefinition());
  ASSERT_TRUE(m->Opret());
  const std::optional<RaekkePlads> p = m->FindRaekke(363);
  ASSERT_TRUE(p);
  m->SaetAktivCelle(p->Side, p->Raekke, kKolBoks2);
  NaarVist([](TfUnderSpec& d) {
    EXPECT_EQ(d.windowTitle().toStdString(), "Specifikation - Person 2");
    // The text is put into the model and then committed. Celler counts its first index from 0,
    // while CommitCelle names the same cell as (1, 1).
    d.Model().Celler[0][1] = "4000";
    d.Model().CommitCelle(1, 1);
    ui::GridModel& g = d.Grid();
    g.SetCurrent(0, 0);
    d.done(QDialog::Rejected);
  });
  gemninger = 0;
  m->Underspecifikation();
  // The 4.000 had been committed inside the dialog, so the zeros show that the dialog's edits
  // reach the customer with OK and not before.
  EXPECT_EQ(rec().Beloeb("0363", 2, 1), 0);
  EXPECT_EQ(Linjer("0363", 2).Count(), 0);
  EXPECT_EQ(gemninger, 0);
}

TEST_F(UnderspecQtTest, ABusinessFieldsBoxOpensItsLineListAndOkGivesTheFieldItsTotal) {
  FirmaInd f(b(), Miljoe(), 0);
  InputVindue& m = f.Model();
  m.KontoTekstFil = testutil::SkaermTekster();
  // Set before Opret, which builds the window from the model.
  m.AlwaysValid = false;
  ASSERT_TRUE(f.Opret());
  const std::optional<RaekkePlads> p = m.FindRaekke(473);
  ASSERT_TRUE(p);
  m.SaetAktivCelle(p->Side, p->Raekke, kKolBoks2);
  NaarVist<TfUnderSpec>([](TfUnderSpec& d) {
    EXPECT_EQ(d.windowTitle().toStdString(), "Specifikation - Person 2");
    // Celler[0] is indexed next, so there has to be at least one line, even for a field that has
    // none stored yet.
    ASSERT_GE(d.Model().LinjeRaekker(), 1);
    d.Model().Celler[0][1] = "12000";
    d.Model().CommitCelle(1, 1);
    d.accept();
  });
  gemninger = 0;
  m.Underspecifikation();
  EXPECT_EQ(rec().Beloeb("0473", 2, 1), 12'000);
  EXPECT_EQ(rec().Beloeb("0473", 1, 1), 0);
  EXPECT_EQ(Linjer("0473", 2).Count(), 1);
  EXPECT_EQ(m.RaekkeAt(p->Side, p->Raekke).Vist.Attr.Underspec[1], kHarLinjer);
  EXPECT_EQ(gemninger, 1);
}

TEST_F(UnderspecQtTest, TheMaintenanceBoxOpensItsTabbedDialogAndOkGivesTheFieldItsTotal) {
  auto m = Vindue(LignIndDefinition());
  ASSERT_TRUE(m->Opret());
  const std::optional<RaekkePlads> p = m->FindRaekke(411);
  ASSERT_TRUE(p);
  m->SaetAktivCelle(p->Side, p->Raekke, kKolBoks1);
  NaarVist<TfTabPoster>([](TfTabPoster& d) {
    EXPECT_EQ(d.windowTitle().toStdString(), "Fradrag for underholdsbidrag");
    EXPECT_EQ(d.Faner()->count(), 1);
    auto* land = qobject_cast<QComboBox*>(d.Felt("cbxLandeKode"));
    ASSERT_NE(land, nullptr);
    EXPECT_EQ(land->count(), 253);
    // The entry through its controls: child support at the normal rate for the whole year.
    qobject_cast<QAbstractButton*>(d.Felt("rbBarn"))->click();
    qobject_cast<QAbstractButton*>(d.Felt("rbNormalBidrag"))->click();
    EXPECT_EQ(qobject_cast<QLineEdit*>(d.Felt("OvcpfSamletBelob"))->text().toStdString(), "13.488");
    EXPECT_FALSE(d.Felt("OvcpfBetaltPrMaaned")->isEnabled());
    d.accept();
  });
  gemninger = 0;
  m->Underspecifikation();
  EXPECT_EQ(rec().Beloeb("0411", 1, 1), 13'488);
  EXPECT_EQ(Linjer("0411", 1).Count(), 1);
  EXPECT_EQ(m->RaekkeAt(p->Side, p->Raekke).Vist.Attr.Underspec[0], kHarLinjer);
  EXPECT_EQ(gemninger, 1);
}

TEST_F(UnderspecQtTest, TheServiceAndInterestBoxesOpenTheirDialogs) {
  // One case per dialog: the window definition and row to open, the title and amount field
  // expected, the number typed, and the total the field should get.
  struct Tilfaelde {
    InputVindueDefinition (*definition)();
    std::int16_t noegle;
    const char* titel;
    const char* beloeb;
    double ind, forventet;
    const char* felt;
  };
  // The service amount is typed without VAT and stored with 25 % added: 999 x 1,25 = 1.248,75,
  // rounded to 1.249. The interest of 700 is stored as typed.
  for (const Tilfaelde& t : {Tilfaelde{LignIndDefinition, 460, "Servicefradrag", "OvcpfBetaltBelobExMoms", 999, 1'249, "0460"},
                             Tilfaelde{KapIndDefinition, 485, "Renteudgifter af anden gæld", "OvcpfBetaltBelob", 700, 700,
                                       "0485"}}) {
    auto m = Vindue(t.definition());
    ASSERT_TRUE(m->Opret());
    const std::optional<RaekkePlads> p = m->FindRaekke(t.noegle);
    ASSERT_TRUE(p) << t.noegle;
    m->SaetAktivCelle(p->Side, p->Raekke, kKolBoks2);
    // Capturing t by reference works because Underspecifikation does not return until the dialog
    // is closed, within the same turn of the loop.
    NaarVist<TfTabPoster>([&t](TfTabPoster& d) {
      EXPECT_EQ(d.windowTitle().toStdString(), t.titel);
      auto* e = qobject_cast<QLineEdit*>(d.Felt(t.beloeb));
      ASSERT_NE(e, nullptr);
      // The field keeps the focus and no editingFinished is sent by hand: an amount still being
      // edited when OK is pressed has to count.
      e->setFocus();
      e->setText(QString::number(t.ind));
      d.accept();
    });
    m->Underspecifikation();
    EXPECT_EQ(rec().Beloeb(t.felt, 2, 1), t.forventet) << t.titel;
    EXPECT_EQ(Linjer(t.felt, 2).Count(), 1) << t.titel;
  }
}

// The DIS view is a fixed dialog in the middle of the screen without border icons: "&OK" and "&Fortryd", no reset.
TEST_F(UnderspecQtTest, TheDisViewIsAFixedDialogWithOkAndFortrydOnly) {
  b().Kunde.SetUdlandActive(true);
  cd::TSUdlandObj* udland = b().Kunde.UdlandObj();
  ASSERT_NE(udland, nullptr);
  const cd::UdlandRecType rec = udland->Record();
  // The expectations in the handler run only if a dialog appears; this flag makes the test fail
  // when none was opened.
  bool vist = false;
  NaarVist<TfUnderUdland>([&vist](TfUnderUdland& d) {
    vist = true;
    EXPECT_EQ(d.windowTitle().toStdString(), "Sømandsindkomst pgf. 33 C (D.I.S.)");
    std::vector<std::string> knapper;
    // Hidden buttons are left out, so a reset button may exist as long as it is not visible. The
    // comparison also fixes the order, with the help button last.
    for (const QAbstractButton* k : d.findChildren<QAbstractButton*>())
      if (k->isVisible()) knapper.push_back(k->text().toStdString());
    EXPECT_EQ(knapper, (std::vector<std::string>{"&OK", "&Fortryd", "&Hjælp"}));
    EXPECT_EQ(d.minimumSize(), d.maximumSize()) << "the view can be resized";
    EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowCloseButtonHint)) << "the view has a close box";
    ASSERT_NE(d.screen(), nullptr);
    EXPECT_LE((d.geometry().center() - d.screen()->availableGeometry().center()).manhattanLength(), 8);
    d.reject();
  });
  VisUnderUdland4(nullptr, b(), *udland, 5, rec);
  EXPECT_TRUE(vist);
}

TEST_F(UnderspecQtTest, TheWageFormOpensOnTheCustomersComponentAndItsBoxOpensTheStandardDeduction) {
  b().Kunde.SetUdlandActive(true);
  cd::TSUdlandObj* udland = b().Kunde.UdlandObj();
  ASSERT_NE(udland, nullptr);
  cd::UdlandRecType rec = udland->Record();
  LoenUnderform form(b(), *udland, 21, 2, rec, 1, 0);
  form.LinjeAabner = UdlandLinjeDialoger(nullptr, b().Stamdata, {}, {});
  form.Land = "Tyskland";
  // The dialog works directly on form and its Land, so form is declared first and outlives it.
  TfUnderUdland d(form, &form.Land);
  EXPECT_TRUE(testutil::AlleKolonnerSes(d));
  ui::GridModel& g = d.Grid();
  // Grid rows count from 0, so index 14 is row 15. Column 4 follows the amount typed in column 3.
  Skriv(g, 14, 3, 100'000);  // row 15, the wage
  EXPECT_EQ(g.Amount(14, 4), 100'000);
  NaarVist<TfUdlandFradrag>([](TfUdlandFradrag& dlg) {
    dlg.Felt("edDogn")->setText(QStringLiteral("40"));
    dlg.Felt("edBelob")->setText(QStringLiteral("250"));
    dlg.accept();
  });
  // The handler is already queued, so this click returns once the deduction dialog has closed. Its
  // 40 x 250 = 10.000 lands in column 3, and the cell is locked because the amount now comes from
  // lines.
  g.SetCurrent(26, 2);
  g.OnBoxClicked(26, 2);  // row 27, person 1's box
  EXPECT_EQ(g.Amount(26, 3), 10'000);
  EXPECT_EQ(g.BoxState(26, 2), ui::kBoxLines);
  EXPECT_TRUE(g.Locked(26, 3));
  if (const char* mappe = std::getenv("QUAREL_SKAERMBILLEDER")) d.grab().save(QString::fromUtf8(mappe) + "/TfUnderUdland2.png");
  // Start and end dates for both columns, 3 and 6, are filled in before OK. accept() can refuse
  // with a message, and the expectation below prints the last one shown.
  form.RedigerDato(2, 3, "01.01.2014");
  form.RedigerDato(3, 3, "31.12.2014");
  form.RedigerDato(2, 6, "01.01.2014");
  form.RedigerDato(3, 6, "31.12.2014");
  d.accept();
  EXPECT_EQ(d.result(), QDialog::Accepted) << (ui.shown.empty() ? "" : ui.shown.back().text);
  // A fresh record, so the values checked below can only have been put there by
  // AfleverUdlandRecord.
  cd::UdlandRecType ud;
  form.AfleverUdlandRecord(ud);
  EXPECT_EQ(ud.Blok(1).Beloeb(cd::loen::kStdFrdr, 1, 1), 10'000);
  EXPECT_EQ(ud.Blok(1).Tekst(cd::loen::kLand, 40), "Tyskland");
  EXPECT_EQ(udland->Liste(1, 1, 0)->Count(), 1) << "the line reaches the customer with the form's OK";
}

}  // namespace
}  // namespace quarel::tax_forms
