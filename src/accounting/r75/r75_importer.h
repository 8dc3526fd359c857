#pragma once
// One R75 import for one person of the open customer: the outside viewer fetches the person's data
// (through the tax module's viewer call, with the accounting module's folder and files), its result is
// read and stored in the accounting data. When the viewer gave nothing, the installed sample result
// "R75Viewer/resultat.pr.xml" is imported only when the user says so.

#include <functional>
#include <string>

#include "accounting/calc/context.h"
#include "accounting/r75/r75_import.h"
#include "accounting/r75/r75_resultat.h"
#include "base/exceptions.h"

namespace quarel::accounting::r75 {

// A mapping or field file of the installation that is missing or of another kind.
class MissingR75SettingFileException : public base::Exception {
 public:
  using base::Exception::Exception;
};

// False when the shared settings file has Server=Test in section [R75].
bool R75Produktion(const std::string& faellesIni);

class TR75Importer {
 public:
  explicit TR75Importer(TAcctContext& k) : k_(k) {}

  // Relative to the program folder.
  std::string Felter = "Indstillinger/R75PRFelter.xml";
  std::string Mapping = "Indstillinger/R75PRMapping.xml";
  std::string Year = "2014";
  std::string ProduktKode = "PR2014";  // the viewer's folder of the program below the person's folder

  // Checks and reads the installation's mapping and field files; raises MissingR75SettingFileException.
  void SetProgramFolder(const std::string& folder);
  void SetBrugerMappe(const std::string& mappe) { brugerMappe_ = mappe; }
  void SetProduction(bool production) { production_ = production; }
  // The shell's hook: called with true before the viewer starts (the owner hides and disables itself)
  // and with false after it ended.
  std::function<void(bool)> EjerVenter;

  // Fetches and stores the person's data; true when something was stored. The CPR number must be ten
  // digits; the SE number goes to the viewer when it is a valid one.
  bool Execute(int person, const std::string& cpr, const std::string& seNummer);
  // Stores a result file; false (nothing changed) when it is unreadable or no R75 result.
  bool ImporterFil(int person, const std::string& fil);

  std::string ProgramPath(const std::string& relativ) const { return programMappe_ + "/" + relativ; }
  std::string FallbackFil() const { return ProgramPath("R75Viewer/resultat.pr.xml"); }

 private:
  TAcctContext& k_;
  std::string programMappe_;
  std::string brugerMappe_;
  bool production_ = true;
  TFeltDokument felter_;
};

}  // namespace quarel::accounting::r75
