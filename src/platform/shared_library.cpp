/*
 * Keeps one dlopen handle; a failed open or symbol puts its reason in error_, which the next open
 * clears and a successful symbol leaves standing.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>

namespace quarel::platform {

namespace {

// dlerror hands out its message once, so the text is copied here; the fallback covers a null.
std::string LoaderError(const char* fallback) {
  const char* text = dlerror();
  return text ? std::string(text) : std::string(fallback);
}

}  // namespace

bool SharedLibrary::open(const std::string& path) {
  close();
  error_.clear();
  // A bare name would send dlopen along the search path; only a path names one file.
  if (path.find('/') == std::string::npos) {
    error_ = path + ": not a path";
    return false;
  }
  // Drops a message left by an earlier call, so LoaderError tells of this dlopen.
  dlerror();
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) error_ = LoaderError("cannot be loaded");
  return handle_ != nullptr;
}

void* SharedLibrary::symbol(const char* name) {
  if (!handle_) {
    error_ = std::string(name) + ": no library loaded";
    return nullptr;
  }
  dlerror();
  void* address = dlsym(handle_, name);
  if (!address) error_ = LoaderError("undefined symbol");
  return address;
}

void SharedLibrary::close() {
  if (!handle_) return;
  dlclose(handle_);
  handle_ = nullptr;
}

}  // namespace quarel::platform
