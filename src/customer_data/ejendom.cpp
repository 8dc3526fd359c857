#include "customer_data/ejendom.h"

#include <algorithm>

namespace quarel::customer_data {

TSSpcEjdObj::TSSpcEjdObj(base::TStrmDskObj& s) : TSSpcObj(s) {
  s.Read(record_.Bytes().data(), static_cast<std::int32_t>(kEjdRecStoerrelse));
  for (const EjdFelt& f : ejd::kNulstilVedIndlaesning) std::ranges::fill(record_.Range(f.offset, f.bredde), 0);
}

void TSSpcEjdObj::CopyTo(base::TObjBase& dest) const {
  TSSpcObj::CopyTo(dest);
  CastDest<TSSpcEjdObj>(dest).record_ = record_;
}

void TSSpcEjdObj::Save(base::TStrmDskObj& s) const {
  TSSpcObj::Save(s);
  s.Write(record_.Bytes().data(), static_cast<std::int32_t>(kEjdRecStoerrelse));
}

}  // namespace quarel::customer_data
