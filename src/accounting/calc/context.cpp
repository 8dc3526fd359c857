#include "accounting/calc/context.h"

#include "customer_data/kunde_gem.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/work_areas.h"
#include "tax_calc/tables/calc_params.h"

namespace quarel::accounting {

TAcctContext::TAcctContext(TRKundeObj& kunde) : Kunde(kunde), Globals(AcctGlobals()), Defaults(ItemDefaults()) {
  tax_calc::SaetCivilstandParametre(Param, Stamdata);
}

void TAcctContext::SaetStamdata(const customer_data::StamdataRecType& stamdata) {
  Stamdata = stamdata;
  Param = {};
  tax_calc::SaetCivilstandParametre(Param, Stamdata);
}

bool TAcctContext::LaesKundefil() {
  const std::string& fil = Globals.KundeFilNavn;
  const auto stamdata = customer_data::LaesStamdata(fil);
  if (stamdata == nullptr) return false;
  SaetStamdata(stamdata->Rec);
  {
    // Read on work areas of the context's own, so that the tax data block it makes the open one is not the program's.
    auto omraader = std::make_unique<customer_data::Beregningsomraader>();
    const customer_data::OmraaderIBrug brug(*omraader);
    customer_data::LaesSkatKundeTilSkattePost(fil, omraader->skatRec);
    *SkatRec = omraader->skatRec;
  }
  Resultater.fill(0);
  if (const auto resultater = tax_exchange::LaesSkPrBlok(fil)) resultater->GetSkPr().GetResultater(Resultater);
  return true;
}

}  // namespace quarel::accounting
