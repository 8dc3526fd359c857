// A customer whose lock file someone has replaced by a link, opened as an accountant opens it.

#include <unistd.h>

#include <filesystem>

#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "support/temp_dir.h"
#include "tax_shell/qt/main_form.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;

using PlantedeNavne = E2E;

TEST_F(PlantedeNavne, ACustomerWhoseLockFileIsALinkIsNotOpenedAndTheUserIsToldWhy) {
  Start();
  OpretKunde(*this, "010175-1234", "Anders And", "8000", "751");
  haand.Goer("Gem kunde", [](QWidget& d) {
    Skriv(d, "NytKundeNr", "20001");
    Knap(d, "OK")->click();
  });
  Vaelg({"Fil", "Gem kunde"});
  // The customer must be on disk before it is closed, as it is opened again below by its number,
  // 20001.
  ASSERT_TRUE(VentPaa([this] { return fs::exists(DataMappe() + "/20001.4D1"); }));
  Vaelg({"Fil", "Luk kunde"});

  const std::string laas = DataMappe() + "/20001.LCK";
  const std::string offer = folders.root() + "/offer.txt";
  quarel::testing::writeFileBytes(offer, "uroert");
  // symlink() fails with EEXIST when the name is taken, so a lock file still there has to go
  // first; removing an absent one is no error.
  fs::remove(laas);
  ASSERT_EQ(::symlink(offer.c_str(), laas.c_str()), 0);
  // The answer is set up before the opening that brings up the box.
  haand.Svar("kan ikke låses", "OK");
  BedOmKunde(*this, "20001");
  ASSERT_TRUE(VentPaa([this] { return haand.HarSet("kan ikke låses"); }));
  EXPECT_TRUE(haand.HarSet("Filen " + laas + " er en henvisning (et link) til en anden fil."));
  EXPECT_FALSE(Hoved().Model().FKundeAaben);
  // Opening the lock for writing through the link would have truncated or changed these bytes;
  // is_symlink looks at the name itself, so it also shows that the link was not replaced by a
  // plain file.
  EXPECT_EQ(quarel::testing::readFileBytes(offer), "uroert");
  EXPECT_TRUE(fs::is_symlink(laas));
}

}  // namespace
}  // namespace quarel::e2e
