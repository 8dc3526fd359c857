// Keys in the grids of the three programs' windows, as the keyboard sends them to the widget that has the
// focus: every class of key on a cell of every kind in every grid of every input window opened from the
// menu bar; and in the accounting module a share and a car named with keys, whose names the voucher list
// and the capital explanation print.

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <filesystem>
#include <map>
#include <tuple>

#include "accounting/forms/balance_aktiver.h"
#include "accounting/windows/ind_liste_vindue.h"
#include "accounting/windows/kort_vindue.h"
#include "accounting/windows/ud_bilag.h"
#include "customer_data/start_options.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "opgoerelse_e2e.h"
#include "pr_e2e.h"
#include "virk_e2e.h"
#include "tax_shell/qt/main_form.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/sdi_main.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;

// The classes of key: letters, digits, the Shift and Ctrl keys alone (the keyboard sends Shift before a
// capital letter), keys with Ctrl, Enter, Tab, the arrows and the page keys, and function keys that no menu
// item takes.
struct Tast {
  const char* navn;
  Qt::Key key;
  Qt::KeyboardModifiers mods;
};
const Tast kTaster[] = {
    {"a", Qt::Key_A, Qt::NoModifier},
    {"Shift+Z", Qt::Key_Z, Qt::ShiftModifier},
    {"7", Qt::Key_7, Qt::NoModifier},
    {"Shift", Qt::Key_Shift, Qt::ShiftModifier},
    {"Ctrl", Qt::Key_Control, Qt::ControlModifier},
    {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
    {"Ctrl+Venstre", Qt::Key_Left, Qt::ControlModifier},
    {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier},
    {"Enter", Qt::Key_Return, Qt::NoModifier},
    {"Tab", Qt::Key_Tab, Qt::NoModifier},
    {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
    {"Op", Qt::Key_Up, Qt::NoModifier},
    {"Ned", Qt::Key_Down, Qt::NoModifier},
    {"Venstre", Qt::Key_Left, Qt::NoModifier},
    {"Højre", Qt::Key_Right, Qt::NoModifier},
    {"PgDn", Qt::Key_PageDown, Qt::NoModifier},
    {"F2", Qt::Key_F2, Qt::NoModifier},
    {"F5", Qt::Key_F5, Qt::NoModifier},
    {"F9", Qt::Key_F9, Qt::NoModifier},
};

// Every class of key, each from a fresh start, on the first cell of each kind (open or locked) of every
// grid of the window that takes keys. A key never brings down the program nor its unhandled-error box, and
// a digit typed on an open amount starts an edit with it.
// Answers the number of cells typed on.
int TastAlleCeller(E2E& t, QWidget& vindue, const std::string& navn) {
  int antal = 0;
  QPointer<QWidget> v(&vindue);
  const QList<ui::GridView*> gitre = vindue.findChildren<ui::GridView*>();
  for (ui::GridView* g : gitre) {
    QPointer<ui::GridView> gp(g);
    if (!v || !gp || !gp->isVisible() || gp->focusPolicy() == Qt::NoFocus) continue;
    std::map<std::tuple<int, bool, bool>, std::pair<int, int>> celler;
    {
      ui::GridModel& m = gp->Grid();
      for (int r = 0; r < m.RowCount(); ++r)
        for (int c = 0; c < m.ColCount(); ++c)
          if (!m.RowHidden(r) && !m.ColumnHidden(c))
            celler.emplace(std::tuple(static_cast<int>(m.Kind(r, c)), m.Editable(r, c), m.HasChooser(r, c)),
                           std::pair(r, c));
    }
    for (const auto& [art, celle] : celler) {
      ++antal;
      for (const Tast& k : kTaster) {
        if (!v || !gp || !gp->isVisible()) break;
        ui::GridModel& m = gp->Grid();
        const std::string hvor = navn + ", " + gp->objectName().toStdString() + " (" + std::to_string(celle.first) +
                                 ", " + std::to_string(celle.second) + ") kind " + std::to_string(std::get<0>(art)) +
                                 (std::get<1>(art) ? " open" : " locked") + ", " + k.navn;
        m.CancelEdit();
        if (celle.first >= m.RowCount() || celle.second >= m.ColCount()) break;
        m.SetCurrent(celle.first, celle.second);
        gp->setFocus();
        E2E::Koer(0);
        QWidget* fokus = QApplication::focusWidget();
        QTest::keyClick(fokus != nullptr ? fokus : gp.data(), k.key, k.mods);
        E2E::Koer(0);
        EXPECT_FALSE(t.haand.FejlboksSet()) << hvor;
        if (!gp) break;
        if (k.key == Qt::Key_7 && std::get<0>(art) == static_cast<int>(ui::CellKind::Amount) && std::get<1>(art) &&
            !std::get<2>(art)) {
          EXPECT_TRUE(gp->Grid().IsEditing() && gp->Grid().EditText().ends_with("7")) << hvor;
        }
      }
    }
    if (gp) gp->Grid().CancelEdit();
  }
  return antal;
}

// Opens the window of the menu path and types in it; false when no window came forward.
bool AabnOgTast(E2E& t, ui::TfKWSDI& hoved, const std::vector<std::string>& sti) {
  QAction* a = MenupunktI(*hoved.menuBar(), sti);
  EXPECT_NE(a, nullptr) << sti.back();
  if (a == nullptr || !a->isEnabled()) {
    ADD_FAILURE() << sti.back() << " is missing or disabled";
    return false;
  }
  t.Udloes(*a);
  QMdiSubWindow* w = nullptr;
  if (const ::testing::AssertionResult i = E2E::VentTil(sti.back() + "'s window in front, no box over it", [&] {
        w = hoved.Area()->activeSubWindow();
        return w != nullptr && w->isVisible() && QApplication::activeModalWidget() == nullptr;
      });
      !i) {
    ADD_FAILURE() << sti.back() << " opened no window: " << i.message();
    return false;
  }
  EXPECT_GT(TastAlleCeller(t, *w, sti.back()), 0) << sti.back();
  return true;
}

using PRTaster = PRModulE2E;

TEST_F(PRTaster, EveryKeyClassInEveryCellKindOfEveryInputWindowOfTheAccountingModule) {
  SkrivKunde(2);
  MedSkattemodul();
  StartPR();
  for (const auto& sti : PRInputVinduer()) AabnOgTast(*this, pr->Hovedvindue(), sti);
  EXPECT_FALSE(haand.FejlboksSet());
}

using VirkTaster = VirkModulE2E;

TEST_F(VirkTaster, EveryKeyClassInEveryCellKindOfEveryInputScreenOfTheBusinessModule) {
  StartVirk({"Tømrer", "Vognmand"});
  for (const char* skaerm : {"Basisoplysninger", "Hovedtal", "Ejendomsoplysninger", "VSO-oplysninger", "KAO-oplysninger"})
    AabnOgTast(*this, virk->Hovedvindue(), {"Rediger", skaerm});
  EXPECT_FALSE(haand.FejlboksSet());
}

using SkatTaster = E2E;

TEST_F(SkatTaster, EveryKeyClassInEveryCellKindOfEveryInputAndResultWindowOfTheTaxModule) {
  Start();
  OpretKunde(*this, "010175-1234", "Anders And", "8000", "751");
  for (const auto& sti : std::vector<std::vector<std::string>>{{"Rediger", "Personlig indkomst"},
                                                               {"Rediger", "Kapitalindkomst"},
                                                               {"Rediger", "Ligningsmæssige fradrag"},
                                                               {"Rediger", "Virksomhedsbeløb"},
                                                               {"Rediger", "Aktieindkomst"},
                                                               {"Rediger", "Sømandsindkomst"},
                                                               {"Rediger", "Uudnyttede underskud"},
                                                               {"Beregninger", "Indkomst og skatteberegning"},
                                                               {"Beregninger", "Specifikation"},
                                                               {"Beregninger", "Fremførte underskud"}})
    AabnOgTast(*this, Hoved(), sti);
  // The quick input is a dialog of its own.
  int kvik = 0;
  haand.Goer("Kort indtastning", [this, &kvik](QWidget& d) {
    kvik = TastAlleCeller(*this, d, "Kort indtastning");
    if (auto* dialog = qobject_cast<QDialog*>(&d)) dialog->reject();
  });
  Vaelg({"Rediger", "Kort indtastning"});
  ASSERT_TRUE(VentPaaSvar("Kort indtastning"));
  EXPECT_GT(kvik, 0);
  EXPECT_FALSE(haand.FejlboksSet());
}

// An amount typed or pasted as the grid shows it, with its thousands points, is taken. A decimal comma, a point
// where no thousands point can stand and a letter are each refused as they are typed, told alike with the
// cell's words of what it takes, and the typing goes on in the cell: no box comes between the keys. The øre
// typed after a refused decimal sign are refused too, each told as the sign was, so that "45678,90" is
// 45.678 kr, never 4.567.890; back before the sign's place the keys are taken again.
TEST_F(SkatTaster, AnAmountWithThousandsPointsIsTakenAndAKeyItCannotTakeIsRefusedAsTypedTheOereAfterASignToo) {
  Start();
  OpretKunde(*this, "010175-1234", "Anders And", "8000", "751");
  const std::vector<std::string> persInd{"Rediger", "Personlig indkomst"};
  ui::GridView& g = AabnGitter(*this, persInd);
  const auto skjulTip = [] {
    QToolTip::hideText();
    return VentTil("the tooltip gone", [] { return !QToolTip::isVisible(); });
  };
  struct Tegn {
    const char* foer;
    const char* tegn;    // refused
    const char* besked;  // part of what the tooltip says of it
    const char* efter;   // typed next
    bool efterAfvist;    // each key of it refused and told as the sign was
    const char* redigeret;
    const char* vist;
  };
  for (const Tegn& c : {Tegn{"45678", ",", "kun cifre og evt. et minus foran", "90", true, "45678", "45.678"},
                        Tegn{"123", ",", "kun cifre og evt. et minus foran", "45", true, "123", "123"},
                        Tegn{"1.234", ",", "kun cifre og evt. et minus foran", "56", true, "1.234", "1.234"},
                        Tegn{"45678", ".", "grupper af tre cifre", "90", true, "45678", "45.678"},
                        Tegn{"12", "x", "kun cifre og evt. et minus foran", "3", false, "123", "123"}}) {
    const std::string hvad = std::string(c.foer) + c.tegn + c.efter;
    GaaTilFelt(g, "201");
    Tast(c.foer);
    ASSERT_TRUE(skjulTip()) << hvad;
    const std::size_t bokse = haand.Set().size();
    // Told as the key is typed, before anything else is done.
    Tast(c.tegn);
    const std::string sagt = QToolTip::text().toStdString();
    EXPECT_TRUE(QToolTip::isVisible() && sagt.find(c.besked) != std::string::npos)
        << hvad << ": told \"" << sagt << "\"";
    Koer(0);
    for (const char* t = c.efter; *t != '\0'; ++t) {
      ASSERT_TRUE(skjulTip()) << hvad;
      Tast(std::string(1, *t));
      EXPECT_EQ(QToolTip::isVisible(), c.efterAfvist) << hvad << ", " << *t;
      if (c.efterAfvist) {
        EXPECT_EQ(QToolTip::text().toStdString(), sagt) << hvad << ", " << *t;
      }
      Koer(0);
    }
    EXPECT_EQ(haand.Set().size(), bokse) << hvad << ": a box came between the keys\n" << SeteDialoger(haand);
    EXPECT_TRUE(g.Grid().IsEditing()) << hvad;
    EXPECT_EQ(g.Grid().EditText(), c.redigeret) << hvad;
    Tryk(Qt::Key_Return);
    EXPECT_EQ(CelleTekst(*this, persInd, "201"), c.vist) << hvad;
  }

  // The cursor back before the comma's place, the keys are taken again: Left, or Backspace.
  GaaTilFelt(g, "201");
  Tast("45678,");
  Tryk(Qt::Key_Left);
  Tast("9");
  Tryk(Qt::Key_End);
  Tast("0");
  EXPECT_EQ(g.Grid().EditText(), "4567980");
  Tast(",");
  Tryk(Qt::Key_Backspace);
  Tast("1");
  Tryk(Qt::Key_Return);
  EXPECT_EQ(CelleTekst(*this, persInd, "201"), "4.567.981");

  GaaTilFelt(g, "201");
  Tast("12.345");
  Tryk(Qt::Key_Return);
  EXPECT_EQ(CelleTekst(*this, persInd, "201"), "12.345");

  // Copied from a cell that shows 1.234.567 and pasted over the value.
  QApplication::clipboard()->setText(QStringLiteral("1.234.567"));
  GaaTilFelt(g, "201");
  Tryk(Qt::Key_F2);
  Tryk(Qt::Key_V, Qt::ControlModifier);
  Tryk(Qt::Key_Return);
  EXPECT_EQ(CelleTekst(*this, persInd, "201"), "1.234.567");
  // An amount with øre pasted is refused whole, and so are øre pasted after a refused comma.
  QApplication::clipboard()->setText(QStringLiteral("45678,90"));
  GaaTilFelt(g, "201");
  Tryk(Qt::Key_F2);
  Tryk(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(g.Grid().EditText(), "1234567");
  Tryk(Qt::Key_Escape);
  QApplication::clipboard()->setText(QStringLiteral("90"));
  GaaTilFelt(g, "201");
  Tast("45678,");
  Tryk(Qt::Key_V, Qt::ControlModifier);
  Tryk(Qt::Key_Return);
  EXPECT_EQ(CelleTekst(*this, persInd, "201"), "45.678");
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().tekst;
}

// A bank balance typed with øre in the accounting module's "Bankmellemværender": the øre after the comma are
// refused as it was, and the closing balance is 45.678 kr, in the line and in the sums.
TEST_F(PRTaster, ABankBalanceTypedWithOereIsTheWholeKroner) {
  SkrivKunde(1);
  StartPR();
  QAction* bank = MenupunktI(*pr->Hovedvindue().menuBar(), {"Rediger", "Bankmellemværender"});
  ASSERT_NE(bank, nullptr);
  Udloes(*bank);
  ASSERT_TRUE(VentTil("the bank accounts' lines with the keyboard",
                      [this] { return Aaben() != nullptr && Aaben()->InputView().hasFocus(); }));
  accounting::windows::TfIndListe& v = *Aaben();
  ui::GridModel& m = v.Model().Input();
  Tast("Lønkonto");
  Tryk(Qt::Key_Return);
  Tryk(Qt::Key_Return);
  Tryk(Qt::Key_Return);
  ASSERT_EQ(m.CurrentCol(), 3);
  ASSERT_EQ(m.DisplayText(0, 3), "Ultimo");
  Tast("45678,9");
  const std::string sagt = QToolTip::text().toStdString();
  EXPECT_NE(sagt.find("hele kroner"), std::string::npos) << sagt;
  QToolTip::hideText();
  ASSERT_TRUE(VentTil("the tooltip gone", [] { return !QToolTip::isVisible(); }));
  Tast("0");
  EXPECT_TRUE(QToolTip::isVisible() && QToolTip::text().toStdString() == sagt) << QToolTip::text().toStdString();
  EXPECT_EQ(m.EditText(), "45678");
  Tryk(Qt::Key_Return);
  EXPECT_EQ(m.Amount(1, 3), 45678);
  EXPECT_EQ(m.DisplayText(1, 3), "45.678");
  EXPECT_EQ(v.Model().Sum().Amount(1, 3), 45678);
  EXPECT_FALSE(haand.FejlboksSet());
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().tekst;
}

// Up, Down and the page keys pass over the rows a window hides (the assessed contribution's two shares).
TEST_F(PRTaster, TheArrowAndPageKeysPassOverHiddenRowsAndWhatIsTypedThereIsKept) {
  SkrivKunde(2);
  MedSkattemodul();
  StartPR();
  accounting::windows::TMainForm& h = pr->Hovedvindue();
  QAction* a = MenupunktI(*h.menuBar(), {"Rediger", "Skatter", "AM-bidrag (B-indkomst)"});
  ASSERT_NE(a, nullptr);
  Udloes(*a);
  QMdiSubWindow* w = nullptr;
  ASSERT_TRUE(VentTil("the window of AM-bidrag (B-indkomst) in front",
                      [&] { return (w = h.Area()->activeSubWindow()) != nullptr && w->isVisible(); }));
  ui::GridView* g = nullptr;
  for (ui::GridView* v : w->findChildren<ui::GridView*>())
    if (v->focusPolicy() != Qt::NoFocus) g = v;
  ASSERT_NE(g, nullptr);
  ui::GridModel& m = g->Grid();
  ASSERT_TRUE(m.RowHidden(3) && m.RowHidden(4));
  int c = 0;
  while (c < m.ColCount() && !(m.Editable(2, c) && m.Editable(5, c))) ++c;
  ASSERT_LT(c, m.ColCount());
  m.SetCurrent(2, c);
  g->setFocus();
  ASSERT_TRUE(VentTil("the grid has the keyboard", [g] { return g->hasFocus(); }));
  Tryk(Qt::Key_Down);
  EXPECT_EQ(m.CurrentRow(), 5);
  Tast("300");
  Tryk(Qt::Key_Up);
  EXPECT_EQ(m.CurrentRow(), 2);
  EXPECT_EQ(m.Amount(5, c), 300);
  Tryk(Qt::Key_PageDown);
  EXPECT_FALSE(m.RowHidden(m.CurrentRow()));
  Tryk(Qt::Key_PageUp);
  EXPECT_FALSE(m.RowHidden(m.CurrentRow()));
  EXPECT_FALSE(haand.FejlboksSet());
}

// A share and a car named with keys in their cards' top rows: the voucher list prints "Aktier - " with the
// share's name, the capital explanation "Afskrivninger, " with the car's.
class NavngivneKort : public OpgoerelseE2E {
 protected:
  accounting::windows::TfKort* Kort(const std::vector<std::string>& sti, const std::string& titel) {
    Menu(sti);
    accounting::windows::TfKort* v = nullptr;
    EXPECT_TRUE(VentTil(titel + "'s card in front with the keyboard in its top rows", [&] {
      v = dynamic_cast<accounting::windows::TfKort*>(pr->Hovedvindue().Area()->activeSubWindow());
      return v != nullptr && v->windowTitle().toStdString() == titel && v->HeaderView().hasFocus();
    }));
    return v;
  }
  // The cell, clicked as the hand does it.
  static void Klik(ui::GridView& g, int r, int c) {
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(r, c)).center());
    const std::string celle = "(" + std::to_string(r) + ", " + std::to_string(c) + ")";
    ASSERT_TRUE(VentTil("the clicked cell " + celle + " current with the keyboard",
                        [&] { return g.hasFocus() && g.Grid().CurrentRow() == r && g.Grid().CurrentCol() == c; }));
  }
};

TEST_F(NavngivneKort, AShareAndACarNamedWithKeysPrintTheirNamesInTheVoucherListAndTheCapitalExplanation) {
  Kunde(2);
  MedSkattemodul();
  StartPR();
  accounting::windows::TfKort* aktier = Kort({"Rediger", "Værdipapirer", "Aktier"}, "Aktier");
  ASSERT_NE(aktier, nullptr);
  // A key with Ctrl and a function key first: the card passes them on, and goes on taking letters; the
  // capital comes after its Shift, as the keyboard sends it.
  Tryk(Qt::Key_Z, Qt::ControlModifier);
  Tryk(Qt::Key_F5);
  Tryk(Qt::Key_Shift, Qt::ShiftModifier);
  Tast("Novo Nordisk");
  Tryk(Qt::Key_Return);
  ui::GridModel& hoved = aktier->Model().Header();
  EXPECT_EQ(hoved.Text(1, 0), "Novo Nordisk");
  const int bilag = KolonneMedOverskrift(hoved, "Bilag");
  ASSERT_GE(bilag, 0);
  Klik(aktier->HeaderView(), 1, bilag);
  Tast("5");
  Tryk(Qt::Key_Return);
  Klik(aktier->InputView(), 2, 2);
  Tast("10000");
  Tryk(Qt::Key_Return);

  accounting::windows::TfKort* aktiver = Kort({"Rediger", "Aktiver"}, "Aktiver, privat og blandet benyttelse");
  ASSERT_NE(aktiver, nullptr);
  Tryk(Qt::Key_Left, Qt::ControlModifier);
  Tryk(Qt::Key_Shift, Qt::ShiftModifier);
  Tast("Varevogn");
  Tryk(Qt::Key_Return);
  EXPECT_EQ(aktiver->Model().Header().Text(1, 0), "Varevogn");
  // The year's depreciation, in this year's column.
  Klik(aktiver->InputView(), accounting::forms::aktiv_raekke::Afskrivning, accounting::forms::kAktivDetteAar);
  Tast("15000");
  Tryk(Qt::Key_Return);

  Menu({"Beregninger", "Bilagsliste"});
  accounting::windows::TfUdBilag* liste = accounting::windows::TfUdBilag::Aktuel();
  ASSERT_NE(liste, nullptr);
  const std::string pdf = folders.root() + "/bilagsliste.pdf";
  UdskrivFraVisning(pdf);
  QTimer::singleShot(0, liste->VisPrnBtn, &QPushButton::click);
  ASSERT_TRUE(VentPaaSvar("Vis udskrift", 30'000));
  ASSERT_TRUE(VentTil(pdf + " printed", [&] { return fs::exists(pdf); }, 30'000));
  EXPECT_TRUE(VentTil("the voucher list's print naming the share",
                      [&] { return PdfTekst(pdf).find("Aktier - Novo Nordisk") != std::string::npos; }, 10'000))
      << PdfTekst(pdf);
  GemPdf(pdf, "bilagsliste_navne");
  pr->Hovedvindue().Area()->setActiveSubWindow(nullptr);
  pr->Hovedvindue().activateWindow();
  // The list closes as it leaves the front.
  ASSERT_TRUE(VentTil("the voucher list closed", [] { return accounting::windows::TfUdBilag::Aktuel() == nullptr; },
                      5'000));

  const std::string kapital = UdskrivOpgoerelse("Kapitalforklaring", "kapitalforklaring_navne", "Egenkapital");
  EXPECT_NE(kapital.find("Afskrivninger, Varevogn"), std::string::npos) << kapital;
  EXPECT_FALSE(haand.FejlboksSet());
}

}  // namespace
}  // namespace quarel::e2e
