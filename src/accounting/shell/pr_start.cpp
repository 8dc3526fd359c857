/*
 * Carries the module's start and the file work around it: the check of the command line, the
 * folders, the one-time takeover from last year's installation and the questions about which file
 * last year's figures come from. It also works out which columns to hide and how wide one may be,
 * and opens a text in a word processor. Settings are read through PRIndstillinger, with a fallback
 * when no container is registered or the lookup raises. FoersteStart is guarded by a registry
 * value so that it does its work once per user, while KonverterStandardtekster is steered by its
 * source file, which it can delete at the end.
 */
#include "accounting/shell/pr_start.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <utility>

#include <unistd.h>

#include "accounting/calc/context.h"
#include "accounting/standard_texts.h"
#include "accounting/statements/rtf_files.h"
#include "accounting/statements/stmt_root.h"
#include "accounting/statements/word_control.h"
#include "base/exceptions.h"
#include "base/sys_ini.h"
#include "base/sys_regi.h"
#include "base/texts.h"
#include "customer_data/prvd_small_blocks.h"
#include "platform/atomic_file.h"
#include "platform/folders.h"
#include "platform/message_channel.h"
#include "platform/process.h"
#include "platform/application.h"
#include "platform/user_interaction.h"
#include "platform/windows_path.h"

