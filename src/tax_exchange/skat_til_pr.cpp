#include "tax_exchange/skat_til_pr.h"

#include <ostream>

#include "customer_data/prvd_container.h"
#include "customer_data/prvd_header.h"

namespace quarel::tax_exchange {

// ---- TSkPrObj

TSkPrObj::TSkPrObj(base::TStrmDskObj& s) : TPrvdBaseObj(s) {
  s.Read(rec_.data(), static_cast<std::int32_t>(rec_.size()));
}

void TSkPrObj::CopyTo(base::TObjBase& dest) const {
  TPrvdBaseObj::CopyTo(dest);
  CastDest<TSkPrObj>(dest).rec_ = rec_;
}

void TSkPrObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TPrvdBaseObj::WriteTxt(f, indent);
  f << std::string(static_cast<std::size_t>(indent) + 3, ' ') << "SkPrObj-udskrift ikke implementeret\n";
}

void TSkPrObj::Save(base::TStrmDskObj& s) const {
  TPrvdBaseObj::Save(s);
  s.Write(rec_.data(), static_cast<std::int32_t>(rec_.size()));
}

// ---- TPrvdSkPrObj

TPrvdSkPrObj::TPrvdSkPrObj() : child_(std::make_unique<TSkPrObj>()) {
  SetBookMarkStr(std::string(customer_data::kBlokSkatTilPR));
}

TPrvdSkPrObj::TPrvdSkPrObj(base::TStrmDskObj& s)
    : TPrvdDataBlockObj(s), child_(s.ReadNextIDAs<TSkPrObj>(TSkPrObj::kRegId)) {}

void TPrvdSkPrObj::CopyTo(base::TObjBase& dest) const {
  TPrvdDataBlockObj::CopyTo(dest);
  CastDest<TPrvdSkPrObj>(dest).child_ = base::CloneAs(*child_);
}

void TPrvdSkPrObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TPrvdDataBlockObj::WriteTxt(f, indent);
  const auto deeper = static_cast<std::uint8_t>(indent + 3);
  f << std::string(deeper, ' ') << "SKPROBJ\n";
  child_->WriteTxt(f, deeper);
}

void TPrvdSkPrObj::Save(base::TStrmDskObj& s) const {
  TPrvdDataBlockObj::Save(s);
  child_->Save(s);
}

// ---- loader and block routines

TSkPrObjLoad::TSkPrObjLoad() {
  Loaders.Register<TSkPrObj>();
  Loaders.Register<TPrvdSkPrObj>();
}

std::unique_ptr<base::TObjStrmBase> SkPrCreateObjById(std::uint16_t regId, base::TStrmDskObj& s) {
  static const TSkPrObjLoad loader;
  return loader.LoadObj(regId, s);
}

const customer_data::TPrvdLoadListObj& SkPrLoadList() {
  static customer_data::TPrvdLoadListObj list;
  static const bool filled = (list.Add(std::make_unique<TSkPrObjLoad>()), true);
  static_cast<void>(filled);
  return list;
}

bool GemSkPrBlok(const std::string& fileName, const TPrvdSkPrObj& block) {
  return customer_data::GemPrvdBlok(fileName, block, &SkPrLoadList());
}

std::unique_ptr<TPrvdSkPrObj> LaesSkPrBlok(const std::string& fileName) {
  return customer_data::LaesPrvdBlok<TPrvdSkPrObj>(fileName, std::string(customer_data::kBlokSkatTilPR),
                                                  &SkPrLoadList());
}

}  // namespace quarel::tax_exchange
