/*
 * Checks the wording of the error box, the person captions and the rounding of the progress
 * figure, with the support telephone read from isolated settings.
 */
#include "ui/core/dialog_texts.h"

#include <gtest/gtest.h>

#include "base/sys_ini.h"
#include "platform/application.h"
#include "support/isolated_folders.h"

namespace quarel::ui {
namespace {

TEST(DialogTexts, UnhandledErrorBox) {
  quarel::testing::IsolatedFolders folders;
  EXPECT_EQ(SupportTelefon(), "ikke oplyst");
  base::IniWriteStr(folders.settings() + "/Quarel.ini", "Support", "Telefon", " 70 20 30 40 ");
  EXPECT_EQ(SupportTelefon(), "70 20 30 40");

  // The length 21 is 16 letters, the zero byte and 4 more; without it the string would end at the
  // zero byte by itself and the cut would go untested.
  EXPECT_EQ(ApplicationExceptionText(std::string("Division by zero\0stak", 21), ":", "70 20 30 40"),
            "Division by zero\r\nMemory-adresse: :\r\n\r\nMeddel venligst fejlmeddelelse og memory-adresse ved\r\n"
            "evt. henvendelse til hotline/support.\r\n\r\nSupport telefon: 70 20 30 40.");
  platform::setApplicationTitle("Quarel:Zori 2014 Skattemodul");
  EXPECT_EQ(ApplicationExceptionTitle(), "Quarel:Zori 2014 Skattemodul-fejl");
  platform::setApplicationTitle("");
}

TEST(DialogTexts, PersonCaptionsAndProgress) {
  EXPECT_EQ(PersonCaption(1, "Hans"), "Person 1  (Hans)");
  EXPECT_EQ(PersonCaption(2, ""), "Person 2  ");
  // Rounded to the nearest: 33.3 gives 33 and 66.7 gives 67.
  EXPECT_EQ(ProgressPercent(1, 3), 33);
  EXPECT_EQ(ProgressPercent(2, 3), 67);
  EXPECT_EQ(ProgressPercent(3, 3), 100);
  EXPECT_EQ(ProgressPercent(4, 3), std::nullopt);
  EXPECT_EQ(ProgressPercent(1, 0), std::nullopt);
}

}  // namespace
}  // namespace quarel::ui
