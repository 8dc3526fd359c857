#include "base/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "base/dates.h"
#include "base/exceptions.h"
#include "base/texts.h"
#include "platform/codec.h"
#include "platform/folders.h"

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

[[noreturn]] void IoFejl(const std::string& hvad, const std::string& sti, int fejl) {
  throw EInOutError("SkrivLogLinje: " + hvad + " " + sti, platform::osErrorFromErrno(fejl));
}

// Closes on every way out, so a failed write never leaves the log open.
class LogFil {
 public:
  explicit LogFil(const std::string& sti, bool genskriv = false) : sti_(sti) {
    // Appending at the end as one write keeps whole lines even beside another program's log lines.
    fd_ = ::open(sti.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (genskriv ? O_TRUNC : 0), 0644);
    if (fd_ < 0) IoFejl("cannot open", sti, errno);
  }
  // A log file opened already.
  LogFil(const std::string& sti, int fd) : sti_(sti), fd_(fd) {}
  ~LogFil() { ::close(fd_); }
  LogFil(const LogFil&) = delete;
  LogFil& operator=(const LogFil&) = delete;

  void Skriv(const std::string& bytes) {
    std::size_t skrevet = 0;
    while (skrevet < bytes.size()) {
      const ssize_t n = ::write(fd_, bytes.data() + skrevet, bytes.size() - skrevet);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) IoFejl("cannot write", sti_, n < 0 ? errno : ENOSPC);
      skrevet += static_cast<std::size_t>(n);
    }
  }

 private:
  std::string sti_;
  int fd_ = -1;
};

// A log that is there under its exact name takes the lines at once; false, and nothing written, when it is
// not (its name's case and its folders are then looked up as for a new log).
bool TilfoejTilEksisterende(const std::string& sti, const std::string& bytes) {
  const int fd = ::open(sti.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0) return false;
  LogFil(sti, fd).Skriv(bytes);
  return true;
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

std::string BrugerIndstillingsMappe() {
  if (!g_brugerIndstillingsMappe.empty()) return g_brugerIndstillingsMappe;
  return platform::joinPath(platform::userProfileFolder(), ".quarel");
}

void SaetBrugerIndstillingsMappe(const std::string& mappe) { g_brugerIndstillingsMappe = mappe; }

void SkrivLogLinje(const std::string& filNavn, const std::string& tekst, bool medDatoTid) {
  const std::string navn = filNavn.empty() ? platform::joinPath(BrugerIndstillingsMappe(), "log.txt") : filNavn;
  std::string linjer;
  if (medDatoTid) linjer += DatoTidLinje() + "\r\n";
  linjer += tekst + "\r\n";
  const std::string bytes = platform::utf8ToCp1252(linjer);
  if (TilfoejTilEksisterende(navn, bytes)) return;

  const std::string sti = logSti(navn);
  if (sti.empty()) return;
  LogFil(sti).Skriv(bytes);
}

void WriteLogLine(const std::string& filNavn, const std::string& tekst, bool genskriv) {
  const std::string sti = logSti(platform::joinPath(BrugerIndstillingsMappe(), filNavn));
  if (sti.empty()) return;
  SkrivDatoTidLinje(sti, tekst, genskriv);
}

void SkrivDatoTidLinje(const std::string& sti, const std::string& tekst, bool genskriv) {
  LogFil(sti, genskriv).Skriv(platform::utf8ToCp1252(DatoTidLinje() + ": " + tekst + "\r\n"));
}

}  // namespace quarel::base
