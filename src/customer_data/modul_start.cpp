/*
 * Turns a sibling program's command line and the installation's settings files into two plain
 * structures. The result of LaesModulKommandolinje is what KontrollerModulStart judges, and
 * IndlaesModulOpsaetning takes the firm's name and, when given, the data folder from it. A refused
 * start is a returned text, whereas a damaged settings file or a missing system folder is an
 * exception.
 */
#include "customer_data/modul_start.h"

#include <cctype>
#include <filesystem>

#include "base/exceptions.h"
#include "base/settings.h"
#include "base/sys_ini.h"
#include "base/texts.h"
#include "customer_data/program_environment.h"
#include "customer_data/start_options.h"
#include "platform/codec.h"
#include "platform/folders.h"
#include "platform/windows_path.h"

namespace quarel::customer_data {

// The parser leaves its findings in RTParam and other program-wide variables; they are copied out,
// so a later parse does not change a result already handed back.
ModulKommandolinje LaesModulKommandolinje(const std::vector<std::string>& argv) {
  LaesKommandolinje(RTParam, argv);
  const RTParamRec& r = RTParam;
  ModulKommandolinje k;
  // Without parameters the defaults stay, and KontrollerModulStart refuses their start mode 0.
  if (r.ParamAngivet == 0) return k;
  k.Operatoer = r.Initialer;
  const std::string w = r.WhereTo;
  // Only the first character counts: "4" gives 4, "x" or an empty text 0. The cast is there
  // because isdigit is undefined for negative char values.
  k.StartTilstand = !w.empty() && std::isdigit(static_cast<unsigned char>(w[0])) ? w[0] - '0' : 0;
  k.Kundemappe = r.Kundemappe;
  k.Kundefil = LodretTilBlank(r.Kundefil);
  k.MinVersion = MinModulVersion;
  k.MaxVersion = MaxModulVersion;
  k.Resultatfil = XmlResultatfil;
  k.Firmanavn = StartFirmanavn;
  return k;
}

std::string KontrollerModulStart(const ModulKommandolinje& k, std::string_view version, const std::string& startTekst,
                                 std::string (*versionTekst)(std::string_view, std::string_view)) {
  // The mode is tested first, so a start without parameters gets startTekst and not a message
  // about a version window it was never given.
  if (k.StartTilstand != 4) return startTekst;
  if (!VersionIVindue(version, k.MinVersion, k.MaxVersion)) return versionTekst(k.MinVersion, k.MaxVersion);
  return {};
}

// At most one separator goes: "F/" gives "F", but "F//" gives "F/".
std::string FjernSidsteSeparator(std::string_view s) {
  std::string r = base::TrimBlanks(s);
  if (!r.empty() && (r.back() == '\\' || r.back() == '/')) r.pop_back();
  return r;
}

bool BrugerKundeliste(const std::string& indstillinger) {
  const std::string ini = platform::resolvePathCase(platform::joinPath(indstillinger, "Quarel.INI"));
  if (base::IniReadBool(ini, "Kundeliste", "VaelgBrugKundeliste", true))
    return base::ReadBoolSetting(0, "", 0, "Kundeliste", "BrugKundeliste", ini, "Kundeliste", "BrugKundeliste", false,
                                 true);
  return base::IniReadBool(ini, "Kundeliste", "BrugKundeliste", true);
}

// The extension is also cut to three characters. A name without a point, or with nothing after it,
// stays as it is.
std::string KundefilIAndenMappe(const std::string& mappe, const std::string& filNavn, char aarTegn) {
  const std::size_t punkt = filNavn.rfind('.');
  std::string navn = filNavn;
  if (punkt != std::string::npos) {
    std::string endelse = filNavn.substr(punkt + 1, 3);
    if (!endelse.empty()) endelse[0] = aarTegn;
    navn = filNavn.substr(0, punkt + 1) + endelse;
  }
  return platform::joinPath(FjernSidsteSeparator(mappe), navn);
}

namespace {

bool ErMappe(const std::string& sti) {
  std::error_code ec;
  // The error-code form answers false for a path that cannot be examined, where the plain form
  // would throw.
  return !sti.empty() && std::filesystem::is_directory(sti, ec);
}

std::string Indstilling(const char* sektion, const char* navn, const std::string& ini, const char* iniSektion,
                        const char* ident) {
  std::string v;
  base::ReadStrSetting(0, "", 0, sektion, navn, ini, iniSektion, ident, false, "", v);
  return v;
}

}  // namespace

ModulOpsaetning IndlaesModulOpsaetning(const ModulKommandolinje& k, std::string_view aar) {
  ModulOpsaetning o;
  o.Indstillinger = platform::settingsFolder();
  const std::string faelles = platform::resolvePathCase(platform::joinPath(o.Indstillinger, "Quarel.INI"));
  // Checked before the first value is read, so that a damaged file is reported as such and not as
  // a missing system folder.
  if (const std::string beskadiget = BeskadigetIndstillingsfilTekst(faelles); !beskadiget.empty())
    throw base::Exception(beskadiget);
  o.SystemMappe = platform::mapWindowsPath(base::IniReadStr(faelles, "PathSetting", "System", ""));
  const std::string kwData = platform::resolvePathCase(platform::joinPath(base::GetWindowsDir(), "KWDATA.INI"));
  o.DataMappe = platform::mapWindowsPath(Indstilling("DataPlaceringer", "DataSti", kwData, "KWPath", "KWSti"));
  o.ArkivMappe = platform::mapWindowsPath(Indstilling("DataPlaceringer", "ArkivSti", kwData, "KWPath", "KWArkivSti"));
  o.AktuelDataMappe = platform::joinPath(FjernSidsteSeparator(o.DataMappe), std::string(aar));
  o.AktuelArkivMappe =
      o.ArkivMappe.empty() ? "" : platform::joinPath(FjernSidsteSeparator(o.ArkivMappe), std::string(aar));
  // Must follow the assignment of the year's folder, which it replaces; the archive folder still
  // goes by the year.
  if (!k.Kundemappe.empty()) o.AktuelDataMappe = k.Kundemappe;

  if (!ErMappe(o.SystemMappe))
    throw base::Exception("Systemdatadrev \"" + base::UpperStr(o.SystemMappe) + "\" angivet i " +
                          platform::joinPath(o.Indstillinger, "QUAREL.INI") + " er ikke fundet. Programmet afbrydes.");

  // The shipped installation has no QVSYS.INI: then the registry alone is read, with no further look for it.
  std::string qvsys = platform::resolvePathCase(platform::joinPath(o.SystemMappe, "QVSYS.INI"));
  std::error_code ec;
  if (!std::filesystem::is_regular_file(qvsys, ec)) qvsys.clear();
  // ident names both the shared setting and the key in [System]. Longer values are cut: at width
  // 8, "12 34 56 78" becomes "12 34 56".
  const auto firma = [&](const char* ident, std::size_t bredde) {
    return platform::utf8Truncate(Indstilling("Firmaoplysninger", ident, qvsys, "System", ident), bredde);
  };
  o.FirmaNavn = k.Firmanavn;
  o.FirmaAdr1 = firma("FirmaAdr1", 40);
  o.FirmaAdr2 = firma("FirmaAdr2", 40);
  o.FirmaTlf = firma("FirmaTlf", 8);
  o.FirmaFax = firma("FirmaFax", 8);
  o.FirmaSEnummer = firma("FirmaSEnummer", 8);
  o.FirmaEMail = firma("FirmaEMail", 40);
  return o;
}

}  // namespace quarel::customer_data
