#include "tax_shell/qt/tidligere_filer_vindue.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/dates.h"
#include "customer_data/prvd_stamdata.h"
#include "ui/qt/qt_fixture.h"

namespace quarel::tax_shell {
namespace {

namespace cd = customer_data;

class TidligereFilerVindue : public ui::testutil::WindowTest {};

TEST_F(TidligereFilerVindue, OkFollowsTheValidityOfBothFields) {
  const std::string sidste = folders.home() + "/123.3D1";
  cd::TPrvdStamdataObj blok;
  blok.Rec.SetSkplStart(1, base::DMYToDayNo(1, 1, 2013));
  ASSERT_TRUE(cd::GemStamdata(sidste, blok));

  TfTidligereFiler dialog;
  dialog.SaetAar(2014);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Tidligere års kundefiler"));
  EXPECT_EQ(dialog.lblFraSidste->text(), QStringLiteral("2013"));
  EXPECT_EQ(dialog.lblFraForrige->text(), QStringLiteral("2012"));
  dialog.show();
  EXPECT_TRUE(dialog.btnOK->isEnabled());  // both empty
  dialog.SaetSidste(sidste);
  EXPECT_TRUE(dialog.btnOK->isEnabled());
  dialog.SaetForrige(sidste);  // last year's file is no file of 2012
  EXPECT_FALSE(dialog.btnOK->isEnabled());
  SaveShot(dialog, QStringLiteral("tidligere-aars-kundefiler"));
  dialog.SaetForrige("");
  dialog.SaetSidste(folders.home() + "/findes-ikke.3D1");
  EXPECT_FALSE(dialog.btnOK->isEnabled());
}

}  // namespace
}  // namespace quarel::tax_shell
