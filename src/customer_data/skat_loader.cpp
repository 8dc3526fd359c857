/*
 * Fills registries in which a class number leads to the factory that reads that class from a
 * stream. RegistrerSkatteKlasser is the single list of classes behind both ways in: TSObjLoad runs
 * it in its constructor, and PdsCreateObjById runs it for a registry of its own. That registry and
 * the list from SkatLoadList are built on the first call and then kept, so later calls only use
 * them.
 */
#include "customer_data/skat_loader.h"

#include "customer_data/doedsbo.h"
#include "customer_data/ejendom.h"
#include "customer_data/linje_lister.h"
#include "customer_data/sind_obj.h"
#include "customer_data/skat_felter.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/skattekort_noter.h"
#include "customer_data/specifikation_linjer.h"
#include "customer_data/vaerdipapir_blok.h"
#include "customer_data/udland_obj.h"
#include "customer_data/underskud.h"
#include "customer_data/virk_regnsk.h"

namespace quarel::customer_data {

void RegistrerSkatteKlasser(base::TObjLoaderRegistry& loaders) {
  loaders.Register<TSFeltObj>();
  loaders.Register<TSSpcObj>();
  loaders.Register<TSSpcLineObj>();
  loaders.Register<TSSpcEjdObj>();
  loaders.Register<TSSpcVirkRegnskOplObj>();
  loaders.Register<TSSpcFelt0Obj>();
  loaders.Register<TSSpcFeltObj>();
  loaders.Register<TSSpcFrivilligIndbetalingAfRestskatObj>();
  loaders.Register<TSSpcUnderholdLinjeObj>();
  loaders.Register<TSSpcServicefradragLinjeObj>();
  loaders.Register<TSSpcRenteudgifterAndengaeldLinjeObj>();
  loaders.Register<TSDoubFeltObj>();
  loaders.Register<TSBoolFeltObj>();
  loaders.Register<TSToggFeltObj>();
  loaders.Register<TSDateFeltObj>();
  loaders.Register<TSByteFeltObj>();
  loaders.Register<TSDoubObj>();
  loaders.Register<TSStrengFeltObj>();
  loaders.Register<TSFrivilligeIndbetalingerAfRestskatObj>();
  loaders.Register<TSIndObj>();
  loaders.Register<TSBemObj>();
  loaders.Register<TSBegrundObj>();
  loaders.Register<TSReprObj>();
  loaders.Register<TSUdlandObj>();
  loaders.Register<TSKundeObj>();
  loaders.Register<TPrvdSkatKundeObj>();
  loaders.Register<TPrvdUnderskudObjNext>();
  loaders.Register<TPrvdUnderskudObjPrev>();
  loaders.Register<TPrvdDoedsboObj>();
}

const TPrvdLoadListObj& SkatLoadList() {
  // Must stand before fyldt, whose initialiser adds the two loaders to it. A function static is
  // initialised once, so repeated calls return this same list without adding the loaders again.
  static TPrvdLoadListObj liste;
  // The securities program's block is read beside the tax data, after them.
  static const bool fyldt = (liste.Add(std::make_unique<TSObjLoad>()), liste.Add(std::make_unique<TASObjLoad>()), true);
  // Only the side effect of the initialiser matters; the cast keeps the unread flag from causing
  // an unused-variable warning.
  static_cast<void>(fyldt);
  return liste;
}

std::unique_ptr<base::TObjStrmBase> PdsCreateObjById(std::uint16_t regId, base::TStrmDskObj& s) {
  static const base::TObjLoaderRegistry skatteKlasser = [] {
    base::TObjLoaderRegistry r;
    RegistrerSkatteKlasser(r);
    return r;
  }();
  const base::TObjLoaderRegistry::Entry* entry = skatteKlasser.Find(regId);
  // For an unknown number the stream is not touched, so its position is unchanged when null comes
  // back.
  return entry != nullptr ? entry->factory(s) : nullptr;
}

}  // namespace quarel::customer_data
