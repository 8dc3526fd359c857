/*
 * Feeds hand-filled foreign-income records to the calculation and checks its results at two
 * levels. In the first group, BeregnUdlandGrundlag turns the marked components of the record into
 * work-area cells per component, person and column; one test then takes the domestic remainder and
 * splits the income by kind, steps that build on those cells. The second group runs
 * BeregnUdlandSummer on the same kind of record and checks the totals. The record is input and
 * output at once, since both calculations write fields back into it, so tests that run twice have
 * to reset it or enter amounts again.
 */
#include "tax_calc/foreign/udland_grundlag.h"

#include <gtest/gtest.h>

#include <memory>

#include "tax_calc/core/calc_context.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_calc/foreign/udland_summer.h"
#include "tax_calc/tables/rate_rows.h"
#include "udland_test_kunde.h"

namespace quarel::tax_calc {
namespace {

namespace land = customer_data::land;
namespace loen = customer_data::loen;
using customer_data::UdlandBlok;

// Column 1 of a cell pair is the part-year amount and column 2 the whole-year amount. A component
// counts for a person only when it is marked for that person, so a test that enters amounts
// without Beloeb has to set the marking itself.
class UdlandArbejdTest : public ::testing::Test {
 protected:
  // The customer is bound to the calculation before a test fills it: the property test replaces
  // kunde.ejendomme afterwards and still expects the properties to be found. The rate rows supply
  // the 8 % contribution that the expected amounts rest on.
  UdlandArbejdTest() {
    kunde.Forbind(b);
    SaetAMSatsRaekker(b);
    NulstilUdlandRecord(*rec);
  }

  // Marks a component for a person and fills an amount in both columns.
  void Beloeb(int c, int p, std::size_t felt, double v) {
    rec->SetMarkering(c, p, 1);
    rec->Blok(c).SetBeloeb(felt, p, 1, v);
    rec->Blok(c).SetBeloeb(felt, p, 2, v);
  }
  // A country component of the given number and relief kind.
  void Land(int c, std::int32_t landId, std::uint8_t lempelse) {
    // This does not mark the component; the Beloeb calls that follow do. The relief kind is only
    // what was entered, and the country can decide otherwise.
    rec->Blok(c).SetHeltal(land::kLandId, landId);
    rec->Blok(c).SetByte(land::kIndkLempelse, lempelse);
  }
  // Scheme 3 stands for a person without a business scheme, 1 for the business scheme. The run
  // also changes rec: it writes the contribution fields and clears scheme amounts that do not
  // apply.
  void Grundlag(PersonPar<std::uint8_t> ordning = PersonPar<std::uint8_t>{{3, 3}}) {
    BeregnUdlandGrundlag(b, arb, g, *rec, ordning, spec.get());
  }
  // W reads a computed work-area cell and F a field of the record, so a check with F after
  // Grundlag shows what the calculation wrote back.
  double W(int c, int post, int p = 1, int k = 1) const { return arb(c, post)(p, k); }
  double F(int c, std::size_t felt, int p = 1, int k = 1) const { return rec->Blok(c).Beloeb(felt, p, k); }

