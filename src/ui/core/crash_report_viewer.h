#pragma once
// The crash-report viewer's work without a screen: the address lines of a report are named from the
// debugging information (DWARF) of the program and its libraries, as "<file> line <n>", or else as
// "<module>.<routine> + $<offset>", into the annotated copy (".DOC"), and the report is cut back after
// viewing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quarel::ui::crash {

// The lines of a report: one per CR LF (a lone LF is taken too).
struct AddressRef {
  std::uint64_t offset = 0;
  std::string module;  // empty: the program
  // The address of the instruction itself (a fatal signal's first address), not a return address, which
  // points behind its call.
  bool instruction = false;
};
// An address line: at least eight hexadecimal digits ("0"-"9", "A"-"F") at its start, then nothing or a
// blank and the module's name.
std::optional<AddressRef> ParseAddressLine(std::string_view line);

class AddressNamer {
 public:
  // programPath: the program the report belongs to (its addresses carry no module name). Libraries are
  // found among those the running program has loaded.
  explicit AddressNamer(std::string programPath);
  ~AddressNamer();
  AddressNamer(const AddressNamer&) = delete;
  AddressNamer& operator=(const AddressNamer&) = delete;

  // The name of an address, empty when neither a line nor a routine is known for it.
  std::string Name(const AddressRef& address);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The DOC copy of a report: its lines in order, each address line that could be named followed by
// " (" + name + ")"; lines end with CR LF. The first address of a fatal signal's report is the faulting
// instruction; every other address is a return address.
std::string AnnotateReport(std::string_view report, AddressNamer& namer);
// The number of lines of a report.
int CountLines(std::string_view report);

// The DOC copy's path: the report's with ".DOC" in place of its extension.
std::string DocPath(const std::string& reportPath);

// A report is read only as the file itself: a link to another file, or what is no regular file, is
// refused as the other readers of the suite's own files refuse it. ReportSize gives the size of a report
// that may be read, -1 when there is none (missing, a link, not a regular file); ReportRefusal the
// Danish reason for one that is there but refused, empty otherwise.
std::int64_t ReportSize(const std::string& path);
std::string ReportRefusal(const std::string& path);

// When the report holds more than maxSize bytes and more than 100 lines, only its last 100 lines are
// kept; the file is replaced in one step in its own folder. True when it was cut. Raises platform's
// IoError when it cannot be rewritten.
bool TrimReport(const std::string& path, std::int64_t maxSize);

}  // namespace quarel::ui::crash
