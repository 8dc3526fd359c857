#pragma once
// Beregning: every work area of the calculation in one object. The program holds one for its whole run
// (created zeroed, refilled by every calculation); tests create fresh ones. The steps of the calculation
// take it as their first argument.
//
// The derived sums and the parameter bytes live in work areas that the customer-data routines also
// address by offset: a Beregning made for the program is bound to those areas; a Beregning made without
// them keeps areas of its own.

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "tax_calc/core/param_record.h"
#include "tax_calc/core/person_records.h"
#include "tax_calc/core/result_record.h"
#include "tax_calc/core/run_rates.h"
#include "tax_calc/core/sums_record.h"
#include "tax_calc/core/work_record.h"
#include "tax_calc/tables/rate_rows.h"
#include "tax_calc/tables/year_tables.h"

namespace quarel::tax_calc {

// One point of the tax simulation: the amount and the marginal percentage there.
struct SimuleringsPunkt {
  double Beloeb = 0;
  double MarginalPct = 0;
  bool operator==(const SimuleringsPunkt&) const = default;
};

inline constexpr std::size_t StartBlokBytes = 109;

class Beregning {
 public:
  // With areas of its own.
  Beregning();
  // Bound to the program's work areas of the derived sums and the parameter bytes.
  Beregning(std::span<std::uint8_t, SummerRec::Bytes> summerOmraade,
            std::span<std::uint8_t, BeregnParamRecBytes> paramOmraade);
  Beregning(const Beregning&) = delete;
  Beregning& operator=(const Beregning&) = delete;

  AarsTabeller Aarstabeller;
  SatsRaekker Satsraekker;
  KoerselsSatser Koerselssatser;

  BeregnParamRec Param;
  SummerRec Summer;
  PersonGrundlagRec PersonGrundlag;
  PersonAfledtRec PersonAfledt;
  UnderskudRec Underskud;
  FremfoertUnderskudRec FremfoertUnderskud;
  BeregnArbejdsRec Arbejd;

  // R1 the whole-year result, R2 the result before the undivided-estate rule, R3 the result.
  ResultatRec R1, R2, R3;

  std::array<SimuleringsPunkt, 21> Simulering{};

  // A block whose first eight bytes the customer object takes over when it is created or reset.
  std::array<std::uint8_t, StartBlokBytes> StartBlok{};

  // Clears the three result records.
  void NulstilResultatRecords();
  // Writes Param into its byte form, where the customer-data routines read it.
  void SkrivParamOmraade();
  std::span<const std::uint8_t, BeregnParamRecBytes> ParamOmraade() const { return paramOmraade_; }

 private:
  Beregning(std::unique_ptr<std::uint8_t[]> egne);

  std::unique_ptr<std::uint8_t[]> egneOmraader_;
  std::span<std::uint8_t, BeregnParamRecBytes> paramOmraade_;
};

// Zeroes the start block.
void NulstilStartBlok(Beregning& b);

}  // namespace quarel::tax_calc
