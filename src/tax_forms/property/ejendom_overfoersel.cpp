/*
 * Recognizes an earlier year's customer file by its extension and finds one near the current file,
 * first in the same folder, then in a sibling folder named after the year. Both routines look on
 * the disk at each call.
 */
#include "tax_forms/property/ejendom_overfoersel.h"

#include <filesystem>
#include <system_error>

#include "base/texts.h"

namespace quarel::tax_forms {
namespace {

namespace fs = std::filesystem;

// With the error code, a path that cannot be examined counts as not found instead of throwing.
bool FilFindes(const fs::path& sti) {
  std::error_code ec;
  return fs::is_regular_file(sti, ec);
}

char AarsCiffer(int aar) { return static_cast<char>('0' + aar % 10); }

}  // namespace

bool ErTidligereAarsKundefil(const std::string& sti, int aar) {
  if (sti.empty() || !FilFindes(sti)) return false;
  const std::string endelse = base::UpperStr(fs::path(sti).extension().string());
  return endelse.size() == 4 && endelse[0] == '.' && endelse[1] == AarsCiffer(aar) && endelse[2] == 'D' &&
         endelse[3] >= '1' && endelse[3] <= '9';
}

std::string TidligereAarsFilVed(const std::string& kundeFil, int aar) {
  if (kundeFil.empty()) return {};
  fs::path navn = fs::path(kundeFil).filename();
  std::string endelse = navn.extension().string();
  // An extension without a 4 here stays as it is.
  if (endelse.size() >= 2 && endelse[1] == '4') endelse[1] = AarsCiffer(aar);
  navn.replace_extension(endelse);
  const fs::path mappe = fs::path(kundeFil).parent_path();
  if (const fs::path ved = mappe / navn; FilFindes(ved)) return ved.string();
  const std::string mappeNavn = mappe.filename().string();
  // For 2013, a folder "Kunder2014" leads to "Kunder2013" under the same parent.
  if (mappeNavn.size() >= 4 && mappeNavn.ends_with("2014")) {
    const std::string andet = mappeNavn.substr(0, mappeNavn.size() - 4) + std::to_string(aar);
    if (const fs::path ved = mappe.parent_path() / andet / navn; FilFindes(ved)) return ved.string();
  }
  return {};
}

}  // namespace quarel::tax_forms
