// Each test of the program runs on a printer system of its own (support/eget_printersystem.h), from
// before its fixture is made until after it is gone.

#include <gtest/gtest.h>

#include <memory>

#include "support/eget_printersystem.h"

namespace {

class PrintersystemPrTest : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    system_ = std::make_unique<quarel::testing::EgetPrintersystem>();
    if (!system_->Fejl().empty()) ADD_FAILURE() << system_->Fejl();
  }
  void OnTestEnd(const ::testing::TestInfo&) override { system_.reset(); }

 private:
  std::unique_ptr<quarel::testing::EgetPrintersystem> system_;
};

[[maybe_unused]] const bool kRegistreret = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new PrintersystemPrTest);
  return true;
}();

}  // namespace
