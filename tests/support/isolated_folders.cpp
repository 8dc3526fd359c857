/*
 * Builds a folder tree in a TempDir and points the environment variables and the program folder's
 * override at it, keeping the old values for the destructor to put back.
 */
#include "support/isolated_folders.h"

#include <cstdlib>

#include "platform/folders.h"

namespace quarel::testing {
namespace {

std::string getEnv(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

void restoreEnv(const char* name, const std::string& value) {
  // An empty value stands for a variable that was not set, so one that was set but empty comes
  // back unset.
  if (value.empty())
    ::unsetenv(name);
  else
    ::setenv(name, value.c_str(), 1);
}

}  // namespace

// The members take the old values before the body sets the new ones.
IsolatedFolders::IsolatedFolders()
    : oldHome_(getEnv("HOME")),
      oldConfig_(getEnv("XDG_CONFIG_HOME")),
      oldData_(getEnv("XDG_DATA_HOME")),
      oldTmp_(getEnv("TMPDIR")) {
  for (const char* sub : {"home", "config", "tmp", "program/Indstillinger"})
    platform::ensureFolder(dir_.file(sub));
  ::setenv("HOME", home().c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", dir_.file("config").c_str(), 1);
  // The desktop's data folder of a user who never set one.
  ::setenv("XDG_DATA_HOME", (home() + "/.local/share").c_str(), 1);
  ::setenv("TMPDIR", dir_.file("tmp").c_str(), 1);
  platform::setProgramFolderOverride(program());
}

IsolatedFolders::~IsolatedFolders() {
  platform::setProgramFolderOverride("");
  restoreEnv("HOME", oldHome_);
  restoreEnv("XDG_CONFIG_HOME", oldConfig_);
  restoreEnv("XDG_DATA_HOME", oldData_);
  restoreEnv("TMPDIR", oldTmp_);
}

}  // namespace quarel::testing