  Beregning b;
  testdata::UdlandTestKunde kunde;
  std::unique_ptr<UdlandRecType> rec = std::make_unique<UdlandRecType>();
  UdlandGrundlagRec g;
  UdlandArbejdsRec arb;
  std::unique_ptr<UdlandBeregningRec> spec = std::make_unique<UdlandBeregningRec>();
};

// Person 2 is used so that a mix-up of the persons shows. The chain is 100,001 - 8,000 = 92,001,
// plus 500 free of contribution = 92,501 gross, less 1,000 of social contribution = 91,501
// personal income.
TEST_F(UdlandArbejdTest, WageOfAPgf33AComponentWithContributionAndProportionalDeduction) {
  Beloeb(1, 2, loen::kBdrPlLnFr, 100001);
  Beloeb(1, 2, loen::kEjBdrPlLn, 500);
  Beloeb(1, 2, loen::kOblSocB, 1000);
  Beloeb(1, 2, loen::kStdFrdr, 2000);
  Beloeb(1, 2, loen::kForsikr, 1000);
  // Entry 5 holds the deductions to share out; entries 6 and 7 together make the gross income of
  // 400,000. Filling column 1 alone leaves column 2 for the case without gross income.
  g[5](2, 1) = 10000;
  g[6](2, 1) = 300000;
  g[7](2, 1) = 100000;
  Grundlag();
  // 8 % of 100,001 is 8,000.08: the contribution is 8,000 in both cells.
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(F(1, loen::kArbmBdrLn, 2, k), 8000);
    EXPECT_EQ(F(1, loen::kBdrPlLnEf, 2, k), 92001);
    EXPECT_EQ(F(1, loen::kBruttLn, 2, k), 92501);
    EXPECT_EQ(W(1, ua::LoenFoerAM, 2, k), 100001);
    EXPECT_EQ(W(1, ua::AMBidrag, 2, k), 8000);
    EXPECT_EQ(W(1, ua::EjAMLoen, 2, k), 500);
    EXPECT_EQ(W(1, ua::BruttoIndkomst, 2, k), 92501);
    EXPECT_EQ(W(1, ua::PersonligIndkomst, 2, k), 91501);
  }
  // The Danish deductions of 10,000 fall on 92,501 of 400,000 of gross income.
  EXPECT_DOUBLE_EQ(W(1, ua::ForholdsFradrag, 2, 1), 10000.0 * 92501 / 400000);
  // The component's own deductions, 2,000 + 1,000, come before the share of 10,000 x 92,501 /
  // 400,000 = 2,312.53, which gives 5,312.53 in all.
  EXPECT_DOUBLE_EQ(W(1, ua::Fradrag, 2, 1), 3000 + 10000.0 * 92501 / 400000);
  EXPECT_DOUBLE_EQ(W(1, ua::NettoPersonlig, 2, 1), 91501 - 3000 - 10000.0 * 92501 / 400000);
  EXPECT_EQ(W(1, ua::ForholdsFradrag, 2, 2), 0);  // whole-year gross income of 0.5 or less: none
  EXPECT_DOUBLE_EQ(spec->KompPar[UdlandBeregningRec::ForholdsFradrag][1][2], 10000.0 * 92501 / 400000);
  EXPECT_EQ(W(1, ua::LoenFoerAM, 1, 1), 0);  // person 1 has nothing marked
}

// Country 23 is the ordinary case beside the two countries of the exception. The contribution is
// still reckoned for those two (800 of 10,000, leaving 9,200) and the wage cell is still filled;
// it is the income cells that stay at zero.
TEST_F(UdlandArbejdTest, BoardFeesAndBusinessInterestAreLeftOutForTheCISCountries) {
  for (auto [landId, personlig, kapitalafkast, brutto] :
       {std::tuple{23, 9200.0, 700.0, 10000.0}, std::tuple{33, 0.0, 0.0, 0.0}, std::tuple{63, 0.0, 0.0, 0.0}}) {
    // Component 5 is used in each round and the calculation writes 800 and 9,200 into it, so
    // without the reset a later round could pass on the values of an earlier one.
    NulstilUdlandRecord(*rec);
    Land(5, landId, 3);
    Beloeb(5, 1, land::kPIBestHonorarFr, 10000);
    Beloeb(5, 1, land::kPIVrkRnt, 700);
    Grundlag();
    EXPECT_EQ(F(5, land::kPIBestHonorarBdr), 800) << landId;
    EXPECT_EQ(F(5, land::kPIBestHonorarEf), 9200) << landId;
    EXPECT_EQ(W(5, ua::LoenFoerAM), 10000) << landId;
    EXPECT_EQ(W(5, ua::PersonligIndkomst), personlig) << landId;
    EXPECT_EQ(W(5, ua::Kapitalafkast), kapitalafkast) << landId;
    EXPECT_EQ(W(5, ua::BruttoIndkomst), brutto) << landId;
  }
}

TEST_F(UdlandArbejdTest, BusinessIncomeByScheme) {
  Land(6, 23, 3);
  Beloeb(6, 1, land::kPIVrkOv, 100000);
  Beloeb(6, 1, land::kPIVrkRnt, 2000);
  Beloeb(6, 1, land::kPIVrkKnt, 500);
  Beloeb(6, 1, land::kVOKptlAfkst, 3000);
  Beloeb(6, 1, land::kVOIndkVrkshsOrd, 10000);
  Beloeb(6, 1, land::kVORntKrrktn, 400);
  g[24](1, 1) = g[24](1, 2) = 4000;

  // Without a scheme the business income is the profit less its contribution: of the contribution base
  // of 4,000 this component's 100,000 carries the share 4,000 / 100,000, so 8 % × 100,000 × 0.04 = 320.
  Grundlag(PersonPar<std::uint8_t>{{3, 3}});
  EXPECT_EQ(W(6, ua::VirkIAlt), 100000);
  EXPECT_DOUBLE_EQ(W(6, ua::VirkAMBidrag), 320);
  EXPECT_DOUBLE_EQ(W(6, ua::Virksomhedsindkomst), 99680);
  // The business costs of 500 come off last: 99,680 - 500 = 99,180.
  EXPECT_DOUBLE_EQ(W(6, ua::VirkNetto), 99180);
  EXPECT_EQ(W(6, ua::Kapitalafkast), 2000);  // the business interest
  EXPECT_EQ(F(6, land::kVOKptlAfkst), 0);    // scheme amounts cleared for a person without a scheme

  // The business scheme: 102,000 less capital yield and retained income, plus the interest correction.
  rec->Blok(6).SetBeloeb(land::kVOKptlAfkst, 1, 1, 3000);
  rec->Blok(6).SetBeloeb(land::kVOIndkVrkshsOrd, 1, 1, 10000);
  rec->Blok(6).SetBeloeb(land::kVORntKrrktn, 1, 1, 400);
  Grundlag(PersonPar<std::uint8_t>{{1, 3}});
  // This comes to 99,400.
  const double virkIAlt = 100000 + 2000 - 3000 - 10000 + 400;
  EXPECT_EQ(W(6, ua::VirkIAlt), virkIAlt);
  // The total cancels out, leaving 8 % of the contribution base of 4,000, or 320 as in the run
  // without a scheme. A scheme changes the share per krone, not the contribution, as long as the
  // base is the same.
  const double bidrag = 0.08 * virkIAlt * (4000 / virkIAlt);
  EXPECT_DOUBLE_EQ(W(6, ua::VirkAMBidrag), bidrag);
  // In numbers 100,000 - 320 + 400 - 3,000 - 10,000 + 2,000 = 89,080. The interest is now part of
  // the business income, and the capital yield less the correction, 2,600, takes its place in the
  // cell below.
  EXPECT_DOUBLE_EQ(W(6, ua::Virksomhedsindkomst), 100000 - bidrag + 400 - 3000 - 10000 + 2000);
  EXPECT_EQ(W(6, ua::Kapitalafkast), 3000 - 400);
  EXPECT_EQ(W(6, ua::VirkOrdningIndkomst), 10000);
  EXPECT_DOUBLE_EQ(spec->KompPar[UdlandBeregningRec::VirkAMBidrag][6][1], bidrag);
}

TEST_F(UdlandArbejdTest, PropertiesLinkedToAComponentAddTheirAmounts) {
  namespace ejd = customer_data::ejd;
  customer_data::EjdRecType e = testdata::UdlandEjendom(7, 1001, 50, 50);
  // The four cells run person by person with the columns inside: 1 and 2 are person 1's, 3 and 4
  // person 2's, hence 2 * (p - 1) + k in the check. The two fields set next have one cell per
  // person instead, so number 1 of the paid tax also answers for person 1's column 2.
  for (int celle = 1; celle <= 4; ++celle) e.Set(ejd::KapitalIndkomst.Nr(celle), 100.0 * celle);
  e.Set(ejd::BetaltSkatVedrKapIndk.Nr(1), 300.0);
  e.Set(ejd::Felt673.Nr(2), 40.0);
  // The same property is listed twice to show that amounts add up, and the one between them
  // belongs to component 8, which nobody has marked.
  kunde.ejendomme = {e, testdata::UdlandEjendom(8, 5000, 100, 0), e};
  Land(7, 23, 3);
  Beloeb(7, 1, land::kKIndkomstFraEjd, 999);  // cleared before the properties are added
  Grundlag();
  // Each owner's half of 1,001 is 500.5, rounded to 501.
  for (int k = 1; k <= 2; ++k)
    for (int p = 1; p <= 2; ++p) {
      // Each property is rounded before it is added: 501 + 501 = 1,002, where rounding the sum of
      // the halves would give 1,001.
      EXPECT_EQ(F(7, land::kSKBtltSkatEjendomme, p, k), 2 * 501) << p << k;
      EXPECT_EQ(F(7, land::kKIndkomstFraEjd, p, k), 2 * 100.0 * (2 * (p - 1) + k)) << p << k;
    }
  EXPECT_EQ(F(7, land::kSKBtltSkatFraEjd, 1, 2), 600);
  EXPECT_EQ(F(7, land::kSKBtltSkatFraEjd, 2, 1), 0);
  EXPECT_EQ(F(7, land::kFelt673FraEjd, 2, 2), 80);
  EXPECT_EQ(W(7, ua::Kapitalindkomst), 200);  // only person 1 is marked
  EXPECT_EQ(F(8, land::kSKBtltSkatEjendomme), 0);  // an unmarked component gets nothing
}

TEST_F(UdlandArbejdTest, WithholdingAmountsAreTaxedAsOrdinaryIncomeWhereTheRateSaysSo) {
  // Component 4 with a rate of 0, and an exemption country with a rate of 100, fold the amount in.
  Land(4, 1, 0);
  // The dividend rate of 0 moves the 100 to capital income, while the interest rate of 15 keeps
  // the 50 in its own cell.
  rec->Blok(4).SetHeltal(land::kMxUdbtt, 0);
  rec->Blok(4).SetHeltal(land::kMxRntIndtgtr, 15);
  Beloeb(4, 1, land::kKIUdbtt, 100);
  Beloeb(4, 1, land::kKIRntInd, 50);
  Land(5, 44, 1);
  rec->Blok(5).SetHeltal(land::kMxRlty, 100);
  Beloeb(5, 1, land::kPIRlty, 70);
  Land(6, 23, 3);
  rec->Blok(6).SetHeltal(land::kMxRlty, 100);  // a credit country keeps it apart
  Beloeb(6, 1, land::kPIRlty, 80);
  Grundlag();
  EXPECT_EQ(W(4, ua::Udbytter), 0);
  EXPECT_EQ(W(4, ua::Kapitalindkomst), 100);
  EXPECT_EQ(W(4, ua::Renter), 50);
  EXPECT_EQ(W(5, ua::Royalty), 0);
  EXPECT_EQ(W(5, ua::PersonligIndkomst), 70);
  EXPECT_EQ(W(6, ua::Royalty), 80);
  EXPECT_EQ(W(6, ua::PersonligIndkomst), 0);
}

TEST_F(UdlandArbejdTest, PensionsGoByReliefMethodAndCode) {
  Land(9, 44, 2);
  Beloeb(9, 1, land::kPIPensionPrivat, 1000);
  Beloeb(9, 1, land::kPIPensionOblPrivat, 100);
  Land(10, 60, 3);  // Bulgaria: every pension code 3, so nothing counts
  Beloeb(10, 1, land::kPIPensionSocial, 2000);
  Land(4, 1, 1);
  Beloeb(4, 1, land::kPIPensionOffentlig, 3000);
  Land(11, 23, 4);
  Beloeb(11, 1, land::kPIPensionOffentlig, 4000);
  Beloeb(11, 1, land::kPIPensionSoCredit, 500);
  Grundlag();
  // The pension cells of the relief methods lie next to each other, so + 1 is method 2 and + 2 is
  // method 3. The cells for the contributions follow the same layout.
  EXPECT_EQ(W(9, ua::PensionMetode1 + 1), 1000);
  EXPECT_EQ(W(9, ua::PensionBidragMetode1 + 1), 100);
  EXPECT_EQ(W(10, ua::PensionMetode1 + 2), 0);
  EXPECT_EQ(W(4, ua::PensionMetode1 + 2), 3000);  // component 4 always under method 3
  EXPECT_EQ(W(11, ua::PensionMetode1 + 2), 0);
  EXPECT_EQ(W(11, ua::SocPensionCredit), 500);
  EXPECT_EQ(W(11, ua::PersonligIndkomst), 0);  // relief kind 4 has no ordinary income
}

// Component 0 holds the domestic remainder: the customer's totals in g less what the foreign
// components took. The wage counts after contribution, 50,000 - 4,000 = 46,000, so the personal
// income left is 253,800, the capital income 6,300 and the deductions 19,000.
TEST_F(UdlandArbejdTest, DomesticRemainderAndIncomeKinds) {
  Land(5, 23, 3);
  Beloeb(5, 1, land::kLnBdrPlFr, 50000);
  Beloeb(5, 1, land::kKIAndn, 3000);
  Beloeb(5, 1, land::kKIUdbtt, 700);
  Beloeb(5, 1, land::kPIRlty, 200);
  Beloeb(5, 1, land::kLIStdLn, 1000);
  g[0](1, 1) = 300000;
  g[1](1, 1) = 10000;
  g[2](1, 1) = 20000;
  Grundlag();
  const PersonPar<bool> med{{true, false}};
  // The order matters: the remainder needs the component cells that Grundlag filled, and the split
  // by kind covers component 0 too, so it has to come after the remainder.
  BeregnDanskRest(arb, med, *rec, g);
  FordelPaaArter(arb, med, *rec);
  EXPECT_EQ(W(0, ua::PersonligIndkomst), 300000 - 46000 - 200);
  EXPECT_EQ(W(0, ua::Kapitalindkomst), 10000 - 3000 - 700);
  EXPECT_EQ(W(0, ua::Fradrag), 20000 - 1000);
  EXPECT_EQ(W(0, ua::PersonligIndkomst, 2), 0);  // person 2 takes no part
  EXPECT_EQ(W(5, ua::PersonligDel(1)), 46000);
  EXPECT_EQ(W(5, ua::KapitalDel(3)), 3000);
  EXPECT_EQ(W(5, ua::KapitalDel(5)), 700);
  EXPECT_EQ(W(5, ua::PersonligDel(7)), 200);
  // The royalty of 200 is kept in its own part and stays out of this cell: 46,000 - 1,000 =
  // 45,000.
  EXPECT_EQ(W(5, ua::NettoPersonlig), 45000);
  EXPECT_EQ(W(0, ua::PersonligDel(1)), 300000 - 46000 - 200);
}

// ---- totals

class UdlandSummerTest : public UdlandArbejdTest {
 protected:
  // The totals run uses the work area inside b, not the fixture's arb. Tests call it repeatedly on
  // one sum and expect the figures of the last run alone, so it must replace earlier totals, not
  // add to them.
  void Summer(PersonPar<std::uint8_t> ordning = PersonPar<std::uint8_t>{{3, 3}}, bool medPerson2 = true) {
    BeregnUdlandSummer(b, *rec, g, true, sum, ordning, medPerson2);
  }
  UdlandSumRec sum;
};

// With both columns filled alike, both get the same totals. The 1,500 is one deduction that shows
// up in three totals, and it is taken once from the positive income: 92,000 - 1,500 = 90,500.
TEST_F(UdlandSummerTest, ANorwegianWageUnderCredit) {
  Land(5, 23, 3);
  Beloeb(5, 1, land::kLnBdrPlFr, 100000);
  Beloeb(5, 1, land::kSKBtltIndkSkt, 20000);
  Beloeb(5, 1, land::kLIArbjdsLsh, 1500);
  Beloeb(5, 1, land::kAMBidrIndeh, 7000);
  Summer();
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(sum.LandLoenUdlArbejdsgiver(1, k), 100000);
    EXPECT_EQ(sum.LandLoenDKArbejdsgiver(1, k), 0);
    EXPECT_EQ(sum.UdlPersonligIndkomstIAlt(1, k), 92000);
    EXPECT_EQ(sum.UdlFradragIAlt(1, k), 1500);
    EXPECT_EQ(sum.LigningsFradragSum(1, k), 1500);
    EXPECT_EQ(sum.FagligKontingentSum(1, k), 1500);
    EXPECT_EQ(sum.BruttoIndkomstSum(1, k), 92000);
    EXPECT_EQ(sum.UdlSkatIndkomst(1, k), 20000);
    EXPECT_EQ(sum.AMBidragIndeholdt(1, k), 7000);
    EXPECT_EQ(sum.PositivUdlIndkomst(1, k), 92000 - 1500);
    EXPECT_EQ(sum.LandArbAdmKPensMedLoen(1, k), 0);
  }
  EXPECT_EQ(sum.HarUdlVirksomhed[1], 0);
  EXPECT_TRUE(b.Udland->Arbejd.Slot == UdlandArbejdsRec{}.Slot);  // nothing of the work area survives

