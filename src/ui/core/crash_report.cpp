#include "ui/core/crash_report.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <signal.h>
#include <ucontext.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <cxxabi.h>
#include <typeinfo>

#include "platform/atomic_file.h"
#include "platform/codec.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "platform/temp_files.h"

namespace quarel::ui::crash {
namespace {

// ---- the capture at the throw

// The last throws of a thread, newest at next-1: an exception is looked up by the address of its object.
struct Capture {
  const void* object = nullptr;
  int count = 0;
  std::array<void*, kMaxAddresses> frames{};
  std::time_t time = 0;
};
constexpr int kKeptCaptures = 16;
thread_local std::array<Capture, kKeptCaptures> t_captures;
thread_local int t_next = 0;
thread_local bool t_capturing = false;

__attribute__((noinline)) void CaptureThrow(const void* object) {
  if (t_capturing) return;  // the unwinder's own start-up never recurses, but guard it all the same
  t_capturing = true;
  // The frames up to the throw's hook belong to the raising machinery (a sanitizer adds its own to
  // them); the thrower's frame is the one after the hook.
  const void* hook = __builtin_return_address(0);
  std::array<void*, kMaxAddresses + 4> frames{};
  const int n = backtrace(frames.data(), static_cast<int>(frames.size()));
  int first = 2;
  for (int i = 0; i < n; ++i)
    if (frames[static_cast<std::size_t>(i)] == hook) {
      first = i + 1;
      break;
    }
  Capture& c = t_captures[static_cast<std::size_t>(t_next)];
  t_next = (t_next + 1) % kKeptCaptures;
  c.object = object;
  c.count = 0;
  for (int i = first; i < n && c.count < kMaxAddresses; ++i) c.frames[static_cast<std::size_t>(c.count++)] = frames[static_cast<std::size_t>(i)];
  c.time = std::time(nullptr);
  t_capturing = false;
}

// ---- settings shared with the signal handler: fixed buffers, written on the main thread

constexpr std::size_t kPathMax = 4096;
char g_path[kPathMax] = {};
char g_header[512] = {};
std::string g_pathString;
std::atomic<bool> g_headerWritten{false};
std::string g_lastAddress;
long g_utcOffsetSeconds = 0;

struct Module {
  std::uintptr_t start = 0;
  std::uintptr_t end = 0;
  bool program = false;
  char name[128] = {};
};
constexpr int kMaxModules = 256;
Module g_modules[kMaxModules];
std::atomic<int> g_moduleCount{0};

void CopyTo(char* target, std::size_t size, const std::string& text) {
  const std::size_t n = std::min(size - 1, text.size());
  std::memcpy(target, text.data(), n);
  target[n] = '\0';
}

const char* BaseName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash != nullptr ? slash + 1 : path;
}

int NoteModule(dl_phdr_info* info, std::size_t, void* data) {
  int& count = *static_cast<int*>(data);
  if (count >= kMaxModules) return 1;
  std::uintptr_t low = UINTPTR_MAX, high = 0;
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& ph = info->dlpi_phdr[i];
    if (ph.p_type != PT_LOAD) continue;
    low = std::min<std::uintptr_t>(low, info->dlpi_addr + ph.p_vaddr);
    high = std::max<std::uintptr_t>(high, info->dlpi_addr + ph.p_vaddr + ph.p_memsz);
  }
  if (low >= high) return 0;
  Module& m = g_modules[count];
  m.start = low & ~static_cast<std::uintptr_t>(getpagesize() - 1);
  m.end = high;
  // The first object of the list is the program; it has no name there.
  m.program = count == 0;
  CopyTo(m.name, sizeof m.name, m.program ? std::string() : std::string(BaseName(info->dlpi_name)));
  ++count;
  return 0;
}

// The module table and the time zone of the signal handler, taken while calls that are not
// async-signal-safe are still allowed.
void RefreshSignalState() {
  int count = 0;
  g_moduleCount.store(0);
  dl_iterate_phdr(NoteModule, &count);
  g_moduleCount.store(count);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  g_utcOffsetSeconds = local.tm_gmtoff;
}

// ---- async-signal-safe formatting

