/*
 * Checks how part-year amounts become whole-year amounts: first the day and month counts, then the
 * rules that decide whether a field is scaled for a person, then the group formulas that convert
 * several fields and add them up. The code under test reads shared calculation areas, so the
 * fixture creates them before each test and frees them afterwards, and a test changes dates,
 * parameters or toggles there before it calls. In amount blocks, column 1 holds the part-year
 * value and column 2 the whole-year value.
 */
#include "customer_data/felt_katalog.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "base/dates.h"
#include "customer_data/skat_rec.h"
#include "customer_data/work_areas.h"

namespace quarel::customer_data {
namespace {

using base::DayNo;

DayNo D(int d, int m, int y) { return base::DMYToDayNo(d, m, y); }

// Both persons liable for the whole of 2014 with the calendar year as accounting year, nobody deceased.
class FeltKatalog : public ::testing::Test {
 protected:
  void SetUp() override {
    // The areas must exist first, since sd(), rec() and Param reach into them through Omraader().
    OpretBeregningsomraader();
    for (int p = 1; p <= 2; ++p) Periode(p, D(1, 1, 2014), D(31, 12, 2014));
    sd().SetRegnskPerFra(D(1, 1, 2014));
    sd().SetRegnskPerTil(D(31, 12, 2014));
    // The value 1 means that nobody is deceased; the estate tests set 2 for person 1.
    sd().SetDodPerson(1);
    sd().SetDodSkifte(1);
  }
  void TearDown() override { FrigivBeregningsomraader(); }

