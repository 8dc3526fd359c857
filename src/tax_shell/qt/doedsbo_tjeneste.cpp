#include "tax_shell/qt/doedsbo_tjeneste.h"

#include "customer_data/doedsbo.h"
#include "tax_forms/estate/skiftet_bo_regler.h"

namespace quarel::tax_shell {

namespace tf = tax_forms;

bool DoedsboTjeneste::ErSkiftetBoValgt(const customer_data::StamdataRecType& sd) {
  return tf::ErSkiftetBoValgt(sd.DodPerson(), sd.DodSkifte());
}

bool DoedsboTjeneste::ErAfdoedMedSkiftetBo(int person, const customer_data::StamdataRecType& sd) {
  return tf::ErAfdoedMedSkiftetBo(person, sd.DodPerson(), sd.DodSkifte());
}

bool DoedsboTjeneste::ErIndtastningTilladtVedBo(const customer_data::StamdataRecType& sd) {
  return tf::ErIndtastningTilladtVedBo(sd.CivilSt(), sd.DodPerson(), sd.DodSkifte());
}

void DoedsboTjeneste::HentSkiftetBoData(const std::string& kundefil) { main_.Bo().HentSkiftetBoData(kundefil); }

std::unique_ptr<customer_data::TPrvdDataBlockObj> DoedsboTjeneste::SkiftetBoBlok() {
  tf::TfInputVindue* vindue = main_.SkiftetBoVindue();
  if (vindue == nullptr || main_.Bo().AktuelDoedsbo() == nullptr) return nullptr;
  main_.Bo().SaetSkiftetBoPersonIBlok(main_.SkiftetBoPerson());
  auto kopi = main_.Bo().AktuelDoedsbo()->Clone();
  return std::unique_ptr<customer_data::TPrvdDataBlockObj>(static_cast<customer_data::TPrvdDataBlockObj*>(kopi.release()));
}

void DoedsboTjeneste::NulstilSkiftetBo() { main_.Bo().NulstilSkiftetBo(); }

}  // namespace quarel::tax_shell
