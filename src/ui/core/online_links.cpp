/*
 * Reads, compares and stores the XML file of web links, gathers the help items from the registry,
 * and builds the address of the portal search. A shipped or a downloaded links file passes through
 * the same check, ErstatHvisNyere, which replaces the working copy only by parsable XML with a
 * newer version, or when no readable copy exists. LaesLinks then turns such text into menu entries
 * for one program. Addresses to be opened go through WebAdresse or HjaelpAdresse, which log what
 * they refuse.
 */
#include "ui/core/online_links.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <pugixml.hpp>

#include "base/log.h"
#include "base/sys_regi.h"
#include "base/texts.h"
#include "platform/atomic_file.h"
#include "platform/folders.h"
#include "ui/core/dialog_texts.h"

namespace quarel::ui {
namespace {

// Splits at the dots and reads each part as a decimal number, so "1.10" gives 1 and 10. The loop
// also runs when start equals the length, so a trailing dot adds a last part of 0. Text after the
// digits is ignored, and a part without leading digits counts as 0.
std::vector<long> Dele(const std::string& version) {
  std::vector<long> dele;
  std::size_t start = 0;
  while (start <= version.size()) {
    std::size_t slut = version.find('.', start);
    if (slut == std::string::npos) slut = version.size();
    dele.push_back(std::strtol(version.substr(start, slut - start).c_str(), nullptr, 10));
    start = slut + 1;
  }
  return dele;
}


// A read that throws counts as a file that is not there, so callers have one failure case to
// handle.
bool Laes(const std::string& fil, std::string& tekst) {
  try {
    return platform::readWholeFile(fil, tekst);
  } catch (const std::exception&) {
    return false;
  }
}

// Adds entries in document order and calls itself for groups, which may nest. Elements with other
// names are skipped together with what they contain.
void Byg(const pugi::xml_node& node, std::vector<LinkPost>& ud) {
  for (const pugi::xml_node& barn : node.children()) {
    const std::string_view navn = barn.name();
    if (navn == "link") {
      ud.push_back({barn.attribute("tekst").value(), barn.attribute("url").value(), false, {}});
    } else if (navn == "gruppe") {
      LinkPost gruppe{barn.attribute("tekst").value(), {}, true, {}};
      Byg(barn, gruppe.boern);
      ud.push_back(std::move(gruppe));
    }
  }
}

// Whether tekst starts with the scheme start (ASCII, case-insensitive) and has more after it.
bool Begynder(const std::string& tekst, const char* start) {
  const std::size_t n = std::char_traits<char>::length(start);
  if (tekst.size() <= n) return false;
  // Only tekst is lowered, so start has to be given in lower case.
  for (std::size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(tekst[i])) != start[i]) return false;
  return true;
}

void Log(const std::string& tekst) {
  try {
    base::SkrivLogLinje("", tekst, true);
  } catch (const std::exception&) {
    // A log that cannot be written loses the line, nothing else.
  }
}

// Encodes byte by byte, so a letter of two UTF-8 bytes becomes two escapes: "ø" gives %C3%B8, and
// a space gives %20. The unsigned loop variable keeps bytes above 127 from being sign-extended in
// the hex output.
std::string Kodet(const std::string& tekst) {
  std::string ud;
  for (unsigned char c : tekst) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      ud += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      ud += hex;
    }
  }
  return ud;
}

}  // namespace

