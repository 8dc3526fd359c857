#pragma once
// Small file and folder tests and helpers on names. Names are matched case-insensitively where the exact
// spelling does not exist, as on the platform the suite's files come from.

#include <cstdint>
#include <string>
#include <vector>

namespace quarel::base {

// Erases a file; false when that fails (also while another open holds it).
bool EraseFileOk(const std::string& name);
// True for an existing folder.
bool IsDirectory(const std::string& name);
// True when the folder exists or one folder level could be created; false when the name is a file.
bool MakeDirOk(const std::string& name);
// True when nothing of that name exists or the (empty) folder could be removed; false for a file.
bool RemoveDirOk(const std::string& name);
// True when the test file "$A$B$C$D.TMP" could be created in the folder; it is erased again.
bool CanWriteToDir(const std::string& folder);
// Whether the sub-folder of the folder can be used for writing: an existing sub-folder must take a test
// file; a missing one must be creatable (it is removed again). For a missing folder, the nearest existing
// folder above it must take a test file; a network path "//server/share/..." needs its share root.
bool TestFolderWritable(const std::string& folder, const std::string& subFolder);
// True when both names lead to the same full path (compared without regard to case) or the same file.
bool SameFile(const std::string& a, const std::string& b);
// Always false: there are no drive letters here. The free-space guard of a copy asks the destination's
// own file system instead.
bool IsNetworkDrive(char drive);
// 1 for "A" .. 26 for "Z" (either case), 0 for anything else.
int DriveNumber(char c);
// The file's modification time in local time as a packed DOS date and time (date in the high word:
// years since 1980 << 9 | month << 5 | day; time in the low word: hour << 11 | minute << 5 | seconds / 2).
// 0 when the file does not exist or its date lies outside 1980-2107.
std::uint32_t FileAgeOf(const std::string& name);

// True when the file name matches the mask: "*" any run (also empty), "?" exactly one character,
// without regard to case; "*.*" matches every name.
bool FileNameMatches(const std::string& name, const std::string& mask);

// Erases every plain file of the folder whose name matches the mask.
void DeleteFiles(const std::string& folder, const std::string& mask);

// One entry of a folder: its name, and whether it is a folder (a link counts as what it leads to).
struct FolderEntry {
  std::string name;
  bool isFolder = false;
};
// The entries of the folder other than "." and "..", in the order FindFiles gives them; none for a folder
// that cannot be read. One reading of the folder, for a caller that sorts its entries itself.
std::vector<FolderEntry> FolderEntries(const std::string& folder);

// The first of the spellings of a name under which an entry other than a folder stands in the folder, or
// empty. Unlike the tests above it never reads the folder: a caller that probes a few names in a folder of
// thousands gives the spellings the files may have.
std::string ExistingSpelling(const std::string& folder, const std::vector<std::string>& spellings);

// Adds the entries of the folder that match the mask to list, in name order ("." and ".." never): bare
// names, or folder + "/" + name with fullPath. With inSubFolders the entries are taken from each
// sub-folder of the folder instead (full path: folder/sub-folder/name). With firstOnly only the first is
// added, and nothing at all when the list already has entries.
void FindFiles(const std::string& folder, const std::string& mask, bool firstOnly, bool fullPath,
               bool inSubFolders, std::vector<std::string>& list);

// As FindFiles with full paths, for the names that begin with stem (without regard to case): each folder
// is read once, and only its matches are put in name order, so that looking up one customer's files in a
// folder of tens of thousands costs a reading of it, not a sort.
void FindFilesOfStem(const std::string& folder, const std::string& stem, const std::string& mask, bool inSubFolders,
                     std::vector<std::string>& list);

}  // namespace quarel::base
