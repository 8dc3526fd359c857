// A customer file opened from the desktop that the customer list does not hold yet, and the electronic
// filing of its person 1, as a user does them.

#include <QApplication>
#include <sys/stat.h>

#include <filesystem>

#include "customer_data/kunde_laas.h"
#include "customer_data/kunde_liste.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "support/temp_dir.h"
#include "tax_shell/qt/main_form.h"

namespace quarel::e2e {
namespace {

namespace cd = customer_data;
namespace fs = std::filesystem;

class Udveksling : public E2E {
 protected:
  bool Aaben(const std::string& navn) {
    return Hoved().Model().FKundeAaben && !Hoved().Model().FIkkeGemt && cd::KundeTilstand.AktuelFilnavn == navn;
  }
};

TEST_F(Udveksling, AFileTheListDoesNotHoldOpensFromTheDesktopAndIsEnteredIntoTheList) {
  const std::string fil = SkrivEnligKunde("12345.4D1");
  // The desktop names the file alone on the command line.
  Start({"QuarelRada2014", fil});
  ASSERT_TRUE(VentPaa([this] { return Aaben("12345.4D1"); })) << "the customer did not open";
  EXPECT_FALSE(haand.HarSet("Kan ikke åbne kundeliste"));
  cd::TPrvdKundeListObj liste;
  liste.LoadAllFromFile(folders.home() + "/Quarel/Data/" + cd::kLokalKundelisteFil);
  ASSERT_EQ(liste.Count(), 1);
  EXPECT_EQ(liste.GetEntry(0)->GetKundeId(), "12345");
  EXPECT_EQ(liste.GetEntry(0)->GetNavn(), "Jens Ærø");
}

TEST_F(Udveksling, TheFilingDataWaitInAFolderOfTheUsersAloneWithTheProgramsName) {
  const std::string fil = SkrivEnligKunde("12345.4D1");
  // A folder that an earlier version left open to everybody.
  const std::string sapro = Brugermappe() + "/SAPro";
  fs::create_directories(sapro);
  fs::permissions(sapro, fs::perms::all);
  // Started for the customer as a sibling starts it: nobody logs in, the first start's questions come.
  haand.Svar("Beregningstype", "Ja");
  haand.Svar("genvej i Start-menuen", "Nej");
  Start({"QuarelRada2014", "/K=" + fil}, false);
  ASSERT_TRUE(VentPaa([this] { return Aaben("12345.4D1"); }));
  // No filing program is installed.
  haand.Svar("Indberetningsprogrammet kunne ikke startes", "OK");
  Vaelg({"Datahåndtering", "E-indberetning til SKAT", "Person 1"});
  ASSERT_TRUE(VentPaa([&] { return fs::exists(sapro + "/Log.txt"); }));
  EXPECT_EQ(fs::status(sapro).permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(Brugermappe()).permissions(), fs::perms::owner_all);
  const std::string xml = quarel::testing::readFileBytes(sapro + "/12345.xml");
  EXPECT_NE(xml.find("ProgramName=\"Morvik Quarel:Zori 2014 Skattemodul\""), std::string::npos) << xml.substr(0, 300);
  EXPECT_NE(quarel::testing::readFileBytes(sapro + "/Log.txt").find("CallBackendBig result NOT OK"), std::string::npos);
}

TEST_F(Udveksling, TheFilingLogCommandShowsTheLogThatTheFilingAppendsTo) {
  const mode_t umask = ::umask(022);
  const std::string fil = SkrivEnligKunde("12345.4D1");
  haand.Svar("Beregningstype", "Ja");
  haand.Svar("genvej i Start-menuen", "Nej");
  // "/test" shows the filing's log command.
  Start({"QuarelRada2014", "/K=" + fil, "/test"}, false);
  ASSERT_TRUE(VentPaa([this] { return Aaben("12345.4D1"); }));
  std::vector<std::string> vist;
  Hoved().VisFil = [&vist](const std::string& sti) { vist.push_back(sti); };
  haand.Svar("Indberetningsprogrammet kunne ikke startes", "OK");
  Vaelg({"Datahåndtering", "E-indberetning til SKAT", "Person 1"});
  Vaelg({"Datahåndtering", "E-indberetning til SKAT", "Log path"});
  ASSERT_EQ(vist.size(), 1u);
  ASSERT_TRUE(fs::exists(vist[0])) << vist[0] << " is not the filing's log";
  EXPECT_NE(quarel::testing::readFileBytes(vist[0]).find("CallBackendBig result NOT OK"), std::string::npos);
  // The CPR numbers that wait for the filing program, and its log, are the user's alone.
  for (const std::string& f : {vist[0], Brugermappe() + "/SAPro/12345.xml"})
    EXPECT_EQ(fs::status(f).permissions(), fs::perms::owner_read | fs::perms::owner_write) << f;
  ::umask(umask);
}

TEST_F(Udveksling, ANewCustomerAndItsListAreTheUsersAlone) {
  const mode_t umask = ::umask(022);
  Start();
  OpretKunde(*this, "010175-1234", "Anders And", "8000", "751");
  haand.Goer("Gem kunde", [](QWidget& d) {
    Skriv(d, "NytKundeNr", "20005");
    Knap(d, "OK")->click();
  });
  Vaelg({"Fil", "Gem kunde"});
  ASSERT_TRUE(VentPaa([this] { return Aaben("20005.4D1"); }));
  const auto privat = fs::perms::owner_read | fs::perms::owner_write;
  EXPECT_EQ(fs::status(DataMappe() + "/20005.4D1").permissions(), privat);
  EXPECT_EQ(fs::status(folders.home() + "/Quarel/Data/" + cd::kLokalKundelisteFil).permissions(), privat);
  // The data folder the first start made for the customers.
  for (const std::string& mappe : {folders.home() + "/Quarel", DataMappe()})
    EXPECT_EQ(fs::status(mappe).permissions(), fs::perms::owner_all) << mappe;
  ::umask(umask);
}

}  // namespace
}  // namespace quarel::e2e
