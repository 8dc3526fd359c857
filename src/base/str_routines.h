#pragma once
// Small text and file-name routines of the accounting module that every program shares: cutting a text at
// a separator, padding sort keys, dropping tiny amounts, finding a character, checking and completing
// user-typed file names, and the temporary folder and files. Folder names are separated by "\" as the
// programs write them, or by "/" as Linux does.

#include <cstdint>
#include <string>
#include <string_view>

namespace quarel::base {

// head := the part of s before the first sep (all of s when sep does not occur or is empty); s := the
// part after it (empty when sep does not occur).
void CutFirst(std::string& s, std::string_view sep, std::string& head);

// Blanks in front of s up to n characters; s unchanged when it has n characters or more.
std::string PadLeft(std::string_view s, int n);

// ZeroIfTiny for use as a callback: 0 when -0.001 < x < 0.001, otherwise x.
double ZeroIfTinyStd(double x);

// True, and pos := the 0-based offset of the first ch in the null-terminated text p; false (pos
// unchanged) when p holds none. With ch the null character, pos becomes the length of the text.
bool CharPos(const char* p, char ch, std::int32_t& pos);

// True when name is usable as a file name: not empty; none of < > | + ? * , and no two backslashes in a
// row; a drive before the first ":" of at most two characters starting with a letter, or none; and a
// name without its extension that is not empty once the folders are cut off.
bool IsValidFileName(std::string_view name);

// fileName with its extension replaced by ext (given without the dot), or ".ext" appended when it has
// none. A dot followed by a folder separator starts no extension; a name that ends in a dot gets ext
// directly; an empty name stays empty.
std::string ForceFileExt(std::string_view fileName, std::string_view ext);

// The temporary folder with a trailing "/".
std::string GetTempDir();

// Creates a new empty file "QV_XXXXXX.tmp" (six characters chosen by the system, mode 0600) in the
// temporary folder and answers its full name; the empty text when none could be made.
std::string NewTempFileName();

// There are no short 8.3 names on Linux: the path itself.
std::string GetShortPath(const std::string& path);

// path with the Program Files placeholder (the local machine's value "PROGRAMFILESPATH" under
// "SOFTWARE\MICROSOFT\WINDOWS\CURRENTVERSION") replaced by the folder in "PROGRAMFILESDIR" (removed when
// that value is missing). path unchanged when the placeholder is not set, does not occur, or on any error.
std::string ReplaceProgramFilesPath(const std::string& path);

}  // namespace quarel::base
