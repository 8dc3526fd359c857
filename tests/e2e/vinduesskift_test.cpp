// The child windows of the three programs as a user handles them: opened from the menu bar, maximised,
// restored, switched between and closed, in every order of three kinds of window, with "Vinduer starter
// maksimeret" of "Systemopsætning..." off and on; and the programs' closes with windows of every kind open.

#include <QApplication>
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "accounting/income_items.h"
#include "accounting/pr_block.h"
#include "accounting/windows/ind_lon_undervinduer.h"
#include "customer_data/sind_obj.h"
#include "customer_data/skat_felter.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/start_options.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "pr_e2e.h"
#include "virk_e2e.h"
#include "tax_shell/qt/main_form.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/sdi_main.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;

// "Systemopsætning..." of the System menu, with "Vinduer starter maksimeret" set as asked and OK.
void SaetMaksimeret(E2E& t, QMenuBar& menu, bool til) {
  t.haand.Goer("Systemopsætning", [til](QWidget& d) {
    for (QCheckBox* boks : d.findChildren<QCheckBox*>())
      if (boks->text().remove(QLatin1Char('&')) == QStringLiteral("Vinduer starter maksimeret")) boks->setChecked(til);
    if (QAbstractButton* ok = Knap(d, "OK")) ok->click();
  });
  QAction* a = MenupunktI(menu, {"System", "Systemopsætning..."});
  ASSERT_NE(a, nullptr);
  t.Udloes(*a);
  ASSERT_TRUE(t.VentPaaSvar("Systemopsætning"));
}

// One kind of window of a program: the menu path that opens it (or brings it forward).
struct Slags {
  std::vector<std::string> sti;
};

// Opens the window of the menu path and answers it once it is the area's active window.
QMdiSubWindow* Aabn(E2E& t, ui::TfKWSDI& hoved, const std::vector<std::string>& sti) {
  QAction* a = MenupunktI(*hoved.menuBar(), sti);
  EXPECT_NE(a, nullptr) << sti.back();
  if (a == nullptr) return nullptr;
  EXPECT_TRUE(a->isEnabled()) << sti.back();
  t.Udloes(*a);
  QMdiSubWindow* w = nullptr;
  EXPECT_TRUE(E2E::VentTil("the window of " + sti.back() + " in front, no box over it", [&] {
    w = hoved.Area()->activeSubWindow();
    return w != nullptr && w->isVisible() && QApplication::activeModalWidget() == nullptr;
  }));
  return w;
}

// The main window's list holds exactly the shown child windows, its active child is the area's, each
// window has the state it was given, and nothing ended in the unhandled-error box.
void ForventVinduer(E2E& t, ui::TfKWSDI& hoved, const std::map<QPointer<QMdiSubWindow>, bool>& maks,
                    const std::string& trin) {
  std::set<QMdiSubWindow*> vist;
  for (QMdiSubWindow* w : hoved.Area()->subWindowList())
    if (w->isVisible() && dynamic_cast<ui::TfKWSDICh*>(w) != nullptr) vist.insert(w);
  std::set<QMdiSubWindow*> listet;
  for (ui::ChildWindow* c : hoved.Children().Children())
    if (auto* w = dynamic_cast<ui::TfKWSDICh*>(c)) listet.insert(w);
  EXPECT_EQ(listet, vist) << trin;
  for (const auto& [w, m] : maks)
    if (w) {
      EXPECT_EQ(w->isMaximized(), m) << trin << ": " << w->windowTitle().toStdString();
    }
  if (hoved.Area()->activeSubWindow() != nullptr && hoved.ActiveChild() != nullptr) {
    EXPECT_EQ(hoved.ActiveChild(), hoved.Area()->activeSubWindow()) << trin;
  }
  EXPECT_FALSE(t.haand.FejlboksSet()) << trin;
}

