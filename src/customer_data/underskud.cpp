/*
 * Loads and saves the loss block as uninterpreted bytes after the common data block part. The load
 * constructor and Save mirror each other, base part first and then the record, so a change to one
 * needs the same change in the other. Two free functions connect the block to a customer file
 * through the tax module's loader list.
 */
#include "customer_data/underskud.h"

#include "customer_data/prvd_container.h"
#include "customer_data/prvd_header.h"
#include "customer_data/skat_hjaelp.h"
#include "customer_data/skat_loader.h"

namespace quarel::customer_data {

TPrvdUnderskudObj::TPrvdUnderskudObj() { SetBookMarkStr(std::string(kBlokUnderskud)); }

TPrvdUnderskudObj::TPrvdUnderskudObj(base::TStrmDskObj& s) : TPrvdDataBlockObj(s) {
  s.Read(Rec.data(), static_cast<std::int32_t>(Rec.size()));
}

void TPrvdUnderskudObj::CopyTo(base::TObjBase& dest) const {
  TPrvdDataBlockObj::CopyTo(dest);
  CastDest<TPrvdUnderskudObj>(dest).Rec = Rec;
}

void TPrvdUnderskudObj::Save(base::TStrmDskObj& s) const {
  TPrvdDataBlockObj::Save(s);
  s.Write(Rec.data(), static_cast<std::int32_t>(Rec.size()));
}

void TPrvdUnderskudObj::WriteTxtMedTag(std::ostream& f, std::uint8_t indent, const char* tag) const {
  TPrvdDataBlockObj::WriteTxt(f, indent);
  TxtLinje(f, indent, tag);
}

std::unique_ptr<TPrvdUnderskudObjNext> LaesUnderskudNext(const std::string& fileName) {
  TPrivDataObj container(&SkatLoadList());
  std::unique_ptr<base::TObjStrmBase> obj = container.LoadBlock(fileName, std::string(kBlokUnderskud));
  // The exact class test must precede the static_cast, since the earlier form arrives under the
  // same block name. Such an object is freed here and the caller gets null.
  if (!obj || !base::IsSameClass<TPrvdUnderskudObjNext>(obj.get())) return nullptr;
  return std::unique_ptr<TPrvdUnderskudObjNext>(static_cast<TPrvdUnderskudObjNext*>(obj.release()));
}

bool GemUnderskudNext(const std::string& fileName, const TPrvdUnderskudObjNext& block) {
  return GemPrvdBlok(fileName, block, &SkatLoadList());
}

}  // namespace quarel::customer_data
