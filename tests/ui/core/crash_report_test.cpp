/*
 * Throws, faults and aborts on purpose, then reads back the report file and checks it line by
 * line. Lines cuts the text at its CR LF pairs, and CheckReport walks one report and hands on the
 * index after it, so that two reports in a file are checked in a chain. The text then goes through
 * AnnotateReport with an AddressNamer for the running program, and the names added are held
 * against line numbers taken with __LINE__ beside the test routines. The other tests give the
 * viewer lines and files made up on the spot.
 */
#include "ui/core/crash_report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/folders.h"
#include "support/temp_dir.h"
#include "ui/core/crash_report_viewer.h"

namespace quarel::ui::crash {
namespace {

using quarel::testing::readFileBytes;
using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;

// kThrowLine counts one line up from itself, so nothing may come between it and this routine.
[[gnu::noinline]] void ThrowTestfejl() { throw std::runtime_error("Testfejl"); }
constexpr int kThrowLine = __LINE__ - 1;

// kFaultLine counts two lines up to the store: a line added between the store and the constant
// makes the expected number wrong.
[[gnu::noinline]] void Fault() {
  // Address 16 lies in the lowest page, normally unmapped, so the write raises SIGSEGV; volatile
  // keeps the compiler from dropping a store nobody reads.
  volatile int* bad = reinterpret_cast<int*>(16);
  *bad = 1;
}
constexpr int kFaultLine = __LINE__ - 2;

// A routine whose first instruction is named, each routine on a line of its own.
[[gnu::noinline]] int Foran(int x) { return x * 3 + 1; }
// kRutineLine must follow directly. Rutine(1) is 7 + (3 + 1) = 11.
[[gnu::noinline]] int Rutine(int x) { return x * 7 + Foran(x); }
constexpr int kRutineLine = __LINE__ - 1;

// A CR LF ends a line and opens none: "a\r\n\r\n" gives "a" and "", and an empty text gives no
// lines. The index sums in the tests rest on this.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The whole line has to match. The empty line that closes a report does not, and that is what
// stops the loop in CheckReport.
bool IsAddressLine(const std::string& line) { return std::regex_match(line, std::regex("[0-9A-F]{8,}( \\S+)?")); }

// The lines of one report, from "Fault : " to the last address line, checked; answers the index after it.
std::size_t CheckReport(const std::vector<std::string>& lines, std::size_t at, const std::string& fault) {
  EXPECT_EQ(lines.at(at), "Fault : " + fault);
  EXPECT_TRUE(std::regex_match(lines.at(at + 1), std::regex("Date/time:\\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d:\\d\\d")))
      << lines.at(at + 1);
  EXPECT_EQ(lines.at(at + 2), "Stack dump");
  EXPECT_EQ(lines.at(at + 3), "----------");
  std::size_t i = at + 4;
  while (i < lines.size() && IsAddressLine(lines[i])) ++i;
  EXPECT_GT(i, at + 4) << "no address lines";
  EXPECT_LE(i - (at + 4), static_cast<std::size_t>(kMaxAddresses));
  return i;
}

TEST(CrashReport, ExceptionReachingTheHandlerAppendsAReportWithItsStack) {
  TempDir dir;
  const std::string rip = dir.file("QuarelRada2014.RIP");
  InstallCrashReports(rip, "Quarel:Zori 2014 Skattemodul. Version 2014.1.0 ");
  ResetRunForTesting();

  // Caught inside the program: the stack is kept, nothing is written.
  try {
    ThrowTestfejl();
  } catch (const std::exception& e) {
    // Caught by reference, &e is the address of the thrown object itself; a catch by value would
    // pass that of a copy.
    EXPECT_TRUE(StackOf(&e).has_value());
  }
  EXPECT_FALSE(std::filesystem::exists(rip));

  for (int run = 0; run < 2; ++run) {
    try {
      ThrowTestfejl();
    } catch (const std::exception& e) {
      const std::string address = WriteCrashReport(&e, e.what());
      EXPECT_TRUE(IsAddressLine(address)) << address;
      EXPECT_EQ(LastReportAddress(), address);
    }
  }
  const std::string text = readFileBytes(rip);
  ASSERT_THAT(text, ::testing::EndsWith("\r\n\r\n"));
  const std::vector<std::string> lines = Lines(text);
  // Header once per run; each report opens with an empty line and ends with one.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "Quarel:Zori 2014 Skattemodul. Version 2014.1.0 ");
  EXPECT_EQ(lines[2], "");
  // The fault line is at 3 and four heading lines come before the addresses, so the first address
  // is at 7. Afterwards next is the closing empty line, next + 1 the second report's opening one
  // and next + 2 its fault line.
  std::size_t next = CheckReport(lines, 3, "Testfejl.");
  EXPECT_EQ(lines.at(next), "");
  EXPECT_EQ(lines.at(next + 1), "");
  next = CheckReport(lines, next + 2, "Testfejl.");
  EXPECT_EQ(lines.at(next), "");
  EXPECT_EQ(next + 1, lines.size());

  // The annotated copy names the throw in this file.
  AddressNamer namer(platform::programPath());
  const std::string doc = AnnotateReport(text, namer);
  // The first address is the throw itself.
  EXPECT_EQ(Lines(doc).at(7), lines[7] + " (crash_report_test.cpp line " + std::to_string(kThrowLine) + ")");
  EXPECT_EQ(Lines(doc).size(), lines.size());
}

// The report lies in the user's folder: a link or a pipe planted there leads it nowhere.
TEST(CrashReport, AReportIsNeverWrittenThroughALinkOrIntoAPipe) {
  TempDir dir;
  const std::string rip = dir.file("QuarelRada2014.RIP");
  const std::string offer = dir.file("offer.txt");
  for (const bool pipe : {false, true}) {
    SCOPED_TRACE(pipe ? "a pipe" : "a link");
    // Takes away the link itself, not offer.txt. Left in place, it would make mkfifo fail, since
    // the name would exist already.
    std::filesystem::remove(rip);
    writeFileBytes(offer, "uroert");
    // Nobody reads from the pipe, so a blocking open for writing would wait for ever: in this
    // round it counts that WriteCrashReport returns at all.
    if (pipe)
      ASSERT_EQ(::mkfifo(rip.c_str(), 0666), 0);
    else
      ASSERT_EQ(::symlink(offer.c_str(), rip.c_str()), 0);
    InstallCrashReports(rip, "Quarel:Zori 2014 Skattemodul. Version 2014.1.0 ");
    try {
      ThrowTestfejl();
    } catch (const std::exception& e) {
      WriteCrashReport(&e, e.what());
    }
    EXPECT_EQ(readFileBytes(offer), "uroert");
  }
}

TEST(CrashReport, FaultLineGetsOneFullStop) {
  const CapturedStack none;
  for (const auto& [message, line] : std::vector<std::pair<std::string, std::string>>{
           {"Testfejl", "Fault : Testfejl."}, {"Slut.", "Fault : Slut."}, {"", "Fault : "}})
    EXPECT_EQ(Lines(FaultBlock(message, none)).at(0), line);
}

// Each EXPECT_EXIT runs its block in a child process, so the file on disk is all that reaches the
// checks. KilledBySignal wants the child to die of the signal itself: a handler that wrote the
// report and then called exit would fail.
TEST(CrashReportDeathTest, FatalSignalWritesAReportAndEndsWithTheSignal) {
  TempDir dir;
  // A folder that does not exist yet, as the Windows folder before the first start.
  const std::string rip = dir.file("config/quarel/prog.RIP");
  EXPECT_EXIT(
      {
        InstallCrashReports(rip, "Prog. Version 1 ");
        Fault();
      },
      ::testing::KilledBySignal(SIGSEGV), "");
  // An empty program text gives no header, only the opening empty line, so the second fault line
  // is at next + 2.
  EXPECT_EXIT(
      {
        InstallCrashReports(rip, "");
        abort();
      },
      ::testing::KilledBySignal(SIGABRT), "");

  const std::string text = readFileBytes(rip);
  const std::vector<std::string> lines = Lines(text);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[1], "Prog. Version 1 ");
  std::size_t next = CheckReport(lines, 3, "Fatal signal 11 (SIGSEGV).");
  EXPECT_EQ(lines.at(next), "");
  EXPECT_EQ(lines.at(next + 1), "");
  CheckReport(lines, next + 2, "Fatal signal 6 (SIGABRT).");

