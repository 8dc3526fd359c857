#include "base/log.h"

#include <sys/stat.h>

#include <ctime>
#include <functional>
#include <set>

#include "base/dates.h"
#include "base/exceptions.h"
#include "base/texts.h"
#include "platform/application.h"
#include "platform/atomic_file.h"
#include "platform/codec.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"

namespace quarel::base {
namespace {

std::string g_brugerIndstillingsMappe;

std::string DatoTidLinje() {
  const std::time_t nu = std::time(nullptr);
  std::tm t{};
  if (localtime_r(&nu, &t) == nullptr) return {};
  const auto to = [](int v) { return ZeroPadLeft(std::to_string(v), 2); };
  return DMYToStr(t.tm_mday, t.tm_mon + 1, t.tm_year + 1900, "-", true) + " " + to(t.tm_hour) + ":" + to(t.tm_min) +
         ":" + to(t.tm_sec);
}

// The logs this run found refused (a link, a pipe, another user's file): told once, then left alone.
std::set<std::string>& AfvisteLogs() {
  static std::set<std::string> afviste;
  return afviste;
}

std::function<void(const std::string&)>& Skrivefejl() {
  static std::function<void(const std::string&)> fortael;
  return fortael;
}

std::set<std::string>& FortalteSkrivefejl() {
  static std::set<std::string> fortalte;
  return fortalte;
}

bool ErAfvisning(int kode) {
  return kode == platform::oserror::kLinkRefused || kode == platform::oserror::kNotRegularFile ||
         kode == platform::oserror::kNotOwnFile;
}

// The log before the latest kLogHoejst bytes: "log.old.txt" beside "log.txt".
std::string AeldreLog(const std::string& sti) {
  const std::size_t skraastreg = sti.rfind('/');
  const std::size_t punktum = sti.rfind('.');
  const bool endelse = punktum != std::string::npos && (skraastreg == std::string::npos || punktum > skraastreg + 1);
  return endelse ? sti.substr(0, punktum) + ".old" + sti.substr(punktum) : sti + ".old";
}

enum class Maade { Tilfoej, Begraenset, Genskriv };

// Appends (or begins the log anew with) bytes. A log that must not be written is not written: the user
// is told once, and the program goes on without that log.
void Skriv(const std::string& sti, const std::string& bytes, Maade maade) {
  if (AfvisteLogs().count(sti) != 0) return;
  try {
    // A log names customers and their files: it is its user's alone.
    if (maade == Maade::Genskriv)
      platform::replaceWholeFile(sti, bytes, platform::modeOfReplaced(sti, platform::kPrivateFileMode));
    else if (maade == Maade::Begraenset)
      platform::appendToBoundedFile(sti, bytes, platform::kPrivateFileMode, kLogHoejst, AeldreLog(sti));
    else
      platform::appendToFile(sti, bytes, platform::kPrivateFileMode);
  } catch (const platform::IoError& e) {
    if (!ErAfvisning(e.code())) {
      if (!Skrivefejl()) throw EInOutError(std::string("SkrivLogLinje: ") + e.what(), e.code());
      // Told once; the lines after it are tried again, for the disk may have room by then.
      if (FortalteSkrivefejl().insert(sti).second) {
        const std::string aarsag = platform::writeFailureText(platform::folderOfPath(sti), e.code());
        Skrivefejl()("Loggen " + sti + " kan ikke skrives. " + (aarsag.empty() ? std::string(e.what()) : aarsag));
      }
      return;
    }
    AfvisteLogs().insert(sti);
    // A run that tells its log's faults itself tells this one too: its messages would only go to the log.
    if (Skrivefejl()) {
      if (FortalteSkrivefejl().insert(sti).second) Skrivefejl()(e.what());
      return;
    }
    platform::userInteraction().showMessage(platform::MessageKind::Warning, platform::applicationTitle(),
                                            std::string(e.what()) + " Der skrives ikke i denne log.");
  }
}

// The path with its folders made; empty when they cannot be.
std::string logSti(const std::string& filNavn) {
  const std::string sti = platform::resolvePathCase(filNavn);
  const std::size_t skraastreg = sti.rfind('/');
  if (skraastreg != std::string::npos && skraastreg > 0 && !platform::ensureFolder(sti.substr(0, skraastreg)))
    return {};
  return sti;
}

}  // namespace

TraceFile::~TraceFile() { close(); }

void TraceFile::open(const std::string& path) {
  close();
  str({});
  path_ = path;
}

void TraceFile::close() {
  if (path_.empty()) return;
  const std::string path = std::move(path_);
  path_.clear();
  try {
    platform::replaceWholeFile(path, str());
  } catch (const platform::IoError&) {  // a trace is no data
  }
}

std::string BrugerIndstillingsMappe() {
  if (!g_brugerIndstillingsMappe.empty()) return g_brugerIndstillingsMappe;
  return platform::joinPath(platform::userProfileFolder(), ".quarel");
}

void SaetBrugerIndstillingsMappe(const std::string& mappe) { g_brugerIndstillingsMappe = mappe; }

void SaetLogSkrivefejl(std::function<void(const std::string& tekst)> fortael) {
  Skrivefejl() = std::move(fortael);
  FortalteSkrivefejl().clear();
}

void SkrivLogLinje(const std::string& filNavn, const std::string& tekst, bool medDatoTid) {
  const std::string navn = filNavn.empty() ? platform::joinPath(BrugerIndstillingsMappe(), "log.txt") : filNavn;
  std::string linjer;
  if (medDatoTid) linjer += DatoTidLinje() + "\r\n";
  linjer += tekst + "\r\n";
  const std::string bytes = platform::utf8ToCp1252(linjer);
  // A log that is there under its exact name takes the lines at once; otherwise its name's case and
  // its folders are looked up as for a new log.
  struct stat st {};
  const std::string sti = ::lstat(navn.c_str(), &st) == 0 ? navn : logSti(navn);
  if (sti.empty()) return;
  Skriv(sti, bytes, Maade::Begraenset);
}

void WriteLogLine(const std::string& filNavn, const std::string& tekst, bool genskriv) {
  const std::string sti = logSti(platform::joinPath(BrugerIndstillingsMappe(), filNavn));
  if (sti.empty()) return;
  SkrivDatoTidLinje(sti, tekst, genskriv);
}

void SkrivDatoTidLinje(const std::string& sti, const std::string& tekst, bool genskriv) {
  Skriv(sti, platform::utf8ToCp1252(DatoTidLinje() + ": " + tekst + "\r\n"),
        genskriv ? Maade::Genskriv : Maade::Tilfoej);
}

}  // namespace quarel::base
