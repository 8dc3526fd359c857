/*
 * Takes one person's R75 data from the viewer to the accounting data. SetProgramFolder has to run
 * before Execute: it sets the folder that the paths are built on and fills the field table used
 * when storing. Execute branches on the viewer's outcome, and both a real result and a sample the
 * user accepted end in ImporterFil.
 */
#include "accounting/r75/r75_importer.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "base/sys_ini.h"
#include "platform/user_interaction.h"
#include "tax_exchange/r75_import.h"

namespace quarel::accounting::r75 {
namespace {

// The error_code overload does not throw, so a missing path, a folder or a failed lookup all give
// false.
bool FilFindes(const std::string& sti) {
  std::error_code ec;
  return std::filesystem::is_regular_file(sti, ec);
}

void IkkeIndlaest() {
  platform::userInteraction().showMessage(platform::MessageKind::Information, "R75", tax_exchange::kR75IkkeIndlaest);
}

}  // namespace

bool R75Produktion(const std::string& faellesIni) {
  return base::IniReadStr(faellesIni, "R75", "Server", "") != "Test";
}

void TR75Importer::SetProgramFolder(const std::string& folder) {
  // Set before the checks because ProgramPath builds on it; after an exception the new folder
  // stays set.
  programMappe_ = folder;
  const std::string felt = ProgramPath(Felter);
  const std::string mapping = ProgramPath(Mapping);
  if (!FilFindes(mapping)) throw MissingR75SettingFileException("Mapping filen " + mapping + " findes ikke");
  if (!FilFindes(felt)) throw MissingR75SettingFileException("Felt filen " + felt + " findes ikke");
  // Only the root is tested here; the mapping's content is not kept, and Execute hands its path to
  // the viewer.
  if (!ErXmlRod(mapping, "R75Mappings"))
    throw MissingR75SettingFileException("Filen " + mapping + " er ikke en Mapping fil");
  if (!felter_.Laes(felt)) throw MissingR75SettingFileException("Filen " + felt + " er ikke en Felt fil");
}

bool TR75Importer::Execute(int person, const std::string& cpr, const std::string& seNummer) {
  tax_exchange::R75ViewerKald kald;
  kald.brugerMappe = brugerMappe_;
  kald.programMappe = programMappe_;
  kald.produktMappe = ProduktKode;
  kald.mappingFil = ProgramPath(Mapping);
  kald.feltFil = ProgramPath(Felter);
  kald.cpr = cpr;
  kald.seNummer = seNummer;
  kald.aar = Year;
  kald.production = production_;
  kald.ejerVenter = EjerVenter;
  std::string resultat;
  const tax_exchange::R75ViewerUdfald udfald = tax_exchange::KoerR75Viewer(kald, resultat);
  // An invalid CPR number ends the import before the sample is offered.
  if (udfald == tax_exchange::R75ViewerUdfald::UgyldigtCpr) return false;
  if (udfald == tax_exchange::R75ViewerUdfald::Resultat) return ImporterFil(person, resultat);

  // The installed sample is somebody's data, never this person's unasked.
  const std::string fallback = FallbackFil();
  if (FilFindes(fallback) &&
      platform::userInteraction().ask(platform::MessageKind::Warning, "R75",
                                      "R75-programmet har ikke hentet data for personen.\r\n\r\nSkal filen " +
                                          fallback + " indlæses som personens data?",
                                      platform::Yes | platform::No, platform::Answer::No) == platform::Answer::Yes)
    return ImporterFil(person, fallback);
  // The other outcomes that get this far return false without a message from here.
  if (udfald == tax_exchange::R75ViewerUdfald::IntetResultat) IkkeIndlaest();
  return false;
}

bool TR75Importer::ImporterFil(int person, const std::string& fil) {
  std::vector<TSekvens> sekvenser;
  // Only an R75 result clears and stores anything.
  if (LaesSekvenser(fil, sekvenser) != LaesUdfald::Indlaest) {
    // The whole file is read before BeforeImport runs, so a bad file leaves the person's data as
    // it was.
    IkkeIndlaest();
    return false;
  }
  TPRR75Import import(k_, felter_);
  import.BeforeImport(person);
  for (const TSekvens& s : sekvenser) import.ImporterSekvens(person, s);
  import.AfterImport(person);
  return true;
}

}  // namespace quarel::accounting::r75
