#include "accounting/obj_loader.h"

#include "accounting/asset_items.h"
#include "accounting/capital_items.h"
#include "accounting/loan_items.h"
#include "accounting/pr_block.h"
#include "accounting/property_items.h"
#include "accounting/securities.h"

namespace quarel::accounting {

void RegistrerRegnskabsKlasser(base::TObjLoaderRegistry& loaders) {
  loaders.Register<TBaseUdlandObj>();
  loaders.Register<TBasisObj>();
  loaders.Register<TDelAarObj>();
  loaders.Register<TExAarTalObj>();
  loaders.Register<TVirkTalObj>();
  loaders.Register<THenlaeggelseObj>();
  loaders.Register<TIndkomstUdligningObj>();
  loaders.Register<TKorrektionObj>();
  loaders.Register<TLonIndkObj>();
  loaders.Register<TSoIndkObj>();
  loaders.Register<TPersGoderObj>();
  loaders.Register<TJubiIndkObj>();
  loaders.Register<TForskudtIndkObj>();
  loaders.Register<TFradrObj>();
  loaders.Register<TPensOpsparObj>();
  loaders.Register<TAfskrivningObj>();
  loaders.Register<TEjendomObj>();
  loaders.Register<TEgenlejObj>();
  loaders.Register<TAnskSalgObj>();
  loaders.Register<TUdlejObj>();
  loaders.Register<TUdlejIndtaegtObj>();
  loaders.Register<TUdlejUdgiftObj>();
  loaders.Register<TTilAfgObj>();
  // The trade lines of each kind of paper load through the base line's load constructor.
  loaders.Register<TVAktieTilAfgObj>();
  loaders.Register<TVObligationTilAfgObj>();
  loaders.Register<TVPantebrevTilAfgObj>();
  loaders.Register<TBankMlmObj>();
  loaders.Register<TBankRntObj>();
  loaders.Register<TSkatAmbiObj>();
  loaders.Register<TSkatObj>();
  loaders.Register<TBSkatObj>();
  loaders.Register<TBSkatAmbiObj>();
  loaders.Register<TKontantObj>();
  loaders.Register<TUbeskattetObj>();
  loaders.Register<TDivKapObj>();
  loaders.Register<TAktivObj>();
  loaders.Register<TAnpartObj>();
  loaders.Register<TVPapirObj>();
  loaders.Register<TObligationObj>();
  loaders.Register<TAktieObj>();
  loaders.Register<TPanteBrevObj>();
  loaders.Register<TInvesteringObj>();
  loaders.Register<TVPapirTilAfgObj>();
  loaders.Register<TPrioritetObj>();
  loaders.Register<TPriOptagObj>();
  loaders.Register<TPriIndfriObj>();
  loaders.Register<TKursObj>();
  loaders.Register<TPriKreditObj>();
  loaders.Register<TPersonObj>();
  loaders.Register<TRKundeObj>();
  loaders.Register<TPrvdPRKundeObj>();
  loaders.Register<TVInvesteringTilAfgObj>();
}

const customer_data::TPrvdLoadListObj& PRLoadList() {
  static customer_data::TPrvdLoadListObj list;
  static const bool filled = (list.Add(std::make_unique<TRObjLoad>()), true);
  static_cast<void>(filled);
  return list;
}

}  // namespace quarel::accounting
