#pragma once
// A real customer opened by the business module's main model, for the grid
// screens: the file written as the tax module leaves it, the module's screen
// texts, and the answers of the boxes scripted.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "business/shell/virk_hoved.h"
#include "business/virk_blok.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"

namespace quarel::business::testutil {

class SkaermTest : public ::testing::Test {
 protected:
  SkaermTest();
  ~SkaermTest() override;

  std::string Mappe() const { return mapper.home() + "/Quarel/Data/2014"; }
  std::string Fil() const { return Mappe() + "/Kunde 1.4D1"; }
  // The customer with one business per name, all run by person 1; civilSt 1
  // a married couple, 2 single.
  shell::VirkHoved& Aabn(const std::vector<std::string>& virksomheder, std::uint8_t civilSt = 2);
  VirkModul& M() { return hoved->Modul; }
  // The file as saved.
  VirkData Gemt() const;
  bool Set(const std::string& del) const;

  quarel::testing::IsolatedFolders mapper;
  platform::ScriptedUserInteraction ui;
  std::unique_ptr<shell::VirkHoved> hoved;
};

}  // namespace quarel::business::testutil
