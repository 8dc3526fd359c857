#pragma once
// The program's entry in the user's menu of programs: a desktop launcher "Quarel Zori 2014" in the
// user's applications folder ($XDG_DATA_HOME/applications, by default ~/.local/share/applications),
// offered once on the first start.

#include <string>

namespace quarel::tax_shell {

inline constexpr const char* kGenvejNavn = "Quarel Zori 2014";

// The user's data folder of the freedesktop.org rules: $XDG_DATA_HOME, by default ~/.local/share.
std::string BrugerDataMappe();
// The user's menu of programs: $XDG_DATA_HOME/applications, by default ~/.local/share/applications.
std::string HentStartmenuMappe();
// The launcher file of the user.
std::string GenvejFil();
// Whether the user has the launcher.
bool GenvejFindes();
// Writes the launcher for the program (its full path) started in folder; false when it cannot.
bool OpretGenvej(const std::string& program, const std::string& mappe);

// The launcher's text. The program's path is one quoted argument of the Exec line as the freedesktop.org
// Desktop Entry rules quote it, so no character of the path can add an argument or a field code.
std::string GenvejTekst(const std::string& program, const std::string& mappe);
// A string value of a desktop entry: line breaks and backslashes escaped.
std::string StrengVaerdi(const std::string& s);
// A path as one quoted argument of an Exec line, escaped for a string value.
std::string ExecArgument(const std::string& sti);

// The setting "AskForShortCutCreation" of "ProgramInfo" (default on), and writing it off.
bool SpoergOmGenvej();
void SpoergIkkeOmGenvej();

}  // namespace quarel::tax_shell
