#pragma once
// What the tax module's sibling programs (the business module, the accounting module) read at their start
// alike: the command line the tax module writes, the start-mode and version gates, the installation's
// folders and the firm's details, and the exit codes every sibling ends with.

#include <string>
#include <string_view>
#include <vector>

namespace quarel::customer_data {

// 0 it ran (an export: its file complete), 18 it refused its start, 1 any other failure.
inline constexpr int kModulKoerte = 0;
inline constexpr int kModulFejlede = 1;
inline constexpr int kModulAfvist = 18;

// The command line as a sibling reads it.
struct ModulKommandolinje {
  int StartTilstand = 0;    // the number after "/W=", 0 when absent or not a number
  std::string Operatoer;    // "/O=", at most 3 characters
  std::string Kundemappe;   // "/K=": the folder, unchanged
  std::string Kundefil;     // "/K=": the file name with every "|" a blank
  std::string MinVersion;   // "/M="
  std::string MaxVersion;   // "/X="
  std::string Resultatfil;  // "/Q=": the export's result file; export mode exactly when not empty
  std::string Firmanavn;    // "/T=", "_" turned into blanks
  bool ErEksport() const { return !Resultatfil.empty(); }
};
// Reads argv (argv[0] the program) with the suite's parser (LaesKommandolinje).
ModulKommandolinje LaesModulKommandolinje(const std::vector<std::string>& argv);

// The two gates in order: start mode 4, then the own version within "/M=" .. "/X=" (missing versions lie
// in no window). Empty when the start may go on, else the message that refuses it: startTekst, or
// versionTekst with the window's two texts.
std::string KontrollerModulStart(const ModulKommandolinje& k, std::string_view version, const std::string& startTekst,
                                 std::string (*versionTekst)(std::string_view, std::string_view));

// The installation's folders and the firm's details.
struct ModulOpsaetning {
  std::string Indstillinger;  // "Indstillinger" beside the program
  std::string SystemMappe;    // [PathSetting] of Quarel.INI
  std::string DataMappe;
  std::string ArkivMappe;
  std::string AktuelDataMappe;   // the data folder + "/<year>", or the "/K=" folder
  std::string AktuelArkivMappe;  // the archive folder + "/<year>", empty without an archive
  std::string FirmaNavn;         // "/T="
  std::string FirmaAdr1, FirmaAdr2, FirmaTlf, FirmaFax, FirmaSEnummer, FirmaEMail;
};
// Reads the settings for the income year aar. A missing system folder raises base::Exception with the
// message that ends the program.
ModulOpsaetning IndlaesModulOpsaetning(const ModulKommandolinje& k, std::string_view aar);

// The customer list is in use: [Kundeliste] of the installation's "Quarel.INI" lets the user choose
// ("VaelgBrugKundeliste", default on: the shared setting "BrugKundeliste"), else its own key; on when
// missing.
bool BrugerKundeliste(const std::string& indstillinger);

// The file of the same customer in another year's folder: the extension's first character replaced by
// the year's digit (".4D1" in folder F with '3' gives "F/<name>.3D1").
std::string KundefilIAndenMappe(const std::string& mappe, const std::string& filNavn, char aarTegn);

// Blanks trimmed and one trailing separator removed.
std::string FjernSidsteSeparator(std::string_view s);

}  // namespace quarel::customer_data
