#pragma once
// The running program's title, as the window library's application title: the key of its own settings
// and the caption of its message boxes. The program's file name until the program sets its own.

#include <string>

namespace quarel::platform {

std::string applicationTitle();
// An empty title restores the default.
void setApplicationTitle(const std::string& title);

// A screen to open on: Qt stops a program with an English message of its own when there is none.
bool hasDisplay();

}  // namespace quarel::platform
