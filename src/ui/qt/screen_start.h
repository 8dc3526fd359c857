#pragma once
// The start of a program that shows windows: its application is made with a guard, so that a screen the
// window library cannot open ends the program with the program's own exit code and a Danish message on
// standard error, not with the library's English text and an abort.

#include <memory>
#include <string>

#include "ui/qt/application.h"

namespace quarel::ui {

// The message of a program that needs a screen and has none: "<program> skal startes fra et skrivebord:
// <reason>."
std::string NeedsScreenText(const std::string& program, const std::string& reason);

// Makes the application. When the platform cannot be opened, program and NeedsScreenText go to standard
// error and the process ends with exitCode. The platform's own warnings while it opens are passed on only
// when it opened.
std::unique_ptr<QuarelApplication> StartApplication(int& argc, char** argv, const std::string& program, int exitCode);

}  // namespace quarel::ui
