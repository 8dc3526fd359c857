#include "tax_forms/windows/tf_skattepligt.h"

#include "tax_forms/input/layout_vaerdi.h"
#include "tax_forms/liability/delaar.h"
#include "tax_forms/liability/forsker.h"

namespace quarel::tax_forms {

TfInputVindue* OpretForskerInd(tax_calc::Beregning& b, VindueMiljoe miljoe, ui::TfKWSDI* main) {
  return TfInputVindue::Opret(QStringLiteral("TfForskerInd"), ForskerIndDefinition(), b, std::move(miljoe),
                              ForskerLayout(BeregnLayout(b)), main);
}

TfInputVindue* OpretPeriInd(tax_calc::Beregning& b, VindueMiljoe miljoe, ui::TfKWSDI* main) {
  return TfInputVindue::Opret(QStringLiteral("TfPeriInd"), PeriIndDefinition(), b, std::move(miljoe), BeregnLayout(b),
                              main);
}

}  // namespace quarel::tax_forms
