#include "e2e_miljoe.h"
#include "e2e_vinduer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "base/dates.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_kunde.h"
#include "platform/folders.h"
#include "support/temp_dir.h"
#include "tax_shell/qt/main_form.h"
#include "ui/core/dialog_texts.h"

namespace quarel::e2e {

namespace fs = std::filesystem;
namespace cd = customer_data;

namespace {

// A caption without its accelerator marks.
std::string Ren(const QString& tekst) {
  QString t = tekst;
  t.remove(QLatin1Char('&'));
  return t.toStdString();
}

// Ticks of the hand (20 ms) an unmatched dialog is left before it is closed as
// cancelled.
constexpr int kVentUdenRegel = 150;
// Ticks after which a dialog that a rule handled and that is still open is
// handled again.
constexpr int kGenbehandling = 50;

bool ErDialog(QWidget* w) {
  if (!w->isVisible() || !w->isWindow()) return false;
  if ((w->windowFlags() & Qt::WindowType_Mask) == Qt::Popup || (w->windowFlags() & Qt::WindowType_Mask) == Qt::ToolTip)
    return false;
  if (qobject_cast<tax_shell::TMainForm*>(w) != nullptr) return false;
  return qobject_cast<QDialog*>(w) != nullptr || w->isModal();
}

Dialogspor SporAf(QWidget& w) {
  Dialogspor s{w.windowTitle().toStdString(), {}};
  if (auto* box = qobject_cast<QMessageBox*>(&w)) {
    s.tekst = box->text().toStdString();
  } else {
    // The window's own labels, not those of a box that opened over it.
    for (QLabel* l : w.findChildren<QLabel*>())
      if (l->isVisible() && l->window() == &w) s.tekst += l->text().toStdString() + "\n";
  }
  return s;
}

}  // namespace

QAbstractButton* Knap(QWidget& dialog, const std::string& tekst) {
  for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
    if (b->isVisible() && b->window() == &dialog && Ren(b->text()) == tekst) return b;
  return nullptr;
}

void Skriv(QWidget& dialog, const std::string& navn, const std::string& tekst) {
  QWidget* maal = navn.empty() ? dialog.focusWidget() : dialog.findChild<QWidget*>(QString::fromStdString(navn));
  ASSERT_NE(maal, nullptr) << "ingen felt " << navn << " i " << dialog.windowTitle().toStdString();
  if (auto* linje = qobject_cast<QLineEdit*>(maal)) linje->selectAll();
  QTest::keyClicks(maal, QString::fromStdString(tekst));
}

std::string SeteDialoger(const Haand& haand) {
  std::string ud;
  for (const Dialogspor& s : haand.Set()) ud += "\n\"" + s.titel + "\": " + s.tekst;
  return ud;
}

std::string SetTekst(const Haand& haand, const std::string& del) {
  for (const Dialogspor& s : haand.Set())
    if (s.tekst.find(del) != std::string::npos) return s.tekst;
  return {};
}

// ---- the hand

Haand::Haand() {
  ur_.setInterval(20);
  connect(&ur_, &QTimer::timeout, this, [this] { Kig(); });
  ur_.start();
}

Haand::~Haand() = default;

void Haand::Svar(const std::string& moenster, const std::string& knap) {
  Goer(moenster, [knap, moenster](QWidget& d) {
    QAbstractButton* b = Knap(d, knap);
    if (b == nullptr) {
      ADD_FAILURE() << "\"" << moenster << "\": ingen knap \"" << knap << "\"";
      if (auto* dlg = qobject_cast<QDialog*>(&d)) dlg->reject();
      return;
    }
    b->click();
  });
}

void Haand::Goer(const std::string& moenster, Handling handling) { regler_.push_back({moenster, std::move(handling)}); }

void Haand::Maaske(const std::string& moenster, Handling handling) {
  Goer(moenster, std::move(handling));
  regler_.back().valgfri = true;
}

void Haand::Altid(const std::string& moenster, const std::string& knap) {
  Svar(moenster, knap);
  regler_.back().staaende = true;
}

void Haand::AltidGoer(const std::string& moenster, Handling handling) {
  Goer(moenster, std::move(handling));
  regler_.back().staaende = true;
}

bool Haand::HarSet(const std::string& del) const {
  for (const Dialogspor& s : set_)
    if (s.titel.find(del) != std::string::npos || s.tekst.find(del) != std::string::npos) return true;
  return false;
}

std::vector<std::string> Haand::UbrugteRegler() const {
  std::vector<std::string> ud;
  for (const Regel& r : regler_)
    if (!r.staaende && !r.valgfri && !r.brugt) ud.push_back(r.moenster);
  return ud;
}

bool Haand::Besvaret(const std::string& moenster) const {
  // The latest rule of the pattern: a test that sets one for each time a dialog comes waits for this time's.
  for (auto r = regler_.rbegin(); r != regler_.rend(); ++r)
    if (r->moenster == moenster) return r->brugt && (r->dialog == nullptr || !r->dialog->isVisible());
  return false;
}

bool Haand::FejlboksSet() const { return HarSet(ui::ApplicationExceptionTitle()); }

void Haand::Kig() {
  ++kigget_;
  for (std::size_t i = 0; i < kendte_.size();) {
    if (kendte_[i] == nullptr || !kendte_[i]->isVisible()) {
      kendte_.erase(kendte_.begin() + static_cast<std::ptrdiff_t>(i));
      ventet_.erase(ventet_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!ErDialog(w)) continue;
    std::size_t k = 0;
    while (k < kendte_.size() && kendte_[k] != w) ++k;
    const Dialogspor spor = SporAf(*w);
    if (k == kendte_.size()) {
      kendte_.emplace_back(w);
      ventet_.push_back(0);
      set_.push_back(spor);
    }
    // A dialog under another one waits for that one to close.
    if (w->isModal() && QApplication::activeModalWidget() != w) continue;
    // Handled and still closing; one that stays open on top after a while is
    // looked at again.
    if (ventet_[k] < 0 && --ventet_[k] > -kGenbehandling) continue;
    if (ventet_[k] < 0) ventet_[k] = 0;
    // A rule for one dialog goes before a standing one.
    Regel* regel = nullptr;
    for (bool staaende : {false, true})
      for (Regel& r : regler_) {
        if (regel != nullptr || r.staaende != staaende || (r.brugt && !r.staaende)) continue;
        if (spor.titel.find(r.moenster) != std::string::npos || spor.tekst.find(r.moenster) != std::string::npos)
          regel = &r;
      }
    if (regel != nullptr) {
      regel->brugt = true;
      regel->dialog = w;
      ventet_[k] = -1;
      QPointer<QWidget> p(w);
      Handling h = regel->handling;
      // Answered from the event loop, not from inside this look.
      QTimer::singleShot(0, w, [p, h] {
        if (p != nullptr && p->isVisible()) h(*p);
      });
      continue;
    }
    // A window with nothing to press (a "vent et øjeblik" note) goes by itself.
    const QList<QAbstractButton*> knapper = w->findChildren<QAbstractButton*>();
    if (std::none_of(knapper.begin(), knapper.end(), [w](QAbstractButton* b) { return b->window() == w; })) continue;
    if (++ventet_[k] >= kVentUdenRegel) {
      uventede_.push_back(spor);
      ventet_[k] = -1;
      if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
      else w->close();
    }
  }
}

// ---- the program

namespace {

// A test that runs longer than this hangs.
constexpr auto kLaengsteTest = std::chrono::seconds(120);

void SkrivStandIn(const std::string& mappe, const std::string& navn, const std::string& log) {
  const std::string sti = mappe + "/" + navn;
  testing::writeFileBytes(sti, "#!/bin/sh\necho \"" + navn + " $*\" >> '" + log + "'\n");
  fs::permissions(sti, fs::perms::owner_all);
}

}  // namespace

E2E::E2E() {
  vagt_ = std::thread([this, navn = std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())] {
    std::unique_lock<std::mutex> l(vagtLaas_);
    if (!vagtSignal_.wait_for(l, kLaengsteTest, [this] { return slut_; })) {
      std::fprintf(stderr, "%s hangs: no end after %lld s\n", navn.c_str(),
                   static_cast<long long>(kLaengsteTest.count()));
      std::abort();
    }
  });
  // The session's runtime folder exists before a program takes its lock there,
  // so that every program of the run meets the others in it.
  fs::create_directories(folders.root() + "/run");
  fs::permissions(folders.root() + "/run", fs::perms::owner_all);
  const std::string desktop = folders.root() + "/desktop";
  fs::create_directories(desktop);
  for (const char* navn : {"xdg-email", "xdg-open", "gio", "kde-open", "gnome-open"})
    SkrivStandIn(desktop, navn, Overdraget());
  // The build lays the programs' files out beside them; each test gets its own
  // copy, so that what one run writes into its settings is never seen by
  // another.
  for (const auto& e : fs::directory_iterator(QUAREL_RUNTIME_DIR)) {
    // The test programs beside them are not needed; a run that aborts would
    // keep them alive through its links, long after the build has replaced
    // them.
    const std::string filnavn = e.path().filename().string();
    if (filnavn.ends_with("_tests") || filnavn.starts_with("fuzz_seeds_")) continue;
    const fs::path maal = fs::path(Programmappe()) / e.path().filename();
    if (e.is_directory()) {
      fs::copy(e.path(), maal, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    } else if (e.is_regular_file()) {
      const bool koerbar = (fs::status(e.path()).permissions() & fs::perms::owner_exec) != fs::perms::none;
      std::error_code ec;
      // A program started from here finds its files here: a link to its file,
      // not to its folder (the large sanitizer builds are not copied where a
      // link can be made).
      if (koerbar) fs::create_hard_link(e.path(), maal, ec);
      if (!koerbar || ec) fs::copy_file(e.path(), maal, fs::copy_options::overwrite_existing);
    }
  }
}

E2E::~E2E() {
  {
    std::lock_guard<std::mutex> l(vagtLaas_);
    slut_ = true;
  }
  vagtSignal_.notify_all();
  vagt_.join();
}

void E2E::TearDown() {
  if (program) Afslut();
  EXPECT_FALSE(haand.FejlboksSet()) << "the unhandled-error box was shown";
  for (const Dialogspor& s : haand.Uventede()) ADD_FAILURE() << "unexpected dialog \"" << s.titel << "\": " << s.tekst;
  // The rules of a start that ended are left over from it.
  if (!startFejlet_)
    for (const std::string& r : haand.UbrugteRegler()) ADD_FAILURE() << "no dialog matched \"" << r << "\"";
  if (!fejlrapportVentet) {
    EXPECT_FALSE(fs::exists(Fejlrapport()) && fs::file_size(Fejlrapport()) > 0) << "a crash report was written";
  }
}

void E2E::Start(std::vector<std::string> args, bool nyBruger) {
  if (!nyBruger) {
    // Asked once per user only, on the first start.
    haand.Maaske("Beregningstype", [](QWidget& d) { Knap(d, "Ja")->click(); });
    haand.Maaske("genvej i Start-menuen", [](QWidget& d) { Knap(d, "Nej")->click(); });
    haand.Maaske("Opstart", [](QWidget& d) {
      Skriv(d, "", "ABC");
      if (QAbstractButton* ok = Knap(d, "OK")) ok->click();
    });
  } else {
    haand.Svar("Beregningstype", "Ja");
    haand.Svar("genvej i Start-menuen", "Nej");
    haand.Goer("Opstart", [](QWidget& d) {
      Skriv(d, "", "ABC");
      if (QAbstractButton* ok = Knap(d, "OK")) ok->click();
    });
    haand.Svar("findes ikke. Ønsker du at oprette bruger?", "Ja");
    haand.Goer("Brugeroprettelse", [](QWidget& d) {
      Skriv(d, "edNavn", "Anne Bech");
      if (QAbstractButton* ok = Knap(d, "OK")) ok->click();
    });
  }
  program = tax_shell::Skattemodul::Start(args, slutkode);
  if (program == nullptr) StartEndte(slutkode);
  ASSERT_TRUE(VentTil("the first activation done, its boxes answered", [this] {
    return !Hoved().Model().FFoersteAktivering && QApplication::activeModalWidget() == nullptr;
  }));
}

void E2E::StartEndte(int kode) {
  startFejlet_ = true;
  throw std::runtime_error("the program ended at start with " + std::to_string(kode) + ", saying:" +
                           (haand.Set().empty() ? std::string(" nothing") : SeteDialoger(haand)));
}

void E2E::Afslut() {
  haand.Altid("Ønskes ændringerne gemt før afslutning?", "Nej");
  QPointer<tax_shell::TMainForm> hoved(&Hoved());
  hoved->close();
  VentPaa([&] { return hoved == nullptr || !hoved->isVisible(); }, 5'000);
  program.reset();
}

std::string E2E::SkrivEnligKunde(const std::string& navn) const {
  const std::string fil = DataMappe() + "/" + navn;
  SkrivKundefil(fil);
  return fil;
}

tax_shell::TMainForm& E2E::Hoved() { return program->Hovedvindue(); }

QAction* E2E::Menupunkt(const std::vector<std::string>& sti) {
  QList<QAction*> punkter = Hoved().menuBar()->actions();
  QAction* fundet = nullptr;
  for (const std::string& del : sti) {
    fundet = nullptr;
    for (QAction* a : punkter)
      if (!a->isSeparator() && Ren(a->text()) == del) {
        fundet = a;
        break;
      }
    if (fundet == nullptr) return nullptr;
    if (&del != &sti.back()) {
      QMenu* menu = fundet->menu();
      if (menu == nullptr) return nullptr;
      // A menu brings its items up to date as it opens.
      menu->popup(QPoint(0, 0));
      Koer(0);
      menu->hide();
      punkter = menu->actions();
    }
  }
  return fundet;
}

void E2E::Vaelg(const std::vector<std::string>& sti) {
  std::string navn;
  for (const std::string& d : sti) navn += (navn.empty() ? "" : " > ") + d;
  QAction* a = Menupunkt(sti);
  ASSERT_NE(a, nullptr) << "no menu item " << navn;
  ASSERT_TRUE(a->isEnabled() && a->isVisible()) << navn << " is disabled";
  Udloes(*a);
}

void E2E::Udloes(QAction& a) {
  // From the event loop, as a click does: what the command raises reaches the
  // program's own handler.
  auto faerdig = std::make_shared<bool>(false);
  QTimer::singleShot(0, &a, [&a, faerdig] {
    struct Slut {
      std::shared_ptr<bool> f;
      ~Slut() { *f = true; }
    } slut{faerdig};
    a.trigger();
  });
  EXPECT_TRUE(VentTil("the command \"" + Ren(a.text()) + "\" to return", [faerdig] { return *faerdig; }, 60'000));
  Koer(0);
}

std::vector<std::pair<std::vector<std::string>, QAction*>> E2E::AlleMenupunkter() {
  std::vector<std::pair<std::vector<std::string>, QAction*>> ud;
  std::function<void(QMenu*, std::vector<std::string>)> gaa = [&](QMenu* menu, std::vector<std::string> sti) {
    menu->popup(QPoint(0, 0));
    Koer(0);
    menu->hide();
    for (QAction* a : menu->actions()) {
      if (a->isSeparator() || !a->isVisible()) continue;
      std::vector<std::string> s = sti;
      s.push_back(Ren(a->text()));
      if (a->menu() != nullptr) gaa(a->menu(), s);
      else ud.emplace_back(s, a);
    }
  };
  for (QAction* top : Hoved().menuBar()->actions())
    if (top->menu() != nullptr && top->isVisible()) gaa(top->menu(), {Ren(top->text())});
  return ud;
}

void E2E::Tast(const std::string& tekst) {
  for (const QChar c : QString::fromStdString(tekst)) {
    QWidget* fokus = QApplication::focusWidget();
    ASSERT_NE(fokus, nullptr) << "no widget has the focus";
    QTest::keyClick(fokus, c.toLatin1());
  }
}

void E2E::Tryk(int key, Qt::KeyboardModifiers mods) {
  QWidget* fokus = QApplication::focusWidget();
  ASSERT_NE(fokus, nullptr) << "no widget has the focus";
  QTest::keyClick(fokus, static_cast<Qt::Key>(key), mods);
  Koer(0);
}

bool E2E::VentPaa(const std::function<bool()>& pred, int ms) {
  QElapsedTimer ur;
  ur.start();
  while (!pred()) {
    if (ur.elapsed() > ms) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QTest::qWait(5);
  }
  return true;
}

::testing::AssertionResult E2E::VentTil(const std::string& hvad, const std::function<bool()>& pred, int ms) {
  if (VentPaa(pred, ms)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "waited " << ms << " ms for " << hvad;
}

::testing::AssertionResult E2E::VentPaaSvar(const std::string& moenster, int ms) {
  if (VentPaa([&] { return haand.Besvaret(moenster); }, ms)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "waited " << ms << " ms for \"" << moenster
                                       << "\" to be answered and gone; dialogs seen:" << SeteDialoger(haand);
}

::testing::AssertionResult E2E::VentTilBehandlet(const std::string& trin, int ms) {
  // An event posted now is handled after those waiting before it; each round posts the next one behind what
  // the last round's events posted.
  constexpr int kRunder = 3;
  QObject maerke;
  int runder = 0;
  int kigFoer = -1;
  std::function<void()> runde = [&] {
    if (++runder < kRunder)
      QMetaObject::invokeMethod(&maerke, runde, Qt::QueuedConnection);
    else
      kigFoer = haand.Kigget();
  };
  QMetaObject::invokeMethod(&maerke, runde, Qt::QueuedConnection);
  return VentTil(trin + " handled, and the hand's look after it",
                 [&] { return kigFoer >= 0 && haand.Kigget() > kigFoer; }, ms);
}

void E2E::Koer(int ms) {
  QApplication::processEvents();
  if (ms > 0) QTest::qWait(ms);
}

QWidget* E2E::Vindue(const std::string& titel) {
  for (QWidget* w : QApplication::allWidgets())
    if (w->isVisible() && w->windowTitle().toStdString().find(titel) != std::string::npos) return w;
  return nullptr;
}

}  // namespace quarel::e2e
