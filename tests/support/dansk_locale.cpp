/*
 * Switches the C library's number format to the Danish one by pointing LOCPATH at the build's
 * locale folder before calling setlocale, and puts both back at the end of the object's life. Both
 * are state of the whole process, so other threads see the change too.
 */
#include "support/dansk_locale.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <clocale>
#include <filesystem>

namespace quarel::testing {

namespace {

std::string LocaleFolder() {
  // A missing folder is recorded as a test failure but does not stop the caller, which goes on
  // with the string returned here.
  const char* folder = ::getenv("QUAREL_TEST_LOCPATH");
  EXPECT_TRUE(folder != nullptr && std::filesystem::exists(std::string(folder) + "/da_DK.UTF-8/LC_NUMERIC"))
      << "the build's Danish locale is missing (QUAREL_TEST_LOCPATH=" << (folder != nullptr ? folder : "") << ")";
  return folder != nullptr ? folder : "";
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DanishDesktopVariables() {
  return {{"LANG", "da_DK.UTF-8"}, {"LOCPATH", LocaleFolder()}};
}

// A null locale only asks for the current one. The answer is copied, since a later setlocale may
// overwrite the string it points to.
ScopedDanishCNumbers::ScopedDanishCNumbers() : before_(std::setlocale(LC_NUMERIC, nullptr)) {
  if (const char* old = ::getenv("LOCPATH")) locpathBefore_ = old;
  // glibc reads LOCPATH at each call; the folder holds the Danish locale alone, and "C" needs none.
  const std::string folder = LocaleFolder();
  ::setenv("LOCPATH", folder.c_str(), 1);
  EXPECT_NE(std::setlocale(LC_NUMERIC, "da_DK.UTF-8"), nullptr) << "no Danish locale in " << folder;
  EXPECT_STREQ(std::localeconv()->decimal_point, ",");
}

ScopedDanishCNumbers::~ScopedDanishCNumbers() {
  std::setlocale(LC_NUMERIC, before_.c_str());
  if (locpathBefore_)
    ::setenv("LOCPATH", locpathBefore_->c_str(), 1);
  else
    ::unsetenv("LOCPATH");
}

}  // namespace quarel::testing
