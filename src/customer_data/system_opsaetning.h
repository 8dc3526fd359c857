#pragma once
// The tax module's start-up configuration: where the system files, the customer files of the local and
// the archive data area and the current income year's folder live, the firm details the printouts show,
// the run modes chosen by "/Z=", the repair of a customer file whose last save failed, and the checks of
// the data folder and of the older path settings on the first activation of the main window.
//
// Paths read from settings and older ini files may be written the Windows way; they are mapped onto
// this system's folders (platform/windows_path.h) as they are read. Settings are the current user's
// shared settings, registry first and the named ini file only when the registry has no value.

#include <cstdint>
#include <functional>
#include <string>

namespace quarel::customer_data {

inline constexpr const char* kIndkomstAarTekst = "2014";
inline constexpr const char* kFaellesIni = "Quarel.ini";

// The program paths.
struct StiRecord {
  std::string DataSti;         // data folder of the customer files (the local data area)
  std::string ArkivSti;        // archive folder (the shared archive data area); may be empty
  std::string AarsMappe;       // folder of the customer files in use
  std::string ArkivAarsMappe;  // the archive folder plus the income year; empty without an archive
  std::string SystemSti;       // system folder with the shared data files
  std::string ProgramMappe;    // folder of the running program
};

// The firm details; longer values are cut to the widths given.
struct FirmaRecord {
  std::string FirmaNavn;      // 40 characters
  std::string FirmaAdr1;      // 40
  std::string FirmaAdr2;      // 40
  std::string FirmaTlf;       // 8
  std::string FirmaFax;       // 8
  std::string FirmaSEnummer;  // 8
  std::string FirmaEMail;     // 40
};

// The runs that "/Z=" selects.
struct KoerselsFlag {
  bool TestBeregningKoersel = false;  // 30, 32 or 34
  bool TestMedVariant32 = false;      // 32
  bool TestMedVariant34 = false;      // 34
  bool TestEnKundeKoersel = false;    // 31
  bool OverfoerselKoersel = false;    // 33
  // A run of one of these has no user: it restores no customer file (the next start with a user does).
  bool UdenBruger() const { return TestBeregningKoersel || TestEnKundeKoersel || OverfoerselKoersel; }
};

extern StiRecord Stier;
extern FirmaRecord Firma;
extern KoerselsFlag Koersel;
// The settings folder beside the programs ("Indstillinger"), set by the program before the start-up
// configuration runs; platform::settingsFolder() when left empty.
extern std::string IndstillingsMappe;
// Cleared by the start-up configuration; the logon dialog reads it.
extern bool LogonFlag;

KoerselsFlag KoerselsFlagFraZ(std::uint8_t zVaerdi);

// The path dialogs of the main window. Each is connected by the program; without one the user cannot
// change anything there.
struct StiDialoger {
  // "Vedligeholdelse af stihenvisninger": shows the data, archive and system folders; on OK stores the
  // confirmed paths into stier and the settings and answers true.
  std::function<bool(StiRecord& stier, const std::string& aar, const std::string& programLabel)> DataPlacering;

  struct Stihenvisninger {
    std::string gammelArkiv, programArkiv, programData, gammelData;
    bool spoergIgen = true;         // check again at the next start
    bool skrivebeskyttet = false;   // "KWDATA.INI" can be neither read nor written
  };
  // "Kontrol af stihenvisninger": shows the four paths; on OK gives them back with the choices and
  // answers true.
  std::function<bool(Stihenvisninger& stier)> RetStihenvisninger;
};
StiDialoger& Stidialoger();

// Fills the paths from the settings, the older "KWDATA.INI" in the Windows folder and the shared settings
// file in the settings folder, and writes what it found back into the registry.
void HentDataPlaceringer(const std::string& aar, StiRecord& stier, const std::string& indstillingsMappe,
                         const std::string& faellesIni);

// The whole start-up configuration. Raises base::Exception when the system folder is missing.
void IndlaesSystemOpsaetning();

// Restores the registered customer file from its backup when the file's tax data cannot be read but the
// backup's can (GendanFraBackup: the damaged file is kept beside it, and the message names the copy). A
// run without a user restores nothing: the log tells it, and the next start with a user restores it.
void GendanKundefilVedStart();

// On the first activation: the result records, the data folder (with the customer list in use), the
// temporary working file, and the chosen customer opened. False when the program must end: the data
// folder is missing or cannot be written, and the user set no new paths.
bool KontrollerDataSti(bool brugKundeliste);

bool AendreDataPlacering();

// Compares the paths with those of the older "KWDATA.INI" and offers to repair them.
void KontrollerStihenvisninger();

// The open customer's file: AarsMappe and the current file name.
std::string KundeFilSti();

// True when the two paths name different folders.
bool MapperForskellige(const std::string& a, const std::string& b);

}  // namespace quarel::customer_data
