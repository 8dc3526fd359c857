// The postal data parsed while the program starts, and the waits on them that always end.

#include "tax_shell/postdata.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/postal_data.h"
#include "customer_data/start_options.h"
#include "customer_data/work_areas.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/tables/calc_type.h"
#include "tax_shell/stoetterutiner.h"
#include "shell_miljoe.h"

namespace quarel::tax_shell {
namespace {

using testutil::ShellMiljoe;
using Ventetid = ShellMiljoe;

TEST_F(Ventetid, ACalculationAskedBeforeTheDataAreReadyRunsOnceTheyAre) {
  Start();
  customer_data::Omraader().stamdata = Enlig();
  NulstilHeleSkatteRecord();
  tax_calc::SaetBeregningstype(model->BeregningObj(), tax_calc::Slutskat);
  customer_data::Omraader().skatRec.SetBeloeb("0200", 1, 1, 300'000);
  EXPECT_TRUE(model->PostData().BrugteTraad());
  ASSERT_FALSE(model->PostData().Klar()) << "nothing has taken the worker's end yet";
  // One request: it waits for the data (in the dialog, unless the worker is done already), then runs.
  EXPECT_TRUE(model->Beregn());
  EXPECT_TRUE(model->BeregningObj().Beregnet);
  EXPECT_TRUE(model->PostData().Klar());
  EXPECT_LE(visning.ventVist, 1);
  EXPECT_TRUE(ui.shown.empty()) << ui.shown.front().text;
  EXPECT_TRUE(Postdata::OpretParseTraad()) << "the worker's end switches the worker on again";
}

TEST_F(Ventetid, ClosingTheWaitOfACommandCancelsItAndTheCalculationWaitsOn) {
  Start();
  visning.lukVentGange = 1;
  if (!model->PostData().Poll()) {
    EXPECT_FALSE(model->VentPaaPostdata(false));
    EXPECT_EQ(visning.ventVist, 1);
  }
  visning.lukVentGange = 1;
  EXPECT_TRUE(model->VentPaaPostdata(true));
}

TEST_F(Ventetid, AFailingLoadIsShownOnceAndTheCalculationAnswersFalse) {
  std::filesystem::remove(folders.settings() + "/pbk2014.xml");
  Start();
  EXPECT_FALSE(model->Beregn());
  EXPECT_TRUE(model->PostData().Fejlet());
  EXPECT_EQ(AntalViste("Post- og kommunedata kunne ikke indlæses"), 1);
  EXPECT_LE(visning.ventVist, 1);
  // A later request gets the reason at once, without a dialog.
  const int vist = visning.ventVist;
  EXPECT_FALSE(model->Beregn());
  EXPECT_EQ(visning.ventVist, vist);
}

TEST_F(Ventetid, AfterAStartKilledWhileParsingTheNextParsesOnTheMainThread) {
  {
    Postdata data;
    data.Start(folders.settings() + "/", 2014);
    EXPECT_TRUE(data.BrugteTraad());
    EXPECT_FALSE(Postdata::OpretParseTraad()) << "off while the worker runs";
    // The program ends here without the worker's end having reached it.
  }
  EXPECT_FALSE(Postdata::OpretParseTraad());
  Postdata igen;
  igen.Start(folders.settings() + "/", 2014);
  EXPECT_FALSE(igen.BrugteTraad());
  EXPECT_TRUE(igen.Klar());
  EXPECT_FALSE(Postdata::OpretParseTraad()) << "nothing switches the worker on again but a worker";
  base::InstallPostByKomLinks({});
}

}  // namespace
}  // namespace quarel::tax_shell
