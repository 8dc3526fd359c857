#include "business/import/kundefil_import.h"

#include <exception>

#include "business/import/data_ind.h"
#include "customer_data/prvd_stamdata.h"
#include "platform/user_interaction.h"
#include "tax_calc/tables/calc_params.h"

namespace quarel::business {
namespace {

// The error's own message after the step's, ended with a full stop as the conversion library's messages.
void MeldFejl(const std::string& tekst, std::string fejl) {
  if (fejl.empty() || fejl.back() != '.') fejl += '.';
  platform::userInteraction().showMessage(platform::MessageKind::Error, {}, tekst + "\n\n" + fejl);
}

}  // namespace

bool HentVirkDataFraKundefil(const std::string& kundeFil, VirkData& data) {
  const std::unique_ptr<TPrvdVirkKundeObj> blok = LaesVirkKunde(kundeFil);
  if (!blok) return false;
  blok->HentVirkData(data);
  return true;
}

bool UdfoerImportVirkData(const std::string& kundeFil, const std::string& initialer,
                          const std::function<bool(VirkModul&)>& dialog) {
  std::unique_ptr<customer_data::TPrvdStamdataObj> stamdata;
  try {
    stamdata = customer_data::LaesStamdata(kundeFil);
  } catch (const std::exception&) {
    stamdata.reset();
  }
  if (!stamdata) {
    // A plain message, as the library's other notices of a file it cannot use.
    platform::userInteraction().showMessage(platform::MessageKind::Information, {}, "Fejl ved læsning af stamdata ");
    return false;
  }
  VirkModul m;
  m.Stamdata = stamdata->Rec;
  m.KundeFil = kundeFil;
  m.Operatoer = initialer;
  try {
    HentVirkDataFraKundefil(kundeFil, m.Data);
  } catch (const std::exception& e) {
    // Business data that cannot be read are neither imported into nor written over.
    MeldFejl("Der er opstået fejl ved læsning af virksomhedsdata", e.what());
    return false;
  }
  tax_calc::BeregnParamRec param;
  tax_calc::SaetCivilstandParametre(param, m.Stamdata);

  bool importeret = false;
  try {
    importeret = KoerKommaImport(m, param, dialog);
  } catch (const std::exception& e) {
    MeldFejl("Der er opstået fejl ved import af virksomhedsdata (CallLoadVirkData) ", e.what());
    return importeret;
  }
  if (!importeret) return false;
  platform::UserInteraction& ui = platform::userInteraction();
  ui.setBusy(true);
  std::string fejl;
  try {
    if (!GemVirkArbejdsomraade(kundeFil, m.Data, m.Operatoer)) fejl = "Kundefilen kunne ikke skrives";
  } catch (const std::exception& e) {
    fejl = e.what();
  }
  ui.setBusy(false);
  // Only data that reached the file count as imported.
  if (fejl.empty()) return true;
  MeldFejl("Der er opstået fejl ved skrivning af virksomhedsdata (SkrivPoster)", fejl);
  return false;
}

}  // namespace quarel::business
