#pragma once
// The crash report (".RIP"): the stack of every C++ throw is captured at the throw and kept beside the
// exception object; when an exception reaches the program's handler of last resort, a report with that
// stack is appended to the file, before the error box shows it. A fatal signal (SEGV, BUS, FPE, ILL, ABRT)
// writes its report from an alternate stack with async-signal-safe calls only and then ends the program
// with the same signal.
//
// Report layout (CR LF lines): an empty line when the file could be opened at the first attempt; once per
// run the header text and an empty line; "Fault : <message>." ; "Date/time:<dd-mm-yyyy> <hh:mm:ss>";
// "Stack dump"; "----------"; one line per address; an empty line. An address line is the offset from the
// load address of its module (at least eight upper-case hexadecimal digits), followed by a blank and the
// module's file name unless the module is the program itself.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace quarel::ui::crash {

// At most this many addresses make a report.
inline constexpr int kMaxAddresses = 24;

struct CapturedStack {
  std::vector<std::uintptr_t> addresses;  // return addresses, innermost first
  std::time_t time = 0;                   // when the exception was thrown
};

// Installs the fatal-signal handlers and sets the report path and header text (both may change later).
// Called once, before the main window is made.
void InstallCrashReports(const std::string& reportPath, const std::string& headerText);
// Makes the report's folder when it is missing.
void SetReportPath(const std::string& path);
void SetHeaderText(const std::string& text);
const std::string& ReportPath();
// Where the report goes until the main window sets the user's folder: the Windows folder and the
// program's file name with ".RIP".
std::string DefaultReportPath();

// The stack captured when exceptionObject (the address of the thrown object, as a catch by reference
// sees it) was thrown on this thread; nothing when none was captured or it has been forgotten since.
std::optional<CapturedStack> StackOf(const void* exceptionObject);

// One address line: "0001A2F0" or "0001A2F0 libfoo.so".
std::string AddressLine(std::uintptr_t address);
// Lines "Fault : " to the last address line, each ended by CR LF.
std::string FaultBlock(const std::string& message, const CapturedStack& stack);

// Appends the report of an exception that reached the handler of last resort and answers the first
// address line (the box's "Memory-adresse"), empty when no stack was captured. A file that cannot be
// written is passed over: the exception is shown all the same.
std::string WriteCrashReport(const void* exceptionObject, const std::string& message);
// The address of the last report written by this process ("" before the first).
std::string LastReportAddress();

// Forgets that the header was written this run (a test starts a new run).
void ResetRunForTesting();

}  // namespace quarel::ui::crash
