#pragma once
// What a text field can take: the suite keeps its texts in the single-byte code page of its files
// (Windows-1252), so a character that code page has no byte for, or a control character, would be
// saved as "?" or not at all. Every text field refuses it, in the grids and in the entry fields alike.

#include <string>
#include <string_view>

namespace quarel::ui {

// Whether a text field can store the character.
bool KanGemmes(char32_t tegn);
// The number of characters of the UTF-8 text that a field cannot store.
std::size_t UgemmeligeTegn(std::string_view tekst);
// The Danish refusal of the text, naming its first character that cannot be stored; empty when every
// character can.
std::string TegnsaetAfvisning(std::string_view tekst);

}  // namespace quarel::ui
