// The records of the block as the file format fixes them: offsets from the record layouts, checked
// against bytes placed by hand.

#include "business/virk_rec.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/dates.h"
#include "business/virk_modul.h"
#include "virk_test_util.h"

namespace quarel::business {
namespace {

// The type of the argument sets the number of bytes written, so an amount has to be given as
// 100.0; 100 would write a four-byte integer.
template <class T>
void put(std::uint8_t* p, T v) {
  std::memcpy(p, &v, sizeof v);
}

// Writes the length byte and the characters only; the rest of the field keeps the zeros of the
// expected record.
void putShort(std::uint8_t* p, const std::string& cp1252) {
  p[0] = static_cast<std::uint8_t>(cp1252.size());
  std::memcpy(p + 1, cp1252.data(), cp1252.size());
}

TEST(VirkRec, ANewBusinessHasItsDefaultsAndNothingElse) {
  customer_data::StamdataRecType stamdata;
  stamdata.SetNavn(1, std::string(30, 'N') + "0123456789");  // 40 characters
  stamdata.SetAdresse1(1, "Vejen 1");
  stamdata.SetAdresse2(1, "Byen");
  VirkRecType v;
  v.Bytes()[5000] = 0xAB;  // an unnamed byte from an earlier use of the record
  InitNyVirk(v, stamdata);

  // All 5,157 bytes are compared, so a byte not placed below must be zero, including the one set
  // to 0xAB above.
  std::array<std::uint8_t, 5157> forventet{};
  std::uint8_t* e = forventet.data();
  put(e + 45, 100.0);  // EjerAndel1
  e[53] = 1;           // Driftleder
  put(e + 63, 12.0);   // AntMdiAar
  e[72] = 1;           // AdskPriv
  e[81] = 1;           // Skema569
  putShort(e + 82, std::string(30, 'N') + "0123");  // EjerAdr1 cut to 34
  putShort(e + 117, "Vejen 1");
  putShort(e + 152, "Byen");
  putShort(e + 430, "00000000");  // SENr
  // The first three properties alone have these defaults, the first pair at 815 + 100 = 915 and
  // 916.
  for (int n = 0; n < 3; ++n) {
    e[815 + 142 * n + 100] = 1;  // VPrincip1
    e[815 + 142 * n + 101] = 1;  // VPrincip2
  }
  EXPECT_TRUE(std::equal(forventet.begin(), forventet.end(), v.Bytes().begin()));
}

TEST(VirkRec, FieldsLieWhereTheFileFormatHasThem) {
  VirkRecType v;
  // The last property is used because an error in the size of a property adds up nine times before
  // it. Its field 11 lies at 815 + 1,278 + 92 = 2,185.
  v.Ejendom(10)[EjdType::VEjd11] = 7.0;
  v[VirkRecType::S569ExAar][S569Type::SkatResultat10] = 8.0;
  v[VirkRecType::Land] = "Sverige";
  v[VirkRecType::LandId] = -3;
  double d = 0;
  std::memcpy(&d, v.Bytes().data() + 815 + 142 * 9 + 92, 8);
  EXPECT_EQ(d, 7.0);
  std::memcpy(&d, v.Bytes().data() + 3611 + 168, 8);
  EXPECT_EQ(d, 8.0);
  EXPECT_EQ(v.Bytes()[3549], 7);
  std::int32_t i = 0;
  std::memcpy(&i, v.Bytes().data() + 3590, 4);
  EXPECT_EQ(i, -3);
  EXPECT_THROW(v.Ejendom(11), base::Exception);

  VKundeType k;
  k.Person(2)[Persontype::UseVOiAar] = 3;
  k.Person(2)[Persontype::Resultat][ResultType::PiSikkerhedFra11Juni] = 5.0;
  k[VKundeType::Kommentar] = "Note";
  k.PrintBestValg(2, 10) = true;
  k.PrintVirkValg(20) = 9;
  EXPECT_EQ(k.Bytes()[6321], 3);
  std::memcpy(&d, k.Bytes().data() + 6321 + 3417 + 872, 8);
  EXPECT_EQ(d, 5.0);
  EXPECT_EQ(k.Bytes()[12546], 4);
  // Each person has ten slots counted from 1, so person 2's tenth lies at 12,580 + 10 + 9 =
  // 12,599, right before the first of the twenty slots from 12,600.
  EXPECT_EQ(k.Bytes()[12580 + 10 + 9], 1);
  EXPECT_EQ(k.Bytes()[12619], 9);
  EXPECT_THROW(k.Person(3), base::Exception);
}

class KundeRecord : public ::testing::Test {
 protected:
  VirkModul m;
  void SetUp() override { m.Operatoer = "ABCD"; }
};

TEST_F(KundeRecord, ANewCustomerRecord) {
  m.Data.KundeRec.Bytes()[12700] = 1;
  InitKundeRecord(m, true, "Jens Hansen");
  const VKundeType& k = m.Data.KundeRec;
  EXPECT_EQ(k[VKundeType::Version], 0);
  EXPECT_EQ(k[VKundeType::CurrUnikNr], 1);
  EXPECT_EQ(k.KundeNavnTekst(), "Jens Hansen");
  EXPECT_EQ(k[VKundeType::OprOpr], "ABC");
  EXPECT_EQ(k[VKundeType::RetOpr], "ABC");
  EXPECT_EQ(k[VKundeType::OprDato], base::TodayDayNo());
  for (int p = 1; p <= 2; ++p) {
    EXPECT_EQ(k.Person(p)[Persontype::UseVOiAar], 1);
    EXPECT_EQ(k.Person(p)[Persontype::UseVOExAar], 1);
    for (int n = 1; n <= 10; ++n) EXPECT_FALSE(k.PrintBestValg(p, n));
  }
  // Person 2 starts at 6321.
  EXPECT_EQ(k.Bytes()[6321], 1);
  for (int slot = 1; slot <= 20; ++slot) EXPECT_EQ(k.Bytes()[12600 + slot - 1], 2);
  EXPECT_EQ(k.Bytes()[12700], 0);
}

// The false asks for an update rather than a new record: the number 5 survives, while the name and
// both operator fields are replaced. Bytes 6 onward held the rest of the longer name and must be
// zero.
TEST_F(KundeRecord, ARenamedCustomerKeepsNoTailOfTheOldName) {
  InitKundeRecord(m, true, "Jensen Hansen");
  m.Data.KundeRec[VKundeType::CurrUnikNr] = 5;
  m.Operatoer = "XY";
  InitKundeRecord(m, false, "Jensen");
  const VKundeType& k = m.Data.KundeRec;
  EXPECT_EQ(k.KundeNavnTekst(), "Jensen");
  const auto navn = k[VKundeType::KundeNavn];
  EXPECT_TRUE(std::all_of(navn.begin() + 6, navn.end(), [](std::uint8_t b) { return b == 0; }));
  EXPECT_EQ(k[VKundeType::OprOpr], "XY");
  EXPECT_EQ(k[VKundeType::RetOpr], "XY");
  EXPECT_EQ(k[VKundeType::CurrUnikNr], 5);
}

// The name has 81 characters. The cut counts characters in their single-byte form, so æ still fits
// as the eightieth and only ø is lost.
TEST_F(KundeRecord, ANameOfMoreThanEightyCharactersFillsTheEighty) {
  InitKundeRecord(m, true, std::string(79, 'a') + "æø");
  const auto navn = m.Data.KundeRec[VKundeType::KundeNavn];
  EXPECT_EQ(navn[78], 'a');
  EXPECT_EQ(navn[79], 0xE6);
  EXPECT_EQ(m.Data.KundeRec[VKundeType::OprDato], base::TodayDayNo());  // the field after the name
  EXPECT_EQ(m.Data.KundeRec.KundeNavnTekst(), std::string(79, 'a') + "æ");
}

TEST_F(KundeRecord, InitPersonLeavesTheOtherPersonButItsCoWorkingSpouseAmount) {
  InitKundeRecord(m, true, "X");
  // p2 is a view into the record, not a copy; foer is what keeps the bytes as they were before
  // InitPerson.
  auto p2 = m.Data.KundeRec.Person(2).Bytes();
  for (std::size_t i = 0; i < p2.size(); ++i) p2[i] = static_cast<std::uint8_t>(i * 7 + 1);
  m.Person(1)[Persontype::AntalVirk] = 3;
  m.Data.KundeRec.PrintBestValg(1, 4) = true;
  const std::vector<std::uint8_t> foer(p2.begin(), p2.end());

  InitPerson(m, 1);
  std::vector<std::uint8_t> forventet = foer;
  // The eight bytes at 1,466 of person 2's part are the only ones that may change. The pattern
  // leaves none of them zero beforehand, so a missing reset would show.
  std::fill_n(forventet.begin() + 1442 + 24, 8, 0);  // OverDisp.VMedArb
  EXPECT_EQ(std::vector<std::uint8_t>(p2.begin(), p2.end()), forventet);
  EXPECT_EQ(m.Person(1)[Persontype::AntalVirk], 0);
  EXPECT_EQ(m.Person(1)[Persontype::UseVOiAar], 1);
  EXPECT_FALSE(m.Data.KundeRec.PrintBestValg(1, 4));
}

}  // namespace
}  // namespace quarel::business
