#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {
namespace {

constexpr std::size_t EgneBytes = SummerRec::Bytes + BeregnParamRecBytes;

std::span<std::uint8_t, SummerRec::Bytes> SummerDel(std::uint8_t* b) {
  return std::span<std::uint8_t, SummerRec::Bytes>(b, SummerRec::Bytes);
}

std::span<std::uint8_t, BeregnParamRecBytes> ParamDel(std::uint8_t* b) {
  return std::span<std::uint8_t, BeregnParamRecBytes>(b + SummerRec::Bytes, BeregnParamRecBytes);
}

}  // namespace

Beregning::Beregning() : Beregning(std::make_unique<std::uint8_t[]>(EgneBytes)) {}

Beregning::Beregning(std::unique_ptr<std::uint8_t[]> egne)
    : Summer(SummerDel(egne.get())), egneOmraader_(std::move(egne)), paramOmraade_(ParamDel(egneOmraader_.get())) {}

Beregning::Beregning(std::span<std::uint8_t, SummerRec::Bytes> summerOmraade,
                     std::span<std::uint8_t, BeregnParamRecBytes> paramOmraade)
    : Summer(summerOmraade), paramOmraade_(paramOmraade) {}

void Beregning::NulstilResultatRecords() {
  Nulstil(R1);
  Nulstil(R2);
  Nulstil(R3);
}

void Beregning::SkrivParamOmraade() { SkrivParamBytes(Param, paramOmraade_); }

void NulstilStartBlok(Beregning& b) { b.StartBlok.fill(0); }

}  // namespace quarel::tax_calc
