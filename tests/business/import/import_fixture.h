#pragma once
// A customer in a folder of its own with businesses, their comma files, the scripted user and the
// import's log read back without its date and time.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "business/import/data_ind.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"

namespace quarel::business::testutil {

class ImportTest : public ::testing::Test {
 protected:
  ImportTest();

  std::string Mappe() const;
  // A business run by person 1 with a number and a name.
  VirkRecType& Virk(std::string_view seNr, std::string_view navn);
  // A comma file in the customer's folder; the text is written as Windows-1252.
  std::string Fil(const std::string& navn, std::string_view tekst);
  // The log's lines, each without the date and time in front.
  std::vector<std::string> Log() const;
  bool LogHar(std::string_view linje) const;
  // The texts shown or asked, in order.
  std::vector<std::string> Vist() const;

  quarel::testing::IsolatedFolders folders;
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
  VirkModul m;
};

}  // namespace quarel::business::testutil