struct SafeBuffer {
  char text[8192];
  std::size_t size = 0;
  void Add(const char* s) {
    while (*s != '\0' && size < sizeof text) text[size++] = *s++;
  }
  void AddDigits(unsigned long value, int width) {
    char digits[24];
    int n = 0;
    do {
      digits[n++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value != 0 && n < 24);
    while (n < width) digits[n++] = '0';
    while (n > 0 && size < sizeof text) text[size++] = digits[--n];
  }
  void AddHex(std::uintptr_t value) {
    char digits[2 * sizeof value];
    int n = 0;
    do {
      digits[n++] = "0123456789ABCDEF"[value & 0xF];
      value >>= 4;
    } while (value != 0);
    while (n < 8) digits[n++] = '0';
    while (n > 0 && size < sizeof text) text[size++] = digits[--n];
  }
};

// Civil date from days since 1970 (Howard Hinnant's algorithm), without the C library's locks.
void AddDateTime(SafeBuffer& out, std::time_t t) {
  long secs = static_cast<long>(t) + g_utcOffsetSeconds;
  long days = secs / 86400;
  long rest = secs % 86400;
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  days += 719468;
  const long era = (days >= 0 ? days : days - 146096) / 146097;
  const long doe = days - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const long day = doy - (153 * mp + 2) / 5 + 1;
  const long month = mp < 10 ? mp + 3 : mp - 9;
  const long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  out.AddDigits(static_cast<unsigned long>(day), 2);
  out.Add("-");
  out.AddDigits(static_cast<unsigned long>(month), 2);
  out.Add("-");
  out.AddDigits(static_cast<unsigned long>(year), 4);
  out.Add(" ");
  out.AddDigits(static_cast<unsigned long>(rest / 3600), 2);
  out.Add(":");
  out.AddDigits(static_cast<unsigned long>(rest / 60 % 60), 2);
  out.Add(":");
  out.AddDigits(static_cast<unsigned long>(rest % 60), 2);
}

void AddAddressLine(SafeBuffer& out, std::uintptr_t address) {
  const int count = g_moduleCount.load();
  for (int i = 0; i < count; ++i) {
    const Module& m = g_modules[i];
    if (address < m.start || address >= m.end) continue;
    out.AddHex(address - m.start);
    if (!m.program) {
      out.Add(" ");
      out.Add(m.name);
    }
    out.Add("\r\n");
    return;
  }
  // A module loaded after the table was taken: the address itself.
  out.AddHex(address);
  out.Add(" ?\r\n");
}

// Opens the report for appending; first tells whether it was opened. A link or a file that is not this
// user's own is never written: there is no report then.
int OpenReport(bool& first) {
  const int fd = platform::openAppendDescriptor(g_path, platform::kPrivateFileMode);
  first = fd >= 0;
  return fd;
}

void WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, data, size);
    if (n <= 0) return;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}

// Empty line, header once per run: what stands before a report.
void AddPreamble(SafeBuffer& out, bool first) {
  if (first) out.Add("\r\n");
  if (!g_headerWritten.exchange(true) && g_header[0] != '\0') {
    out.Add(g_header);
    out.Add("\r\n\r\n");
  }
}

const char* SignalName(int sig) {
  switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    default: return "?";
  }
}

std::uintptr_t FaultAddress(void* context) {
#if defined(__x86_64__)
  return static_cast<std::uintptr_t>(static_cast<ucontext_t*>(context)->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
  return static_cast<std::uintptr_t>(static_cast<ucontext_t*>(context)->uc_mcontext.pc);
#else
  (void)context;
  return 0;
#endif
}

SafeBuffer g_signalBuffer;

void OnFatalSignal(int sig, siginfo_t*, void* context) {
  SafeBuffer& out = g_signalBuffer;
  out.size = 0;
  bool first = false;
  const int fd = g_path[0] != '\0' ? OpenReport(first) : -1;
  if (fd >= 0) {
    AddPreamble(out, first);
    out.Add("Fault : Fatal signal ");
    out.AddDigits(static_cast<unsigned long>(sig), 1);
    out.Add(" (");
    out.Add(SignalName(sig));
    out.Add(").\r\nDate/time:");
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    AddDateTime(out, now.tv_sec);
    out.Add("\r\nStack dump\r\n----------\r\n");
    // The fault's own address first; the walk then starts in this handler and the kernel's return
    // trampoline, which are skipped up to the faulting routine.
    const std::uintptr_t fault = FaultAddress(context);
    int written = 0;
    if (fault != 0) {
      AddAddressLine(out, fault);
      ++written;
    }
    void* frames[kMaxAddresses + 4];
    const int n = backtrace(frames, kMaxAddresses + 4);
    int i = 2;
    if (fault != 0 && i < n && reinterpret_cast<std::uintptr_t>(frames[i]) == fault) ++i;
    for (; i < n && written < kMaxAddresses; ++i, ++written) AddAddressLine(out, reinterpret_cast<std::uintptr_t>(frames[i]));
    out.Add("\r\n");
    WriteAll(fd, out.text, out.size);
    fsync(fd);
    close(fd);
  }
  // The run's temporary files do not outlive it.
  platform::removeRunTempFolderNow();
  // Ends the program with the signal: the default action, raised again once this handler returns.
  signal(sig, SIG_DFL);
  raise(sig);
}

alignas(16) char g_alternateStack[64 * 1024];

}  // namespace

// ---- the settings