  // The business module's build has no total of the withheld contribution; the others stay.
  b.Omraader.Udgave = customer_data::BeregningsUdgave::Virksomhedsmodul();
  // A new record keeps the first run's 7,000 out of the check for zero below.
  sum = UdlandSumRec{};
  Summer();
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(sum.AMBidragIndeholdt(1, k), 0);
    EXPECT_EQ(sum.UdlSkatIndkomst(1, k), 20000);
  }
}

// Amounts from 1,000 to 5,000 differ by component and person, so a wage that lands in the wrong
// entry shows by its size. The Danish-employer flag is per person: on component 2 it is set for
// person 2 and not for person 1.
TEST_F(UdlandSummerTest, WagesGoByComponentKindAndEmployer) {
  Beloeb(1, 1, loen::kBdrPlLnFr, 1000);
  Beloeb(2, 1, loen::kBdrPlLnFr, 2000);
  Beloeb(2, 2, loen::kBdrPlLnFr, 3000);
  rec->Blok(2).SetPersonByte(loen::kDKArbejdsgiver, 2, 1);
  Land(6, 1, 1);  // "Ikke oplyst" keeps the relief kind entered
  Beloeb(6, 1, land::kLnBdrPlFr, 4000);
  rec->Blok(6).SetPersonByte(land::kDKArbejdsgiver, 1, 1);
  Land(7, 1, 2);
  Beloeb(7, 1, land::kLnBdrPlFr, 5000);
  // The flag makes no difference here: under relief kind 2 the wage goes to that kind's entry
  // whoever the employer is.
  rec->Blok(7).SetPersonByte(land::kDKArbejdsgiver, 1, 1);
  Summer();
  EXPECT_EQ(sum.Komp1Loen(1, 1), 1000);
  EXPECT_EQ(sum.Komp2LoenUdlArbejdsgiver(1, 1), 2000);
  EXPECT_EQ(sum.Komp2LoenDKArbejdsgiver(2, 1), 3000);
  EXPECT_EQ(sum.LandLoenDKArbejdsgiver(1, 1), 4000);
  EXPECT_EQ(sum.LandLoenLempelse2(1, 1), 5000);
  EXPECT_EQ(sum.NettoPersonligLempelse2(1, 1), 5000 - 400);
}