  // The first address is the faulting instruction.
  AddressNamer namer(platform::programPath());
  EXPECT_EQ(Lines(AnnotateReport(text, namer)).at(7), lines[7] + " (crash_report_test.cpp line " + std::to_string(kFaultLine) + ")");
}

// AnnotateReport gets nothing but the text, so the fault line has to tell it which kind of report
// it reads. The same address names Rutine's own line when it comes first after a signal, and the
// code before it when first after an exception.
TEST(CrashReportViewer, AFatalSignalsFirstAddressIsTheFaultingInstructionItself) {
  // A fault at the routine's first instruction, and the same address again further down, where it is a
  // return address and so names what stands before it.
  const std::string adresse = AddressLine(reinterpret_cast<std::uintptr_t>(&Rutine));
  const std::string rapport = "Fault : Fatal signal 11 (SIGSEGV).\r\nDate/time:19-12-2026 10:00:00\r\nStack dump\r\n"
                              "----------\r\n" + adresse + "\r\n" + adresse + "\r\n\r\n";
  AddressNamer namer(platform::programPath());
  const std::vector<std::string> doc = Lines(AnnotateReport(rapport, namer));
  ASSERT_GE(doc.size(), 6u);
  EXPECT_EQ(doc[4], adresse + " (crash_report_test.cpp line " + std::to_string(kRutineLine) + ")");
  EXPECT_NE(doc[5], doc[4]);
  // An exception's first address is where its throw returns to.
  const std::string undtagelse = "Fault : Testfejl.\r\nDate/time:19-12-2026 10:00:00\r\nStack dump\r\n----------\r\n" +
                                 adresse + "\r\n\r\n";
  EXPECT_EQ(Lines(AnnotateReport(undtagelse, namer)).at(4), doc[5]);
  EXPECT_EQ(Rutine(1), 11);
}

TEST(CrashReportViewer, AddressLines) {
  struct Case {
    const char* line;
    bool address;
    std::uint64_t offset;
    const char* module;
  };
  for (const Case& c : std::vector<Case>{{"0001A2F0", true, 0x1A2F0, ""},
                                         {"0001A2F0 libQuarelKonv2014.so", true, 0x1A2F0, "libQuarelKonv2014.so"},
                                         {"000000012345ABCD", true, 0x12345ABCD, ""},
                                         {"0001a2f0", false, 0, ""},
                                         {"1A2F0", false, 0, ""},
                                         {"Fault : 0001A2F0", false, 0, ""},
                                         {"Date/time:17-12-2026 20:30:00", false, 0, ""},
                                         {"0001A2F0x", false, 0, ""}}) {
    const auto ref = ParseAddressLine(c.line);
    ASSERT_EQ(ref.has_value(), c.address) << c.line;
    if (!ref) continue;
    EXPECT_EQ(ref->offset, c.offset) << c.line;
    EXPECT_EQ(ref->module, c.module) << c.line;
  }
}

TEST(CrashReportViewer, OtherLinesAndUnknownAddressesPassUnchanged) {
  AddressNamer namer(platform::programPath());
  const std::string report = "\r\nFault : Testfejl.\r\nDate/time:17-12-2026 20:30:00\r\nStack dump\r\n----------\r\n"
                             "00000010 libikkeindlaest.so\r\nFFFFFFF0\r\n\r\n";
  EXPECT_EQ(AnnotateReport(report, namer), report);
}

TEST(CrashReportViewer, RoutineWithoutLinesIsNamedByModuleAndOffset) {
  // The C library ships without line tables: its routines are named from its symbols.
  const std::string line = AddressLine(reinterpret_cast<std::uintptr_t>(&::getpid));
  const auto ref = ParseAddressLine(line);
  ASSERT_TRUE(ref.has_value()) << line;
  // With a C library linked into the program itself, the address would lie in the program and the
  // test stops here.
  ASSERT_THAT(ref->module, ::testing::StartsWith("libc.so"));
  AddressNamer namer(platform::programPath());
  EXPECT_THAT(namer.Name(*ref), ::testing::MatchesRegex(ref->module + "\\..*getpid \\+ \\$00000000"));
}

TEST(CrashReportViewer, TrimKeepsTheLast100LinesOfALargeReport) {
  TempDir dir;
  const auto report = [](int lines, std::size_t firstLength) {
    std::string text = std::string(firstLength, 'a') + "\r\n";
    // Each of these lines is 288 + 4 + 3 + 2 = 297 bytes. Adding 1000 and cutting the first digit
    // pads the number to three digits: 7 becomes 007.
    for (int i = 1; i < lines; ++i) text += std::string(288, 'x') + "line" + std::to_string(1000 + i).substr(1) + "\r\n";
    return text;
  };
  // 100 lines of 297 bytes after the first: 29,700 bytes.
  const std::string big = report(101, 299);
  ASSERT_EQ(big.size(), 30'001u);
  writeFileBytes(dir.file("a.RIP"), big);
  EXPECT_TRUE(TrimReport(dir.file("a.RIP"), 30'000));
  EXPECT_EQ(readFileBytes(dir.file("a.RIP")), big.substr(301));

  // One letter less gives exactly 30,000 bytes, and a file at the limit is left alone.
  const std::string atLimit = report(101, 298);
  writeFileBytes(dir.file("b.RIP"), atLimit);
  EXPECT_FALSE(TrimReport(dir.file("b.RIP"), 30'000));
  EXPECT_EQ(readFileBytes(dir.file("b.RIP")), atLimit);

  // 20,002 + 99 x 297 = 49,405 bytes is over the limit, but with just 100 lines there is none to
  // drop.
  const std::string hundred = report(100, 20'000);
  writeFileBytes(dir.file("c.RIP"), hundred);
  EXPECT_FALSE(TrimReport(dir.file("c.RIP"), 30'000));
  EXPECT_EQ(readFileBytes(dir.file("c.RIP")), hundred);

  EXPECT_EQ(DocPath("/x/QuarelRada2014.RIP"), "/x/QuarelRada2014.DOC");

  // A report that is a link to another file is no report: it is neither read nor cut through the link.
  ASSERT_EQ(::symlink(dir.file("a.RIP").c_str(), dir.file("link.RIP").c_str()), 0);
  // The first trim left a.RIP at 29,700 bytes. Written anew it is over the limit again, so a trim
  // through the link would show.
  writeFileBytes(dir.file("a.RIP"), big);
  EXPECT_EQ(ReportSize(dir.file("link.RIP")), -1);
  EXPECT_EQ(ReportSize(dir.file("a.RIP")), 30'001);
  EXPECT_FALSE(TrimReport(dir.file("link.RIP"), 30'000));
  EXPECT_EQ(readFileBytes(dir.file("a.RIP")), big);
  EXPECT_EQ(ReportRefusal(dir.file("link.RIP")),
            "Fejlrapporten " + dir.file("link.RIP") + " er en henvisning (et link) til en anden fil og læses ikke.");
  EXPECT_EQ(ReportRefusal(dir.file("a.RIP")), "");
  // A missing file gives no refusal either, so an empty answer does not mean that there is a
  // report.
  EXPECT_EQ(ReportRefusal(dir.file("mangler.RIP")), "");
}

}  // namespace
}  // namespace quarel::ui::crash