// Three kinds of window opened in every order: the first maximised (by the setting, or by the user), the
// others as the setting opens them; each made the active one in turn, the first restored and the last
// maximised, and then closed one by one with "Luk aktivt vindue".
void AlleRaekkefoelger(E2E& t, ui::TfKWSDI& hoved, const std::vector<Slags>& slags, bool maksimeret,
                       const std::string& foto) {
  std::vector<int> orden(slags.size());
  for (std::size_t i = 0; i < orden.size(); ++i) orden[i] = static_cast<int>(i);
  do {
    std::string koersel = "opened";
    for (int i : orden) koersel += " " + slags[static_cast<std::size_t>(i)].sti.back();
    std::map<QPointer<QMdiSubWindow>, bool> maks;
    std::vector<QPointer<QMdiSubWindow>> vinduer;
    for (int i : orden) {
      QMdiSubWindow* w = Aabn(t, hoved, slags[static_cast<std::size_t>(i)].sti);
      ASSERT_NE(w, nullptr) << koersel;
      // With the setting off a window opens in the state it was closed in.
      if (maksimeret) {
        EXPECT_TRUE(w->isMaximized()) << koersel;
      }
      if (vinduer.empty() && !maksimeret) w->showMaximized();
      vinduer.emplace_back(w);
      maks[w] = w->isMaximized();
      E2E::Koer(0);
      ForventVinduer(t, hoved, maks, koersel + ": open " + slags[static_cast<std::size_t>(i)].sti.back());
    }
    for (const QPointer<QMdiSubWindow>& w : vinduer) {
      hoved.Area()->setActiveSubWindow(w);
      E2E::Koer(0);
      ForventVinduer(t, hoved, maks, koersel + ": switch to " + w->windowTitle().toStdString());
    }
    vinduer.front()->showNormal();
    maks[vinduer.front()] = false;
    vinduer.back()->showMaximized();
    maks[vinduer.back()] = true;
    hoved.Area()->setActiveSubWindow(vinduer.front());
    E2E::Koer(0);
    ForventVinduer(t, hoved, maks, koersel + ": restored and maximised");
    if (std::is_sorted(orden.begin(), orden.end())) Foto(foto + (maksimeret ? "_maksimeret" : "_normal"));
    QAction* luk = MenupunktI(*hoved.menuBar(), {"Vinduer", "Luk aktivt vindue"});
    ASSERT_NE(luk, nullptr);
    for (const QPointer<QMdiSubWindow>& w : vinduer) {
      hoved.Area()->setActiveSubWindow(w);
      t.Udloes(*luk);
      ASSERT_TRUE(E2E::VentTil("the active window closed", [&w] { return !w || !w->isVisible(); })) << koersel;
      ForventVinduer(t, hoved, maks, koersel + ": closed one");
    }
  } while (std::next_permutation(orden.begin(), orden.end()));
}

// ---- the accounting module

class PRVinduesskift : public PRModulE2E, public ::testing::WithParamInterface<bool> {};

