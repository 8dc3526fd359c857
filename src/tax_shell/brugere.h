#pragma once
// The operators of the tax module: their initials and names in the operator file "BRUGERID.DAT" of the
// system folder, the login at start and the user list's changes. Initials are a label of the user's own
// account, no access control: there are no passwords.
//
// Every change of the operator file is one locked read-modify-replace, so workstations adding or
// removing operators at the same time keep each other's changes; a change that cannot be written is
// reported ("Brugerlisten kunne ikke gemmes.") and counts as not made.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "customer_data/prvd_small_blocks.h"

namespace quarel::tax_shell {

inline constexpr const char* kBrugerFil = "BRUGERID.DAT";
inline constexpr const char* kBrugerlisteIkkeGemt = "Brugerlisten kunne ikke gemmes.";

struct Operatoer {
  std::string Initialer;
  std::string Navn;
  bool operator==(const Operatoer&) const = default;
};

// The operator file of the system folder.
std::string BrugerFil();
// The operators in the file's order; none when the file is missing or empty, and none when it cannot be read
// (damaged, a newer program's, not a file), which is told once a run, naming the file and what to do.
std::vector<Operatoer> LaesOperatoerer(const std::string& fil);
// Applies aendring to the file's list under the file's lock (an empty list when the file is missing or
// empty) and writes the result when aendring answers true. False when the file could not be read or
// written (the message shown; the file unchanged) and when aendring answered false.
bool OpdaterOperatoerer(const std::string& fil, const std::function<bool(customer_data::TPrvdOprListObj&)>& aendring);

// The login dialog's start: the current initials, else the stored "Initialer"; "Gem initialer" ticked
// when initials are stored.
struct LogonStart {
  std::string Initialer;
  bool Gem = false;
};
LogonStart ForberedLogon(const std::string& aktuelle);

enum class LogonUdfald { Ok, TommeInitialer, Afvist };
// Checks the typed initials against the operator file (creating an empty file when it is missing); an
// unknown operator is created when the user agrees and opretBruger (the user dialog) answers a name. An
// operator file that cannot be read locks nobody out: it is told, and the initials log in without a name.
// On Ok the operator is current (aktuel), "Initialer" is stored when gem, and "ProgramValgIdx" is 0.
LogonUdfald KontrollerBruger(const std::string& initialer, bool gem,
                             const std::function<std::optional<std::string>(const std::string&)>& opretBruger,
                             Operatoer& aktuel);

// The user list's commands. Each reads the file afresh and answers true when the file changed.
bool SletBruger(const std::string& initialer, const Operatoer& aktuel);
// nytNavn is the user dialog: the name typed for the operator's present name, nothing when cancelled.
bool RetBruger(const std::string& initialer, Operatoer& aktuel,
               const std::function<std::optional<std::string>(const Operatoer&)>& nytNavn);

}  // namespace quarel::tax_shell
