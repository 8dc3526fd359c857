/*
 * Checks the windows of the update check: the notice of a newer version, the error window and the
 * choice of how often to check. They are filled directly with fixed values, so no server is
 * involved. The last test runs the check itself without a server, once quietly and once as the
 * menu command.
 */
#include "tax_shell/qt/versionsvinduer.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>

#include "base/sys_ini.h"
#include "ui/qt/qt_fixture.h"

namespace quarel::tax_shell {
namespace {

class Versionsvinduer : public ui::testutil::WindowTest {};

TEST_F(Versionsvinduer, NoticeFailureAndSchedule) {
  TVisVersionsInfo notits;
  notits.ShowNewVersion("2.04", kProduktnavn, "2.03", "https://www.quarel.dk");
  EXPECT_EQ(notits.windowTitle(), QStringLiteral("Programopdatering"));
  EXPECT_EQ(notits.Tekst(0)->text(), QStringLiteral("Denne benyttede version af Quarel:Zori 2014 er version 2.03."));
  EXPECT_EQ(notits.Tekst(1)->text(), QStringLiteral("Der findes en nyere version (2.04) som kan hentes på Quarel "
                                                    "Dataform's hjemmeside: https://www.quarel.dk."));
  EXPECT_EQ(notits.Tekst(2)->text(), QStringLiteral("Kontakt evt. din IT-ansvarlige for at få Quarel:Zori 2014 opdateret."));
  notits.show();
  SaveShot(notits, QStringLiteral("versionsnotits"));

  TVisFejlInfo fejl;
  // The explicit length of 35 keeps the zero byte and the four characters after it in the string.
  // The label must show just the 30 characters before the zero.
  fejl.ShowCheckError(std::string("HTTP server returned error 404\0stak", 35));
  EXPECT_EQ(fejl.Aarsag()->text(), QStringLiteral("HTTP server returned error 404"));
  fejl.show();
  SaveShot(fejl, QStringLiteral("versionsfejl"));

  TfrmUpdateQV plan;
  ASSERT_EQ(plan.Hyppighed()->buttons().size(), 6);
  EXPECT_EQ(plan.Hyppighed()->button(5)->text(), QStringLiteral("Ingen automatisk kontrol"));
  plan.setData(3);
  EXPECT_EQ(plan.GetData(), 3);
  // The buttons have the ids 0 to 5, so 3 is kept while 42 falls back to 0.
  plan.setData(42);
  EXPECT_EQ(plan.GetData(), 0);
  plan.show();
  SaveShot(plan, QStringLiteral("opdateringsplan"));
}

TEST_F(Versionsvinduer, WithoutAServerTheCheckIsOffAndTheMenuCommandSaysSo) {
  TSkatVers vers;
  // The flag decides whether the user is told: false stays silent, true shows one message, and
  // both return true.
  EXPECT_TRUE(vers.Koer(false));
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_TRUE(vers.Koer(true));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_NE(ui.shown[0].text.find("Opdateringskontrollen er slået fra"), std::string::npos);
}

}  // namespace
}  // namespace quarel::tax_shell
