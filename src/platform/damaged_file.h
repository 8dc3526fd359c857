#pragma once
// A damaged file that the program cannot use is never deleted and never written over unseen: a copy of it
// is kept beside it, under its name followed by ".beskadiget" (".beskadiget-2", "-3" ... when that name is
// taken), with the file's permissions, so that the program can go on without it and whoever mends it
// finds it. The user is told once a run, however often the program meets the file.

#include <string>

#include "platform/user_interaction.h"

namespace quarel::platform {

// Keeps the copy; the file itself stays. Answers the copy's name, empty when none could be made; failure,
// when given, then holds why, as a Windows-style code (oserror).
std::string keepDamagedCopy(const std::string& path, int* failure = nullptr);
// Keeps the copy and then removes the file, so that its name is free for a new one. Answers the copy's
// name, empty when the file could not be set aside (it then stays where it is).
std::string moveDamagedFileAside(const std::string& path);

// Moves a file that cannot be read at all (no read permission) out of the way, under the name its copy
// would have, as it is: its bytes and permissions are not touched, and nothing that stands under the new
// name is replaced. Answers the new name, empty when it could not be moved (it then stays where it is).
std::string moveUnreadableFileAside(const std::string& path);

// Shows text the first time the program meets the file in this run; false, and nothing shown, after that.
bool tellOncePerFile(const std::string& path, MessageKind kind, const std::string& text);

}  // namespace quarel::platform
