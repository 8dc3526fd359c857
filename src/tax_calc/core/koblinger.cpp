/*
 * Calls four calculation steps through the std::function members of b.Kobling, so that a caller
 * can be run against replacements. StandardKoblinger supplies the real steps, and each Kald
 * function fetches its member through Forbundet, which refuses an empty one, and then passes its
 * arguments on unchanged.
 */
#include "tax_calc/core/koblinger.h"

#include <string>
#include <string_view>

#include "base/exceptions.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/calc_driver.h"
#include "tax_calc/run/negative_income.h"
#include "tax_calc/run/result_transfer.h"

namespace quarel::tax_calc {
namespace {

// Returns a reference to the member itself, so nothing is copied and the caller invokes it at
// once. Being a template, it serves all four signatures; navn only feeds the message.
template <class F>
const F& Forbundet(const F& trin, std::string_view navn) {
  if (!trin) throw base::Exception("Beregningen mangler trinnet " + std::string(navn));
  return trin;
}

// The part-year figures in the form of the run's snapshots; the capital income is already netted.
PersonPar<double> OverfoerNegativKapital(Beregning&, const NegativKapitalGrundlag& g, ResultatRec&) {
  // KapitalFlyttet is left out on purpose: adding it would count the spouses' netting twice.
  const KapitalOverfoerselGrundlag grundlag{g.PersonligIndkomst, g.KapitalIndkomst, g.KapReduktion, g.Felt2085,
                                            g.Sum45};
  // Both persons start at 0.
  PersonPar<double> tilAegtefaelle;
  OverfoerNegativKapitalIndkomst(grundlag, tilAegtefaelle);
  return tilAegtefaelle;
}

}  // namespace

Koblinger StandardKoblinger() {
  // Filled by position, so the order must match the members of Koblinger.
  return {BeregnSkat, BeregnKerne, OverfoerNegativKapital, BeregnVirksomhedsskatLinjer};
}

bool KaldBeregnSkat(Beregning& b, bool vis) { return Forbundet(b.Kobling.BeregnSkat, "BeregnSkat")(b, vis); }

std::uint8_t KaldBeregnKerne(Beregning& b, std::uint8_t simPerson, std::uint8_t simType, double simBeloeb) {
  return Forbundet(b.Kobling.BeregnKerne, "BeregnKerne")(b, simPerson, simType, simBeloeb);
}

PersonPar<double> KaldOverfoerNegativKapitalIndkomst(Beregning& b, const NegativKapitalGrundlag& grundlag,
                                                     ResultatRec& r3) {
  return Forbundet(b.Kobling.OverfoerNegativKapitalIndkomst, "OverfoerNegativKapitalIndkomst")(b, grundlag, r3);
}

void KaldVirksomhedsskatLinjer(const Beregning& b, int person, ResultatPerson& blok) {
  Forbundet(b.Kobling.VirksomhedsskatLinjer, "VirksomhedsskatLinjer")(b, person, blok);
}

}  // namespace quarel::tax_calc
