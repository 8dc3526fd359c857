#pragma once
// Electronic filing of one person's return through the outside filing program "SAPro/SAPro" of the
// program folder. The main window writes the customer's XML export into the data file first; the filing
// program reads it with the layout file, files the return and reports to the user itself. The start and
// its outcome are appended to "Log.txt" of the user's "SAPro" folder.

#include <string>

namespace quarel::tax_exchange {

class TSAProExporter {
 public:
  // The user's folder (the settings folder of the user, where the log lies) and the program folder.
  TSAProExporter(const std::string& brugerMappe, const std::string& programMappe);

  // Starts the filing program for person 1 or 2 and waits for it. False, logged and shown to the user
  // when it could not be started.
  bool Export(int person);

  // Set by the caller before Export.
  bool Production = true;
  bool TestMsg = false;
  std::string DataPath;       // the customer's XML export for the person
  std::string Cpr;            // the person's CPR number, ten digits
  std::string FirmaSEnummer;  // the firm's SE number as the firm details hold it

  std::string ProgramSti() const { return programMappe_ + "/SAPro/SAPro"; }
  std::string LayoutPath() const { return programMappe_ + "/Indstillinger/SAProLayout.xml"; }
  std::string LogMappe() const { return brugerMappe_ + "/SAPro"; }
  std::string LogPath() const;

 private:
  std::string brugerMappe_;
  std::string programMappe_;
};

// The filing's log "SAPro/Log.txt" in the user's folder: what the filing appends to and the main window's
// command shows.
std::string SAProLogFil(const std::string& brugerMappe);

// The data file of the customer file's export: "SAPro/<customer file name>.xml" in the user's folder.
std::string SAProDataFil(const std::string& brugerMappe, const std::string& kundeFil);

}  // namespace quarel::tax_exchange
