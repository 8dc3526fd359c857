/*
 * Checks which person an amount belongs to under an estate, and how each person's labour-market
 * contribution bases and contributions are derived. The first test calls the two lookup functions
 * directly on a small byte block and a pair of values. The others write record fields and sums
 * into the fixture's areas, run BeregnAfledteFelter and read the person blocks. Inputs must be in
 * place before that call, and calling it again recomputes the blocks.
 */
#include <gtest/gtest.h>

#include "omraade_fixture.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/sums/derived_fields.h"
#include "tax_calc/tables/rate_rows.h"

namespace quarel::tax_calc {
namespace {

// ---- Amounts under an undivided estate ----

TEST(HentBoBeloeb, TheSurvivorOfAnUndividedEstateCarriesBoth) {
  customer_data::Blok48 bytes{};
  const customer_data::BeloebBlok felt(bytes);
  felt.SetBeloeb(1, 1, 10.5);
  felt.SetBeloeb(2, 1, 20.5);
  felt.SetBeloeb(1, 2, -2.5);
  felt.SetBeloeb(2, 2, 7.4);
  const PersonPar<double> par{{10.5, 20.5}};

  BeregnParamRec uskiftet;
  uskiftet.Doedsfald = 1;
  uskiftet.UskiftetBo = 1;
  uskiftet.AfdoedPerson = 1;
  uskiftet.EfterlevendePerson = 2;
  // Each amount is rounded before the two are added: 10.5 + 20.5 rounded afterwards would give 31,
  // and -2.5 + 7.4 would give 5 instead of 4.
  EXPECT_EQ(HentBoFeltBeloeb(uskiftet, felt, 2, 1), 32);  // 11 + 21, halves away from zero
  EXPECT_EQ(HentBoFeltBeloeb(uskiftet, felt, 1, 1), 0);
  EXPECT_EQ(HentBoFeltBeloeb(uskiftet, felt, 2, 2), 4);  // -3 + 7
  EXPECT_EQ(HentBoParBeloeb(uskiftet, par, 2), 32);
  EXPECT_EQ(HentBoParBeloeb(uskiftet, par, 1), 0);

  // Without an undivided estate each person has the own rounded amount.
  BeregnParamRec skiftet = uskiftet;
  // The copy still marks person 1 as deceased, so this shows that a death alone does not pool the
  // amounts.
  skiftet.UskiftetBo = 0;
  skiftet.SkiftetBo = 1;
  for (const BeregnParamRec& param : {BeregnParamRec{}, skiftet}) {
    EXPECT_EQ(HentBoFeltBeloeb(param, felt, 1, 1), 11);
    EXPECT_EQ(HentBoFeltBeloeb(param, felt, 1, 2), -3);
    EXPECT_EQ(HentBoFeltBeloeb(param, felt, 2, 1), 21);
    EXPECT_EQ(HentBoParBeloeb(param, par, 2), 21);
  }
}

// ---- Labour-market contribution fields ----

class AfledteFelter : public fixture::MedOmraader {
 protected:
  void SetUp() override { SaetAMSatsRaekker(b); }
  void Felt(const char* kode, int p, double v) { b.SkatRec.SetBeloeb(kode, p, 1, v); }
  void Sum(int gruppe, int p, double v) { b.Summer.Saet(gruppe, p, 1, v); }
  // A reference, so it shows the results of the latest run.
  const PersonAfledtRec& a = b.PersonAfledt;
};

// 8 % of each base by itself, rounded down; 2014 limits 25,500 and 8,000.
TEST_F(AfledteFelter, BasesAndContributionsOfAPerson) {
  // The wage contribution is 8 % of 300,000 - 7,800 - 1,000 - 200 = 291,000, or 23,280. Field 0260
  // less 0258 and 0259 leaves 28,500, which is 3,000 above the first limit; 0243 less 0568 leaves
  // 9,000, which is 1,000 above the second.
  Felt("1201", 1, 300'000);
  Sum(sum::SamlevendeFradrag, 1, 7'800);
  Felt("0437", 1, 1'000);
  Felt("0491", 1, 200);
  Felt("1311", 1, 10'000);
  Felt("0272", 1, 5'000);
  Felt("0260", 1, 30'000);
  Felt("0258", 1, 1'000);
  Felt("0259", 1, 500);
  Felt("0243", 1, 10'000);
  Felt("0568", 1, 1'000);
  Felt("0281", 1, 1'234);
  Felt("1207", 1, 12'345);
  Felt("1164", 1, -500);
  Sum(sum::VirkAMGrundlag, 1, 50'000);
  Sum(sum::AMGrundlag7473, 1, -20'000);
  Sum(sum::AMGrundlag280, 1, 3'000);
  Sum(sum::AMGrundlag232, 1, 1'000);
  Felt("1358", 1, 100);
  Felt("3358", 1, 10);
  Felt("8358", 1, 1);
  Felt("2358", 1, 20);
  Felt("5358", 1, 2);
  Felt("4358", 1, 4);
  Felt("9358", 1, 137);
  b.PersonAfledt[2].AMBidragA = 99;  // left by an earlier pass

  BeregnAfledteFelter(b);
  const PersonAfledtBlok& p = a[1];
  // 23,280 + 800 (field 1311) + 400 + 98 + 240 (3,000 above 25,500) + 80 (1,000 above 8,000).
  EXPECT_EQ(p.AMBidragA, 24'898);
  EXPECT_EQ(p.AMBidragB, 987);  // nothing of the negative field 1164
  EXPECT_EQ(p.AMGrundlagLoen, 297'200);
  EXPECT_EQ(p.AMFradragPension, -1'200);
  EXPECT_EQ(p.AMGrundlagOverGraense, 4'000);
  EXPECT_EQ(p.AMGrundlag1311, 10'000);
  EXPECT_EQ(p.AMGrundlagB, 11'845);
  EXPECT_EQ(p.AMGrundlagUdland, 1'234);
  // 297,200 - 1,200 + 4,000 + 10,000 + 1,234.
  EXPECT_EQ(p.AMGrundlagA, 311'234);
  EXPECT_EQ(p.AMGrundlagBKopi, 11'845);
  // The third group: its first part takes what the total leaves.
  EXPECT_EQ(p.AfledtD, 34'000);
  // The 34,000 above is 50,000 - 20,000 + 3,000 + 1,000.
  EXPECT_EQ(p.AMGrundlagC1, 50'000);
  EXPECT_EQ(p.AMGrundlagC2, -20'000);
  EXPECT_EQ(p.AfledtC, 357'079);
  EXPECT_EQ(p.AMBidragC2, 0);
  EXPECT_EQ(p.AMBidragC3, 240);
  EXPECT_EQ(p.AMBidragC4, 80);
  // The total is 8 % of 34,000 = 2,720, and less 240 and 80 it leaves 2,400 here, not 8 % of the
  // 50,000.
  EXPECT_EQ(p.AMBidragC1, 2'400);
  EXPECT_EQ(p.AMBidragC, 2'720);
  EXPECT_EQ(p.AMBidragIAlt, 28'605);
  EXPECT_EQ(p.AMIndeholdtA, 111);
  EXPECT_EQ(p.AMIndeholdtB, 22);
  EXPECT_EQ(p.AMIndeholdtC, 4);
  EXPECT_EQ(p.AMIndeholdtIAlt, 137);
  EXPECT_EQ(p.AfledtA, 0);
  // The 99 set before the run is gone, so a person without amounts ends with an empty block.
  EXPECT_EQ(a[2], PersonAfledtBlok{});
}

TEST_F(AfledteFelter, ResearcherSchemeAmounts) {
  for (int p = 1; p <= 2; ++p) {
    Felt("0334", p, 100'000);
    Felt("0336", p, 20'000);
    Felt("0337", p, 2'000);
  }
  // Both persons have the same fields; only the mark on person 2 makes them count.
  b.Stamdata.SetPgf48E(2, true);
  BeregnAfledteFelter(b);
  EXPECT_EQ(a[1].AfledtA, 0);
  EXPECT_EQ(a[1].AfledtB, 0);
  EXPECT_EQ(a[1].AMBidragA, 0);
  EXPECT_EQ(a[2].AfledtA, 100'000);
  EXPECT_EQ(a[2].AfledtB, 10'000);
  // 8 % of 100,000 + 10,000.
  EXPECT_EQ(a[2].AMBidragA, 8'800);
  EXPECT_EQ(a[2].AMGrundlagA, 110'000);
}

TEST_F(AfledteFelter, TheDeceasedOfADividedEstateHasNone) {
  b.Stamdata.SetCivilSt(1);
  b.Stamdata.SetDodPerson(3);
  b.Stamdata.SetDodSkifte(1);
  for (int p = 1; p <= 2; ++p) Felt("1201", p, 100'000);
  BeregnAfledteFelter(b);
  EXPECT_EQ(a[1].AMBidragA, 8'000);
  EXPECT_EQ(a[2], PersonAfledtBlok{});

  // The business module's build keeps what was computed for the deceased person.
  b.Omraader.Udgave = customer_data::BeregningsUdgave::Virksomhedsmodul();
  BeregnAfledteFelter(b);
  EXPECT_EQ(a[2].AMBidragA, 8'000);
}

}  // namespace
}  // namespace quarel::tax_calc