TEST_F(UdlandSummerTest, PensionsGoByTheirCodeAndTheComponentsKind) {
  struct Tilfaelde {
    int komponent;
    std::int32_t landId;  // 13 Greenland: private pensions code 1; 1 keeps the relief kind entered
    std::uint8_t art;
    // A pointer to member lets each row name the entry that should receive the pension.
    UdlandCeller UdlandSumRec::*entry;
  };
  // Row 1 shows the country's pension code deciding over the entered relief kind 3; in row 4
  // relief kind 4 leads to the same entry.
  const Tilfaelde tilfaelde[] = {
      {5, 13, 3, &UdlandSumRec::LandPensionKode1},   {6, 1, 2, &UdlandSumRec::LandPensionLempelse2},
      {7, 1, 1, &UdlandSumRec::LandPensionLempelse1}, {8, 1, 4, &UdlandSumRec::LandPensionKode1},
      {9, 23, 3, &UdlandSumRec::LandPensionOevrig},  {10, 1, 0, &UdlandSumRec::LandPensionOevrig},
  };
  for (const Tilfaelde& t : tilfaelde) {
    // The component changes from row to row, so without the reset the pension of the row before
    // would count as well and the four entries would add up to 2,000.
    NulstilUdlandRecord(*rec);
    Land(t.komponent, t.landId, t.art);
    Beloeb(t.komponent, 1, land::kPIPensionPrivat, 1000);
    Summer();
    EXPECT_EQ((sum.*t.entry)(1, 1), 1000) << t.komponent;
    // The sum over all four entries shows that the pension was not also counted in another of
    // them.
    EXPECT_EQ(sum.LandPensionKode1(1, 1) + sum.LandPensionLempelse2(1, 1) + sum.LandPensionLempelse1(1, 1) +
                  sum.LandPensionOevrig(1, 1),
              1000)
        << t.komponent;
  }
}

