#include "tax_calc/core/koblinger.h"

#include <string>
#include <string_view>

#include "base/exceptions.h"
#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {
namespace {

template <class F>
const F& Forbundet(const F& trin, std::string_view navn) {
  if (!trin) throw base::Exception("Beregningen mangler trinnet " + std::string(navn));
  return trin;
}

}  // namespace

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

void KaldBeregnPersonSatsBeloeb(const Beregning& b, int person, const std::array<double, 4>& kilde,
                                std::array<double, 4>& maal) {
  Forbundet(b.Kobling.BeregnPersonSatsBeloeb, "BeregnPersonSatsBeloeb")(b, person, kilde, maal);
}

}  // namespace quarel::tax_calc
