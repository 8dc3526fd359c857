/*
 * Opens a freshly written customer file in the main model and scripts the user's answers for each
 * test, which must call Aabn before it uses hoved.
 */
#include "skaerm_fixture.h"

#include "../shell/virk_kunde.h"
#include "../virk_test_util.h"

namespace quarel::business::testutil {

SkaermTest::SkaermTest() { platform::setUserInteraction(&ui); }

SkaermTest::~SkaermTest() {
  // The model is destroyed while the scripted answers are still in place.
  hoved.reset();
  platform::setUserInteraction(nullptr);
}

shell::VirkHoved& SkaermTest::Aabn(const std::vector<std::string>& virksomheder, std::uint8_t civilSt) {
  EXPECT_FALSE(SkrivVirkKunde(Mappe(), "Kunde 1.4D1", virksomheder, civilSt).empty());
  hoved = NyVirkHoved(Mappe(), "Kunde 1.4D1");
  EXPECT_EQ(hoved->AabnKunde(), shell::kKoerte);
  hoved->Modul.SkaermTekstFil = SkaermTekstFil();
  // Boxes from the opening are dropped, so Set finds only what came later.
  ui.shown.clear();
  return *hoved;
}

VirkData SkaermTest::Gemt() const {
  VirkData d;
  if (auto blok = LaesVirkKunde(Fil())) blok->HentVirkData(d);
  return d;
}

bool SkaermTest::Set(const std::string& del) const {
  for (const auto& s : ui.shown)
    if (s.text.find(del) != std::string::npos) return true;
  return false;
}

}  // namespace quarel::business::testutil
