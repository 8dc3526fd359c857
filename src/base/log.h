#pragma once
// The general text log of the programs. Each call opens, appends and closes, so nothing is held open
// between calls; lines are Windows-1252 on disk and end with CR LF.

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>

namespace quarel::base {

// A trace (the load and save traces of the stream files, a debug aid) written whole: the text is kept in
// memory and replaces its file in one step when the trace is closed or destroyed, so it is never written
// through a link. A trace that cannot be written is left out: it holds no data.
class TraceFile : public std::ostringstream {
 public:
  TraceFile() = default;
  ~TraceFile() override;
  TraceFile(const TraceFile&) = delete;
  TraceFile& operator=(const TraceFile&) = delete;

  // Begins the trace of the file at path anew.
  void open(const std::string& path);
  void close();

 private:
  std::string path_;
};

// The user's own settings folder, where the general log lives: ".quarel" in the user's profile folder
// unless the program set another at start.
std::string BrugerIndstillingsMappe();
// An empty text restores the default.
void SaetBrugerIndstillingsMappe(const std::string& mappe);

// The most a log of SkrivLogLinje holds: the line that takes it past this moves it aside to the name
// with ".old" before its extension ("log.old.txt"), in place of the one there, and the log begins anew.
inline constexpr std::int64_t kLogHoejst = 1024 * 1024;

// Appends tekst as one line to the log filNavn ("log.txt" in BrugerIndstillingsMappe() when empty),
// after a line with the current date and time ("dd-mm-yyyy hh:mm:ss") when medDatoTid is set; the log is
// kept to kLogHoejst, its newest lines kept. Missing
// folders of the path are created; when that fails nothing is written. A log that cannot be opened or
// written raises EInOutError, after the file is closed. A log that must not be written (a link, a pipe, a
// file of another user or with a second name) is not written at all: the user is told once, by its name,
// and the program goes on without that log.
void SkrivLogLinje(const std::string& filNavn, const std::string& tekst, bool medDatoTid);

// How a run that must not stop for its log meets a log that cannot be written (a full disk, a folder it
// may not write in): fortael gets, once per log, "Loggen <log> kan ikke skrives. " and the cause in
// Danish, and the lines that cannot be written are left out; every line is tried, so the log goes on
// once there is room. A log that must not be written (a link ...) is told to it too, once, in the words
// of platform::refusedFileText, and left alone. Without it (empty, the default) a log that cannot be
// written raises EInOutError.
void SaetLogSkrivefejl(std::function<void(const std::string& tekst)> fortael);

// One line "dd-mm-yyyy hh:mm:ss: " + tekst in the log filNavn of BrugerIndstillingsMappe(), appended, or
// in a file begun anew when genskriv is set. Errors as SkrivLogLinje.
void WriteLogLine(const std::string& filNavn, const std::string& tekst, bool genskriv);

// The same line in the file at exactly that path: no folder is made, so a missing folder raises
// EInOutError like any other failed open.
void SkrivDatoTidLinje(const std::string& sti, const std::string& tekst, bool genskriv);

}  // namespace quarel::base
