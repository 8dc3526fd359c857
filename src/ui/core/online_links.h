#pragma once
// The online links of the maker's web menu, the online-help items of the Help menu and the portal search:
// what is read, compared and built, without a screen. Nothing downloaded opens by itself: a link opens
// only as an http(s) address and a mail item only as a "mailto:" address.

#include <optional>
#include <string>
#include <vector>

namespace quarel::ui {

// One entry of the links menu: a link (tekst, url) or a group with its own entries.
struct LinkPost {
  std::string tekst;
  std::string url;
  bool gruppe = false;
  std::vector<LinkPost> boern;
};

inline constexpr const char* kLinksFil = "onlinelinks.xml";

// <0, 0, >0 as a is older than, the same as, newer than b; parts between "." compare as numbers, a
// missing part counts as 0.
int SammenlignVersioner(const std::string& a, const std::string& b);
// Whether the links file version ny is newer than gammel: parts compared as numbers from the left, and
// with equal parts the one with more parts is newer (1.2.1 is newer than 1.2).
bool LinksFileIsNewer(const std::string& ny, const std::string& gammel);

// The "version" of the document element; nothing when the text is no XML document.
std::optional<std::string> LinksVersion(const std::string& xml);
// The entries of every "program" element named exactly program, in menu order (a later element's
// entries stand before an earlier one's); empty when the text is no XML document.
std::vector<LinkPost> LaesLinks(const std::string& xml, const std::string& program);

// The working copy ("links" in the user's folder) refreshed from the shipped copy when it is missing or
// older. True when it was copied.
bool OpdaterLokaleLinks(const std::string& leveretFil, const std::string& arbejdsFil);
// A downloaded links file written as the working copy when it is XML and newer (or there is none); the
// file is replaced in one step. True when it was written.
bool GemHentedeLinks(const std::string& tekst, const std::string& arbejdsFil);

// The address a link may open: itself when it is an http or https address, else nothing.
std::optional<std::string> WebAdresse(const std::string& url);
// A help item's address: "Web" items as WebAdresse, "Mail" items only as "mailto:".
std::optional<std::string> HjaelpAdresse(const std::string& url, bool mail);

// One online-help item of the Help menu; an empty caption is a position without an item.
struct HjaelpPunkt {
  std::string tekst;
  std::string url;
  bool mail = false;
};
// The items by position: the defaults, replaced by the registry's "Online" list of the program (sorted
// by value name; "-" leaves a position empty; an item key without "Text" keeps the default).
std::vector<HjaelpPunkt> HjaelpPunkter(const std::string& appTitel, const std::vector<HjaelpPunkt>& standard);

// The portal search.
enum class TPerspective { perspectiveAlt, perspectiveSkat, perspectiveMoms, perspectiveRegnskab, perspectiveJura };
inline constexpr const char* kIndtastSoegeord = "Indtast søgeord";
std::string PerspektivTekst(TPerspective p);
struct Soegning {
  std::string soegeord;
  TPerspective perspektiv = TPerspective::perspectiveAlt;
  bool ekskluderEksterne = false;
  int programId = 1;
  int aargang = 2010;
  std::string version = "1.00";
};
// The search's query: "&searchvalue=<word, percent-encoded UTF-8>&searchfilter=...&extSource=...
// &programId=...&aargang=...&ver=...&mami=<kernel major.minor>".
std::string SoegeQuery(const Soegning& s, const std::string& mami);
// The kernel's major and minor version ("6.1").
std::string KernelMami();
// The search's full address on the portal ([Online] "Portal"); empty when the portal is not set or is
// no https address.
std::string SoegeAdresse(const Soegning& s);

}  // namespace quarel::ui
