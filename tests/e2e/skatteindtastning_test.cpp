// The tax module's input windows and main window as the accountant types into them all day: a couple's
// grids key by key, the checks that hold the user in a window however it is left, the property window,
// the commands a customer's state allows, and the questions asked when a customer is opened.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "customer_data/ejendom.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/sind_obj.h"
#include "customer_data/skat_felter.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/work_areas.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "tax_forms/windows/tf_ejendom.h"
#include "tax_forms/windows/tf_input_vindue.h"
#include "tax_shell/qt/main_form.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/menu_mnemonics.h"

namespace quarel::e2e {
namespace skatteindtastning {
namespace {

namespace cd = customer_data;
namespace fs = std::filesystem;

using SkatIndtastning = E2E;

// A couple of Copenhagen, calculated for final tax: Jens Ærø and Karen Ærø.
void SkrivPar(const std::string& fil, const std::function<void(cd::StamdataRecType&)>& stamdata = {},
              const std::function<void(cd::TPrvdSkatKundeObj&)>& skat = {}) {
  SkrivKundefil(
      fil,
      [&](cd::StamdataRecType& sd) {
        sd.SetCivilSt(1);
        sd.SetNavn(2, "Karen Ærø");
        sd.SetCprNr(2, base::StrToCprLong("0203621236"));
        if (stamdata) stamdata(sd);
      },
      [&](cd::TPrvdSkatKundeObj& blok) {
        Slutskat(blok);
        if (skat) skat(blok);
      });
}

std::string Indhold(const std::string& fil) {
  std::ifstream in(fil, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The active input window's grid on its shown page.
ui::GridView& AktivtGitter(E2E& t) {
  tax_forms::TfInputVindue* v = AktivtInputVindue(t);
  if (v == nullptr) throw std::runtime_error("no input window is active");
  for (ui::GridView* g : v->findChildren<ui::GridView*>())
    if (g->isVisible()) return *g;
  throw std::runtime_error("the input window shows no grid");
}

// The row of the key on the window's page.
int RaekkeAf(tax_forms::TfInputVindue& v, std::int16_t noegle) {
  const std::optional<tax_forms::RaekkePlads> p = v.Input().FindRaekke(noegle);
  return p ? p->Raekke : -1;
}

void LukPopup() {
  while (QWidget* p = QApplication::activePopupWidget()) {
    p->close();
    E2E::Koer(0);
  }
}

// ---- keys in the grids

// A couple's customer opened with "Feltskift efter Enter" on.
void AabnParMedFeltskift(E2E& t) {
  SkrivPar(t.DataMappe() + "/12345.4D1");
  t.Start();
  SaetFeltskift(t, true);
  AabnKunde(t, "12345");
}

// The keys of a case, one character each: '\n' Enter, '\t' Tab, '<' and '>' the arrows, '[' Home, ']' End,
// ' ' Space; any other character is typed.
void TrykTaster(const std::string& taster) {
  for (const char c : taster) {
    switch (c) {
      case '\n': E2E::Tryk(Qt::Key_Return); break;
      case '\t': E2E::Tryk(Qt::Key_Tab); break;
      case '<': E2E::Tryk(Qt::Key_Left); break;
      case '>': E2E::Tryk(Qt::Key_Right); break;
      case '[': E2E::Tryk(Qt::Key_Home); break;
      case ']': E2E::Tryk(Qt::Key_End); break;
      default: E2E::Tast(std::string(1, c)); break;
    }
    // As the keyboard sends them: what a key set going is done before the next arrives.
    E2E::Koer(0);
  }
}

// Every class of key on every kind of cell of a couple's windows, with "Feltskift efter Enter" on: each
// character lands in the cell it is typed on or is refused with a word on why; Enter ends the entry and goes
// one row down in the same column; the arrows go from amount to amount, past the boxes; Space on an amount
// opens that person's lines; an SE number is taken with or without its dashes and held in one form.
TEST_F(SkatIndtastning, EveryKeyClassInEveryCellKindOfACouplesGridsLandsWhereItIsShownOrIsToldWhy) {
  AabnParMedFeltskift(*this);
  const std::vector<std::string> persInd{"Rediger", "Personlig indkomst"}, virkInd{"Rediger", "Virksomhedsbeløb"};
  constexpr int P1 = tax_forms::kKolP1Del, P2 = tax_forms::kKolP2Del, Boks2 = tax_forms::kKolBoks2;
  constexpr int Tekst = tax_forms::kKolTekst;
  // Page 4 of the business amounts: the accounts information with the SE numbers.
  constexpr int Regnskab = 3;
  const struct {
    const std::vector<std::string>* vindue;
    int side;
    std::int16_t noegle;  // the row's key, and the column of the cell the keys are typed on
    int kolonne;
    const char* taster;
    std::int16_t tilNoegle;  // where the cursor is afterwards
    int tilKolonne;
    const char* redigerer;  // the edit going on afterwards; nullptr: none
    const char* fortalt;    // part of what the user is told; nullptr: nothing
    const char* vist;       // what the cell typed on shows afterwards; nullptr: not asked
  } tilfaelde[] = {
      // Amounts of both persons: digits, Enter, the arrows, Home, End, Tab, a letter.
      {&persInd, 0, 7201, P1, "7", 7201, P1, "7", nullptr, nullptr},
      {&persInd, 0, 7201, P1, "7\n", 9201, P1, nullptr, nullptr, "7"},
      {&persInd, 0, 7201, P2, "8\n", 9201, P2, nullptr, nullptr, "8"},
      {&persInd, 0, 7201, P1, ">", 7201, P2, nullptr, nullptr, nullptr},
      {&persInd, 0, 7201, P2, "<", 7201, P1, nullptr, nullptr, nullptr},
      {&persInd, 0, 7201, P2, ">", 7201, P2, nullptr, nullptr, nullptr},
      {&persInd, 0, 7201, P1, "<", 7201, P1, nullptr, nullptr, nullptr},
      {&persInd, 0, 7201, P2, "[", 7201, P1, nullptr, nullptr, nullptr},
      {&persInd, 0, 7201, P1, "]", 7201, P2, nullptr, nullptr, nullptr},
      {&persInd, 0, 7201, P1, "\t", 7201, P2, nullptr, nullptr, nullptr},
      {&persInd, 0, 7201, P2, "a", 7201, P2, nullptr, "beløb i hele kroner", nullptr},
      // Person 2's box, the caption, a total that is locked, a choice.
      {&persInd, 0, 7201, Boks2, "7", 7201, Boks2, nullptr, "underspecifikationen", nullptr},
      {&persInd, 0, 7201, Boks2, ">", 7201, P2, nullptr, nullptr, nullptr},
      {&persInd, 0, 7201, Tekst, "7", 7201, Tekst, nullptr, "kan ikke redigeres", nullptr},
      {&persInd, 0, 2202, P1, "7", 2202, P1, nullptr, "lukket for indtastning", nullptr},
      {&persInd, 0, 2117, P2, "j", 2117, P2, "Ja", nullptr, nullptr},
      {&persInd, 0, 2117, P1, "x", 2117, P1, nullptr, "Vælg en af mulighederne", nullptr},
      // The SE numbers, typed with and without their dashes, and a letter among them.
      {&virkInd, Regnskab, 602, P1, "12345678\n", 603, P1, nullptr, nullptr, "12-34-56-78"},
      {&virkInd, Regnskab, 602, P2, "87-65-43-21\n", 603, P2, nullptr, nullptr, "87-65-43-21"},
      {&virkInd, Regnskab, 602, P1, "1a", 602, P1, "1", "8 cifre", nullptr},
  };
  for (const auto& t : tilfaelde) {
    const std::string hvad = t.vindue->back() + " " + std::to_string(t.noegle) + "/" + std::to_string(t.kolonne) +
                             " \"" + t.taster + "\"";
    AabnGitter(*this, *t.vindue);
    tax_forms::TfInputVindue* v = AktivtInputVindue(*this);
    ASSERT_NE(v, nullptr) << hvad;
    if (auto* bog = v->findChild<QTabWidget*>()) bog->setCurrentIndex(t.side);
    Koer(0);
    ui::GridView& g = v->View(t.side);
    ui::GridModel& m = g.Grid();
    m.CancelEdit();
    const int r = RaekkeAf(*v, t.noegle);
    ASSERT_GE(r, 0) << hvad;
    m.SetCurrent(r, t.kolonne);
    g.setFocus();
    QToolTip::hideText();
    Koer(0);
    TrykTaster(t.taster);
    EXPECT_EQ(std::pair(m.CurrentRow(), m.CurrentCol()), std::pair(RaekkeAf(*v, t.tilNoegle), t.tilKolonne)) << hvad;
    EXPECT_EQ(m.IsEditing(), t.redigerer != nullptr) << hvad;
    if (t.redigerer != nullptr && m.IsEditing()) {
      EXPECT_EQ(m.EditText(), t.redigerer) << hvad;
    }
    if (t.fortalt != nullptr) {
      EXPECT_TRUE(QToolTip::isVisible() && QToolTip::text().toStdString().find(t.fortalt) != std::string::npos)
          << hvad << ": told \"" << QToolTip::text().toStdString() << "\"";
    } else {
      EXPECT_FALSE(QToolTip::isVisible()) << hvad << ": told \"" << QToolTip::text().toStdString() << "\"";
    }
    if (t.vist != nullptr) {
      EXPECT_EQ(m.DisplayText(r, t.kolonne), t.vist) << hvad;
    }
    m.CancelEdit();
  }
  // The SE numbers are held without their dashes, whichever way they were typed.
  ui::GridModel& side4 = AktivtInputVindue(*this)->Grid(Regnskab);
  const int se = RaekkeAf(*AktivtInputVindue(*this), 602);
  EXPECT_EQ(side4.Text(se, P1), "12345678");
  EXPECT_EQ(side4.Text(se, P2), "87654321");

  // Space on an amount opens that person's lines.
  std::string aabnet;
  haand.Goer("", [&aabnet](QWidget& d) {
    aabnet = d.windowTitle().toStdString();
    if (auto* dialog = qobject_cast<QDialog*>(&d)) dialog->reject();
  });
  AabnGitter(*this, persInd);
  ui::GridModel& m = AktivtGitter(*this).Grid();
  m.SetCurrent(RaekkeAf(*AktivtInputVindue(*this), 260), P2);
  AktivtGitter(*this).setFocus();
  TrykTaster(" ");
  EXPECT_TRUE(VentPaaSvar("")) << "Space on person 2's amount opened no lines";
  EXPECT_FALSE(aabnet.empty()) << "the lines' window has no caption";
  EXPECT_FALSE(haand.FejlboksSet());
}

// An entry the cell refuses when it is left holds the cursor: the message says why, the cell keeps what was
// typed, and the next keys mend it there. Points out of their groups in an amount, an SE number short of a
// digit; an amount stops at its tenth character, the length of the highest one.
TEST_F(SkatIndtastning, ARefusedEntryHoldsTheCursorWithWhatWasTypedAndTheMessageSaysWhy) {
  AabnParMedFeltskift(*this);
  constexpr int P1 = tax_forms::kKolP1Del;
  struct Celle {
    int raekke = -1;
    int kolonne = -1;
    bool redigerer = false;
    std::string tekst;
    bool operator==(const Celle&) const = default;
  };
  const auto celle = [](ui::GridModel& m) { return Celle{m.CurrentRow(), m.CurrentCol(), m.IsEditing(), m.EditText()}; };
  const struct {
    std::vector<std::string> vindue;
    int side;
    std::int16_t noegle;
    const char* tastet;
    const char* besked;    // part of the message that says why
    const char* holdt;     // what the edit holds meanwhile (a masked one shows its places)
    const char* rettelse;  // typed after the message: mends the entry
    std::int16_t tilNoegle;
    const char* vist;
  } tilfaelde[] = {
      {{"Rediger", "Personlig indkomst"}, 0, 7201, "1.23.456", "grupper af tre cifre", "1.23.456",
       "\b\b\b\b\b\b\b\b123456", 9201, "123.456"},
      {{"Rediger", "Virksomhedsbeløb"}, 3, 602, "8769321", "8 cifre, fx 12-34-56-78", "87-69-32-1 ", "2", 603,
       "87-69-32-12"},
  };
  for (const auto& t : tilfaelde) {
    AabnGitter(*this, t.vindue);
    tax_forms::TfInputVindue* v = AktivtInputVindue(*this);
    ASSERT_NE(v, nullptr) << t.tastet;
    if (auto* bog = v->findChild<QTabWidget*>()) bog->setCurrentIndex(t.side);
    Koer(0);
    ui::GridView& g = v->View(t.side);
    ui::GridModel& m = g.Grid();
    const int r = RaekkeAf(*v, t.noegle);
    ASSERT_GE(r, 0) << t.tastet;
    const std::string foer = m.DisplayText(r, P1);
    m.SetCurrent(r, P1);
    g.setFocus();
    Koer(0);
    Celle vedBesked;
    haand.Goer(t.besked, [&](QWidget& d) {
      vedBesked = celle(m);
      Knap(d, "OK")->click();
    });
    TrykTaster(std::string(t.tastet) + "\n");
    ASSERT_TRUE(VentPaaSvar(t.besked)) << t.tastet;
    // Told while the cursor is still in the cell with the typed text, and held there afterwards.
    EXPECT_TRUE(vedBesked == (Celle{r, P1, true, t.holdt})) << t.tastet << ": \"" << vedBesked.tekst << "\"";
    EXPECT_TRUE(celle(m) == vedBesked) << t.tastet;
    EXPECT_EQ(m.DisplayText(r, P1), foer) << t.tastet;
    for (const char c : std::string(t.rettelse)) {
      if (c == '\b') Tryk(Qt::Key_Backspace);
      else TrykTaster(std::string(1, c));
    }
    TrykTaster("\n");
    EXPECT_EQ(m.DisplayText(r, P1), t.vist) << t.tastet;
    EXPECT_EQ(std::pair(m.CurrentRow(), m.IsEditing()), std::pair(RaekkeAf(*v, t.tilNoegle), false)) << t.tastet;
  }

  // The highest amount has ten digits, the lowest a minus and nine: the character after them is refused and told.
  ui::GridView& g = AabnGitter(*this, {"Rediger", "Personlig indkomst"});
  ui::GridModel& m = g.Grid();
  for (const auto& [tastet, holdt] : {std::pair{"12345678901", "1234567890"}, std::pair{"-1234567890", "-123456789"}}) {
    m.SetCurrent(RaekkeAf(*AktivtInputVindue(*this), 7201), P1);
    g.setFocus();
    QToolTip::hideText();
    Koer(0);
    TrykTaster(tastet);
    EXPECT_EQ(m.EditText(), holdt);
    EXPECT_TRUE(QToolTip::isVisible() && QToolTip::text().contains(QStringLiteral("10 cifre")))
        << tastet << ": told \"" << QToolTip::text().toStdString() << "\"";
    Tryk(Qt::Key_Escape);
  }
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().tekst;
  EXPECT_FALSE(haand.FejlboksSet());
}

// With "Feltskift efter Enter" Enter goes down to the next open cell of the column, past the computed totals
// (202) and the rows that are hidden.
TEST_F(SkatIndtastning, WithFeltskiftEnterGoesDownToTheNextOpenCellPastTheComputedRows) {
  AabnParMedFeltskift(*this);
  AabnGitter(*this, {"Rediger", "Personlig indkomst"});
  tax_forms::TfInputVindue* v = AktivtInputVindue(*this);
  ASSERT_NE(v, nullptr);
  ui::GridView& g = v->View(0);
  ui::GridModel& m = g.Grid();
  ASSERT_TRUE(m.Locked(RaekkeAf(*v, 2202), tax_forms::kKolP1Del));
  for (const int kolonne : {tax_forms::kKolP1Del, tax_forms::kKolP2Del})
    for (const char* taster : {"\n", "5\n"}) {
      m.SetCurrent(RaekkeAf(*v, 311), kolonne);
      g.setFocus();
      Koer(0);
      TrykTaster(taster);
      EXPECT_EQ(std::pair(m.CurrentRow(), m.CurrentCol()), std::pair(RaekkeAf(*v, 210), kolonne))
          << kolonne << " \"" << taster << "\"";
    }
  EXPECT_FALSE(haand.FejlboksSet());
}

// ---- leaving a window

// A negative amount of person 2 is refused by the checks whenever the window is left, by a command of the
// keyboard's menu, by the menu bar's command or by a tool button; each time the user answers "Annuller"
// and is held in the window, the cursor on the amount and the amount as typed.
TEST_F(SkatIndtastning, AFailedCheckHoldsTheUserHoweverTheWindowIsLeftWithTheCursorOnTheAmount) {
  const std::string fil = DataMappe() + "/12345.4D1";
  SkrivPar(fil);
  Start({"QuarelRada2014", fil});
  ASSERT_TRUE(VentTil("the customer open", [this] { return Hoved().Model().KundeAaben(); }));
  haand.Altid("må ikke være negativt", "Annuller");
  const auto afvist = [this] {
    int n = 0;
    for (const Dialogspor& d : haand.Set()) n += d.tekst.find("må ikke være negativt") != std::string::npos;
    return n;
  };
  // Called once the count has grown: the standing rule's last box is this time's.
  const auto holdt = [this](std::int16_t noegle, const std::string& hvordan) {
    ASSERT_TRUE(VentPaaSvar("må ikke være negativt")) << hvordan;
    LukPopup();
    tax_forms::TfInputVindue* v = AktivtInputVindue(*this);
    ASSERT_NE(v, nullptr) << hvordan;
    EXPECT_EQ(v->windowTitle().toStdString(), "Indtastning af personlig indkomst") << hvordan;
    ui::GridModel& g = AktivtGitter(*this).Grid();
    EXPECT_EQ(std::pair(g.CurrentRow(), g.CurrentCol()), std::pair(RaekkeAf(*v, noegle), tax_forms::kKolP2Del))
        << hvordan;
    EXPECT_EQ(g.DisplayText(RaekkeAf(*v, noegle), tax_forms::kKolP2Del), "-5") << hvordan;
  };
  // Wage, pension and another field of the window, each left by a command of the keyboard's menu: Alt+R and
  // the letter of "Ligningsmæssige fradrag".
  QAction* lign = Menupunkt({"Rediger", "Ligningsmæssige fradrag"});
  ASSERT_NE(lign, nullptr);
  const QChar bogstav = ui::MnemonicOf(lign->text());
  ASSERT_FALSE(bogstav.isNull());
  for (const auto& [felt, noegle] : {std::pair{"201", std::int16_t{7201}}, std::pair{"210", std::int16_t{210}},
                                     std::pair{"260", std::int16_t{260}}}) {
    ui::GridView& gitter = AabnGitter(*this, {"Rediger", "Personlig indkomst"});
    GaaTilFelt(gitter, felt);
    gitter.Grid().SetCurrent(gitter.Grid().CurrentRow(), tax_forms::kKolP2Del);
    Koer(0);
    Tast("-5");
    Tryk(Qt::Key_Return);
    const int foer = afvist();
    Tryk(Qt::Key_R, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "Alt+R opened no menu";
    QTest::keyClick(QApplication::activePopupWidget(), bogstav.toLower().toLatin1());
    ASSERT_TRUE(VentTil("the check on leaving", [&] { return afvist() == foer + 1; })) << felt;
    holdt(noegle, std::string(felt) + ", Alt+R " + bogstav.toLatin1());
    if (std::string(felt) == "260") break;
    Tast("0");
    Tryk(Qt::Key_Return);
  }
  // The same window left again, by the menu bar's command and by a tool button.
  int foer = afvist();
  Vaelg({"Rediger", "Kapitalindkomst"});
  EXPECT_TRUE(VentTil("the check on leaving", [&] { return afvist() == foer + 1; })) << "Rediger > Kapitalindkomst";
  holdt(260, "Rediger > Kapitalindkomst");
  foer = afvist();
  for (QAction* a : Hoved().tbaSDI()->actions())
    if (a->objectName() == QLatin1String("tbLignInd")) a->trigger();
  EXPECT_TRUE(VentTil("the check on leaving", [&] { return afvist() == foer + 1; })) << "the tool button";
  holdt(260, "tbLignInd");
  EXPECT_FALSE(haand.FejlboksSet());
}

// A remark whose first line ends in a blank reads with one blank where its two lines meet: the union fees above
// 2014's ceiling of 3.000 kr.
TEST_F(SkatIndtastning, ARemarkOfTwoLinesReadsWithOneBlankWhereTheyMeet) {
  const std::string fil = DataMappe() + "/12345.4D1";
  SkrivKundefil(fil, {}, Slutskat);
  Start({"QuarelRada2014", fil});
  ASSERT_TRUE(VentTil("the customer open", [this] { return Hoved().Model().KundeAaben(); }));
  ui::GridView& gitter = AabnGitter(*this, {"Rediger", "Ligningsmæssige fradrag"});
  tax_forms::TfInputVindue* v = AktivtInputVindue(*this);
  ASSERT_NE(v, nullptr);
  ASSERT_TRUE(gitter.Grid().SetCurrent(RaekkeAf(*v, 458), tax_forms::kKolP1Del));
  Koer(0);
  Tast("4500");
  Tryk(Qt::Key_Return);
  haand.Svar("Bemærkning nr.   301.", "Ja");
  Vaelg({"Rediger", "Personlig indkomst"});
  ASSERT_TRUE(VentPaaSvar("Bemærkning nr.   301.")) << SeteDialoger(haand);
  EXPECT_NE(SetTekst(haand, "Bemærkning nr.   301.")
                .find("\nFradrag for fagligt kontingent kr. 4.500 er reduceret til kr. 3.000."),
            std::string::npos)
      << SetTekst(haand, "Bemærkning nr.   301.");
}

// ---- the property window

// A couple's house in København, valued at 1,000,000 kr. on every date.
void SkrivParMedHus(const std::string& fil) {
  SkrivPar(fil, {}, [](cd::TPrvdSkatKundeObj& blok) {
    cd::EjdRecType e{};
    e.Set<std::uint8_t>(cd::ejd::EjdType.offset, 2);
    e.Set<std::uint8_t>(cd::ejd::Dansk.offset, 1);
    e.Set<std::uint16_t>(cd::ejd::KommuneNr.offset, 101);
    e.SetShortString(cd::ejd::Adresse.offset, cd::ejd::Adresse.MaxTegn(), "Skovvej 3");
    for (const cd::EjdFelt& v : {cd::ejd::EjdBerGrl2001, cd::ejd::EjdBerGrl2002, cd::ejd::EjdBerGrlAktuel})
      e.Set<double>(v.offset, 1'000'000);
    for (int p = 1; p <= 2; ++p) e.Set<double>(cd::ejd::Andel.Nr(p), 50);
    e.Set<std::uint8_t>(cd::ejd::AntalEjerBolVrd.offset, 1);
    auto obj = std::make_unique<cd::TSSpcEjdObj>();
    obj->SetRecord(e);
    blok.GetEjendomme().Add(std::move(obj));
  });
}

// A click as the mouse gives it: the widget takes the focus first, as a button and a box do.
void KlikPaa(QWidget& w, QPoint hvor = {}) {
  QTest::mouseClick(&w, Qt::LeftButton, {}, hvor.isNull() ? w.rect().center() : hvor);
  E2E::Koer(0);
}

// "Annuller" clicked at once, nothing touched, asks nothing, for a property of the file as for the new one
// the window makes; a municipality number typed into the closed box after a click there is the property's.
TEST_F(SkatIndtastning, ThePropertyWindowTakesATypedMunicipalityAndAsksNothingWhenNothingWasTouched) {
  for (const bool medHus : {true, false}) {
    const std::string fil = DataMappe() + "/" + (medHus ? "12345" : "12346") + ".4D1";
    if (medHus)
      SkrivParMedHus(fil);
    else
      SkrivPar(fil);
    if (program == nullptr) {
      Start({"QuarelRada2014", fil});
    } else {
      haand.Maaske("Ønskes ændringerne gemt", [](QWidget& d) { Knap(d, "Nej")->click(); });
      AabnKunde(*this, "12346");
    }
    ASSERT_TRUE(VentTil("the customer open", [this] { return Hoved().Model().KundeAaben(); }));
    haand.Goer("Ejendomme", [](QWidget& d) {
      Foto("ejendom_aaben");
      KlikPaa(*Knap(d, "Annuller"));
    });
    Vaelg({"Rediger", "Ejendomme..."});
    ASSERT_TRUE(VentPaaSvar("Ejendomme"));
    EXPECT_FALSE(haand.HarSet("Billedets data er ændrede")) << "Annuller with nothing touched asked to save, "
                                                             << (medHus ? "a house of the file" : "a new property");
  }

  // The new property: a kind picked, the number typed after a click into the box that shows 0. (The
  // property's own checks may remark on what a new property lacks; it is kept anyway.)
  haand.Maaske("Ønskes alligevel gemt?", [](QWidget& d) { Knap(d, "Ja")->click(); });
  std::string navn;
  haand.Goer("Ejendomme", [&navn](QWidget& d) {
    auto* v = dynamic_cast<tax_forms::TfEjendom*>(&d);
    ASSERT_NE(v, nullptr);
    auto* type = qobject_cast<QComboBox*>(v->Kontrol("cbEjdtype"));
    type->setFocus();
    QTest::keyClick(type, Qt::Key_H);
    ASSERT_EQ(type->currentText().toStdString(), "Helårshus");
    auto* nr = qobject_cast<QComboBox*>(v->Kontrol("KomNrComboBox"));
    ASSERT_EQ(nr->currentText().toStdString(), "0");
    KlikPaa(*nr->lineEdit(), QPoint(nr->lineEdit()->width() - 4, nr->lineEdit()->height() / 2));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("101"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    Koer(0);
    EXPECT_EQ(nr->currentText().toStdString(), "101");
    navn = qobject_cast<QComboBox*>(v->Kontrol("KomNavnComboBox"))->currentText().toStdString();
    Foto("ejendom_kommune");
    KlikPaa(*Knap(d, "OK"));
  });
  Vaelg({"Rediger", "Ejendomme..."});
  ASSERT_TRUE(VentPaaSvar("Ejendomme"));
  EXPECT_EQ(navn, "København");
  const cd::TPrvdSkatKundeObj* kunde = cd::Omraader().kundeData.get();
  ASSERT_NE(kunde, nullptr);
  ASSERT_EQ(kunde->GetEjendomme().Count(), 1);
  EXPECT_EQ(kunde->GetEjendomme().ItemAs<cd::TSSpcEjdObj>(0).Record().Get<std::uint16_t>(cd::ejd::KommuneNr.offset),
            101);
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().tekst;
  EXPECT_FALSE(haand.FejlboksSet());
}

// The property window's notebook clicked tab by tab while a field of the page shown has the focus: each click
// shows its page at once and highlights its tab; an amount typed shows with its thousands points as soon as
// its field is left, beside the amounts of the file.
TEST_F(SkatIndtastning, ThePropertyWindowsTabsShowTheirPageAtOnceAndATypedAmountItsThousandsPoints) {
  const std::string fil = DataMappe() + "/12345.4D1";
  SkrivParMedHus(fil);
  Start({"QuarelRada2014", fil});
  ASSERT_TRUE(VentTil("the customer open", [this] { return Hoved().Model().KundeAaben(); }));
  haand.Maaske("Ønskes alligevel gemt?", [](QWidget& d) { Knap(d, "Nej")->click(); });
  haand.Maaske("Billedets data er ændrede", [](QWidget& d) { Knap(d, "Nej")->click(); });
  std::vector<std::string> forkert;
  std::string beloeb, fil2002;
  haand.Goer("Ejendomme", [&](QWidget& d) {
    auto* v = dynamic_cast<tax_forms::TfEjendom*>(&d);
    ASSERT_NE(v, nullptr);
    QTabWidget* bog = v->Notebook();
    QTabBar* faner = bog->tabBar();
    auto* aktuel = qobject_cast<QLineEdit*>(v->Kontrol("OvcpfEjdBerGrlAktuelAar"));
    ASSERT_NE(aktuel, nullptr);
    KlikPaa(*aktuel);
    aktuel->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2100000"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    Koer(0);
    beloeb = aktuel->text().toStdString();
    fil2002 = qobject_cast<QLineEdit*>(v->Kontrol("OvcpfEjdBerGrl2002"))->text().toStdString();
    for (const int fane : {1, 2, 0, 3, 5, 2}) {
      if (!faner->isTabEnabled(fane)) continue;
      // The user is in a field of the page shown, as after typing there.
      for (QWidget* w : bog->currentWidget()->findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) != nullptr && w->isVisible() && w->isEnabled()) {
          KlikPaa(*w);
          break;
        }
      KlikPaa(*faner, faner->tabRect(fane).center());
      const auto sideVist = [&] {
        return faner->currentIndex() == fane && bog->currentIndex() == fane && bog->widget(fane)->isVisible();
      };
      if (!VentPaa(sideVist))
        forkert.push_back("tab " + std::to_string(fane) + ": highlighted " + std::to_string(faner->currentIndex()) +
                          ", page " + std::to_string(bog->currentIndex()) +
                          (bog->widget(fane)->isVisible() ? "" : ", its page hidden"));
    }
    Foto("ejendom_faner");
    KlikPaa(*Knap(d, "Annuller"));
  });
  Vaelg({"Rediger", "Ejendomme..."});
  ASSERT_TRUE(VentPaaSvar("Ejendomme"));
  EXPECT_EQ(beloeb, "2.100.000");
  EXPECT_EQ(fil2002, "1.000.000");
  EXPECT_EQ(forkert, std::vector<std::string>{});
  EXPECT_FALSE(haand.FejlboksSet());
}

// A negative amount of person 2 in field 210, typed and kept, and the cursor moved on: "Beregn skat" is refused
// by the calculation's check and puts the cursor back on the amount, as the window's own check does.
TEST_F(SkatIndtastning, ACalculationRefusedByACheckPutsTheCursorOnTheField) {
  const std::string fil = DataMappe() + "/12345.4D1";
  SkrivPar(fil);
  Start({"QuarelRada2014", fil});
  ASSERT_TRUE(VentTil("the customer open", [this] { return Hoved().Model().KundeAaben(); }));
  ui::GridView& gitter = AabnGitter(*this, {"Rediger", "Personlig indkomst"});
  ui::GridModel& g = gitter.Grid();
  GaaTilFelt(gitter, "210");
  const int raekke = g.CurrentRow();
  ASSERT_TRUE(g.SetCurrent(raekke, tax_forms::kKolP2Del));
  Koer(0);
  Tast("-5");
  Tryk(Qt::Key_Return);
  ASSERT_TRUE(VentTil("the entry ended", [&] { return !g.IsEditing(); }));
  Tryk(Qt::Key_Up);
  Tryk(Qt::Key_Up);
  ASSERT_NE(g.CurrentRow(), raekke);
  std::vector<std::string> knapper;
  haand.Goer("må ikke være negativt", [&knapper](QWidget& d) {
    for (QAbstractButton* b : d.findChildren<QAbstractButton*>()) knapper.push_back(b->text().toStdString());
    Knap(d, "OK")->click();
  });
  Vaelg({"Beregninger", "Beregn skat"});
  ASSERT_TRUE(VentPaaSvar("må ikke være negativt"));
  ASSERT_TRUE(haand.UbrugteRegler().empty()) << SeteDialoger(haand);
  EXPECT_EQ(knapper, std::vector<std::string>{"OK"}) << "not the calculation's box";
  EXPECT_NE(SetTekst(haand, "må ikke være negativt").find("51210"), std::string::npos);
  EXPECT_TRUE(VentTil("the cursor on person 2's amount", [&] {
    return std::pair(g.CurrentRow(), g.CurrentCol()) == std::pair(raekke, tax_forms::kKolP2Del);
  })) << "the cursor is on row " << g.CurrentRow() << ", column " << g.CurrentCol();
  EXPECT_TRUE(VentTil("the focus in the grid", [&gitter] { return QApplication::focusWidget() == &gitter; }));
  EXPECT_FALSE(haand.FejlboksSet());
  // The amount stays as typed when the program closes.
  haand.Altid("Ønskes alligevel gemt?", "Ja");
}

// Enter on the box that asks whether to keep a refused amount all the same answers its default, "Annuller",
// which accepts nothing: the window holds the user on the amount as typed.
TEST_F(SkatIndtastning, EnterOnTheQuestionWhetherToSaveARefusedAmountAnywayAcceptsNothing) {
  const std::string fil = DataMappe() + "/12345.4D1";
  SkrivPar(fil);
  Start({"QuarelRada2014", fil});
  ASSERT_TRUE(VentTil("the customer open", [this] { return Hoved().Model().KundeAaben(); }));
  ui::GridView& gitter = AabnGitter(*this, {"Rediger", "Personlig indkomst"});
  GaaTilFelt(gitter, "210");
  const int raekke = gitter.Grid().CurrentRow();
  ASSERT_TRUE(gitter.Grid().SetCurrent(raekke, tax_forms::kKolP2Del));
  Koer(0);
  Tast("-5");
  Tryk(Qt::Key_Return);
  ASSERT_TRUE(VentTil("the entry ended", [&] { return !gitter.Grid().IsEditing(); }));
  std::string standard = "(none)";
  haand.Goer("Ønskes alligevel gemt?", [&standard](QWidget& d) {
    if (auto* boks = qobject_cast<QMessageBox*>(&d); boks != nullptr && boks->defaultButton() != nullptr)
      standard = boks->defaultButton()->text().remove(QLatin1Char('&')).toStdString();
    QTest::keyClick(&d, Qt::Key_Return);
  });
  Vaelg({"Rediger", "Kapitalindkomst"});
  ASSERT_TRUE(VentPaaSvar("Ønskes alligevel gemt?"));
  EXPECT_NE(SetTekst(haand, "Ønskes alligevel gemt?").find("må ikke være negativt"), std::string::npos);
  EXPECT_EQ(standard, "Annuller");
  LukPopup();
  tax_forms::TfInputVindue* v = AktivtInputVindue(*this);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->windowTitle().toStdString(), "Indtastning af personlig indkomst") << "Enter accepted the amount";
  EXPECT_TRUE(VentTil("the cursor on person 2's amount", [&] {
    return std::pair(gitter.Grid().CurrentRow(), gitter.Grid().CurrentCol()) == std::pair(raekke, tax_forms::kKolP2Del);
  }));
  EXPECT_EQ(gitter.Grid().DisplayText(raekke, tax_forms::kKolP2Del), "-5");
  EXPECT_FALSE(haand.FejlboksSet());
  // The amount stays as typed when the program closes.
  haand.Altid("Ønskes alligevel gemt?", "Ja");
}

// ---- the commands a customer's state allows

QAction* Knapkommando(E2E& t, const char* navn) {
  for (QAction* a : t.Hoved().tbaSDI()->actions())
    if (a->objectName() == QLatin1String(navn)) return a;
  return nullptr;
}

// "Ikoner på værktøjslinjen" of "Systemopsætning...": all; the open customer is closed first.
void AlleIkoner(E2E& t) {
  t.haand.Maaske("Kunden skal lukkes før du kan foretage systemmæssige ændringer",
                 [](QWidget& d) { Knap(d, "Ja")->click(); });
  t.haand.Maaske("Ønskes ændringerne gemt", [](QWidget& d) { Knap(d, "Nej")->click(); });
  t.haand.Goer("Systemopsætning", [](QWidget& d) {
    d.findChild<QAbstractButton*>(QStringLiteral("raAlle"))->click();
    Knap(d, "OK")->click();
  });
  t.Vaelg({"System", "Systemopsætning..."});
  ASSERT_TRUE(t.VentPaaSvar("Systemopsætning"));
}

// With no customer open only opening, creating, the calculator and help are offered on the tool bar; a
// customer of limited tax liability without foreign income is offered no foreign income, by the menu nor
// by its button.
TEST_F(SkatIndtastning, TheToolBarAndTheMenuOfferWhatTheCustomersStateAllows) {
  const std::string fil = DataMappe() + "/12345.4D1";
  SkrivKundefil(fil, [](cd::StamdataRecType& sd) { sd.SetFBegrSkpl(true); });
  Start();
  AlleIkoner(*this);
  // A new customer whose master data are cancelled: no customer is open.
  haand.Goer("Stamdata", [](QWidget& d) { Knap(d, "Annuller")->click(); });
  haand.Maaske("skattekommune for Person 1 er ikke fundet", [](QWidget& d) { Knap(d, "OK")->click(); });
  haand.Maaske("Ønsker du at bevare ændringerne?", [](QWidget& d) { Knap(d, "Nej")->click(); });
  Vaelg({"Fil", "Opret ny kunde..."});
  ASSERT_TRUE(VentPaaSvar("Stamdata"));
  ASSERT_FALSE(Hoved().Model().FKundeAaben) << "the cancelled customer is open";
  ASSERT_FALSE(Menupunkt({"Rediger", "Personlig indkomst"})->isEnabled());
  for (QAction* a : Hoved().tbaSDI()->actions()) {
    if (a->isSeparator() || !a->isVisible()) continue;
    const std::string navn = a->objectName().toStdString();
    const bool udenKunde = navn == "tbAabn" || navn == "tbNy" || navn == "tbLommeregner" || navn == "tbHjaelp";
    EXPECT_EQ(a->isEnabled(), udenKunde) << navn << " with no customer open";
  }

  AabnKunde(*this, "12345");
  for (const char* navn : {"tbUdland"}) {
    ASSERT_NE(Knapkommando(*this, navn), nullptr);
    EXPECT_FALSE(Knapkommando(*this, navn)->isEnabled()) << navn;
  }
  QAction* udland = Menupunkt({"Rediger", "Udenlandsk indkomst..."});
  ASSERT_NE(udland, nullptr);
  EXPECT_FALSE(udland->isEnabled());
  EXPECT_TRUE(Knapkommando(*this, "tbBegraensetSkattepligt")->isEnabled());
  EXPECT_FALSE(haand.FejlboksSet());
}

// ---- questions at opening

// A preliminary-tax customer asked to become final tax: "Nej" is the default, and "Ja" changes the
// customer as the user's other changes do, saved when the user saves.
TEST_F(SkatIndtastning, TheQuestionToChangeACustomerToFinalTaxDefaultsToNoAndItsChangeWaitsForTheSave) {
  const std::string fil = DataMappe() + "/12345.4D1";
  SkrivKundefil(fil, {}, [](cd::TPrvdSkatKundeObj& skat) {
    auto* type = skat.KundeObj().IndObj().FindFeltAs<cd::TSToggFeltObj>("2901");
    ASSERT_NE(type, nullptr);
    for (int p = 1; p <= 2; ++p) type->SetValue(p, 255 - 2);
  });
  const std::string foer = Indhold(fil);
  std::string standard;
  haand.Goer("for denne kunde", [&standard](QWidget& d) {
    for (QPushButton* b : d.findChildren<QPushButton*>())
      if (b->isDefault()) standard = b->text().remove(QLatin1Char('&')).toStdString();
    Knap(d, "Ja")->click();
  });
  Start({"QuarelRada2014", fil});
  ASSERT_TRUE(VentTil("the customer open", [this] { return Hoved().Model().KundeAaben(); }));
  EXPECT_TRUE(haand.HarSet("Ønskes forskudsskat ændret til slutskat for denne kunde?"));
  EXPECT_EQ(standard, "Nej");
  EXPECT_TRUE(Indhold(fil) == foer) << "the answer was written into the file behind the user's back";
  EXPECT_TRUE(Hoved().Model().IsModified());
  EXPECT_NE(Knapkommando(*this, "tbSkVaInd")->toolTip().toStdString().find("nu slutskat"), std::string::npos);

  Vaelg({"Fil", "Gem kunde"});
  ASSERT_TRUE(VentTil("the customer saved", [this] { return !Hoved().Model().IsModified(); }));
  const std::unique_ptr<cd::TPrvdSkatKundeObj> gemt = cd::LaesSkatKundeBlok(fil);
  ASSERT_NE(gemt, nullptr);
  EXPECT_EQ(gemt->KundeObj().IndObj().FindFeltAs<cd::TSToggFeltObj>("2901")->GetValue(1), 255 - 1);
}

// A church member of a municipality without a church rate in the shipped data is calculated at 0 %: this is told
// as the customer is opened, once for each customer of the session, whichever was opened before and whoever else
// has the same CPR number; its calculation does not tell it again.
TEST_F(SkatIndtastning, AMissingChurchRateIsToldForEachCustomerOpenedAndCalculated) {
  const auto medlem = [](std::uint32_t cpr) {
    return [cpr](cd::StamdataRecType& sd) {
      sd.SetMedlem(1, true);
      sd.SetCprNr(1, cpr);
    };
  };
  SkrivKundefil(DataMappe() + "/12345.4D1", medlem(base::StrToCprLong("1505601234")), Slutskat);
  SkrivKundefil(DataMappe() + "/12346.4D1", medlem(base::StrToCprLong("0203621236")), Slutskat);
  SkrivKundefil(DataMappe() + "/12347.4D1", medlem(base::StrToCprLong("1505601234")), Slutskat);
  const std::string besked = "har ingen kirkeskatteprocent for København Kommune (kommunenr. 101), som er "
                             "skattekommune for person 1.";
  haand.Altid(besked, "OK");
  const auto fortalt = [&] {
    int n = 0;
    for (const Dialogspor& d : haand.Set()) n += d.tekst.find(besked) != std::string::npos;
    return n;
  };
  Start({"QuarelRada2014", DataMappe() + "/12345.4D1"});
  ASSERT_TRUE(VentTil("the customer open", [this] { return Hoved().Model().KundeAaben(); }));
  const struct {
    const char* kunde;
    int fortalt;
  } trin[] = {{"12345", 1}, {"12347", 2}, {"12346", 3}, {"12345", 3}, {"12346", 3}};
  for (const auto& t : trin) {
    if (&t != &trin[0]) AabnKunde(*this, t.kunde);
    EXPECT_EQ(fortalt(), t.fortalt) << "after customer " << t.kunde << " opened\n" << SeteDialoger(haand);
    Vaelg({"Beregninger", "Beregn skat"});
    EXPECT_EQ(fortalt(), t.fortalt) << "after customer " << t.kunde << " calculated\n" << SeteDialoger(haand);
  }
  EXPECT_NE(SetTekst(haand, besked).find("beregnes kirkeskatten med 0 %"), std::string::npos);
}

// The question about own municipal rates reads as Danish is written.
TEST_F(SkatIndtastning, TheOwnRatesQuestionReadsAsDanishIsWritten) {
  const std::string fil = DataMappe() + "/12345.4D1";
  SkrivKundefil(fil, [](cd::StamdataRecType& sd) { sd.SetSelvDef(1, true); });
  haand.Svar("selvdefinerede kommuneskatteprocenter", "Nej");
  Start({"QuarelRada2014", fil});
  ASSERT_TRUE(VentPaaSvar("selvdefinerede kommuneskatteprocenter"));
  ASSERT_TRUE(VentTil("the customer open", [this] { return Hoved().Model().KundeAaben(); }));
  for (const Dialogspor& d : haand.Set())
    if (d.tekst.find("selvdefinerede kommuneskatteprocenter") != std::string::npos) {
      EXPECT_NE(d.tekst.find("og gemme dem i kundefilen?"), std::string::npos) << d.tekst;
    }
  EXPECT_TRUE(haand.UbrugteRegler().empty());
}

// A path typed where the customer number goes is refused with what a number may not hold, and the dialog
// waits for a number.
TEST_F(SkatIndtastning, APathTypedAsACustomerNumberIsRefusedAndTheNumberThenOpensTheCustomer) {
  const std::string fil = DataMappe() + "/12345.4D1";
  SkrivKundefil(fil);
  Start();
  haand.Maaske("Ønskes ændringerne gemt", [](QWidget& d) { Knap(d, "Nej")->click(); });
  int forsoeg = 0;
  haand.AltidGoer("Indtast kundenummer...", [&forsoeg, &fil](QWidget& d) {
    Skriv(d, "edKundeNr", forsoeg++ == 0 ? fil : std::string("12345"));
    Knap(d, "OK")->click();
  });
  haand.Svar("Kundenummer må ikke indeholde følgende karakterer", "OK");
  Vaelg({"Fil", "Åbn..."});
  ASSERT_TRUE(VentPaaSvar("Indtast kundenummer..."));
  ASSERT_TRUE(VentTil("the customer open", [this] {
    return Hoved().Model().KundeAaben() && !Hoved().Model().FIkkeGemt && QApplication::activeModalWidget() == nullptr;
  }));
  EXPECT_TRUE(haand.HarSet("Kundenummer må ikke indeholde følgende karakterer: \\ / : * ? \" < > |"));
  EXPECT_FALSE(haand.HarSet("er optaget"));
  EXPECT_EQ(forsoeg, 2);
  EXPECT_EQ(cd::KundeTilstand.ValgtNavn, "12345.4D1");
}

}  // namespace
}  // namespace skatteindtastning
}  // namespace quarel::e2e
