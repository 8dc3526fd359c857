#pragma once
// What the R75 import and the electronic filing share in starting an outside program: the program in the
// program folder, the owner-only folders of the user, the firm's SE number, the CPR number masked in the
// logs, and the start itself by argument vector, the caller's event loop running meanwhile.

#include <string>
#include <vector>

namespace quarel::tax_exchange {

// The time text of a start, "yyyymmdd-hhnnss".
std::string TidTekst();

// The folder made this user's alone: created with mode 0700 (missing parents likewise), an existing one
// tightened to it. It holds customers' data with CPR numbers.
bool OpretBrugerMappe(const std::string& mappe);

// The firm's SE number trimmed, when it is exactly 8 characters and not "00000000"; empty otherwise.
std::string GyldigtSENummer(const std::string& seNummer);

// The command line as the log shows it: the arguments joined by blanks, quoted where the outside program
// expects quotes, and the CPR number (the argument after "-cpr"), wherever it stands, as its six
// birth-date digits and "XXXX".
std::string LogKommandolinje(const std::vector<std::string>& argv, const std::vector<bool>& citeret);

// Starts argv[0] with the rest and waits for its end; false when argv[0] is no existing executable file
// or it could not be started.
bool StartOgVent(const std::vector<std::string>& argv);

}  // namespace quarel::tax_exchange
