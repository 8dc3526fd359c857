/*
 * Fills the about box from a TAboutInfo and a set of contacts and reads the result back from its
 * labels and buttons. A second box, filled with empty data, shows what is left out. Fill comes
 * before show in both cases.
 */
#include "ui/qt/about_box.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "qt_fixture.h"

namespace quarel::ui {
namespace {

class AboutBox : public testutil::WindowTest {};

TEST_F(AboutBox, ShowsVersionNoticeModulesAndContacts) {
  TAboutInfo info;
  info.Title = "Quarel:Zori 2014 Skattemodul";
  info.Version = "2.03";
  info.FirstYear = 2013;
  info.LastYear = 2014;
  info.ExtraLines = {"Skattemodul version 2.03", "Virksomhedsmodul version 2.01"};
  int shown = 0;
  info.SystemInformation = [&shown] { ++shown; };
  TfAbout box;
  box.Fill(info, {"70 20 30 40", "support@quarel.dk", "www.quarel.dk"});
  EXPECT_EQ(box.windowTitle(), QStringLiteral("Om Quarel:Zori 2014 Skattemodul..."));
  EXPECT_EQ(box.VersionLabel()->text(), QStringLiteral("Version 2.03"));
  EXPECT_EQ(box.NoticeLabel()->text(), QString::fromUtf8("Copyright © 2013-2014 Quarel Dataform"));
  EXPECT_EQ(box.ExtraLines(), (QStringList{"Skattemodul version 2.03", "Virksomhedsmodul version 2.01"}));
  // The mail link is a plain mailto: address.
  EXPECT_TRUE(box.EmailLabel()->text().contains(QStringLiteral("href=\"mailto:support@quarel.dk\"")));
  EXPECT_TRUE(box.WebLabel()->text().contains(QStringLiteral("href=\"https://www.quarel.dk\"")));
  // A child widget counts as visible only when its window is shown, so the button can be judged
  // only after this call.
  box.show();
  EXPECT_TRUE(box.SysInfoButton()->isVisible());
  box.SysInfoButton()->click();
  EXPECT_EQ(shown, 1);
  SaveShot(box, QStringLiteral("about_box"));

  TfAbout plain;
  plain.Fill(TAboutInfo{}, {});
  plain.show();
  // The window is shown, so the button is hidden because no SystemInformation function was given.
  EXPECT_FALSE(plain.SysInfoButton()->isVisible());
  EXPECT_EQ(plain.EmailLabel()->text(), QString());
}

}  // namespace
}  // namespace quarel::ui
