#include "platform/application.h"

#include "platform/folders.h"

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

}  // namespace quarel::platform
