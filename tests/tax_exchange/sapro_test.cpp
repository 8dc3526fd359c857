/*
 * Runs TSAProExporter against a small shell script that stands in for the filing program and
 * writes down the arguments it was given. Filing sets up the folders, the environment variable and
 * the scripted user dialogs; each test then calls Export and compares three traces: the argument
 * file, Log.txt and the messages shown. The argument file is read directly after Export, so the
 * tests rely on Export waiting until the program has ended.
 */
#include "tax_exchange/sapro.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/user_interaction.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "tekst_linjer.h"

namespace quarel::tax_exchange {
namespace {

namespace fs = std::filesystem;
using quarel::testing::readFileBytes;
using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;

// A filing program that writes its arguments, one a line, to the file named by QUAREL_OPTAG.
struct Filing {
  // The order of the members matters: the paths are built from dir, env needs optag and scope
  // needs ui. Destruction runs backwards, so the dialogs and the environment are restored before
  // the folder goes.
  TempDir dir;
  std::string bruger = dir.file("bruger");
  std::string program = dir.file("program");
  std::string optag = dir.file("argumenter.txt");
  quarel::testing::ScopedEnv env{"QUAREL_OPTAG", optag};
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};

  // The script is started as a process of its own and inherits QUAREL_OPTAG, its only way to know
  // where to write. Without the execute right set last it could not be started, which is what the
  // last test uses.
  void Installer() {
    fs::create_directories(program + "/SAPro");
    writeFileBytes(program + "/SAPro/SAPro", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$QUAREL_OPTAG\"\n");
    fs::permissions(program + "/SAPro/SAPro", fs::perms::owner_all);
  }
  TSAProExporter Exporter() {
    TSAProExporter e(bruger, program);
    e.DataPath = SAProDataFil(bruger, "1234567.4D1");
    e.Cpr = "1505601234";
    return e;
  }
};

TEST(TSAProExporter, ArgumentsInOrderAndTheLogMasksTheCpr) {
  Filing f;
  f.Installer();
  TSAProExporter e = f.Exporter();
  e.Production = false;
  e.TestMsg = true;
  // The blanks are cut off before the length is judged: ten characters here, eight after trimming.
  e.FirmaSEnummer = " 12345678 ";
  ASSERT_TRUE(e.Export(2));
  const std::string data = f.bruger + "/SAPro/1234567.xml";
  // The program gets each path as one argument without quotes; the quotes below belong to the
  // log's text only. Note the two spellings of a flag, false for production but yes for testmsg.
  EXPECT_EQ(Linjer(readFileBytes(f.optag)),
            (std::vector<std::string>{"-data", data, "-layout", f.program + "/Indstillinger/SAProLayout.xml", "-cpr",
                                      "1505601234", "-aar", "2014", "-person", "2", "-production", "false", "-testmsg",
                                      "yes", "-logpath", f.bruger + "/SAPro", "-se_nummer", "12345678"}));
  const std::vector<std::string> log = Linjer(readFileBytes(f.bruger + "/SAPro/Log.txt"));
  // One filing logs three lines: the time, the command line and the result.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].size(), 15u) << "yyyymmdd-hhnnss";
  EXPECT_EQ(log[1], f.program + "/SAPro/SAPro -data \"" + data + "\" -layout \"" + f.program +
                        "/Indstillinger/SAProLayout.xml\" -cpr 150560XXXX -aar 2014 -person 2 -production false "
                        "-testmsg yes -logpath \"" + f.bruger + "/SAPro\" -se_nummer 12345678");
  EXPECT_EQ(log[2], "CallBackendBig result OK");
  struct stat st {};
  ASSERT_EQ(::stat((f.bruger + "/SAPro").c_str(), &st), 0);
  // The mask removes the file type bits. Only the owner may enter the folder, where the data file
  // with the customer's figures also has its path.
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  // A second filing appends its own block.
  ASSERT_TRUE(e.Export(2));
  EXPECT_EQ(Linjer(readFileBytes(f.bruger + "/SAPro/Log.txt")).size(), 6u);
}

TEST(TSAProExporter, NoSENumberUnlessEightCharactersOtherThanZeros) {
  // All zeros, too short, empty and too long. Each round has its own Filing, so no argument file
  // is left from the round before.
  for (const char* se : {"00000000", "1234567", "", "123456789"}) {
    Filing f;
    f.Installer();
    TSAProExporter e = f.Exporter();
    e.FirmaSEnummer = se;
    ASSERT_TRUE(e.Export(1));
    const std::vector<std::string> args = Linjer(readFileBytes(f.optag));
    EXPECT_EQ(std::find(args.begin(), args.end(), "-se_nummer"), args.end()) << se;
    EXPECT_EQ(args.back(), f.bruger + "/SAPro") << "the log folder comes last";
    EXPECT_EQ(std::find(args.begin(), args.end(), "-testmsg"), args.end());
  }
}

TEST(TSAProExporter, MissingOrNonExecutableProgramIsLoggedAndShown) {
  // The first round has no program file at all, the second has one that may be read and written
  // but not run.
  for (bool udenRet : {false, true}) {
    Filing f;
    if (udenRet) {
      f.Installer();
      fs::permissions(f.program + "/SAPro/SAPro", fs::perms::owner_read | fs::perms::owner_write);
    }
    TSAProExporter e = f.Exporter();
    EXPECT_FALSE(e.Export(1));
    const std::vector<std::string> log = Linjer(readFileBytes(f.bruger + "/SAPro/Log.txt"));
    // The log is written in full although nothing could be started, so the command line that
    // failed can be found there.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[2], "CallBackendBig result NOT OK");
    ASSERT_EQ(f.ui.shown.size(), 1u);
    EXPECT_EQ(f.ui.shown[0].text, "Indberetningsprogrammet kunne ikke startes:\r\n" + f.program + "/SAPro/SAPro");
    // No argument file proves that the script never ran.
    EXPECT_FALSE(fs::exists(f.optag));
  }
}

}  // namespace
}  // namespace quarel::tax_exchange
