/*
 * Keeps the main window's menus as one constant table and, apart from it, a register for the whole
 * process that maps a command name to the function opening its screen. The two are tied only by
 * the name: the register takes whatever name it is given, so a screen must register under the
 * exact spelling used in the table. Lookups on both sides answer a miss with a null pointer, which
 * callers test before use. The about box's data is put together here too.
 */
#include "business/shell/virk_kommandoer.h"

#include <map>

#include "business/import/data_ind.h"

namespace quarel::business::shell {

namespace {

constexpr const char* kFil = "&Fil";
constexpr const char* kRet = "&Rediger";
constexpr const char* kBeregn = "&Beregninger";
// Repeats the caption of kBeregn before the slash, so a change to that text has to be made in both
// constants.
constexpr const char* kSim = "&Beregninger/&Simulering";
constexpr const char* kSystem = "&System";
constexpr const char* kData = "&Datahåndtering";
constexpr const char* kVinduer = "&Vinduer";
constexpr const char* kHjaelp = "&Hjælp";

// Row order is menu order, so moving a row moves its item. Rows without a name differ by their
// help number: the one under kBeregn with 500 gives that menu its topic, while the one under kRet
// with 0 is a line between "miKAOOpl" and "miDispVSO".
constexpr VirkKommando kTabel[] = {
    {kFil, "miVirkStamdata", "&Virksomhedsstamdata...", "Ctrl+V", 0, "Virksomhedsstamdata"},
    {kFil, "miPrimoOverfoer", "Prim&o overfør fra sidste år...", "", 0, ""},
    {kFil, "miAltOverfoer", "Alt overfør fra &sidste år...", "", 0, ""},
    {kFil, "miToptekster", "&Toptekster", "Ctrl+T", 4500, ""},
    {kFil, "miBundtekster", "&Bundtekster", "Ctrl+B", 4550, ""},
    {kRet, "miBasis", "&Basisoplysninger", "", 0, "Basisoplysninger"},
    {kRet, "miSkemaS569", "Virksomhedsskema", "", 0, "Virksomhedsskema"},
    {kRet, "miHovedtal", "&Hovedtal", "", 0, "Hovedtal"},
    {kRet, "miEjendom", "&Ejendomsoplysninger", "", 0, "Ejendomsoplysninger"},
    {kRet, "miVSOOpl", "V&SO-oplysninger", "", 0, "VSO-oplysninger"},
    {kRet, "miKAOOpl", "K&AO-oplysninger", "", 0, "KAO-oplysninger"},
    {kRet, "", "", "", 0, ""},
    {kRet, "miDispVSO", "Overskudsdisponering &VSO...", "", 0, "VSO overskudsdisponering"},
    {kRet, "miDispKAO", "Overskudsdisponering &KAO...", "", 0, "KAO overskudsdisponering"},
    {kRet, "miDispPSL", "Overskudsdisponering &PSL...", "", 0, "PSL overskudsdisponering"},
    {kBeregn, "", "", "", 500, ""},
    {kBeregn, "miIndkomstopgoerelse", "&Indkomstopgørelse", "", 500, ""},
    {kBeregn, "miUltimo", "&Ultimo specifikationer", "", 500, "Ultimospecifikationer"},
    {kBeregn, "miSkatteberegning", "S&katteberegning", "", 500, "Skatteberegning"},
    {kSim, "miValgAfOrdning", "&Valg af ordning", "", 500, "Simulering valg"},
    {kSim, "miMedarbejdende", "&Medarbejdende ægtefælle", "", 500, "Simulering medarb. ægtefælle"},
    {kSim, "miMedarbejdendeTopskat", "Medarbejdende ægtefælle/Top&skat", "", 500, ""},
    {kSim, "miOpsparet", "&Opsparet overskud", "", 500, ""},
    {kSim, "miOpsparetTopskat", "Opsparet overskud/&Topskat", "", 500, ""},
    {kSim, "miPersonlig", "&Personlig indkomst", "", 500, ""},
    {kSim, "miPersonligTopskat", "P&ersonlig indkomst/Topskat", "", 500, ""},
    {kSim, "miPersonligTopskatPI", "Pe&rsonlig indkomst/Topskat af personlig indkomst", "", 500, ""},
    {kSystem, "", "", "", 53700, ""},
    {kSystem, "miSystemSetup", "S&ystemopsætning...", "", 53700, ""},
    {kData, "", "", "", 53650, ""},
    {kData, "miImport", kImportMenuTekst, "", kImportHjaelp, ""},
    {kData, "miNulstil", "&Nulstil kundens virksomhedsdata...", "", 53650, ""},
    {kVinduer, "", "", "", 53900, ""},
    {kHjaelp, "", "", "", 54100, ""},
    {kHjaelp, "miHjaelpVirk", "&Hjælp til Virksomhedsmodulet", "", 54100, ""},
    {kHjaelp, "miSupportHjaelp", "&Support", "", 54100, ""},
    {kHjaelp, "miSidsteNyt", "Sidste &nyt", "", 20, ""},
    {kHjaelp, "miHjemmeside", "Quarel:Zori på &internettet", "", 54100, ""},
};

// Built at the first call, so a screen may register from a static initialiser in another source
// file without depending on the order in which those run.
std::map<std::string, SkaermAabner>& Register() {
  static std::map<std::string, SkaermAabner> r;
  return r;
}

}  // namespace

// The span and the pointers from FindVirkKommando refer to static storage and stay valid for the
// whole run.
std::span<const VirkKommando> VirkKommandotabel() { return kTabel; }

// Exact, case-sensitive search in table order. Nameless rows are skipped, so an empty navn gives
// null instead of the first separator or menu row.
const VirkKommando* FindVirkKommando(std::string_view navn) {
  for (const VirkKommando& k : kTabel)
    if (*k.navn != '\0' && navn == k.navn) return &k;
  return nullptr;
}

// A second registration under the same name replaces the first opener.
void RegistrerSkaerm(const std::string& kommando, SkaermAabner aabner) { Register()[kommando] = std::move(aabner); }
// Removing a name that is not registered does nothing.
void FjernSkaerm(const std::string& kommando) { Register().erase(kommando); }

// The pointer leads into the map: it survives changes to other commands but dies when this one is
// removed, so look it up at each use instead of storing it.
const SkaermAabner* FindSkaerm(const std::string& kommando) {
  const auto it = Register().find(kommando);
  // An entry holding an empty function counts as not registered, so a non-null result can be
  // called. The end test has to come first, as it->second may not be read there.
  return it == Register().end() || !it->second ? nullptr : &it->second;
}

}  // namespace quarel::business::shell

#include "platform/folders.h"

namespace quarel::business::shell {

// Both sibling programs are given as paths in this program's own folder. The callback is taken by
// value and moved on into the result's construction.
ui::TAboutInfo VirkOmInfo(std::function<void()> systemInformation) {
  return ui::ModulOmInfo({{"Virksomhedsmodul", ""},
                          {"Skattemodul", platform::joinPath(platform::programFolder(), "QuarelRada2014")},
                          {"Regnskabsmodul", platform::joinPath(platform::programFolder(), "QuarelPR2014")}},
                         ui::Versionsform::MedBuild, std::move(systemInformation));
}

}  // namespace quarel::business::shell
