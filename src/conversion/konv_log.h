#pragma once
// The frame that every call of the conversion library shares: its log "QVKONV.LOG", rewritten by each
// call, the folders the calls read (TGlobalRec), the source year taken from a customer file's name, and
// the log lines and messages that several transfers give alike.

#include <cstdint>
#include <memory>
#include <string>

#include "customer_data/system_opsaetning.h"
#include "platform/user_interaction.h"

namespace quarel::conversion {

inline constexpr const char* kKonvLogFil = "QVKONV.LOG";
inline constexpr double kKonvDllVersion = 2.02;
inline constexpr const char* kNyProgramTitel = "Quarel:Zori 2014";

// "Quarel:Skat2012", "Quarel:Skat2013", "Quarel:Rada2014"; empty for another year.
std::string ProgramTitel(int aar);

// One line "dd-mm-yyyy hh:nn:ss: <tekst>" (Windows-1252) in filNavn in the log folder: the setting
// LogFilSti of section DataPlaceringer, the Windows folder when empty. With omskriv the file begins
// anew. A file that cannot be made, opened or written (a missing folder) raises base::EInOutError.
void SkrivKonvLog(const std::string& filNavn, const std::string& tekst, bool omskriv);
// One line in QVKONV.LOG.
void KonvLog(const std::string& tekst);

// The start of a framed call: the log folder read anew, the log begun with its title line, and the
// folders of TGlobalRec filled anew.
void KonvLogStart(const std::string& initialer);
// Two lines each: an empty text, then the tag.
void KonvLogBegin(const std::string& tag);
void KonvLogSlut(const std::string& tag);

// The library's six folders: data, archive, this year's customers, this year's archive, system and
// program, as the last framed call found them.
const customer_data::StiRecord& GlobalRec();

// 2013 or 2012 from the first character of the customer file's three-character extension; else 0.
std::uint16_t AarFraKundefilnavn(const std::string& fil);

// The lines and messages the transfers share; the dialogs go through the installed user interaction.
void KonvLogStartLinjer(const std::string& tag, int aar, const std::string& destination, const std::string& kilde);
void MeldGlKundefilIkkeFundet(const std::string& fil);
void MeldLaesefejl(const std::string& tag, const std::string& fil);
void MeldEjendomIkkeFundet(const std::string& tag, int aar, int nummer, const std::string& fil);
void AdvarPerson1Afdoed(const std::string& tag, int aar);
void AdvarBeggeAfdoede(const std::string& tag, int aar);
void MeldFejl(const std::string& tekst, std::string detalje);
void VisFejl(const std::string& tekst);
// A message box without symbol.
void VisBesked(const std::string& tekst);

// The user interaction of a call without a window system: every text shown goes into QVKONV.LOG and
// every question takes its default answer, so a batch run never waits.
std::unique_ptr<platform::UserInteraction> LogBrugerflade();

}  // namespace quarel::conversion
