#include "customer_data/work_areas.h"

#include <memory>

namespace quarel::customer_data {
namespace {

std::unique_ptr<Beregningsomraader> gOmraader;
// The areas of the innermost binding; nil when none is bound.
Beregningsomraader* gBundne = nullptr;

Beregningsomraader* Aktuelle() noexcept { return gBundne != nullptr ? gBundne : gOmraader.get(); }

}  // namespace

OmraadeBinding::OmraadeBinding(Beregningsomraader& omraader) noexcept : forrige_(gBundne) { gBundne = &omraader; }

OmraadeBinding::~OmraadeBinding() { gBundne = forrige_; }

void OpretBeregningsomraader() {
  if (gOmraader) return;
  gOmraader = std::make_unique<Beregningsomraader>();
}

void FrigivBeregningsomraader() { gOmraader.reset(); }

bool BeregningsomraaderOprettet() noexcept { return Aktuelle() != nullptr; }

void SaetKundeDataObj(std::unique_ptr<TPrvdSkatKundeObj> block) { Omraader().kundeData = std::move(block); }

TPrvdSkatKundeObj* KundeDataObj() { return Aktuelle() != nullptr ? Aktuelle()->kundeData.get() : nullptr; }

TPrvdSkatKundeObj& AabenKunde() {
  TPrvdSkatKundeObj* kunde = KundeDataObj();
  if (kunde == nullptr) throw base::Exception("AabenKunde: no customer is open");
  return *kunde;
}

Beregningsomraader& Omraader() {
  Beregningsomraader* omraader = Aktuelle();
  if (omraader == nullptr) throw base::Exception("Omraader: the calculation work areas have not been created");
  return *omraader;
}

}  // namespace quarel::customer_data
