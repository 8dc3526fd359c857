// The window tests need a QApplication; without a display they run offscreen.
#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

#include "print/qt/qt_printer.h"

namespace {

class WidgetsApplication : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<QApplication>(argc_, argv_);
  }
  void TearDown() override { app_.reset(); }

 private:
  static inline int argc_ = 1;
  static inline char name_[] = "print_windows_tests";
  static inline char* argv_[] = {name_, nullptr};
  std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const kWidgetsApplication =
    ::testing::AddGlobalTestEnvironment(new WidgetsApplication);

}  // namespace
