#include "platform/application.h"

#include "platform/folders.h"

#include <cstdlib>

namespace quarel::platform {
namespace {
std::string g_title;
}

std::string applicationTitle() {
  if (!g_title.empty()) return g_title;
  const std::string exe = programPath();
  const std::string name = exe.substr(exe.rfind('/') + 1);
  return name.substr(0, name.rfind('.'));
}

void setApplicationTitle(const std::string& title) { g_title = title; }

bool hasDisplay() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* v = std::getenv(name);
    if (v != nullptr && *v != '\0') return true;
  }
  return false;
}

}  // namespace quarel::platform
