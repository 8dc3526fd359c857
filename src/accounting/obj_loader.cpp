#include "accounting/obj_loader.h"

#include "accounting/pr_block.h"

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
  loaders.Register<TForskudtIndkObj>();
  loaders.Register<TSkatAmbiObj>();
  loaders.Register<TSkatObj>();
  loaders.Register<TBSkatObj>();
  loaders.Register<TBSkatAmbiObj>();
  loaders.Register<TPersonObj>();
  loaders.Register<TRKundeObj>();
  loaders.Register<TPrvdPRKundeObj>();
}

const customer_data::TPrvdLoadListObj& PRLoadList() {
  static customer_data::TPrvdLoadListObj list;
  static const bool filled = (list.Add(std::make_unique<TRObjLoad>()), true);
  static_cast<void>(filled);
  return list;
}

}  // namespace quarel::accounting
