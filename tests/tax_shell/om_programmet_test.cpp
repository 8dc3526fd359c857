/*
 * Builds the about box's data over a program folder that holds one sibling module, and checks the
 * title, the notice, the version lines and the system information callback.
 */
#include "tax_shell/om_programmet.h"

#include <gtest/gtest.h>

#include "base/version_info.h"
#include "platform/application.h"
#include "support/isolated_folders.h"
#include "support/temp_dir.h"

namespace quarel::tax_shell {
namespace {

TEST(OmProgrammet, ListsTheInstalledModulesOnly) {
  quarel::testing::IsolatedFolders folders;
  platform::setApplicationTitle("Quarel:Zori 2014 Skattemodul");
  const std::string virk = folders.program() + "/QuarelVirk2014";
  // The content is no real program, yet the module gets its line. The expected version comes from
  // the same lookup, so no fixed text is assumed for it.
  quarel::testing::writeFileBytes(virk, "not a program");
  int opened = 0;
  const ui::TAboutInfo info = SkattemodulOmInfo([&opened] { ++opened; });
  // Cleared before the checks: info keeps the title it was built with.
  platform::setApplicationTitle("");
  EXPECT_EQ(info.Title, "Quarel:Zori 2014 Skattemodul");
  EXPECT_EQ(info.NoticeText(), "Copyright © 2013-2014 Quarel Dataform");
  EXPECT_TRUE(info.Build.empty());
  const std::string own = base::GetFileVersionStr();
  // The accounting and securities programs are not installed.
  EXPECT_EQ(info.ExtraLines, (std::vector<std::string>{"Skattemodul version " + own,
                                                       "Virksomhedsmodul version " + base::GetFileVersionStr(virk)}));
  info.SystemInformation();
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace quarel::tax_shell
