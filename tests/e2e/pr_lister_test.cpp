// The accounting module's list windows through its own start-up on a couple's customer file, as the keyboard
// reaches them: every class of key typed on every kind of cell of a list either lands in the cell (and the
// file) or is refused with a message that says what the cell takes; a list longer than its window keeps its
// heading row in view and the cursor on the lines; a long list's sums leave the lines and the line buttons in
// reach, in the window's own size and maximised.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "accounting/asset_items.h"
#include "accounting/capital_items.h"
#include "accounting/income_items.h"
#include "accounting/pr_block.h"
#include "accounting/securities.h"
#include "accounting/windows/ind_liste_vindue.h"
#include "accounting/windows/kort_vindue.h"
#include "accounting/windows/pr_main_form.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "pr_e2e.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

class PRLister : public PRModulE2E {
 protected:
  void SetUp() override {
    PRModulE2E::SetUp();
    SkrivKunde(1);  // a couple: the share columns show, a person's window asks for the person
    haand.Altid("Vælg person", "OK");
  }
  // The list of the customer's accounts filled to n lines before its window opens.
  static void FyldLinjer(base::TObjList& liste, int n,
                         const std::function<std::unique_ptr<accounting::TBasisObj>(int)>& ny) {
    while (liste.Count() < n + 1) liste.Add(ny(liste.Count()));
  }
  accounting::windows::TfIndListe& Aabn(const std::vector<std::string>& sti) { return AabnListe(sti); }
};

// The row of the grid shown at its top edge, whatever draws it there.
int RaekkeOeverst(ui::GridView& v) {
  const QPoint p(v.frameWidth() + 20, v.frameWidth() + 3);
  for (QWidget* w = v.childAt(p); w != nullptr && w != &v; w = w->parentWidget())
    if (auto* tabel = qobject_cast<QAbstractItemView*>(w->parentWidget()); tabel != nullptr && tabel->viewport() == w)
      return tabel->indexAt(w->mapFrom(&v, p)).row();
  return -1;
}

// The control lies wholly inside the part of the main window's area that shows.
bool IRaekkevidde(QWidget& kontrol, QMdiArea& omraade) {
  const QRect vist = omraade.viewport()->rect();
  const QRect r(kontrol.mapTo(omraade.viewport(), QPoint(0, 0)), kontrol.size());
  return kontrol.isVisible() && vist.contains(r);
}

// The first item of a card's list (element 0 is its placeholder).
template <class Post>
const Post& Foerste(const std::unique_ptr<base::TObjList>& liste) {
  return liste->ItemAs<Post>(1);
}

// What a typed character came to: the message that told the user why it was refused (a box or a note beside
// the cell) since the hand had seen fra dialogs; empty when none did.
std::string Fortalt(const Haand& haand, std::size_t fra) {
  if (QToolTip::isVisible() && !QToolTip::text().isEmpty()) return QToolTip::text().toStdString();
  for (std::size_t i = fra; i < haand.Set().size(); ++i)
    if (!haand.Set()[i].tekst.empty()) return haand.Set()[i].tekst;
  return {};
}

