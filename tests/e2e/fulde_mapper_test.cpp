// A full disk under the data folder or under the user's settings: the program says that there is no
// space, keeps what was typed and the file as it was, and works again once space is freed.

#include <QAbstractButton>
#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "platform/file.h"
#include "support/temp_dir.h"
#include "tax_shell/hovedvindue.h"
#include "tax_shell/qt/main_form.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;
using quarel::testing::readFileBytes;

using FuldeMapper = E2E;

// While it lives, every write below the folders fails as on a full disk (a new, empty file still fits).
class FuldMappe {
 public:
  explicit FuldMappe(std::vector<std::string> mapper) : mapper_(std::move(mapper)) {
    for (std::string& m : mapper_) m += "/";
    forrige_ = platform::setFileCallHook([this](platform::FileCall kald, const std::string& sti) {
      if (kald != platform::FileCall::Write) return 0;
      for (const std::string& m : mapper_)
        if (sti.rfind(m, 0) == 0) return ENOSPC;
      return 0;
    });
  }
  ~FuldMappe() { platform::setFileCallHook(forrige_); }
  FuldMappe(const FuldMappe&) = delete;
  FuldMappe& operator=(const FuldMappe&) = delete;

 private:
  std::vector<std::string> mapper_;
  platform::FileCallHook forrige_;
};

TEST_F(FuldeMapper, ASaveOnAFullDataFolderSaysThereIsNoSpaceAndTheNextSaveAfterFreeingSpaceWorks) {
  const std::string fil = SkrivEnligKunde("12345.4D1");
  haand.Maaske("selvdefinerede kommuneskatteprocenter", [](QWidget& d) { Knap(d, "Nej")->click(); });
  Start({"QuarelRada2014", "/K=" + fil}, false);
  ASSERT_TRUE(Hoved().Model().KundeAaben());
  IndtastBeloeb(*this, {"Rediger", "Personlig indkomst"}, "201", "400000");
  const std::string foer = readFileBytes(fil);
  haand.Svar("plads", "OK");
  {
    FuldMappe fuld({DataMappe()});
    Vaelg({"Fil", "Gem kunde"});
  }
  const std::string tekst = SetTekst(haand, "plads");
  EXPECT_EQ(tekst.find("Genstart"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find(DataMappe()), std::string::npos) << tekst;
  EXPECT_TRUE(readFileBytes(fil) == foer) << "the file is the last save's";
  EXPECT_TRUE(Hoved().Model().IsModified()) << "what was typed is kept";
  EXPECT_EQ(CelleTekst(*this, {"Rediger", "Personlig indkomst"}, "201"), "400.000");

  // Space freed: the same command saves.
  const std::size_t set = haand.Set().size();
  Vaelg({"Fil", "Gem kunde"});
  for (std::size_t i = set; i < haand.Set().size(); ++i)
    EXPECT_EQ(haand.Set()[i].tekst.find("gemt"), std::string::npos) << haand.Set()[i].tekst;
  EXPECT_FALSE(Hoved().Model().IsModified());
  EXPECT_FALSE(readFileBytes(fil) == foer);
}

// The user's settings and safety copies on a disk that is full: the program starts, opens a sound
// customer and says once which folder is full.
TEST_F(FuldeMapper, AFullSettingsFolderIsToldOnceInDanishAndTheProgramStartsAndOpensTheCustomer) {
  const std::string fil = SkrivEnligKunde("12345.4D1");
  // A user who has started the program before.
  haand.Maaske("selvdefinerede kommuneskatteprocenter", [](QWidget& d) { Knap(d, "Nej")->click(); });
  Start({"QuarelRada2014", "/K=" + fil}, false);
  Afslut();
  const std::string foer = readFileBytes(fil);
  haand.Altid("plads", "OK");
  const std::size_t set = haand.Set().size();
  {
    FuldMappe fuld({folders.windows(), Brugermappe()});
    ASSERT_NO_FATAL_FAILURE(Start({"QuarelRada2014", "/K=" + fil}, false));
    EXPECT_TRUE(Hoved().Model().KundeAaben()) << SeteDialoger(haand);
    Afslut();
  }
  int plads = 0;
  for (std::size_t i = set; i < haand.Set().size(); ++i) {
    const std::string& tekst = haand.Set()[i].tekst;
    EXPECT_EQ(tekst.find("No space"), std::string::npos) << tekst;
    EXPECT_EQ(tekst.find("Kundedata kan ikke"), std::string::npos) << tekst;
    plads += tekst.find("plads") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(plads, 1) << SeteDialoger(haand);
  EXPECT_TRUE(readFileBytes(fil) == foer);
}

TEST_F(FuldeMapper, AFirstStartOnAFullSettingsFolderIsToldOnceInDanishAndGoesOn) {
  haand.Altid("plads", "OK");
  {
    FuldMappe fuld({folders.windows(), Brugermappe()});
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(tax_shell::Hoved.OperatoerInitialer, "ABC");
    Afslut();
  }
  // Each folder that is full is told once, naming it; nothing ends the program.
  std::vector<std::string> plads;
  for (const Dialogspor& s : haand.Set()) {
    EXPECT_EQ(s.tekst.find("No space"), std::string::npos) << s.tekst;
    EXPECT_EQ(s.tekst.find("manglende adgang"), std::string::npos) << s.tekst;
    EXPECT_EQ(s.tekst.find("afbrydes"), std::string::npos) << s.tekst;
    if (s.tekst.find("plads") == std::string::npos) continue;
    EXPECT_TRUE(s.tekst.find(folders.windows()) != std::string::npos || s.tekst.find(Brugermappe()) != std::string::npos)
        << s.tekst;
    EXPECT_EQ(std::count(plads.begin(), plads.end(), s.tekst), 0) << "told twice: " << s.tekst;
    plads.push_back(s.tekst);
  }
  EXPECT_FALSE(plads.empty()) << SeteDialoger(haand);
}

}  // namespace
}  // namespace quarel::e2e
