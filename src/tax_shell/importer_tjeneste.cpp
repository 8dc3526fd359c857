/*
 * Connects the main window with the exchange of files: comma files are taken in as a customer
 * opens, the securities menu item is renewed, and results are exported after a calculation. The
 * methods gather the shared ini file, the folders and the open customer's links, and leave the
 * reading and writing to tax_exchange. Imports and exports work on the same calculation object,
 * held by reference, which must outlive the service.
 */
#include "tax_shell/importer_tjeneste.h"

#include "customer_data/skat_kunde.h"
#include "customer_data/start_options.h"
#include "platform/folders.h"
#include "tax_exchange/auto_import.h"
#include "tax_exchange/komma_eksport.h"
#include "tax_exchange/vaerdipapir_overfoersel.h"
#include "tax_shell/hovedvindue.h"
#include "tax_shell/stoetterutiner.h"

namespace quarel::tax_shell {

bool ImporterTjeneste::ImporterVedAabning(const std::string& mappe, const std::string& filNavn) {
  // A test run changes nothing: the comma files wait for the user's next opening.
  if (!medBruger_) return false;
  tax_exchange::AutoImportMiljoe miljoe;
  miljoe.iniFil = Faellesinifil();
  miljoe.brugermappe = Hoved.Brugermappe;
  miljoe.importerStamdata = customer_data::RTParam.ImporterStamdata != 0;
  miljoe.medBruger = medBruger_;
  customer_data::TPrvdSkatKundeObj& kunde = customer_data::AabenKunde();
  // Taken before the import, which can clear it. The customer is corrected only when the link was
  // lifted, and the second import gets the value as the first one left it.
  bool virkLink = kunde.KundeObj().VirkActive == 1;
  bool komma = false;
  const bool vaerdipapirer = tax_exchange::HarVaerdipapirData(platform::joinPath(mappe, filNavn));
  tax_exchange::ImporterKommaFil(b_, miljoe, mappe, kunde.PRActive != 0, virkLink, vaerdipapirer, filNavn, komma);
  // A "9999,JA" line lifts the business link.
  if (!virkLink && kunde.KundeObj().VirkActive == 1) kunde.KundeObj().VirkActive = 0;
  bool virk = false;
  tax_exchange::AutoImporterFRRFiler(miljoe, Hoved.OperatoerInitialer, mappe, virkLink, filNavn, virk);
  // True when at least one of the two imports reports a change.
  return komma || virk;
}

bool ImporterTjeneste::OpdaterVaerdipapirer(const std::string& kundefil, bool spring, VaerdipapirPunkt& punkt) {
  bool aendret = false;
  tax_exchange::VaerdipapirMenupunkt menu;
  tax_exchange::OpdaterVaerdipapirMenu(kundefil, false, spring, aendret, menu);
  // The exchange module's own menu type is copied field by field into the one the main window
  // uses.
  punkt = {menu.synlig, menu.aktiv, menu.tekst};
  return aendret;
}

bool ImporterTjeneste::AutoImportOgEksport() {
  const std::string ini = Faellesinifil();
  // Both settings must be on; import alone or export alone gives false.
  return tax_exchange::AutoImportAktiv(ini) && tax_exchange::AutoEksportAktiv(ini);
}

void ImporterTjeneste::AutoEksporter(const std::string& mappe, const std::string& filNavn) {
  const customer_data::TPrvdSkatKundeObj& kunde = customer_data::AabenKunde();
  const tax_exchange::eksportDataClass eksport(
      Faellesinifil(), mappe, kunde.PRActive != 0, kunde.KundeObj().VirkActive == 1,
      tax_exchange::HarVaerdipapirData(platform::joinPath(mappe, filNavn)), filNavn);
  eksport.Eksporter(b_);
}

}  // namespace quarel::tax_shell
