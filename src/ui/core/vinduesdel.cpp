#include "ui/core/vinduesdel.h"

#include <cstdio>

#include "platform/folders.h"
#include "platform/shared_library.h"

namespace quarel::ui {

std::string NeedsScreenText(const std::string& program, const std::string& reason) {
  return program + " skal startes fra et skrivebord: " + reason + ".";
}

int KoerVinduesdel(const std::string& delNavn, int argc, char** argv, const std::string& programNavn, int fejlkode) {
  const std::string sti = platform::joinPath(platform::programFolder(), delNavn);
  // The part stays loaded until the process ends: the window libraries it brought may still hold its
  // objects while the process exits.
  static platform::SharedLibrary* const del = new platform::SharedLibrary();
  void* indgang = del->open(sti) ? del->symbol(kVinduesprogramIndgang) : nullptr;
  if (indgang == nullptr) {
    std::fprintf(stderr, "%s: vinduesdelen %s kan ikke indlæses (%s).\n", programNavn.c_str(), sti.c_str(),
                 del->errorText().c_str());
    return fejlkode;
  }
  return reinterpret_cast<VinduesprogramIndgang>(indgang)(argc, argv, programNavn.c_str());
}

}  // namespace quarel::ui
