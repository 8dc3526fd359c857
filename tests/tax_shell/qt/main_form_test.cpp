// The tax module's main window on the offscreen platform: started by a sibling program for a customer,
// it opens that customer without the start page or the login.

#include "tax_shell/qt/main_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <memory>

#include "customer_data/kunde_laas.h"
#include "customer_data/system_opsaetning.h"
#include "tax_shell/shell_miljoe.h"
#include "tax_shell/qt/dialoger.h"
#include "tax_shell/qt/startside.h"
#include "tax_shell/tjenester.h"

namespace quarel::tax_shell {
namespace {

namespace cd = customer_data;
using MainForm = testutil::ShellMiljoe;

class TaeltLogin : public Login {
 public:
  int gange = 0;
  bool Logon(std::string&) override {
    ++gange;
    return false;
  }
};

TEST_F(MainForm, StartedForACustomerWithInitialsItOpensItWithoutStartPageOrLogin) {
  const std::string fil = Data() + "/12345.4D1";
  SkrivKundefil(fil, Enlig());
  auto login = std::make_shared<TaeltLogin>();
  ShellTjenester().login = login;
  // The question of the calculation type after opening is answered "no"; the wait for the postal data
  // ends by itself.
  QTimer vagt;
  QObject::connect(&vagt, &QTimer::timeout, [&] {
    if (auto* d = qobject_cast<TfSkatType*>(QApplication::activeModalWidget())) d->reject();
  });
  vagt.start(50);

  TMainForm vindue({"QuarelRada2014", "/K=" + fil, "/W=4", "/O=ABC"});
  ASSERT_TRUE(cd::KontrollerDataSti(true));
  vindue.show();
  QApplication::setActiveWindow(&vindue);
  QElapsedTimer ur;
  ur.start();
  while (!(vindue.Model().FKundeAaben && !vindue.Model().FIkkeGemt) && ur.elapsed() < 10'000)
    QApplication::processEvents(QEventLoop::AllEvents, 20);

  EXPECT_EQ(cd::KundeTilstand.ValgtNavn, "12345.4D1");
  EXPECT_EQ(vindue.windowTitle().toStdString(), "Quarel:Zori 2014 Skattemodul    Fil: 12345.4D1 (Jens Ærø)");
  EXPECT_FALSE(vindue.Startside().isVisible());
  EXPECT_EQ(login->gange, 0);
  EXPECT_EQ(Hoved.OperatoerInitialer, "ABC");
  vagt.stop();
  vindue.Model().FormClose();
}

}  // namespace
}  // namespace quarel::tax_shell
