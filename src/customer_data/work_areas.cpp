/*
 * Keeps one program-wide set of work areas and a per-thread override, and looks for the override
 * first on every access. OmraaderIBrug installs that override for its lifetime, and the routines
 * for the open customer use the same lookup, so they follow it too. OpretBeregningsomraader must
 * run before Omraader() unless an override is in place.
 */
#include "customer_data/work_areas.h"

#include <memory>

namespace quarel::customer_data {
namespace {

std::unique_ptr<Beregningsomraader> gOmraader;
thread_local Beregningsomraader* tIBrug = nullptr;

Beregningsomraader* AktuelleOmraader() noexcept { return tIBrug != nullptr ? tIBrug : gOmraader.get(); }

}  // namespace

void OpretBeregningsomraader() {
  if (gOmraader) return;
  gOmraader = std::make_unique<Beregningsomraader>();
}

void FrigivBeregningsomraader() { gOmraader.reset(); }

bool BeregningsomraaderOprettet() noexcept { return gOmraader != nullptr; }

void SaetKundeDataObj(std::unique_ptr<TPrvdSkatKundeObj> block) { Omraader().kundeData = std::move(block); }

TPrvdSkatKundeObj* KundeDataObj() {
  Beregningsomraader* omr = AktuelleOmraader();
  return omr != nullptr ? omr->kundeData.get() : nullptr;
}

TPrvdSkatKundeObj& AabenKunde() {
  TPrvdSkatKundeObj* kunde = KundeDataObj();
  if (kunde == nullptr) throw base::Exception("AabenKunde: no customer is open");
  return *kunde;
}

Beregningsomraader& Omraader() {
  Beregningsomraader* omr = AktuelleOmraader();
  if (omr == nullptr) throw base::Exception("Omraader: the calculation work areas have not been created");
  return *omr;
}

// foer_ takes the old pointer before the body overwrites it, so nested objects must end in reverse
// order, on the thread that made them.
OmraaderIBrug::OmraaderIBrug(Beregningsomraader& omraader) noexcept : foer_(tIBrug) { tIBrug = &omraader; }

OmraaderIBrug::~OmraaderIBrug() { tIBrug = foer_; }

}  // namespace quarel::customer_data