  static StamdataRecType& sd() { return Omraader().stamdata; }
  static SkatRecType& rec() { return Omraader().skatRec; }
  static void Periode(int p, DayNo start, DayNo slut) {
    sd().SetSkplStart(p, start);
    sd().SetSkplSlut(p, slut);
  }
  static void Param(std::size_t byte, std::uint8_t v) { Omraader().beregnParam.Set<std::uint8_t>(byte, v); }
  // Person p (3: both) is the deceased person of an undivided estate.
  static void UskiftetBoAfdoed(std::uint8_t p) {
    // The three parameters belong together: a death, an undivided estate and the person it
    // concerns. They switch that person from counting days to counting months.
    Param(beregn_param::kDoedsfald, 1);
    Param(beregn_param::kUskiftetBo, 1);
    Param(beregn_param::kAfdoedPerson, p);
  }
  // The whole-year value of field n for a part-year value, through a block with the other cells set.
  static double Helaar(std::uint16_t n, int p, double del) {
    // A local block keeps the record out of the calculation. The other cells and the word beside
    // the result get recognisable values, so each call also proves that only cell (p, 2) was
    // written.
    Blok48 lokal{};
    BeloebBlok b(lokal);
    b.SetBeloeb(p, 1, del);
    b.SetBeloeb(3 - p, 1, 7.0);
    b.SetBeloeb(3 - p, 2, 8.0);
    b.SetOrd(p, 2, 0xDEADBEEF);
    BeregnHelaarsBeloebFelt(n, b, sd(), p);
    EXPECT_EQ(b.Beloeb(p, 1), del);
    EXPECT_EQ(b.Beloeb(3 - p, 1), 7.0);
    EXPECT_EQ(b.Beloeb(3 - p, 2), 8.0);
    EXPECT_EQ(b.Ord(p, 2), 0xDEADBEEFu);
    return b.Beloeb(p, 2);
  }
};

TEST_F(FeltKatalog, SecondHalfOfTheYearScaledByDays) {
  Periode(1, D(1, 7, 2014), D(31, 12, 2014));
  // Both end dates count: July to December has 31 + 31 + 30 + 31 + 30 + 31 = 184 days.
  EXPECT_EQ(PeriodeDage(1, sd()), 184);
  EXPECT_TRUE(HarDelaarsPeriode(1, sd()));
  EXPECT_TRUE(ErHelaarsOmregning(1, sd()));
  EXPECT_FALSE(ErDelaarsBeregning(1, sd()));
  EXPECT_TRUE(ErDelaarsPerson(1, sd()));
  EXPECT_EQ(PeriodeDageVedOmregning(1, sd()), 184);
  EXPECT_DOUBLE_EQ(Helaar(200, 1, 10000.0), 19836.956521739130);  // 10,000 x 365 / 184, unrounded
  EXPECT_EQ(Helaar(203, 1, 10000.0), 10000.0);                     // never scaled
  // Limits cap the scaled value.
  EXPECT_DOUBLE_EQ(Helaar(429, 1, 10000.0), 19836.956521739130);
  // Scaling comes before the limit: 20,000 x 365 / 184 is about 39,674, which is then cut to
  // 25,500.
  EXPECT_EQ(Helaar(429, 1, 20000.0), 25500.0);

  EXPECT_EQ(PeriodeDage(2, sd()), 365);
  EXPECT_FALSE(ErDelaarsPerson(2, sd()));
}

TEST_F(FeltKatalog, PartYearAmountsKeptWithConversionCode1) {
  Periode(1, D(1, 7, 2014), D(31, 12, 2014));
  sd().SetOmregningP14(1, 1);
  EXPECT_TRUE(ErDelaarsBeregning(1, sd()));
  EXPECT_FALSE(ErHelaarsOmregning(1, sd()));
  EXPECT_EQ(PeriodeDageVedOmregning(1, sd()), 365);
  // Code 1 overrides the catalogue: field 200, which is otherwise scaled, keeps its value just
  // like 203, and so do the numbers 0 and 65535 at the ends of the range.
  for (std::uint16_t n : {200, 203, 214, 1202, 0, 65535}) {
    EXPECT_TRUE(ErFeltUdenOmregning(1, n)) << n;
    EXPECT_EQ(Helaar(n, 1, 1234.5), 1234.5) << n;
  }
}

TEST_F(FeltKatalog, WholeYearPersonOnlyMeetsTheLimits) {
  EXPECT_EQ(PeriodeDage(1, sd()), 365);
  EXPECT_FALSE(ErHelaarsOmregning(1, sd()));
  EXPECT_FALSE(ErDelaarsBeregning(1, sd()));
  EXPECT_EQ(Helaar(200, 1, 10000.0), 10000.0);
  EXPECT_EQ(Helaar(429, 1, 30000.0), 25500.0);
  EXPECT_EQ(Helaar(460, 1, 20000.0), 15000.0);  // never scaled, still limited
  EXPECT_EQ(Helaar(570, 2, 5000.0), 3000.0);
  // The limit only works upwards, so a negative amount passes even when its size exceeds 3,000.
  EXPECT_EQ(Helaar(570, 2, -5000.0), -5000.0);
  // The single-value form applies no limit.
  EXPECT_EQ(BeregnHelaarsVaerdiF(429, sd(), 1, 30000.0), 30000.0);
  double resultat = 0.0;
  BeregnHelaarsVaerdi(200, resultat, sd(), 1, 42.0);
  EXPECT_EQ(resultat, 42.0);
}

TEST_F(FeltKatalog, YearLimits) {
  struct Case {
    std::uint16_t n;
    double loft;
  };
  // The last three numbers have no limit of their own and answer 0.
  for (const Case& c : {Case{429, 25500}, Case{460, 15000}, Case{570, 3000}, Case{16007, 3000}, Case{16044, 3000},
                        Case{430, 0}, Case{0, 0}, Case{65535, 0}})
    EXPECT_EQ(HelaarsLoft(c.n), c.loft) << c.n;
}

TEST_F(FeltKatalog, ShiftedAccountingYear) {
  // Accounting year 1.7.2013 - 30.6.2014; liable 1.1.2014 - 31.3.2014: the period is counted from the
  // accounting year's start, 1.1.2014 to 1.10.2014.
  sd().SetRegnskPerFra(D(1, 7, 2013));
  sd().SetRegnskPerTil(D(30, 6, 2014));
  Periode(1, D(1, 1, 2014), D(31, 3, 2014));
  // The count equals 1.7.2013 to 31.3.2014 with both days included: 184 days in 2013 and 90 in
  // 2014. The liability period alone would give only 90.
  EXPECT_EQ(PeriodeDage(1, sd()), 274);

  // With an accounting year starting after the liability ends the count is 0, and so is the value.
  sd().SetRegnskPerFra(D(1, 7, 2014));
  sd().SetRegnskPerTil(D(30, 6, 2015));
  EXPECT_EQ(PeriodeDage(1, sd()), 0);
  EXPECT_TRUE(ErHelaarsOmregning(1, sd()));
  // A count of 0 must give the value 0 and not a division by zero.
  EXPECT_EQ(Helaar(200, 1, 500.0), 0.0);
}

TEST_F(FeltKatalog, MembershipPartOfTheYear) {
  sd().SetIndUdMeldtDato(1, D(1, 7, 2014));
  sd().SetMedlem(1, true);  // joined: 1.7. to the end of the accounting year
  // The date itself belongs to the period in both directions: 1.7. to 31.12. is 184 days and 1.1.
  // to 1.7. is 182. Together they make 366 because 1.7. is counted twice.
  EXPECT_EQ(DelperiodeDage(1, sd()), 184);
  sd().SetMedlem(1, false);  // left: from the start of the accounting year to 1.7.
  EXPECT_EQ(DelperiodeDage(1, sd()), 182);
}

TEST_F(FeltKatalog, DeceasedPersonOfAnUndividedEstateScaledByMonths) {
  UskiftetBoAfdoed(1);
  Periode(1, D(1, 1, 2014), D(30, 6, 2014));
  sd().SetOmregningP14(1, 1);  // no effect on the deceased person
  EXPECT_TRUE(ErMaanedsRegel(1));
  EXPECT_FALSE(ErMaanedsRegel(2));
  EXPECT_EQ(PeriodeMaaneder(1, sd()), 6);
  EXPECT_TRUE(ErHelaarsOmregning(1, sd()));
  EXPECT_FALSE(ErDelaarsBeregning(1, sd()));
  // By days the result would have been 6,000 x 365 / 181, about 12,099.
  EXPECT_EQ(Helaar(200, 1, 6000.0), 12000.0);  // 6,000 x 12 / 6, not by the 181 days

  // An accounting year not starting in January counts the months from its start.
  sd().SetRegnskPerFra(D(1, 7, 2013));
  // July 2013 to June 2014 is 12 months, although the liability itself only covers six of them.
  EXPECT_EQ(PeriodeMaaneder(1, sd()), 12);
  Periode(2, D(1, 3, 2014), D(31, 12, 2014));
  // Here the liability starts in March and not on 1 January, and the count is March to December,
  // without the months back to July 2013.
  EXPECT_EQ(PeriodeMaaneder(2, sd()), 10);

  // No whole month: the whole-year value is 0.
  sd().SetRegnskPerFra(D(1, 1, 2014));
  Periode(1, D(15, 6, 2014), D(30, 6, 2014));
  EXPECT_EQ(PeriodeMaaneder(1, sd()), 0);
  EXPECT_EQ(Helaar(200, 1, 6000.0), 0.0);
}

TEST_F(FeltKatalog, DeceasedPersonOfADividedEstateKeepsPartYearValues) {
  sd().SetDodPerson(2);  // person 1
  sd().SetDodSkifte(1);
  Periode(1, D(1, 1, 2014), D(30, 6, 2014));
  EXPECT_TRUE(ErHelaarsOmregning(1, sd()));
  // The person counts as converted to a whole year, yet the amount stays as it is: the rule for
  // the divided estate is applied per value, not by ErHelaarsOmregning.
  EXPECT_EQ(Helaar(200, 1, 6000.0), 6000.0);
  EXPECT_TRUE(PersonAfdoedSkiftetBo(1));

  // With first argument 2 the answer is true where the part-year value is kept: for person 1
  // because of the estate, for field 203 because it is never scaled. With 1 it is true for person
  // 2's field 200, which is open to conversion; 0 and 3 give false here.
  EXPECT_TRUE(SkalOmregnes(2, 1, 200));
  EXPECT_FALSE(SkalOmregnes(2, 2, 200));
  EXPECT_TRUE(SkalOmregnes(2, 2, 203));
  EXPECT_TRUE(SkalOmregnes(1, 2, 200));
  EXPECT_FALSE(SkalOmregnes(0, 1, 203));
  EXPECT_FALSE(SkalOmregnes(3, 1, 203));
}

TEST_F(FeltKatalog, TheBusinessBuildConvertsTheDeceasedPersonOfADividedEstate) {
  sd().SetDodPerson(2);  // person 1
  sd().SetDodSkifte(1);
  Periode(1, D(1, 1, 2014), D(29, 6, 2014));  // 180 days
  EXPECT_EQ(Helaar(200, 1, 1800.0), 1800.0);
  EXPECT_TRUE(SkalOmregnes(2, 1, 200));

  // The build is read from the shared areas at each call, so the same data now gives 1,800 x 365 /
  // 180 = 3,650 instead of 1,800.
  Omraader().Udgave = BeregningsUdgave::Virksomhedsmodul();
  EXPECT_DOUBLE_EQ(Helaar(200, 1, 1800.0), 1800.0 * 365 / 180);
  EXPECT_FALSE(SkalOmregnes(2, 1, 200));
  // A field the catalogue keeps unconverted stays so.
  EXPECT_EQ(Helaar(203, 1, 1800.0), 1800.0);
}

TEST_F(FeltKatalog, FieldListsOfTheCatalogue) {
  Periode(1, D(1, 7, 2014), D(31, 12, 2014));
  Periode(2, D(1, 7, 2014), D(31, 12, 2014));
  for (std::uint16_t n : {148, 205, 206, 1202, 9358, 16171, 4639})
    EXPECT_TRUE(ErFeltUdenOmregning(1, n)) << n;
  // Several of these sit right beside listed numbers, such as 204 before 205, 16172 after 16171
  // and 1201 before 1202, so a range drawn too wide would show.
  for (std::uint16_t n : {0, 65535, 200, 204, 213, 214, 16172, 1201})
    EXPECT_FALSE(ErFeltUdenOmregning(1, n)) << n;

  // Field 214 is scaled for a living person but not for the deceased person of an undivided estate;
  // field 213 keeps its value then only under the business schemes 2 and 3 of toggle 0184.
  UskiftetBoAfdoed(1);
  EXPECT_TRUE(ErFeltUdenOmregning(1, 214));
  EXPECT_TRUE(ErFeltUdenOmregning(1, 16092));
  EXPECT_FALSE(ErFeltUdenOmregning(2, 214));
  struct Case {
    std::uint8_t ordning;
    bool uden;
  };
  // The toggle is read per call, so each scheme can be tried on the same record.
  for (const Case& c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{3, true}, Case{4, false}}) {
    rec().SetToggle("0184", 1, c.ordning);
    EXPECT_EQ(ErFeltUdenOmregning(1, 213), c.uden) << int(c.ordning);
    EXPECT_EQ(ErFeltUdenOmregning(1, 16046), c.uden) << int(c.ordning);
  }
  // Scheme 2 alone is not enough while person 2 is alive. The setting is also needed further down,
  // where person 2 becomes deceased and field 213 then keeps its value.
  rec().SetToggle("0184", 2, 2);
  EXPECT_FALSE(ErFeltUdenOmregning(2, 213));