// Amounts are multiples of the component number, so 4,000, 400 and 40 can come only from component
// 4 and 5,000, 500 and 50 only from component 5. The overall entries take both, for example 4,000
// + 5,000 = 9,000.
TEST_F(UdlandSummerTest, BusinessOfKind4GoesToItsOwnEntriesOutsideComponent4) {
  for (int c : {4, 5}) {
    Land(c, 1, 4);
    Beloeb(c, 1, land::kPIVrkOv, 1000.0 * c);
    Beloeb(c, 1, land::kPIVrkRnt, 100.0 * c);
    Beloeb(c, 1, land::kVOIndkVrkshsOrd, 10.0 * c);
  }
  Summer(PersonPar<std::uint8_t>{{1, 3}});
  EXPECT_EQ(sum.VirkOverskudOevrig(1, 1), 4000);
  EXPECT_EQ(sum.VirkRenterOevrig(1, 1), 400);
  EXPECT_EQ(sum.VirkIndkomstVSOOevrig(1, 1), 40);
  EXPECT_EQ(sum.VirkOverskudLempelse4(1, 1), 5000);
  EXPECT_EQ(sum.VirkRenterLempelse4(1, 1), 500);
  EXPECT_EQ(sum.VirkIndkomstVSOLempelse4(1, 1), 50);
  EXPECT_EQ(sum.VirkOverskudSum(1, 1), 9000);
  EXPECT_EQ(sum.VirkIndkomstVSO(1, 1), 90);
  EXPECT_EQ(sum.HarUdlVirksomhed[1], 1);
}