void SetReportPath(const std::string& path) {
  // The folder is made now: a signal handler can write a file but cannot make folders safely.
  const auto slash = path.rfind('/');
  if (slash != std::string::npos && slash > 0) platform::ensureOwnFolder(path.substr(0, slash));
  g_pathString = path;
  CopyTo(g_path, sizeof g_path, path);
  RefreshSignalState();
}

void SetHeaderText(const std::string& text) { CopyTo(g_header, sizeof g_header, platform::utf8ToCp1252(text)); }

const std::string& ReportPath() { return g_pathString; }

std::string DefaultReportPath() {
  const std::string program = platform::programPath();
  return platform::joinPath(platform::windowsFolder(), std::string(BaseName(program.c_str())) + ".RIP");
}

void InstallCrashReports(const std::string& reportPath, const std::string& headerText) {
  SetReportPath(reportPath);
  SetHeaderText(headerText);
  // The unwinder loads its library at its first use; that must not happen inside a signal handler.
  void* warm[2];
  backtrace(warm, 2);
  stack_t alternate{};
  alternate.ss_sp = g_alternateStack;
  alternate.ss_size = sizeof g_alternateStack;
  sigaltstack(&alternate, nullptr);
  struct sigaction action{};
  action.sa_sigaction = OnFatalSignal;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigaction(sig, &action, nullptr);
}

// ---- the report of an exception

std::optional<CapturedStack> StackOf(const void* exceptionObject) {
  if (exceptionObject == nullptr) return std::nullopt;
  for (int k = 1; k <= kKeptCaptures; ++k) {
    const Capture& c = t_captures[static_cast<std::size_t>((t_next - k + kKeptCaptures) % kKeptCaptures)];
    if (c.object != exceptionObject) continue;
    CapturedStack stack;
    stack.time = c.time;
    for (int i = 0; i < c.count; ++i) stack.addresses.push_back(reinterpret_cast<std::uintptr_t>(c.frames[static_cast<std::size_t>(i)]));
    return stack;
  }
  return std::nullopt;
}

std::string AddressLine(std::uintptr_t address) {
  Dl_info info{};
  Dl_info self{};
  char hex[32];
  if (dladdr(reinterpret_cast<void*>(address), &info) == 0 || info.dli_fbase == nullptr) {
    std::snprintf(hex, sizeof hex, "%08lX ?", static_cast<unsigned long>(address));
    return hex;
  }
  std::snprintf(hex, sizeof hex, "%08lX", static_cast<unsigned long>(address - reinterpret_cast<std::uintptr_t>(info.dli_fbase)));
  dladdr(reinterpret_cast<void*>(&AddressLine), &self);
  if (info.dli_fbase == self.dli_fbase || info.dli_fname == nullptr) return hex;
  return std::string(hex) + " " + BaseName(info.dli_fname);
}

std::string FaultBlock(const std::string& message, const CapturedStack& stack) {
  std::string fault = message;
  if (!fault.empty() && fault.back() != '.') fault += '.';
  std::tm local{};
  localtime_r(&stack.time, &local);
  char when[32];
  std::strftime(when, sizeof when, "%d-%m-%Y %H:%M:%S", &local);
  std::string block = "Fault : " + fault + "\r\nDate/time:" + when + "\r\nStack dump\r\n----------\r\n";
  for (std::uintptr_t a : stack.addresses) block += AddressLine(a) + "\r\n";
  return block;
}

std::string WriteCrashReport(const void* exceptionObject, const std::string& message) {
  CapturedStack stack;
  if (auto captured = StackOf(exceptionObject)) stack = *captured;
  else stack.time = std::time(nullptr);
  g_lastAddress = stack.addresses.empty() ? std::string() : AddressLine(stack.addresses.front());
  if (g_path[0] == '\0') return g_lastAddress;
  bool first = false;
  const int fd = OpenReport(first);
  if (fd < 0) return g_lastAddress;
  SafeBuffer preamble;
  AddPreamble(preamble, first);
  WriteAll(fd, preamble.text, preamble.size);
  const std::string block = platform::utf8ToCp1252(FaultBlock(message, stack)) + "\r\n";
  WriteAll(fd, block.data(), block.size());
  close(fd);
  return g_lastAddress;
}

std::string LastReportAddress() { return g_lastAddress; }

void ResetRunForTesting() { g_headerWritten.store(false); }

}  // namespace quarel::ui::crash

// Every throw of the program passes here first: its stack is taken while the thrower's frames still
// exist, then the runtime's own routine throws.
namespace __cxxabiv1 {
extern "C" void __cxa_throw(void* object, std::type_info* type, void (*destructor)(void*)) {
  using Throw = void (*)(void*, std::type_info*, void (*)(void*));
  static Throw real = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));
  quarel::ui::crash::CaptureThrow(object);
  real(object, type, destructor);
  __builtin_unreachable();
}
}  // namespace __cxxabiv1
