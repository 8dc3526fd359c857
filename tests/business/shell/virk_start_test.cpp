// The command line and gates of the business module's start, and the header
// files it carries over.

#include "business/shell/virk_start.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/sys_regi.h"
#include "support/isolated_folders.h"

namespace quarel::business::shell {
namespace {

namespace fs = std::filesystem;

// The rule is chosen by program name alone, so the two programs can share the code that writes
// text and still treat failures differently.
TEST(VirkStart, TheModulePassesOverFailedTextOutputsWhereItsConverterReportsThem) {
  EXPECT_EQ(shell::TekstudskriftRegel(shell::kProgramNavn), base::TextOutputFailures::Ignored);
  EXPECT_EQ(shell::TekstudskriftRegel(shell::kKonverterNavn), base::TextOutputFailures::Reported);
}

TEST(VirkStart, TheTaxModulesCommandLineIsReadWithTheBlanksOfTheFileNameBack) {
  // The bar in the file name and the underscore in the firm name stand for blanks, which would
  // otherwise split the argument. The path after /K= is cut at its last slash into folder and file
  // name.
  const VirkKommandolinje k = LaesVirkKommandolinje({"QuarelVirk2014", "/0", "/O=ABC", "/K=/data/2014/Kunde|1.4D1",
                                                     "/I", "/W=4", "/T=Revisor_A/S", "/M=2.00", "/X=2.09"});
  EXPECT_EQ(k.StartTilstand, 4);
  EXPECT_EQ(k.Operatoer, "ABC");
  EXPECT_EQ(k.Kundemappe, "/data/2014");
  EXPECT_EQ(k.Kundefil, "Kunde 1.4D1");
  EXPECT_EQ(k.Firmanavn, "Revisor A/S");
  EXPECT_FALSE(k.ErEksport());
  // An empty answer means that the start may go on.
  EXPECT_EQ(KontrollerStart(k), "");
}

TEST(VirkStart, TheHeaderFilesOfLastYearAreCopiedOnlyAsRegularFilesAndNeverOverAnything) {
  quarel::testing::IsolatedFolders folders;
  const std::string sidsteAar = folders.root() + "/rada13";
  const std::string indstillinger = folders.root() + "/Indstillinger";
  fs::create_directories(sidsteAar + "/Indstillinger");
  fs::create_directories(indstillinger);
  // Last year's folder is found through the InstalledIn value of the 2013 program, so this key
  // must be written before the copy.
  base::WriteStrToRegDB(0, base::GetRegKey("Quarel:Zori 2013 Skattemodul", "ProgramInfo"), "InstalledIn", sidsteAar);
  quarel::testing::writeFileBytes(sidsteAar + "/Indstillinger/HeadVI13.dat", "hoved");
  // Last year's footer is a link, and a link already stands under the new
  // header's name elsewhere.
  quarel::testing::writeFileBytes(folders.root() + "/hemmelig", "x");
  // The link leads to a real file; a copy that followed it would create FootVI14.dat with "x" in
  // it.
  fs::create_symlink(folders.root() + "/hemmelig", sidsteAar + "/Indstillinger/FootVI13.dat");
  KopierSidehovedFiler(indstillinger);
  EXPECT_EQ(quarel::testing::readFileBytes(indstillinger + "/HeadVI14.dat"), "hoved");
  EXPECT_FALSE(fs::exists(indstillinger + "/FootVI14.dat"));

  // A second run leaves what is there.
  quarel::testing::writeFileBytes(indstillinger + "/HeadVI14.dat", "rettet");
  // The target "andet" does not exist, so a write through this link would create it. That is why
  // the check below looks at the target and not at the link.
  fs::create_symlink(folders.root() + "/andet", indstillinger + "/FootVI14.dat");
  KopierSidehovedFiler(indstillinger);
  EXPECT_EQ(quarel::testing::readFileBytes(indstillinger + "/HeadVI14.dat"), "rettet");
  EXPECT_FALSE(fs::exists(folders.root() + "/andet"));
}

}  // namespace
}  // namespace quarel::business::shell
