#include "customer_data/prvd_stamdata.h"

#include <ostream>

#include "customer_data/prvd_container.h"
#include "customer_data/prvd_header.h"

namespace quarel::customer_data {

TPrvdStamdataObj::TPrvdStamdataObj() { SetBookMarkStr(std::string(kBlokStamdata)); }

TPrvdStamdataObj::TPrvdStamdataObj(base::TStrmDskObj& s) : TPrvdDataBlockObj(s) {
  const std::string bytes = s.ReadBytes(static_cast<std::int32_t>(StamdataRecType::kSize));
  Rec = StamdataRecType::LaesFilForm(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

void TPrvdStamdataObj::CopyTo(base::TObjBase& dest) const {
  TPrvdDataBlockObj::CopyTo(dest);
  CastDest<TPrvdStamdataObj>(dest).Rec = Rec;
}

void TPrvdStamdataObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TPrvdDataBlockObj::WriteTxt(f, indent);
  f << std::string(static_cast<std::size_t>(indent) + 3, ' ') << "STAMDATA-REC:" << '\n';
}

void TPrvdStamdataObj::Save(base::TStrmDskObj& s) const {
  TPrvdDataBlockObj::Save(s);
  const auto bytes = Rec.FilForm();
  s.Write(bytes.data(), static_cast<std::int32_t>(bytes.size()));
}

std::unique_ptr<TPrvdStamdataObj> LaesStamdata(const std::string& fileName) {
  return LaesPrvdBlok<TPrvdStamdataObj>(fileName, std::string(kBlokStamdata));
}

bool GemStamdata(const std::string& fileName, const TPrvdStamdataObj& block) {
  return GemPrvdBlok(fileName, block);
}

}  // namespace quarel::customer_data
