// The session's end reaches the business module through its own start-up while a box waits for the user: the
// box is left unanswered and the module ends as it does at a signal with no box open.

#include <signal.h>

#include <QAction>
#include <QMenuBar>
#include <QTimer>

#include "business/virk_blok.h"
#include "e2e_signal.h"
#include "e2e_vinduer.h"
#include "virk_e2e.h"

namespace quarel::e2e {
namespace {

using VirkAfbrudt = VirkModulE2E;

// A name typed into the business master data and cancelled: the question whether to save it is open when the
// session ends. Nobody answered, so the name is not taken over.
TEST_F(VirkAfbrudt, ASignalLeavesTheSaveQuestionUnansweredAndTheBusinessAsSaved) {
  if (!SignalensKoersel()) return SendVedAabenBoks(SIGTERM);
  StartVirk({"Snedkeren"});
  haand.Goer("Virksomhedsstamdata", [](QWidget& d) {
    Skriv(d, "edVirkNavn", "Tømreren");
    Knap(d, "Annuller")->click();
  });
  VentVedBoks(haand, "Ønskes ændringerne gemt?");
  QAction* stamdata = MenupunktI(*virk->Hovedvindue().menuBar(), {"Fil", "Virksomhedsstamdata..."});
  ASSERT_NE(stamdata, nullptr);
  QTimer::singleShot(0, stamdata, &QAction::trigger);
  EXPECT_EQ(virk->Koer(), 0);
  virk.reset();
  const auto gemt = business::LaesVirkKunde(DataMappe() + "/Kunde 1.4D1");
  ASSERT_NE(gemt, nullptr);
  ASSERT_EQ(gemt->AntalVirk(), 1);
  EXPECT_EQ(gemt->Virk(0)->Record()[business::VirkRecType::VirkNavn], "Snedkeren")
      << "the signal answered the question with its default, Ja";
}

// The module started by hand, not by the tax module, says so in a box of its start-up; the session's end then
// ends the box and the start as the box's OK does, never by the signal's default action.
TEST_F(VirkAfbrudt, ASignalEndsTheStartUpsBoxAndTheStart) {
  if (!SignalensKoersel()) return SendVedAabenBoks(SIGTERM);
  VentVedBoks(haand, "kan kun startes via");
  int kode = -1;
  EXPECT_EQ(business::Virksomhedsmodul::Start({Programmappe() + "/QuarelVirk2014"}, kode), nullptr);
  EXPECT_EQ(kode, 18);
  EXPECT_EQ(haand.Set().size(), 1u) << SeteDialoger(haand);
}

}  // namespace
}  // namespace quarel::e2e
