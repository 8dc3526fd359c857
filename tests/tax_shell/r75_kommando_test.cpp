// The main window's R75 commands: when they are enabled, and the imports that do not happen.

#include "tax_shell/r75_kommando.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "customer_data/felt_kode.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/work_areas.h"
#include "shell_miljoe.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace quarel::tax_shell {
namespace {

namespace cd = customer_data;
namespace fs = std::filesystem;
using quarel::testing::readFileBytes;

// Runs the rule for both persons over a table of customers, without a window or a file.
TEST(PersonKommandoAktiv, ChosenCustomerCivilStatusAndDividedEstate) {
  struct Tilfaelde {
    bool valgt;
    cd::Civilstand civilstand;
    cd::Afdoede afdoed;
    cd::Boskifte skifte;
    // The expected answers for person 1 and person 2.
    bool person1, person2;
  };
  using C = cd::Civilstand;
  using A = cd::Afdoede;
  using B = cd::Boskifte;
  // Person 2 needs a married or cohabiting customer, and without a chosen customer both are off. A
  // death counts only when the estate is divided: married with person 1 dead gives false and true
  // if divided, but true and true if undivided.
  const Tilfaelde tilfaelde[] = {
      {false, C::Gift, A::Ingen, B::Skiftet, false, false},   {true, C::Ugift, A::Ingen, B::Skiftet, true, false},
      {true, C::Gift, A::Ingen, B::Skiftet, true, true},      {true, C::Samboende, A::Ingen, B::Skiftet, true, true},
      {true, C::Gift, A::Person1, B::Skiftet, false, true},   {true, C::Gift, A::Person2, B::Skiftet, true, false},
      {true, C::Gift, A::Begge, B::Skiftet, false, false},    {true, C::Gift, A::Person1, B::Uskiftet, true, true}};
  for (const Tilfaelde& t : tilfaelde) {
    cd::StamdataRecType sd;
    sd.SetCivilSt(t.civilstand);
    sd.SetDodPerson(t.afdoed);
    sd.SetDodSkifte(t.skifte);
    // Names the failing row by its three enum numbers, since the loop would otherwise not tell
    // which one it was.
    const auto navn = ::testing::PrintToString(static_cast<int>(t.civilstand)) + "/" +
                      ::testing::PrintToString(static_cast<int>(t.afdoed)) + "/" +
                      ::testing::PrintToString(static_cast<int>(t.skifte));
    EXPECT_EQ(PersonKommandoAktiv(1, t.valgt, sd), t.person1) << navn;
    EXPECT_EQ(PersonKommandoAktiv(2, t.valgt, sd), t.person2) << navn;
  }
}

// A single customer open from its file.
class R75Kommando : public testutil::ShellMiljoe {
 protected:
  std::string fil;
  std::string indlaest;

  // Writes a customer file, lets aendre change its tax block, and opens it in the model. The bytes
  // are kept after loading, so that a test can prove that a command left the file alone.
  void Aabn(const std::function<void(cd::TPrvdSkatKundeObj&)>& aendre = {}) {
    Start();
    fil = Data() + "/12345.4D1";
    SkrivKundefil(fil, Enlig(), aendre);
    model->IndlaesKunde("12345.4D1");
    ASSERT_TRUE(model->FKundeAaben);
    indlaest = readFileBytes(fil);
  }
  // The log in the user folder serves as the sign that a start of the viewer was attempted.
  bool Logget() const { return fs::exists(Hoved.Brugermappe + "/log.txt"); }
};

TEST_F(R75Kommando, OnlyPerson1OfASingleCustomer) {
  Aabn();
  EXPECT_TRUE(visning.menu.aktiv.at("actImportR75P1"));
  EXPECT_FALSE(visning.menu.aktiv.at("actImportR75P2"));
}

TEST_F(R75Kommando, ACustomerOfTheAccountingModuleIsOnlyTold) {
  Aabn([](cd::TPrvdSkatKundeObj& k) { k.PRActive = 1; });
  EXPECT_FALSE(model->ImporterR75(1));
  ASSERT_EQ(Viste().size(), 1u);
  EXPECT_EQ(Viste()[0], kR75Regnskabsdata);
  EXPECT_FALSE(Logget()) << "no viewer started";
  EXPECT_EQ(readFileBytes(fil), indlaest);
  EXPECT_FALSE(model->IsModified());
}

TEST_F(R75Kommando, NothingWhenAWindowRefusesOrTheViewerIsMissing) {
  Aabn();
  // A window that refuses to close stops the command before anything is shown or logged.
  visning.inputVinduerLukker = false;
  EXPECT_FALSE(model->ImporterR75(1));
  EXPECT_TRUE(Viste().empty());
  EXPECT_FALSE(Logget());

  visning.inputVinduerLukker = true;
  EXPECT_FALSE(model->ImporterR75(1));
  // The list of messages runs through the whole test, so one entry means that the refused attempt
  // added none.
  ASSERT_EQ(Viste().size(), 1u);
  // rfind from position 0 tests for a prefix; what follows the line break is left open.
  EXPECT_EQ(Viste()[0].rfind("R75-programmet kunne ikke startes:\r\n", 0), 0u) << Viste()[0];
  EXPECT_TRUE(Logget());
  EXPECT_EQ(readFileBytes(fil), indlaest);
  EXPECT_FALSE(model->IsModified());
}

TEST_F(R75Kommando, AFailedSaveAfterTheImportIsToldAndTheDataStayChanged) {
  Aabn();
  // A viewer that hands back a person's result.
  const std::string viewer = folders.program() + "/R75Viewer/R75Viewer";
  fs::create_directories(fs::path(viewer).parent_path());
  quarel::testing::writeFileBytes(viewer,
                                  "#!/bin/sh\n"
                                  "while [ $# -gt 1 ]; do [ \"$1\" = -out ] && cp \"$R75_RESULTAT\" \"$2\"; shift; done\n");
  // The script is started as a program, so it needs the execute permission.
  fs::permissions(viewer, fs::perms::owner_all);
  // The variable is inherited by the started script and has to stay set until the import is over.
  const quarel::testing::ScopedEnv resultat("R75_RESULTAT", std::string(std::getenv("QUAREL_TEST_DATA")) + "/r75/person.xml");
  // Something else stands where the customer file is written.
  fs::remove(fil);
  // A folder with the name of the customer file makes the save fail, while the customer is already
  // loaded in the model.
  fs::create_directory(fil);
  // The result tells that the import took place; the failed save shows in the message and in the
  // customer still counting as modified.
  EXPECT_TRUE(model->ImporterR75(1));
  EXPECT_EQ(AntalViste("kunden kunne ikke gemmes"), 1) << ::testing::PrintToString(Viste());
  EXPECT_TRUE(model->IsModified());
  EXPECT_EQ(cd::Omraader().skatRec.Beloeb(cd::FeltKode("1201"), 1, 1), 300'000) << "the imported wages stay";
  fs::remove(fil);
}

}  // namespace
}  // namespace quarel::tax_shell
