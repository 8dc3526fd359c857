// The main of every test program.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/own_folders.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleMock(&argc, argv);
  quarel::testing::GiveEachTestItsOwnFolders();
  return RUN_ALL_TESTS();
}
