#pragma once
// The folders the programs work in. Paths use "/"; none of them has a trailing slash.

#include <string>
#include <string_view>

namespace quarel::platform {

// Folder of the running executable (the build lays "Indstillinger" and the shipped data out beside it).
std::string programFolder();
// Full path of the running executable.
std::string programPath();
// "Indstillinger" beside the programs: the shared settings and the local-machine registry root.
std::string settingsFolder();
// Per-user folder that stands in for the Windows folder (per-program ini files, current-user registry):
// $XDG_CONFIG_HOME/quarel, by default ~/.config/quarel.
std::string windowsFolder();
// The user profile: $HOME.
std::string userProfileFolder();
// $TMPDIR or /tmp.
std::string tempFolder();
// Default root of the data and archive folders: $HOME/Quarel.
std::string defaultDataRoot();

// Overrides for tests and for an installation laid out elsewhere; an empty text restores the default.
void setProgramFolderOverride(const std::string& folder);

// A path as it exists on disk: the exact name when it exists, otherwise each missing component looked
// up case-insensitively (ASCII and Latin-1 letters) with one read of its folder, whose names are kept
// for the next look-up while the folder stays unchanged. Gives the path unchanged when nothing matches.
std::string resolvePathCase(const std::string& path);

// File names compare without regard to case (ASCII and Latin-1 letters), as on the original platform.
bool sameNameIgnoringCase(std::string_view a, std::string_view b);
// One character of a file name folded for such a comparison.
char32_t foldNameChar(char32_t c);

// Creates the folder and its parents, those it makes with mode (less the umask); true when it exists
// afterwards. A link to a folder counts as one: data folders may lie elsewhere. Folders made for
// customer files get 0700.
bool ensureFolder(const std::string& folder, unsigned mode = 0777);

// A folder of the user's own settings or files ($XDG_CONFIG_HOME/quarel, ~/.quarel/help, the desktop's
// folders): made with mode when missing (its missing parents as ensureFolder makes them); true when the
// folder itself is a folder, checked without following a link, so that a link or a file in its place is
// no folder.
bool ensureOwnFolder(const std::string& folder, unsigned mode = 0700);

// Makes the folder (not its parents) one of this user's that only this user can enter: created with mode
// 0700 when missing, an existing one tightened to it. 0 when done, else why not: an errno value, ENOTDIR
// for a link or a file in its place, EPERM for a folder of another user.
int makePrivateFolder(const std::string& folder);
// The same for the folder and each of its missing parents; true when done.
bool ensurePrivateFolderTree(const std::string& folder);

// Joins a folder and a name with one "/".
std::string joinPath(const std::string& folder, const std::string& name);

}  // namespace quarel::platform
