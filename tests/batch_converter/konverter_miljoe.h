#pragma once
// The batch converter installed as another system finds it: the built program linked into a program
// folder of its own, with the shipped settings and stand-ins for the two converter programs beside it,
// started as a separate process; and the customer files it converts.

#include <string>
#include <vector>

namespace quarel::testing {

// Lays the installation out in programMappe (created when missing): the program under its own name,
// the files of the settings folder indstillinger in "Indstillinger", and the stand-in script under the
// names of both converter programs.
void InstallerKonverter(const std::string& programMappe, const std::string& program, const std::string& standin,
                        const std::string& indstillinger);

struct ProgramKoersel {
  int kode = -1;           // the exit code; -1 when it did not end by itself in time
  std::string fejltekst;   // what it wrote to standard error
  long maksHukommelseKb = 0;  // the most memory it held at once (resident, in KiB)
};

// Starts the program with the arguments in the environment of this process, without any screen variable
// and with standard input closed, and waits at most maksSekunder for its end (then it is killed).
ProgramKoersel KoerProgram(const std::string& program, const std::vector<std::string>& argumenter, int maksSekunder);

// A single customer's file with master data, and with medSkat its tax data with an amount in field 0200;
// virk and pr set the business and accounting links, danskEjendom adds a property in Copenhagen (101).
void SkrivKonverterKundefil(const std::string& sti, bool medSkat, bool virk = false, bool pr = false,
                            bool danskEjendom = false);

}  // namespace quarel::testing
