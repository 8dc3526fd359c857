/*
 * Checks the return object: the fields it starts with, look-up by code, storing and loading, the
 * fields added to older returns, resetting, clearing and cloning. The expected fields come from
 * text tables that Parse turns into codes and kinds; Held and Klasse turn these into the stored
 * code and the class name. Amounts are held scrambled, so the tests compare their bits or undo the
 * scramble first. Tests that load a stored return keep a BlokVersion object alive around the work,
 * because the fields gained on loading depend on the block version.
 */
#include "customer_data/sind_obj.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <sstream>

#include "customer_data/beloeb_blok.h"
#include "customer_data/skattekort_noter.h"
#include "skat_test_util.h"

namespace quarel::customer_data {
namespace {

using namespace testutil;

constexpr base::DayNo k1Jan2014 = 41638;  // days from 1 January 1900

// A scrambled amount may happen to be a NaN, which is not equal to itself, and 0.0 equals -0.0, so
// doubles are compared by their bits.
std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// The field set of a new 2014 return as the tax authority's form lists it: a code, and after it
// the kind when it is not an amount (B yes/no, T toggle, Y small number, D date, S text).
constexpr const char* kFeltSaet =
    "0200 0201 1201 2201 3201 4201 5201 7201 8201 0202 5202 1202 0302 0303 0304 1304 2304 5304 0305 0306 0307 0206 "
    "0207 1207 2207 3207 4207 5207 0203 6204 7204 0205 0309 0310 0209 0210 1210 2210 3210 4210 5210 7210 9210 0311 "
    "1311 2311 3311 4311 5311 0312 0211 0212 0213 0214 0315 0316 0216 0217 0218 0221 1221 0226 0317 0318 0228 0229 "
    "0230 0241 0227 1230 0233 0235 0236 0237 1247 0238 0239 0246 0247 0249 0250 0254 0256 0257 0258 0259 0260 1260 "
    "4260 7260 0261 4261 5261 0266 4266 5266 0267 0268 0272 4272 5272 0273 4273 5273 0274 0275 0269 0270 0276 0277 "
    "0278 0280 0281 4281 5281 0283 0285 0287 4287 5287 0289 0290 0291 0292 0293 0294 4294 5294 0295 0296 0297 0298 "
    "0299 4299 5299 0327 0328 0341 0342 0344 0353 1358 2358 3358 4358 5358 9358 0360 0361 0364 0365 0411 0412 1412 "
    "0413 0414 0415 0416 0417 0418 0419 0425 0426 0427 0431 0432 0434 0435 0436 0438 0439 1439 2439 3439 0440 0445 "
    "0447 0448 0449 0450 0451 0452 0453 0454 0455 0459 0460 0465 0467 0472 0473 5473 6473 7473 0477 0481 0483 0485 "
    "1485 0488 0489 0493 0495 0496 0501 1501 0502 0530 0533 0531 0532 0537 0538 0539 0540 0551 0552 0553 0559 0563 "
    "0570 0586 0593 0598 0624 0628 0629 0638 1638 2638 3638 4638 5638 0698 0717 0718 0720 0754 0874 0917 0918 1001 "
    "1003 1004 1005 1009 1010 1011 1020 1021 1044 1045 1054 1055 1064 1065 1084 1085 1101 1102 1103 1104 1105 1106 "
    "1107 1109 1110 1111 1112 1113 1115 1116 1117 1118 1119 1127 1128 1130 1131 1133 1134 1172 2001 2003 2004 2005 "
    "2007 2020 2021 2022 2082 2083 2084 2085 2088 9101 9107 9110 9111 9172 0001 0011 0012 0013 0021 0022 0023 0031 "
    "0032 0033 0041 0042 0043 0051 0101 0102 0103 0104 0105 0106 0107 0108 0121 3490 3004 0919 0142 B, 0343 B, "
    "2101 B, 2102 B, 2106 B, 2107 B, 2108 B, 2109 B, 2110 B, T201 B, T207 B, T311 B, T638 B, T210 B, 0061 B, 0184 "
    "T, 2901 T, 2902 T, 2903 T, 0340 Y, 0366 D, 0923 9301 9307 9310 9311 9372 1357 2357 3357 4357 5357 9357 2113 "
    "B, 0253 7266 8266 6266 1012 1013 1014 1015 1016 0155 B, 0243 1243 4243 7243 7256 0546 0547 0568 0569 0741 "
    "0742 0743 0506 0507 0508 0595 1453 2453 0024 0519 0527 0525 0528 0526 0500 0520 0835 0505 1505 0071 2114 B, "
    "2116 B, 2117 B, 2119 B, 2120 B, 2121 B, 0208 0220 0422 0424 1208 1220 1341 2341 0469 0470 0474 0576 0584 0215 "
    "0271 4271 5271 0282 4282 5282 0286 4286 5286 0288 4288 5288 0849 1849 2849 3849 1890 2890 3890 0890 1891 2891 "
    "3891 0891 1892 2892 3892 0892 1893 2893 3893 0893 0895 0818 0819 0820 0821 9143 9160 9144 9161 0825 0931 0945 "
    "1006 1007 0355 0356 0352 0331 0232 1023 0475 1025 1026 0334 4334 5334 0335 0336 4336 5336 0337 0338 4338 5338 "
    "0339 4339 5339 0727 T, 1334 1335 1336 9334 9336 8334 8336 7336 6357 7357 8357 6358 7358 8358 1135 1136 1137 "
    "0429 8888 1019 0605 9000 9001 9002 9003 S, 9010 9011 9012 9013 S, 9020 9021 9022 9023 S, 9030 9031 9032 9033 "
    "S, 9040 9041 9042 9043 S, 1438 0234 0437 0330 0458 0456 1125 0320 1290 1295 0223 0225 0444 0308 0462 0491 "
    "0329 1329 2329 3329 9201 0346 0433 0460 0463 0543 6201 2416 2433 2458 2460 2546 2547 2821 2412 0782 T, 0464 "
    "0363 0347 0482 9411 9460 9485 8411 8460 8485 1782 B, 2782 0762 0769 2010 2100 2290 2470 1164 0497 0948 0960 "
    "2330 2331 4830 4831 4810 4811 1948 Y, 2948 Y, 1960 Y.";

struct Felt {
  std::string kode;
  char art;  // 'A' amount
};

// Splits the table at white space and drops trailing commas and full stops. A word of one
// character is the kind of the code before it, so the text must begin with a code: "9003 S," gives
// 9003 of kind S, and a code with no letter stays an amount. The string pieces of the table are
// joined before this, so a line may break between a code and its letter.
std::vector<Felt> Parse(const std::string& tekst) {
  std::vector<Felt> felter;
  std::istringstream in(tekst);
  for (std::string ord; in >> ord;) {
    while (!ord.empty() && (ord.back() == ',' || ord.back() == '.')) ord.pop_back();
    if (ord.size() == 1)
      felter.back().art = ord[0];
    else
      felter.push_back({ord, 'A'});
  }
  return felter;
}

// Codes are held back to front, 0200 as 0020. Reversing twice gives the code back, so the same
// function also turns a held code into the natural one.
std::string Held(const std::string& kode) { return std::string(kode.rbegin(), kode.rend()); }

std::string Klasse(char art) {
  static const std::map<char, std::string> klasser = {{'A', "TSDoubFeltObj"}, {'B', "TSBoolFeltObj"},
                                                      {'T', "TSToggFeltObj"}, {'Y', "TSByteFeltObj"},
                                                      {'D', "TSDateFeltObj"}, {'S', "TSStrengFeltObj"}};
  return klasser.at(art);
}

// Every amount total of the field.
template <class F>
void ForHverTotal(TSDoubFeltObj& felt, F f) {
  // Runs over two persons and two parts, four totals for each field, and passes both numbers on to
  // f.
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 2; ++k) f(felt.GetSpcFelt(p, k), p, k);
}

// Field i of the new return must be entry i of the table, in code and in class, so a field cannot
// be moved or change its kind without the table following.
TEST(SIndObj, ANewReturnHoldsThe2014FieldSetInCreationOrder) {
  const std::vector<Felt> forventet = Parse(kFeltSaet);
  ASSERT_EQ(forventet.size(), 598u);
  const TSIndObj ind;
  ASSERT_EQ(ind.Felter().Count(), 598);
  std::map<char, int> antal;
  for (std::size_t i = 0; i < forventet.size(); ++i) {
    const TSFeltObj& felt = ind.Felt(static_cast<std::int32_t>(i));
    EXPECT_EQ(felt.GetKode(), Held(forventet[i].kode)) << "field " << i;
    EXPECT_EQ(felt.ClassNameStr(), Klasse(forventet[i].art)) << forventet[i].kode;
    ++antal[forventet[i].art];
  }
  // The counts add up to 598 and guard the table too: a lost letter would turn a field into an
  // amount and show up here.
  EXPECT_EQ(antal, (std::map<char, int>{{'A', 558}, {'B', 24}, {'T', 6}, {'Y', 4}, {'D', 1}, {'S', 5}}));
}

TEST(SIndObj, ANewReturnStartsWithScrambledZeroTotalsAndTheClassesInitialValues) {
  TSIndObj ind;
  // Multiplying by 0101010101010101h copies the scramble byte into all eight bytes; a byte of 12h
  // would give 1212121212121212h. The bits of 0.0 are all zero, so its scrambled form is the
  // pattern itself.
  EXPECT_EQ(Bits(ind.XorNul()), 0x0101010101010101ULL * kBeloebScrambleByte);
  for (std::int32_t i = 0; i < ind.Felter().Count(); ++i) {
    TSFeltObj& felt = ind.Felt(i);
    if (auto* beloeb = dynamic_cast<TSDoubFeltObj*>(&felt))
      ForHverTotal(*beloeb, [&](const TSSpcFeltObj& spc, int, int) {
        EXPECT_EQ(Bits(spc.GetTotal()), Bits(ind.XorNul())) << felt.GetKode();
        EXPECT_EQ(spc.Count(), 0);
      });
  }
  // These are raw start values and not the stored empty form that a reset writes: 0142 starts at
  // 0, which reads as yes, whereas a reset gives it 1, no.
  EXPECT_EQ(ind.FindFeltAs<TSBoolFeltObj>("0142")->GetValue(1), 0);
  EXPECT_EQ(ind.FindFeltAs<TSToggFeltObj>("0184")->GetValue(2), 0);
  EXPECT_EQ(ind.FindFeltAs<TSByteFeltObj>("0340")->GetValue(1), 0);
  EXPECT_EQ(ind.FindFeltAs<TSDateFeltObj>("0366")->GetValue(1), base::kNoDayNo);
  EXPECT_EQ(ind.FindFeltAs<TSStrengFeltObj>("9043")->GetValue(2), "");
  EXPECT_EQ(ind.Frivillige().GetSpcFelt(1).Count(), 0);
  EXPECT_EQ(ind.Frivillige().GetRenteSats(), 0.0);
}

// Look-ups take the code as it stands on the form, complete and with its case: 0020, the held form
// of 0200, finds nothing. ErBeloebFelt answers false both for a field of another kind and for a
// code that is not there.
TEST(SIndObj, FieldsAreFoundByTheirNaturalCodeExactly) {
  const TSIndObj ind;
  EXPECT_EQ(ind.FindFelt("0200"), &ind.Felt(0));
  EXPECT_EQ(ind.FindFelt("0020"), nullptr);
  EXPECT_EQ(ind.FindFelt("020"), nullptr);
  EXPECT_EQ(ind.FindFelt("t201"), nullptr);
  EXPECT_EQ(ind.FindFelt(""), nullptr);
  EXPECT_NE(ind.FindFeltAs<TSBoolFeltObj>("T201"), nullptr);
  EXPECT_NE(ind.FindFeltAs<TSStrengFeltObj>("9003"), nullptr);
  EXPECT_TRUE(ind.HarFelt("1960"));
  EXPECT_FALSE(ind.HarFelt("1961"));
  EXPECT_TRUE(ind.ErBeloebFelt("0200"));
  EXPECT_FALSE(ind.ErBeloebFelt("0142"));
  EXPECT_FALSE(ind.ErBeloebFelt("9999"));

  // "0460" stands twice; a look-up reaches the first.
  std::vector<std::int32_t> steder;
  for (std::int32_t i = 0; i < ind.Felter().Count(); ++i)
    if (ind.Felt(i).GetKode() == "0640") steder.push_back(i);
  ASSERT_EQ(steder.size(), 2u);
  EXPECT_EQ(ind.FindFelt("0460"), &ind.Felt(steder[0]));
}

// The index answers as the search of the list: the first field of a code, nothing for a code that is
// not there, codes of every length (up to eight bytes they are compared as numbers, longer as text),
// and fields added after the index was built.
TEST(SIndObj, TheFieldIndexFindsWhatTheListSearchFinds) {
  TSIndObj ind;
  // The ten-character code is added as an amount and then as a yes/no field, so the amount must be
  // the one found; 12345678 has exactly the eight bytes that are still compared as a number.
  ind.TilfoejBeloebFelt("ABCDEFGHIJ");
  ind.TilfoejBoolFelt("ABCDEFGHIJ");
  ind.TilfoejBeloebFelt("12345678");
  TSFeltIndeks indeks(ind);
  const char* koder[] = {"0200", "0020", "020", "t201", "", "T201", "9003", "1960", "1961", "0460", "0640",
                         "ABCDEFGHIJ", "ABCDEFGHIK", "12345678", "87654321", "123456789", "\xff\x01"};
  for (const char* kode : koder) EXPECT_EQ(indeks.Find(kode), ind.FindFelt(kode)) << kode;
  // Needed because the loop above would also pass if both searches found nothing.
  ASSERT_NE(indeks.Find("ABCDEFGHIJ"), nullptr);
  EXPECT_NE(indeks.FindAs<TSDoubFeltObj>("ABCDEFGHIJ"), nullptr);

  // Added afterwards: a new code is found, a second field of a known code leaves the first found.
  for (const char* kode : {"0200", "X1", "ABCDEFGHIJ", "LANGKODE1"}) indeks.Tilfoej(ind.TilfoejBoolFelt(kode));
  // LANGKODE1 has nine characters and so is compared as text, X1 as a number.
  for (const char* kode : {"0200", "X1", "ABCDEFGHIJ", "LANGKODE1"})
    EXPECT_EQ(indeks.Find(kode), ind.FindFelt(kode)) << kode;
  EXPECT_NE(indeks.FindAs<TSBoolFeltObj>("X1"), nullptr);
  // 0200 has a yes/no field too by now, but the amount field was there first.
  EXPECT_NE(indeks.FindAs<TSDoubFeltObj>("0200"), nullptr);
}

TEST(SIndObj, StoringAndLoadingKeepsEveryFieldAndTheVoluntaryPayments) {
  const BlokVersion version(103);
  TSIndObj ind;
  std::int32_t anden0460 = -1;
  // Searches from the end, so it stops at the second field with this code, which a look-up by code
  // does not reach.
  for (std::int32_t i = ind.Felter().Count() - 1; i >= 0 && anden0460 < 0; --i)
    if (ind.Felt(i).GetKode() == "0640") anden0460 = i;
  ind.Felter().ItemAs<TSDoubFeltObj>(anden0460).GetSpcFelt(2, 1).SetTotal(TSIndObj::XorBeloeb(460.0));
  ind.FindFeltAs<TSDoubFeltObj>("0200")->GetSpcFelt(1, 1).SetTotal(TSIndObj::XorBeloeb(350000.0));
  ind.FindFeltAs<TSBoolFeltObj>("T201")->SetValue(2, 0);
  ind.FindFeltAs<TSStrengFeltObj>("9013")->SetValue(1, "Udlandet");
  auto betaling = std::make_unique<TSSpcFrivilligIndbetalingAfRestskatObj>();
  betaling->Indbetaling = 5000.0;
  ind.Frivillige().GetSpcFelt(1).AddLine(std::move(betaling));
  ind.Frivillige().SetRenteSats(4.5);

  const std::string post = GemPost(ind);
  // The first 15 bytes are four 16-bit numbers, among them 598 for the field count and 9060 for
  // the class of the first field, and then the code 0200 back to front.
  EXPECT_EQ(post.substr(0, 15), LE16(9070) + LE16(105) + LE16(598) + LE16(9060) + TekstPost("0020"));
  PostLaeser laeser(post);
  const auto loaded = laeser.NextAs<TSIndObj>();
  EXPECT_EQ(laeser.stream().Remaining(), 0);
  EXPECT_EQ(loaded->Felter().Count(), 598);
  // Storing the loaded return again must give the same bytes, which covers the fields that are not
  // looked at one by one.
  EXPECT_EQ(GemPost(*loaded), post);
  EXPECT_EQ(TSIndObj::XorBeloeb(loaded->FindFeltAs<TSDoubFeltObj>("0200")->GetSpcFelt(1, 1).GetTotal()), 350000.0);
  EXPECT_EQ(TSIndObj::XorBeloeb(loaded->Felter().ItemAs<TSDoubFeltObj>(anden0460).GetSpcFelt(2, 1).GetTotal()), 460.0);
  EXPECT_EQ(loaded->FindFeltAs<TSStrengFeltObj>("9013")->GetValue(1), "Udlandet");
  EXPECT_EQ(loaded->Frivillige().GetSpcFelt(1).Count(), 1);
  EXPECT_EQ(loaded->Frivillige().GetRenteSats(), 4.5);
}

// A stored return holding field 0200 only, read under a block version.
std::unique_ptr<TSIndObj> LaesEnFelt(std::uint16_t blokVersion) {
  TSIndObj ind;
  while (ind.Felter().Count() > 1) ind.Felter().Delete(ind.Felter().Count() - 1);
  // The list was cut from its end, so field 0 with the code 0200 remains. The version must be in
  // force before the round trip, as it decides which fields are added on loading.
  const BlokVersion version(blokVersion);
  return Rundtur(ind);
}

// Each version brings just its own group and not those of later versions: a return under 100 gains
// 19 fields and ends with 20, one under 101 gains 1164 alone, and 99 and 103 add nothing.
TEST(SIndObj, AnOlderFieldListGainsTheFieldsOfItsVersionOnly) {
  const std::pair<std::uint16_t, const char*> grupper[] = {
      {100,
       "0347, 0482, 2119 B, 2120 B, 2121 B, 9411, 9460, 9485, 8411, 8460, 8485, 1782 B, 2782, 0762, 0769, "
       "2010, 2100, 2290, 2470"},
      {101, "1164"},
      {102, "0497, 0948, 0960, 2330, 2331, 4830, 4831, 4810, 4811, 1948 Y, 2948 Y, 1960 Y"},
      {103, ""},
      {99, ""},
  };
  for (const auto& [blokVersion, gruppe] : grupper) {
    SCOPED_TRACE(blokVersion);
    const auto ind = LaesEnFelt(blokVersion);
    const std::vector<Felt> nye = Parse(gruppe);
    ASSERT_EQ(ind->Felter().Count(), 1 + static_cast<std::int32_t>(nye.size()));
    EXPECT_EQ(ind->Felt(0).GetKode(), "0020");
    for (std::size_t i = 0; i < nye.size(); ++i) {
      TSFeltObj& felt = ind->Felt(static_cast<std::int32_t>(i + 1));
      EXPECT_EQ(felt.GetKode(), Held(nye[i].kode));
      EXPECT_EQ(felt.ClassNameStr(), Klasse(nye[i].art));
      if (auto* beloeb = dynamic_cast<TSDoubFeltObj*>(&felt))
        ForHverTotal(*beloeb,
                     [&](const TSSpcFeltObj& s, int, int) { EXPECT_EQ(Bits(s.GetTotal()), Bits(ind->XorNul())); });
      if (auto* ja = dynamic_cast<TSBoolFeltObj*>(&felt)) {
        // Gained yes/no fields hold the stored form of no, unlike the 0 that a new return starts
        // with.
        EXPECT_EQ(ja->GetValue(1), 1);  // no
        EXPECT_EQ(ja->GetValue(2), 1);
      }
      if (auto* tal = dynamic_cast<TSByteFeltObj*>(&felt)) {
        EXPECT_EQ(tal->GetValue(1), 255);  // 0
        EXPECT_EQ(tal->GetValue(2), 255);
      }
    }
  }
}

TEST(SIndObj, ABlockWithoutVoluntaryPaymentsLoadsWithAnEmptyObject) {
  const BlokVersion version(103);
  const std::string bem = GemPost(TSBemObj());
  // There are no fields and no voluntary payments here: the next record is already a TSBemObj. The
  // loader has to notice that and leave the record unread, which the last check shows by loading
  // it.
  PostLaeser laeser(LE16(9070) + LE16(105) + LE16(0) + bem);
  const auto ind = laeser.NextAs<TSIndObj>();
  EXPECT_EQ(ind->Felter().Count(), 0);
  EXPECT_FALSE(ind->HarFelt("0200"));
  EXPECT_EQ(ind->Frivillige().GetSpcFelt(2).Count(), 0);
  EXPECT_NE(laeser.NextAs<TSBemObj>(), nullptr);
}

TEST(SIndObj, ADamagedReturnFailsToLoad) {
  const BlokVersion version(103);
  const std::string frivillige = GemPost(TSFrivilligeIndbetalingerAfRestskatObj());
  struct Tilfaelde {
    const char* navn;
    std::string post;
  };
  // The posts break the record at different places: before the field list, inside it, right after
  // it, in the voluntary payments, and through a count of 30000 that the data cannot fill. A list
  // of 0 fields is valid in itself; the third post fails because the data ends there, whereas a
  // record of another class in that place is accepted.
  const Tilfaelde tilfaelde[] = {
      {"no field list", LE16(9070) + TekstPost("x") + frivillige},
      {"a text in the field list", LE16(9070) + LE16(105) + LE16(1) + TekstPost("x") + frivillige},
      {"cut off after the field list", LE16(9070) + LE16(105) + LE16(0)},
      {"a wrong record inside the voluntary payments",
       LE16(9070) + LE16(105) + LE16(0) + LE16(9067) + TekstPost("") + TekstPost("x")},
      {"a field list longer than the file", LE16(9070) + LE16(105) + LE16(30000) + frivillige},
  };
  for (const Tilfaelde& t : tilfaelde) {
    SCOPED_TRACE(t.navn);
    PostLaeser laeser(t.post);
    EXPECT_THROW(laeser.Next(), base::EStrmDskError);
  }
}

TEST(SIndObj, TheScrambleGivesBackEveryValueBitForBit) {
  const double vaerdier[] = {0.0,
                             -0.0,
                             1234.5,
                             -1e300,
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
  // The scramble is an exclusive or with a fixed pattern, so applying it twice gives the value
  // back. Comparing bits lets the loop include NaN and tell -0.0 from 0.0.
  for (double x : vaerdier) {
    const double held = TSIndObj::XorBeloeb(x);
    EXPECT_EQ(Bits(held), Bits(x) ^ (0x0101010101010101ULL * kBeloebScrambleByte)) << x;
    EXPECT_EQ(Bits(TSIndObj::XorBeloeb(held)), Bits(x)) << x;
  }
}

// A return in which every value of both persons is set to something that is not empty.
std::unique_ptr<TSIndObj> Udfyldt() {
  auto ind = std::make_unique<TSIndObj>();
  // Adds three fields that a new return does not have in this kind, because the reset test expects
  // values for them; 0341 is already there as an amount. The list then has 601 fields.
  OpretBoolFelt(ind->Felter(), "T211");
  OpretBoolFelt(ind->Felter(), "0176");
  OpretByteFelt(ind->Felter(), "0341");
  const double held7 = TSIndObj::XorBeloeb(7.0);
  for (std::int32_t i = 0; i < ind->Felter().Count(); ++i) {
    TSFeltObj& felt = ind->Felt(i);
    for (int p = 1; p <= 2; ++p) {
      if (auto* b = dynamic_cast<TSDoubFeltObj*>(&felt)) {
        ForHverTotal(*b, [&](TSSpcFeltObj& s, int, int) {
          s.SetTotal(held7);
          // ForHverTotal covers both persons by itself and is called once for each p, so this
          // check keeps every total at one line, the count the later tests expect.
          if (s.Count() == 0) s.AddLine(std::make_unique<TSSpcLineObj>());
        });
      } else if (auto* ja = dynamic_cast<TSBoolFeltObj*>(&felt)) {
        ja->SetValue(p, 1);
      } else if (auto* t = dynamic_cast<TSToggFeltObj*>(&felt)) {
        t->SetValue(p, 100);
      } else if (auto* y = dynamic_cast<TSByteFeltObj*>(&felt)) {
        y->SetValue(p, 100);
      } else if (auto* d = dynamic_cast<TSDateFeltObj*>(&felt)) {
        d->SetValue(p, 5000);
      } else if (auto* s = dynamic_cast<TSStrengFeltObj*>(&felt)) {
        s->SetValue(p, "t");
      }
    }
  }
  // The voluntary payments lie outside the field list, so the loop above does not reach them.
  for (int p = 1; p <= 2; ++p) {
    ind->Frivillige().GetSpcFelt(p).AddLine(std::make_unique<TSSpcFrivilligIndbetalingAfRestskatObj>());
    ind->Frivillige().GetEkstraListe(p).AddLine(std::make_unique<TSSpcLineObj>());
  }
  return ind;
}

// NulstilFelter takes a person and a part. Of the four totals of an amount just the one for that
// person and part is emptied, along with its lines; the other kinds are not divided into parts, so
// the person's value is reset.
TEST(SIndObj, ResettingAPersonAndPartWritesTheStoredEmptyFormAndTheDefaults) {
  const auto ind = Udfyldt();
  ind->NulstilFelter(2, 2);

  const double held7 = TSIndObj::XorBeloeb(7.0);
  // The held value of person 2 that each field ends with (person 1 keeps the value it had).
  const std::map<std::string, int> forventet = {
      {"T201", 0},   {"T207", 0},   {"T211", 0},   {"T210", 0}, {"0176", 0},  // yes
      {"0184", 252}, {"2902", 254},                  // 3 and 1, the values the flat record's reset gives
      {"0142", 1},   {"T311", 1},                    // no
      {"2901", 255}, {"0727", 255}, {"0341", 255}, {"0340", 255}, {"1948", 255}, {"2948", 255},
      {"1960", 255},  // 0
  };
  for (std::int32_t i = 0; i < ind->Felter().Count(); ++i) {
    TSFeltObj& felt = ind->Felt(i);
    const std::string kode = Held(felt.GetKode());
    SCOPED_TRACE(kode);
    if (auto* b = dynamic_cast<TSDoubFeltObj*>(&felt)) {
      ForHverTotal(*b, [&](const TSSpcFeltObj& s, int p, int k) {
        const bool nulstillet = p == 2 && k == 2;
        EXPECT_EQ(Bits(s.GetTotal()), Bits(nulstillet ? ind->XorNul() : held7));
        EXPECT_EQ(s.Count(), nulstillet ? 0 : 1);
      });
    } else if (auto* ja = dynamic_cast<TSBoolFeltObj*>(&felt)) {
      EXPECT_EQ(ja->GetValue(1), 1);
      // A yes/no field that the map leaves out must end as 1, no.
      EXPECT_EQ(ja->GetValue(2), forventet.count(kode) ? forventet.at(kode) : 1);
    } else if (auto* t = dynamic_cast<TSToggFeltObj*>(&felt)) {
      EXPECT_EQ(t->GetValue(1), 100);
      // Toggles are held as 255 less the value: 252 is 3 and 254 is 1. Codes not in the map end as
      // 255, that is 0.
      EXPECT_EQ(t->GetValue(2), forventet.count(kode) ? forventet.at(kode) : 255);
    } else if (auto* y = dynamic_cast<TSByteFeltObj*>(&felt)) {
      EXPECT_EQ(y->GetValue(1), 100);
      // There is no fallback here: each small-number field must be in the map, since at throws for
      // a code that is missing.
      EXPECT_EQ(y->GetValue(2), forventet.at(kode));
    } else if (auto* d = dynamic_cast<TSDateFeltObj*>(&felt)) {
      EXPECT_EQ(d->GetValue(1), 5000);
      // A reset date is 1 January 2014 and not the no-date value of a new return.
      EXPECT_EQ(d->GetValue(2), k1Jan2014);
    } else if (auto* s = dynamic_cast<TSStrengFeltObj*>(&felt)) {
      EXPECT_EQ(s->GetValue(1), "t");
      EXPECT_EQ(s->GetValue(2), "");
    }
  }
  // An entry whose code matches no field would never be used in the loop and would go unnoticed
  // without this.
  for (const auto& [kode, vaerdi] : forventet) EXPECT_TRUE(ind->HarFelt(kode)) << kode;
  // Part 2 leaves the voluntary payments alone; part 1 clears the person's.
  EXPECT_EQ(ind->Frivillige().GetSpcFelt(2).Count(), 1);
  EXPECT_EQ(ind->Frivillige().GetEkstraListe(2).Count(), 1);
  // Resets person 1 this time, so that the payments of person 2 can show that a reset stays with
  // its person.
  ind->NulstilFelter(1, 1);
  EXPECT_EQ(ind->Frivillige().GetSpcFelt(1).Count(), 0);
  EXPECT_EQ(ind->Frivillige().GetEkstraListe(1).Count(), 0);
  EXPECT_EQ(ind->Frivillige().GetSpcFelt(2).Count(), 1);
  const auto* felt0200 = ind->FindFeltAs<TSDoubFeltObj>("0200");
  EXPECT_EQ(Bits(felt0200->GetSpcFelt(1, 1).GetTotal()), Bits(ind->XorNul()));
  // Part 2 of person 1 was outside both resets and still holds 7.
  EXPECT_EQ(Bits(felt0200->GetSpcFelt(1, 2).GetTotal()), Bits(held7));
  EXPECT_EQ(ind->FindFeltAs<TSDateFeltObj>("0366")->GetValue(1), k1Jan2014);
}

TEST(SIndObj, ClearingAllLinesKeepsTheTotals) {
  const auto ind = Udfyldt();
  ind->ClearAllLines();
  const auto* felt = ind->FindFeltAs<TSDoubFeltObj>("1164");
  EXPECT_EQ(felt->GetSpcFelt(2, 1).Count(), 0);
  // Clearing the lines does not work the total out again, so it stays at 7 with no line left.
  EXPECT_EQ(TSIndObj::XorBeloeb(felt->GetSpcFelt(2, 1).GetTotal()), 7.0);
  // Outside the field list.
  EXPECT_EQ(ind->Frivillige().GetSpcFelt(1).Count(), 1);
}

TEST(SIndObj, AClonedReturnIsACompleteIndependentCopy) {
  const BlokVersion version(103);
  const auto ind = Udfyldt();
  auto kopi = base::CloneAs(*ind);
  EXPECT_EQ(GemPost(*kopi), GemPost(*ind));
  // Changes one value in the field list and one outside it, as both must be copied and not shared
  // with the original.
  kopi->FindFeltAs<TSStrengFeltObj>("9003")->SetValue(1, "kopi");
  kopi->Frivillige().SetRenteSats(9.0);
  EXPECT_EQ(ind->FindFeltAs<TSStrengFeltObj>("9003")->GetValue(1), "t");
  EXPECT_EQ(ind->Frivillige().GetRenteSats(), 0.0);

  std::ostringstream out;
  ind->WriteTxt(out, 0);
  const std::string start = "<TSIndObj:9070>\n<TObjList:<TSDoubFeltObj:9060>";
  EXPECT_EQ(out.str().substr(0, start.size()), start);
  // 601 is the 598 fields of a new return and the three that Udfyldt adds.
  EXPECT_NE(out.str().find("\nCOUNT=601\n     <TSDoubFeltObj:9060>\n"), std::string::npos);
}

}  // namespace
}  // namespace quarel::customer_data
