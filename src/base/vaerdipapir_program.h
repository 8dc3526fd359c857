#pragma once
// Where the outside securities program is installed, as its own installer recorded it. Nothing here
// starts or tests the program; the callers decide what to do with the path.

#include <string>
#include <string_view>

namespace quarel::base {

// The program file in the installation folder: "QuarelVP2014Konverter.exe" with konverter, else
// "QuarelVP2014.exe", after a "/" unless the folder already ends in "/" or "\". Empty for an empty folder.
std::string VaerdipapirProgramSti(std::string_view installeretI, bool konverter);

// The full path of the securities program from the installation folder in the key "InstalledIn" of
// section "ExePath" of "QuarelVP2014.ini" in the Windows folder; empty when it is not installed. Never
// fails: a missing or unreadable setting gives an empty path.
void FindVaerdipapirProgram(bool konverter, std::string& sti);

}  // namespace quarel::base
