/*
 * Works out the folders, firm details and run mode from the settings at start-up, and then
 * repairs, checks and opens customer files with them. HentDataPlaceringer fills Stier;
 * IndlaesSystemOpsaetning calls it and goes on to set Firma, KundeTilstand and Koersel.
 * GendanKundefilVedStart reads Koersel, and KontrollerDataSti, KontrollerStihenvisninger and
 * KundeFilSti read Stier, so IndlaesSystemOpsaetning has to run before them. Registry values are
 * gathered in a Skrivning and go out when Gem is called.
 */
#include "customer_data/system_opsaetning.h"

#include <filesystem>

#include "base/exceptions.h"
#include "base/file_copy.h"
#include "base/file_tests.h"
#include "base/log.h"
#include "base/settings.h"
#include "base/sys_ini.h"
#include "base/sys_regi.h"
#include "base/texts.h"
#include "customer_data/beregning_kobling.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/prvd_header.h"
#include "customer_data/program_environment.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/start_options.h"
#include "customer_data/work_areas.h"
#include "platform/application.h"
#include "platform/codec.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "platform/windows_path.h"

namespace quarel::customer_data {

StiRecord Stier;
FirmaRecord Firma;
KoerselsFlag Koersel;
std::string IndstillingsMappe;
bool LogonFlag = false;

namespace {

const std::string kKwData = "KWDATA.INI";

// The settings writes of one action share one warning and one outcome. Its registry values are written
// together by Gem, in one change of the user's registry file: nothing of the action reads them back before.
struct Skrivning {
  bool advaret = false;
  bool ok = true;
  std::vector<platform::RegistryWrite> registry;

