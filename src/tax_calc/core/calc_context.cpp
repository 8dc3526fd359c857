/*
 * Builds the calculation object either on work areas it owns or on areas handed in, binds its
 * references to them and prepares the voluntary payments and the report text. The other functions
 * clear or write single blocks.
 */
#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {

Beregning::Beregning() : Beregning(std::make_unique<customer_data::Beregningsomraader>()) {}

// egneOmraader_ is declared before Omraader, so the areas are in place when the references bind to
// them.
Beregning::Beregning(std::unique_ptr<customer_data::Beregningsomraader> egne)
    : egneOmraader_(std::move(egne)),
      Omraader(*egneOmraader_),
      SkatRec(Omraader.skatRec),
      Stamdata(Omraader.stamdata),
      Summer(Omraader.summer.Bytes()) {
  Forbered();
}

Beregning::Beregning(customer_data::Beregningsomraader& omraader)
    : Omraader(omraader), SkatRec(omraader.skatRec), Stamdata(omraader.stamdata), Summer(omraader.summer.Bytes()) {
  Forbered();
}

void Beregning::Forbered() {
  KonfigurerFrivilligeIndbetalinger(FrivilligeIndbetalinger, Aarstabeller);
  // Room for every area text of the checks (at most 30 characters).
  Kontrolrapport.Omraade.reserve(4 * KontrolRapport::OmraadeTegn);
}

void Beregning::NulstilResultatRecords() {
  Nulstil(R1);
  Nulstil(R2);
  Nulstil(R3);
}

void Beregning::SkrivParamOmraade() { SkrivParamBytes(Param, Omraader.beregnParam.Bytes()); }

void NulstilStartBlok(Beregning& b) { b.StartBlok.fill(0); }

}  // namespace quarel::tax_calc
