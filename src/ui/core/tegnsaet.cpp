#include "ui/core/tegnsaet.h"

#include "platform/codec.h"

namespace quarel::ui {
bool KanGemmes(char32_t tegn) { return platform::codePointToCp1252(tegn) >= 32; }

std::size_t UgemmeligeTegn(std::string_view tekst) {
  std::size_t n = 0;
  for (const char32_t c : platform::utf8ToCodePoints(tekst)) n += KanGemmes(c) ? 0 : 1;
  return n;
}

std::string TegnsaetAfvisning(std::string_view tekst) {
  for (const char32_t c : platform::utf8ToCodePoints(tekst)) {
    if (KanGemmes(c)) continue;
    if (c < 32) return "Feltet kan ikke indeholde styretegn.";
    std::string tegn;
    platform::utf8Append(tegn, c);
    return "Feltet kan ikke indeholde tegnet \"" + tegn +
           "\": programmet gemmer tekster i tegnsættet Windows-1252, som ikke har det.";
  }
  return {};
}

}  // namespace quarel::ui
