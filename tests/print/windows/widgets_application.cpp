// The window tests run in the programs' own application (the toolkit's dialogs in Danish); without a
// display they run offscreen.

#include <gtest/gtest.h>

#include <memory>

#include "print/qt/qt_printer.h"
#include "ui/qt/application.h"

namespace {

namespace ui = quarel::ui;

class WidgetsApplication : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<ui::QuarelApplication>(argc_, argv_);
  }
  void TearDown() override { app_.reset(); }

 private:
  static inline int argc_ = 1;
  static inline char name_[] = "print_windows_tests";
  static inline char* argv_[] = {name_, nullptr};
  std::unique_ptr<ui::QuarelApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const kWidgetsApplication =
    ::testing::AddGlobalTestEnvironment(new WidgetsApplication);

}  // namespace
