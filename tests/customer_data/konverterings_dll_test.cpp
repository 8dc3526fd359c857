#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/exceptions.h"
#include "customer_data/konverterings_dll.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "support/temp_dir.h"

namespace quarel::customer_data {
namespace {

using testing::readFileBytes;
using testing::TempDir;

// A program folder holding one of the stand-in libraries under the real library's name.
class KonverteringsDll : public ::testing::Test {
 protected:
  TempDir program;
  TempDir work;
  platform::ScriptedUserInteraction ui;
  // Declared after ui because it refers to it: members are destroyed in reverse order, so the
  // scope ends while ui still exists.
  platform::ScopedUserInteraction scope{ui};

  // The copy fails if the target is already there, so a test can install only one library at a
  // time.
  void Install(const char* library) {
    std::filesystem::copy_file(library, program.file("libQuarelKonv2014.so"));
  }
  void SetUp() override { platform::setProgramFolderOverride(program.path()); }
  void TearDown() override {
    // Released first, while the program folder and the library file in it still exist.
    FrigivKonverteringsDll();
    platform::setProgramFolderOverride("");
  }
};

// Returns the message of a base::Exception; another kind passes through and fails the test. The
// fixed text for no exception makes a missing throw show up as a plain mismatch.
std::string ExceptionText(const std::function<void()>& f) {
  try {
    f();
  } catch (const base::Exception& e) {
    return e.what();
  }
  return "(no exception)";
}

TEST_F(KonverteringsDll, TheExpectedVersionIsAcceptedAndCalled) {
  Install(KONV_TESTLIB_202);
  const std::string kommaFil = work.file("komma.txt");
  EXPECT_TRUE(MedKonverteringsDll([&] { return ImportVirkDataFraKommaFil("ÆØÅ", kommaFil); }));
  EXPECT_EQ(readFileBytes(kommaFil), "ÆØÅ");
  EXPECT_TRUE(ui.shown.empty());
  // Released afterwards, with nothing left bound.
  EXPECT_FALSE(KonverteringsDllBundet("ImportVirkDataFraKommaFil"));

  // Words, out bytes and the comment buffer cross in their declared shapes.
  IndlaesKonverteringsDll();
  const std::string destination = work.file("dest");
  EjdRecType record;
  bool fejl = false;
  // The largest 16-bit number and a negative mode: a wrong width or sign would change the text
  // "65535 -2".
  EXPECT_TRUE(OverfoerEjendomsRecord("AB", destination, "src", 65535, -2, record, fejl));
  EXPECT_EQ(readFileBytes(destination), "65535 -2");
  // First and last byte are marked by the library, so both sides must agree on the size of the
  // record.
  EXPECT_EQ(record.Bytes()[0], 0xAB);
  EXPECT_EQ(record.Bytes()[EjdRecType::kSize - 1], 0xCD);
  EXPECT_FALSE(OverfoerEjendom("AB", destination, "src", 0, true, false, fejl));
  EXPECT_TRUE(fejl);
  std::string kommentar;
  bool laesefejl = false;
  EXPECT_TRUE(HentLoebenrKommentar("AB", "src", kommentar, laesefejl));
  // The library fills its buffer without a terminator, so the length has to come from the caller's
  // limit of 40.
  EXPECT_EQ(kommentar, std::string(40, 'x'));
  EXPECT_FALSE(laesefejl);
}

TEST_F(KonverteringsDll, AnotherVersionIsRefusedWithoutACall) {
  Install(KONV_TESTLIB_201);
  const std::string kommaFil = work.file("komma.txt");
  bool called = false;
  EXPECT_FALSE(MedKonverteringsDll([&] {
    called = true;
    return ImportVirkDataFraKommaFil("AB", kommaFil);
  }));
  // Both the action itself and its effect on disk are checked: the version is compared before the
  // action is started.
  EXPECT_FALSE(called);
  EXPECT_FALSE(std::filesystem::exists(kommaFil));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].kind, platform::MessageKind::Error);
  EXPECT_EQ(ui.shown[0].text,
            "Der er uoverensstemmelse mellem programmets og den tilhørende konverterings DLL's versionsnummer.\r\n\r\n"
            "DLL versionsnummer: 2,01. Program versionsnummer 2,02");
}

TEST_F(KonverteringsDll, AMissingEntryPointUnbindsEverything) {
  Install(KONV_TESTLIB_UDEN_IMPORT);
  EXPECT_EQ(ExceptionText([] { IndlaesKonverteringsDll(); }),
            "libQuarelKonv2014.so fejl. Entry point ImportVirkDataFraKommaFil ikke fundet!");
  // Nothing half-bound stays behind: the entry points bound before the missing one are cleared too.
  EXPECT_FALSE(KonverteringsDllBundet("OverfoerUnderskud"));
  EXPECT_FALSE(KonverteringsDllBundet("GetDLLVersion"));
  // Calling an entry point that is not bound raises an error with that entry point's name instead
  // of calling through an empty pointer.
  EXPECT_EQ(ExceptionText([] {
              EjdRecType r;
              bool f = false;
              OverfoerEjendomsRecord("AB", "d", "s", 1, 2, r, f);
            }),
            "libQuarelKonv2014.so fejl. Entry point OverfoerEjendomsRecord ikke fundet!");

  // The whole cycle releases the library and reports the failure.
  EXPECT_EQ(ExceptionText([] { MedKonverteringsDll([] { return true; }); }),
            "libQuarelKonv2014.so fejl. Entry point ImportVirkDataFraKommaFil ikke fundet!");
}

// Loading a missing library shows a message but does not throw; the exception comes from the first
// use, the version query.
TEST_F(KonverteringsDll, AMissingLibraryIsReportedAndNeverCalled) {
  EXPECT_EQ(ExceptionText([] { MedKonverteringsDll([] { return true; }); }),
            "libQuarelKonv2014.so fejl. Entry point GetDLLVersion ikke fundet!");
  ASSERT_EQ(ui.shown.size(), 1u);
  const std::string path = program.file("libQuarelKonv2014.so");
  EXPECT_EQ(ui.shown[0].text.substr(0, ui.shown[0].text.find('\n')), "DLL Errorcode = 0");
  EXPECT_NE(ui.shown[0].text.find("\n" + path + ": "), std::string::npos) << ui.shown[0].text;
  EXPECT_NE(ui.shown[0].text.find("No such file"), std::string::npos) << ui.shown[0].text;

  // A successful cycle before leaves nothing stale for a failed one after.
  Install(KONV_TESTLIB_202);
  IndlaesKonverteringsDll();
  EXPECT_TRUE(KonverteringsDllBundet("OverfoerSingleData"));
  FrigivKonverteringsDll();
  EXPECT_FALSE(KonverteringsDllBundet("OverfoerSingleData"));
  // The file can go only because the library was released just before; the next load has nothing
  // to find and must leave the entry points unbound.
  std::filesystem::remove(path);
  IndlaesKonverteringsDll();
  EXPECT_FALSE(KonverteringsDllBundet("OverfoerSingleData"));
}

}  // namespace
}  // namespace quarel::customer_data