  void Registry(const std::string& sektion, const std::string& navn, const std::string& vaerdi) {
    registry.push_back({base::SettingsRegKey(0, "", sektion), navn, platform::RegistryValue::ofString(vaerdi)});
  }
  // Stored as the integer 1 or 0. A string literal passed as vaerdi would land here, because
  // pointer to bool beats the conversion to std::string; pass text as a std::string.
  void Registry(const std::string& sektion, const std::string& navn, bool vaerdi) {
    registry.push_back({base::SettingsRegKey(0, "", sektion), navn, platform::RegistryValue::ofInteger(vaerdi ? 1 : 0)});
  }
  // Not queued: the call goes out at once, so ini writes come before the registry values of the
  // same action.
  void Ini(const std::string& iniFil, const std::string& sektion, const std::string& ident,
           const std::string& vaerdi) {
    base::WriteStrSetting(false, 0, "", 0, "", "", false, iniFil, sektion, ident, vaerdi, advaret, ok);
  }
  // Values still queued when the object dies are dropped, as no destructor writes them. Clearing
  // the queue keeps a second Gem from writing the same values again.
  void Gem() {
    if (!registry.empty()) base::WriteValuesToRegDB(0, registry);
    registry.clear();
  }
};

// The optional arguments name the ini fallback; without them only the registry is read. The
// default is the empty text, so callers cannot tell a missing value from an empty one.
std::string LaesIndstilling(const std::string& sektion, const std::string& navn, const std::string& iniFil = "",
                            const std::string& iniSektion = "", const std::string& ident = "") {
  std::string v;
  base::ReadStrSetting(0, "", 0, sektion, navn, iniFil, iniSektion, ident, false, "", v);
  return v;
}

bool LaesFlag(const std::string& sektion, const std::string& navn, bool standard) {
  return base::ReadBoolSetting(0, "", 0, sektion, navn, "", "", "", false, standard);
}

std::string KwDataIni() { return platform::resolvePathCase(platform::joinPath(platform::windowsFolder(), kKwData)); }

bool Mappe(const std::string& sti) { return !sti.empty() && base::IsDirectory(sti); }

bool Fil(const std::string& sti) {
  // With the error code a path that cannot be examined counts as no file instead of raising an
  // exception.
  std::error_code ec;
  return !sti.empty() && std::filesystem::is_regular_file(sti, ec);
}

// "/data//" becomes "/data", while a lone "/" is kept. Only "/" is stripped, so the path must
// already be mapped from the Windows form.
std::string UdenSkilletegn(std::string sti) {
  while (sti.size() > 1 && sti.back() == '/') sti.pop_back();
  return sti;
}

// Splits "/data/2014" into the result "2014" and foer "/data"; without a "/" the whole text is the
// result and foer is empty. Strip trailing separators first, or the result is empty. foer must be
// another string than sti, since it is assigned before sti is read for the last time.
std::string Sidste(const std::string& sti, std::string& foer) {
  const auto p = sti.rfind('/');
  if (p == std::string::npos) {
    foer.clear();
    return sti;
  }
  foer = sti.substr(0, p);
  return sti.substr(p + 1);
}

}  // namespace

// 32 sets both TestBeregningKoersel and TestMedVariant32, 30 only the former. A value outside 30
// to 34, such as the default 0, leaves all flags false: an ordinary run with a user.
KoerselsFlag KoerselsFlagFraZ(std::uint8_t z) {
  KoerselsFlag f;
  f.TestBeregningKoersel = z == 30 || z == 32 || z == 34;
  f.TestMedVariant32 = z == 32;
  f.TestMedVariant34 = z == 34;
  f.TestEnKundeKoersel = z == 31;
  f.OverfoerselKoersel = z == 33;
  return f;
}

StiDialoger& Stidialoger() {
  // Created at the first call, so the dialogs can be connected without regard to the
  // initialisation order of globals.
  static StiDialoger dialoger;
  return dialoger;
}

void HentDataPlaceringer(const std::string& aar, StiRecord& stier, const std::string& indstillingsMappe,
                         const std::string& faellesIni) {
  Skrivning skriv;
  const std::string faelles = platform::resolvePathCase(platform::joinPath(indstillingsMappe, faellesIni));
  const std::string kwData = base::GetWindowsDir() + kKwData;

  stier.ProgramMappe = platform::programFolder();
  // Taken from the shared file at each start; the registry only receives a copy and is not asked,
  // unlike for the two data areas below.
  stier.SystemSti = platform::mapWindowsPath(base::IniReadStr(faelles, "PathSetting", PathSettingIdent, ""));
  skriv.Registry("DataPlaceringer", "SystemSti", stier.SystemSti);

  // The first non-empty answer wins: registry, then KWDATA.INI, then the default in the shared
  // file. As the result is written to the registry, a later change in KWDATA.INI no longer shows
  // here; KontrollerStihenvisninger is what compares the two.
  const auto dataomraade = [&](const char* navn, const char* kwIdent, const char* standardIdent) {
    std::string sti = platform::mapWindowsPath(LaesIndstilling("DataPlaceringer", navn, kwData, "KWPath", kwIdent));
    if (sti.empty()) sti = platform::mapWindowsPath(base::IniReadStr(faelles, "PathSetting", standardIdent, ""));
    skriv.Registry("DataPlaceringer", navn, sti);
    return sti;
  };
  stier.DataSti = dataomraade("DataSti", "KWSti", "DefaultDataSti");
  stier.ArkivSti = dataomraade("ArkivSti", "KWArkivSti", "DefaultArkivSti");

  if (LaesFlag("Kundeliste", "BrugKundeliste", true)) {
    stier.AarsMappe = platform::joinPath(UdenSkilletegn(stier.DataSti), aar);
  } else {
    // Without the customer list the last used folder counts. If "/kunder/2014/jan" is gone,
    // "/kunder/2014" is tried, one level up and no further, then DataSti. A replacement is stored;
    // if none exists the user is warned and the missing path stays in AarsMappe.
    stier.AarsMappe = platform::mapWindowsPath(LaesIndstilling("Kundeliste", "DataSti"));
    if (!Mappe(stier.AarsMappe)) {
      std::string over;
      Sidste(UdenSkilletegn(stier.AarsMappe), over);
      if (Mappe(over)) {
        stier.AarsMappe = over;
        skriv.Registry("Kundeliste", "DataSti", stier.AarsMappe);
      } else if (Mappe(stier.DataSti)) {
        stier.AarsMappe = stier.DataSti;
        skriv.Registry("Kundeliste", "DataSti", stier.AarsMappe);
      } else {
        platform::userInteraction().showMessage(
            platform::MessageKind::Warning, platform::applicationTitle(),
            "Programmet kan ikke finde den seneste placering af kundefiler.\n\r"
            "Sæt den ved at gemme kundefilen umiddelbart.");
      }
    }
  }
  // The test keeps an absent archive empty instead of turning it into a relative path made of the
  // year alone.
  stier.ArkivAarsMappe = stier.ArkivSti.empty() ? "" : platform::joinPath(UdenSkilletegn(stier.ArkivSti), aar);
  skriv.Gem();
}

void IndlaesSystemOpsaetning() {
  OpretBeregningsomraader();
  const std::string indstillinger = IndstillingsMappe.empty() ? platform::settingsFolder() : IndstillingsMappe;
  // A damaged file would name no system folder, and its garbage would be written back as the paths.
  if (const std::string beskadiget = BeskadigetIndstillingsfilTekst(
          platform::resolvePathCase(platform::joinPath(indstillinger, kFaellesIni)));
      !beskadiget.empty())
    throw base::Exception(beskadiget);
  HentDataPlaceringer(kIndkomstAarTekst, Stier, indstillinger, kFaellesIni);
  LogonFlag = false;

  // The paths found have already been written to the registry when this raises.
  if (!Mappe(Stier.SystemSti))
    throw base::Exception("Systemdatadrev \"" + base::UpperStr(Stier.SystemSti) + "\" angivet i " +
                          platform::joinPath(indstillinger, kFaellesIni) + " er ikke fundet. Programmet afbrydes.");

  // The shipped installation has no QVSYS.INI: then the registry alone is read, with no further look for it.
  std::string qvsys = platform::resolvePathCase(platform::joinPath(Stier.SystemSti, "QVSYS.INI"));
  if (!Fil(qvsys)) qvsys.clear();
  // The same ident names the registry value and the entry under [System] in QVSYS.INI.
  const auto firma = [&](const char* ident, std::size_t bredde) {
    return platform::utf8Truncate(LaesIndstilling("Firmaoplysninger", ident, qvsys, "System", ident), bredde);
  };
  Firma.FirmaNavn = firma("FirmaNavn", 40);
  Firma.FirmaAdr1 = firma("FirmaAdr1", 40);
  Firma.FirmaAdr2 = firma("FirmaAdr2", 40);
  Firma.FirmaTlf = firma("FirmaTlf", 8);
  Firma.FirmaFax = firma("FirmaFax", 8);
  Firma.FirmaSEnummer = firma("FirmaSEnummer", 8);
  Firma.FirmaEMail = firma("FirmaEMail", 40);

  InitStartupGlobals();
  auto& t = KundeTilstand;
  t.LaasModus = 2;
  t.DataOmraade = 1;
  t.DataMappe = Stier.AarsMappe;
  t.BackupSuffiks = kIndkomstAarTekst;
  // RTParam must have been filled from the command line by now; with its default 0 every start
  // would count as an ordinary run.
  Koersel = KoerselsFlagFraZ(RTParam.ZVaerdi);
  t.KommuneSatserEndelige = true;
}

void GendanKundefilVedStart() {
  const std::string suffiks = kIndkomstAarTekst;
  // The year is part of the value names, "Kundefil2014" and "Backup2014", so programs for
  // different income years do not pick up each other's files.
  const std::string fil = LaesIndstilling("Kundeliste", "Kundefil" + suffiks);
  const std::string backup = LaesIndstilling("Kundeliste", "Backup" + suffiks);
  if (!Fil(fil) || !Fil(backup)) return;
  if (!SkalGendannesFra(fil, backup, kBlokSkatKunde)) return;
  const std::string navn = std::filesystem::path(fil).filename().string();
  if (Koersel.UdenBruger()) {
    // The run may be of another customer altogether: the file is left for its user to see restored.
    try {
      base::SkrivLogLinje("", "INFO Filen " + fil + " blev ikke gemt korrekt ved sidste kørsel. En kørsel uden "
                              "bruger gendanner den ikke; næste start med en bruger overskriver den med backuppen " +
                              backup + ".", true);
    } catch (const std::exception&) {
      // The log is a help, not a condition.
    }
    return;
  }
  const std::string gemt = GendanFraBackup(fil, backup);
  // An empty result names no saved copy, so the user is not told of a restore.
  if (gemt.empty()) return;
  platform::userInteraction().showMessage(platform::MessageKind::Information, platform::applicationTitle(),
                                          "Filen: " + navn + "\n\r" + "blev ikke gemt korrekt ved sidste kørsel" +
                                              "\n\r" + "og overskrives med en backup." + "\n\r\n\r" +
                                              "Den beskadigede fil er gemt som " + gemt + ".");
}

bool KontrollerDataSti(bool brugKundeliste) {
  if (brugKundeliste) {
    // Each text closes the parenthesis opened in the question below: "(/data" and ") ikke fundet.
    // Ønsker du at " join into one sentence. An empty fejl means the folders are in order; a
    // missing year folder is created, open to its owner only.
    std::string fejl;
    if (!Mappe(Stier.DataSti))
      fejl = ") ikke fundet. Ønsker du at ";
    else if (!Mappe(Stier.AarsMappe) && !platform::ensureFolder(Stier.AarsMappe, 0700))
      fejl = ") er skrivebeskyttet. Ønsker du at ";
    if (!fejl.empty()) {
      auto& ui = platform::userInteraction();
      // The busy state holds off the user's input, so it must end before a question is asked.
      ui.setBusy(false);
      const platform::Answer svar =
          ui.ask(platform::MessageKind::Warning, platform::applicationTitle(),
                 "Der er opstået en fejl!\r\n\r\nStien til dine data (" + Stier.DataSti + fejl + "indtaste en ny sti?",
                 platform::Yes | platform::No, platform::Answer::No);
      // No, a cancelled dialog and a dialog that is not connected all end the program.
      if (svar != platform::Answer::Yes || !AendreDataPlacering()) {
        ui.showMessage(platform::MessageKind::Error, platform::applicationTitle(),
                       "Programmet afbrydes. Kontakt evt. den systemansvarlige.");
        return false;
      }
    }
  }
  KundeTilstand.TempKundefil = NyTempKundefil();
  SaetLaasFilnavn();
  // Without a chosen customer the start still succeeds, with the working file and lock names set.
  if (ErKundeValgt()) {
    AabnAktuelKunde(true);
    SaetBeregningsParametre();
    BeregnSummer();
  }
  return true;
}

bool AendreDataPlacering() {
  const auto& dialog = Stidialoger().DataPlacering;
  // Calling an empty std::function would throw, so an unconnected dialog answers false.
  return dialog && dialog(Stier, kIndkomstAarTekst, "QV:Zori");
}

void KontrollerStihenvisninger() {
  const std::string kwData = KwDataIni();
  if (!Fil(kwData) || !LaesFlag("DataPlaceringer", "CheckStier", true)) return;

  StiDialoger::Stihenvisninger s;
  s.gammelArkiv = platform::mapWindowsPath(base::IniReadStr(kwData, "KWPath", "KWArkivSti", ""));
  s.gammelData = platform::mapWindowsPath(base::IniReadStr(kwData, "KWPath", "KWSti", ""));
  s.programArkiv = Stier.ArkivSti;
  s.programData = Stier.DataSti;
  // Found before the dialog can alter s. Only pairs that differed are stored afterwards, so an
  // edit to a pair that agreed has no effect.
  const bool arkivForskellig = MapperForskellige(s.gammelArkiv, Stier.ArkivSti);
  const bool dataForskellig = MapperForskellige(s.gammelData, Stier.DataSti);
  if (!arkivForskellig && !dataForskellig) return;

  const auto& dialog = Stidialoger().RetStihenvisninger;
  if (!dialog || !dialog(s)) return;
  Skrivning skriv;
  // Stored even when the ini file is write-protected, so the choice not to be asked again still
  // holds.
  skriv.Registry("DataPlaceringer", "CheckStier", s.spoergIgen);
  if (!s.skrivebeskyttet) {
    if (arkivForskellig) skriv.Ini(kwData, "KWPath", "KWArkivSti", s.gammelArkiv);
    if (dataForskellig) skriv.Ini(kwData, "KWPath", "KWSti", s.gammelData);
  }
  if (arkivForskellig) {
    skriv.Registry("DataPlaceringer", "ArkivSti", s.programArkiv);
    Stier.ArkivSti = s.programArkiv;
  }
  if (dataForskellig) {
    skriv.Registry("DataPlaceringer", "DataSti", s.programData);
    Stier.DataSti = s.programData;
  }
  skriv.Gem();
}

std::string KundeFilSti() {
  // Built anew at each call, so it follows changes of the folder and of the current file name.
  return platform::joinPath(UdenSkilletegn(base::TrimBlanks(Stier.AarsMappe)), KundeTilstand.AktuelFilnavn);
}

bool MapperForskellige(const std::string& a, const std::string& b) {
  // Two empty paths are the same; one empty path differs from any other.
  if (a.empty() || b.empty()) return !(a.empty() && b.empty());
  if (Mappe(a) && Mappe(b)) {
    // One folder reached two ways (a link and its target) is the same folder.
    std::error_code ec;
    const bool samme = std::filesystem::equivalent(a, b, ec);
    // A failed comparison counts as different, so the user is asked rather than left unaware.
    return ec || !samme;
  }
  std::string foerA, foerB;
  const std::string sidsteA = Sidste(UdenSkilletegn(a), foerA);
  const std::string sidsteB = Sidste(UdenSkilletegn(b), foerB);
  // When either folder is missing, names are compared from the end, ignoring case: "/a/X" and
  // "/a/x" agree in the last part, and the question passes to "/a" and "/a". The first part that
  // differs settles it, and each round drops one part, so the recursion ends.
  if (!platform::sameNameIgnoringCase(sidsteA, sidsteB)) return true;
  if (foerA.empty() && foerB.empty()) return false;
  return MapperForskellige(foerA, foerB);
}

}  // namespace quarel::customer_data
