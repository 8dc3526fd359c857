/*
 * Turns the bare addresses of a crash report into source lines or routine names through elfutils'
 * libdwfl, and looks after the report file itself. AnnotateReport splits the text, parses each
 * line and asks the AddressNamer, which opens a module at its first address and remembers both
 * modules and names. The remaining functions derive the copy's path, decide whether a report may
 * be read and shorten it.
 */
#include "ui/core/crash_report_viewer.h"

#include <cxxabi.h>
#include <elfutils/libdwfl.h>
#include <link.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <tuple>
#include <vector>

#include "platform/atomic_file.h"

namespace quarel::ui::crash {
namespace {

// The views point into text, which must outlive them. A closing line break adds no empty line:
// "a\r\nb\r\n" gives two lines, and empty text gives none.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const bool last = end == std::string_view::npos;
    if (last) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = last ? end : end + 1;
  }
  return lines;
}

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The path of a loaded library by its file name.
struct LibrarySearch {
  std::string name;
  std::string path;
};
// Called by dl_iterate_phdr for each loaded object; a result other than 0 ends the walk. Objects
// without a name, such as the program itself, are skipped, and path stays empty when nothing
// matches.
int FindLibrary(dl_phdr_info* info, std::size_t, void* data) {
  auto& search = *static_cast<LibrarySearch*>(data);
  if (info->dlpi_name == nullptr || info->dlpi_name[0] == '\0') return 0;
  if (BaseName(info->dlpi_name) != search.name) return 0;
  search.path = info->dlpi_name;
  return 1;
}

// A name that cannot be demangled, such as a C function's, comes back unchanged. The demangler
// allocates its result with malloc, hence the free.
std::string Demangled(const char* name) {
  int status = 0;
  char* plain = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  if (status != 0 || plain == nullptr) return name;
  std::string result = plain;
  std::free(plain);
  return result;
}

}  // namespace

std::optional<AddressRef> ParseAddressLine(std::string_view line) {
  std::size_t digits = 0;
  while (digits < line.size() && ((line[digits] >= '0' && line[digits] <= '9') || (line[digits] >= 'A' && line[digits] <= 'F')))
    ++digits;
  // Sixteen digits are the most that fit in 64 bits, so strtoull cannot overflow. "0001A2F0
  // libfoo.so" gives offset 0x1A2F0 and module "libfoo.so"; "Fault : " drops out after its single
  // digit "F".
  if (digits < 8 || digits > 16) return std::nullopt;
  if (digits < line.size() && line[digits] != ' ') return std::nullopt;
  AddressRef ref;
  ref.offset = std::strtoull(std::string(line.substr(0, digits)).c_str(), nullptr, 16);
  if (digits < line.size()) ref.module = std::string(line.substr(digits + 1));
  return ref;
}

struct AddressNamer::Impl {
  std::string programPath;
  Dwfl* dwfl = nullptr;
  std::map<std::string, Dwfl_Module*> modules;  // by the report's module name; nullptr: not found
  std::map<std::tuple<std::string, std::uint64_t, bool>, std::string> names;

  // A module that cannot be found or opened is remembered as nullptr, so it is tried only once.
  Dwfl_Module* Module(const std::string& name) {
    auto it = modules.find(name);
    if (it != modules.end()) return it->second;
    std::string path = programPath;
    if (!name.empty()) {
      LibrarySearch search{name, {}};
      dl_iterate_phdr(FindLibrary, &search);
      path = search.path;
    }
    Dwfl_Module* module = nullptr;
    if (!path.empty() && dwfl != nullptr) {
      const std::string shown = name.empty() ? BaseName(programPath) : name;
      // With -1 as descriptor libdwfl opens the file itself. The module belongs to the dwfl
      // session and is not freed here.
      module = dwfl_report_offline(dwfl, shown.c_str(), path.c_str(), -1);
      dwfl_report_end(dwfl, nullptr, nullptr);
    }
    modules[name] = module;
    return module;
  }

  // Prefers the source line from the debugging information and falls back to the symbol table;
  // empty when both fail.
  std::string Lookup(const AddressRef& address) {
    Dwfl_Module* module = Module(address.module);
    if (module == nullptr) return {};
    Dwarf_Addr start = 0;
    // libdwfl places the module at a start address of its own, so the report's offset counts from
    // there.
    const char* moduleName = dwfl_module_info(module, nullptr, &start, nullptr, nullptr, nullptr, nullptr, nullptr);
    // A return address points behind its call; the call's own line is one byte before it. An instruction's
    // own address is its line, also at the first byte of a routine.
    const Dwarf_Addr at = start + address.offset - (address.offset > 0 && !address.instruction ? 1 : 0);
    if (Dwfl_Line* line = dwfl_module_getsrc(module, at)) {
      int lineNo = 0;
      if (const char* file = dwfl_lineinfo(line, nullptr, &lineNo, nullptr, nullptr, nullptr); file != nullptr && lineNo > 0)
        return BaseName(file) + " line " + std::to_string(lineNo);
    }
    GElf_Off distance = 0;
    GElf_Sym symbol{};
    // The routine is looked up at the address itself: one byte before a routine's start is another one.
    const char* routine = dwfl_module_addrinfo(module, start + address.offset, &distance, &symbol, nullptr, nullptr, nullptr);
    if (routine == nullptr) return {};
    char tail[32];
    // The distance is padded to eight digits: 42 bytes into a routine gives " + $0000002a".
    std::snprintf(tail, sizeof tail, " + $%8.8llx", static_cast<unsigned long long>(distance));
    return std::string(moduleName != nullptr ? moduleName : "????") + "." + Demangled(routine) + tail;
  }
};

