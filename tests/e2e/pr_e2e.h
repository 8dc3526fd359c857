#pragma once
// The accounting module started through its own start-up on a customer file of the data folder, for the tests that
// drive its windows.

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "accounting/shell/pr_kunde.h"
#include "accounting/windows/ind_liste_vindue.h"
#include "accounting/windows/pr_main_form.h"
#include "accounting/windows/regnskabsmodul_start.h"
#include "customer_data/start_options.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {

struct Koersel {
  int kode = -1;
  std::string fejl;  // standard error
};

// A built program, at most 60 s, with no display; the test's event loop runs meanwhile.
inline Koersel KoerProgram(const std::string& program, const std::vector<std::string>& args) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  p.setProcessEnvironment(env);
  QStringList a;
  for (const std::string& s : args) a << QString::fromStdString(s);
  p.start(QString::fromStdString(program), a);
  EXPECT_TRUE(p.waitForStarted(10'000)) << program;
  EXPECT_TRUE(E2E::VentPaa([&] { return p.state() == QProcess::NotRunning || p.waitForFinished(10); }, 60'000))
      << program << " did not end";
  Koersel k;
  if (p.state() != QProcess::NotRunning) {
    p.kill();
    p.waitForFinished();
  } else {
    k.kode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  }
  k.fejl = p.readAllStandardError().toStdString();
  return k;
}

// The menu paths of the module's 26 input windows, in the menu's order.
inline const std::vector<std::vector<std::string>>& PRInputVinduer() {
  static const std::vector<std::vector<std::string>> vinduer = {
      {"Rediger", "Personlig indkomst"},
      {"Rediger", "Fradrag personlig indkomst"},
      {"Rediger", "Sømandsindkomst"},
      {"Rediger", "Ligningsmæssige fradrag"},
      {"Rediger", "Virksomhed"},
      {"Rediger", "Henlæggelser og udskudt skat"},
      {"Rediger", "Indkomstudligning"},
      {"Rediger", "Ejendom"},
      {"Rediger", "Prioritetsgæld"},
      {"Rediger", "Bankmellemværender"},
      {"Rediger", "Værdipapirer", "Obligationer"},
      {"Rediger", "Værdipapirer", "Pantebreve og finansielle kontrakter"},
      {"Rediger", "Værdipapirer", "Aktier"},
      {"Rediger", "Værdipapirer", "Investeringsforeningsbeviser"},
      {"Rediger", "Anparter"},
      {"Rediger", "Tilgodehavender i øvrigt"},
      {"Rediger", "Gæld i øvrigt"},
      {"Rediger", "Kontant beholdning"},
      {"Rediger", "Aktiver"},
      {"Rediger", "Ubeskattet indkomst"},
      {"Rediger", "Privatforbrug"},
      {"Rediger", "Skatter", "Skat tidligere år"},
      {"Rediger", "Skatter", "AM-bidrag tidligere år"},
      {"Rediger", "Skatter", "B-skat"},
      {"Rediger", "Skatter", "AM-bidrag (B-indkomst)"},
      {"Rediger", "Sammenligningstal"},
  };
  return vinduer;
}

class PRModulE2E : public E2E {
 protected:
  ~PRModulE2E() override {
    pr.reset();
    poll.stop();
  }

  std::string Fil() const { return DataMappe() + "/1234.4D1"; }
  // The list window shown in the main window, if any.
  accounting::windows::TfIndListe* Aaben() {
    for (QMdiSubWindow* w : pr->Hovedvindue().Area()->subWindowList())
      if (auto* v = dynamic_cast<accounting::windows::TfIndListe*>(w); v && v->isVisible()) return v;
    return nullptr;
  }
  // The list window of the menu path, opened from the menu bar, once it is in front with the focus in its lines.
  accounting::windows::TfIndListe& AabnListe(const std::vector<std::string>& sti) {
    QAction* a = MenupunktI(*pr->Hovedvindue().menuBar(), sti);
    EXPECT_TRUE(a != nullptr && a->isEnabled()) << sti.back();
    Udloes(*a);
    accounting::windows::TfIndListe* v = nullptr;
    EXPECT_TRUE(VentPaa([&] {
      v = dynamic_cast<accounting::windows::TfIndListe*>(pr->Hovedvindue().Area()->activeSubWindow());
      return v != nullptr && v->InputView().hasFocus();
    })) << sti.back();
    return *v;
  }
  // A click on a cell of a grid, as the hand does it; waits until that cell is current with the keyboard.
  static void Klik(ui::GridView& g, int r, int c) {
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(r, c)).center());
    EXPECT_TRUE(VentTil("the clicked cell " + std::to_string(r) + "," + std::to_string(c) + " current", [&g, r, c] {
      return g.hasFocus() && g.Grid().CurrentRow() == r && g.Grid().CurrentCol() == c;
    }));
  }
  // The customer file with its persons (1 or 2).
  void SkrivKunde(int personer) {
    std::filesystem::create_directories(DataMappe());
    accounting::testutil::SkrivPRKunde(Fil(), personer);
  }
  // The stand-in tax module on the customer file, answering the calculation requests while the test runs.
  void MedSkattemodul(
      accounting::testutil::SkattemodulAttrap::Svar svar = accounting::testutil::SkattemodulAttrap::Svar::Beregnet) {
    skat = std::make_unique<accounting::testutil::SkattemodulAttrap>(Fil(), svar);
    skat->Postdatamappe = Programmappe() + "/Indstillinger";
    QObject::connect(&poll, &QTimer::timeout, [this] { skat->Poll(); });
    poll.start(10);
  }
  // The module on the customer, its first activation done.
  void StartPR() {
    int kode = -1;
    pr = accounting::windows::Regnskabsmodul::Start(
        customer_data::ByggeModulKommandolinje(Programmappe() + "/QuarelPR2014", "ABC", DataMappe(), "1234.4D1",
                                               "Revisorerne", "2.00", "2.09", {}),
        kode);
    if (pr == nullptr) StartEndte(kode);
    ASSERT_TRUE(VentTil("the module open on its customer, its start-up's boxes answered", [this] {
      return pr->Hovedvindue().Aabnet() && QApplication::activeModalWidget() == nullptr;
    }));
  }

  std::unique_ptr<accounting::windows::Regnskabsmodul> pr;
  std::unique_ptr<accounting::testutil::SkattemodulAttrap> skat;
  QTimer poll;
};

}  // namespace quarel::e2e
