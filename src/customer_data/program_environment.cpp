/*
 * Checks at start that the settings file, the postal data and the help files are in place, and
 * keeps lists of the files this run touches for a listener to record. KontrollerProgrammiljoe
 * drives the first half: it sets PathSettingIdent, has BeskadigetIndstillingsfilTekst judge the
 * settings file, tests the data files and calls CopyHelpFiles, which sets BrugerMappe. In the
 * second half changes reach the listener through KoerselsfilerAendret, or directly when a command
 * step begins. The listener gets no arguments and asks the Koersels functions for the present
 * state. That state is static and has no lock, so these calls belong on one thread.
 */
#include "customer_data/program_environment.h"

#include <algorithm>

#include "customer_data/helaars_omregning.h"
#include "customer_data/kunde_laas.h"

#include <vector>

#include "base/exceptions.h"
#include "base/file_copy.h"
#include "base/file_tests.h"
#include "base/shared_file.h"
#include "base/sys_ini.h"
#include "base/version_info.h"
#include "platform/application.h"
#include "platform/atomic_file.h"
#include "platform/codec.h"
#include "platform/file.h"
#include "platform/file_info.h"
#include "platform/folders.h"
#include "platform/ini_file.h"
#include "platform/user_interaction.h"
#include "platform/windows_path.h"

