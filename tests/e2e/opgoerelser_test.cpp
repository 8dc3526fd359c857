// The accounting module's close through its own start-up on a real customer: the stand-in tax module calculates, the
// close builds each person's statements, and what they leave as this year's figures is in the customer file.

#include <QApplication>
#include <QMenuBar>
#include <QTimer>
#include <filesystem>

#include "accounting/calc/shared.h"
#include "accounting/income_items.h"
#include "accounting/pr_block.h"
#include "accounting/shell/pr_hoved.h"
#include "accounting/shell/pr_kunde.h"
#include "accounting/windows/pr_main_form.h"
#include "accounting/windows/regnskabsmodul_start.h"
#include "accounting/year_figures.h"
#include "customer_data/start_options.h"
#include "e2e_miljoe.h"
#include "pr_e2e.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;

using Opgoerelser = PRModulE2E;

TEST_F(Opgoerelser, TheCloseFromTheFileMenuKeepsEachPersonsStatementFiguresForNextYear) {
  SkrivKunde(1);
  {
    // Salary of both persons, as the input windows leave it in the accounting block.
    accounting::TPrvdPRKundeObj blok;
    for (int p = 1; p <= 2; ++p) {
      auto& loen = accounting::TilfoejPost(*blok.GetRKunde().GetPerson(p).LonIndkList,
                                           std::make_unique<accounting::TLonIndkObj>());
      loen.SkNr = 202;
      loen.Tekst = "Løn";
      loen.SetIndkomst(1, 25'000.0 * p);
    }
    ASSERT_TRUE(accounting::GemPRKundeBlok(Fil(), blok));
  }
  MedSkattemodul();

  StartPR();

  QAction* afslut = nullptr;
  for (QAction* m : pr->Hovedvindue().menuBar()->actions())
    if (m->text().toStdString() == "&Fil" && m->menu() != nullptr)
      for (QAction* a : m->menu()->actions())
        if (a->text().toStdString() == "&Afslut Regnskabsmodul") afslut = a;
  ASSERT_NE(afslut, nullptr);
  QTimer::singleShot(0, afslut, &QAction::trigger);
  EXPECT_EQ(pr->Koer(), 0);
  EXPECT_EQ(skat->Anmodninger(), 1);

  const auto gemt = accounting::LaesPRKundeBlok(Fil());
  ASSERT_NE(gemt, nullptr);
  const accounting::TExAarTalObj& nu = *gemt->GetRKunde().NuAarTal;
  // The salary is spent as computed consumption (PrivForbrug1), the residual tax is the tax module's.
  EXPECT_EQ(nu.GetTal(1, 41), 25'000);
  EXPECT_EQ(nu.GetTal(2, 41), 50'000);
  EXPECT_DOUBLE_EQ(nu.GetTal(1, accounting::kRestskat), 12'345.67);
  // The capital explanations balanced: no message was shown.
  EXPECT_FALSE(haand.HarSet("Der er en difference"));
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().tekst;
}

}  // namespace
}  // namespace quarel::e2e
