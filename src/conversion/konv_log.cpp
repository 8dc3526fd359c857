/*
 * Writes the conversion log and shows the message boxes that the transfers have in common.
 * KonvLogStart belongs first in a call: it sets the log folder that SkrivKonvLog takes from
 * g_logMappe and the record that GlobalRec hands out. Boxes go through VisBoks to the installed
 * user interaction; with the one from LogBrugerflade installed they end up as single lines in the
 * same log. The two globals are shared by every caller in the process.
 */
#include "conversion/konv_log.h"

#include <optional>

#include "base/log.h"
#include "base/settings.h"
#include "base/sys_regi.h"
#include "platform/application.h"
#include "platform/folders.h"

namespace quarel::conversion {
namespace {

// Empty until KonvLogStart has run, and also when the setting is empty; SkrivKonvLog then falls
// back on the Windows folder.
std::string g_logMappe;
std::optional<customer_data::StiRecord> g_globalRec;

const char* const kCrLf = "\r\n";

// A log line holds no line breaks; a dialog's text is logged on one line.
std::string EnLinje(std::string tekst) {
  // Dropping CR and turning LF into a space makes one space of a CR LF pair; two line breaks in a
  // row give two spaces.
  std::string ud;
  for (std::size_t i = 0; i < tekst.size(); ++i) {
    if (tekst[i] == '\r') continue;
    ud += tekst[i] == '\n' ? ' ' : tekst[i];
  }
  return ud;
}

void VisBoks(platform::MessageKind art, const std::string& tekst) {
  platform::userInteraction().showMessage(art, platform::applicationTitle(), tekst);
}

// Passes each shown text through EnLinje to KonvLog, so a box of several lines takes one line in
// the log.
class KonvLogBrugerflade : public platform::SilentUserInteraction {
 public:
  KonvLogBrugerflade() : SilentUserInteraction([](const std::string& tekst) { KonvLog(EnLinje(tekst)); }) {}
};

}  // namespace

std::string ProgramTitel(int aar) {
  switch (aar) {
    case 2012: return "Quarel:Skat2012";
    case 2013: return "Quarel:Skat2013";
    case 2014: return "Quarel:Rada2014";
    default: return {};
  }
}

void SkrivKonvLog(const std::string& filNavn, const std::string& tekst, bool omskriv) {
  // A copy, so that g_logMappe stays empty and the fallback is looked up again for the next line.
  std::string mappe = g_logMappe;
  // The Windows folder is the program's own and is made when missing; a folder the setting names is not.
  if (mappe.empty()) {
    mappe = platform::windowsFolder();
    platform::ensureFolder(mappe);
  }
  base::SkrivDatoTidLinje(platform::resolvePathCase(platform::joinPath(mappe, filNavn)), tekst, omskriv);
}

void KonvLog(const std::string& tekst) { SkrivKonvLog(kKonvLogFil, tekst, false); }

void KonvLogStart(const std::string& initialer) {
  static_cast<void>(initialer);
  const std::string indstillinger = platform::settingsFolder();
  // Has to come before the first log line, since SkrivKonvLog takes its folder from here.
  g_logMappe = base::ReadStrFromRegDB(0, base::CommonSettingsRegKey("DataPlaceringer"), "LogFilSti", "");
  SkrivKonvLog(kKonvLogFil, "Koverteringslog 1.00.", true);
  // Filled anew by every call: the host loads the library per action, and a library that links Qt may
  // stay mapped after it is released.
  customer_data::StiRecord stier;
  customer_data::HentDataPlaceringer(customer_data::kIndkomstAarTekst, stier, indstillinger,
                                     customer_data::kFaellesIni);
  g_globalRec = stier;
}

void KonvLogBegin(const std::string& tag) {
  KonvLog("");
  KonvLog(tag);
}

void KonvLogSlut(const std::string& tag) {
  KonvLog("");
  KonvLog(tag);
}

// The reference points into g_globalRec, so a later KonvLogStart changes what its holder sees.
// Before the first start it points at the empty static record instead and stays empty.
const customer_data::StiRecord& GlobalRec() {
  static const customer_data::StiRecord tom;
  return g_globalRec ? *g_globalRec : tom;
}

// The third character from the end decides: "kunde.301" has '3' there and gives 2013. The length
// test keeps the unsigned index from wrapping on names shorter than three characters.
std::uint16_t AarFraKundefilnavn(const std::string& fil) {
  if (fil.size() < 3) return 0;
  const char c = fil[fil.size() - 3];
  if (c == '2') return 2012;
  if (c == '3') return 2013;
  return 0;
}

void KonvLogStartLinjer(const std::string& tag, int aar, const std::string& destination, const std::string& kilde) {
  KonvLog(tag + " - START: Year = " + std::to_string(aar));
  KonvLog(tag + " - NewKunde = " + destination);
  KonvLog(tag + " - GlKunde = " + kilde);
}

void MeldGlKundefilIkkeFundet(const std::string& fil) {
  KonvLog("NEW SKAT DATA - Gl. kundefil " + fil + " ikke fundet");
  VisFejl("Filen der skal læses (" + fil + ") er ikke fundet - overførsel afbrudt...");
}

void MeldLaesefejl(const std::string& tag, const std::string& fil) {
  KonvLog(tag + " - Fil fundet, med returneret nil");
  VisFejl("Der er opstået en fejl ved læsning af data eller beregningsdata ikke oprettet i " + fil +
          " - overførsel afbrudt...");
}

void MeldEjendomIkkeFundet(const std::string& tag, int aar, int nummer, const std::string& fil) {
  const std::string hvad = "Ejendom " + std::to_string(nummer) + " findes ikke i " + std::to_string(aar % 10000);
  KonvLog(tag + " - " + hvad);
  VisFejl(hvad + kCrLf + "kunde : " + fil + kCrLf + kCrLf + " overførsel afbrudt...");
}

void AdvarPerson1Afdoed(const std::string& tag, int aar) {
  const std::string aarTekst = std::to_string(aar % 10000);
  KonvLog(tag + " - Person 1 er afdød i " + aarTekst);
  VisBoks(platform::MessageKind::Warning, "Person 1 er afdød i " + aarTekst +
                                              ". De overførte data kan derfor ikke umiddelbart anvendes." + kCrLf +
                                              kCrLf + "Person 2 må oprettes manuelt som ny kunde!");
}

void AdvarBeggeAfdoede(const std::string& tag, int aar) {
  const std::string aarTekst = std::to_string(aar % 10000);
  KonvLog(tag + " - Begge personer er afdøde i " + aarTekst);
  VisBoks(platform::MessageKind::Warning, "Begge personer er afdøde i " + aarTekst +
                                              ". De overførte data kan derfor ikke umiddelbart anvendes." + kCrLf +
                                              kCrLf);
}

// Adds a full stop only where none stands: "Disk fuld" becomes "Disk fuld.", and an empty detail
// becomes ".". empty() is tested first because back() on an empty string is undefined.
void MeldFejl(const std::string& tekst, std::string detalje) {
  if (detalje.empty() || detalje.back() != '.') detalje += '.';
  VisFejl(tekst + kCrLf + kCrLf + detalje);
}

void VisFejl(const std::string& tekst) { VisBoks(platform::MessageKind::Error, tekst); }

void VisBesked(const std::string& tekst) { VisBoks(platform::MessageKind::Information, tekst); }

std::unique_ptr<platform::UserInteraction> LogBrugerflade() { return std::make_unique<KonvLogBrugerflade>(); }

}  // namespace quarel::conversion
