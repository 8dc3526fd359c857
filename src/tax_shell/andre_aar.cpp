/*
 * Finds the tax modules of other years on this machine, builds their menu texts and composes the
 * arguments that hand one of them the current customer. The search yields a path and a text with
 * an access letter for each program found. The argument builder takes a year digit, of the kind
 * read here from a program name, for the customer file's extension. Nothing is kept between calls.
 */
#include "tax_shell/andre_aar.h"

#include "base/settings.h"
#include "base/sys_ini.h"
#include "base/texts.h"
#include "platform/folders.h"
#include "platform/windows_path.h"
#include "tax_shell/modulkobling.h"

namespace quarel::tax_shell {

std::string FjernAmpersand(std::string_view tekst) {
  std::string s(tekst);
  if (const auto i = s.find('&'); i != std::string::npos) s.erase(i, 1);
  return s;
}

// The result is one past the index, which leaves 0 free to mean that no character is left. With
// "Quarel:Zori 2013" and "Q" already used, it skips index 0 and answers 2 for the "u".
std::size_t FoersteLedigeBogstav(std::string_view tekst, std::string_view brugte) {
  for (std::size_t i = 0; i < tekst.size(); ++i) {
    const char c = tekst[i];
    if (c == ' ' || c == '.' || c == ':' || brugte.find(c) != std::string_view::npos) continue;
    return i + 1;
  }
  return 0;
}

std::vector<AndetAarsProgram> FindAndreAarsProgrammer() {
  std::vector<AndetAarsProgram> programmer;
  std::string brugte;
  for (const char* aar : kAndreAar) {
    const std::string program = std::string("QuarelSkat") + aar;
    std::string mappe;
    base::ReadStrSetting(0, std::string("Quarel:Zori ") + aar + " Skattemodul", 2, "ProgramInfo", "InstalledIn",
                         platform::joinPath(platform::windowsFolder(), program + ".INI"), "ExePath", "InstalledIn",
                         false, "", mappe);
    if (mappe.empty()) continue;
    const std::string sti =
        platform::resolvePathCase(platform::joinPath(platform::mapWindowsPath(mappe), program));
    if (!ErProgramfil(sti)) continue;
    std::string tekst = std::string("Quarel:Zori ") + aar;
    // Each item gets an access letter of its own; the menu's own letters are not counted.
    if (const std::size_t pos = FoersteLedigeBogstav(tekst, brugte); pos > 0) {
      // Used letters gather across the years found: with all installed, 2012 gets "&Quarel", 2013
      // "Q&uarel" and 2015 "Qu&arel".
      brugte += tekst[pos - 1];
      tekst.insert(pos - 1, "&");
    }
    programmer.push_back({aar, tekst, sti});
  }
  return programmer;
}

char ProgramAarsKode(std::string_view programNavn) {
  // This and the earlier years' tax modules, then the later years'; the last character is the digit.
  static constexpr const char* kTidligere[] = {"QuarelSkat2011", "QuarelSkat2012", "QuarelSkat2013",
                                               "QuarelRada2014", "QuarelSkat2014"};
  static constexpr const char* kSenere[] = {"QuarelSkat2015", "QuarelSkat2016"};
  const std::string navn = base::UpperStr(std::string(programNavn));
  auto find = [&navn](const auto& tabel) -> char {
    for (const char* p : tabel) {
      const std::string s(p);
      // A substring match in upper case, so a folder or extension around the name does not matter.
      if (navn.find(base::UpperStr(s)) != std::string::npos) return s.back();
    }
    return ' ';
  };
  if (const char c = find(kSenere); c != ' ') return c;
  return find(kTidligere);
}

std::vector<std::string> AndetAarsArgumenter(const std::string& initialer, const std::string& kundefilNavn,
                                             char aarsKode, const std::string& firma) {
  std::vector<std::string> args{"/O=" + initialer};
  if (!kundefilNavn.empty()) {
    std::string navn = kundefilNavn;
    // Only the last dot and what follows it go: "1234.4D1" with aarsKode '3' becomes
    // "/K=1234.3D1". A name without a dot stays whole.
    if (const auto punktum = navn.rfind('.'); punktum != std::string::npos) navn.erase(punktum);
    // Loading maps the other years' files to the first sequence number too.
    args.push_back("/K=" + navn + "." + aarsKode + "D1");
    args.push_back("/W=4");
  }
  std::string t = firma.substr(0, firma.find('\0'));
  for (char& c : t)
    if (c == ' ') c = '_';
  args.insert(args.end(), {"/T=" + t, "/R", "/I", "/0"});
  return args;
}

}  // namespace quarel::tax_shell
