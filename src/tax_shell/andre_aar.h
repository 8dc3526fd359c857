#pragma once
// The tax modules of the other income years (2012, 2013, 2015, 2016) that are installed beside this
// one, the menu texts that reach them, and the argument vector that hands them the open customer.

#include <string>
#include <string_view>
#include <vector>

#include "tax_shell/hovedvindue.h"

namespace quarel::tax_shell {

inline constexpr const char* kAndreAar[] = {"2012", "2013", "2015", "2016"};

// The caption without its first "&".
std::string FjernAmpersand(std::string_view tekst);
// The 1-based position of the first character of tekst that is not among brugte and is not " ", "." or
// ":"; 0 when there is none. Case counts.
std::size_t FoersteLedigeBogstav(std::string_view tekst, std::string_view brugte);

// The installed programs in the order of the years: "QuarelSkat<Y>" in the folder of [ProgramInfo]
// "InstalledIn" of "Quarel:Zori <Y> Skattemodul" (or [ExePath] "InstalledIn" of "QuarelSkat<Y>.INI" in
// the Windows folder), each with its menu text and its access letter.
std::vector<AndetAarsProgram> FindAndreAarsProgrammer();

// The year digit of a program name ("QuarelSkat2013" gives '3'), a blank when it names no tax module.
char ProgramAarsKode(std::string_view programNavn);

// The arguments for the other year's program: "/O=<initials>", then with a customer open
// "/K=<file name with the extension .<digit>D1>" and "/W=4", "/T=<firm, '_' for blanks>", "/R", "/I",
// "/0". The file name carries no folder: the other program looks in its own data folder.
std::vector<std::string> AndetAarsArgumenter(const std::string& initialer, const std::string& kundefilNavn,
                                             char aarsKode, const std::string& firma);

}  // namespace quarel::tax_shell