  // Both persons deceased.
  UskiftetBoAfdoed(3);
  EXPECT_TRUE(ErFeltUdenOmregning(2, 214));
  EXPECT_TRUE(ErFeltUdenOmregning(2, 213));
}

TEST_F(FeltKatalog, LimitedTaxLiability) {
  Param(beregn_param::kBegrSkattepligt, 1);
  Periode(1, D(1, 7, 2014), D(31, 12, 2014));
  // For limited liability this mark decides on conversion. Once it is off, neither the whole-year
  // nor the part-year test holds, even with conversion code 1, and field 200 keeps its amount.
  sd().SetBegrDelAarOmregning(1, true);
  EXPECT_TRUE(ErHelaarsOmregning(1, sd()));
  EXPECT_FALSE(ErFeltUdenOmregning(1, 200));
  EXPECT_DOUBLE_EQ(Helaar(200, 1, 10000.0), 19836.956521739130);

  sd().SetBegrDelAarOmregning(1, false);
  sd().SetOmregningP14(1, 1);
  EXPECT_FALSE(ErHelaarsOmregning(1, sd()));
  EXPECT_FALSE(ErDelaarsBeregning(1, sd()));
  EXPECT_TRUE(ErFeltUdenOmregning(1, 200));
  EXPECT_EQ(Helaar(200, 1, 10000.0), 10000.0);
}

TEST_F(FeltKatalog, ScalingArithmetic) {
  EXPECT_EQ(OmregnTilHeltAarDage(0, 0.0, 5.0), 0.0);
  // The second argument is a part that is not scaled: 100 + (200 - 100) x 365 / 73 = 600. By
  // months the last case is 1 + (2 - 1) x 12 / 3 = 5.
  EXPECT_EQ(OmregnTilHeltAarDage(73, 100.0, 200.0), 600.0);
  EXPECT_EQ(OmregnTilHeltAarDage(365, 0.0, -12.5), -12.5);
  EXPECT_EQ(OmregnTilHeltAarMaaneder(0, 0.0, 7.0), 0.0);
  EXPECT_EQ(OmregnTilHeltAarMaaneder(6, 0.0, 6000.0), 12000.0);
  EXPECT_EQ(OmregnTilHeltAarMaaneder(3, 1.0, 2.0), 5.0);
}

TEST_F(FeltKatalog, BlockOfFourDoubles) {
  Periode(2, D(1, 7, 2014), D(31, 12, 2014));
  Blok32 blok{};
  // The block has no words, just four little-endian doubles: person 1 at offsets 0 and 8, person 2
  // at 16 and 24. The result belongs at 24: 1,840 x 365 / 184 = 3,650.
  auto put = [&](std::size_t off, double v) { StoreLE<double>(&blok[off], v); };
  put(0, 1.0);
  put(8, 2.0);
  put(16, 1840.0);
  put(24, 0.0);
  BeregnHelaarsBeloebFelt32(200, blok, sd(), 2);
  EXPECT_EQ(LoadLE<double>(&blok[24]), 3650.0);
  EXPECT_EQ(LoadLE<double>(&blok[0]), 1.0);
  EXPECT_EQ(LoadLE<double>(&blok[8]), 2.0);
  EXPECT_EQ(LoadLE<double>(&blok[16]), 1840.0);
}

// Group formulas for person 1, liable 184 days of 2014, so that a scaled part of 184 x k is 365 x k.
class Gruppeformler : public FeltKatalog {
 protected:
  void SetUp() override {
    // The base set-up has to run first, because it creates the areas and would otherwise overwrite
    // the shorter period with the whole year.
    FeltKatalog::SetUp();
    Periode(1, D(1, 7, 2014), D(31, 12, 2014));
  }
  // Del writes the part-year cell and Hel reads the whole-year cell of the same field for person
  // 1, so a test sets input with one and checks output with the other.
  static void Del(const char* kode, double v) { rec().SetBeloeb(kode, 1, 1, v); }
  static double Hel(const char* kode) { return rec().Beloeb(kode, 1, 2); }
  static BeloebBlok S(std::size_t n) { return Omraader().SummerBlok(n); }
};

TEST_F(Gruppeformler, SubFieldsConvertedAndSummed) {
  struct Led {
    const char* kode;
    bool skaleres;  // not in the list of fields never scaled
  };
  // The total is the sum of a and b only; a middle field such as 3207 is converted but left out.
  // For 1207 the inputs 184, 368 and 552 become 365, 730 and 552, and the total is 365 + 552 =
  // 917.
  struct Case {
    std::function<void(int)> formel;
    std::vector<Led> led;
    const char *total, *a, *b;
  };
  const std::vector<Case> cases = {
      {OmregnFelter2207, {{"2207", true}, {"3207", true}, {"4207", false}}, "1207", "2207", "4207"},
      {OmregnFelter2210, {{"2210", true}, {"3210", true}, {"4210", false}}, "1210", "2210", "4210"},
      {OmregnFelter2311, {{"2311", true}, {"3311", true}, {"4311", false}}, "1311", "2311", "4311"},
      {OmregnFelter1243, {{"1243", false}, {"4243", false}}, "0243", "1243", "4243"},
      {OmregnFelter1260, {{"1260", false}, {"4260", false}}, "0260", "1260", "4260"},
      {OmregnFelter4272, {{"5272", true}, {"4272", false}}, "0272", "5272", "4272"},
      {OmregnFelter4281, {{"5281", true}, {"4281", true}}, "0281", "5281", "4281"},
      {OmregnFelter4294, {{"5294", true}, {"4294", true}}, "0294", "5294", "4294"},
      {OmregnFelter4282, {{"5282", true}, {"4282", true}}, "0282", "5282", "4282"},
      {OmregnFelter4286, {{"5286", true}, {"4286", true}}, "0286", "5286", "4286"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    // The cases share one record, so amounts from the previous case must go first.
    rec().Clear();
    // Different multiples of 184 give each sub-field its own result, so a mix-up between them
    // shows.
    for (std::size_t i = 0; i < c.led.size(); ++i) Del(c.led[i].kode, 184.0 * static_cast<double>(i + 1));
    // The other cells and a word of the total's block are filled beforehand, because the formula
    // may only write the whole-year cell of person 1.
    Del(c.total, 11.0);
    rec().SetBeloeb(c.total, 2, 2, 22.0);
    rec().SetOrd(SkatRecType::BeloebBlokAf(c.total), 1, 2, 5);
    c.formel(1);
    for (std::size_t i = 0; i < c.led.size(); ++i)
      EXPECT_EQ(Hel(c.led[i].kode), (c.led[i].skaleres ? 365.0 : 184.0) * static_cast<double>(i + 1)) << c.led[i].kode;
    EXPECT_EQ(Hel(c.total), Hel(c.a) + Hel(c.b));
    EXPECT_EQ(rec().Beloeb(c.total, 1, 1), 11.0);
    EXPECT_EQ(rec().Beloeb(c.total, 2, 2), 22.0);
    EXPECT_EQ(rec().Ord(SkatRecType::BeloebBlokAf(c.total), 1, 2), 5u);
  }
}

TEST_F(Gruppeformler, WagesWithoutLines) {
  Del("1202", 1840.0);  // never scaled
  Del("2201", 18400.0);
  Del("3201", 184.0);
  Del("4201", 920.0);  // never scaled
  // The second argument is the number of lines. With 0 the sub-fields are calculated here; field
  // 3201 is converted too but does not enter 1201.
  OmregnFelter1201(1, 0, 0.08);
  // R = 0.08 x 1,840 = 147.2; 2201 less (1,840 - 147.2) is scaled: 16,707.2 x 365 / 184 = 33,142.
  EXPECT_EQ(Hel("1202"), 1840.0);
  EXPECT_NEAR(Hel("2201"), 1692.8 + 33142.0, 1e-9);
  EXPECT_EQ(Hel("3201"), 365.0);
  EXPECT_EQ(Hel("4201"), 920.0);
  EXPECT_NEAR(Hel("1201"), 1692.8 + 33142.0 + 920.0, 1e-9);
  EXPECT_EQ(rec().Beloeb("2201", 1, 1), 18400.0);
}

TEST_F(Gruppeformler, WagesWithLinesKeepTheirSubFields) {
  Del("1202", 1840.0);
  // With lines present, the whole-year cells are input and not output, so they are set directly.
  // The formula then carries over 1202 and adds 7,000 + 900.
  rec().SetBeloeb("2201", 1, 2, 7000.0);
  rec().SetBeloeb("3201", 1, 2, 3.0);
  rec().SetBeloeb("4201", 1, 2, 900.0);
  OmregnFelter1201(1, 3, 0.08);
  EXPECT_EQ(Hel("1202"), 1840.0);
  EXPECT_EQ(Hel("2201"), 7000.0);
  EXPECT_EQ(Hel("3201"), 3.0);
  EXPECT_EQ(Hel("1201"), 7900.0);
}

TEST_F(Gruppeformler, WagesOfTheDeceasedPersonOfAnUndividedEstate) {
  UskiftetBoAfdoed(1);
  Periode(1, D(1, 1, 2014), D(30, 6, 2014));  // 6 months
  Del("1202", 600.0);
  Del("2201", 6600.0);
  Del("3201", 60.0);
  Del("4201", 300.0);
  // The count of 3 lines does not protect the sub-fields here: under the month rule they are
  // recalculated from the part-year cells anyway.
  OmregnFelter1201(1, 3, 0.08);
  // 2201 less 1202 by months: 6,000 x 12 / 6, plus 600.
  EXPECT_EQ(Hel("2201"), 12600.0);
  EXPECT_EQ(Hel("3201"), 120.0);
  EXPECT_EQ(Hel("4201"), 300.0);
  EXPECT_EQ(Hel("1201"), 12900.0);

  rec().Clear();
  Del("1202", 600.0);
  Del("2201", 6600.0);
  // If the rate applied, only 600 - 48 = 552 would be held back from scaling and the result would
  // be 6,048 x 2 + 552 = 12,648.
  OmregnFelter1201UdenLinjer(1, 0.08);  // no rate share under the month rule
  EXPECT_EQ(Hel("2201"), 12600.0);
}

TEST_F(Gruppeformler, DerivedWagesFromTheSums) {
  Del("1164", 920.0);
  S(246).SetBeloeb(1, 1, 184.0);
  // Sum 247 gets the rest, 920 - 184 = 736, which is scaled to 1,460; adding the unscaled 184
  // gives the new 1164 of 1,644.
  OmregnFelter2207Afledt(1);
  EXPECT_EQ(S(247).Beloeb(1, 1), 736.0);
  EXPECT_EQ(S(247).Beloeb(1, 2), 1460.0);  // by field 2207
  EXPECT_EQ(S(246).Beloeb(1, 2), 184.0);   // by field 4207, never scaled
  EXPECT_EQ(Hel("1164"), 1644.0);
}

TEST_F(Gruppeformler, Field2020WithTheSums) {
  Del("2020", 100.0);  // never scaled
  S(24).SetBeloeb(1, 1, 50.0);
  S(25).SetBeloeb(1, 1, 30.0);
  S(26).SetBeloeb(1, 1, 184.0);
  S(30).SetBeloeb(1, 1, 368.0);
  // Each sum follows its own rule: 24 and 25 keep their values, while 26 and 30 are scaled.
  OmregnFelter2020(1);
  EXPECT_EQ(Hel("2020"), 100.0);
  EXPECT_EQ(S(24).Beloeb(1, 2), 50.0);
  EXPECT_EQ(S(25).Beloeb(1, 2), 30.0);
  EXPECT_EQ(S(26).Beloeb(1, 2), 365.0);
  EXPECT_EQ(S(30).Beloeb(1, 2), 730.0);
  EXPECT_EQ(Hel("0221"), 365.0 - 100.0 + 30.0);
  // The 295 is the result for 0221 above. The outcome is -335, so a negative amount is kept and
  // not raised to 0.
  EXPECT_EQ(Hel("2001"), 295.0 - 730.0 + 100.0);
}

TEST_F(Gruppeformler, Fields5473And431) {
  Del("5473", 184.0);
  Del("6473", 7.25);
  OmregnFelt5473(1);
  EXPECT_EQ(Hel("5473"), 365.0);
  EXPECT_EQ(Hel("6473"), 7.25);
  // The total adds the scaled 5473 and the unscaled 6473: 365 + 7.25.
  EXPECT_EQ(Hel("7473"), 372.25);

  S(46).SetBeloeb(1, 1, 184.0);
  OmregnFelt431(1);
  EXPECT_EQ(S(46).Beloeb(1, 2), 365.0);
  // Persons are numbered from 1, and 0 is refused with an exception.
  EXPECT_THROW(OmregnFelt431(0), base::Exception);
}

}  // namespace
}  // namespace quarel::customer_data
