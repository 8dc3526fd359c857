#include "tax_shell/brugere.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "base/sys_regi.h"
#include "customer_data/system_opsaetning.h"
#include "platform/application.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"

namespace quarel::tax_shell {
namespace {

namespace cd = customer_data;

class Brugere : public ::testing::Test {
 protected:
  quarel::testing::IsolatedFolders folders;
  platform::ScriptedUserInteraction ui;
  // Holds a reference to ui, so ui must be declared first and destroyed last.
  platform::ScopedUserInteraction scope{ui};
  // The tests expect the operator file directly under folders.program(), so the global path must
  // point there and the folder must exist before the first login writes.
  void SetUp() override {
    platform::setApplicationTitle("Quarel:Zori 2014 Skattemodul");
    cd::Stier.SystemSti = folders.program();
    platform::ensureFolder(folders.program());
  }
  // The title and cd::Stier are global to the process; left set, the next test would inherit this
  // one's path.
  void TearDown() override {
    platform::setApplicationTitle("");
    cd::Stier = {};
  }
  // Logs in as the typed initials, creating the operator with name when asked.
  LogonUdfald Login(const std::string& initialer, bool gem, std::optional<std::string> navn, Operatoer& aktuel) {
    // The callback ignores its argument and returns navn; std::nullopt plays a cancelled name
    // dialog.
    return KontrollerBruger(initialer, gem, [navn](const std::string&) { return navn; }, aktuel);
  }
  static std::string Gemte() { return base::ReadStrFromRegDB(0, base::GetAppRegKey("DefaultSetting"), "Initialer", ""); }
};

TEST_F(Brugere, FirstLoginCreatesTheFileAndTheOperator) {
  Operatoer aktuel;
  // Initials of blanks alone count as empty and are refused before the operator file is made.
  EXPECT_EQ(Login("  ", false, "x", aktuel), LogonUdfald::TommeInitialer);
  EXPECT_EQ(ui.shown.back().text, "Bruger-initialer skal udfyldes.");
  EXPECT_FALSE(std::filesystem::exists(BrugerFil()));

  // No: the login stays open, but the file now exists, empty.
  ui.queueAnswer(platform::Answer::No);
  // The typed "abc" is looked up as "ABC", as the question's text shows.
  EXPECT_EQ(Login("abc", false, "Anne Berit Cort", aktuel), LogonUdfald::Afvist);
  EXPECT_EQ(ui.shown.back().text, "Bruger (ABC) findes ikke. Ønsker du at oprette bruger?");
  EXPECT_TRUE(std::filesystem::exists(folders.program() + "/BRUGERID.DAT"));
  EXPECT_TRUE(LaesOperatoerer(BrugerFil()).empty());
  // The user dialog cancelled: nothing is created.
  ui.queueAnswer(platform::Answer::Yes);
  EXPECT_EQ(Login("abc", false, std::nullopt, aktuel), LogonUdfald::Afvist);
  EXPECT_TRUE(LaesOperatoerer(BrugerFil()).empty());

  ui.queueAnswer(platform::Answer::Yes);
  // The blanks around the name are trimmed before it is stored, and gem = true also keeps the
  // initials for the next logon.
  EXPECT_EQ(Login("abc", true, " Anne Berit Cort ", aktuel), LogonUdfald::Ok);
  EXPECT_EQ(aktuel, (Operatoer{"ABC", "Anne Berit Cort"}));
  EXPECT_EQ(LaesOperatoerer(BrugerFil()), (std::vector<Operatoer>{{"ABC", "Anne Berit Cort"}}));
  EXPECT_EQ(Gemte(), "ABC");
  // The default -1 tells a stored 0 from a value that was never written.
  EXPECT_EQ(base::ReadIntFromRegDB(0, base::GetAppRegKey("DefaultSetting"), "ProgramValgIdx", -1), 0);

  // A known operator logs in without a question; an unticked box leaves the stored initials.
  const std::size_t spurgt = ui.shown.size();
  // Cleared so that the name checked below can only come from this login reading the file.
  aktuel = {};
  EXPECT_EQ(Login("ABC", false, std::nullopt, aktuel), LogonUdfald::Ok);
  EXPECT_EQ(ui.shown.size(), spurgt);
  EXPECT_EQ(aktuel.Navn, "Anne Berit Cort");
  // Empty initials fall back on the stored "ABC", while given ones, as "XY" below, take
  // precedence.
  EXPECT_EQ(ForberedLogon("").Initialer, "ABC");
  EXPECT_TRUE(ForberedLogon("").Gem);
  EXPECT_EQ(ForberedLogon("XY").Initialer, "XY");
}

TEST_F(Brugere, UserListDeletesOthersAndRenames) {
  Operatoer aktuel;
  // KL logs in last and so ends up in aktuel; below, KL is the user's own entry and ABC somebody
  // else's.
  for (const char* id : {"ABC", "KL"}) {
    ui.queueAnswer(platform::Answer::Yes);
    ASSERT_EQ(Login(id, false, std::string("Navn ") + id, aktuel), LogonUdfald::Ok);
  }
  EXPECT_FALSE(SletBruger("KL", aktuel));
  EXPECT_EQ(ui.shown.back().text, "Du kan ikke slette dig selv som bruger!");
  EXPECT_FALSE(SletBruger("", aktuel));
  EXPECT_EQ(ui.shown.back().text, "Der er ingen bruger markeret i listen.");
  EXPECT_FALSE(SletBruger("XYZ", aktuel));
  EXPECT_EQ(ui.shown.back().text, "Bruger ikke fundet!");

  // The callback receives the operator as stored and returns the new name, which is trimmed. As KL
  // is the one logged in, aktuel must follow the change too.
  EXPECT_TRUE(RetBruger("KL", aktuel, [](const Operatoer& o) {
    EXPECT_EQ(o.Navn, "Navn KL");
    return std::optional<std::string>(" Karen Lund ");
  }));
  EXPECT_EQ(aktuel.Navn, "Karen Lund");

  ui.queueAnswer(platform::Answer::No);
  EXPECT_FALSE(SletBruger("ABC", aktuel));
  EXPECT_EQ(ui.shown.back().text, "Ønsker du at slette Navn ABC som bruger?");
  ui.queueAnswer(platform::Answer::Yes);
  EXPECT_TRUE(SletBruger("ABC", aktuel));
  EXPECT_EQ(LaesOperatoerer(BrugerFil()), (std::vector<Operatoer>{{"KL", "Karen Lund"}}));
}

TEST_F(Brugere, AFailedWriteIsReportedAndNotMade) {
  Operatoer aktuel;
  ui.queueAnswer(platform::Answer::Yes);
  ASSERT_EQ(Login("ABC", false, "A", aktuel), LogonUdfald::Ok);
  // Read permission stays, so the login can still see that DEF is unknown and ask; it is the save
  // that fails.
  std::filesystem::permissions(BrugerFil(), std::filesystem::perms::owner_read);
  ui.queueAnswer(platform::Answer::Yes);
  EXPECT_EQ(Login("DEF", false, "D", aktuel), LogonUdfald::Afvist);
  EXPECT_EQ(ui.shown.back().text, "Brugerlisten kunne ikke gemmes.");
  // A failed creation must leave the operator already logged in untouched.
  EXPECT_EQ(aktuel.Initialer, "ABC");
  EXPECT_EQ(LaesOperatoerer(BrugerFil()).size(), 1u);
}

TEST_F(Brugere, TwoProcessesAddingOperatorsKeepBoth) {
  // Process 0 adds A0 to A14 and process 1 adds B0 to B14, so no initials collide and 2 * 15 = 30
  // operators must remain. If reading, changing and writing were not one undivided step, one
  // process would overwrite the other's additions.
  constexpr int kHver = 15;
  pid_t boern[2];
  for (int c = 0; c < 2; ++c) {
    boern[c] = ::fork();
    // The child leaves through _exit, so it never returns into the test runner or runs the
    // destructors of the fixture it shares by copy with the parent.
    if (boern[c] == 0) {
      for (int i = 0; i < kHver; ++i) {
        const bool gemt = OpdaterOperatoerer(BrugerFil(), [c, i](cd::TPrvdOprListObj& liste) {
          auto o = std::make_unique<cd::TPrvdOprObj>();
          o->SetId(std::string(1, static_cast<char>('A' + c)) + std::to_string(i));
          o->SetNavn("p");
          liste.Add(std::move(o));
          return true;
        });
        if (!gemt) ::_exit(1);
      }
      ::_exit(0);
    }
  }
  for (const pid_t pid : boern) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The exit code has a meaning only when WIFEXITED holds; a child killed by a signal fails here
    // as well.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(LaesOperatoerer(BrugerFil()).size(), 2u * kHver);
}

}  // namespace
}  // namespace quarel::tax_shell
