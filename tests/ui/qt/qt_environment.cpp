// Every test of the window layer runs inside one application, on the offscreen platform unless told
// otherwise, so that no window ever appears on a screen.

#include <gtest/gtest.h>

#include <QByteArray>
#include <memory>

#include "ui/qt/application.h"

namespace {

class QtApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<quarel::ui::QuarelApplication>(argc_, argv_);
  }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[12] = "ui_qt_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<quarel::ui::QuarelApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