namespace quarel::customer_data {

std::string BrugerMappe;
std::string PathSettingIdent = "System";
std::string TempMappe;

namespace {

void errorBox(const std::string& text) {
  platform::userInteraction().showMessage(platform::MessageKind::Error, platform::applicationTitle(), text);
}

// A version that cannot be read counts as the NT family, so CopyHelpFiles then picks the profile
// folder and not the Windows folder.
bool isNtFamily() {
  try {
    return base::GetWinVersionEx() > 5;
  } catch (const base::EWinVersionException&) {
    return true;
  }
}

// True when the file lies in the folder; otherwise shows the error box naming both.
bool checkFile(const std::string& folder, const std::string& name) {
  if (base::FileExistsAny(platform::joinPath(folder, name))) return true;
  errorBox(name + " ikke fundet i " + folder);
  return false;
}

}  // namespace

// The tests run in ascending order and each relies on those before it: 2009 passes by the first
// two and stops at <= 2010 with pbk2007.xml alone, while 2011 gives pbk2011.xml and also
// pbk2007.xml, the file that served 2010. Years from 2015 on reach the last return, so a newer
// data file needs its branch above it.
PostDataFiler KraevedePostDataFiler(std::uint16_t incomeYear) {
  if (incomeYear < 2007) return {"pbkdata.xml", ""};
  if (incomeYear == 2007) return {"pbk2007.xml", "pbkdata.xml"};
  if (incomeYear <= 2010) return {"pbk2007.xml", ""};
  if (incomeYear == 2011) return {"pbk2011.xml", "pbk2007.xml"};
  if (incomeYear <= 2013) return {"pbk2011.xml", ""};
  if (incomeYear == 2014) return {"pbk2014.xml", "pbk2011.xml"};
  return {"pbk2014.xml", ""};
}

bool KontrollerProgrammiljoe(std::uint16_t incomeYear) {
  try {
    // The ident must be set before the settings file is judged, since
    // BeskadigetIndstillingsfilTekst looks for the entry of that name. Income year 2009 looks for
    // KWSystem in QV.INI, 2010 for System in Quarel.ini.
    SetPathSettingIdent(incomeYear >= 2010 ? "System" : "KWSystem");
    bool ok = true;
    const std::string settingsFolder = platform::resolvePathCase(platform::settingsFolder());
    const PostDataFiler files = KraevedePostDataFiler(incomeYear);
    const std::string settingsName = incomeYear >= 2010 ? "Quarel.ini" : "QV.INI";
    const std::string settingsFile = platform::joinPath(settingsFolder, settingsName);
    if (base::FileExistsAny(settingsFile)) {
      // Its entries would read as missing, and every file they name as missing with them.
      if (const std::string beskadiget = BeskadigetIndstillingsfilTekst(settingsFile); !beskadiget.empty()) {
        errorBox(beskadiget);
        return false;
      }
      const std::string system = base::IniReadStr(settingsFile, "PathSetting", PathSettingIdent, "");
      // An empty entry looks in the folder the programs start in, and reports the file missing there.
      const std::string systemFolder = system.empty() ? platform::programFolder() : platform::mapWindowsPath(system);
      // checkFile stands to the left of && so that it runs even when ok is already false; the
      // other way round, the first missing file would hide the box for the second.
      ok = checkFile(systemFolder, files.aarets) && ok;
      if (!files.forrige.empty()) ok = checkFile(systemFolder, files.forrige) && ok;
    } else {
      errorBox(settingsName + " ikke fundet i " + settingsFolder);
      ok = false;
    }
    // Called whatever ok holds, so that missing help files are told together with missing data
    // files. The message can name BrugerMappe because this call has just set it.
    if (!CopyHelpFiles()) {
      errorBox("Hjælpefiler eksisterer ikke i : " + BrugerMappe + "\r\nKontakt systemadministratoren.");
      ok = false;
    }
    if (!ok) errorBox("Programinstallationen er ikke komplet. Programmet afbrydes.");
    return ok;
  } catch (const std::exception& e) {
    errorBox(std::string(e.what()) + "\r\nProgrammet afbrydes.");
    return false;
  }
}

// hvad holds the end of the sentence "Indstillingsfilen ... i ..." and stays empty as long as no
// test fails. A missing file gives an empty text because KontrollerProgrammiljoe has its own box
// for that case.
std::string BeskadigetIndstillingsfilTekst(const std::string& fil) {
  if (!base::FileExistsAny(fil)) return {};
  const std::string sti = platform::resolvePathCase(fil);
  std::string hvad = platform::unreadableFileReason(sti);
  if (hvad.empty()) {
    std::string bytes;
    try {
      platform::readWholeFile(sti, bytes);
      // The order matters: an empty file would otherwise be told as lacking its section, and
      // damaged bytes are ruled out before the text is converted and parsed. The ini object
      // declared in the third condition is still in scope in the fourth, which looks for the entry
      // in it.
      if (bytes.empty())
        hvad = "er tom";
      else if (platform::iniBytesDamaged(bytes))
        hvad = "er beskadiget: den indeholder tegn, som ingen indstillingsfil har, og kan ikke læses";
      // What is left of a file cut short before its folders: every file they name would read as missing.
      else if (const platform::IniDocument ini(platform::cp1252ToUtf8(bytes)); !ini.hasSection("PathSetting"))
        hvad = "er ufuldstændig: afsnittet [PathSetting] med programmets mapper mangler";
      else if (!ini.value("PathSetting", PathSettingIdent))
        hvad = "er ufuldstændig: afsnittet [PathSetting] mangler " + PathSettingIdent +
               "=, der angiver mappen med programmets systemdata";
    } catch (const platform::IoError&) {
      hvad = "kan ikke læses";
    }
  }
  if (hvad.empty()) return {};
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole text is taken as the
  // name.
  const std::string navn = fil.substr(fil.rfind('/') + 1);
  return "Indstillingsfilen " + navn + " i " + platform::folderOfPath(fil) + " " + hvad +
         ". Programinstallationen er ikke komplet: installér programmet igen, eller læg en hel " + navn +
         " fra en sikkerhedskopi i mappen. Programmet afbrydes.";
}

bool CopyHelpFiles() {
  BrugerMappe = isNtFamily() ? platform::joinPath(platform::userProfileFolder(), ".quarel") : platform::windowsFolder();
  const std::string helpFolder = platform::joinPath(BrugerMappe, "help");
  // The user's folder has to exist before its sub-folder is made; the || stops at the first of the
  // two that fails.
  if (!platform::ensurePrivateFolderTree(BrugerMappe) || !platform::ensureOwnFolder(helpFolder)) return false;
  bool ok = true;
  int skrivefejl = platform::oserror::kOk;
  std::vector<std::string> sources;
  base::FindFiles(platform::programFolder(), "*.chm", false, false, false, sources);
  for (const auto& name : sources) {
    const std::string source = platform::joinPath(platform::programFolder(), name);
    const std::string copy = platform::joinPath(helpFolder, name);
    // An equal date counts as up to date. The copy below keeps the date of its source, so the next
    // start skips it.
    if (base::FileAgeOf(copy) >= base::FileAgeOf(source)) continue;
    try {
      base::CopyFileKeepDate(source, copy, true);
    } catch (const platform::IoError& e) {
      // One failed file does not stop the others. Only the code of the last IoError is kept, and a
      // later file that copies well does not clear it.
      skrivefejl = e.code();
      ok = false;
    } catch (const std::exception&) {
      ok = false;
    }
  }
  // A full disk or a folder the user may not write leaves the installation whole: the program runs
  // without its help, and says why.
  if (const std::string aarsag = platform::writeFailureText(helpFolder, skrivefejl); !sources.empty() && !aarsag.empty()) {
    platform::userInteraction().showMessage(platform::MessageKind::Warning, platform::applicationTitle(),
                                            "Hjælpefilerne kan ikke kopieres. " + aarsag +
                                                "\r\n\r\nProgrammet kører videre, men hjælpen kan ikke vises.");
    return true;
  }
  // The test looks at what lies in the help folder, not at what was copied now: with no help file
  // beside the program, copies from an earlier run are enough.
  std::vector<std::string> inPlace;
  base::FindFiles(helpFolder, "*.chm", true, false, false, inPlace);
  return ok && !inPlace.empty();
}

void SetPathSettingIdent(const std::string& ident) { PathSettingIdent = ident; }

std::string LaesVersionsInfo(const std::string& iniFile) { return base::IniReadStr(iniFile, "Version", "Ver", ""); }

void SkrivTekstLinje(const std::string& fileName, const std::string& text, bool rewrite) {
  const std::string line = platform::utf8ToCp1252(text) + "\r\n";
  if (rewrite)
    platform::replaceWholeFile(fileName, line, platform::modeOfReplaced(fileName, platform::kPrivateFileMode));
  else
    platform::appendToFile(fileName, line, platform::kPrivateFileMode);
}

std::string NyTempKundefil() {
  std::string path;
  if (!base::GetTempFileNameStr("", "KW", path))
    throw base::EInOutError("Kan ikke oprette en midlertidig fil i " + platform::tempFolder() + ".",
                            platform::oserror::kAccessDenied);
  const auto slash = path.rfind('/');
  // TempMappe is set before the listener is told, because Koerselsfiler joins it to the name of
  // the temporary file.
  TempMappe = slash == std::string::npos ? std::string() : path.substr(0, slash);
  KoerselsfilerAendret();
  return path.substr(slash + 1);
}

namespace {

// A function-local static is built at its first use, so a listener can be set during static
// initialisation without depending on the order of the source files.
std::function<void()>& Koerselsfillytter() {
  static std::function<void()> lytter;
  return lytter;
}

}  // namespace

// Built anew from the present state at each call, so a file leaves the list as soon as its name is
// cleared in that state.
std::vector<std::string> Koerselsfiler() {
  std::vector<std::string> filer = HoldteKundeLaase();
  if (!ArbejdskopiNavn().empty()) filer.push_back(ArbejdskopiNavn());
  if (!KundeTilstand.TempKundefil.empty()) filer.push_back(platform::joinPath(TempMappe, KundeTilstand.TempKundefil));
  return filer;
}

namespace {

std::string& SenestSkrevetKundefil() {
  static std::string fil;
  return fil;
}

}  // namespace

std::vector<std::string> KoerselsKundefiler() {
  std::vector<std::string> filer;
  const auto& t = KundeTilstand;
  if (!t.LaastNavn.empty()) filer.push_back(platform::joinPath(t.DataMappe, t.LaastNavn));
  const std::string& skrevet = SenestSkrevetKundefil();
  // filer holds at most the locked customer's file here, so comparing with the front is enough to
  // avoid naming one path twice.
  if (!skrevet.empty() && (filer.empty() || filer.front() != skrevet)) filer.push_back(skrevet);
  return filer;
}

// Only the latest file is remembered: saving A twice tells the listener once, saving A, B and A
// tells it three times. The name is stored first, so that the listener finds it in
// KoerselsKundefiler.
void KundefilSkrives(const std::string& fil) {
  if (SenestSkrevetKundefil() == fil) return;
  SenestSkrevetKundefil() = fil;
  KoerselsfilerAendret();
}

namespace {

std::vector<std::string>& Kundelister() {
  static std::vector<std::string> lister;
  return lister;
}

std::vector<std::string>& Kommandotrin() {
  static std::vector<std::string> linjer;
  return linjer;
}

// The number of living SamledeKoerselsfilAendringer objects. Above zero, KoerselsfilerAendret only
// sets the flag below.
int gSamlede = 0;
bool gAendretUnderSamling = false;

}  // namespace

void KundelisteBruges(const std::string& fil) {
  // Names are compared as exact text and kept in the order of first use; nothing takes one out
  // again during the run.
  if (fil.empty() || std::find(Kundelister().begin(), Kundelister().end(), fil) != Kundelister().end()) return;
  Kundelister().push_back(fil);
  KoerselsfilerAendret();
}

std::vector<std::string> KoerselsKundelister() { return Kundelister(); }

void SaetKoerselsKommandotrin(std::vector<std::string> linjer) {
  // Read before the move, after which the content of linjer is unspecified.
  const bool naevnt = !linjer.empty();
  Kommandotrin() = std::move(linjer);
  if (!naevnt) {
    KoerselsfilerAendret();
    return;
  }
  // A step is named before it acts, whatever changes are being gathered.
  if (const auto& lytter = Koerselsfillytter()) lytter();
  // The listener has just been told with the whole state in place, so changes gathered earlier
  // need no second telling. A later change sets the flag again.
  gAendretUnderSamling = false;
}

// Answers the live list by reference, so the next SaetKoerselsKommandotrin changes what a caller
// still holds; KoerselsKundelister answers a copy.
const std::vector<std::string>& KoerselsKommandotrin() { return Kommandotrin(); }

// There is one listener at a time: a new one replaces the old, and an empty function turns the
// telling off. Setting it does not call it.
void SaetKoerselsfilLytter(std::function<void()> lytter) { Koerselsfillytter() = std::move(lytter); }

void KoerselsfilerAendret() {
  if (gSamlede > 0) {
    gAendretUnderSamling = true;
    return;
  }
  if (const auto& lytter = Koerselsfillytter()) lytter();
}

SamledeKoerselsfilAendringer::SamledeKoerselsfilAendringer() { ++gSamlede; }

// Only the outermost object tells: with two nested the count goes 2, 1, 0, and the listener is
// called at 0 if something changed. The count is already 0 when KoerselsfilerAendret runs, so the
// call goes through and is not gathered again. Destructors are noexcept, so a listener that throws
// here ends the program.
SamledeKoerselsfilAendringer::~SamledeKoerselsfilAendringer() {
  if (--gSamlede == 0 && gAendretUnderSamling) {
    gAendretUnderSamling = false;
    KoerselsfilerAendret();
  }
}

}  // namespace quarel::customer_data
