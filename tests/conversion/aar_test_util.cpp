/*
 * Builds customer files for the year tests and strips fields out of a return. The writer joins a
 * header of text fields with each block's saved bytes.
 */
#include "conversion/aar_test_util.h"

#include <array>
#include <vector>

#include "customer_data/prvd_test_util.h"
#include "customer_data/skat_test_util.h"
#include "platform/codec.h"
#include "support/temp_dir.h"

namespace quarel::conversion::testutil {

using namespace customer_data::testutil;

void SkrivKundefil(const std::string& path, int kind, int version,
                   std::initializer_list<const customer_data::TPrvdDataBlockObj*> blokke) {
  std::array<std::string, 9> versioner = {"100", "100", "102", "103", "100", "220", "102", "100", "100"};
  // Kinds count from 1, so kind 3 sets index 2; at() throws for a kind outside 1 to 9 rather than
  // writing past the array.
  versioner.at(static_cast<std::size_t>(kind - 1)) = std::to_string(version);
  std::vector<std::string> felter = {"PRVD STREAM", "100", "NORM"};
  felter.insert(felter.end(), versioner.begin(), versioner.end());
  felter.push_back("");
  std::vector<StoredBlock> gemte;
  for (const customer_data::TPrvdDataBlockObj* b : blokke)
    gemte.push_back({platform::utf8ToCp1252(b->GetBookMarkStr()), GemPost(*b)});
  quarel::testing::writeFileBytes(path, ContainerFile(Fields(felter), gemte));
}

void FjernFelt(customer_data::TSIndObj& ind, std::string_view kode) {
  // The search starts over after each deletion, because deleting shifts the later indexes; it ends
  // once no field has the code.
  while (const customer_data::TSFeltObj* felt = ind.FindFelt(kode))
    for (std::int32_t i = 0; i < ind.Felter().Count(); ++i)
      if (ind.Felter().GetItem(i) == felt) {
        ind.Felter().Delete(i);
        break;
      }
}

}  // namespace quarel::conversion::testutil
