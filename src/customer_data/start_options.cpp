/*
 * Reads a program's start switches, and builds and runs command lines of the same form for other
 * modules. LaesKommandolinje resets the results, sends each argument after the program name
 * through parseArgument and then divides the customer file's path into folder and name.
 * UkendtTilvalg tests arguments against the known switches without storing anything.
 * ByggeModulKommandolinje writes switches that parseArgument reads, so the two must agree on names
 * and on how blanks are encoded. StartOgVent runs a finished argument list and keeps the user
 * interface served while it waits.
 */
#include "customer_data/start_options.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "base/numbers.h"
#include "base/sys_ini.h"
#include "base/texts.h"
#include "base/version_info.h"
#include "platform/atomic_file.h"
#include "platform/codec.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "platform/user_interaction.h"
#include "customer_data/system_opsaetning.h"

namespace quarel::customer_data {

RTParamRec RTParam;
// LaesKommandolinje resets and fills these globals whichever record it is given, so a second parse
// replaces the first one's values here too.
std::string StartFirmanavn;
std::string MinModulVersion;
std::string MaxModulVersion;
std::string XmlResultatfil;
bool TestKoersel = false;

namespace {

bool isSeparator(char c) { return c == '/' || c == '\\'; }

bool isExistingFile(const std::string& name) {
  struct stat st {};
  return ::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The argument from its fourth character on, as typed.
std::string valueOf(const std::string& arg) {
  // Steps over whole UTF-8 characters and stops at the end, so an argument shorter than three
  // characters gives an empty value.
  std::size_t pos = 0;
  for (int i = 0; i < 3 && pos < arg.size(); ++i) platform::utf8Next(arg, pos);
  return arg.substr(pos);
}

std::string replaced(std::string_view s, char from, char to) {
  std::string out(s);
  std::replace(out.begin(), out.end(), from, to);
  return out;
}

// Kundefil becomes its file name, Kundemappe its folder; a root folder keeps its separator.
void splitCustomerFile(RTParamRec& rec) {
  const std::string path = rec.Kundefil;
  std::size_t cut = std::string::npos;
  // The last separator wins; a colon counts just as the second character, as in C:fil, where the
  // folder becomes C: and the name fil.
  for (std::size_t i = path.size(); i-- > 0;)
    if (isSeparator(path[i]) || (path[i] == ':' && i == 1)) {
      cut = i;
      break;
    }
  if (cut == std::string::npos) return;
  rec.Kundefil = path.substr(cut + 1);
  // "/a.txt" keeps the folder "/" and "C:\a.txt" keeps "C:\", while "/srv/a.txt" gives "/srv".
  const bool root = cut == 0 || (cut == 2 && path[1] == ':') || path[cut] == ':';
  rec.Kundemappe = path.substr(0, root ? cut + 1 : cut);
}

// Every switch the programs know, as the start of an argument in upper case.
constexpr std::string_view kTilvalg[] = {"/T=", "/V=", "/O=", "/0", "/K=", "/N=", "/W=", "/Z=",
                                         "/L=", "/R",  "/I",  "/S", "/M=", "/X=", "/Q=", "/TEST"};

// Whether the argument begins with the switch. "/0", "/R", "/I", "/S" and "/TEST" take any argument
// that begins so (/SILENT is "/S"), but not a path such as /srv/kunder/1234567.4D1, which holds a further
// "/": here a customer file's path begins with the same "/" as the switches.
bool beginsWith(const std::string& upper, std::string_view prefix) {
  if (upper.compare(0, prefix.size(), prefix) != 0) return false;
  // A switch with a value may hold further slashes, as in /K=/srv/a; for the others a second slash
  // marks a path.
  return prefix.back() == '=' || upper.find('/', 1) == std::string::npos;
}

// The first matching branch wins, and a new switch needs an entry in kTilvalg as well, or
// UkendtTilvalg will report it. /T=, /0, /L=, /R, /I, /S and a bare file name leave ParamAngivet
// alone.
void parseArgument(RTParamRec& rec, const std::string& arg, bool onlyArgument) {
  const std::string upper = base::UpperStr(arg);
  const auto is = [&](std::string_view prefix) { return beginsWith(upper, prefix); };
  const std::string value = valueOf(arg);
  if (is("/T=")) {
    StartFirmanavn = replaced(value, '_', ' ');
  } else if (is("/V=")) {
    rec.KaldVersion = platform::utf8Truncate(value, 10);
    rec.ParamAngivet = 1;
  } else if (is("/O=")) {
    rec.Initialer = platform::utf8Truncate(value, 3);
    rec.ParamAngivet = 1;
  } else if (is("/0")) {
    rec.VisStartbillede = 0;
  } else if (is("/K=")) {
    rec.Kundefil = value;
    rec.ParamAngivet = 1;
  } else if (is("/N=")) {
    rec.NVaerdi = platform::utf8Truncate(value, 1);
    rec.ParamAngivet = 1;
  } else if (is("/W=")) {
    rec.WhereTo = platform::utf8Truncate(value, 1);
    rec.ParamAngivet = 1;
  } else if (is("/Z=")) {
    if (base::UpperStr(base::TrimBlanks(value)) == "IMPORTERSTAMDATA") {
      rec.ImporterStamdata = 1;
    } else {
      bool ok = false;
      const std::int32_t number = base::StrToLong(value, ok);
      // The low byte is kept: 260 becomes 4 and -1 becomes 255, while text that is no number gives
      // 0.
      rec.ZVaerdi = ok ? static_cast<std::uint8_t>(static_cast<std::uint32_t>(number) & 0xFF) : 0;
    }
    rec.ParamAngivet = 1;
  } else if (is("/L=")) {
    rec.LFlag = 0;
  } else if (is("/R")) {
    rec.RFlag = 0;
  } else if (is("/I")) {
    rec.IFlag = 1;
  } else if (is("/S")) {
    rec.SFlag = 1;
  } else if (is("/M=")) {
    MinModulVersion = value;
    rec.ParamAngivet = 1;
  } else if (is("/X=")) {
    MaxModulVersion = value;
    rec.ParamAngivet = 1;
  } else if (is("/Q=")) {
    XmlResultatfil = value;
    rec.ParamAngivet = 1;
  } else if (is("/TEST")) {
    TestKoersel = true;
    rec.ParamAngivet = 1;
  } else if (onlyArgument && isExistingFile(arg)) {
    rec.Kundefil = arg;
  }
}

// A version text as a number: digits with at most one "." between them, blanks around it allowed.
std::optional<double> versionNumber(std::string_view text) {
  const std::string s = base::TrimBlanks(text);
  const auto dot = s.find('.');
  // With two dots, as in 1.2.3, the part after the first still holds a dot and the text is
  // refused.
  const bool number = base::AllDigits(std::string_view(s).substr(0, dot)) &&
                      (dot == std::string::npos || base::AllDigits(std::string_view(s).substr(dot + 1)));
  if (!number) return std::nullopt;
  double value = 0;
  // Versions compare as decimals: 3.10 equals 3.1 and lies below 3.9.
  std::from_chars(s.data(), s.data() + s.size(), value);
  return value;
}

std::vector<std::string> ownArguments() {
  std::string bytes;
  try {
    platform::readWholeFile("/proc/self/cmdline", bytes);
  } catch (const platform::IoError&) {
    // With an empty list the caller's loop has nothing to parse, and the options stay at their
    // defaults.
    return {};
  }
  std::vector<std::string> argv;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    auto end = bytes.find('\0', pos);
    // Arguments are separated by NUL; a last one without it is still taken, and an empty argument
    // keeps its place.
    if (end == std::string::npos) end = bytes.size();
    argv.push_back(bytes.substr(pos, end - pos));
    pos = end + 1;
  }
  return argv;
}

}  // namespace

void LaesKommandolinje(RTParamRec& rec) { LaesKommandolinje(rec, ownArguments()); }

std::string UkendtTilvalg(const std::vector<std::string>& argv) {
  for (std::size_t i = 1; i < argv.size(); ++i) {
    const std::string upper = base::UpperStr(argv[i]);
    // Mirrors parseArgument's last branch: a lone existing file is accepted without a switch.
    bool kendt = argv.size() == 2 && isExistingFile(argv[i]);
    for (const std::string_view t : kTilvalg) kendt = kendt || beginsWith(upper, t);
    if (!kendt) return argv[i];
  }
  return {};
}

void LaesKommandolinje(RTParamRec& rec, const std::vector<std::string>& argv) {
  rec = RTParamRec{};
  StartFirmanavn.clear();
  MinModulVersion.clear();
  MaxModulVersion.clear();
  XmlResultatfil.clear();
  TestKoersel = false;
  for (std::size_t i = 1; i < argv.size(); ++i) parseArgument(rec, argv[i], argv.size() == 2);
  // Done once after all arguments, so with several /K= the last one decides the folder and the
  // name.
  if (!rec.Kundefil.empty()) splitCustomerFile(rec);
}

bool VersionIVindue(std::string_view version, std::string_view minVersion, std::string_view maxVersion) {
  const auto v = versionNumber(version), lo = versionNumber(minVersion), hi = versionNumber(maxVersion);
  // Both limits are included. A version or limit that is no number makes the answer false.
  return v && lo && hi && *lo <= *v && *v <= *hi;
}

std::string BlankTilLodret(std::string_view s) { return replaced(s, ' ', '|'); }

std::string LodretTilBlank(std::string_view s) { return replaced(s, '|', ' '); }

std::vector<std::string> ByggeModulKommandolinje(const std::string& programPath, const std::string& initials,
                                                 const std::string& customerFolder, const std::string& customerFile,
                                                 const std::string& firmName, const std::string& minVersion,
                                                 const std::string& maxVersion, const std::string& xmlResultatfil) {
  // A missing separator is added, and an empty folder leaves the file name alone.
  std::string folder = customerFolder;
  if (!folder.empty() && !isSeparator(folder.back())) folder += '/';
  // The name ends at the first NUL, if any; blanks become underscores, which the /T= branch turns
  // back.
  const std::string firm = replaced(firmName.substr(0, firmName.find('\0')), ' ', '_');
  std::vector<std::string> argv = {programPath,
                                   "/0",
                                   "/O=" + initials,
                                   "/K=" + folder + BlankTilLodret(customerFile),
                                   "/I",
                                   "/W=4",
                                   "/T=" + firm,
                                   "/M=" + minVersion,
                                   "/X=" + maxVersion,
                                   "/V=" + base::GetFileVersionStr()};
  if (!xmlResultatfil.empty()) argv.push_back("/Q=" + xmlResultatfil);
  return argv;
}

namespace {

platform::ProcessResult StartOgVent(const std::vector<std::string>& argv, int maksMs) {
  if (argv.empty()) return {};
  platform::UserInteraction& ui = platform::userInteraction();
  ui.setBusy(true);
  const platform::ProcessResult r = platform::runProcessAndWait(
      argv.front(), std::vector<std::string>(argv.begin() + 1, argv.end()), [&ui] { ui.processEvents(); }, maksMs);
  ui.setBusy(false);
  return r;
}

}  // namespace

// Tells whether the program started, not how it ended.
bool StartProgramOgVent(const std::vector<std::string>& argv) { return StartOgVent(argv, -1).started; }

int EksportVentetid() {
  const std::string mappe = IndstillingsMappe.empty() ? platform::settingsFolder() : IndstillingsMappe;
  const std::int32_t sekunder =
      base::IniReadInt(platform::resolvePathCase(platform::joinPath(mappe, kFaellesIni)), "Eksport", "Ventetid", 120);
  // Zero, negative values and more than a day fall back to 120 seconds. The upper limit also keeps
  // the product with 1000 at 86,400,000 or less, which fits a 32-bit int.
  return sekunder > 0 && sekunder <= 24 * 3600 ? sekunder : 120;
}

platform::ProcessResult StartEksportOgVent(const std::vector<std::string>& argv) {
  return StartOgVent(argv, EksportVentetid() * 1000);
}

}  // namespace quarel::customer_data
