/*
 * Checks how a yes/no text from an import reaches the flat record or the master data, chosen by
 * the code given. Exactly "JA" sets a field and other text clears it, while an unknown code or
 * person changes neither record. The foreign-income record is passed as null throughout.
 */
#include "customer_data/ja_nej_felt.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarel::customer_data {
namespace {

TEST(SaetJaNejFelt, FlatRecordFieldsTakeOnlyJa) {
  // The import writes its codes without leading zeros, while the record's field codes have four
  // characters: "142" belongs to "0142".
  const struct {
    const char* kode;
    FeltKode felt;
  } koder[] = {{"142", "0142"},  {"155", "0155"},  {"343", "0343"},  {"2106", "2106"}, {"2107", "2107"},
               {"2108", "2108"}, {"2109", "2109"}, {"2113", "2113"}, {"2116", "2116"}, {"2117", "2117"}};
  for (const auto& k : koder) {
    SCOPED_TRACE(k.kode);
    auto skat = std::make_unique<SkatRecType>();
    auto stamdata = std::make_unique<StamdataRecType>();
    SaetJaNejFelt(k.kode, 2, 0, "JA", *skat, nullptr, *stamdata);
    EXPECT_EQ(skat->JaNej(k.felt, 2), 1);
    // Setting person 2 must not spill over to person 1.
    EXPECT_EQ(skat->JaNej(k.felt, 1), 0);
    for (const char* nej : {"NEJ", "Ja", " JA", "JA ", ""}) {
      // Set to yes again before each variant, so a 0 afterwards proves that the text cleared the
      // field and did not merely leave it alone.
      SaetJaNejFelt(k.kode, 2, 0, "JA", *skat, nullptr, *stamdata);
      SaetJaNejFelt(k.kode, 2, 0, nej, *skat, nullptr, *stamdata);
      EXPECT_EQ(skat->JaNej(k.felt, 2), 0) << '"' << nej << '"';
    }
  }
}

// There is one flag, not one for each person: the "NEJ" given with person 2 clears what the "JA"
// given with person 1 had set.
TEST(SaetJaNejFelt, SameAddressFlagOfTheMasterData) {
  auto skat = std::make_unique<SkatRecType>();
  auto stamdata = std::make_unique<StamdataRecType>();
  SaetJaNejFelt("SAMMEADRESSE", 1, 0, "JA", *skat, nullptr, *stamdata);
  EXPECT_TRUE(stamdata->SammeAdrSom1());
  SaetJaNejFelt("SAMMEADRESSE", 2, 0, "NEJ", *skat, nullptr, *stamdata);
  EXPECT_FALSE(stamdata->SammeAdrSom1());
}

TEST(SaetJaNejFelt, OtherCodesPersonsAndForeignEntriesChangeNothing) {
  auto skat = std::make_unique<SkatRecType>();
  auto stamdata = std::make_unique<StamdataRecType>();
  // Copies of the untouched records. The cases share one pair of records without a reset, so a
  // change made by one case would also fail those after it.
  const auto skatFoer = std::make_unique<SkatRecType>(*skat);
  const auto stamdataFoer = std::make_unique<StamdataRecType>(*stamdata);
  const struct {
    const char* kode;
    std::uint8_t person, indgang;
  } tilfaelde[] = {
      {"0142", 1, 0},  {"2102", 1, 0},  {"sammeadresse", 1, 0}, {"", 1, 0},  // not codes of the import
      {"142", 0, 0},   {"142", 3, 0},                                        // no such person
      {"16106", 1, 1}, {"16107", 2, 4}, {"14008", 1, 19},                    // no foreign-income record given
  };
  for (const auto& t : tilfaelde) {
    SCOPED_TRACE(testing::Message() << t.kode << " " << int(t.person) << " " << int(t.indgang));
    SaetJaNejFelt(t.kode, t.person, t.indgang, "JA", *skat, nullptr, *stamdata);
    EXPECT_TRUE(*skat == *skatFoer);
    EXPECT_TRUE(*stamdata == *stamdataFoer);
  }
}

}  // namespace
}  // namespace quarel::customer_data
