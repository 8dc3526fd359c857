/*
 * Checks texts character by character against what a field can store, with KanGemmes as the one
 * rule behind both the count and the refusal.
 */
#include "ui/core/tegnsaet.h"

#include "platform/codec.h"

namespace quarel::ui {
bool KanGemmes(char32_t tegn, bool flereLinjer) {
  // Line break (10) and tab (9) lie below the limit of 32, so they are let through first.
  if (flereLinjer && (tegn == U'\n' || tegn == U'\t')) return true;
  return platform::codePointToCp1252(tegn) >= 32;
}

std::size_t UgemmeligeTegn(std::string_view tekst, bool flereLinjer) {
  std::size_t n = 0;
  for (const char32_t c : platform::utf8ToCodePoints(tekst)) n += KanGemmes(c, flereLinjer) ? 0 : 1;
  return n;
}

std::string TegnsaetAfvisning(std::string_view tekst, bool flereLinjer) {
  for (const char32_t c : platform::utf8ToCodePoints(tekst)) {
    if (KanGemmes(c, flereLinjer)) continue;
    // Control characters get a text of their own, having no visible form to quote.
    if (c < 32) return "Feltet kan ikke indeholde styretegn.";
    std::string tegn;
    platform::utf8Append(tegn, c);
    return "Feltet kan ikke indeholde tegnet \"" + tegn +
           "\": programmet gemmer tekster i tegnsættet Windows-1252, som ikke har det.";
  }
  return {};
}

std::string LaengdeAfvisning(int maks) { return "Feltet kan højst indeholde " + std::to_string(maks) + " tegn."; }

}  // namespace quarel::ui
