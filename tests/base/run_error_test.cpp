/*
 * RaiseRunError raises an Exception whose text is RunError, a colon and the given code.
 */
#include <gtest/gtest.h>

#include "base/exceptions.h"

namespace quarel::base {
namespace {

TEST(RunError, MessageCarriesTheCode) {
  try {
    RaiseRunError(255);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "RunError:255");
  }
}

}  // namespace
}  // namespace quarel::base
