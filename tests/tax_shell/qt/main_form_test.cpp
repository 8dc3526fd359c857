// The tax module's main window on the offscreen platform: started by a sibling program for a customer,
// it opens that customer without the start page or the login.

#include "tax_shell/qt/main_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "customer_data/doedsbo.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/system_opsaetning.h"
#include "support/temp_dir.h"
#include "tax_forms/estate/doedsbo_fil.h"
#include "tax_shell/shell_miljoe.h"
#include "tax_shell/qt/dialoger.h"
#include "tax_shell/qt/startside.h"
#include "tax_shell/tjenester.h"

namespace quarel::tax_shell {
namespace {

namespace cd = customer_data;

class MainForm : public testutil::ShellMiljoe {
 protected:
  // The question of the calculation type after opening is answered "no"; the wait for the postal data
  // ends by itself.
  void SetUp() override {
    ShellMiljoe::SetUp();
    QObject::connect(&vagt, &QTimer::timeout, [] {
      if (auto* d = qobject_cast<TfSkatType*>(QApplication::activeModalWidget())) d->reject();
    });
    vagt.start(50);
  }
  void TearDown() override {
    vagt.stop();
    ShellMiljoe::TearDown();
  }
  // Shows the window made for a customer and waits until it has opened the customer.
  static void VisOgVent(TMainForm& vindue) {
    ASSERT_TRUE(cd::KontrollerDataSti(true));
    vindue.show();
    QApplication::setActiveWindow(&vindue);
    QElapsedTimer ur;
    ur.start();
    while (!(vindue.Model().FKundeAaben && !vindue.Model().FIkkeGemt) && ur.elapsed() < 10'000)
      QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  QTimer vagt;
};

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
  TMainForm vindue({"QuarelRada2014", "/K=" + fil, "/W=4", "/O=ABC"});
  VisOgVent(vindue);

  EXPECT_EQ(cd::KundeTilstand.ValgtNavn, "12345.4D1");
  EXPECT_EQ(vindue.windowTitle().toStdString(), "Quarel:Zori 2014 Skattemodul    Fil: 12345.4D1 (Jens Ærø)");
  EXPECT_FALSE(vindue.Startside().isVisible());
  EXPECT_EQ(login->gange, 0);
  EXPECT_EQ(Hoved.OperatoerInitialer, "ABC");
  vindue.Model().FormClose();
}

TEST_F(MainForm, TheFilingDataWaitInAFolderOfTheUsersAloneAndAFailedExportIsTold) {
  const std::string fil = Data() + "/12345.4D1";
  SkrivKundefil(fil, Enlig());
  // Folders an earlier version made open to everybody.
  const std::string mappe = folders.home() + "/.quarel/SAPro";
  std::filesystem::create_directories(mappe);
  std::filesystem::permissions(folders.home() + "/.quarel", std::filesystem::perms::all);
  std::filesystem::permissions(mappe, std::filesystem::perms::all);
  TMainForm vindue({"QuarelRada2014", "/K=" + fil, "/W=4", "/O=ABC"});
  EXPECT_EQ(std::filesystem::status(folders.home() + "/.quarel").permissions(), std::filesystem::perms::owner_all);
  VisOgVent(vindue);
  ASSERT_TRUE(vindue.Model().FKundeAaben);
  QAction* person1 = vindue.Kommando("actEksportSAProP1");
  ASSERT_NE(person1, nullptr);

  person1->trigger();
  EXPECT_EQ(std::filesystem::status(mappe).permissions(), std::filesystem::perms::owner_all);
  const std::string xml = quarel::testing::readFileBytes(mappe + "/12345.xml");
  EXPECT_NE(xml.find("ProgramName=\"Morvik Quarel:Zori 2014 Skattemodul\""), std::string::npos) << xml.substr(0, 300);

  // The data file cannot be written: said, and the filing program is not started.
  std::filesystem::remove(mappe + "/12345.xml");
  std::filesystem::create_directory(mappe + "/12345.xml");
  const std::string log = mappe + "/Log.txt";
  const auto logFoer = std::filesystem::exists(log) ? std::filesystem::file_size(log) : 0;
  person1->trigger();
  EXPECT_EQ(AntalViste("Kundens data kunne ikke eksporteres til " + mappe + "/12345.xml"), 1) << ::testing::PrintToString(Viste());
  EXPECT_EQ(std::filesystem::exists(log) ? std::filesystem::file_size(log) : 0, logFoer);
  vindue.Model().FormClose();
}

// The estate amounts of both persons in the file: the total of each position, or -1 without a block.
std::vector<double> Boets(const std::string& fil) {
  const auto blok = tax_forms::HentDoedsboBlok(fil);
  std::vector<double> v;
  for (int p = 1; p <= 2; ++p)
    for (int position : {1, 15, 42}) v.push_back(blok == nullptr ? -1 : blok->Beloeb(position).GetSpcFelt(p).GetTotal());
  return v;
}

TEST_F(MainForm, ResettingTheCustomersDataClearsTheEstateOfBothPersonsInItsFile) {
  const std::string fil = Data() + "/12345.4D1";
  SkrivKundefil(fil, Enlig());
  cd::TPrvdDoedsboObj bo;
  for (int p = 1; p <= 2; ++p)
    for (int position : {1, 15, 42}) bo.Beloeb(position).GetSpcFelt(p).SetTotal(position * 10.0 * p);
  bo.Beloeb(15).GetSpcFelt(1).AddLine(std::make_unique<cd::TSSpcLineObj>());
  ASSERT_TRUE(tax_forms::GemDoedsboBlok(fil, bo));
  const std::vector<double> foer = Boets(fil);
  TMainForm vindue({"QuarelRada2014", "/K=" + fil, "/W=4", "/O=ABC"});
  VisOgVent(vindue);
  QAction* nulstil = vindue.Kommando("mNulstil");
  ASSERT_NE(nulstil, nullptr);

  // Not confirmed: nothing is cleared.
  ui.queueAnswer(platform::Answer::No);
  nulstil->trigger();
  EXPECT_EQ(Boets(fil), foer);
  EXPECT_FALSE(vindue.Model().IsModified());

  ui.queueAnswer(platform::Answer::Yes);
  nulstil->trigger();
  EXPECT_TRUE(vindue.Model().IsModified());
  vindue.Kommando("actSave")->trigger();
  EXPECT_FALSE(vindue.Model().IsModified());
  EXPECT_EQ(Boets(fil), std::vector<double>(6, 0.0));
  EXPECT_FALSE(tax_forms::HentDoedsboBlok(fil)->HarLinjer(1));
  vindue.Model().FormClose();
}

}  // namespace
}  // namespace quarel::tax_shell
