#include "ui/core/help_page.h"

#include <filesystem>

#include "platform/folders.h"

namespace quarel::ui {

std::string HjaelpSide(const std::string &hjaelpMappe, int emne) {
  for (const char *endelse : {".html", ".htm"}) {
    const std::string side = platform::joinPath(hjaelpMappe, std::to_string(emne) + endelse);
    std::error_code fejl;
    if (std::filesystem::is_regular_file(side, fejl)) return side;
  }
  return {};
}

}  // namespace quarel::ui
