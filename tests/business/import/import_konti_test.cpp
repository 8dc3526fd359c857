// The account table of the business comma files.

#include "business/import/import_konti.h"

#include <gtest/gtest.h>

namespace quarel::business {
namespace {

// Person and property numbers are part of the text, so 7012 names person 2 and 9003 property 3.
// Numbers without an account, such as 7013, give an empty text and no error.
TEST(ImportKonti, TextsWithTheirGroupPrefixes) {
  const std::pair<int, std::string> tilfaelde[] = {
      {7012, "Person 2 VSO/KAO/PSL i året"},
      {9112, "Ejendom 2 - Ejd. værdi ved tidligere anvendelse af VSO"},
      {4025, "Gaver til kulturinstitutioner (indberettet til SKAT)"},
      {2100, "Virksomhedsskema Nettoomsætning"},
      {8091, "Person 1 Primo - Øvrige aktiver"},
      {9003, "Ejendom 3 - Ejendommens navn"},
      {5130, "Person 1´s ejerandel(ægtefælle ejer resten)"},
      {6350, "VSO Ultimo Finansielle aktiver"},
      {1010, ""},
      {9999, ""},
      {7013, ""},
      {9004, ""},
  };
  for (const auto& [konto, tekst] : tilfaelde) EXPECT_EQ(HentImportKontoTekst(konto), tekst) << konto;
}

// The group follows from the range alone, whether or not the account exists. 5000 to 5999 shares
// group 1 with 1000 to 1999, and anything outside 1000 to 9999 is 0.
TEST(ImportKonti, GroupsByAccountRange) {
  const std::pair<int, int> tilfaelde[] = {{999, 0},  {1000, 1}, {1999, 1}, {2000, 2}, {4999, 2},  {5000, 1}, {5999, 1},
                                           {6000, 3}, {7999, 4}, {8000, 5}, {9999, 6}, {10000, 0}, {-1, 0}};
  for (const auto& [konto, gruppe] : tilfaelde) EXPECT_EQ(KontoArt(konto), gruppe) << konto;
}

// Guards the table against rows lost or added unnoticed; a new account with a text means raising
// this number.
TEST(ImportKonti, ThereAre203Texts) {
  int antal = 0;
  for (int konto = 0; konto <= 9999; ++konto) antal += HentImportKontoTekst(konto).empty() ? 0 : 1;
  EXPECT_EQ(antal, 203);
}

// 8092 leads to the field that 8091 fills for person 1, with nr telling the persons apart. 1011
// lies in a valid range but has no row.
TEST(ImportKonti, FieldsOfPairsAndTheEmployersContribution) {
  const std::optional<KontoOpslag> kao = FindImportKonto(8092);
  ASSERT_TRUE(kao);
  EXPECT_EQ(kao->nr, 2);
  EXPECT_EQ(kao->raekke->felt.off, Inde(Persontype::Input, InputType::KAOGrPSpec10).off);
  const std::optional<KontoOpslag> kontingent = FindImportKonto(4020);
  ASSERT_TRUE(kontingent);
  EXPECT_EQ(kontingent->raekke->felt.off, Inde(VirkRecType::S569, S569Type::SkatResultat10).off);
  EXPECT_FALSE(FindImportKonto(1011));
}

}  // namespace
}  // namespace quarel::business
