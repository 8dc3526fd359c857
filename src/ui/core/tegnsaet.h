#pragma once
// What a text field can take: the suite keeps its texts in the single-byte code page of its files
// (Windows-1252), so a character that code page has no byte for, or a control character, would be
// saved as "?" or not at all. Every text field refuses it, in the grids and in the entry fields alike. A text
// of several lines (a note, a file in the support editor) holds its line breaks and tabs too.

#include <string>
#include <string_view>

namespace quarel::ui {

// Whether a text field can store the character; flereLinjer: a field of several lines.
bool KanGemmes(char32_t tegn, bool flereLinjer = false);
// The number of characters of the UTF-8 text that a field cannot store.
std::size_t UgemmeligeTegn(std::string_view tekst, bool flereLinjer = false);
// The Danish refusal of the text, naming its first character that cannot be stored; empty when every
// character can.
std::string TegnsaetAfvisning(std::string_view tekst, bool flereLinjer = false);
// The Danish refusal of a text longer than its field's maks characters.
std::string LaengdeAfvisning(int maks);

}  // namespace quarel::ui
