// The liability windows and their dialogs on the offscreen platform, on a couple's customer file opened
// as the main window opens it.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "alle_kolonner.h"
#include "base/dates.h"
#include "customer_data/linje_lister.h"
#include "customer_data/skat_felter.h"
#include "customer_data/skattekort_noter.h"
#include "customer_data/udland_obj.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/work_areas.h"
#include "platform/application.h"
#include "tax_forms/input_vindue_fixture.h"
#include "tax_forms/foreign/land_underform.h"
#include "tax_forms/liability/underskud.h"
#include "tax_forms/liability/begraenset.h"
#include "tax_forms/windows/tf_begr_ind.h"
#include "tax_forms/windows/tf_betalte_skatter.h"
#include "tax_forms/windows/tf_skattekort.h"
#include "tax_forms/windows/tf_skattepligt.h"
#include "tax_forms/windows/tf_under_udland.h"
#include "tax_forms/windows/tf_under_udland1.h"
#include "tax_forms/windows/tf_linjeposter.h"
#include "ui/qt/calculator.h"
#include <QCheckBox>
#include "ui/qt/grid_view.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;

// Fixture for the liability windows. The customer is written to a file and opened from it, so the
// tests work on the shared work areas as they are after an opening. Input windows get main as
// their parent and go with it.
class SkattepligtQtTest : public testutil::InputVindueMiljoe {
 protected:
  std::unique_ptr<ui::TfKWSDI> main;
  // Filled by the note dialog through a pointer, so it has to outlive the dialog.
  cd::TSBemObj noter;

