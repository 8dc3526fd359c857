/*
 * Checks how a customer number becomes a file name, how names for earlier years are derived, and
 * how such files are found on disk. A name is a seven-character code and an extension made of the
 * year's last digit, a D and the løbenummer. Earlier years lie in folders named by year, so both
 * the folder and the digit must be stepped back together.
 */
#include "customer_data/kunde_filnavne.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "base/dates.h"
#include "support/temp_dir.h"

namespace quarel::customer_data {
namespace {

using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;

TEST(KundeFilnavne, CustomerCodeOfACustomerNumber) {
  // value >> 2 in six base-32 digits, then (value & 3) * 8 + digits - 4.
  // 0101704123: 1 January 1970 is day 25,567, so the packed CPR is 25567 * 65536 + 4123 = 1,675,563,035.
  const struct {
    std::string number;
    std::string code;
  } valid[] = {
      {"12345", "00030E9"},      // 12345 = 3086 * 4 + 1; 3086 = 3 * 32^2 + 0 * 32 + 14
      {"00001", "0000009"},      // leading zeros are digits of the number
      {"1234567", "009DD1R"},    // 1234567 = 308641 * 4 + 3
      {"999999999", "7EDCJVT"},  // the largest 9-digit number
      {"0101704123", "CFFH06U"},
      {"0101000000", "0000006"},  // day 0 and serial 0: the packed value 0
  };
  for (const auto& c : valid) {
    SCOPED_TRACE(c.number);
    // The last character holds the two low bits and the length of the number. For "00001" it is 1
    // * 8 + 5 - 4 = 9, for "0101000000" it is 0 * 8 + 10 - 4 = 6.
    EXPECT_EQ(KundeNrTilFilNavn(c.number), c.code);
    int digits = 0;
    // Going back restores the leading zeros, which is possible only because the code carries the
    // number of digits.
    EXPECT_EQ(base::KundeNrFraFilNavn(c.code, digits), c.number);
    EXPECT_EQ(digits, static_cast<int>(c.number.size()));
  }
  // Refused with an empty name: too short, zero, a letter, eleven digits, and ten digits whose
  // date does not exist, 31 February and month 13.
  for (const char* number : {"", "1234", "00000", "12a45", "12345678901", "3102701234", "0113701234"})
    EXPECT_EQ(KundeNrTilFilNavn(number), "") << number;
}

TEST(KundeFilnavne, NamesOfThisYearAndEarlierYears) {
  EXPECT_EQ(KundefilNavn("/data/2014", "CFFH06U", "4", 1), "/data/2014/CFFH06U.4D1");
  // The folder may end with a slash or not; the name gets exactly one.
  EXPECT_EQ(KundefilNavn("/data/2014/", "CFFH06U", "4", 9), "/data/2014/CFFH06U.4D9");
  EXPECT_EQ(TidligereAarsFilnavn("009DD1R", "/data", "4", 2014), "/data/2013/009DD1R.3D");
  // Digit 0 steps back to 9 as 2020 becomes 2019. These names end at the D, with no løbenummer.
  EXPECT_EQ(TidligereAarsFilnavn("009DD1R", "/data/", "0", 2020), "/data/2019/009DD1R.9D");
  EXPECT_EQ(AarsFilnavn("009DD1R", "/data", "4", 2014, 2012), "/data/2012/009DD1R.2D");
  EXPECT_EQ(AarsFilnavn("009DD1R", "/data", "1", 2011, 2008), "/data/2008/009DD1R.8D");
}

// Counting back goes round at ten: 1 less 3 gives 8, and ten steps from 9 give 9 again. Only the
// first character counts, so "45" is read as 4.
TEST(KundeFilnavne, YearDigitsWrap) {
  const struct {
    std::string digit;
    int count;
    int result;
  } cases[] = {{"4", 2, 2}, {"1", 3, 8}, {"0", 1, 9}, {"4", 0, 4}, {"45", 1, 3}, {"9", 10, 9}};
  for (const auto& c : cases) EXPECT_EQ(AarsCifferFor(c.digit, c.count), c.result) << c.digit << " " << c.count;
  EXPECT_EQ(ForrigeAarsCiffer("0"), 9);
  EXPECT_EQ(ForrigeAarsCiffer("4"), 3);
}

TEST(KundeFilnavne, EarlierYearFilesAreFoundByLoebenummer) {
  TempDir dir;
  ASSERT_EQ(::mkdir(dir.file("2013").c_str(), 0700), 0);
  ASSERT_EQ(::mkdir(dir.file("2012").c_str(), 0700), 0);
  EXPECT_FALSE(FindesTidligereAarsKundefil("009DD1R", dir.path(), "4", 2014));

  writeFileBytes(dir.file("2013/009DD1R.3D3"), "x");
  EXPECT_FALSE(FindesTidligereAarsKundefil("009DD1R", dir.path(), "4", 2014));  // only løbenummer 1 counts
  writeFileBytes(dir.file("2013/009DD1R.3D1"), "x");
  EXPECT_TRUE(FindesTidligereAarsKundefil("009DD1R", dir.path(), "4", 2014));
  ASSERT_EQ(::mkdir(dir.file("2013/009DD1R.3D2").c_str(), 0700), 0);  // a folder is no file

  // The list is added to, not replaced. The new names come in order of løbenummer although 3 was
  // written first, and the folder 3D2 is left out.
  std::vector<std::string> list = {"first"};
  ListTidligereAarsLoebenumre("009DD1R", dir.path(), "4", 2014, list);
  EXPECT_EQ(list, (std::vector<std::string>{"first", "009DD1R.3D1", "009DD1R.3D3"}));

  // Names are matched without regard to case, as on the files' home platform.
  writeFileBytes(dir.file("2012/009dd1r.2d1"), "x");
  EXPECT_TRUE(FindesAarsKundefil("009DD1R", dir.path(), "4", 2014, 2012));
  list.clear();
  ListAarsLoebenumre("009DD1R", dir.path(), "4", 2014, 2012, list);
  // The name is listed in capitals although the file on disk is in small letters.
  EXPECT_EQ(list, (std::vector<std::string>{"009DD1R.2D1"}));
  // The folder 2011 does not exist, which counts as no file and not as an error.
  EXPECT_FALSE(FindesAarsKundefil("009DD1R", dir.path(), "4", 2014, 2011));
}

}  // namespace
}  // namespace quarel::customer_data