namespace quarel::accounting {

namespace cd = customer_data;
namespace fs = std::filesystem;

namespace {

void Besked(platform::MessageKind art, const std::string& tekst) {
  platform::userInteraction().showMessage(art, platform::applicationTitle(), tekst);
}

// Only Yes gives true, so the steps that hang on it, such as deleting a file, need a clear
// consent.
bool JaNej(platform::MessageKind art, const std::string& tekst) {
  return platform::userInteraction().ask(art, platform::applicationTitle(), tekst, platform::Yes | platform::No,
                                         platform::Answer::No) == platform::Answer::Yes;
}

// The link itself is examined, not its target, so a symbolic link is not a file here, even when it
// points at one. A path that cannot be examined gives false.
bool ErFil(const fs::path& p) {
  std::error_code ec;
  return fs::symlink_status(p, ec).type() == fs::file_type::regular;
}

// A link counts as present even when its target is gone, and so does a path that cannot be
// examined. Callers use this before writing, so doubt means that nothing is written there.
bool Findes(const fs::path& p) {
  std::error_code ec;
  return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
}

// A name that stays in its folder: no separator, not empty, not "." or "..".
bool ErRentFilnavn(const std::string& navn) {
  // Both kinds of separator are refused, and a NUL as well, since the system would end the path at
  // it and use another name than the one checked.
  return !navn.empty() && navn != "." && navn != ".." && navn.find('/') == std::string::npos &&
         navn.find('\\') == std::string::npos && navn.find('\0') == std::string::npos;
}

// Copies every file of fra with the extension ext (any case) that is not in undtagen (upper case) and is not
// in til or in the program's folder leveret yet.
void KopierManglende(const fs::path& fra, const fs::path& til, const fs::path& leveret, const std::string& ext,
                     const std::vector<std::string>& undtagen, bool undtagStorBogstav) {
  std::error_code ec;
  // Without a source folder nothing happens, and the target folder is not created either.
  if (!fs::is_directory(fra, ec)) return;
  platform::ensureFolder(til.string(), 0700);
  for (const fs::directory_entry& e : fs::directory_iterator(fra, ec)) {
    const std::string navn = e.path().filename().string();
    if (base::UpperStr(e.path().extension().string()) != base::UpperStr(ext) || !ErFil(e.path())) continue;
    // With undtagStorBogstav the name is put in upper case before the comparison, so PrForside.rtf
    // matches the entry PRFORSIDE.RTF. Without it an entry matches its exact spelling only.
    const std::string sammenlign = undtagStorBogstav ? base::UpperStr(navn) : navn;
    if (std::find(undtagen.begin(), undtagen.end(), sammenlign) != undtagen.end()) continue;
    // A text the user already has, or one delivered with this year's program, wins over last
    // year's.
    if (Findes(til / navn) || Findes(leveret / navn)) continue;
    // A copy that fails is passed over through ec, and the loop goes on with the next file.
    fs::copy_file(e.path(), til / navn, fs::copy_options::none, ec);
  }
}

// Gives the program path that Windows registers under App Paths, or empty text when the entry is
// missing or the registry raises. Quotation marks around the path are taken off, and blanks at the
// ends after them.
std::string AppSti(const char* exe) {
  std::string v;
  try {
    v = base::ReadStrFromRegDB(1, std::string("SOFTWARE\\Microsoft\\windows\\currentVersion\\App Paths\\") + exe, "",
                               "");
  } catch (const std::exception&) {
    v.clear();
  }
  std::erase(v, '"');
  return base::TrimBlanks(v);
}

// No container, or a lookup that raises, gives empty text, so callers need one test for a missing
// setting.
std::string IndstillingsTekst(const char* navn) {
  if (TPRSettingContainer* c = PRIndstillinger()) {
    try {
      return c->Get<TStringSetting>(navn).GetValue();
    } catch (const std::exception&) {}
  }
  return {};
}

}  // namespace

std::string PRStartTilstandTekst() {
  return std::string(kPRModulTitel) + " kan kun startes via " + kSkatteprogram + ".";
}

std::string PRForkertVersionTekst(std::string_view minVersion, std::string_view maxVersion) {
  return "Regnskabsmodulet har forkert versionsnummer: " + std::string(kPRModulVersion) +
         "! Det benyttede skattemodul accepterer kun et Regnskabsmodul med versionsnummer mellem " +
         std::string(minVersion) + " og " + std::string(maxVersion) + "\r\n\r\nOpdatér snarest.";
}

// The version text is handed over as a function and not as finished text, because the check
// supplies the two version limits.
std::string KontrollerPRStart(const PRKommandolinje& k) {
  return cd::KontrollerModulStart(k, kPRModulVersion, PRStartTilstandTekst(), &PRForkertVersionTekst);
}

// Returns how many of the tax program's channels accepted the message. Zero covers both no running
// program and none that answered.
int MeldAfvistStart() {
  int n = 0;
  for (const platform::ChannelPeer& p : platform::channelPeers(kSkatteprogram))
    if (platform::channelNotify(p.socketPath, platform::channelMessage(platform::channel_kind::kBeregning, 678), 2000))
      ++n;
  return n;
}

// An empty file name gives an empty path; joining it would have named the data folder itself.
std::string PRStier::KundeSti(const std::string& kundefil) const {
  if (kundefil.empty()) return {};
  return platform::joinPath(cd::FjernSidsteSeparator(AktuelDataMappe), kundefil);
}

PRStier InitStier(const PRKommandolinje& k) {
  PRStier s;
  // Assigns the inherited part alone, from the set-up shared by the modules. The module's own
  // folders are filled in after it, and HjaelpMappe needs Brugermappe to be set first.
  static_cast<cd::ModulOpsaetning&>(s) = cd::IndlaesModulOpsaetning(k, kAarTekst);
  s.ProgramMappe = platform::programFolder();
  s.Brugermappe = platform::joinPath(platform::userProfileFolder(), ".quarel");
  s.HjaelpMappe = platform::joinPath(s.Brugermappe, "help");
  return s;
}

// ---- columns

SkjulteKolonner GetHiddenColumns(const std::vector<std::uint8_t>& sidsteAar, const std::vector<std::uint8_t>& andre,
                                 SkjulteKolonner skjult) {
  // Without a container, or when the lookup raises, the caller's default applies. All the calls
  // below pass true, so columns are shown in that case.
  const auto vis = [](const char* navn, bool standard) {
    TPRSettingContainer* c = PRIndstillinger();
    if (c == nullptr) return standard;
    try {
      return c->Get<TBooleanSetting>(navn).GetValue();
    } catch (const std::exception&) {
      return standard;
    }
  };
  // Ignores the marker for no column and numbers outside the list. It can only hide: a column that
  // came in hidden stays hidden.
  const auto skjul = [&skjult](std::uint8_t kol) {
    if (kol != kIngenKolonne && kol < skjult.size()) skjult[kol] = true;
  };
  if (!vis("VisLastYearColumns", true))
    for (const std::uint8_t k : sidsteAar) skjul(k);
  // The position in andre gives the meaning: the last is the note column, the one before it the
  // bilag column, the rest ID columns. With {0, 1, 5, 6}, h is 3, so 6 follows VisNoteColumns, 5
  // VisBilagColumns, and 1 and 0 VisIDColumns. A single entry is a note column.
  const int h = static_cast<int>(andre.size()) - 1;
  if (h < 0) return skjult;
  if (!vis("VisNoteColumns", true)) skjul(andre[static_cast<std::size_t>(h)]);
  if (!vis("VisBilagColumns", true) && h - 1 >= 0) skjul(andre[static_cast<std::size_t>(h - 1)]);
  if (!vis("VisIDColumns", true))
    for (int i = h - 2; i >= 0; --i) skjul(andre[static_cast<std::size_t>(i)]);
  return skjult;
}

// Searches from the right, within both antal and the length of the list. With {false, false, true}
// and antal 3 the answer is 1. Zero is also the answer when every column is hidden, so it does not
// prove that column 0 is visible.
int LastVisibleColumn(const SkjulteKolonner& skjult, int antal) {
  for (int i = std::min<int>(antal, static_cast<int>(skjult.size())) - 1; i >= 0; --i)
    if (!skjult[static_cast<std::size_t>(i)]) return i;
  return 0;
}

// The width left for kolonne when the other visible columns have theirs. A table of 600 with
// widths {100, 200, 80}, column 2 hidden and kolonne 1 gives 600 - 27 - 100 = 473. The result is
// never below 70, even when the columns then need more than the table has.
int CalcRemainingColumnWidth(int tabelBredde, const std::vector<int>& bredder, const SkjulteKolonner& skjult,
                             int kolonne) {
  int rest = tabelBredde - 27;
  // A column beyond the end of skjult counts as visible and takes its width.
  for (std::size_t i = 0; i < bredder.size(); ++i)
    if (static_cast<int>(i) != kolonne && !(i < skjult.size() && skjult[i])) rest -= bredder[i];
  return std::max(rest, 70);
}

// ---- word processor

bool WordpadSti(std::string& sti) {
  // sti is overwritten in any case and is empty when the answer is false.
  sti = AppSti("WORDPAD.EXE");
  return !sti.empty();
}

bool WordSti(std::string& sti) {
  sti = AppSti("WINWORD.EXE");
  return !sti.empty();
}

// Both are needed: the user's choice in the settings and an entry for the program on this machine.
// BrugerWord follows the same rule.
bool BrugerWordpad() {
  std::string s;
  return IndstillingsTekst("WordProcessor") == "Wordpad" && WordpadSti(s);
}

bool BrugerWord() {
  std::string s;
  return IndstillingsTekst("WordProcessor") == "Microsoft Word" && WordSti(s);
}

namespace {

constexpr const char* kIngenTekstbehandler =
    "Der er ikke noget tekstbehandlingsprogram, der kan åbne teksten.\r\rInstallér LibreOffice Writer "
    "(pakken libreoffice-writer) eller et andet program, som skrivebordet åbner RTF-filer med.";

// LibreOffice Writer's start program, and whether it is Writer's own (which needs no "--writer").
std::pair<std::string, bool> LibreOfficeProgram() {
  // lowriter starts Writer directly. The general launchers come after it and need the extra
  // argument, which the false tells the caller. An empty path means that none was found.
  if (std::string p = platform::findProgramInPath("lowriter"); !p.empty()) return {p, true};
  for (const char* navn : {"libreoffice", "soffice"})
    if (std::string p = platform::findProgramInPath(navn); !p.empty()) return {p, false};
  return {};
}

// A folder as a file URL: the characters a URL gives a meaning written as %XX.
std::string FilUrl(const std::string& mappe) {
  std::string url = "file://";
  // The byte must be unsigned: isalnum takes no negative values, and the shift below has to give
  // an index from 0 to 15.
  for (const unsigned char c : mappe) {
    const bool fri = std::isalnum(c) != 0 || c >= 0x80 || std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos;
    if (fri) {
      url += static_cast<char>(c);
    } else {
      constexpr char kHex[] = "0123456789ABCDEF";
      url += {'%', kHex[c >> 4], kHex[c & 15]};
    }
  }
  return url;
}

}  // namespace

// The order matters: VisTekstIBehandler takes the first entry when the user's choice is not on the
// machine.
std::vector<std::string> Tekstbehandlere() {
  std::vector<std::string> navne;
  std::string sti;
  if (WordpadSti(sti)) navne.emplace_back(kWordpad);
  if (WordSti(sti)) navne.emplace_back(kMicrosoftWord);
  if (!platform::findProgramInPath("xdg-open").empty()) navne.emplace_back(kSkrivebordetsProgram);
  if (!LibreOfficeProgram().first.empty()) navne.emplace_back(kLibreOfficeWriter);
  return navne;
}

// There are three ways through: Word under remote control, a program that is started and waited
// for, and the desktop, where a message stands in for the wait. whileWaiting is used when a
// process is run, not under remote control. False means that the text was not shown.
bool VisTekstIBehandler(const std::string& fil, const std::function<void()>& whileWaiting) {
  if (!ErFil(fil)) return false;
  const std::vector<std::string> mulige = Tekstbehandlere();
  if (mulige.empty()) {
    Besked(platform::MessageKind::Warning, kIngenTekstbehandler);
    return false;
  }
  std::string valgt = IndstillingsTekst("WordProcessor");
  // Covers an empty setting too, so from here on valgt is one of the names that Tekstbehandlere
  // found.
  if (std::find(mulige.begin(), mulige.end(), valgt) == mulige.end()) valgt = mulige.front();

  std::string program;
  std::vector<std::string> args{fil};
  if (valgt == kWordpad) {
    // The return value is not needed, since program stays empty on failure and is tested below.
    WordpadSti(program);
  } else if (valgt == kMicrosoftWord && WordControl().IsAssigned()) {
    TWordControl& word = WordControl();
    try {
      word.Connect();
    } catch (const std::exception& e) {
      Besked(platform::MessageKind::Warning, e.what());
      return false;
    }
    // The control object is reached through a common accessor, so the document and its delete flag
    // are set for this file and not left as an earlier use had them.
    word.DocumentName = fil;
    if (!word.OpenDocument()) return false;
    word.DeleteOnQuit = false;
    return word.ShowAndWait();
  } else if (valgt == kMicrosoftWord) {
    WordSti(program);
  } else if (valgt == kLibreOfficeWriter) {
    // A profile of its own: a Writer the user already has open would take the file and end the wait at once.
    const auto [writer, egen] = LibreOfficeProgram();
    const std::string profil = platform::joinPath(platform::windowsFolder(), "libreoffice");
    platform::ensureFolder(profil);
    program = writer;
    // Replaces the argument list made above, so the file has to be added again, after the options.
    args = {"-env:UserInstallation=" + FilUrl(profil), "--norestore"};
    if (!egen) args.emplace_back("--writer");
    args.push_back(fil);
  } else {
    // The remaining choice is the desktop's own program, as the other names are handled above.
    program = platform::findProgramInPath("xdg-open");
  }
  if (program.empty()) return false;
  // A path from the registry may be in Windows form and must be mapped before it can be tested and
  // started as a local file.
  program = platform::mapWindowsPath(program);
  // Only an executable file is started.
  if (!ErFil(program) || ::access(program.c_str(), X_OK) != 0) {
    Besked(platform::MessageKind::Warning, "Tekstbehandlingsprogrammet " + program + " kan ikke startes.");
    return false;
  }
  const platform::ProcessResult r = platform::runProcessAndWait(program, args, whileWaiting);
  // For the other programs the end of the process is the end of the editing, and their exit code
  // is not looked at. The desktop's program needs the steps below.
  if (!r.started || valgt != kSkrivebordetsProgram) return r.started;
  // The desktop hands the file on and does not wait for the editing.
  if (r.exitCode != 0) {
    Besked(platform::MessageKind::Warning, "Skrivebordet kunne ikke åbne teksten: der er intet program til RTF-filer.");
    return false;
  }
  // This message is the wait: the user's OK tells that the text is saved and closed, and only then
  // does the function return.
  Besked(platform::MessageKind::Information,
         "Teksten er åbnet i skrivebordets program til RTF-filer.\r\rGem teksten og luk den dér, og tryk så OK.");
  return true;
}

// ---- first start

std::string PrintDefTeksterMappe(const std::string& programMappe) {
  return platform::joinPath(platform::joinPath(programMappe, "printdef"), "tekster");
}

std::string ArbPlanMappe(const std::string& programMappe) { return platform::joinPath(programMappe, "arbplan"); }

std::string BrugerTeksterMappe() {
  return platform::joinPath(platform::joinPath(platform::defaultDataRoot(), "PrintDef"), "Tekster");
}

std::string BrugerArbPlanMappe() { return platform::joinPath(platform::defaultDataRoot(), "ArbPlan"); }

// The user's own folder comes first and the delivered one second. The delivered path is resolved
// without regard to case, as the folder on disk may be spelled otherwise than in the code.
TStandardMapper StandardTekstMapper(const std::string& programMappe) {
  return {BrugerTeksterMappe(), platform::resolvePathCase(PrintDefTeksterMappe(programMappe))};
}

TStandardMapper StandardArbPlanMapper(const std::string& programMappe) {
  return {BrugerArbPlanMappe(), platform::resolvePathCase(ArbPlanMappe(programMappe))};
}

// Takes over last year's definitions, texts, plans and settings at the user's first start. Targets
// that already exist are kept, and a null indstillinger leaves out the settings but not the files.
void FoersteStart(TPRSettingContainer* indstillinger, const std::string& programMappe,
                  const std::string& indstillingsMappe) {
  const std::string noegle = base::GetRegKey(kPRModulTitel, "ProgramInfo");
  try {
    // A missing value counts as a first start. When the registry raises here, the whole takeover
    // is left out, since it could not be marked as done.
    if (!base::ReadBoolFromRegDB(0, noegle, "FirstStart", true)) return;
    // The mark is set before the work, so a takeover that stops half-way is not started again at
    // the next start.
    base::WriteBoolToRegDB(0, noegle, "FirstStart", false);
  } catch (const std::exception&) {
    return;
  }
  const std::string skatSidsteAar = "Quarel:Zori 2013 Skattemodul";
  const std::string ini = platform::joinPath(base::GetWindowsDir(), "quarelskat2013.INI");
  std::string sidsteMappe;
  try {
    if (Findes(platform::resolvePathCase(ini)) ||
        base::RegDBKeyExists(0, "Software\\Quarel Dataform\\" + skatSidsteAar))
      sidsteMappe = base::ReadStrFromRegDB(0, base::GetRegKey(skatSidsteAar, "ProgramInfo"), "InstalledIn", "");
  } catch (const std::exception&) {
    sidsteMappe.clear();
  }
  // The ini file is the second source, used when the registry gave no folder or could not be read.
  if (sidsteMappe.empty()) sidsteMappe = base::IniReadStr(platform::resolvePathCase(ini), "ExePath", "InstalledIn", "");
  sidsteMappe = platform::mapWindowsPath(sidsteMappe);
  bool sidsteRegnskab = false;
  try {
    sidsteRegnskab = base::RegDBKeyExists(0, std::string("Software\\Quarel Dataform\\") + kPRSidsteAarsTitel);
  } catch (const std::exception&) {}
  std::error_code ec;
  // All three are needed: last year's accounting module in the registry, a known folder, and that
  // folder still on disk. Otherwise the settings are not migrated either.
  if (sidsteRegnskab && !sidsteMappe.empty() && fs::is_directory(sidsteMappe, ec)) {
    // Last year's own statement definitions, read and saved in this year's form; the delivered ones are this year's.
    const fs::path printDef = fs::path(programMappe) / "PrintDef";
    fs::create_directories(printDef, ec);
    const fs::path sidstePrintDef = platform::resolvePathCase((fs::path(sidsteMappe) / "PrintDef").string());
    for (const auto& fil : fs::directory_iterator(sidstePrintDef, ec)) {
      const std::string navn = fil.path().filename().string();
      const std::string stort = base::UpperStr(navn);
      // The length is tested first, because the subtraction would wrap round for a name shorter
      // than three characters. The names are compared in upper case, so standard.pr is left out as
      // well.
      if (stort.size() < 3 || stort.substr(stort.size() - 3) != ".PR" || stort == "STANDARD.PR" ||
          stort == "STANDARD2.PR" || stort == "QUAREL.PR" || !ErFil(fil.path()))
        continue;
      const fs::path maal = printDef / navn;
      // A definition of the same name already in this year's folder is never replaced.
      if (Findes(maal)) continue;
      try {
        std::unique_ptr<TRootNodeObj> definition;
        // Saved only when the reading both succeeded and gave an object, so a bad source leaves no
        // target file behind.
        if (LaesUdskriftDefinition(fil.path().string(), definition) && definition)
          GemUdskriftDefinition(maal.string(), *definition);
      } catch (const std::exception&) {
        // A definition that cannot be opened is skipped.
      }
    }
    const fs::path sidsteIndst = fs::path(sidsteMappe) / "Indstillinger";
    for (const auto& [fra, til] :
         {std::pair{"HeadPR13.dat", "HeadPR14.dat"}, std::pair{"FootPR13.dat", "FootPR14.dat"}}) {
      const fs::path kilde = platform::resolvePathCase((sidsteIndst / fra).string());
      const fs::path maal = fs::path(indstillingsMappe) / til;
      // The year in the name changes with the copy, and a header or footer file the user already
      // has this year is kept.
      if (ErFil(kilde) && !Findes(maal)) fs::copy_file(kilde, maal, fs::copy_options::none, ec);
    }
    const TStandardMapper tekster = StandardTekstMapper(programMappe);
    KopierManglende(platform::resolvePathCase((fs::path(sidsteMappe) / "PrintDef" / "Tekster").string()),
                    tekster.Egen, tekster.Leveret, ".rtf",
                    {"PRFORSIDE.RTF", base::UpperStr("PRErklæring.rtf"), "PRUDSKRIFTSKODER.RTF"}, true);
    const TStandardMapper planer = StandardArbPlanMapper(programMappe);
    KopierManglende(platform::resolvePathCase((fs::path(sidsteMappe) / "ArbPlan").string()), planer.Egen,
                    planer.Leveret, ".rtf", {"PRplan13.rtf"}, false);
    try {
      const bool holmkant =
          base::ReadBoolFromRegDB(0, base::GetRegKey(kPRSidsteAarsTitel, "ProgramInfo"), "Holmkant", false);
      // The flag follows last year's value in both directions, but the registry is written only
      // when the switch is on, since a missing value reads as false.
      PRModulFlag().Holmkant = holmkant;
      if (holmkant) base::WriteBoolToRegDB(0, noegle, "Holmkant", true);
    } catch (const std::exception&) {}
    if (indstillinger != nullptr) indstillinger->MigrateAll();
  }
}

// Writes each text of the customer's Tekster.stm as an rtf file of its own in the user's folder
// and then removes the old file. alle tells whether everything came across; a single text left out
// makes it false and leads to the question at the end.
void KonverterStandardtekster(const std::string& kundeMappe, const std::string& programMappe) {
  const fs::path stm = platform::resolvePathCase(platform::joinPath(kundeMappe, "Tekster.stm"));
  if (!ErFil(stm)) return;
  platform::UserInteraction& ui = platform::userInteraction();
  ui.showWaiting("Programmet konverterer standardtekster. Vent venligst...");
  ui.hideWaiting();
  bool alle = false;
  std::unique_ptr<TTeksterObj> tekster;
  try {
    // True only when the file could be read and really holds a list, so the loop below can use
    // tekster without further tests.
    alle = LaesTekster(stm.string(), tekster) && tekster && tekster->Tekster;
  } catch (const std::exception&) {
    alle = false;
  }
  if (alle) {
    const TStandardMapper mapper = StandardTekstMapper(programMappe);
    const fs::path mappe = mapper.Egen;
    platform::ensureFolder(mapper.Egen, 0700);
    for (std::uint16_t i = 0; i < tekster->Tekster->Count(); ++i) {
      std::string navn = tekster->Tekster->GetString(i);
      static constexpr std::string_view kForan = "Standardtekst - ";
      // The prefix is removed only at the very start of the name: Standardtekst - Note becomes
      // Note.rtf.
      if (navn.rfind(kForan, 0) == 0) navn.erase(0, kForan.size());
      // The name comes from the customer's file and becomes part of a path, so one that could lead
      // out of the folder is skipped.
      if (!ErRentFilnavn(navn)) {
        alle = false;
        continue;
      }
      const fs::path fil = mappe / (navn + ".rtf");
      // An own or delivered text of that name is not overwritten. It counts as not converted,
      // because the old content may differ from it.
      if (Findes(fil) || Findes(fs::path(mapper.Leveret) / (navn + ".rtf"))) {
        Besked(platform::MessageKind::Information, "Standardteksten " + navn + " er tidligere blevet konverteret.");
        alle = false;
        continue;
      }
      // An entry without a text object still gets its file, with empty content.
      const auto* tekst = dynamic_cast<const base::TObjString*>(tekster->Tekster->GetObject(i));
      try {
        CreateRTFFile(fil.string(), tekst != nullptr ? tekst->GetValue() : std::string());
      } catch (const std::exception&) {
        alle = false;
      }
    }
  }
  // The question is asked only when something was left out. After a No the old file stays, and a
  // later run will report the texts that were already converted.
  if (alle || JaNej(platform::MessageKind::Information,
                    "Programmet kunne ikke konvertere alle standardtekster. Ønskes gamle standardtekster alligevel "
                    "slettet?")) {
    std::error_code ec;
    fs::remove(stm, ec);
  }
}

// ---- last year's file

bool BrugKundeliste(const std::string& indstillingsMappe) { return cd::BrugerKundeliste(indstillingsMappe); }

bool ErR75TestServer(const std::string& indstillingsMappe) {
  const std::string ini = platform::resolvePathCase(platform::joinPath(indstillingsMappe, "Quarel.INI"));
  return base::IniReadStr(ini, "R75", "Server", "") == "Test";
}

std::string SidsteAarsKundefil(const std::string& sti, const std::string& indstillingsMappe) {
  if (BrugKundeliste(indstillingsMappe)) {
    const fs::path p(sti);
    // Two levels up and into last year's folder: a file in /data/2014 is looked for in /data/2013.
    const fs::path forrige = p.parent_path().parent_path() / "2013";
    return cd::KundefilIAndenMappe(forrige.string(), p.filename().string(), '3');
  }
  std::unique_ptr<cd::TPrvdOverfoerselObj> o;
  try {
    o = cd::LaesOverfoersel(sti);
  } catch (const std::exception&) {
    o.reset();
  }
  // Without a customer list the path is the one recorded in the customer's own file, and it is
  // empty when that record cannot be read.
  return o ? platform::mapWindowsPath(o->SidsteAar.GetValue()) : std::string();
}

namespace {

std::string Filnavn(const std::string& s) {
  // Both separators count, since recorded paths may be in Windows form: C:\Data\kunde.x gives
  // KUNDE.X.
  const std::size_t i = s.find_last_of("/\\");
  return base::UpperStr(i == std::string::npos ? s : s.substr(i + 1));
}

}  // namespace

// Nothing recorded counts as the same file, because there is then no earlier transfer to conflict
// with. Only the file names are compared, without regard to case, so a moved folder gives no
// warning.
bool SammeOverfoerselsfil(const std::string* registreret, const std::string& fil) {
  return registreret == nullptr || registreret->empty() || Filnavn(*registreret) == Filnavn(fil);
}

std::string TidligereOverfoertTekst(const std::string& modul, const std::string* registreret, const std::string& fil) {
  // Also guards the line below: a null registreret counts as the same file and never reaches the
  // dereference.
  if (SammeOverfoerselsfil(registreret, fil)) return {};
  return "I " + modul + " er tidligere blevet overført fra filen:\r\n" + *registreret + "\r\n\r\n";
}

std::string OverfoertFraTekst(const std::string& modul, const std::string* registreret, const std::string& fil) {
  if (SammeOverfoerselsfil(registreret, fil)) return {};
  return "Overførsel fra sidste år i " + modul + " er sket fra fil:" + *registreret + "\r\n";
}

namespace {

// An unreadable record becomes null, which both callers take as nothing to compare.
std::unique_ptr<cd::TPrvdOverfoerselObj> Overfoersel(const std::string& sti) {
  try {
    return cd::LaesOverfoersel(sti);
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

void KontrolSammeOverfoerselsfil(const std::string& sti) {
  const auto o = Overfoersel(sti);
  if (!o) return;
  const std::string pr = o->SidstePR.GetValue(), virk = o->SidsteVirk.GetValue(), vp = o->SidsteVP.GetValue();
  // The accounting module's file is the yardstick for the other two, so without a transfer of its
  // own there is nothing to check.
  if (pr.empty()) return;
  const std::string a = OverfoertFraTekst("Virksomhedsmodulet", &virk, pr);
  const std::string b = OverfoertFraTekst("Værdipapirmodulet", &vp, pr);
  const std::string c = OverfoertFraTekst("Regnskabsmodulet", &pr, "");
  // The accounting line c only completes the message; a difference in one of the other modules is
  // what triggers it.
  if (!a.empty() || !b.empty())
    Besked(platform::MessageKind::Warning, a + b + c +
                                               "\r\nOverførsel fra sidste år skal ske fra samme fil i alle moduler for "
                                               "at få et korrekt personligt regnskab!");
}

// True means that the transfer may go on. It is also the answer, without a question, when the
// record cannot be read or no module has used another file.
bool BekraeftOverfoerselsfil(const std::string& sti) {
  const auto o = Overfoersel(sti);
  if (!o) return true;
  const std::string f = o->SidsteAar.GetValue();
  const std::string virk = o->SidsteVirk.GetValue(), vp = o->SidsteVP.GetValue(), pr = o->SidstePR.GetValue();
  const std::string a = TidligereOverfoertTekst("Virksomhedsmodulet", &virk, f);
  const std::string b = TidligereOverfoertTekst("Værdipapirmodulet", &vp, f);
  const std::string c = TidligereOverfoertTekst("Regnskabsmodulet", &pr, f);
  // A conflict with another module comes first, because the figures can then differ between
  // modules; an earlier accounting transfer is listed in the same question.
  if (!a.empty() || !b.empty())
    return JaNej(platform::MessageKind::Information, "Overførsel fra sidste år:\r\n\r\n" + a + b + c +
                                                         "I Regnskabsmodulet ønskes nu overført fra filen:\r\n" + f +
                                                         "\r\n\r\nDette kan medføre differencer, fortsæt ?");
  // Reached when the other modules agree and just this module's earlier transfer used another
  // file, so the milder question is enough.
  if (!c.empty())
    return JaNej(platform::MessageKind::Information, "Overførsel fra sidste år:\r\n\r\n" + c +
                                                         "Nu ønskes overført fra filen:\r\n" + f +
                                                         "\r\n\r\nEr dette i orden ?");
  return true;
}

}  // namespace quarel::accounting
