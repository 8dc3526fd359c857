#pragma once
// Path-name routines on texts that hold Windows paths (backslash, drive letters). Text only: nothing
// here touches the file system.

#include <string>
#include <string_view>

namespace quarel::base {

// The part after the last "\" or ":".
std::string FileNameOnly(std::string_view p);

// The text after the last "." without the dot; empty when there is no "." or a "\" follows it.
std::string FileExtOnly(std::string_view p);

// The part before the last "\" or ":". The ":" of a drive is kept, and so is a "\" right after one
// (C:\Data\x.4D1 gives C:\Data, C:\x.4D1 gives C:\, C:x gives C:); a delimiter in the first position
// gives that one character; no delimiter gives an empty text.
std::string PathOnly(std::string_view p);

// A trailing "\" added: empty stays empty, a drive such as X: gets one, other texts of one or two
// characters stay as they are, and so does a text already ending in "\".
std::string AddBackslash(std::string_view p);

// One trailing "\" removed.
std::string StripBackslash(std::string_view p);

// Blanks trimmed, then one trailing "\" removed (also from a drive root).
std::string TrimAndStripBackslash(std::string_view p);

// One trailing "\" removed, except from a drive root such as C:\.
std::string RemoveTrailingBackslash(std::string_view p);

}  // namespace quarel::base
