/*
 * Covers the module's start, the carrying over of last year's printout headers, text helpers,
 * portal addresses and the stored settings. The command line is read first, because both the start
 * gates and the loading of the setup take its result. Parsing, gates and loading are done by
 * customer_data, which is handed this module's version, year and message texts. The rest keeps no
 * state in memory and reads the registry or INI files at each call.
 */
#include "business/shell/virk_start.h"

#include <cctype>
#include <filesystem>

#include "base/exceptions.h"
#include "base/settings.h"
#include "base/sys_ini.h"
#include "base/sys_regi.h"
#include "base/texts.h"
#include "business/virk_blok.h"
#include "platform/codec.h"
#include "platform/folders.h"
#include "platform/windows_path.h"

namespace quarel::business::shell {

base::TextOutputFailures TekstudskriftRegel(std::string_view programNavn) {
  return programNavn == kKonverterNavn ? base::TextOutputFailures::Reported : base::TextOutputFailures::Ignored;
}

namespace cd = customer_data;

std::string StartTilstandTekst() {
  return std::string(kTitelVirk) + " kan kun startes via " + std::string(kTitelSkat) + ".";
}

std::string ForkertVersionTekst(std::string_view minVersion, std::string_view maxVersion) {
  return "Virksomhedsmodulet har forkert versionsnummer: " + std::string(kModulVersion) +
         "! Det benyttede skattemodul accepterer kun et Virksomhedsmodul med "
         "versionsnummer mellem " +
         std::string(minVersion) + " og " + std::string(maxVersion) + "\r\n\r\nOpdatér snarest.";
}

VirkKommandolinje LaesVirkKommandolinje(const std::vector<std::string>& argv) {
  return cd::LaesModulKommandolinje(argv);
}

// The start-mode text is finished beforehand, while the version text goes in as a function because
// it needs the two version limits. An empty result means the start may go on.
std::string KontrollerStart(const VirkKommandolinje& k) {
  return cd::KontrollerModulStart(k, kModulVersion, StartTilstandTekst(), &ForkertVersionTekst);
}

VirkOpsaetning IndlaesVirkSystemOpsaetning(const VirkKommandolinje& k) {
  return cd::IndlaesModulOpsaetning(k, kIndkomstAar);
}

// Best effort: a missing folder, missing source or failed copy is passed over without a message,
// and one file's failure does not stop the other.
void KopierSidehovedFiler(const std::string& indstillinger) {
  std::string mappe;
  try {
    mappe =
        base::ReadStrFromRegDB(0, base::GetRegKey(std::string(kTitelSkatSidsteAar), "ProgramInfo"), "InstalledIn", "");
  } catch (const std::exception&) {
    // A registry failure is treated like a missing value, so the INI file below still gets its
    // turn.
    mappe.clear();
  }
  if (mappe.empty())
    mappe = base::IniReadStr(platform::joinPath(base::GetWindowsDir(), "QVSKAT13.INI"), "ExePath", "InstalledIn", "");
  mappe = platform::mapWindowsPath(mappe);
  // Tested after the mapping, so it catches both a folder found nowhere and one that maps to
  // nothing.
  if (mappe.empty() || indstillinger.empty()) return;
  for (const auto& [fra, til] : {std::pair{"HeadVI13.dat", kHovedFil}, std::pair{"FootVI13.dat", kFodFil}}) {
    // The name on disk may differ in case from the one written here, which matters on
    // case-sensitive file systems.
    const std::filesystem::path kilde =
        platform::resolvePathCase(platform::joinPath(platform::joinPath(mappe, "Indstillinger"), fra));
    const std::filesystem::path maal = platform::joinPath(indstillinger, std::string(til));
    std::error_code ec;
    // A link under either name is never followed.
    if (std::filesystem::symlink_status(kilde, ec).type() != std::filesystem::file_type::regular) continue;
    // Whatever already stands under the new name, even a dangling link, is kept. A status that
    // cannot be determined also counts as occupied.
    if (std::filesystem::symlink_status(maal, ec).type() != std::filesystem::file_type::not_found) continue;
    // With copy_options::none a target that has appeared since the check is not overwritten; the
    // error lands in ec and is dropped.
    std::filesystem::copy_file(kilde, maal, std::filesystem::copy_options::none, ec);
  }
}

// ---- routines

std::string KunCifre(std::string_view s) {
  // "12.3-4a" gives "1234"; a text without digits gives an empty one.
  std::string r;
  for (const char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

std::string FjernTegn(std::string_view kilde, std::string_view tegn) {
  std::string r;
  // Only the first 255 bytes are read and anything beyond them is left out of the result. Matching
  // goes byte by byte, so tegn should hold single-byte characters.
  for (const char c : kilde.substr(0, 255))
    if (tegn.find(c) == std::string_view::npos) r += c;
  return r;
}

std::string FjernSidsteBackslash(std::string_view s) { return cd::FjernSidsteSeparator(s); }

std::string KundefilIAndenMappe(const std::string& mappe, const std::string& filNavn, char aarTegn) {
  return cd::KundefilIAndenMappe(mappe, filNavn, aarTegn);
}

namespace {

std::string UrlKodet(std::string_view s) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string r;
  for (const char c : s) {
    // char may be signed: without the cast a byte above 127 could be negative, which isalnum does
    // not accept and which would index outside kHex. Byte 0xE6 becomes "%E6", a blank "%20".
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) != 0 || c == '-' || c == '_' || c == '.' || c == '~') {
      r += c;
    } else {
      r += '%';
      r += kHex[u >> 4];
      r += kHex[u & 15];
    }
  }
  return r;
}

bool ErWebAdresse(const std::string& url) {
  const std::string l = base::LowerStr(url);
  return l.rfind("https://", 0) == 0 || l.rfind("http://", 0) == 0;
}

// A missing setting and one that is not a web address both come back empty, which PortalLinkUrl
// passes on as "no address".
std::string PortalIndstilling(const char* ident) {
  const std::string ini = platform::resolvePathCase(platform::joinPath(platform::settingsFolder(), "Quarel.INI"));
  const std::string v = base::IniReadStr(ini, "Portal", ident, "");
  return ErWebAdresse(v) ? v : std::string();
}

}  // namespace