TEST_F(UdlandSummerTest, WithoutAKnownSchemeTheSchemeEntriesAndPositiveIncomeAreLeftOut) {
  Land(5, 23, 3);
  Beloeb(5, 1, land::kPIVrkOv, 1000);
  Beloeb(5, 1, land::kKIAndn, 300);
  Beloeb(5, 1, land::kPIPensionPrivat, 50);
  Beloeb(5, 1, land::kArbAdmKPens, 70);  // no wage: the entry without wage
  // Scheme 0 is none of the schemes 1 to 3. The profit of 1,000 still reaches the business totals,
  // but the capital income of 300 and the positive income stay at zero.
  Summer(PersonPar<std::uint8_t>{{0, 3}});
  EXPECT_EQ(sum.KapitalIndkomstSum(1, 1), 0);
  EXPECT_EQ(sum.PositivUdlIndkomst(1, 1), 0);
  EXPECT_EQ(sum.VirkIndkomstKAOOevrig(1, 1) + sum.VirkIndkomstVSOOevrig(1, 1), 0);
  EXPECT_EQ(sum.VirkOverskudSum(1, 1), 1000);
  EXPECT_EQ(sum.VirkOverskudOevrig(1, 1), 1000);
  EXPECT_EQ(sum.LandArbAdmKPensUdenLoen(1, 1), 70);

  // The same record under scheme 2 fills both entries. Pension and profit make the positive
  // income, 50 + 1,000 = 1,050; the 300 is found in the capital total alone.
  Summer(PersonPar<std::uint8_t>{{2, 3}});
  EXPECT_EQ(sum.KapitalIndkomstSum(1, 1), 300);
  EXPECT_EQ(sum.PositivUdlIndkomst(1, 1), 50 + 1000);
}

