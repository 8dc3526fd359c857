/*
 * Builds the table of settings, registers each with its storage and handler, and moves the whole
 * set to and from one ini file. Tabel gives the rows; RegistrerPRSettings turns a row into a typed
 * setting, attaches the registry sections of this year and last year, and then hooks up a handler
 * chosen by the row's member pointer or its name. Import and export walk container.Settings, so
 * the container has to be registered first. The Holmkant switch has no row in the table and is
 * carried by hand in both directions. The menu commands at the end ask the user and then call
 * these operations.
 */
#include "accounting/shell/pr_settings.h"

#include <sys/stat.h>

#include <filesystem>
#include <variant>

#include "base/file_tests.h"
#include "base/numbers.h"
#include "base/shared_file.h"
#include "base/sys_ini.h"
#include "base/sys_regi.h"
#include "base/version_info.h"
#include "platform/application.h"
#include "platform/folders.h"
#include "platform/ini_file.h"
#include "platform/user_interaction.h"

namespace quarel::accounting {
namespace {

using Vaerdi = std::variant<bool, std::int32_t, std::string>;
using PrincipFelt = std::uint8_t TAcctDefaults::*;
using ProcentFelt = double TAcctDefaults::*;
using FlagFelt = std::uint8_t TPRModulFlag::*;

// A setting of the table: its section, name and default, and what its change handler fills.
struct Indstilling {
  // Becomes the last part of the registry key. The ini standard does not use it: there the section
  // Settings is passed for every row.
  const char* Sektion;
  const char* Navn;
  // The alternative held here fixes the type of the setting that is made, so a handler must ask
  // SettingOfKind for that same type.
  Vaerdi Standard;
  // A row sets at most one of these three pointers. Princip and Flag go with an integer default,
  // Procent with a text default, because their handlers are written for those types.
  PrincipFelt Princip = nullptr;
  ProcentFelt Procent = nullptr;
  FlagFelt Flag = nullptr;
};

// The start value of a principle setting: the position in the dialog's list, the default's code less one.
std::int32_t Start(PrincipFelt felt) { return SettingsStartDefaults().*felt - 1; }

// The rows are built anew on each call, and their order is the order in which the settings are
// added to the container.
std::vector<Indstilling> Tabel() {
  const TAcctDefaults start = SettingsStartDefaults();
  const auto princip = [](const char* navn, PrincipFelt felt) {
    return Indstilling{"InputPrincip", navn, Start(felt), felt};
  };
  const auto vurd = [](const char* navn, PrincipFelt felt) {
    return Indstilling{"VurderingsPrincip", navn, Start(felt), felt};
  };
  // A percentage is kept as text, formatted from the numeric default. The nullptr fills the
  // Princip place so that the member pointer lands in Procent.
  const auto procent = [&start](const char* navn, ProcentFelt felt) {
    return Indstilling{"VurderingsPrincip", navn, base::FormatReal(0, 0, false, start.*felt), nullptr, felt};
  };
  // Rows made here carry no member pointer, so registration gives them no change handler and their
  // value lives in the setting alone.
  const auto print = [](const char* navn, Vaerdi v) { return Indstilling{"Print", navn, std::move(v)}; };
  const std::string tnr = "Times New Roman";
  // Defaults are spelled with their exact type, std::string(...) or std::int32_t{...}, so that the
  // variant takes the intended alternative. Under older conversion rules a bare text literal would
  // turn into a bool.
  std::vector<Indstilling> t = {
      {"Settings", "VisLastYearColumns", true},
      {"Settings", "VisIDColumns", true},
      {"Settings", "VisBilagColumns", true},
      {"Settings", "VisNoteColumns", true},
      {"Settings", "AutoEnter", true},
      {"Settings", "AlwaysMax", false},
      {"Settings", "VisHint", false},
      princip("PrioKursInput", &TAcctDefaults::PrioKursInput),
      princip("AnpInput", &TAcctDefaults::AnpInput),
      princip("AktInput", &TAcctDefaults::AktInput),
      princip("AktTilAfgInput", &TAcctDefaults::AktTilAfgInput),
      princip("OblInput", &TAcctDefaults::OblInput),
      princip("OblTilAfgInput", &TAcctDefaults::OblTilAfgInput),
      princip("PanInput", &TAcctDefaults::PanInput),
      princip("PanTilAfgInput", &TAcctDefaults::PanTilAfgInput),
      princip("InvInput", &TAcctDefaults::InvInput),
      princip("InvTilAfgInput", &TAcctDefaults::InvTilAfgInput),
      princip("VirkInput", &TAcctDefaults::VirkInput),
      princip("HenlagInput", &TAcctDefaults::HenlagInput),
      princip("UdsSkatInput", &TAcctDefaults::UdsSkatInput),
      vurd("EjdVurd", &TAcctDefaults::EjdVurd),
      vurd("PrioVurd", &TAcctDefaults::PrioVurd),
      vurd("HenlagVurd", &TAcctDefaults::HenlagVurd),
      vurd("UdsSkatVurd", &TAcctDefaults::UdsSkatVurd),
      vurd("MellemKontoVurd", &TAcctDefaults::MellemKontoVurd),
      vurd("VirkKorrektionVurd", &TAcctDefaults::VirkKorrektionVurd),
      vurd("PlacUdsSkat", &TAcctDefaults::PlacUdsSkat),
      {"VurderingsPrincip", "PlacOpsOver", std::int32_t{1}, nullptr, nullptr, &TPRModulFlag::PlacOpsOver},
      vurd("PlacUbeskatIndk", &TAcctDefaults::PlacUbeskatIndk),
      vurd("PlacAktier", &TAcctDefaults::PlacAktier),
      procent("UdsSkatPctNuAar", &TAcctDefaults::UdsSkatPctNuAar),
      procent("UdsSkatPctExAar", &TAcctDefaults::UdsSkatPctExAar),
      print("BaggrundExAar", std::int32_t{0}),
      print("VPapirSpecDec", std::int32_t{2}),
      print("DefaultIndName", std::string("Quarel.PR")),
      print("DefaultForName", std::string("Quarel.PR")),
      print("DefaultKapName", std::string("Quarel.PR")),
      {"Bruger", "EditTemplate", std::string("Quarel.PR")},
      print("WordProcessor", std::string("Microsoft Word")),
      {"Bruger", "RtfLocation", platform::programFolder()},
  };
  // The pair type decides the kind of setting: bool in this loop, std::int32_t in the next, both
  // through the same print helper.
  for (const auto& [navn, v] : std::initializer_list<std::pair<const char*, bool>>{{"Spec", true},
                                                                                   {"SpecPos", false},
                                                                                   {"ExYear", true},
                                                                                   {"ExYearKap", true},
                                                                                   {"NoZero", true},
                                                                                   {"BlankZero", false},
                                                                                   {"Grafik", false},
                                                                                   {"Udpunkt", false},
                                                                                   {"OverEgenLinie", true},
                                                                                   {"RasterExAar", false},
                                                                                   {"MaksimerTekst", true},
                                                                                   {"SpecMaksimerTekst", true},
                                                                                   {"SpecFlytOverskrift", true},
                                                                                   {"AdskilKolonner", false}})
    t.push_back(print(navn, v));
  for (const auto& [navn, v] : std::initializer_list<std::pair<const char*, std::int32_t>>{{"LeftMargin", 20},
                                                                                           {"RightMargin", 10},
                                                                                           {"TopMargin", 0},
                                                                                           {"BottomMargin", 0},
                                                                                           {"HeaderFromEdge", 10},
                                                                                           {"FooterFromEdge", 10}})
    t.push_back(print(navn, v));
  // One font gives two settings, the font name and its size. The size is text, not a number, so a
  // reader of the setting has to convert it.
  struct Font {
    const char* Navn;
    const char* StrNavn;
    const char* Str;
  };
  for (const Font& f :
       {Font{"GenerelFont", "GenerelStr", "11"}, Font{"SpecGenFont", "SpecGenStr", "11"},
        Font{"SpecFont", "SpecStr", "9"}, Font{"BilFont", "BilStr", "10"}, Font{"HeaderFont", "HeaderStr", "11"},
        Font{"ColHeaderFont", "ColHeaderStr", "11"}, Font{"StdColHeaderFont", "StdColHeaderStr", "11"},
        Font{"BilColHeaderFont", "BilColHeaderStr", "10"}, Font{"UdskOverFont", "UdskOverStr", "14"}}) {
    t.push_back(print(f.Navn, tnr));
    t.push_back(print(f.StrNavn, std::string(f.Str)));
  }
  for (const auto& [navn, v] :
       std::initializer_list<std::pair<const char*, const char*>>{{"HeaderTypo", "Type-2"},
                                                                  {"ColHeaderTypo", "Type-1"},
                                                                  {"StdColHeaderTypo", "Type-1"},
                                                                  {"MellemsumTypo", "Type-3"},
                                                                  {"SumTypo", "Type-5"},
                                                                  {"BilColHeaderTypo", "Type-1"},
                                                                  {"UdskOverTypo", "Type-5"}})
    t.push_back(print(navn, std::string(v)));
  return t;
}

// Last year's installation folder, from the tax module of last year; empty when it has none.
std::string SidsteAarsProgramMappe() {
  const std::string ini = base::GetWindowsDir() + "/quarelskat2013.INI";
  const std::string noegle = RegNoegle("Quarel:Zori 2013 Skattemodul");
  // RegNoegle ends in a separator. The test for the key takes the name without it, while the read
  // below needs it in front of ProgramInfo.
  const std::string regNoegle = noegle.substr(0, noegle.size() - 1);
  // With neither the ini file nor the registry key there is no trace of last year's module, and
  // nothing more is looked up.
  if (!base::FileExistsAny(ini) && !base::RegDBKeyExists(0, regNoegle)) return "";
  std::string mappe = base::ReadStrFromRegDB(0, noegle + "ProgramInfo", "InstalledIn", "");
  // The registry goes first; the ini file is asked when the registry gave no folder and the file
  // exists.
  if (mappe.empty() && base::FileExistsAny(ini)) mappe = base::IniReadStr(ini, "ExePath", "InstalledIn", "");
  return mappe;
}

// Hooked to RtfLocation as its import step. A value that still points at last year's program
// folder is moved to this year's, while a folder the user chose himself is kept. The comparison is
// on the exact text.
void OpdaterRtfMappe(TSetting& s) {
  auto& rtf = SettingOfKind<std::string>(s);
  if (rtf.GetValue() == SidsteAarsProgramMappe()) rtf.SetValue(platform::programFolder());
}

// The edition switch lies under ProgramInfo, beside the sections of the table, and import and
// export must use this same key to see each other's value.
std::string HolmkantNoegle() { return RegNoegle(kPRModulTitel) + "ProgramInfo"; }

// The waiting popup for the length of an operation, also when it raised.
class Popup {
 public:
  explicit Popup(const std::string& tekst) { platform::userInteraction().showWaiting(tekst); }
  ~Popup() { platform::userInteraction().hideWaiting(); }
  // A copy would hide the popup a second time when it is destroyed, so copying is ruled out.
  Popup(const Popup&) = delete;
  Popup& operator=(const Popup&) = delete;
};

// Only Yes gives true; every other answer leaves things as they are.
bool Spoerg(const std::string& tekst) {
  return platform::userInteraction().ask(platform::MessageKind::Information, platform::applicationTitle(), tekst,
                                         platform::Yes | platform::No, platform::Answer::No) == platform::Answer::Yes;
}

constexpr const char* kCrLf = "\r\n";

}  // namespace

// Made at the first call and alive until the program ends, so handlers that captured a reference
// to it through the default argument keep a valid object.
TPRModulFlag& PRModulFlag() {
  static TPRModulFlag flag;
  return flag;
}

// Returned by reference so that start-up can put its container here. The pointer owns nothing:
// whoever made the container keeps it alive as long as it stands here.
TPRSettingContainer*& PRIndstillinger() {
  static TPRSettingContainer* container = nullptr;
  return container;
}

// The trailing separator is part of the result, so callers append a section directly: the module
// title plus Print gives the key of the print settings.
std::string RegNoegle(const std::string& program) { return "Software\\Quarel Dataform\\" + program + "\\"; }

// The handlers hold references to defaults and flag, so both objects must live at least as long as
// the settings in the container.
void RegistrerPRSettings(TPRSettingContainer& container, TAcctDefaults& defaults, TPRModulFlag& flag) {
  for (const Indstilling& ind : Tabel()) {
    const std::string sektion = ind.Sektion;
    TSetting* s = nullptr;
    // The lambda is instantiated once for each alternative of the variant, which is how one line
    // makes a bool, an integer or a text setting.
    std::visit(
        [&](const auto& standard) {
          using T = std::decay_t<decltype(standard)>;
          // The container takes over ownership and answers with an index; s is a plain pointer to
          // the setting it now owns.
          const std::size_t i = container.Add(std::make_unique<TTypedSetting<T>>(ind.Navn, true, standard));
          s = container.Settings[i].get();
        },
        ind.Standard);
    // Storage is attached ahead of the handlers below, so that a handler that runs at once can
    // pass on a value read from the registry and not just the table's default.
    s->SetIO(CreateRegSettingIO(0, RegNoegle(kPRModulTitel) + sektion, *s));
    s->SetFallbackIO(CreateRegSettingIO(0, RegNoegle(kPRSidsteAarsTitel) + sektion, *s));
    const std::string navn = ind.Navn;
    if (ind.Princip != nullptr) {
      // Turns the list position back into the code: position 0 is stored as code 1. The member
      // pointer is copied into felt because the table, and ind with it, is gone after the loop.
      SettingOfKind<std::int32_t>(*s).SetOnChange([&defaults, felt = ind.Princip](TSetting&, const std::int32_t& v) {
        defaults.*felt = static_cast<std::uint8_t>(v + 1);
      });
    } else if (ind.Flag != nullptr) {
      // The same step of one for the flags: the default position 1 gives PlacOpsOver the code 2,
      // which is also the struct's own initial value.
      SettingOfKind<std::int32_t>(*s).SetOnChange([&flag, felt = ind.Flag](TSetting&, const std::int32_t& v) {
        flag.*felt = static_cast<std::uint8_t>(v + 1);
      });
    } else if (ind.Procent != nullptr) {
      // Text that cannot be read as a number sets the percentage to 0.0; the earlier value is not
      // kept.
      SettingOfKind<std::string>(*s).SetOnChange([&defaults, felt = ind.Procent](TSetting&, const std::string& v) {
        defaults.*felt = base::ReadNumber(v, base::NumberSeparators{}).value_or(0.0);
      });
    } else if (navn == "AutoEnter") {
      // Picked out by name, since FlagFelt can point at std::uint8_t members only and these flags
      // are bool.
      SettingOfKind<bool>(*s).SetOnChange([&flag](TSetting&, const bool& v) { flag.AutoEnter = v; });
    } else if (navn == "AlwaysMax") {
      SettingOfKind<bool>(*s).SetOnChange([&flag](TSetting&, const bool& v) { flag.AlwaysMax = v; });
    } else if (navn == "VisHint") {
      // Here the flags get the setting itself and not a copy of its value. The pointer is valid as
      // long as the container lives, and registering another container with the same flags moves
      // it there.
      flag.VisHintIndstilling = &SettingOfKind<bool>(*s);
    } else if (navn == "RtfLocation") {
      s->OnImported = OpdaterRtfMappe;
    }
  }
}

std::string StandardMappe() { return platform::settingsFolder() + "/"; }

std::string StandardFil() { return StandardMappe() + "QuarelPR2014.ini"; }

// Settings are taken over one by one. An exception part-way gives false, but those already taken
// over keep their new values. The popup stands inside the try, so it is gone before false is
// returned.
bool ImporterIndstillinger(TPRSettingContainer& container, TPRModulFlag& flag) {
  try {
    const Popup popup("Importerer indstillinger - vent venligst...");
    const std::string fil = StandardFil();
    for (const auto& s : container.Settings) {
      const auto io = CreateIniSettingIO(fil, "Settings", *s);
      s->ImportFromIni(io.get());
    }
    // A file without the entry turns the switch off. That fits the export, which writes it only
    // when the switch is on.
    flag.Holmkant = base::IniReadBool(fil, "Settings", "Holmkant", false);
    // The registry mirrors the file: true is written, and off is shown by the value being absent,
    // which the export reads as false.
    if (flag.Holmkant) base::WriteBoolToRegDB(0, HolmkantNoegle(), "Holmkant", true);
    else base::RegDBDeleteValue(0, HolmkantNoegle(), "Holmkant");
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool EksporterIndstillinger(TPRSettingContainer& container) {
  try {
    const Popup popup("Eksporterer indstillinger - vent venligst...");
    // The standard is made whole in memory and then replaces the old one in one step: a failure half-way
    // leaves the old standard, never a part of the new one.
    platform::IniDocument standard;
    for (const auto& s : container.Settings) {
      const auto io = CreateIniSettingIO(standard, "Settings", *s);
      s->ExportToIni(io.get());
    }
    // The switch comes from the registry, since this function is given no flag object.
    if (base::ReadBoolFromRegDB(0, HolmkantNoegle(), "Holmkant", false)) standard.setValue("Settings", "Holmkant", "1");
    standard.setValue("Settings", "Version", base::GetFileVersionBuildStr());
    // The new content holds the section Settings alone, so an Automatisk mark in the old file
    // disappears with it. That is why the menu command asks about automatic import after each
    // export.
    platform::iniReplaceFile(StandardFil(), standard);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool KanImportereStandard() { return base::FileExistsAny(StandardFil()); }

bool KanEksportereStandard() {
  if (!base::CanWriteToDir(StandardMappe())) return false;
  struct stat st {};
  // A file that cannot be looked up counts as not there yet, and then the writable folder is
  // enough.
  if (::stat(StandardFil().c_str(), &st) != 0) return true;
  // One write bit is enough, whoever it belongs to: mode 0644 gives true, 0444 gives false.
  // SkrivebeskytStandard clears all three bits and so turns this answer to false.
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

bool ErAutomatiskImport() {
  return base::FileExistsAny(StandardFil()) && base::IniReadBool(StandardFil(), "Control", "Automatisk", false);
}

// Written in the section Control, apart from the settings, and into the existing file, so it has
// to come after the export and before the write protection.
void SaetAutomatiskImport() { base::IniWriteStr(StandardFil(), "Control", "Automatisk", "1"); }

// The error_code form keeps a refused change from raising; the result is not reported to the
// caller.
void SkrivebeskytStandard() {
  std::error_code fejl;
  std::filesystem::permissions(
      StandardFil(),
      std::filesystem::perms::owner_write | std::filesystem::perms::group_write | std::filesystem::perms::others_write,
      std::filesystem::perm_options::remove, fejl);
}

// The flag argument is left at its default, so the edition switch read from the file lands in the
// program's shared PRModulFlag.
void ImporterStandardKommando(TPRSettingContainer& container) {
  if (Spoerg(std::string("Skal indstillingsstandard importeres?") + kCrLf + kCrLf +
             "Bemærk PC'ens indstillinger overskrives med indstillingsstandard!"))
    ImporterIndstillinger(container);
}

// The order is fixed: the export replaces the file, the automatic mark is then written into it,
// and the write protection comes last because it would stand in the way of both.
void EksporterStandardKommando(TPRSettingContainer& container) {
  const std::string n = std::filesystem::path(StandardFil()).filename().string();
  if (!Spoerg(std::string("Skal programmets indstillinger eksporteres") + kCrLf + "til indstillingsstandard " + n +
              "?"))
    return;
  // After a failed export the old standard may still be there, and it must be neither marked nor
  // protected as if it were the new one.
  if (!EksporterIndstillinger(container)) return;
  if (Spoerg("Skal indstillingsstandard " + n + " automatisk" + kCrLf +
             "importeres til alle brugere ved programstart?" + kCrLf + kCrLf +
             "Bemærk indstillingsstandard vil så overskrive alle lokale indstillinger!"))
    SaetAutomatiskImport();
  if (Spoerg("Skal indstillingsstandard " + n + " skrivebeskyttes?" + kCrLf + kCrLf + "Bemærk indstillingsstandard " +
             n + " kan herefter kun ændres" + kCrLf + "ved direkte i programbiblioteket at:" + kCrLf + kCrLf +
             "Slette " + n + kCrLf + "eller" + kCrLf + "Fjerne skrivebeskyttelsen på " + n + kCrLf + kCrLf +
             "og derefter gentage eksporten til indstillingsstandard!"))
    SkrivebeskytStandard();
}

}  // namespace quarel::accounting
