#pragma once
// Case-insensitive comparison of names the way the Windows file system, registry and ini files compare
// them: letters of ASCII and of the Windows-1252 range fold to one case, nothing else changes. Danish
// collation and upper case for the user belong to the base library (ICU); this is only for names.

#include <string>
#include <string_view>

namespace quarel::platform {

// The lower-case partner of a letter that has one in Windows-1252; other code points unchanged.
char32_t foldCase(char32_t cp);

// The text with every letter folded; folding never changes the byte length of a character.
std::string foldCase(std::string_view text);

bool equalsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace quarel::platform