int SammenlignVersioner(const std::string& a, const std::string& b) {
  const std::vector<long> da = Dele(a), db = Dele(b);
  for (std::size_t i = 0; i < std::max(da.size(), db.size()); ++i) {
    // The shorter version is filled up with zeros, so 1.2 equals 1.2.0, while 1.10 is newer than
    // 1.9 because 10 is greater than 9.
    const long x = i < da.size() ? da[i] : 0, y = i < db.size() ? db[i] : 0;
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

bool LinksFileIsNewer(const std::string& ny, const std::string& gammel) {
  const int r = SammenlignVersioner(ny, gammel);
  // 1.2.0 against 1.2 compares as equal, so the number of parts decides, 3 against 2, and 1.2.0 is
  // newer.
  return r > 0 || (r == 0 && Dele(ny).size() > Dele(gammel).size());
}

std::optional<std::string> LinksVersion(const std::string& xml) {
  pugi::xml_document doc;
  if (!doc.load_buffer(xml.data(), xml.size()) || !doc.document_element()) return std::nullopt;
  // A missing attribute gives an empty string, not nullopt; nullopt means that the text did not
  // parse or has no document element.
  return std::string(doc.document_element().attribute("version").value());
}

std::vector<LinkPost> LaesLinks(const std::string& xml, const std::string& program) {
  std::vector<LinkPost> poster;
  pugi::xml_document doc;
  if (!doc.load_buffer(xml.data(), xml.size())) return poster;
  // The path finds program elements at any depth, and the name comparison is case-sensitive.
  for (const pugi::xpath_node& p : doc.select_nodes("//program")) {
    if (program != p.node().attribute("navn").value()) continue;
    std::vector<LinkPost> egne;
    Byg(p.node(), egne);
    // Each element's entries go in right after the separator, before those already there.
    poster.insert(poster.begin(), egne.begin(), egne.end());
  }
  return poster;
}

namespace {

// The working copy replaced by tekst when that is XML and newer than it, or when there is none (a
// damaged working copy is replaced too).
bool ErstatHvisNyere(const std::string& tekst, const std::string& arbejdsFil) {
  const auto ny = LinksVersion(tekst);
  if (!ny) return false;
  std::string arbejde;
  if (Laes(arbejdsFil, arbejde)) {
    const auto gammel = LinksVersion(arbejde);
    if (gammel && !LinksFileIsNewer(*ny, *gammel)) return false;
  }
  platform::replaceWholeFile(arbejdsFil, tekst);
  return true;
}

}  // namespace

bool OpdaterLokaleLinks(const std::string& leveretFil, const std::string& arbejdsFil) {
  const std::size_t skraastreg = arbejdsFil.rfind('/');
  // The folder is ensured before the shipped file is read, so it is made even when nothing gets
  // copied.
  if (skraastreg != std::string::npos) platform::ensureFolder(arbejdsFil.substr(0, skraastreg));
  std::string leveret;
  return Laes(leveretFil, leveret) && ErstatHvisNyere(leveret, arbejdsFil);
}

bool GemHentedeLinks(const std::string& tekst, const std::string& arbejdsFil) {
  return !tekst.empty() && ErstatHvisNyere(tekst, arbejdsFil);
}

std::optional<std::string> WebAdresse(const std::string& url) {
  const std::string t = base::TrimBlanks(url);
  if (Begynder(t, "https://") || Begynder(t, "http://")) return t;
  Log("Link ikke åbnet (kun http- og https-adresser åbnes): " + t);
  return std::nullopt;
}

std::optional<std::string> HjaelpAdresse(const std::string& url, bool mail) {
  if (!mail) return WebAdresse(url);
  const std::string t = base::TrimBlanks(url);
  if (Begynder(t, "mailto:")) return t;
  Log("Hjælpepunkt ikke åbnet (kun mailto-adresser åbnes som post): " + t);
  return std::nullopt;
}

// Pairs the sorted value names with the defaults by position: two names against three defaults can
// change the first two and leave the third. Names beyond the defaults start from an empty item.
// The sort compares text, so "10" comes before "2".
std::vector<HjaelpPunkt> HjaelpPunkter(const std::string& appTitel, const std::vector<HjaelpPunkt>& standard) {
  const std::string liste = base::GetRegKey(appTitel, "Online");
  std::vector<std::string> navne = base::RegDBGetValueNames(0, liste);
  std::sort(navne.begin(), navne.end());
  std::vector<HjaelpPunkt> punkter;
  for (std::size_t i = 0; i < std::max(navne.size(), standard.size()); ++i) {
    HjaelpPunkt punkt = i < standard.size() ? standard[i] : HjaelpPunkt{};
    if (i < navne.size()) {
      const std::string data = base::ReadStrFromRegDB(0, liste, navne[i], "");
      // The data is either the mark for an empty position or the name of a key below the common
      // "Online" key, which holds the item itself. Empty data leaves the default in place.
      if (data == "-") {
        punkt = {};
      } else if (!data.empty()) {
        const std::string noegle = base::GetRegKey("Fælles indstillinger", "Online\\" + data);
        const std::string tekst = base::ReadStrFromRegDB(0, noegle, "Text", "");
        if (!tekst.empty())
          punkt = {tekst, base::ReadStrFromRegDB(0, noegle, "URL", ""),
                   base::ReadStrFromRegDB(0, noegle, "Kind", "Web") == "Mail"};
      }
    }
    punkter.push_back(std::move(punkt));
  }
  return punkter;
}

std::string PerspektivTekst(TPerspective p) {
  switch (p) {
    case TPerspective::perspectiveAlt: return "Søg i alt";
    case TPerspective::perspectiveSkat: return "Skat";
    case TPerspective::perspectiveMoms: return "Moms og afgifter";
    case TPerspective::perspectiveRegnskab: return "Regnskab og Revision";
    case TPerspective::perspectiveJura: return "Generel jura";
  }
  return {};
}

// The result begins with "&", so it must follow a parameter already in the address, as
// "action=search" does in SoegeAdresse. Program id and year are left out when they are 0.
std::string SoegeQuery(const Soegning& s, const std::string& mami) {
  // Indexed by the value of TPerspective, so the entries must keep the order of the enum, and a
  // new perspective needs its own entry.
  static const char* const koder[] = {"", "perspective01", "perspective02", "perspective03", "perspective05"};
  std::string ord = base::TrimBlanks(s.soegeord);
  // The prompt text left standing in the field counts as no search word.
  if (ord == kIndtastSoegeord) ord.clear();
  std::string q;
  if (!ord.empty()) q += "&searchvalue=" + Kodet(ord);
  const char* kode = koder[static_cast<int>(s.perspektiv)];
  if (*kode != '\0') q += std::string("&searchfilter=") + kode;
  q += std::string("&extSource=") + (s.ekskluderEksterne ? "False" : "True");
  if (s.programId != 0) q += "&programId=" + std::to_string(s.programId);
  if (s.aargang != 0) q += "&aargang=" + std::to_string(s.aargang);
  if (!base::TrimBlanks(s.version).empty()) q += "&ver=" + Kodet(s.version);
  q += "&mami=" + mami;
  return q;
}

std::string KernelMami() {
  utsname un{};
  int major = 0, minor = 0;
  // Reads only the two leading numbers: a release "6.1.0-13" gives "6.1". If uname fails or the
  // text has another form, the numbers not read stay 0.
  if (::uname(&un) == 0) std::sscanf(un.release, "%d.%d", &major, &minor);
  return std::to_string(major) + "." + std::to_string(minor);
}

std::string SoegeAdresse(const Soegning& s) {
  std::string portal = QuarelIniSetting("Online", "Portal");
  // The check also guarantees that portal is not empty, which back() below requires, and the
  // stripping of slashes stops at the colon at the latest.
  if (!Begynder(portal, "https://")) return {};
  while (portal.back() == '/') portal.pop_back();
  return portal + "/contentredirect.aspx?action=search" + SoegeQuery(s, KernelMami());
}

}  // namespace quarel::ui