  void SetUp() override {
    InputVindueMiljoe::SetUp();
    platform::setApplicationTitle("Quarel:Zori 2014 Skattemodul");
    std::filesystem::create_directories(folders.program());
    std::filesystem::copy_file(testutil::SkaermTekster(), folders.program() + "/QuarelRada2014.kto");
    // The file carries 1,500 in field 1006 for person 2, which the paid taxes test expects to find
    // again in the grid.
    SkrivKundefil("1234567.4D1", Par(), [](cd::TPrvdSkatKundeObj& skat) { SaetBeloeb(skat, "1006", 2, 1'500); });
    Aabn("1234567.4D1");
    main = std::make_unique<ui::TfKWSDI>();
    main->resize(1100, 760);
    main->show();
    QApplication::setActiveWindow(main.get());
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    // The hook is reached through a function and not held by the fixture, so it is cleared here to
    // keep a test's setting from reaching the next one.
    FrivilligAabnerHook() = nullptr;
    main.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::setApplicationTitle("");
    InputVindueMiljoe::TearDown();
  }
  // The window shown and active in the main window's area.
  void Vis(TfInputVindue* w) {
    // The window is shown before it is made active, and the events are handled last, so a test
    // finds it laid out and ready for keys.
    w->show();
    main->Area()->setActiveSubWindow(w);
    QCoreApplication::processEvents();
  }
  // Turns a field key into its row, so the tests don't depend on the order of the rows. An unknown
  // key ends in value() on an empty result and not in a wrong row.
  static int Nr(TfInputVindue& w, std::int16_t noegle) { return w.Input().FindRaekke(noegle).value().Raekke; }
  // The first visible line edit below the widget, or null. It is meant to be called while a cell
  // is being edited, when the cell's editor is showing.
  static QLineEdit* Editor(QWidget& v) {
    for (QLineEdit* e : v.findChildren<QLineEdit*>())
      if (e->isVisible()) return e;
    return nullptr;
  }
  // Stored voluntary payments of 1,000 each on the dates.
  static void Betalinger(cd::TSSpcFelt0Obj& linjer, std::initializer_list<base::DayNo> datoer) {
    // The list takes over ownership of the lines. They are added in the order of the dates given,
    // with no sorting here.
    for (const base::DayNo dato : datoer) {
      auto linje = std::make_unique<cd::TSSpcFrivilligIndbetalingAfRestskatObj>();
      linje->Dato = dato;
      linje->Indbetaling = 1'000;
      linjer.AddLine(std::move(linje));
    }
  }
  // With QUAREL_SKAERMBILLEDER set, the widget is saved there as a picture to look at.
  static void Billede(QWidget& w, const char* navn) {
    if (const char* mappe = std::getenv("QUAREL_SKAERMBILLEDER"))
      w.grab().save(QString::fromUtf8(mappe) + "/" + QString::fromUtf8(navn) + ".png");
  }
};

TEST_F(SkattepligtQtTest, ThePaidTaxesWindowOpensOnTheCustomerAndATypedAmountReachesTheFlatRecord) {
  TfInputVindue* w = OpretBetSkatInd(b(), Miljoe(), main.get());
  ASSERT_NE(w, nullptr);
  Vis(w);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Indtastning af betalte skatter"));
  ui::GridModel& g = w->Grid(0);
  EXPECT_EQ(g.RowCount(), 28);
  EXPECT_EQ(g.Amount(Nr(*w, 1006), kKolP2Del), 1'500) << "from the customer's file";
  EXPECT_EQ(g.Heading(kKolFelt), " Rb.");

  ui::GridView& v = w->View(0);
  // The cell is made current and the view gets the focus before the typing, which then opens the
  // cell's editor. That is why the editor is looked up only afterwards and gets the Return key
  // itself.
  g.SetCurrent(Nr(*w, 1131), kKolP1Del);
  v.setFocus();
  QTest::keyClicks(&v, "12000");
  QLineEdit* editor = Editor(v);
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_Return);
  // Read from the shared record and not from the grid, so it shows that the commit stored the
  // amount.
  EXPECT_EQ(cd::Omraader().skatRec.Beloeb("1131", 1, 1), 12'000);
  EXPECT_EQ(g.Amount(Nr(*w, 361), kKolP1Del), 12'000) << "the total row follows";
  EXPECT_TRUE(g.Locked(Nr(*w, 361), kKolP1Del));
  EXPECT_TRUE(g.Locked(Nr(*w, 1019), kKolP1Del));
  EXPECT_EQ(g.BoxState(Nr(*w, 1019), kKolBoks1), ui::kBoxNoLines) << "the payments' box is shown";
  Billede(*main, "betalte_skatter");
}

TEST_F(SkattepligtQtTest, TheVoluntaryPaymentsDialogSumsTheLinesAndHoldsAnOkWithADateOutsideThePeriod) {
  cd::TSSpcFelt0Obj linjer;
  // This date lies outside the period the dialog allows, and it is stored before the dialog opens,
  // so the first OK has to be refused.
  Betalinger(linjer, {base::DMYToDayNo(1, 9, 2015)});
  FrivilligIndbetalingDialog model(b().FrivilligeIndbetalinger);
  // A remaining tax of 10,000 and a yearly rate of 0.029, which the heading below shows as 2,9%.
  model.Initialiser("Frivillige indbetalinger af restskat", 1, linjer, 10'000, 0.029);
  TfFrivilligIndbetalingAfRestskat d(model, main.get(), false);
  d.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Frivillige indbetalinger af restskat for person 1"));
  EXPECT_TRUE(testutil::AlleKolonnerSes(d));
  EXPECT_EQ(d.Grid().Heading(kFrivRente), "Rente 2,9% p.a.");
  EXPECT_TRUE(d.Grid().Locked(0, kFrivRente));
  EXPECT_TRUE(d.Grid().Locked(0, kFrivRestskat));

  // The refused OK leaves the dialog open, gives one message and moves the cursor to the date that
  // has to be corrected.
  d.accept();
  EXPECT_TRUE(d.isVisible()) << "the stored date lies outside the period";
  ASSERT_EQ(ui.shown.size(), 1U);
  EXPECT_EQ(ui.shown[0].text, kFrivilligDatoUdenforPeriode);
  EXPECT_EQ(d.Grid().CurrentCol(), kFrivDato);

  // A principal of 10,000 on 1 July 2015: interest 144.
  d.Grid().SetCurrent(0, kFrivDato);
  ASSERT_TRUE(d.Grid().BeginEdit("01.07.2015"));
  ASSERT_TRUE(d.Grid().CommitEdit());
  d.Grid().SetCurrent(0, kFrivAfdrag);
  ASSERT_TRUE(d.Grid().BeginEdit("10000"));
  ASSERT_TRUE(d.Grid().CommitEdit());
  // The 144 agrees with 2.9% a year for the 181 days from 1 January to 1 July: 10,000 x 0.029 x
  // 181 / 365 = 143.8. The total paid is then 10,000 + 144 = 10,144, and the principal covers the
  // whole debt, so 0 remains.
  EXPECT_EQ(d.SumGrid().Amount(1, kFrivRente), 144);
  EXPECT_EQ(d.SumGrid().Amount(1, kFrivIndbetaling), 10'144);
  EXPECT_EQ(d.SumGrid().Amount(1, kFrivRestskat), 0);
  // The inserted payment starts with the date 01.07.2015 but no amount. The OK below accepts it
  // without storing it, so only the first payment is left in linjer.
  d.IndsaetLinie();
  EXPECT_EQ(d.Grid().RowCount(), 2);
  EXPECT_EQ(d.Grid().DisplayText(1, kFrivDato), "01.07.2015");
  Billede(d, "frivillige_indbetalinger");

  d.accept();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  ASSERT_EQ(linjer.Count(), 1) << "the empty new payment is not stored";
}

// Enter with AutoEnter: date, principal, total, then the next payment, and past the last one a new payment;
// Tab past the last cell goes round without adding one. Enter without AutoEnter keeps the cell.
TEST_F(SkattepligtQtTest, TheVoluntaryPaymentsDialogMovesByEnterAsAutoEnterSaysAndTabAddsNoPayment) {
  // Both settings run on their own list, model and dialog, so the first round cannot affect the
  // second.
  for (const bool autoEnter : {true, false}) {
    cd::TSSpcFelt0Obj linjer;
    Betalinger(linjer, {base::DMYToDayNo(1, 2, 2015), base::DMYToDayNo(1, 3, 2015)});
    FrivilligIndbetalingDialog model(b().FrivilligeIndbetalinger);
    model.Initialiser("Frivillige indbetalinger af restskat", 1, linjer, 10'000, 0.029);
    TfFrivilligIndbetalingAfRestskat d(model, main.get(), autoEnter);
    d.show();
    QCoreApplication::processEvents();
    ui::GridModel& g = d.Grid();
    ASSERT_EQ(g.RowCount(), 2);
    g.SetCurrent(0, kFrivDato);
    // The cell expected after each Enter, starting from the date of payment 0. The sixth step goes
    // from the last cell of payment 1 to row 2, which does not exist until Enter adds it.
    const std::pair<int, int> trin[] = {{0, kFrivAfdrag}, {0, kFrivIndbetaling}, {1, kFrivDato}, {1, kFrivAfdrag},
                                        {1, kFrivIndbetaling}, {2, kFrivDato}};
    for (const auto& [raekke, kolonne] : trin) {
      const int fra = g.CurrentRow(), fraKolonne = g.CurrentCol();
      EXPECT_TRUE(g.HandleKey(ui::GridKey::Enter, ui::NoMods));
      // Enter may leave the cell it reaches open for editing. It is committed so that the next
      // step starts from a closed cell.
      if (g.IsEditing()) {
        ASSERT_TRUE(g.CommitEdit());
      }
      // Without AutoEnter one key press tells enough: the cursor must be where it was, and the
      // remaining steps do not apply.
      if (!autoEnter) {
        EXPECT_EQ(std::pair(g.CurrentRow(), g.CurrentCol()), std::pair(fra, fraKolonne)) << "Enter keeps the cell";
        break;
      }
      EXPECT_EQ(std::pair(g.CurrentRow(), g.CurrentCol()), std::pair(raekke, kolonne));
    }
    EXPECT_EQ(g.RowCount(), autoEnter ? 3 : 2);

    const int linjerFoer = g.RowCount();
    // From the last cell, where Enter with AutoEnter would add a payment, Tab must go back to the
    // first date and leave the number of rows alone.
    g.SetCurrent(linjerFoer - 1, kFrivIndbetaling);
    EXPECT_TRUE(g.HandleKey(ui::GridKey::Tab, ui::NoMods));
    EXPECT_EQ(g.RowCount(), linjerFoer) << "Tab adds no payment";
    EXPECT_EQ(std::pair(g.CurrentRow(), g.CurrentCol()), std::pair(0, kFrivDato));

    // Each of the five columns takes a fifth of the client width less 30 pixels; the client is what the
    // layout's margins leave.
    d.resize(800, 320);
    QCoreApplication::processEvents();
    const QMargins m = d.layout()->contentsMargins();
    // With margins of 10 on both sides, a width of 800 leaves 780, and (780 - 30) / 5 gives
    // columns of 150. The division is in whole pixels, so up to 4 pixels may be left over.
    const int klient = d.width() - m.left() - m.right();
    for (int c = 0; c < kFrivilligKolonner; ++c) {
      EXPECT_EQ(g.ColumnWidth(c), (klient - 30) / 5) << c;
      // The sum grid uses the same widths, so its totals stand below the columns they add up.
      EXPECT_EQ(d.SumGrid().ColumnWidth(c), (klient - 30) / 5) << c;
    }
    EXPECT_TRUE(testutil::AlleKolonnerSes(d));
    d.reject();
  }
}

TEST_F(SkattepligtQtTest, TheTaxCardWindowShowsNoWholeYearColumnsAndItsNoteOpensThePersonOfTheColumn) {
  TfInputVindue* w = OpretSkatKortInd(b(), Miljoe(), [this] { return &noter; }, main.get());
  ASSERT_NE(w, nullptr);
  Vis(w);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Skattekort-oplysninger"));
  ui::GridModel& g = w->Grid(0);
  EXPECT_EQ(g.RowCount(), 19);
  for (int k : {kKolP1Hel, kKolP2Hel, kKolRb}) EXPECT_TRUE(g.ColumnHidden(k)) << k;
  EXPECT_FALSE(g.ColumnHidden(kKolP2Del));
  EXPECT_EQ(g.Kind(0, kKolP1Del), ui::CellKind::Date);
  EXPECT_EQ(g.Kind(1, kKolP2Del), ui::CellKind::Choice);
  EXPECT_EQ(g.Choices(4, kKolP1Del), (std::vector<std::string>{"Standard", "Uforhøjet", "Forhøjet"}));
  Billede(*main, "skattekort");

  QPushButton* note = w->findChild<QPushButton*>(QStringLiteral("BemBtn"));
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text(), QStringLiteral("&Note..."));
  g.SetCurrent(7, kKolP2Del);
  // The page of the note follows the active cell. Column kKolP2Del is person 2's, so the dialog
  // has to open on its second page.
  w->Input().SaetAktivCelle(0, 7, kKolP2Del);
  bool set = false;
  // The click further down blocks until the dialog closes, so the work in the dialog is queued
  // first and runs from the dialog's event loop.
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TfSkatKortBem*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    set = true;
    EXPECT_EQ(d->Sider().currentIndex(), 1);
    EXPECT_EQ(d->Sider().tabText(1), QStringLiteral("P&erson 2"));
    EXPECT_TRUE(d->Sider().isTabEnabled(1));
    d->Arbejdsgiver(2, 1).setText(QStringLiteral("Ærø Værft A/S"));
    Billede(*d, "skattekort_note");
    d->accept();
  });
  note->click();
  EXPECT_TRUE(set);
  // Accepting the dialog must have moved the text from its field to the notes object, and the next
  // check asks that the customer counts as changed.
  EXPECT_EQ(noter.GetArbgLinje(2, 1).GetValue(), "Ærø Værft A/S");
  EXPECT_GT(aendringer, 0);
}

TEST_F(SkattepligtQtTest, TheResearcherWindowShowsOnlyThePersonUnderTheScheme) {
  // The columns are chosen from this setting, so it has to be in place before the window is
  // created.
  cd::Omraader().stamdata.SetPgf48E(2, true);
  TfInputVindue* w = OpretForskerInd(b(), Miljoe(), main.get());
  ASSERT_NE(w, nullptr);
  Vis(w);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Forskerindkomst, KSL §§ 48 E-F"));
  ui::GridModel& g = w->Grid(0);
  EXPECT_EQ(g.RowCount(), 5);
  for (int k : {kKolBoks1, kKolP1Del, kKolP1Hel, kKolP2Hel}) EXPECT_TRUE(g.ColumnHidden(k)) << k;
  EXPECT_FALSE(g.ColumnHidden(kKolP2Del));
  EXPECT_EQ(g.CurrentCol(), kKolP2Del);
  Billede(*main, "forsker");
}

TEST_F(SkattepligtQtTest, ThePartYearWindowShowsThePersonWithAPartYearCalculation) {
  cd::StamdataRecType& sd = cd::Omraader().stamdata;
  // Both values concern person 1 only, so the window shows that person's column and hides person
  // 2's.
  sd.SetSkplStart(1, base::DMYToDayNo(1, 7, 2014));
  sd.SetOmregningP14(1, 1);
  TfInputVindue* w = OpretPeriInd(b(), Miljoe(), main.get());
  ASSERT_NE(w, nullptr);
  Vis(w);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Delårsskattepligt, § 14 stk. 2"));
  ui::GridModel& g = w->Grid(0);
  EXPECT_EQ(g.RowCount(), 5);
  EXPECT_FALSE(g.ColumnHidden(kKolP1Del));
  EXPECT_TRUE(g.ColumnHidden(kKolP2Del));
  EXPECT_TRUE(g.Locked(4, kKolP1Del));
  Billede(*main, "delaar");
}

TEST_F(SkattepligtQtTest, TheLossesWindowHasItsTransferButtonsDisabledWithoutTheConversionLibrary) {
  TfInputVindue* w = OpretUUdnytInd(b(), Miljoe(), main.get());
  ASSERT_NE(w, nullptr);
  Vis(w);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Uudnyttede underskud"));
  ASSERT_EQ(w->AntalSider(), 2);
  auto* almindelig = w->findChild<QPushButton*>(QStringLiteral("OverforBtn"));
  auto* kildeart = w->findChild<QPushButton*>(QStringLiteral("overfoerKildeartBtn"));
  // Both pointers are used in the loop below, so the test stops here if a button is missing.
  ASSERT_TRUE(almindelig && kildeart);
  for (QPushButton* k : {almindelig, kildeart}) {
    EXPECT_FALSE(k->isEnabled());
    EXPECT_EQ(k->toolTip().toStdString(), kOverfoerselKraeverKonvertering);
  }
  EXPECT_TRUE(almindelig->isVisible());
  EXPECT_FALSE(kildeart->isVisible());
  Billede(*main, "underskud1");
  // The second page is brought to the front before its button and grid are checked, as visibility
  // depends on the page shown.
  w->findChild<QTabWidget*>()->setCurrentIndex(1);
  QCoreApplication::processEvents();
  EXPECT_FALSE(almindelig->isVisible());
  EXPECT_TRUE(kildeart->isVisible());
  EXPECT_EQ(w->Grid(1).Kind(18, kKolP1Del), ui::CellKind::Choice);
  EXPECT_EQ(w->Grid(1).Kind(23, kKolP2Del), ui::CellKind::Text);
  w->showMaximized();
  QCoreApplication::processEvents();
  Billede(*main, "underskud2");
}

// The limited liability window: the amount rows with the note below them, and the second page's controls
// store what the user chooses and types at once; a failed check of a residence focuses its choice.
TEST_F(SkattepligtQtTest, TheLimitedLiabilityWindowStoresItsSecondPageAndFocusesTheResidenceOfAFailedCheck) {
  // The same object that the callback hands to the window, so the test can read the typed name
  // straight from the customer's data.
  cd::TSReprObj& repr = cd::KundeDataObj()->KundeObj().ReprObj();
  TfInputVindue* w = OpretBegrInd(b(), Miljoe(), [&repr] { return &repr; }, main.get());
  ASSERT_NE(w, nullptr);
  Vis(w);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Begrænset skattepligtige"));
  auto* sider = w->findChild<QTabWidget*>();
  ASSERT_NE(sider, nullptr);
  ASSERT_EQ(sider->count(), 2);
  EXPECT_EQ(sider->tabText(0), QStringLiteral("&Beløbsfelter"));
  EXPECT_EQ(sider->tabText(1), QStringLiteral("Ø&vrige oplysninger"));
  EXPECT_EQ(w->Grid(0).RowCount(), 18);
  auto* note = w->findChild<QLabel*>(QStringLiteral("Label17"));
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->isVisible());
  EXPECT_NE(w->findChild<QPushButton*>(QStringLiteral("NextBtn")), nullptr);
  Billede(*main, "begraenset1");

  sider->setCurrentIndex(1);
  QCoreApplication::processEvents();
  auto* bopael1 = w->findChild<QComboBox*>(QString::fromUtf8(kBopael1));
  auto* bopael2 = w->findChild<QComboBox*>(QString::fromUtf8(kBopael2));
  auto* maks1 = w->findChild<QLineEdit*>(QStringLiteral("edOverUdbyt1"));
  auto* navn = w->findChild<QLineEdit*>(QStringLiteral("edNavn"));
  ASSERT_TRUE(bopael1 && bopael2 && maks1 && navn);
  EXPECT_EQ(bopael1->count(), 51);
  EXPECT_TRUE(bopael2->isEnabled()) << "a couple";
  const int tyskland = bopael1->findText(QStringLiteral("Tyskland"));
  // Choosing the country stores at once its number, 29, in field 2902 and its maximum rate, 15, in
  // field 0754. The rate then comes from the country, so the text field shows it but is locked.
  bopael1->setCurrentIndex(tyskland);
  EXPECT_EQ(cd::Omraader().skatRec.Toggle("2902", 1), 29);
  EXPECT_EQ(cd::Omraader().skatRec.Beloeb("0754", 1, 1), 15);
  EXPECT_EQ(maks1->text(), QStringLiteral("15,0"));
  EXPECT_FALSE(maks1->isEnabled());
  // Going back to the first entry releases the rate: the field opens for typing and starts again
  // from 0,0.
  bopael1->setCurrentIndex(0);
  ASSERT_TRUE(maks1->isEnabled());
  EXPECT_EQ(maks1->text(), QStringLiteral("0,0"));
  maks1->setFocus();
  // With everything selected the first key replaces 0,0. Of the five characters typed the field
  // takes only four, so 25,55 ends as 25,5.
  maks1->selectAll();
  QTest::keyClicks(maks1, "25,55");
  EXPECT_EQ(maks1->text(), QStringLiteral("25,5")) << "four characters, one decimal";
  QTest::keyClick(maks1, Qt::Key_Return);
  // The typed rate is read with 2 as the last argument, while the country's rate above was read
  // with 1. The decimal must survive, so the value is not a whole number.
  EXPECT_EQ(cd::Omraader().skatRec.Beloeb("0754", 1, 2), 25.5);
  // Help at the control: the maximum taxation's topic.
  EXPECT_FALSE(w->Hjaelp(1));
  ASSERT_FALSE(ui.helpContexts.empty());
  EXPECT_EQ(ui.helpContexts.back(), 2107);
  navn->setFocus();
  QTest::keyClicks(navn, "Hans Ærø");
  // Checked before the Return key, since typing alone has to mark the customer as changed. The
  // name itself is compared only after Return.
  EXPECT_TRUE(w->Input().AendretFlag) << "the customer is changed at once";
  QTest::keyClick(navn, Qt::Key_Return);
  EXPECT_EQ(repr.Navn.GetValue(), "Hans Ærø");
  Billede(*main, "begraenset2");

  // Danish pension of person 2 without residence in Portugal or France: back to person 2's residence.
  cd::Omraader().skatRec.SetBeloeb("1025", 2, 1, 10'000);
  // The first page is put in front so that the later jump to page 1 can only come from the failed
  // check.
  sider->setCurrentIndex(0);
  QCoreApplication::processEvents();
  // Queued before the check runs, because the check asks its question while it runs. Cancel makes
  // it return false, and the focus goes to person 2's residence.
  ui.queueAnswer(platform::Answer::Cancel);
  EXPECT_FALSE(w->Input().KontrollerVedAfslut());
  QCoreApplication::processEvents();
  EXPECT_EQ(sider->currentIndex(), 1);
  EXPECT_EQ(QApplication::focusWidget(), bopael2);
}

// The foreign income and wealth form on a treaty country of the opened customer: the relief panel
// above the grid, a salary typed in the grid gives its contribution, OK hands the record back.
TEST_F(SkattepligtQtTest, TheForeignIncomeFormOpensOnACountryComponentOfTheCustomer) {
  namespace ld = cd::land;
  cd::TPrvdSkatKundeObj* kunde = cd::KundeDataObj();
  ASSERT_NE(kunde, nullptr);
  // Foreign income is switched on before its object is fetched, since the next line dereferences
  // the pointer.
  kunde->SetUdlandActive(1);
  cd::TSUdlandObj& udland = *kunde->GetUdlandObj();
  // The block writes through to the customer's record: what is set on it below is found in the
  // copy taken of the record afterwards.
  cd::UdlandBlok blok = udland.Record().Blok(5);
  blok.SetHeltal(ld::kLandId, 29);
  blok.SetTekst(ld::kLand, ld::kLandTegn, "Tyskland");
  blok.SetByte(ld::kIndkLempelse, 3);
  blok.SetHeltal(ld::kMxUdbtt, 15);
  blok.SetBeloeb(ld::kLnBdrPlFr, 2, 1, 50'000);
  // Both persons get the whole of 2014 as their period, which the grid's heading then shows as a
  // full year.
  for (int p = 1; p <= 2; ++p) {
    blok.SetDato(ld::kPerioFra, p, static_cast<std::uint16_t>(base::DMYToDayNo(1, 1, 2014)));
    blok.SetDato(ld::kPerioTil, p, static_cast<std::uint16_t>(base::DMYToDayNo(31, 12, 2014)));
  }
  // Copied after all the fields are set, so the form gets the complete component. What is typed in
  // the form is fetched from it again with AfleverUdlandRecord.
  cd::UdlandRecType kopi = udland.Record();
  LandUnderform form(b(), udland, false, 5, kopi, 0, 2, 32, false);
  const std::unique_ptr<TfUnderUdland> d = OpretUnderUdland3(main.get(), form);
  d->show();
  QCoreApplication::processEvents();
  ui::GridModel& g = d->Grid();
  ASSERT_EQ(g.RowCount(), 109);
  EXPECT_EQ(g.Amount(14, 6), 50'000);
  EXPECT_EQ(g.Heading(4), " 1: Helår");
  const auto etiketter = d->findChildren<QLabel*>();
  EXPECT_TRUE(std::any_of(etiketter.begin(), etiketter.end(), [](QLabel* l) { return l->text() == "Credit"; }));
  auto* land = d->findChild<QLineEdit*>(QStringLiteral("edLand"));
  ASSERT_NE(land, nullptr);
  EXPECT_EQ(land->text(), QStringLiteral("Tyskland"));
  EXPECT_FALSE(land->isEnabled());
  Billede(*d, "TfUnderUdland3");
  g.SetCurrent(14, 3);
  g.BeginEdit(std::string("12345"));
  g.CommitEdit();
  cd::UdlandRecType ud;
  form.AfleverUdlandRecord(ud);
  // The contribution agrees with 8% of the typed salary: 12,345 x 0.08 = 987.6, stored as 987 with
  // the fraction dropped.
  EXPECT_EQ(ud.Blok(5).Beloeb(ld::kLnArbmBdr, 1, 1), 987);
  g.SetCurrent(100, 3);
  QCoreApplication::processEvents();
  Billede(*d, "TfUnderUdland3_skat");
  // What the form's check says of the half-typed component is kept all the same.
  ui.queueAnswer(platform::Answer::Yes);
  d->accept();
  EXPECT_EQ(d->result(), QDialog::Accepted);
}

// The overview of a couple's foreign income: a ticked box marks the component and names its country.
TEST_F(SkattepligtQtTest, TheForeignIncomeOverviewMarksAComponentOfACouple) {
  UdlandOversigt model(b(), false);
  TfUnderUdland1 d(model, main.get());
  d.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(d.Boks(2, 7)->isVisible());
  EXPECT_FALSE(d.Boks(1, 3)->isVisible()) << "D.I.S.";
  // Note the order of the numbers: Boks takes the person first and then the component, while
  // Markeret and Markering take the component first. All of them here mean person 1 and component
  // 7.
  QTest::mouseClick(d.Boks(1, 7), Qt::LeftButton);
  EXPECT_TRUE(model.Markeret(7, 1));
  EXPECT_EQ(d.Tekst(7)->text(), QStringLiteral("Ikke oplyst"));
  // The tick also makes the component the current one, which the dialog shows by setting its text
  // in bold.
  EXPECT_EQ(model.Aktuel(), 7);
  EXPECT_TRUE(d.Tekst(7)->font().bold());
  Billede(d, "TfUnderUdland1");
  d.accept();
  // The mark has so far been checked in the model only. After OK the customer must have a foreign
  // income object, and the mark must be in its record.
  ASSERT_NE(b().Kunde.UdlandObj(), nullptr);
  EXPECT_EQ(b().Kunde.UdlandObj()->Record().Markering(7, 1), 1);
}

// Alt+C in the contribution lines opens the main window's calculator; it closes with the dialog.
TEST_F(SkattepligtQtTest, TheContributionLinesOpenTheCalculatorAndCloseItWithThem) {
  // The dialog finds the calculator through the application's main form, so this must be the
  // fixture's window for the checks below to look at the right one.
  ASSERT_EQ(ui::TfKWSDI::ApplicationMainForm(), main.get());
  TfUnderSpec d(main.get());
  d.show();
  QApplication::setActiveWindow(&d);
  QCoreApplication::processEvents();
  QTest::keyClick(&d, Qt::Key_C, Qt::AltModifier);
  ui::TCalculator* lommeregner = main->CalcDlg1().Form();
  ASSERT_NE(lommeregner, nullptr);
  EXPECT_TRUE(lommeregner->isVisible());
  d.reject();
  QCoreApplication::processEvents();
  // The same pointer is read after the dialog has closed, so the calculator is expected to be
  // hidden and not destroyed.
  EXPECT_FALSE(lommeregner->isVisible());
}

TEST_F(SkattepligtQtTest, TheLossesWindowsTransferButtonsRunTheTransferOfTheirKind) {
  std::vector<int> arter;
  // With a transfer function passed, the buttons are open and have no tooltip. The function notes
  // the kind it is called with and succeeds only for kind 1, so both a refused and a completed
  // transfer are run through.
  TfInputVindue* w = OpretUUdnytInd(b(), Miljoe(), main.get(), [&arter](int art) {
    arter.push_back(art);
    return art == 1;
  });
  ASSERT_NE(w, nullptr);
  Vis(w);
  auto* almindelig = w->findChild<QPushButton*>(QStringLiteral("OverforBtn"));
  auto* kildeart = w->findChild<QPushButton*>(QStringLiteral("overfoerKildeartBtn"));
  ASSERT_TRUE(almindelig && kildeart);
  for (QPushButton* k : {almindelig, kildeart}) {
    EXPECT_TRUE(k->isEnabled());
    EXPECT_TRUE(k->toolTip().isEmpty());
  }
  almindelig->click();
  kildeart->click();
  // The clicks were made in this order, so the list shows that the ordinary button asks for kind 0
  // and the other for kind 1, once each.
  EXPECT_EQ(arter, (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace quarel::tax_forms
