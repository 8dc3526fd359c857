#pragma once
// The system information window's rows without a screen (TfSysInfo): page 1 the program, its folders
// and version, the system, processor, memory and screen; page 2 the mounted file systems, which stand
// where the drive letters stood.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarel::ui {

struct InfoRow {
  std::string label;
  std::string value;
};

// What page 1 is made of; SystemFacts::Read fills it from the running program and the machine.
struct SystemFacts {
  std::string programPath;
  std::optional<std::int64_t> programSize;  // nothing: the file is not found
  std::int64_t programTime = 0;             // modification, seconds since the epoch
  std::string currentFolder;
  std::string windowsFolder;
  std::string systemFolder;
  std::string version;
  std::string buildOptions;               // the running module's build in plain words; empty: no row
  std::optional<std::string> systemName;  // the distribution; nothing: the system cannot be read
  std::string kernelRelease;              // uname's release, "6.1.0-18-amd64"
  std::string processorModel;             // empty: not told by the kernel
  int processorCount = 0;
  double memTotal = 0, memFree = 0, swapTotal = 0, swapFree = 0;  // bytes
  int pixelsPerInch = 96;

  static SystemFacts Read(int pixelsPerInch);
};

// The options the running program was built with, in plain words (the business and accounting modules' row of
// its build): "Udgivelsesudgave" or "Fejlsøgningsudgave", with memory checking when built so, and the word size.
std::string KompilerIndstillinger();

// The rows of page 1. Memory the kernel does not tell of and a swap area the machine does not have
// leave their rows out.
std::vector<InfoRow> SystemInfoRows(const SystemFacts& facts);

// The processor's model name in /proc/cpuinfo ("model name", else "Model" or "Hardware" of ARM
// machines), its blanks run together; empty when none is told.
std::string ProcessorModel(std::string_view cpuinfo);
// The processors of /proc/cpuinfo: its "processor" lines.
int ProcessorCount(std::string_view cpuinfo);
// "Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz, 8 kerner"; "Ukendt" without a model.
std::string ProcessorText(const std::string& model, int count);
// A field of /proc/meminfo in bytes; nothing when it is missing.
std::optional<double> MeminfoBytes(std::string_view meminfo, std::string_view key);
// "Total 1.024,00 MB (512,50 fri)".
std::string MemoryText(double totalBytes, double freeBytes);

// One row of page 2.
struct MountRow {
  std::string volume;      // "Vol.": the mount point
  std::string fileSystem;  // "Filsystem": its type
  std::string freeSpace;   // "Fri plads": "<n> MB", "Ukendt" or "-"
  std::string network;     // "Net": "Ja" or "Nej"
  std::string alias;       // "Alias": the network source, at most 99 characters
};
inline constexpr const char* kMountHeadings[5] = {"Vol.", "Filsystem", "Fri plads", "Net", "Alias"};
// The file systems of a mount table (/proc/self/mounts), the kernel's own pseudo file systems left out.
// freeBytes answers the free space of a mount point, nothing when it cannot be read.
std::vector<MountRow> MountRows(std::string_view mounts,
                                const std::function<std::optional<double>(const std::string& mountPoint)>& freeBytes);
// The mounted file systems of this machine.
std::vector<MountRow> ReadMountRows();

// The window list's entries: a caption and the window's handle, in window order (the active first).
struct WindowEntry {
  std::string caption;
  const void* window = nullptr;
};
// The entries as the list shows them (alphabetical unless in window order) and the one preselected
// (-1: none): in window order with more than one entry the one behind the active window, else the
// first.
struct WindowListView {
  std::vector<WindowEntry> entries;
  int selected = -1;
};
WindowListView ArrangeWindowList(std::vector<WindowEntry> entries, bool zOrder);

}  // namespace quarel::ui
