// Tax cards that take over on 1 July 2014, calculated from the customer's file and worked by hand from the
// public 2014 rules.
//
// Aarhus: municipal tax 24,40 %, no church tax; health contribution 5 % and bottom tax 6,83 %, so the
// proportional rate is 36,23 % and the card's percentage 37. Labour-market contribution 8 %; employment
// deduction 7,65 % of the pay and business profit before the contribution, at most 25.000; personal
// allowance 42.800 at each rate (2.923,24, 2.140 and 10.443,20); green check 1.300 less 7,5 % of the
// personal income above 369.400. Nobody here reaches the top tax (449.100).
//
// The card runs 184 days (1 July to 31 December), 6 months, 5 B-tax instalments. The tax to collect is the
// year's income tax, less what was paid (A-tax 0361, B-tax 0342, the green check), plus the contribution
// no payer withholds (that on business profit here). The income to come is the year's pay after the
// contribution less what was earned so far (0360) after it. Deduction = income to come - tax to collect /
// 36,23 %. The contribution that employers withheld so far (0341) changes nothing: it is out of the tax
// to collect with the year's whole contribution.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/dates.h"
#include "customer_data/skat_felter.h"
#include "program_miljoe.h"
#include "tax_calc/core/calc_driver.h"

namespace quarel::integration {
namespace {

namespace cd = customer_data;

struct KortPerson {
  double loen = 0, virk = 0;                            // fields 1201 and 2001 for the year
  double tjent = 0, askat = 0, bskat = 0, bidrag = 0;  // 0360, 1131, 1134 and 0341 so far
};
struct KortFigurer {
  double traekPct, aarsFradr, dagFradr, mdlFradr, ugeFradr, fjortendagsFradr, bskatRate, bskatRater;
};
struct KortTilfaelde {
  const char* navn;
  std::vector<KortPerson> personer;  // one, or the spouses
  std::vector<KortFigurer> kort;
};

// Hand-worked:
// - Wage earner, 400.000: contribution 32.000, personal income 368.000, taxable 343.000; bottom tax
//   25.134,40 - 2.923,24 = 22.211, health 17.150 - 2.140 = 15.010, municipal 83.692 - 10.443,20 = 73.249:
//   110.470. Paid 60.000 + green check 1.300: 49.170 to collect. Income to come 368.000 - 0,92 x 200.000 =
//   184.000. Deduction 184.000 - 135.716,26 = 48.283,74; per day 262,41, month 7.981, week 1.841,
//   fortnight 3.683.
// - Self-employed in the business scheme, profit 320.000, no pay: contribution 25.600, personal income
//   294.400, employment deduction 24.480, taxable 269.920; bottom tax 20.107,52 - 2.923,24 = 17.184,
//   health 13.496 - 2.140 = 11.356, municipal 65.860,48 - 10.443,20 = 55.417: 83.957. Paid 45.000 +
//   1.300; to collect 37.657 + the contribution 25.600 = 63.257. No income to come: all B-tax, 5
//   instalments of 12.651,40.
// - Both, pay 360.000 and profit 40.000: contributions 28.800 and 3.200, personal income 368.000, the
//   same taxes 110.470 as the wage earner. Paid 55.000 + 5.000 + 1.300; to collect 49.170 + 3.200 =
//   52.370. Income to come 331.200 - 0,92 x 180.000 = 165.600. Deduction 165.600 - 144.548,72 = 21.051,28;
//   per day 114,41, month 3.479, week 803, fortnight 1.606.
// - The couple. Person 1, pay 480.000: contribution 38.400, personal income 441.600, taxable 416.600;
//   30.161,28 - 2.923,24 = 27.238, 20.830 - 2.140 = 18.690, 101.650,40 - 10.443,20 = 91.207: 137.135; no
//   green check (72.200 above 369.400 takes all 1.300). To collect 67.135; income to come 441.600 -
//   239.200 = 202.400; deduction 202.400 - 185.302,24 = 17.097,76; per day 92,92, month 2.826, week 652,
//   fortnight 1.304. Person 2, pay 310.000: contribution 24.800, personal income 285.200, employment
//   deduction 23.715, taxable 261.485; 19.479,16 - 2.923,24 = 16.556, 13.074,25 - 2.140 = 10.934,
//   63.802,34 - 10.443,20 = 53.359: 80.849. Paid 35.000 + 1.300; to collect 44.549; income to come
//   285.200 - 142.600 = 142.600; deduction 142.600 - 122.961,63 = 19.638,37; per day 106,73, month
//   3.246, week 749, fortnight 1.498.
const KortTilfaelde kKortTilfaelde[] = {
    {"wage earner", {{400'000, 0, 200'000, 60'000, 0, 16'000}}, {{37, 48'283, 262, 7'981, 1'841, 3'683, 0, 0}}},
    {"self-employed", {{0, 320'000, 0, 0, 45'000, 0}}, {{37, 0, 0, 0, 0, 0, 12'651, 5}}},
    {"both", {{360'000, 40'000, 180'000, 55'000, 5'000, 14'400}}, {{37, 21'051, 114, 3'479, 803, 1'606, 0, 0}}},
    {"couple",
     {{480'000, 0, 260'000, 70'000, 0, 20'800}, {310'000, 0, 155'000, 35'000, 0, 12'400}},
     {{37, 17'097, 92, 2'826, 652, 1'304, 0, 0}, {37, 19'638, 106, 3'246, 749, 1'498, 0, 0}}},
};

class SkattekortFraJuli : public ProgramMiljoe, public ::testing::WithParamInterface<KortTilfaelde> {};

// Both persons' kind of calculation is preliminary tax; the toggles hold 255 less the kind.
void SaetValg(cd::TPrvdSkatKundeObj& skat, const char* kode, int person, std::uint8_t vaerdi) {
  auto* felt = skat.KundeObj().IndObj().FindFeltAs<cd::TSToggFeltObj>(kode);
  ASSERT_NE(felt, nullptr) << kode;
  felt->SetValue(person, static_cast<std::uint8_t>(255 - vaerdi));
}

TEST_P(SkattekortFraJuli, WithholdsWhatTheRestOfTheYearNeeds) {
  const KortTilfaelde& t = GetParam();
  const bool par = t.personer.size() == 2;
  cd::StamdataRecType sd = Enlig();
  for (int p = 1; p <= 2; ++p) {
    sd.SetSkatKomNr(p, 751);
    sd.SetKommuneNr(p, 751);
  }
  if (par) {
    sd.SetCivilSt(1);
    sd.SetSamlevAegte(true);
    sd.SetNavn(2, "Karen Ærø");
    sd.SetCprNr(2, base::StrToCprLong("0203621236"));
  }
  SkrivKundefil("7510001.4D1", sd, [&t](cd::TPrvdSkatKundeObj& skat) {
    auto* dato = skat.KundeObj().IndObj().FindFeltAs<cd::TSDateFeltObj>("0366");
    ASSERT_NE(dato, nullptr);
    for (int p = 1; p <= static_cast<int>(t.personer.size()); ++p) {
      const KortPerson& i = t.personer[static_cast<std::size_t>(p - 1)];
      SaetValg(skat, "2901", p, 2);
      dato->SetValue(p, base::DMYToDayNo(1, 7, 2014));
      if (i.virk != 0) SaetValg(skat, "0184", p, 1);  // the business scheme
      for (const auto& [kode, beloeb] : {std::pair<const char*, double>{"1201", i.loen},
                                         {"2001", i.virk},
                                         {"0360", i.tjent},
                                         {"1131", i.askat},
                                         {"1134", i.bskat},
                                         {"0341", i.bidrag}})
        if (beloeb != 0) SaetBeloeb(skat, kode, p, beloeb);
    }
  });
  Aabn("7510001.4D1");
  ASSERT_TRUE(tax_calc::BeregnSkat(b(), true)) << b().Kontrolrapport.Besked();
  EXPECT_EQ(b().Param.Sambeskatning != 0, par);
  for (int p = 1; p <= static_cast<int>(t.kort.size()); ++p) {
    SCOPED_TRACE(testing::Message() << "person " << p);
    const KortFigurer& k = t.kort[static_cast<std::size_t>(p - 1)];
    const tax_calc::ResultatPerson& r = b().R3[p];
    EXPECT_EQ(r.SkattekortBeregnet, 1);
    EXPECT_EQ(r.TraekPct, k.traekPct);
    EXPECT_EQ(r.AarsFradr, k.aarsFradr);
    EXPECT_EQ(r.DagFradr, k.dagFradr);
    EXPECT_EQ(r.MdlFradr, k.mdlFradr);
    EXPECT_EQ(r.UgeFradr, k.ugeFradr);
    EXPECT_EQ(r.FjortendagsFradr, k.fjortendagsFradr);
    EXPECT_EQ(r.BSkatRate, k.bskatRate);
    EXPECT_EQ(r.BSkatAntalRater, k.bskatRater);
    EXPECT_EQ(r.FriKort, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(HaandregnedeKort, SkattekortFraJuli, ::testing::ValuesIn(kKortTilfaelde),
                         [](const ::testing::TestParamInfo<KortTilfaelde>& i) {
                           std::string navn = i.param.navn;
                           for (char& c : navn)
                             if (c == ' ' || c == '-') c = '_';
                           return navn;
                         });

}  // namespace
}  // namespace quarel::integration
