#pragma once
// The windows of a program whose runs without a user must not load the window libraries (the converters'
// runs, the modules' export runs): they lie in a part of their own beside the program, loaded by its full
// path only when a window is to be shown. The part carries its own copies of the code it uses and shares
// nothing with the program but the process and the command line, so the part runs the program whole.

#include <functional>
#include <string>

namespace quarel::ui {

// The entry point every window part exports: extern "C" int QuarelVinduesprogram(int argc, char** argv,
// const char* programNavn), which runs the program with its windows and answers its exit code.
inline constexpr const char* kVinduesprogramIndgang = "QuarelVinduesprogram";
using VinduesprogramIndgang = int (*)(int argc, char** argv, const char* programNavn);

// A program with its windows, past its runs without a user: the application, the start-up and the event
// loop, in the program itself or in its window part; answers the exit code.
using Vinduesprogram = std::function<int(int argc, char** argv, const std::string& programNavn)>;

// The message of a program that needs a screen and has none: "<program> skal startes fra et skrivebord:
// <reason>."
std::string NeedsScreenText(const std::string& program, const std::string& reason);

// Loads the part delNavn from the program folder and runs its program. When the part cannot be loaded,
// the reason goes to standard error and the answer is fejlkode.
int KoerVinduesdel(const std::string& delNavn, int argc, char** argv, const std::string& programNavn, int fejlkode);

}  // namespace quarel::ui
