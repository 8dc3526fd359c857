// The session ends the accounting module through its own start-up (a logout, a shutdown, Ctrl+C: SIGTERM,
// SIGHUP, SIGINT) while an input window holds a line its check refuses and a dialog is open: the module ends
// unheld by the check, unanswered, without the close's transfer to the tax module, and a second signal while
// the first is handled ends it the same way instead of killing it.

#include <signal.h>

#include <QApplication>
#include <QTimer>

#include "accounting/income_items.h"
#include "accounting/pr_block.h"
#include "accounting/windows/ind_liste_vindue.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "pr_e2e.h"

namespace quarel::e2e {
namespace {

using PRAfbrudt = PRModulE2E;

TEST_F(PRAfbrudt, TheSessionsEndClosesTheModuleUnheldByARefusedLineAndEverySignalEndsItAlike) {
  SkrivKunde(2);
  MedSkattemodul();
  StartPR();
  accounting::windows::TMainForm& h = pr->Hovedvindue();
  // A wage line without an SK number, which the window's check refuses ("Ugyldigt SK-nr.").
  auto& linjer = h.Model().Kontekst().Person(1).LonIndkList;
  if (!linjer) linjer = std::make_unique<base::TObjList>();
  while (linjer->Count() < 1) linjer->Add(std::make_unique<accounting::TLonIndkObj>());
  auto linje = std::make_unique<accounting::TLonIndkObj>();
  linje->Tekst = "Bonus";
  linje->Indkomst[1] = 25'000;
  linjer->Add(std::move(linje));
  accounting::windows::TfIndListe& v = AabnListe({"Rediger", "Personlig indkomst"});
  ASSERT_EQ(v.Model().Input().Text(1, 0), "Bonus");

  // The line's note is open when the session ends, and a second signal follows while the first is handled.
  bool aaben = false;
  haand.Goer("Noteblok", [&aaben](QWidget&) {
    aaben = true;
    ::raise(SIGTERM);
    Koer(50);
    ::raise(SIGHUP);
  });
  // From the running program's event loop, which the session's end ends.
  QTimer::singleShot(0, &v, [&v] { v.Model().RedigerNote(); });
  EXPECT_EQ(pr->Koer(), 0);
  ASSERT_TRUE(aaben);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(haand.HarSet("Ugyldigt SK-nr.")) << SeteDialoger(haand);
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
  // Nothing transferred: the close's calculation was never asked for; the line is in the file as it was saved.
  EXPECT_EQ(skat->Anmodninger(), 0);
  const auto blok = accounting::LaesPRKundeBlok(Fil());
  ASSERT_NE(blok, nullptr);
  const auto& gemt = blok->GetRKunde().GetPerson(1).LonIndkList->ItemAs<accounting::TLonIndkObj>(1);
  EXPECT_EQ(gemt.Tekst, "Bonus");
  EXPECT_EQ(gemt.Indkomst[1], 25'000);
}

}  // namespace
}  // namespace quarel::e2e
