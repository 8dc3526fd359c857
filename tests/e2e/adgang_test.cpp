// Files and folders the user may not write: the program says so, naming what it cannot write and why, and
// leaves them as they are.

#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <cerrno>
#include <filesystem>

#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "platform/file.h"
#include "support/temp_dir.h"
#include "tax_shell/qt/main_form.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;
using quarel::testing::readFileBytes;

using Adgang = E2E;

TEST_F(Adgang, ACustomerInAFolderTheUserMayNotWriteIsNotCalledBusy) {
  const std::string fil = SkrivEnligKunde("12345.4D1");
  // The folder refuses every new file, as a folder without write permission does.
  const std::string mappe = DataMappe() + "/";
  const platform::FileCallHook forrige = platform::setFileCallHook([&](platform::FileCall kald, const std::string& sti) {
    return kald == platform::FileCall::Create && sti.rfind(mappe, 0) == 0 ? EACCES : 0;
  });
  haand.Altid("12345", "OK");
  Start({"QuarelRada2014", "/K=" + fil}, false);
  platform::setFileCallHook(forrige);
  const std::string tekst = SetTekst(haand, "12345");
  EXPECT_EQ(tekst.find("optaget"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find("skriveadgang"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find(DataMappe()), std::string::npos) << tekst;
  EXPECT_FALSE(Hoved().Model().KundeAaben());
}

// Another user's id given to the file, when this process may (it runs as root); 0 otherwise.
uid_t GivAndenBruger(const std::string& fil) {
  const uid_t anden = ::geteuid() + 4711;
  return ::lchown(fil.c_str(), anden, static_cast<gid_t>(-1)) == 0 ? anden : 0;
}

TEST_F(Adgang, ACustomerFileOfAnotherUserIsToldAtTheOpeningAndItsSaveSaysWhy) {
  const std::string fil = SkrivEnligKunde("12345.4D1");
  const uid_t anden = GivAndenBruger(fil);
  if (anden == 0) GTEST_SKIP() << "giving a file to another user needs root";
  const std::string foer = readFileBytes(fil);
  haand.Altid("anden bruger", "OK");
  haand.Maaske("selvdefinerede kommuneskatteprocenter", [](QWidget& d) { Knap(d, "Nej")->click(); });
  Start({"QuarelRada2014", "/K=" + fil}, false);
  EXPECT_NE(SetTekst(haand, "anden bruger").find(fil), std::string::npos) << SeteDialoger(haand);
  const std::size_t vedAabning = haand.Set().size();

  if (Hoved().Model().KundeAaben()) {
    IndtastBeloeb(*this, {"Rediger", "Personlig indkomst"}, "201", "400000");
    Vaelg({"Fil", "Gem kunde"});
  }
  for (std::size_t i = vedAabning; i < haand.Set().size(); ++i)
    EXPECT_EQ(haand.Set()[i].tekst.find("File in use"), std::string::npos) << haand.Set()[i].tekst;
  EXPECT_NE(SetTekst(haand, "Kunden blev ikke gemt").find("tilhører en anden bruger"), std::string::npos)
      << SeteDialoger(haand);
  Afslut();
  struct stat st {};
  ASSERT_EQ(::stat(fil.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, anden) << "the file was replaced by one of this user";
  EXPECT_TRUE(readFileBytes(fil) == foer);
}

}  // namespace
}  // namespace quarel::e2e
