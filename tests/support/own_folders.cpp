#include "support/own_folders.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/folders.h"

extern char** environ;

namespace quarel::testing {
namespace {

namespace fs = std::filesystem;

using Environment = std::map<std::string, std::string>;

constexpr mode_t kUmask = 022;

Environment CurrentEnvironment() {
  Environment env;
  for (char** v = environ; *v != nullptr; ++v) {
    const std::string_view var(*v);
    const auto eq = var.find('=');
    if (eq != std::string_view::npos) env.emplace(var.substr(0, eq), var.substr(eq + 1));
  }
  return env;
}

void RestoreEnvironment(const Environment& wanted) {
  for (const auto& [name, value] : CurrentEnvironment())
    if (!wanted.contains(name)) ::unsetenv(name.c_str());
  for (const auto& [name, value] : wanted) {
    const char* now = ::getenv(name.c_str());
    if (now == nullptr || value != now) ::setenv(name.c_str(), value.c_str(), 1);
  }
}

// Folders that another user may pass through: a test that opens a socket to another user's program
// opens only its own folders.
void MakeFolder(const std::string& path, mode_t mode) {
  if (::mkdir(path.c_str(), mode) != 0 && errno != EEXIST) throw std::runtime_error("cannot make " + path);
  ::chmod(path.c_str(), mode);
}

// The folders of one test (or of the program's environments) below root, and the variables that name them.
void EnterFolders(const std::string& root) {
  MakeFolder(root, 0755);
  static constexpr struct {
    const char* variable;
    const char* folder;
    mode_t mode;
  } kFolders[] = {{"HOME", "home", 0755},          {"XDG_CONFIG_HOME", "config", 0755},
                  {"XDG_CACHE_HOME", "cache", 0755}, {"XDG_DATA_HOME", "data", 0755},
                  {"XDG_STATE_HOME", "state", 0755}, {"XDG_RUNTIME_DIR", "run", 0700},
                  {"TMPDIR", "tmp", 0755}};
  for (const auto& f : kFolders) {
    const std::string path = root + "/" + f.folder;
    MakeFolder(path, f.mode);
    ::setenv(f.variable, path.c_str(), 1);
  }
}

// Removes the folder whatever a test left in it: folders it made unreadable are opened again first.
void RemoveFolder(const std::string& path) {
  std::error_code ec;
  if (fs::remove_all(path, ec) != static_cast<std::uintmax_t>(-1) && !ec) return;
  for (auto it = fs::recursive_directory_iterator(path, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    if (it->is_directory(ec) && !it->is_symlink(ec)) ::chmod(it->path().c_str(), 0700);
  ::chmod(path.c_str(), 0700);
  fs::remove_all(path, ec);
}

class OwnFolders : public ::testing::EmptyTestEventListener {
 public:
  void OnTestProgramStart(const ::testing::UnitTest&) override {
    // Directly below /tmp whatever TMPDIR says, and with short names: the programs refuse a path of
    // more than 80 characters and a socket's address holds 107 bytes, so a test's paths are as long on
    // every machine.
    std::string tmpl = "/tmp/q-XXXXXX";
    if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("no folder for the tests in /tmp");
    root_ = tmpl;
    ::chmod(root_.c_str(), 0755);
    ::umask(kUmask);
    EnterFolders(root_ + "/p");
    workingFolder_ = fs::current_path().string();
    programEnvironment_ = CurrentEnvironment();
  }

  void OnTestStart(const ::testing::TestInfo&) override {
    testFolder_ = root_ + "/" + std::to_string(++tests_);
    EnterFolders(testFolder_);
  }

  void OnTestEnd(const ::testing::TestInfo&) override {
    platform::setProgramFolderOverride("");
    RestoreEnvironment(programEnvironment_);
    ::umask(kUmask);
    std::error_code ec;
    if (fs::current_path(ec).string() != workingFolder_) fs::current_path(workingFolder_, ec);
    RemoveFolder(testFolder_);
  }

  void OnTestProgramEnd(const ::testing::UnitTest&) override { RemoveFolder(root_); }

 private:
  std::string root_, testFolder_, workingFolder_;
  Environment programEnvironment_;
  int tests_ = 0;
};

}  // namespace

void GiveEachTestItsOwnFolders() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new OwnFolders);
}

}  // namespace quarel::testing
