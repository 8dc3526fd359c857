#pragma once
// Facts about files and file systems that the file routines of the suite ask for: free space, whether a
// folder lies on a network file system, whether two names are one file, and a file's modification time.
// A path that does not exist yet is answered for the nearest existing folder above it.

#include <cstdint>
#include <string>

namespace quarel::platform {

// Bytes free to an ordinary user on the file system that holds path; -1 when it cannot be told.
std::int64_t freeDiskSpace(const std::string& path);

// True when path lies on a network file system (NFS, SMB/CIFS).
bool isNetworkFileSystem(const std::string& path);

// True when both names exist and are the same file (links included).
bool sameFileOnDisk(const std::string& a, const std::string& b);

// Modification time in seconds since the epoch; -1 when the file does not exist.
std::int64_t fileModificationTime(const std::string& path);

// Why a file that is to be read cannot be, in Danish, after the name: "eksisterer ikke", "er en mappe", "er
// ikke en almindelig fil", "kan ikke læses (ingen adgang)", "er en henvisning til en fil, der ikke findes";
// empty when it is a regular file this user can read.
std::string unreadableFileReason(const std::string& path);

// True when path names a file (a link is not followed) whose owner is another user.
bool ownedByAnotherUser(const std::string& path);

// The absolute form of a path, with "." and ".." and symbolic links of its existing part resolved.
std::string fullPathName(const std::string& path);

}  // namespace quarel::platform
