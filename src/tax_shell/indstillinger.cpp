/*
 * Reads and stores the user's system settings and the firm's details. Program settings lie in the
 * section "DefaultSetting", while the customer list choice and the firm details are stored under
 * the shared key. Laes fills in a default where nothing is stored, and Gem writes the values back
 * one at a time. The toolbar choice and the calculation type have functions of their own, which
 * both use.
 */
#include "tax_shell/indstillinger.h"

#include <algorithm>

#include "base/settings.h"
#include "base/sys_ini.h"
#include "base/texts.h"
#include "platform/codec.h"
#include "platform/folders.h"
#include "tax_calc/tables/calc_type.h"
#include "tax_shell/stoetterutiner.h"

namespace quarel::tax_shell {
namespace {

namespace cd = customer_data;

constexpr std::uint8_t kAktuelBruger = 0;
constexpr int kFaelles = 0;
constexpr int kProgrammet = 1;
constexpr const char* kStandard = "DefaultSetting";

// The same section and name are used for the registry and for the program's ini file, so a setting
// is found under one name in both places.
bool LaesStandard(const std::string& navn, bool standard) {
  return base::ReadBoolSetting(kAktuelBruger, "", kProgrammet, kStandard, navn, base::GetProgIniName(), kStandard, navn,
                               false, standard);
}

void GemStandard(const std::string& navn, bool vaerdi) {
  bool advaret = false, ok = true;
  base::WriteBoolSetting(true, kAktuelBruger, "", kProgrammet, kStandard, navn, true, "", kStandard, navn, vaerdi,
                         advaret, ok);
}

}  // namespace

// The defaults given here hold when nothing is stored and match those of the struct's fields.
// KundelisteValgbar comes from the shared ini file, and Gem does not write it back.
SystemIndstillinger SystemIndstillinger::Laes() {
  SystemIndstillinger s;
  s.AlwaysValid = LaesStandard("AlwaysValid", true);
  s.TastNummer = LaesStandard("TastNummer", true);
  s.AlwaysMax = LaesStandard("AlwaysMax", false);
  s.AutoEnter = LaesStandard("AutoEnter", false);
  s.LbNrList = LaesStandard("LbNrList", true);
  s.Slutskat = tax_calc::LaesBeregningstype() == tax_calc::Slutskat;
  s.ToolbarStandard = LaesToolbarStandard();
  s.KundelisteValgbar = base::IniReadBool(Faellesinifil(), "Kundeliste", "VaelgBrugKundeliste", true);
  s.BrugKundeliste = SkalBrugeKundeliste();
  return s;
}

void SystemIndstillinger::Gem() const {
  GemStandard("AlwaysValid", AlwaysValid);
  GemStandard("TastNummer", TastNummer);
  GemStandard("AlwaysMax", AlwaysMax);
  GemStandard("AutoEnter", AutoEnter);
  // The calculation type is stored as one of two values, so everything that is not final tax
  // becomes preliminary tax.
  tax_calc::GemBeregningstype(Slutskat ? tax_calc::Slutskat : tax_calc::Forskudsskat);
  GemToolbar(ToolbarStandard);
  GemStandard("LbNrList", LbNrList);
  bool advaret = false, ok = true;
  base::WriteBoolSetting(true, kAktuelBruger, "", kFaelles, "Kundeliste", "BrugKundeliste", true, "", "Kundeliste",
                         "BrugKundeliste", BrugKundeliste, advaret, ok);
}

bool LaesToolbarStandard() {
  std::string vaerdi;
  // "STANDARD" is also the default, so a user with nothing stored gets the standard tool bar.
  base::ReadStrSetting(kAktuelBruger, "", kProgrammet, kStandard, "Toolbar", base::GetProgIniName(), kStandard,
                       "Toolbar", false, "STANDARD", vaerdi);
  return vaerdi == "STANDARD";
}

void GemToolbar(bool standard) {
  bool advaret = false, ok = true;
  base::WriteStrSetting(true, kAktuelBruger, "", kProgrammet, kStandard, "Toolbar", true, "", kStandard, "Toolbar",
                        standard ? "STANDARD" : "ALLE", advaret, ok);
}

// An empty number and "00000000" pass as not filled in. Otherwise the characters left without
// blanks are counted: "12 34 56 78" leaves 8 and passes, "12 34 56 7" leaves 7 and gives the
// message.
std::optional<std::string> SEnummerFejl(const std::string& seNummer) {
  const std::string trimmet = base::TrimBlanks(seNummer);
  if (trimmet.empty() || trimmet == "00000000") return std::nullopt;
  std::string uden = trimmet;
  std::erase(uden, ' ');
  if (platform::utf8Length(uden) < 8) return "CVR/SE-nr. skal være på 8 cifre.";
  return std::nullopt;
}

void GemFirmaOplysninger(const cd::FirmaRecord& felter, bool aeldreVersioner, cd::FirmaRecord& firma) {
  const std::string ini = platform::joinPath(cd::Stier.SystemSti, "QVSYS.INI");
  // Each row ties a setting's name to a member of the record and its width, so a new field needs
  // only a new row.
  struct Felt {
    const char* navn;
    std::string cd::FirmaRecord::*felt;
    std::size_t bredde;
  };
  static constexpr Felt felter_[] = {
      {"FirmaNavn", &cd::FirmaRecord::FirmaNavn, 40},         {"FirmaAdr1", &cd::FirmaRecord::FirmaAdr1, 40},
      {"FirmaAdr2", &cd::FirmaRecord::FirmaAdr2, 40},         {"FirmaTlf", &cd::FirmaRecord::FirmaTlf, 8},
      {"FirmaFax", &cd::FirmaRecord::FirmaFax, 8},            {"FirmaSEnummer", &cd::FirmaRecord::FirmaSEnummer, 8},
      {"FirmaEMail", &cd::FirmaRecord::FirmaEMail, 40}};
  // Declared outside the loop so that a warning given for one field is remembered for the rest.
  bool advaret = false, ok = true;
  for (const Felt& f : felter_) {
    std::string tekst = base::TrimBlanks(felter.*(f.felt));
    // Blanks inside an SE number would push its last digit past the field's width.
    if (f.felt == &cd::FirmaRecord::FirmaSEnummer) std::erase(tekst, ' ');
    base::WriteStrSetting(true, kAktuelBruger, "", kFaelles, "Firmaoplysninger", f.navn, !aeldreVersioner, ini,
                          "System", f.navn, tekst, advaret, ok);
    // The width applies to the record only: a firm name of 45 characters is handed whole to the
    // settings, but the record keeps 40.
    firma.*(f.felt) = platform::utf8Truncate(tekst, f.bredde);
  }
}

}  // namespace quarel::tax_shell
