// The main window's support routines: the older programs registered at start, the person tests of the
// net-salary window and the part-year calculation, the property list of the property window and a new
// tax customer block.

#include "tax_shell/stoetterutiner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "base/dates.h"
#include "base/sys_ini.h"
#include "base/sys_regi.h"
#include "customer_data/aaben_kunde.h"
#include "customer_data/beregning_kobling.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/work_areas.h"
#include "platform/folders.h"
#include "shell_miljoe.h"
#include "support/temp_dir.h"
#include "tax_shell/hovedvindue.h"

namespace quarel::tax_shell {
namespace {

namespace cd = customer_data;
namespace fs = std::filesystem;
using quarel::testing::readFileBytes;
using quarel::testing::writeFileBytes;
using Stoetterutiner = testutil::ShellMiljoe;

// The return value is true when there was nothing to register and false once programs were found,
// so the same call is expected to change its answer after the ini files are written.
TEST_F(Stoetterutiner, OlderProgramsAreRegisteredAndThe2007HeadersCopied) {
  Start();
  EXPECT_TRUE(RegistrerGamleProgrammer()) << "no ini file of an earlier generation";

  const std::string gammel = folders.root() + "/gamle/QV Zori";
  fs::create_directories(gammel + "/Rapport");
  writeFileBytes(gammel + "/QVSKAT2007.EXE", "");
  // The accounting program of 2010 lies in the same folder as the 2007 tax program. No ini file
  // written here names it.
  writeFileBytes(gammel + "/QVPR2010.exe", "");
  writeFileBytes(gammel + "/Rapport/HeadDK13.dat", "gammel top");
  const std::string ini = platform::windowsFolder();
  base::IniWriteStr(ini + "/QVSKAT07.INI", "ExePath", "InstalledIn", gammel);
  // The 2007 program is described by two ini files: the folder is in QVSKAT07.INI and the version
  // in QVSkat2007.INI. Both must be read to get the two values expected below.
  base::IniWriteStr(ini + "/QVSkat2007.INI", "Ver", "Version", "7.3.1");
  // A generation whose folder is gone registers nothing.
  base::IniWriteStr(ini + "/KWSK06.INI", "ExePath", "InstalledIn", folders.root() + "/findes-ikke");

  EXPECT_FALSE(RegistrerGamleProgrammer());
  const std::string skat = base::GetRegKey("QV:Zori 2007 Skattemodul", "ProgramInfo");
  EXPECT_EQ(base::ReadStrFromRegDB(0, skat, "InstalledIn", ""), gammel);
  EXPECT_EQ(base::ReadStrFromRegDB(0, skat, "Version", ""), "7.3.1");
  // This one is registered through its program file in the folder already found. Having no ini
  // file with a version, it gets an empty Version.
  const std::string regnskab = base::GetRegKey("QV:Zori 2010 Regnskabsmodul", "ProgramInfo");
  EXPECT_EQ(base::ReadStrFromRegDB(0, regnskab, "InstalledIn", ""), gammel);
  EXPECT_EQ(base::ReadStrFromRegDB(0, regnskab, "Version", ""), "");
  // Neither a program file nor an ini file for the 2010 tax module was written, so it must not
  // appear just because its neighbour did.
  EXPECT_EQ(base::ReadStrFromRegDB(0, base::GetRegKey("QV:Zori 2010 Skattemodul", "ProgramInfo"), "InstalledIn", ""), "");

  // The registered 2007 program is where the old headers come from.
  KopierGamleToptekster();
  EXPECT_EQ(readFileBytes(folders.settings() + "/HeadDK2014.dat"), "gammel top");
}

// The rows give the customer's state first and then the expected answer for person 1 and person 2,
// where true means excluded. Row two excludes person 2 through the civil status alone. The value 2
// in dodPerson excludes person 1, and 4 excludes both. In the last row the scheme is set for
// person 2 and leaves person 1 in.
TEST(NettoPersonUdelukket, DeathResearcherSchemeAndAnUnmarriedCustomersSecondPerson) {
  struct Tilfaelde {
    std::uint8_t civilSt, dodPerson, dodSkifte;
    bool forsker2;
    bool person1, person2;
  };
  for (const Tilfaelde t : {Tilfaelde{1, 1, 0, false, false, false}, {2, 1, 0, false, false, true},
                            {1, 2, 1, false, true, false}, {1, 2, 2, false, true, false},
                            {1, 4, 1, false, true, true}, {1, 1, 0, true, false, true}}) {
    cd::StamdataRecType sd;
    sd.SetCivilSt(t.civilSt);
    sd.SetDodPerson(t.dodPerson);
    sd.SetDodSkifte(t.dodSkifte);
    sd.SetPgf48E(2, t.forsker2);
    // Names the failing row, for example "1/4/1". The flag forsker2 is not part of it, so the
    // first and last rows both read "1/1/0".
    SCOPED_TRACE(std::to_string(t.civilSt) + "/" + std::to_string(t.dodPerson) + "/" + std::to_string(t.dodSkifte));
    EXPECT_EQ(NettoPersonUdelukket(1, sd), t.person1);
    EXPECT_EQ(NettoPersonUdelukket(2, sd), t.person2);
  }
}

TEST_F(Stoetterutiner, PartYearPersonsOnTheReturnAndDatesBeforeTheIncomeYear) {
  // The limit lies between these two days: the last day of 2013 is before the income year, the
  // first day of 2014 is not.
  EXPECT_TRUE(DatoFoerIndkomstAar(base::DMYToDayNo(31, 12, 2013)));
  EXPECT_FALSE(DatoFoerIndkomstAar(base::DMYToDayNo(1, 1, 2014)));

  Start();
  ASSERT_TRUE(model->VentPaaPostdata(true));
  cd::StamdataRecType sd = Enlig();
  // Person 2 starts in the middle of the year. That alone must not count while the customer is
  // unmarried; the same date counts once the civil status is 1.
  sd.SetSkplStart(2, base::DMYToDayNo(1, 7, 2014));
  cd::Omraader().stamdata = sd;
  // The calculation object asked below gets its data through this call, so it has to follow each
  // change of stamdata. That is why both steps are repeated after SetCivilSt.
  cd::SaetBeregningsParametre();
  EXPECT_FALSE(HarDelaarsPerson(model->BeregningObj())) << "person 2 is not on an unmarried customer's return";
  sd.SetCivilSt(1);
  cd::Omraader().stamdata = sd;
  cd::SaetBeregningsParametre();
  EXPECT_TRUE(HarDelaarsPerson(model->BeregningObj()));
}

TEST_F(Stoetterutiner, ThePropertyListTakesTheRecordsAndGivesThemBack) {
  Start();
  // Builds a record that can be recognised at both ends: the mark in the first byte and a hundred
  // times the mark in the last two. For mark 3 the word is 300, which does not fit in one byte, so
  // a lost or cut tail shows up in the comparison.
  const auto ejendom = [](std::uint8_t maerke) {
    cd::EjdRecType rec;
    rec.Set<std::uint8_t>(0, maerke);
    rec.Set<std::uint16_t>(cd::kEjdRecStoerrelse - 2, static_cast<std::uint16_t>(maerke * 100));
    return rec;
  };
  GemEjendommeFraListe({ejendom(1), ejendom(2)});
  std::vector<cd::EjdRecType> liste = HentEjendommeTilListe();
  ASSERT_EQ(liste.size(), 2u);
  EXPECT_EQ(liste[1], ejendom(2)) << "the trailing words travel with the body";

  // The list becomes records 2 and 3. Saving it replaces what was stored, so the count is 2 and
  // not 4, and the order of the list is kept.
  liste.erase(liste.begin());
  liste.push_back(ejendom(3));
  GemEjendommeFraListe(liste);
  std::int32_t antal = 0;
  ASSERT_TRUE(cd::HarEjendomme(antal));
  ASSERT_EQ(antal, 2);
  cd::EjdRecType rec;
  cd::HentEjendomIdx(0, rec);
  EXPECT_EQ(rec, ejendom(2));
  cd::HentEjendomIdx(1, rec);
  EXPECT_EQ(rec, ejendom(3));
  // An empty list is a valid save and removes the properties stored before.
  GemEjendommeFraListe({});
  EXPECT_FALSE(cd::HarEjendomme(antal));
}

TEST_F(Stoetterutiner, ANewTaxCustomerForgetsTheLinksOfTheOneBefore) {
  Start();
  cd::TPrvdSkatKundeObj& foer = cd::AabenKunde();
  // Each field gets the opposite of what a new customer should have, so that a field NySkatteKunde
  // leaves alone is noticed. DispositionGennemfoert is therefore set to 0, as its fresh value is
  // 1.
  foer.PRActive = 1;
  foer.AnlaegActive = 1;
  foer.KundeObj().VirkActive = 1;
  foer.KundeObj().DispositionGennemfoert = 0;
  GemEjendommeFraListe({cd::EjdRecType{}});

  NySkatteKunde();
  // The open customer is fetched again instead of reading through foer, so the test does not rely
  // on the block staying in the same place.
  const cd::TPrvdSkatKundeObj& ny = cd::AabenKunde();
  EXPECT_EQ(ny.PRActive, 0);
  EXPECT_EQ(ny.AnlaegActive, 0);
  EXPECT_EQ(ny.KundeObj().VirkActive, 0);
  EXPECT_EQ(ny.KundeObj().DispositionGennemfoert, 1);
  std::int32_t antal = 0;
  EXPECT_FALSE(cd::HarEjendomme(antal));
}

}  // namespace
}  // namespace quarel::tax_shell