TEST_F(UdlandSummerTest, RoyaltyWithoutTreatyReliefStaysInThePositiveIncome) {
  Land(5, 1, 3);
  Beloeb(5, 1, land::kPIRlty, 400);
  Beloeb(5, 1, land::kLIAndr, 100);
  Beloeb(5, 1, land::kPIVrkOv, -5000);  // a negative business result adds nothing
  rec->Blok(5).SetHeltal(land::kMxRlty, 0);
  Summer(PersonPar<std::uint8_t>{{1, 3}});
  // Counting the loss of 5,000 would give -4,700; it is left out, which leaves 300.
  EXPECT_EQ(sum.PositivUdlIndkomst(1, 1), 400 - 100);
  rec->Blok(5).SetHeltal(land::kMxRlty, 10);
  Summer(PersonPar<std::uint8_t>{{1, 3}});
  // With a rate of 10 the royalty leaves the positive income, and the deduction of 100 is then all
  // that remains. The result stops at zero and does not become -100.
  EXPECT_EQ(sum.PositivUdlIndkomst(1, 1), 0);
  EXPECT_EQ(sum.EjAMLoenSum(1, 1), 400);
}

TEST_F(UdlandSummerTest, Components3And20ReachOnlyTheOverallEntries) {
  rec->SetMarkering(3, 1, 1);
  rec->Blok(3).SetBeloeb(customer_data::dis::kDISIndkomst, 1, 1, 9000);
  rec->Blok(3).SetBeloeb(customer_data::dis::kDISFradrag, 1, 1, 400);
  rec->SetMarkering(20, 1, 1);
  rec->Blok(20).SetBeloeb(customer_data::komp20::kKomp20Felt1025, 1, 1, 1000);
  Summer();
  EXPECT_EQ(sum.UdlPersonligIndkomstIAlt(1, 1), 10000);
  EXPECT_EQ(sum.UdlFradragIAlt(1, 1), 400);
  // Comparing the whole record with one that has just these two entries set catches an amount that
  // strays into any other entry or into column 2.
  UdlandSumRec forventet;
  forventet.UdlPersonligIndkomstIAlt(1, 1) = 10000;
  forventet.UdlFradragIAlt(1, 1) = 400;
  EXPECT_TRUE(sum == forventet);
}

