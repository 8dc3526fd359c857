#pragma once
// Paths written the Windows way (in settings, ini files and fixed texts) mapped onto the folders of this
// system. Every place that takes such a path from a setting passes it through here.

#include <string>

namespace quarel::platform {

// Maps a Windows-style path to a path of this system:
//  - backslashes become slashes;
//  - a drive path "X:\..." lies below the data root, in a folder named by the upper-case drive letter
//    ("C:\Kunder" is <data root>/C/Kunder), except "X:\WINDOWS\...", which is the Windows folder;
//  - "~" and "~\..." are the user's profile folder;
//  - a relative path is taken from the program folder, the folder the programs start in;
//  - a path of this system ("/...") stays as it is; an empty text stays empty.
// The result is looked up case-insensitively where the exact name does not exist.
std::string mapWindowsPath(const std::string& path);

}  // namespace quarel::platform