TEST_F(PRLister, EveryKeyClassInEveryCellKindLandsOrIsToldAndALongListKeepsItsHeadingAndCursor) {
  StartPR();
  accounting::windows::TMainForm& h = pr->Hovedvindue();
  auto& bank = h.Model().Kunde().BankMlmListe;
  if (!bank) bank = std::make_unique<base::TObjList>();
  FyldLinjer(*bank, 45, [](int i) {
    auto k = std::make_unique<accounting::TBankMlmObj>();
    if (i > 0) k->Tekst = "Konto " + std::to_string(i);
    k->Andel1 = 100;
    k->Formue[1] = 1000.0 * i;
    return k;
  });

  // A list longer than its window: the heading row stays at the top of the lines however far they scroll, and
  // neither Ctrl+Home, Up nor PageUp puts the cursor on it.
  accounting::windows::TfIndListe& v = Aabn({"Rediger", "Bankmellemværender"});
  ui::GridView& g = v.InputView();
  ui::GridModel& m = g.Grid();
  ASSERT_EQ(m.RowCount(), 46);
  struct Flyt {
    const char* navn;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int raekke;
  };
  const Flyt kFlyt[] = {
      {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, 45}, {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, 1},
      {"PgDn", Qt::Key_PageDown, Qt::NoModifier, -1},     {"PgUp", Qt::Key_PageUp, Qt::NoModifier, 1},
      {"Op", Qt::Key_Up, Qt::NoModifier, 1},              {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, 45},
  };
  for (const Flyt& f : kFlyt) {
    Tryk(f.key, f.mods);
    EXPECT_TRUE(VentTil(std::string("the cursor moved by ") + f.navn + " and in view under the heading row", [&] {
      const QRect celle = g.visualRect(g.model()->index(m.CurrentRow(), m.CurrentCol()));
      return (f.raekke < 0 ? m.CurrentRow() > 1 : m.CurrentRow() == f.raekke) && RaekkeOeverst(g) == 0 &&
             g.viewport()->rect().contains(celle);
    }));
    if (f.raekke >= 0) {
      EXPECT_EQ(m.CurrentRow(), f.raekke) << f.navn;
    }
    EXPECT_GE(m.CurrentRow(), 1) << f.navn;
    EXPECT_EQ(RaekkeOeverst(g), 0) << f.navn;
    const QRect celle = g.visualRect(g.model()->index(m.CurrentRow(), m.CurrentCol()));
    EXPECT_TRUE(g.viewport()->rect().contains(celle)) << f.navn;
  }
  Foto("bank_lang_liste");
  Tryk(Qt::Key_Home, Qt::ControlModifier);

  // Every class of key on every kind of cell: what the cell takes lands and shows after Enter; what it does
  // not is told in words. Cells of line 1 of the bank accounts, of the cash holdings (amounts without a sign)
  // and of person 1's wage (the SK number's chooser cell).
  struct Tilfaelde {
    std::vector<std::string> vindue;
    int kolonne;
    const char* tastet;
    const char* vist;    // what the cell shows once Enter kept what it holds; nullptr when nothing is kept
    const char* besked;  // part of the message that tells why a character was refused; nullptr when none is
  };
  const std::vector<std::string> kBank{"Rediger", "Bankmellemværender"};
  const std::vector<std::string> kKontant{"Rediger", "Kontant beholdning"};
  const std::vector<std::string> kLon{"Rediger", "Personlig indkomst"};
  const Tilfaelde kTilfaelde[] = {
      {kBank, 0, "Lønkonto 1-2,5.", "Lønkonto 1-2,5.", nullptr},                 // text: every character
      {kBank, 1, "60", "60", nullptr},                                            // share
      {kBank, 1, "x", nullptr, "tal fra 0 til 100"},
      {kBank, 1, "-", nullptr, "tal fra 0 til 100"},
      {kBank, 2, "3", "3", nullptr},                                              // type with its chooser
      {kBank, 2, "x", nullptr, "tal fra 1 til 5; mellemrum viser listen"},
      {kBank, 2, ",", nullptr, "tal fra 1 til 5; mellemrum viser listen"},
      {kBank, 3, "-1.250", "-1.250", nullptr},                                    // amount with a sign
      {kBank, 3, "x", nullptr, "hele kroner"},
      // The tenth digit refused as it is typed, the nine before it kept.
      {kBank, 3, "1234567890", "123.456.789", "Et beløb kan højst være 999.999.999"},
      {kBank, 3, "12,", "12", "hele kroner"},  // a decimal comma refused as typed, what the field holds kept
      {kBank, 9, "12-34 x", "12-34 x", nullptr},                                  // account number: a text
      {kBank, 10, "12", "12", nullptr},                                           // voucher number
      {kBank, 10, "x", nullptr, "tal på højst 3 cifre"},
      {kKontant, 2, "7", "7", nullptr},                                           // amount without a sign
      {kKontant, 2, "-", nullptr, "negativt beløb"},
      {kKontant, 2, "5.", nullptr, "tusindtalspunktum"},
      {kKontant, 2, "x", nullptr, "hele kroner: kun cifre."},  // the words of a cell without a sign
      {kKontant, 2, "12,", "12", "hele kroner: kun cifre."},
      {kLon, 1, "x", nullptr, "SK-nummer på højst 4 cifre"},
      {kLon, 1, "202", "202", nullptr},
  };
  for (const Tilfaelde& t : kTilfaelde) {
    const std::string hvor = t.vindue.back() + " kolonne " + std::to_string(t.kolonne) + " '" + t.tastet + "'";
    accounting::windows::TfIndListe& w = Aabn(t.vindue);
    ui::GridModel& celler = w.Model().Input();
    ASSERT_FALSE(celler.ColumnHidden(t.kolonne)) << hvor;
    ASSERT_TRUE(celler.SetCurrent(1, t.kolonne)) << hvor;
    ASSERT_TRUE(celler.Editable(1, t.kolonne)) << hvor;
    QToolTip::hideText();
    ASSERT_TRUE(VentTil("the tooltip of the case before gone", [] { return !QToolTip::isVisible(); })) << hvor;
    const std::size_t foer = haand.Set().size();
    if (t.besked != nullptr) haand.Altid(t.besked, "OK");
    // As a hand types: the program has its turn between two keys. A key refused as it is typed is told by a
    // tooltip, which goes as Enter ends the edit.
    std::string somTastet;
    for (const QChar ch : QString::fromUtf8(t.tastet)) {
      Tast(QString(ch).toStdString());
      if (somTastet.empty() && QToolTip::isVisible()) somTastet = QToolTip::text().toStdString();
      Koer(0);
    }
    const auto fortalt = [&] { return somTastet.empty() ? Fortalt(haand, foer) : somTastet; };
    if (celler.IsEditing()) Tryk(Qt::Key_Return);
    // A refusal kept at Enter is told once Enter has been handled.
    if (t.besked != nullptr) {
      EXPECT_TRUE(VentTil(std::string("'") + t.besked + "' told",
                          [&] { return fortalt().find(t.besked) != std::string::npos; }, 3'000))
          << hvor;
    }
    if (t.vist != nullptr) {
      EXPECT_TRUE(VentTil(std::string("the cell showing '") + t.vist + "'",
                          [&] { return celler.DisplayText(1, t.kolonne) == t.vist; }))
          << hvor;
    }
    // The box that told it, if one did, is answered by now or goes shortly.
    ASSERT_TRUE(VentTil("the message's box answered", [] { return QApplication::activeModalWidget() == nullptr; }))
        << hvor;
    const std::string besked = fortalt();
    if (t.vist != nullptr) {
      EXPECT_EQ(celler.DisplayText(1, t.kolonne), t.vist) << hvor;
    }
    if (t.besked != nullptr) {
      EXPECT_NE(besked.find(t.besked), std::string::npos) << hvor << ": told '" << besked << "'";
    } else {
      EXPECT_EQ(besked, "") << hvor;
    }
    celler.CancelEdit();
  }
  // What landed is in the file.
  const auto blok = accounting::LaesPRKundeBlok(Fil());
  ASSERT_NE(blok, nullptr);
  const auto& konto = blok->GetRKunde().BankMlmListe->ItemAs<accounting::TBankMlmObj>(1);
  EXPECT_EQ(konto.Tekst, "Lønkonto 1-2,5.");
  EXPECT_EQ(konto.Andel1, 60);
  EXPECT_EQ(konto.FType, 3);
  EXPECT_EQ(konto.Formue[1], 12);
  EXPECT_EQ(konto.KontoNr, "12-34 x");
  EXPECT_EQ(konto.BilagNr, 12);
  EXPECT_EQ(blok->GetRKunde().GetPerson(1).LonIndkList->ItemAs<accounting::TLonIndkObj>(1).SkNr, 202);

  // Tab from every amount of the wage line goes on to the next one, which takes the next figures typed; also
  // when the A-tax kept is refused with a message (an SK number of the researchers' scheme, which the customer
  // is not under): once the message is answered the keys go into the next cell.
  accounting::windows::TfIndListe& lon = Aabn(kLon);
  ui::GridModel& l = lon.Model().Input();
  ASSERT_TRUE(l.SetCurrent(1, 2));
  for (const char* beloeb : {"250000", "95000", "20000"}) {
    Tast(beloeb);
    Tryk(Qt::Key_Tab);
  }
  EXPECT_TRUE(VentTil("the three amounts in the wage line", [&l] {
    return l.DisplayText(1, 2) == "250.000" && l.DisplayText(1, 3) == "95.000" && l.DisplayText(1, 4) == "20.000";
  }));
  EXPECT_EQ(l.DisplayText(1, 2), "250.000");
  EXPECT_EQ(l.DisplayText(1, 3), "95.000");
  EXPECT_EQ(l.DisplayText(1, 4), "20.000");
  Tryk(Qt::Key_Down);
  ASSERT_EQ(l.RowCount(), 3);
  ASSERT_TRUE(l.SetCurrent(2, 1));
  Tast("334");
  ASSERT_TRUE(l.SetCurrent(2, 3));
  haand.Svar("må kun bruges ved forskerordningen", "OK");
  Tast("5000");
  Tryk(Qt::Key_Tab);
  ASSERT_TRUE(VentPaaSvar("må kun bruges ved forskerordningen"));
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(VentTil("the cursor on the next amount", [&l] { return l.CurrentCol() == 4; }));
  EXPECT_EQ(l.CurrentCol(), 4);
  Tast("7");
  Koer(0);
  EXPECT_TRUE(l.IsEditing() && l.EditText() == "7") << "the keys after the message went nowhere";
  l.CancelEdit();
  EXPECT_FALSE(haand.FejlboksSet());
}

// With "Feltskift efter Enter" (ticked in the module's own set-up) Enter walks a line's cells that take a key,
// past a locked amount and onto the note box after the voucher number, and goes on at the start of the next
// line; on the last line at the start of the same line.
TEST_F(PRLister, EnterWalksTheLineToItsNoteBoxAndGoesOnAtTheStartOfTheNextLine) {
  StartPR();
  haand.Goer("Systemopsætning", [](QWidget& d) {
    d.findChild<QAbstractButton*>(QStringLiteral("chkAutoEnter"))->setChecked(true);
    Knap(d, "OK")->click();
  });
  QAction* opsaetning = MenupunktI(*pr->Hovedvindue().menuBar(), {"System", "Systemopsætning..."});
  ASSERT_NE(opsaetning, nullptr);
  Udloes(*opsaetning);
  ASSERT_TRUE(VentPaaSvar("Systemopsætning"));

  accounting::windows::TfIndListe& v = Aabn({"Rediger", "Fradrag personlig indkomst"});
  ui::GridModel& m = v.Model().Input();
  const int skNr = KolonneMedOverskrift(m, "SK"), bilag = KolonneMedOverskrift(m, "Bilag"),
            note = KolonneMedOverskrift(m, "Note");
  ASSERT_TRUE(skNr == 1 && bilag >= 0 && note == bilag + 1) << skNr << " " << bilag << " " << note;
  const auto her = [&m] { return std::pair(m.CurrentRow(), m.CurrentCol()); };
  ASSERT_TRUE(m.SetCurrent(1, bilag));
  Koer(0);
  Tast("7");
  Tryk(Qt::Key_Return);
  EXPECT_EQ(her(), std::pair(1, note));
  EXPECT_EQ(m.DisplayText(1, bilag), "7");
  Tryk(Qt::Key_Return);
  EXPECT_EQ(her(), std::pair(1, 0)) << "Enter on the last line";
  Tryk(Qt::Key_Down);
  ASSERT_EQ(m.RowCount(), 3);
  ASSERT_TRUE(m.SetCurrent(1, note));
  Koer(0);
  Tryk(Qt::Key_Return);
  EXPECT_EQ(her(), std::pair(2, 0));

  // The new line by Enter alone: SK number 433 locks this year's amount, which Enter passes.
  Tast("Kapitalpension");
  Tryk(Qt::Key_Return);
  EXPECT_EQ(her(), std::pair(2, skNr));
  Tast("433");
  Tryk(Qt::Key_Return);
  ASSERT_TRUE(VentTil("this year's amount locked by SK number 433", [&] { return m.Locked(2, skNr + 1); }));
  EXPECT_EQ(her(), std::pair(2, skNr + 2));
  std::vector<int> besoegt;
  while (besoegt.size() < 10 && m.CurrentCol() != 0) {
    besoegt.push_back(m.CurrentCol());
    Tryk(Qt::Key_Return);
  }
  std::vector<int> resten;
  for (int c = skNr + 2; c <= note; ++c)
    if (!m.ColumnHidden(c)) resten.push_back(c);
  EXPECT_EQ(besoegt, resten);
  EXPECT_EQ(her(), std::pair(2, 0));
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
  EXPECT_FALSE(haand.FejlboksSet());
}

// An item card's amounts, more than its window shows, scroll under their heading row as a list's lines do.
TEST_F(PRLister, AnItemCardsAmountsScrollUnderTheirHeadingRow) {
  StartPR();
  accounting::windows::TMainForm& h = pr->Hovedvindue();
  QAction* a = MenupunktI(*h.menuBar(), {"Rediger", "Aktiver"});
  ASSERT_TRUE(a != nullptr && a->isEnabled());
  Udloes(*a);
  accounting::windows::TfKort* kort = nullptr;
  ASSERT_TRUE(VentTil("the assets' card in front", [&] {
    kort = dynamic_cast<accounting::windows::TfKort*>(h.Area()->activeSubWindow());
    return kort != nullptr && kort->isVisible();
  }));
  ui::GridView& g = kort->InputView();
  ui::GridModel& m = g.Grid();
  g.setFocus();
  ASSERT_TRUE(VentTil("the focus in the card's amounts", [&g] { return g.hasFocus(); }));
  const auto celleVist = [&] {
    return g.viewport()->rect().contains(g.visualRect(g.model()->index(m.CurrentRow(), m.CurrentCol())));
  };
  Tryk(Qt::Key_End, Qt::ControlModifier);
  EXPECT_TRUE(VentTil("the last row current and in view under the heading row", [&] {
    return m.CurrentRow() == m.RowCount() - 1 && RaekkeOeverst(g) == 0 && celleVist();
  }));
  EXPECT_EQ(m.CurrentRow(), m.RowCount() - 1);
  EXPECT_EQ(RaekkeOeverst(g), 0);
  EXPECT_TRUE(celleVist());
  Tryk(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_TRUE(VentTil("the cursor back at the top, under the heading row", [&] {
    return m.CurrentRow() >= 1 && m.CurrentRow() < m.RowCount() - 1 && RaekkeOeverst(g) == 0;
  }));
  EXPECT_GE(m.CurrentRow(), 1);
  EXPECT_EQ(RaekkeOeverst(g), 0);
}

// On every item card an amount of a row that takes no sign refuses the minus as it is typed, and one above the
// highest amount (999.999.999) is refused with a message once Enter keeps it; the item keeps what it held, and a
// figure the row takes is in the file.
TEST_F(PRLister, AnItemCardsAmountTakesNoMinusWhereItsRowTakesNoneNorMoreThanItsHighestAmount) {
  StartPR();
  accounting::windows::TMainForm& h = pr->Hovedvindue();
  using accounting::TRKundeObj;
  struct Kort {
    std::vector<std::string> menu;
    int raekke, kolonne;  // an amount row without a sign, this year's column
    std::function<double(const TRKundeObj&)> gemt;
  };
  namespace a = accounting;
  const Kort kKort[] = {
      {{"Rediger", "Anparter"}, 4, 2,
       [](const TRKundeObj& k) { return Foerste<a::TAnpartObj>(k.AnpartsListe).Udlodning[1]; }},
      {{"Rediger", "Aktiver"}, 6, 2,
       [](const TRKundeObj& k) { return Foerste<a::TAktivObj>(k.AktivListe).KorGodtGor[1]; }},
      {{"Rediger", "Værdipapirer", "Obligationer"}, 4, 4,
       [](const TRKundeObj& k) { return Foerste<a::TObligationObj>(k.ObligationsListe).RenteInd[1]; }},
      {{"Rediger", "Værdipapirer", "Aktier"}, 4, 2,
       [](const TRKundeObj& k) { return Foerste<a::TAktieObj>(k.AktieListe).UdbytteMed[1]; }},
      {{"Rediger", "Værdipapirer", "Investeringsforeningsbeviser"}, 4, 2,
       [](const TRKundeObj& k) { return Foerste<a::TInvesteringObj>(k.InvesteringsListe).AktIndUdlod[1]; }},
      {{"Rediger", "Værdipapirer", "Pantebreve og finansielle kontrakter"}, 4, 2,
       [](const TRKundeObj& k) { return Foerste<a::TPanteBrevObj>(k.PantebrevListe).RenteInd[1]; }},
  };
  for (const Kort& k : kKort) {
    const std::string hvor = k.menu.back();
    QAction* a = MenupunktI(*h.menuBar(), k.menu);
    ASSERT_TRUE(a != nullptr && a->isEnabled()) << hvor;
    Udloes(*a);
    accounting::windows::TfKort* kort = nullptr;
    ASSERT_TRUE(VentTil("the card in front", [&] {
      kort = dynamic_cast<accounting::windows::TfKort*>(h.Area()->activeSubWindow());
      return kort != nullptr && kort->isVisible();
    })) << hvor;
    ui::GridView& g = kort->InputView();
    ui::GridModel& m = g.Grid();
    g.setFocus();
    ASSERT_TRUE(VentTil("the focus in the card's amounts", [&g] { return g.hasFocus(); })) << hvor;
    ASSERT_TRUE(m.SetCurrent(k.raekke, k.kolonne)) << hvor;
    ASSERT_TRUE(m.Editable(k.raekke, k.kolonne)) << hvor;
    ASSERT_EQ(m.Kind(k.raekke, k.kolonne), ui::CellKind::Amount) << hvor;

    QToolTip::hideText();
    std::size_t foer = haand.Set().size();
    Tast("-");
    Koer(0);
    EXPECT_NE(Fortalt(haand, foer).find("negativt beløb"), std::string::npos) << hvor << ": " << Fortalt(haand, foer);
    EXPECT_FALSE(m.IsEditing() && m.EditText().find('-') != std::string::npos) << hvor;
    m.CancelEdit();

    // The tenth digit is refused as it is typed; the nine before it stand, and Enter keeps them.
    QToolTip::hideText();
    foer = haand.Set().size();
    Tast("1234567890");
    const std::string hoejst = "Et beløb kan højst være 999.999.999";
    EXPECT_NE(Fortalt(haand, foer).find(hoejst), std::string::npos) << hvor << ": " << Fortalt(haand, foer);
    EXPECT_EQ(m.EditText(), "123456789") << hvor;
    Tryk(Qt::Key_Return);
    EXPECT_TRUE(VentTil("the nine digits kept", [&] {
      return !m.IsEditing() && m.Amount(k.raekke, k.kolonne) == 123'456'789;
    })) << hvor;
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr) << hvor;
    EXPECT_EQ(m.Amount(k.raekke, k.kolonne), 123'456'789) << hvor;

    ASSERT_TRUE(m.SetCurrent(k.raekke, k.kolonne)) << hvor;
    Tast("500");
    Tryk(Qt::Key_Return);
    const auto blok = accounting::LaesPRKundeBlok(Fil());
    ASSERT_NE(blok, nullptr);
    EXPECT_EQ(k.gemt(blok->GetRKunde()), 500) << hvor;
    const QPointer<accounting::windows::TfKort> lukket(kort);
    kort->close();
    ASSERT_TRUE(VentTil("the closed card deleted", [&lukket] { return lukket.isNull(); })) << hvor;
  }
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

// Maximised and restored again, a list window's text column gives back the width it took: the lines and the sums
// show as much of their amounts as before.
TEST_F(PRLister, AListWindowRestoredAfterMaximisingShowsItsColumnsAsBefore) {
  StartPR();
  accounting::windows::TfIndListe& v = Aabn({"Rediger", "Bankmellemværender"});
  ui::GridView& linjer = v.InputView();
  auto* sum = v.findChild<ui::GridView*>(QStringLiteral("SumTable"));
  ASSERT_NE(sum, nullptr);
  // Each grid's text column and the right edge of its last shown column.
  const auto bredder = [&] {
    std::vector<int> b;
    for (ui::GridView* g : {&linjer, sum}) {
      int sidste = -1;
      for (int c = 0; c < g->model()->columnCount(); ++c)
        if (!g->isColumnHidden(c)) sidste = c;
      b.push_back(g->columnWidth(0));
      b.push_back(g->columnViewportPosition(sidste) + g->columnWidth(sidste));
    }
    return b;
  };
  ASSERT_TRUE(VentTil("the lines and the sums laid out", [&] {
    return linjer.isVisible() && sum->isVisible() && linjer.columnWidth(0) > 0 && sum->columnWidth(0) > 0;
  }));
  const std::vector<int> foer = bredder();
  v.showMaximized();
  EXPECT_TRUE(VentTil("the window maximised, its text column wider",
                      [&] { return v.isMaximized() && linjer.columnWidth(0) > foer[0]; }));
  ASSERT_TRUE(v.isMaximized());
  EXPECT_GT(linjer.columnWidth(0), foer[0]);
  v.showNormal();
  EXPECT_TRUE(VentTil("the window restored, its columns as before",
                      [&] { return !v.isMaximized() && bredder() == foer; }));
  ASSERT_FALSE(v.isMaximized());
  Foto("bank_gendannet");
  EXPECT_EQ(bredder(), foer);
}

// With 25 and 45 cash lines, in the window's own size and maximised, the sums leave the lines their room and
// every button of the window stays inside what the main window shows.
TEST_F(PRLister, ALongListsSumsLeaveTheLinesAndTheButtonsInReachRestoredAndMaximised) {
  StartPR();
  accounting::windows::TMainForm& h = pr->Hovedvindue();
  QMdiArea& omraade = *h.Area();
  for (int linjer : {25, 45}) {
    auto& kontant = h.Model().Kunde().KontantListe;
    if (!kontant) kontant = std::make_unique<base::TObjList>();
    FyldLinjer(*kontant, linjer, [](int i) {
      auto k = std::make_unique<accounting::TKontantObj>();
      if (i > 0) k->Tekst = "Kasse " + std::to_string(i);
      k->Andel1 = 100;
      k->Tal[1] = 1000.0 * i;
      return k;
    });
    for (bool maks : {false, true}) {
      const std::string hvor = std::to_string(linjer) + (maks ? " linjer, maksimeret" : " linjer");
      accounting::windows::TfIndListe& v = Aabn({"Rediger", "Kontant beholdning"});
      ASSERT_EQ(v.Model().Input().RowCount(), linjer + 1) << hvor;
      if (maks) v.showMaximized();
      else v.showNormal();
      ui::GridView& g = v.InputView();
      const auto iRaekkevidde = [&] {
        for (QPushButton* knap : v.findChildren<QPushButton*>())
          if (knap->isVisibleTo(&v) && !IRaekkevidde(*knap, omraade)) return false;
        for (QRadioButton* knap : v.findChildren<QRadioButton*>())
          if (!IRaekkevidde(*knap, omraade)) return false;
        return IRaekkevidde(g, omraade) && g.viewport()->height() >= 5 * v.Model().Input().RowHeight(1);
      };
      EXPECT_TRUE(VentTil("the window laid out with its lines and buttons in reach",
                          [&] { return v.isMaximized() == maks && iRaekkevidde(); }))
          << hvor;
      EXPECT_EQ(v.isMaximized(), maks) << hvor;
      for (QPushButton* knap : v.findChildren<QPushButton*>()) {
        if (knap->isVisibleTo(&v)) {
          EXPECT_TRUE(IRaekkevidde(*knap, omraade)) << hvor << ": " << knap->text().toStdString();
        }
      }
      for (QRadioButton* knap : v.findChildren<QRadioButton*>())
        EXPECT_TRUE(IRaekkevidde(*knap, omraade)) << hvor << ": " << knap->text().toStdString();
      // The lines keep more rows in view than the three that were left them (heading and five lines at least).
      EXPECT_TRUE(IRaekkevidde(g, omraade)) << hvor;
      EXPECT_GE(g.viewport()->height(), 5 * v.Model().Input().RowHeight(1)) << hvor;
      Foto(maks ? "kontant_" + std::to_string(linjer) + "_maksimeret" : "kontant_" + std::to_string(linjer));
      const QPointer<accounting::windows::TfIndListe> lukket(&v);
      v.close();
      ASSERT_TRUE(VentTil("the closed list deleted", [&lukket] { return lukket.isNull(); })) << hvor;

    }
  }
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

}  // namespace
}  // namespace quarel::e2e
