/*
 * Checks, creates and stores the folders that hold customer files and their archive, each with one
 * sub-folder per year. Paths are compared and stored without surrounding blanks and a closing
 * slash, so most functions pass them through the same small helpers first. A chosen pair of
 * folders is examined for writability, for its name and for sub-folders where only files belong,
 * and storing it updates both the caller's path record and the settings. Refusals are shown to the
 * user by some functions and only returned by others.
 */
#include "tax_shell/dataplacering.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>

#include "base/file_tests.h"
#include "base/settings.h"
#include "base/sys_ini.h"
#include "base/texts.h"
#include "platform/application.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"

namespace quarel::tax_shell {

namespace fs = std::filesystem;
namespace cd = customer_data;

namespace {

constexpr const char* kKwData = "KWDATA.INI";

void Advarsel(const std::string& tekst) {
  platform::userInteraction().showMessage(platform::MessageKind::Warning, platform::applicationTitle(), tekst);
}

// Takes off one closing slash, but leaves the root "/" as it is, since an empty string would no
// longer name a folder.
std::string UdenSkilletegn(std::string sti) {
  if (sti.size() > 1 && sti.back() == '/') sti.pop_back();
  return sti;
}

std::string Renset(const std::string& sti) { return UdenSkilletegn(base::TrimBlanks(sti)); }

// The error code overload keeps a failed lookup from throwing; it then counts as no folder.
bool Mappe(const std::string& sti) {
  std::error_code ec;
  return !sti.empty() && fs::is_directory(sti, ec);
}

bool KunCifre(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole text is tested.
// "/data/2014/" answers true, "/data/kw2014" false.
bool SlutterNumerisk(const std::string& sti) {
  const std::string s = Renset(sti);
  return KunCifre(s.substr(s.rfind('/') + 1));
}

bool HarUndermappe(const std::string& mappe) {
  std::error_code ec;
  // A folder that is missing or cannot be opened gives the end iterator at once and so counts as
  // having no sub-folders.
  for (fs::directory_iterator it(mappe, ec), slut; !ec && it != slut; it.increment(ec))
    if (it->is_directory(ec)) return true;
  return false;
}

// A year folder (all digits) under the folder that holds a sub-folder.
bool AarsmappeMedUndermappe(const std::string& mappe) {
  std::error_code ec;
  for (fs::directory_iterator it(mappe, ec), slut; !ec && it != slut; it.increment(ec))
    if (it->is_directory(ec) && KunCifre(it->path().filename().string()) && HarUndermappe(it->path().string()))
      return true;
  return false;
}

bool AarsmappeSkrivbar(const std::string& mappe, const std::string& aar) {
  const std::string m = Renset(mappe);
  return !m.empty() && base::TestFolderWritable(m, aar);
}

std::string KwDataIni() { return platform::resolvePathCase(platform::joinPath(platform::windowsFolder(), kKwData)); }

}  // namespace

// Finds an existing folder to start from by climbing towards the root. If only "/home/a" exists,
// "/home/a/x/y" loses "y", then "x", and gives "/home/a". An empty or relative path gives the
// user's profile folder instead.
std::string StartMappe(const std::string& mappe) {
  std::string sti = mappe;
  while (!sti.empty() && sti.back() == ' ') sti.pop_back();
  if (sti.empty() || sti.front() != '/') return platform::userProfileFolder();
  sti = fs::path(sti).lexically_normal().string();
  while (!Mappe(sti)) {
    const auto p = UdenSkilletegn(sti).rfind('/');
    // A slash at position 0 means the missing folder lies directly under the root, so only the
    // root is left.
    if (p == std::string::npos || p == 0) return "/";
    sti = sti.substr(0, p);
  }
  return UdenSkilletegn(sti);
}

// The caller gets the composed path in ny on failure too, as the warning shows it.
bool OpretMappe(const std::string& mappe, const std::string& navn, std::string& ny) {
  ny = platform::joinPath(UdenSkilletegn(mappe), navn);
  std::error_code ec;
  // symlink_status does not follow links, so a link whose target is gone still counts as a name
  // already taken.
  const bool findes = fs::exists(fs::symlink_status(ny, ec));
  if (navn.empty() || findes || !platform::ensureFolder(ny, 0700)) {
    Advarsel("Kan ikke oprette bibliotek:\n\r    " + ny);
    return false;
  }
  return true;
}

bool SletMappe(const std::string& mappe) {
  const std::string m = UdenSkilletegn(mappe);
  // The folder test comes first because remove() would also delete a plain file.
  std::error_code ec;
  // Only an empty folder goes: remove() refuses any other.
  if (!Mappe(m) || !fs::remove(m, ec)) {
    Advarsel("Kan ikke slette bibliotek:\n\r\n\r" + m);
    return false;
  }
  return true;
}

// Compares text only, without regard to case: "/Data/KW/ " equals "/data/kw". Links and ".." are
// not resolved, and two empty paths are equal.
bool SammeSti(const std::string& a, const std::string& b) {
  return base::UpperStr(Renset(a)) == base::UpperStr(Renset(b));
}

// The silent check: data must be given, writable and different from the archive, while the archive
// may be empty but must be writable when given.
bool DataPlaceringGyldig(const std::string& data, const std::string& arkiv, const std::string& aar) {
  if (!AarsmappeSkrivbar(data, aar) || SammeSti(data, arkiv)) return false;
  return base::TrimBlanks(arkiv).empty() || AarsmappeSkrivbar(arkiv, aar);
}

bool DataPlaceringOk(const std::string& data, const std::string& arkiv, const std::string& aar,
                     const std::string& programLabel) {
  auto& ui = platform::userInteraction();
  // Answers false so that a check can show its message and refuse in one return statement.
  const auto fejl = [&ui](const std::string& tekst) {
    ui.showMessage(platform::MessageKind::Error, platform::applicationTitle(), tekst);
    return false;
  };
  const std::string d = Renset(data), a = Renset(arkiv);
  if (SlutterNumerisk(d)) return fejl("Datastien må ikke slutte med en mappe med et numerisk navn");
  if (!a.empty() && SlutterNumerisk(a)) return fejl("Arkivstien må ikke slutte med en mappe med et numerisk navn");

  const std::string aarsmappe = platform::joinPath(d, aar);
  const std::string start = programLabel + " " + aar + " kundefiler læses i mappen " + aarsmappe + ".";
  // The current year is examined before the wider scan below, so that its own message is the one
  // shown. A missing year folder passes.
  if (HarUndermappe(aarsmappe)) {
    Advarsel(start + "\n\r\n\r" + "Denne mappe må kun indeholde filer. Mappen indeholder i øjeblikket også undermapper." +
             "\n\r" + "Kontrollér derfor indholdet af din datasti.");
    return false;
  }
  // Looks at each all-digit folder under the data path: "/data/2013/old" is refused, while
  // "/data/backup/old" is not looked into.
  if (AarsmappeMedUndermappe(d)) {
    Advarsel(start + "\n\r" + "Andre årganges kundefiler læses i tilsvarende årstalsmappper under " + data + "." +
             "\n\r\n\r" + "Disse mapper må kun indeholde filer. Mappen indeholder i øjeblikket også undermapper." +
             "\n\r" + "Kontrollér derfor indholdet af din datasti.");
    return false;
  }
  // Without an archive folder there is none to examine.
  if (!a.empty() && AarsmappeMedUndermappe(a)) {
    Advarsel(std::string("Mapperne under arkivstien må kun indeholde filer.") + "\n\r" +
             "Mindst en af mapperne indeholder i øjeblikket også undermapper." + "\n\r" +
             "Kontrollér derfor indholdet af din arkivsti.");
    return false;
  }
  // Folders are created only after the checks have passed, so a refused choice leaves nothing
  // behind on disk. Mode 0700 is for the owner alone.
  platform::ensureFolder(aarsmappe, 0700);
  if (!a.empty()) platform::ensureFolder(platform::joinPath(a, aar), 0700);
  return true;
}

void GemStier(cd::StiRecord& stier, const std::string& data, const std::string& arkiv, const std::string& aar,
              bool aeldreVersioner) {
  stier.DataSti = Renset(data);
  stier.ArkivSti = Renset(arkiv);
  stier.AarsMappe = platform::joinPath(stier.DataSti, aar);
  // Without an archive the year folder stays empty too, instead of becoming a path made of the
  // year alone.
  stier.ArkivAarsMappe = stier.ArkivSti.empty() ? std::string() : platform::joinPath(stier.ArkivSti, aar);
  bool advaret = false, ok = true;
  const std::string ini = platform::joinPath(platform::windowsFolder(), kKwData);
  base::WriteStrSetting(true, 0, "", 0, "DataPlaceringer", "DataSti", !aeldreVersioner, ini, "KWPath", "KWSti",
                        stier.DataSti, advaret, ok);
  base::WriteStrSetting(true, 0, "", 0, "DataPlaceringer", "ArkivSti", !aeldreVersioner, ini, "KWPath",
                        "KWArkivSti", stier.ArkivSti, advaret, ok);
}

// Makes the path absolute, from the current folder if it is relative, and folds "..":
// "/srv/kw/../data/" becomes "/srv/data". An empty path stays empty, so a missing archive remains
// missing.
std::string ConvertToOld(const std::string& sti) {
  if (sti.empty()) return sti;
  return UdenSkilletegn(fs::absolute(fs::path(UdenSkilletegn(sti))).lexically_normal().string());
}

// Works on a copy. BrugGamle copies the old paths over the program's, BrugAktuelle goes the other
// way and only when skrivbar, and otherwise the texts come back unchanged.
cd::StiDialoger::Stihenvisninger RetStierTekster(const cd::StiDialoger::Stihenvisninger& givne, RetHandling handling,
                                                 bool skrivbar) {
  cd::StiDialoger::Stihenvisninger t = givne;
  if (handling == RetHandling::BrugGamle) {
    t.programData = givne.gammelData;
    t.programArkiv = givne.gammelArkiv;
  } else if (handling == RetHandling::BrugAktuelle && skrivbar) {
    t.gammelData = ConvertToOld(givne.programData);
    t.gammelArkiv = ConvertToOld(givne.programArkiv);
  }
  return t;
}

// Finds out by trying: it writes a key and deletes it again, and an exception from either step
// means write-protected. Afterwards the key is gone, whatever it held before.
bool KwDataSkrivebeskyttet() {
  const std::string ini = KwDataIni();
  try {
    base::IniWriteBool(ini, "KWPath", "KWReadOnly", false);
  } catch (const std::exception&) {
    return true;
  }
  try {
    base::IniDeleteKey(ini, "KWPath", "KWReadOnly");
  } catch (const std::exception&) {
    return true;
  }
  return false;
}

}  // namespace quarel::tax_shell
