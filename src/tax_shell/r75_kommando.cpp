#include "tax_shell/r75_kommando.h"

#include "base/sys_ini.h"
#include "customer_data/beregning_kobling.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/system_opsaetning.h"
#include "customer_data/work_areas.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "tax_exchange/r75_import.h"
#include "tax_shell/hovedvindue.h"
#include "tax_shell/stoetterutiner.h"

namespace quarel::tax_shell {

bool PersonKommandoAktiv(int person, bool kundeValgt, const customer_data::StamdataRecType& sd) {
  if (!kundeValgt || sd.PersonAfdoedSkiftetBo(person)) return false;
  return person == 1 || sd.CivilStatus() != customer_data::Civilstand::Ugift;
}

bool TMainFormModel::ImporterR75(int person) {
  customer_data::TPrvdSkatKundeObj& kunde = customer_data::AabenKunde();
  if (kunde.PRActive != 0) {
    platform::userInteraction().showMessage(platform::MessageKind::Information, "", kR75Regnskabsdata);
    return false;
  }
  if (!LukInputVinduer()) return false;
  tax_exchange::TR75Importer importer(Hoved.Brugermappe, platform::programFolder());
  importer.Production = R75Produktion();
  importer.FirmaSEnummer = customer_data::Firma.FirmaSEnummer;
  if (!importer.Import(person)) return false;
  customer_data::BeregnSummer();
  Hoved.BeregningAktuel = false;
  // A refused write has told the user itself; one that raised is told here. Either way the imported
  // data stay in the open customer, changed, for the next save.
  try {
    customer_data::GemKundeData(false);
  } catch (const std::exception& e) {
    platform::userInteraction().showMessage(platform::MessageKind::Error, "",
                                            std::string("Data fra Skattemappen er indlæst, men kunden kunne ikke gemmes:\r\n\r\n") +
                                                e.what());
  }
  SetModified(true);
  SaetMenuTilstand(true);
  return true;
}

}  // namespace quarel::tax_shell
