#pragma once
// Points the user's folders (profile, Windows folder, desktop data, temp) and the program folder into a fresh
// temporary folder for one test, so that the registry roots and ini files of the test are its own.

#include <string>

#include "support/temp_dir.h"

namespace quarel::testing {

class IsolatedFolders {
 public:
  IsolatedFolders();
  ~IsolatedFolders();
  IsolatedFolders(const IsolatedFolders&) = delete;
  IsolatedFolders& operator=(const IsolatedFolders&) = delete;

  const std::string& root() const { return dir_.path(); }
  std::string home() const { return dir_.file("home"); }
  // The folder standing in for the Windows folder ($XDG_CONFIG_HOME/quarel).
  std::string windows() const { return dir_.file("config/quarel"); }
  std::string program() const { return dir_.file("program"); }
  std::string settings() const { return dir_.file("program/Indstillinger"); }

 private:
  TempDir dir_;
  std::string oldHome_, oldConfig_, oldData_, oldTmp_;
};

}  // namespace quarel::testing