TEST_P(PRVinduesskift, WindowsOfEveryKindOpenMaximiseSwitchAndCloseInEveryOrderAndTheCloseTransfers) {
  const bool maksimeret = GetParam();
  SkrivKunde(2);  // a single person: her windows open without the person chooser
  MedSkattemodul();
  StartPR();
  accounting::windows::TMainForm& h = pr->Hovedvindue();
  SaetMaksimeret(*this, *h.menuBar(), maksimeret);
  // A card, a list of the person's lines and a window of fixed rows.
  AlleRaekkefoelger(*this, h,
                    {{{"Rediger", "Anparter"}}, {{"Rediger", "Personlig indkomst"}}, {{"Rediger", "Skatter", "B-skat"}}},
                    maksimeret, "vinduer_regnskab");

  // B-skat maximised, then the bank accounts, and the list window beside the maximised shares: the close
  // asks each, saves, has the tax module calculate and keeps its figures.
  QMdiSubWindow* bskat = Aabn(*this, h, {"Rediger", "Skatter", "B-skat"});
  ASSERT_NE(bskat, nullptr);
  bskat->showMaximized();
  ASSERT_NE(Aabn(*this, h, {"Rediger", "Bankmellemværender"}), nullptr);
  ASSERT_NE(Aabn(*this, h, {"Rediger", "Personlig indkomst"}), nullptr);
  QMdiSubWindow* anparter = Aabn(*this, h, {"Rediger", "Anparter"});
  ASSERT_NE(anparter, nullptr);
  anparter->showMaximized();
  ASSERT_NE(Aabn(*this, h, {"Rediger", "Sammenligningstal"}), nullptr);
  ASSERT_NE(Aabn(*this, h, {"Rediger", "Værdipapirer", "Aktier"}), nullptr);
  E2E::Koer(0);
  ForventVinduer(*this, h, {{anparter, true}, {bskat, true}}, "before the close");
  QAction* afslut = MenupunktI(*h.menuBar(), {"Fil", "Afslut Regnskabsmodul"});
  ASSERT_NE(afslut, nullptr);
  QTimer::singleShot(0, afslut, &QAction::trigger);
  EXPECT_EQ(pr->Koer(), 0);
  EXPECT_EQ(skat->Anmodninger(), 1);
  const auto blok = accounting::LaesPRKundeBlok(Fil());
  ASSERT_NE(blok, nullptr);
  EXPECT_DOUBLE_EQ(blok->GetRKunde().NuAarTal->GetTal(1, accounting::kRestskat), 12'345.67);
  EXPECT_FALSE(haand.FejlboksSet());
}

INSTANTIATE_TEST_SUITE_P(Indstilling, PRVinduesskift, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? "Maksimeret" : "Normal"; });

// A wage line typed in "Personlig indkomst", which stays open beside "Anparter", maximised and the active
// window: the close asks both windows and goes on to the end: the line is saved, the tax module is asked
// once for its calculation, its figure is kept and the wage is in the tax data.
using PRLuk = PRModulE2E;

