// The business module's saves on a full data folder, through its own start-up: each failed save says that the
// disk is full, with its folder, and keeps what was typed; the close then ends the module only when the user
// says so, and a close once space is freed saves what was typed; the session's end ends it as failed.

#include <QAction>
#include <QMenuBar>
#include <QTimer>
#include <csignal>
#include <optional>

#include "business/virk_blok.h"
#include "e2e_fuld_mappe.h"
#include "e2e_vinduer.h"
#include "virk_e2e.h"

namespace quarel::e2e {
namespace {

class VirkGem : public VirkModulE2E {
 protected:
  // The business renamed "Tømreren" in "Virksomhedsstamdata" from its menu item, on the full data folder: the
  // box of the refused save answered.
  void OmdoebPaaFuldMappe(QAction& stamdata) {
    haand.Goer("Virksomhedsstamdata", [](QWidget& d) {
      Skriv(d, "edVirkNavn", "Tømreren");
      Knap(d, "OK")->click();
    });
    haand.Svar("plads", "OK");
    Udloes(stamdata);
    ASSERT_TRUE(VentPaaSvar("plads")) << SeteDialoger(haand);
  }
};

constexpr const char* kSpoergsmaal = "Ønskes Virksomhedsmodulet alligevel afsluttet? Det indtastede siden sidste gemning";

// The name of the customer's first business as its file holds it.
std::string GemtVirksomhedsnavn(const std::string& fil) {
  const auto gemt = business::LaesVirkKunde(fil);
  if (gemt == nullptr || gemt->AntalVirk() < 1) return "(none)";
  return gemt->Virk(0)->Record()[business::VirkRecType::VirkNavn];
}

// A business renamed in "Virksomhedsstamdata" while the data folder is full: the save says why and where, and
// the module keeps the new name. Its close on the full folder says so again and asks: Nej keeps the module open
// with the name, and once space is freed the close saves it and ends with 0; Ja ends it with 1 and the file
// holds the name of the last save.
TEST_F(VirkGem, ARenameOnAFullDataFolderIsToldWithItsFolderAndKeptUntilSavedOrDroppedByTheUser) {
  struct Tilfaelde {
    const char* svar;
    int kode;
    const char* navn;
  };
  for (const Tilfaelde& t : {Tilfaelde{"Nej", 0, "Tømreren"}, Tilfaelde{"Ja", 1, "Snedkeren"}}) {
    SCOPED_TRACE(t.svar);
    StartVirk({"Snedkeren"});
    const std::string fil = DataMappe() + "/Kunde 1.4D1";
    QMenuBar& menu = *virk->Hovedvindue().menuBar();
    QAction* stamdata = MenupunktI(menu, {"Fil", "Virksomhedsstamdata..."});
    QAction* afslut = MenupunktI(menu, {"Fil", "Afslut Virksomhedsmodul"});
    ASSERT_TRUE(stamdata != nullptr && afslut != nullptr);
    std::optional<FuldMappe> fuld;
    fuld.emplace(std::vector<std::string>{DataMappe()});

    const std::size_t foer = haand.Set().size();
    ASSERT_NO_FATAL_FAILURE(OmdoebPaaFuldMappe(*stamdata));
    const std::string besked = haand.Set().back().tekst;
    EXPECT_NE(besked.find("Der er ikke mere plads på disken med mappen " + DataMappe() + "."), std::string::npos)
        << besked;
    EXPECT_NE(besked.find("det indtastede er bevaret"), std::string::npos) << besked;
    EXPECT_EQ(GemtVirksomhedsnavn(fil), "Snedkeren");

    // The close on the full folder: the disposition's question, the failed save told again, then the choice.
    haand.Svar("Overskudsdisponeringen er ikke gennemført.", "Ja");
    haand.Svar("plads", "OK");
    haand.Svar(kSpoergsmaal, t.svar);
    if (std::string(t.svar) == "Nej") {
      Udloes(*afslut);
      ASSERT_TRUE(VentPaaSvar(kSpoergsmaal)) << SeteDialoger(haand);
      EXPECT_TRUE(virk->Hovedvindue().isVisible()) << "the module ended";
      EXPECT_EQ(virk->Model().Modul.Data.Virk(1)[business::VirkRecType::VirkNavn], "Tømreren");
      EXPECT_EQ(GemtVirksomhedsnavn(fil), "Snedkeren");
      // Space freed: the same close saves the name and ends the module.
      fuld.reset();
      haand.Svar("Overskudsdisponeringen er ikke gennemført.", "Ja");
    }
    QTimer::singleShot(0, afslut, &QAction::trigger);
    EXPECT_EQ(virk->Koer(), t.kode);
    virk.reset();
    fuld.reset();
    EXPECT_EQ(GemtVirksomhedsnavn(fil), t.navn);
    int gemFejl = 0;
    for (std::size_t i = foer; i < haand.Set().size(); ++i)
      gemFejl += haand.Set()[i].tekst.find("Der er ikke mere plads") != std::string::npos ? 1 : 0;
    EXPECT_EQ(gemFejl, 2) << SeteDialoger(haand);
    EXPECT_TRUE(haand.UbrugteRegler().empty());
    EXPECT_TRUE(haand.Uventede().empty()) << SeteDialoger(haand);
  }
}

// The session ends (a logout, a shutdown) after a rename that the full data folder refused: the module's save on
// the way out fails too, so it ends with 1, as a close without its save does, and the file holds the name of the
// last save.
TEST_F(VirkGem, TheSessionsEndAfterAFailedSaveEndsWith1) {
  StartVirk({"Snedkeren"});
  const std::string fil = DataMappe() + "/Kunde 1.4D1";
  QAction* stamdata = MenupunktI(*virk->Hovedvindue().menuBar(), {"Fil", "Virksomhedsstamdata..."});
  ASSERT_NE(stamdata, nullptr);
  const FuldMappe fuld({DataMappe()});
  ASSERT_NO_FATAL_FAILURE(OmdoebPaaFuldMappe(*stamdata));
  // The session's end reaches the module through its event loop.
  QTimer::singleShot(0, [] { ::raise(SIGTERM); });
  EXPECT_EQ(virk->Koer(), 1);
  virk.reset();
  EXPECT_EQ(GemtVirksomhedsnavn(fil), "Snedkeren");
  EXPECT_TRUE(haand.UbrugteRegler().empty()) << SeteDialoger(haand);
  EXPECT_TRUE(haand.Uventede().empty()) << SeteDialoger(haand);
}

}  // namespace
}  // namespace quarel::e2e
