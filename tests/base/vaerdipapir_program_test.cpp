/*
 * Checks how the path to the securities program is put together and where its installation folder
 * is looked up. VaerdipapirProgramSti joins folder and program name; FindVaerdipapirProgram finds
 * the folder in the registry or an ini file and returns the joined path through its second
 * argument.
 */
#include "base/vaerdipapir_program.h"

#include <gtest/gtest.h>

#include "base/sys_regi.h"
#include "platform/folders.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace quarel::base {
namespace {

using quarel::testing::ScopedEnv;
using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;

TEST(FindVaerdipapirProgram, PathFromTheInstallationFolder) {
  // A separator is added only when the folder does not already end in one, be it a slash or a
  // backslash.
  EXPECT_EQ(VaerdipapirProgramSti("/opt/Program", false), "/opt/Program/QuarelVP2014.exe");
  EXPECT_EQ(VaerdipapirProgramSti("/opt/Program/", false), "/opt/Program/QuarelVP2014.exe");
  EXPECT_EQ(VaerdipapirProgramSti("C:\\Program\\", false), "C:\\Program\\QuarelVP2014.exe");
  EXPECT_EQ(VaerdipapirProgramSti("/opt/Program", true), "/opt/Program/QuarelVP2014Konverter.exe");
  EXPECT_EQ(VaerdipapirProgramSti("", false), "");
}

TEST(FindVaerdipapirProgram, ReadsTheInstallersIniFile) {
  TempDir dir;
  ScopedEnv config("XDG_CONFIG_HOME", dir.path());
  ASSERT_TRUE(platform::ensureFolder(dir.file("quarel")));
  // The old text shows that the argument is cleared when nothing is found.
  std::string sti = "gammel";
  FindVaerdipapirProgram(false, sti);
  EXPECT_EQ(sti, "");  // not installed

  const std::string ini = dir.file("quarel/quarelvp2014.INI");  // found without regard to case
  // The entry under [Andet] must be ignored. Section and key match without regard to case, blanks
  // around key and value are dropped, and the Windows-1252 byte \xE6 comes back as a UTF-8 "æ".
  writeFileBytes(ini,
                 "[Andet]\r\nInstalledIn=/forkert\r\n; kommentar\r\n[exepath]\r\n installedin = /opt/V\xE6rdi \r\n");
  FindVaerdipapirProgram(false, sti);
  EXPECT_EQ(sti, "/opt/Værdi/QuarelVP2014.exe");
  FindVaerdipapirProgram(true, sti);
  EXPECT_EQ(sti, "/opt/Værdi/QuarelVP2014Konverter.exe");

  // An entry with an empty value counts as not installed.
  writeFileBytes(ini, "[ExePath]\r\nInstalledIn=\r\n");
  FindVaerdipapirProgram(false, sti);
  EXPECT_EQ(sti, "");

  // The program's own registry value comes before its ini file.
  WriteStrToRegDB(0, "Software\\Quarel Dataform\\Quarel:Værdipapir 2014\\ProgramInfo", "InstalledIn", "/opt/VP");
  writeFileBytes(ini, "[ExePath]\r\nInstalledIn=/opt/andet\r\n");
  FindVaerdipapirProgram(false, sti);
  EXPECT_EQ(sti, "/opt/VP/QuarelVP2014.exe");
}

}  // namespace
}  // namespace quarel::base
