/*
 * Writes a real crash report for a thrown exception, opens it in the viewer and closes the viewer
 * again. The window works on a .DOC copy beside the .RIP report; closing offers to delete the copy
 * and leaves the report alone. PrepareFiles must succeed before the window is shown and Process is
 * called.
 */
#include "ui/qt/crash_report_viewer.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>
#include <stdexcept>

#include "platform/folders.h"
#include "support/temp_dir.h"
#include "qt_fixture.h"
#include "ui/core/crash_report.h"

namespace quarel::ui {
namespace {

using testutil::WindowTest;

// The line number of this throw is expected in the report. The constant below counts one line back
// from its own place, so nothing may be put between the two lines. Without inlining the function
// keeps a stack frame of its own.
[[gnu::noinline]] void ThrowFromViewerTest() { throw std::runtime_error("Testfejl"); }
constexpr int kThrowLine = __LINE__ - 1;

class CrashReportViewerTest : public WindowTest {};

TEST_F(CrashReportViewerTest, ShowsTheNamedCopyAndDeletesItOnClose) {
  quarel::testing::TempDir dir;
  const std::string rip = dir.file("QuarelRada2014.RIP");
  crash::SetReportPath(rip);
  try {
    ThrowFromViewerTest();
  } catch (const std::exception& e) {
    crash::WriteCrashReport(&e, e.what());
  }

  TfMA window;
  ASSERT_TRUE(window.PrepareFiles(rip, platform::programPath()));
  window.show();
  window.Process();
  SaveShot(window, QStringLiteral("crash_report_viewer"));
  EXPECT_TRUE(window.PrintBtn()->isEnabled());
  EXPECT_TRUE(window.CloseBtn()->isEnabled());
  EXPECT_TRUE(window.Viewer()->toPlainText().contains(
      QStringLiteral("(crash_report_viewer_test.cpp line %1)").arg(kThrowLine)));
  EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("Browsing DOC file ")));
  ASSERT_TRUE(std::filesystem::exists(dir.file("QuarelRada2014.DOC")));

  // The question comes up during the click, so its answer must be queued first.
  ui.queueAnswer(platform::Answer::Yes);
  window.CloseBtn()->click();
  ASSERT_FALSE(ui.shown.empty());
  EXPECT_EQ(ui.shown.back().text, "Slet " + dir.file("QuarelRada2014.DOC") + "?");
  EXPECT_FALSE(std::filesystem::exists(dir.file("QuarelRada2014.DOC")));
  EXPECT_TRUE(std::filesystem::exists(rip));
  crash::SetReportPath("");
}

TEST_F(CrashReportViewerTest, WithoutAReportNothingShows) {
  quarel::testing::TempDir dir;
  TfMA window;
  EXPECT_FALSE(window.PrepareFiles(dir.file("mangler.RIP"), platform::programPath()));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Der eksisterer ikke en fejlrapport til programmet");
}

}  // namespace
}  // namespace quarel::ui
