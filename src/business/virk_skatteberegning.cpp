/*
 * Builds the work area for a tax calculation from the module's data, runs the full calculation
 * with its checks, and derives the rates for deferred tax. A VirkSkatteOmraader connects its
 * calculation to shared program state while it lives and puts the earlier coupling back
 * afterwards, so nested ones must close in reverse order.
 */
#include "business/virk_skatteberegning.h"

#include <exception>

#include "base/numbers.h"
#include "business/virk_beskeder.h"
#include "business/virk_skatteoverfoersel.h"
#include "tax_calc/checks/deduction_remarks.h"
#include "tax_calc/core/calc_driver.h"
#include "tax_calc/core/program_binding.h"
#include "tax_calc/run/run_tables.h"
#include "tax_calc/tables/calc_params.h"
#include "tax_calc/tables/year_tables.h"

namespace quarel::business {
namespace {

using P = Persontype;

// The area code of the deduction-limit remarks the module runs.
constexpr std::uint8_t kFradragsOmraade = 9;

std::unique_ptr<tax_calc::Beregning> NyBeregning(const VirkModul& m) {
  auto b = std::make_unique<tax_calc::Beregning>();
  b->Omraader.Udgave = customer_data::BeregningsUdgave::Virksomhedsmodul();
  b->Kobling = m.Kobling;
  b->Stamdata = m.Stamdata;
  // Needs the master data copied above, and must precede SkrivParamOmraade, which writes the
  // parameters out.
  tax_calc::SaetCivilstandParametre(b->Param, b->Stamdata);
  b->SkrivParamOmraade();
  return b;
}

}  // namespace

VirkSkatteOmraader::VirkSkatteOmraader(const VirkModul& m)
    : b_(NyBeregning(m)), forrigeKobling_(customer_data::Beregningskobling()), binding_(b_->Omraader) {
  // The previous coupling is already kept in forrigeKobling_, since members are initialised before
  // this body runs.
  tax_calc::ForbindBeregningOgKundedata(*b_);
}

VirkSkatteOmraader::~VirkSkatteOmraader() { customer_data::Beregningskobling() = std::move(forrigeKobling_); }

bool FradragsgraenserOK(VirkSkatteOmraader& omr) {
  tax_calc::Bemaerkning bem;
  return tax_calc::KontrollerFradragsgraenser(omr.Beregning(), kFradragsOmraade, bem);
}

bool BeregnSkatMedVirk(VirkModul& m, tax_calc::ResultatRec& dest) {
  // Cleared first, so a failed calculation leaves an empty result, not an old one.
  dest = tax_calc::ResultatRec{};
  try {
    VirkSkatteOmraader omr(m);
    // A person without businesses is computed under the ordinary rules, as the save hands it over.
    Ordninger ordninger{kPSL, kPSL};
    for (int p = 1; p <= 2; ++p)
      if (m.Person(p)[P::PersonHarVirks]) ordninger[static_cast<std::size_t>(p - 1)] = m.Person(p)[P::UseVOiAar];
    HentSkatOgOverfoerVirk(m, omr, ordninger, true);
    if (!FradragsgraenserOK(omr)) return false;
    tax_calc::Beregning& b = omr.Beregning();
    if (!tax_calc::KaldBeregnSkat(b, true)) return false;
    dest = b.R3;
    return true;
  } catch (const std::exception& e) {
    VisFejl(e.what());
    return false;
  }
}

void BeregnUdskudtSkatSatser(VirkModul& m) {
  const tax_calc::AarsTabeller aarstabeller;
  const tax_calc::SkatteTabeller& skat = tax_calc::Skattetabeller();
  const std::uint16_t aar = tax_calc::IndkomstAar;
  const double stat = skat.BundskatSats.IAar(aar) + aarstabeller.SundhedsbidragTabel.IAar(aar) +
                      skat.TopskatSats.IAar(aar) + m.Stamdata.Pct1(1) / 100;
  // The ceiling limits only the first sum; Pct2 is added afterwards and can exceed it. A sum of
  // 0.52, a ceiling of 0.50 and a Pct2 of 1 give 0.51.
  m.UdskudtSkatPct = base::MinDouble(stat, skat.SkatteloftPI.IAar(aar)) + m.Stamdata.Pct2(1) / 100;
  m.UdskudtAMBidragPct = aarstabeller.AMSats.IAar(aar) + aarstabeller.PensionSats.IAar(aar);
}

}  // namespace quarel::business
