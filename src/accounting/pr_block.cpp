#include "accounting/pr_block.h"

#include "accounting/obj_loader.h"
#include "customer_data/prvd_container.h"
#include "customer_data/prvd_header.h"

namespace quarel::accounting {

schema::Table<TPrvdPRKundeObj> TPrvdPRKundeObj::Fields() {
  static constexpr std::array kFields = {schema::Fld<&TPrvdPRKundeObj::RKunde>("RKunde")};
  return kFields;
}

TPrvdPRKundeObj::TPrvdPRKundeObj() {
  SetBookMarkStr(std::string(customer_data::kBlokPRKunde));
  InitFields();
}

std::unique_ptr<TPrvdPRKundeObj> LaesPRKundeBlok(const std::string& fileName,
                                                 const customer_data::TPrvdLoadListObj& loaders) {
  return customer_data::LaesPrvdBlok<TPrvdPRKundeObj>(fileName, std::string(customer_data::kBlokPRKunde), &loaders);
}

bool GemPRKundeBlok(const std::string& fileName, const TPrvdPRKundeObj& block,
                    const customer_data::TPrvdLoadListObj& loaders) {
  return customer_data::GemPrvdBlok(fileName, block, &loaders);
}

}  // namespace quarel::accounting
