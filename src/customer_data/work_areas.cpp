#include "customer_data/work_areas.h"

#include <memory>

namespace quarel::customer_data {
namespace {

std::unique_ptr<Beregningsomraader> gOmraader;

}  // namespace

void OpretBeregningsomraader() {
  if (gOmraader) return;
  gOmraader = std::make_unique<Beregningsomraader>();
}

void FrigivBeregningsomraader() { gOmraader.reset(); }

bool BeregningsomraaderOprettet() noexcept { return gOmraader != nullptr; }

void SaetKundeDataObj(std::unique_ptr<TPrvdSkatKundeObj> block) { Omraader().kundeData = std::move(block); }

TPrvdSkatKundeObj* KundeDataObj() { return gOmraader ? gOmraader->kundeData.get() : nullptr; }

TPrvdSkatKundeObj& AabenKunde() {
  TPrvdSkatKundeObj* kunde = KundeDataObj();
  if (kunde == nullptr) throw base::Exception("AabenKunde: no customer is open");
  return *kunde;
}

Beregningsomraader& Omraader() {
  if (!gOmraader) throw base::Exception("Omraader: the calculation work areas have not been created");
  return *gOmraader;
}

}  // namespace quarel::customer_data