TEST_F(UdlandSummerTest, AnAbsentPersonGetsNothingAndComputedDividendTaxIsWritten) {
  Land(12, 23, 3);
  Beloeb(12, 2, land::kLnBdrPlFr, 1000);
  Beloeb(12, 1, land::kAKUdbytteNot, 1000);
  // These two dividends are entered in column 1 only, so the columns differ: 1,000 + 500 + 300 =
  // 1,800 against 1,000.
  rec->Blok(12).SetBeloeb(land::kAKUdbytteUNot, 1, 1, 500);
  rec->Blok(12).SetBeloeb(land::kAKUdbytteDKDepot, 1, 1, 300);
  NulstilUdlandSummerPerson(sum, 2);
  // Set after the reset above, so it is the totals run itself that has to clear the entry of the
  // absent person.
  sum.Komp1Loen(2, 2) = 77;
  Summer(PersonPar<std::uint8_t>{{3, 3}}, false);
  EXPECT_EQ(sum.LandLoenUdlArbejdsgiver(2, 1), 0);
  EXPECT_EQ(sum.Komp1Loen(2, 2), 0);
  // The run also takes the absent person's marking out of the record, so a later run that includes
  // person 2 would need it set again.
  EXPECT_EQ(rec->Markering(12, 2), 0);
  // 15 % (Norway's dividend rate) of the part-year dividends 1,800, in both columns.
  EXPECT_DOUBLE_EQ(F(12, land::kAKBerUdbSkat, 1, 1), 270);
  EXPECT_DOUBLE_EQ(F(12, land::kAKBerUdbSkat, 1, 2), 270);
  EXPECT_EQ(sum.AktieIndkomstIAlt(1, 1), 1800);
  EXPECT_EQ(sum.AktieIndkomstIAlt(1, 2), 1000);
}

// Markings go for the given person alone, and the country component 5 keeps its marking while 4
// loses it.
TEST_F(UdlandSummerTest, ResetOfAPersonForTheImport) {
  for (int c : {1, 2, 3, 4, 5, 20}) {
    rec->SetMarkering(c, 1, 1);
    rec->SetMarkering(c, 2, 1);
  }
  for (int p = 1; p <= 2; ++p) Beloeb(9, p, land::kVOKptlAfkst, 10);
  NulstilUdlandPerson(1, *rec);
  for (int c : {1, 2, 3, 4, 20}) EXPECT_EQ(rec->Markering(c, 1), 0) << c;
  EXPECT_EQ(rec->Markering(5, 1), 1);
  EXPECT_EQ(rec->Markering(4, 2), 1);
  // The scheme amount of person 2 is cleared although person 1 was reset, so a caller that still
  // needs it has to read it first.
  EXPECT_EQ(F(9, land::kVOKptlAfkst, 2, 1), 0);
}

}  // namespace
}  // namespace quarel::tax_calc
