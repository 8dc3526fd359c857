#pragma once
// A Danish desktop's locale (da_DK.UTF-8) for the tests, whatever locales the machine has: the build makes
// it into a folder of its own, which every test finds in QUAREL_TEST_LOCPATH.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quarel::testing {

// The variables that start a program as on a Danish desktop: LANG=da_DK.UTF-8 and LOCPATH naming the
// tests' Danish locale. A RunEnvironment takes them in its set, with LC_ALL and LANGUAGE in its unset.
std::vector<std::pair<std::string, std::string>> DanishDesktopVariables();

// The C library's numbers as a Danish desktop gives them to a program before it sets them back (a decimal
// comma), for the life of the object; the numbers of before afterwards.
class ScopedDanishCNumbers {
 public:
  ScopedDanishCNumbers();
  ~ScopedDanishCNumbers();
  ScopedDanishCNumbers(const ScopedDanishCNumbers&) = delete;
  ScopedDanishCNumbers& operator=(const ScopedDanishCNumbers&) = delete;

 private:
  std::string before_;
  std::optional<std::string> locpathBefore_;
};

}  // namespace quarel::testing