AddressNamer::AddressNamer(std::string programPath) : impl_(std::make_unique<Impl>()) {
  impl_->programPath = std::move(programPath);
  // Static because the session keeps a pointer to the callbacks for as long as it lives.
  static const Dwfl_Callbacks callbacks = {
      dwfl_build_id_find_elf, dwfl_standard_find_debuginfo, dwfl_offline_section_address, nullptr};
  impl_->dwfl = dwfl_begin(&callbacks);
  // Begun once only: another begin would mark the modules already reported for removal, while the
  // map still points to them. Without a session every name comes out empty.
  if (impl_->dwfl != nullptr) dwfl_report_begin(impl_->dwfl);
}

AddressNamer::~AddressNamer() {
  if (impl_->dwfl != nullptr) dwfl_end(impl_->dwfl);
}

std::string AddressNamer::Name(const AddressRef& address) {
  // The instruction flag is part of the key because the same offset can lie on another line when
  // read as a return address. Empty names are kept too.
  const auto key = std::make_tuple(address.module, address.offset, address.instruction);
  auto it = impl_->names.find(key);
  if (it == impl_->names.end()) it = impl_->names.emplace(key, impl_->Lookup(address)).first;
  return it->second;
}

std::string AnnotateReport(std::string_view report, AddressNamer& namer) {
  std::string doc;
  doc.reserve(report.size() * 2);
  bool signalFirst = false;
  for (std::string_view line : SplitLines(report)) {
    doc += line;
    // Each "Fault : " line decides anew, since one file may hold reports of exceptions and of
    // signals in turn.
    if (line.starts_with("Fault : ")) signalFirst = line.starts_with("Fault : Fatal signal ");
    if (auto address = ParseAddressLine(line)) {
      address->instruction = signalFirst;
      // Only the first address after the fault line is the instruction itself; the ones below it
      // are return addresses.
      signalFirst = false;
      const std::string name = namer.Name(*address);
      if (!name.empty()) doc += " (" + name + ")";
    }
    doc += "\r\n";
  }
  return doc;
}

int CountLines(std::string_view report) { return static_cast<int>(SplitLines(report).size()); }

std::string DocPath(const std::string& reportPath) {
  const std::size_t slash = reportPath.rfind('/');
  const std::size_t dot = reportPath.rfind('.');
  // A dot in a folder name is no extension: "/a.b/report" becomes "/a.b/report.DOC", while
  // "/a/x.RIP" becomes "/a/x.DOC".
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? reportPath.substr(0, dot) : reportPath) + ".DOC";
}

std::int64_t ReportSize(const std::string& path) {
  struct stat st {};
  // lstat looks at the link itself, where stat would follow it and report the target's size.
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<std::int64_t>(st.st_size);
}

std::string ReportRefusal(const std::string& path) {
  struct stat st {};
  // A path that cannot be examined gives no reason, just like a regular file.
  if (::lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
  if (S_ISLNK(st.st_mode)) return "Fejlrapporten " + path + " er en henvisning (et link) til en anden fil og læses ikke.";
  return "Fejlrapporten " + path + " er ikke en almindelig fil og læses ikke.";
}

bool TrimReport(const std::string& path, std::int64_t maxSize) {
  std::string bytes;
  if (ReportSize(path) <= maxSize || !platform::readWholeFileNotLink(path, bytes)) return false;
  // The size is tested again on the bytes actually read, as the file may have changed since the
  // first look.
  if (static_cast<std::int64_t>(bytes.size()) <= maxSize) return false;
  const std::vector<std::string_view> lines = SplitLines(bytes);
  if (lines.size() <= 100) return false;
  std::string kept;
  // Of 250 lines, those from index 150 on are kept. The count alone decides, so 100 long lines may
  // still exceed maxSize. The views point into bytes, which must stay unchanged until kept is
  // complete.
  for (std::size_t i = lines.size() - 100; i < lines.size(); ++i) {
    kept += lines[i];
    kept += "\r\n";
  }
  platform::replaceWholeFile(path, kept);
  return true;
}

}  // namespace quarel::ui::crash