std::string PortalLinkUrl(int tag, const std::string& caption) {
  static constexpr const char* kLove[] = {"1998_433", "1993_448", "1996_1221", "1998_425", "1965_222", "1967_100",
                                          "1942_517", "2005_386", "1971_310",  "1986_151", "1983_264", "1986_144"};
  if (tag == -1) return PortalIndstilling("Hjemmeside");
  if (tag >= 1 && tag <= 12) {
    const std::string vaert = PortalIndstilling("Portal");
    if (vaert.empty()) return {};
    // Tags count from 1 and the array from 0: tag 3 ends in "1996_1221". The range test above must
    // follow the array's length.
    return vaert + "/contentredirect.aspx?action=goto&searchvalue=QD_lov_" + kLove[tag - 1];
  }
  // Tags 13 and 14 have fixed search names; every other tag reaching this point, 0 included,
  // searches by its caption.
  std::string navn = tag == 13 ? "norden" : tag == 14 ? "Jugoslavien" : caption;
  // Takes out the menu's accelerator mark before encoding, so "&Norge" is searched as "Norge". The
  // literal parts of the address are already encoded, so only navn goes through UrlKodet.
  std::erase(navn, '&');
  const std::string server = PortalIndstilling("Dokumentserver");
  if (server.empty()) return {};
  return server +
         "?database=DKDBLSKT&field=field%20folio-destination-name&value=dbl%"
         "20" +
         UrlKodet(navn) + "%20dansk%20Oversigt";
}

}  // namespace quarel::business::shell

namespace quarel::business::shell {

// Key and value names must match those in Gem, or a saved choice reads back as false.
VirkIndstillinger VirkIndstillinger::Laes() {
  const std::string noegle = base::GetAppRegKey("Settings");
  VirkIndstillinger v;
  v.AutoEnter = base::ReadBoolFromRegDB(0, noegle, "AutoEnter", false);
  v.AlwaysMax = base::ReadBoolFromRegDB(0, noegle, "AlwaysMax", false);
  return v;
}

// Writes both values, so change one by starting from Laes(); a fresh object would store false for
// the other.
void VirkIndstillinger::Gem() const {
  const std::string noegle = base::GetAppRegKey("Settings");
  base::WriteBoolToRegDB(0, noegle, "AutoEnter", AutoEnter);
  base::WriteBoolToRegDB(0, noegle, "AlwaysMax", AlwaysMax);
}

}  // namespace quarel::business::shell