TEST_F(PRLuk, TheCloseWithAListWindowBesideAMaximisedOneSavesCalculatesAndTransfers) {
  SkrivKunde(2);
  MedSkattemodul();
  StartPR();
  accounting::windows::TMainForm& h = pr->Hovedvindue();
  ASSERT_NE(Aabn(*this, h, {"Rediger", "Personlig indkomst"}), nullptr);
  ASSERT_NE(Aaben(), nullptr);
  ASSERT_TRUE(VentTil("the focus in the wage lines", [this] { return Aaben()->InputView().hasFocus(); }));
  Tast("Hovedjob");
  Tryk(Qt::Key_Return);
  Tast("202");
  Tryk(Qt::Key_Return);
  Tast("250000");
  Tryk(Qt::Key_Return);
  QMdiSubWindow* anparter = Aabn(*this, h, {"Rediger", "Anparter"});
  ASSERT_NE(anparter, nullptr);
  anparter->showMaximized();
  Koer(0);
  ASSERT_EQ(h.Area()->activeSubWindow(), anparter);
  ASSERT_TRUE(Aaben() != nullptr && !Aaben()->isMaximized());

  QAction* afslut = MenupunktI(*h.menuBar(), {"Fil", "Afslut Regnskabsmodul"});
  ASSERT_NE(afslut, nullptr);
  QTimer::singleShot(0, afslut, &QAction::trigger);
  EXPECT_EQ(pr->Koer(), 0);
  EXPECT_EQ(skat->Anmodninger(), 1);
  const auto blok = accounting::LaesPRKundeBlok(Fil());
  ASSERT_NE(blok, nullptr);
  const base::TObjList* lon = blok->GetRKunde().GetPerson(1).LonIndkList.get();
  ASSERT_TRUE(lon != nullptr && lon->Count() >= 2);
  EXPECT_EQ(lon->ItemAs<accounting::TLonIndkObj>(1).Tekst, "Hovedjob");
  EXPECT_EQ(lon->ItemAs<accounting::TLonIndkObj>(1).Indkomst[1], 250'000);
  EXPECT_DOUBLE_EQ(blok->GetRKunde().NuAarTal->GetTal(1, accounting::kRestskat), 12'345.67);
  const auto skatteblok = customer_data::LaesSkatKundeBlok(Fil());
  ASSERT_NE(skatteblok, nullptr);
  EXPECT_EQ(skatteblok->PRActive, 1);
  const auto* loen = skatteblok->KundeObj().IndObj().FindFeltAs<customer_data::TSDoubFeltObj>("1201");
  ASSERT_NE(loen, nullptr);
  EXPECT_EQ(customer_data::TSIndObj::XorBeloeb(loen->GetSpcFelt(1, 1).GetTotal()), 250'000);
  EXPECT_FALSE(haand.FejlboksSet());
}

// With the setting every one of the 26 input windows opens maximised, each from its menu item; one that
// stays open is brought forward in the size the user gave it.
using PRVinduer = PRModulE2E;

TEST_F(PRVinduer, EveryInputWindowOpensMaximisedWithTheSettingAndIsBroughtForwardInItsSize) {
  SkrivKunde(2);
  // The tax windows ask the tax module for its calculation.
  MedSkattemodul();
  StartPR();
  accounting::windows::TMainForm& h = pr->Hovedvindue();
  SaetMaksimeret(*this, *h.menuBar(), true);
  const std::vector<std::vector<std::string>>& vinduer = PRInputVinduer();
  std::set<QMdiSubWindow*> aabnet;
  for (const auto& sti : vinduer) {
    QMdiSubWindow* w = Aabn(*this, h, sti);
    ASSERT_NE(w, nullptr) << sti.back();
    EXPECT_TRUE(w->isMaximized()) << sti.back();
    aabnet.insert(w);
  }
  EXPECT_EQ(aabnet.size(), vinduer.size());
  // The customer's windows stay open: restored by the user, they come forward restored.
  for (const char* punkt : {"Bankmellemværender", "Anparter", "Sammenligningstal"}) {
    QMdiSubWindow* w = Aabn(*this, h, {"Rediger", punkt});
    ASSERT_NE(w, nullptr) << punkt;
    w->showNormal();
    ASSERT_NE(Aabn(*this, h, {"Rediger", "Kontant beholdning"}), nullptr);
    EXPECT_EQ(Aabn(*this, h, {"Rediger", punkt}), w) << punkt;
    EXPECT_FALSE(w->isMaximized()) << punkt;
  }
  EXPECT_FALSE(haand.FejlboksSet());

  // The back-shifted year's window, which no button of this system shows, maximises itself too.
  bool maksimeretVist = false;
  haand.Goer("Bagudforskudt", [&maksimeretVist](QWidget& d) {
    maksimeretVist = d.isMaximized();
    if (QAbstractButton* ok = Knap(d, "OK")) ok->click();
  });
  accounting::windows::KoerBagudforskudtAar(h, 1);
  EXPECT_TRUE(VentPaaSvar("Bagudforskudt"));
  EXPECT_TRUE(maksimeretVist);
}

// ---- the business module

class VirkVinduesskift : public VirkModulE2E, public ::testing::WithParamInterface<bool> {};

TEST_P(VirkVinduesskift, ScreensOpenMaximiseSwitchAndCloseInEveryOrderAndTheCloseSaves) {
  const bool maksimeret = GetParam();
  StartVirk({"Tømrer", "Vognmand"});
  business::TMainForm& h = virk->Hovedvindue();
  SaetMaksimeret(*this, *h.menuBar(), maksimeret);
  AlleRaekkefoelger(*this, h,
                    {{{"Rediger", "Hovedtal"}}, {{"Rediger", "Basisoplysninger"}}, {{"Rediger", "VSO-oplysninger"}}},
                    maksimeret, "vinduer_virksomhed");

  // Every input screen opens maximised with the setting (without it, in the state it was closed in), and
  // is brought forward in the size it has.
  std::map<QPointer<QMdiSubWindow>, bool> maks;
  for (const char* skaerm : {"Basisoplysninger", "Hovedtal", "Ejendomsoplysninger", "VSO-oplysninger", "KAO-oplysninger"}) {
    QMdiSubWindow* w = Aabn(*this, h, {"Rediger", skaerm});
    ASSERT_NE(w, nullptr) << skaerm;
    if (maksimeret) {
      EXPECT_TRUE(w->isMaximized()) << skaerm;
    }
    maks[w] = w->isMaximized();
    ForventVinduer(*this, h, maks, std::string("open ") + skaerm);
  }
  QMdiSubWindow* vso = Aabn(*this, h, {"Rediger", "VSO-oplysninger"});
  ASSERT_NE(vso, nullptr);
  vso->showNormal();
  maks[vso] = false;
  ASSERT_NE(Aabn(*this, h, {"Rediger", "KAO-oplysninger"}), nullptr);
  ASSERT_EQ(Aabn(*this, h, {"Rediger", "VSO-oplysninger"}), vso);
  ForventVinduer(*this, h, maks, "brought forward");

  QAction* afslut = MenupunktI(*h.menuBar(), {"Fil", "Afslut Virksomhedsmodul"});
  ASSERT_NE(afslut, nullptr);
  haand.Maaske("Overskudsdisponeringen er ikke gennemført.", [](QWidget& d) {
    if (QAbstractButton* ja = Knap(d, "Ja")) ja->click();
  });
  QTimer::singleShot(0, afslut, &QAction::trigger);
  EXPECT_EQ(virk->Koer(), 0);
  EXPECT_FALSE(haand.FejlboksSet());
}

INSTANTIATE_TEST_SUITE_P(Indstilling, VirkVinduesskift, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? "Maksimeret" : "Normal"; });

// ---- the tax module

class SkatVinduesskift : public E2E, public ::testing::WithParamInterface<bool> {};

TEST_P(SkatVinduesskift, InputWindowsOpenMaximiseSwitchAndCloseInEveryOrderAndTheTypedAmountIsSaved) {
  const bool maksimeret = GetParam();
  Start();
  // The set-up is changed with no customer open.
  SaetMaksimeret(*this, *Hoved().menuBar(), maksimeret);
  OpretKunde(*this, "010175-1234", "Anders And", "8000", "751");
  IndtastBeloeb(*this, {"Rediger", "Personlig indkomst"}, "201", "400000");
  AlleRaekkefoelger(
      *this, Hoved(),
      {{{"Rediger", "Kapitalindkomst"}}, {{"Rediger", "Ligningsmæssige fradrag"}}, {{"Rediger", "Aktieindkomst"}}},
      maksimeret, "vinduer_skat");
  // The wage typed before is there, and is saved.
  EXPECT_EQ(CelleTekst(*this, {"Rediger", "Personlig indkomst"}, "201"), "400.000");
  haand.Goer("Gem kunde", [](QWidget& d) {
    Skriv(d, "NytKundeNr", "20001");
    Knap(d, "OK")->click();
  });
  Vaelg({"Fil", "Gem kunde"});
  ASSERT_TRUE(VentPaaSvar("Gem kunde"));
  ASSERT_TRUE(VentTil("the customer saved as 20001", [this] { return fs::exists(DataMappe() + "/20001.4D1"); }));
  EXPECT_FALSE(haand.HarSet("lykkedes ikke"));
  EXPECT_FALSE(haand.FejlboksSet());
}

INSTANTIATE_TEST_SUITE_P(Indstilling, SkatVinduesskift, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? "Maksimeret" : "Normal"; });

}  // namespace
}  // namespace quarel::e2e
