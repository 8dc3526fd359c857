#include "tax_calc/sums/beregn_summer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "customer_data/udland_rec.h"
#include "customer_data/udland_obj.h"
#include "kunde_fixture.h"
#include "summer_fixture.h"
#include "tax_calc/core/calc_driver.h"
#include "tax_calc/sums/fradrags_lofter.h"
#include "udland_test_kunde.h"

// Every allocation of the test program is counted, so that a test can show that a step allocates
// nothing.
namespace {
std::atomic<long> antalAllokeringer{0};
}  // namespace

namespace {
void* Alloker(std::size_t n) noexcept {
  ++antalAllokeringer;
  return std::malloc(n == 0 ? 1 : n);
}
void* AllokerEllerKast(std::size_t n) {
  if (void* p = Alloker(n)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) { return AllokerEllerKast(n); }
void* operator new[](std::size_t n) { return AllokerEllerKast(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Alloker(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Alloker(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace quarel::tax_calc {
namespace {

using namespace sum;

class BeregnSummerTest : public SummerTest {
 protected:
  void Ordning(int p, std::uint8_t k) { B().SkatRec.SetToggle("0184", p, k); }
  // Person 1 liable from 1 July 2014 (184 days), the amounts converted to a whole year.
  void HalvtAar() {
    Periode(1, D(1, 7, 2014), D(31, 12, 2014));
    ASSERT_TRUE(customer_data::ErHelaarsOmregning(1, Sd()));
    ASSERT_EQ(customer_data::PeriodeDageVedOmregning(1, Sd()), 184);
  }
  // A married couple; person 1 died and the surviving spouse carries on the undivided estate.
  void Person1AfdoedIUskiftetBo() {
    Aegtepar();
    Sd().SetDodPerson(2);
    Sd().SetDodSkifte(2);
    B().Param.Doedsfald = 1;
    B().Param.UskiftetBo = 1;
    B().Param.AfdoedPerson = 1;
    B().Param.EfterlevendePerson = 2;
    B().SkrivParamOmraade();
  }
  std::vector<std::uint8_t> SummerBytes() {
    const auto s = B().Summer.Omraade();
    return {s.begin(), s.end()};
  }
};

TEST_F(BeregnSummerTest, DerivedSumsOfAPartYearPersonWithTheirWholeYearValues) {
  // Liable from 1 July: the part-year amounts as typed, the whole-year amounts as the windows convert
  // them (x 365 / 184); the fee 0205 is never converted.
  HalvtAar();
  Ordning(1, 3);
  const struct {
    const char* felt;
    double del, hel;
  } indtastet[] = {
      {"1201", 184'000, 350'520},  // wage: the net amount converted, the contribution of the part-year
      {"0205", 18'400, 18'400},    // fee liable to contribution
      {"0233", 1'840, 3'650},      // interest income
      {"0483", 9'200, 18'250},     // interest expenses
      {"0458", 1'840, 3'650},      // union dues
  };
  for (const auto& t : indtastet) {
    Saet(t.felt, 1, 1, t.del);
    Saet(t.felt, 1, 2, t.hel);
  }
  BeregnSummer(B());

  const struct {
    const char* navn;
    int gruppe;
    double del, hel;
  } summer[] = {
      {"AMGrundlag", AMGrundlag, 18'400, 18'400},
      {"AMBidrag", AMBidrag, 1'472, 2'920},  // the contribution of a whole year
      {"VirkPersonligIndkomst", VirkPersonligIndkomst, 18'400, 18'400},
      {"VirkUnderskud", VirkUnderskud, 1'472, 1'472},
      {"PersonligIndkomstIAlt", PersonligIndkomstIAlt, 186'208, 352'728},
      {"Kapitalindkomst", Kapitalindkomst, -7'360, -14'600},
      {"LigningsmaessigeFradrag", LigningsmaessigeFradrag, 1'840, 3'000},
      {"SkattepligtigIndkomst", SkattepligtigIndkomst, 177'008, 335'128},
      {"LoftGrundlagB", LoftGrundlagB, 15'484, 25'000},  // the employment deduction, capped
      {"LoftDelB", LoftDelB, 15'484, 25'000},
      {"LoftBeloebA", LoftBeloebA, 0, 0},
      {"Felt570", Felt570, 1'840, 3'000},
  };
  for (const auto& t : summer) {
    EXPECT_EQ(S(t.gruppe, 1, 1), t.del) << t.navn;
    EXPECT_EQ(S(t.gruppe, 1, 2), t.hel) << t.navn;
  }
  const struct {
    const char* felt;
    double del, hel;
  } felter[] = {
      {"4201", 14'720, 14'720}, {"2201", 169'280, 335'800}, {"1201", 184'000, 350'520},
      {"5202", 169'280, 335'800}, {"2458", 1'840, 3'000}, {"0435", 1'472, 1'472},
      {"2020", 1'472, 1'472}, {"1230", 18'400, 18'400},
  };
  for (const auto& t : felter) {
    EXPECT_EQ(Felt(t.felt, 1, 1), t.del) << t.felt;
    EXPECT_EQ(Felt(t.felt, 1, 2), t.hel) << t.felt;
  }
  // The person base record that the income-tax run starts from.
  const PersonGrundlagRec& g = B().PersonGrundlag;
  EXPECT_EQ(g.PersonligIndkomst[1], (HelDel{352'728, 186'208}));
  EXPECT_EQ(g.KapitalIndkomst[1], (HelDel{-14'600, -7'360}));
  EXPECT_EQ(g.LigningsFradrag[1], (HelDel{28'000, 17'324}));
  EXPECT_EQ(g.DageIPerioden[1], 184);

  // The windows run it again after every edit: nothing moves.
  const auto foer = SummerBytes();
  BeregnSummer(B());
  EXPECT_EQ(SummerBytes(), foer);
}

TEST_F(BeregnSummerTest, AllocatesNothing) {
  Aegtepar();
  HalvtAar();
  for (const char* felt : {"1201", "0205", "0233", "0501", "0546", "0465", "0101"}) {
    Saet(felt, 1, 1, 10'000);
    Saet(felt, 2, 1, 20'000);
  }
  B().Param.Forskerordning[2] = 2;
  const long foer = antalAllokeringer;
  BeregnSummer(B());
  EXPECT_EQ(antalAllokeringer - foer, 0);
  // The count does see an allocation.
  const std::vector<int> v(10);
  EXPECT_EQ(antalAllokeringer - foer, 1);
}

// A whole calculation allocates nothing either: a couple with wages, interest received and paid,
// deductions and tax withheld, married and taxed together, or cohabiting and taxed one by one. The
// first calculation of the program builds its tables; the next, as after every edit, counts.
class BeregnSkatAllokeringTest : public test::KundeFixture {};

TEST_F(BeregnSkatAllokeringTest, ACoupleIsCalculatedWithoutAllocating) {
  for (const bool gift : {true, false}) {
    if (gift) {
      Aegtepar();
    } else {
      k.Gift(true);
      b.Stamdata.SetCivilSt(3);
      k.SkrivParam();
    }
    Beloeb(1201, 520'000, 1).Beloeb(1201, 310'000, 2).Beloeb(233, 14'000, 1).Beloeb(483, 42'000, 2);
    Beloeb(448, 9'000, 1).Beloeb(448, 6'500, 2).Beloeb(1131, 160'000, 1).Beloeb(1131, 85'000, 2);
    ASSERT_TRUE(BeregnSkat(b, false)) << b.Kontrolrapport.Besked();
    const long foer = antalAllokeringer;
    ASSERT_TRUE(BeregnSkat(b, false));
    EXPECT_EQ(antalAllokeringer - foer, 0) << (gift ? "married" : "cohabiting");
    EXPECT_GT(R3(2).IndkomstSkat, 0);
  }
}

TEST_F(BeregnSummerTest, SinglePersonLeavesPersonTwoAlone) {
  Saet("1201", 1, 100'000);
  Saet("1201", 2, 200'000);
  BeregnSummer(B());
  EXPECT_EQ(Felt("4201", 1), 8'000);
  EXPECT_EQ(Felt("4201", 2), 0);
  EXPECT_EQ(S(PersonligIndkomstIAlt, 2), 0);
  EXPECT_EQ(S(PersonligIndkomstIAlt, 1), 92'000);
}

TEST_F(BeregnSummerTest, StartsFromZeroEveryTime) {
  Saet("1201", 1, 100'000);
  B().Summer.Saet(Sum239, 1, 1, 55);
  B().Underskud.UdaekketUnderskud[1] = 7;
  B().PersonAfledt[2].AfledtC = 9;
  BeregnSummer(B());
  EXPECT_EQ(S(Sum239, 1), 0);
  EXPECT_EQ(B().Underskud.UdaekketUnderskud[1], 0);
  EXPECT_EQ(B().PersonAfledt[2].AfledtC, 0);
  // A second run on its own results changes nothing.
  const auto foer = SummerBytes();
  BeregnSummer(B());
  EXPECT_EQ(SummerBytes(), foer);
}

TEST_F(BeregnSummerTest, ContributionOfAWholeYearIsNotScaled) {
  Ordning(1, 3);
  Saet("0205", 1, 1, 18'400);
  Saet("0205", 1, 2, 18'400);
  BeregnSummer(B());
  EXPECT_EQ(S(AMBidrag, 1, 1), 1'472);
  EXPECT_EQ(S(AMBidrag, 1, 2), 1'472);
}

TEST_F(BeregnSummerTest, ContributionOfAPartYearIsScaledToTheWholeYear) {
  HalvtAar();
  Ordning(1, 3);
  Saet("0205", 1, 1, 18'400);
  Saet("0205", 1, 2, 36'500);
  BeregnSummer(B());
  EXPECT_EQ(S(AMBidrag, 1, 1), 1'472);
  EXPECT_DOUBLE_EQ(S(AMBidrag, 1, 2), 1'472.0 * 365 / 184);
}

TEST_F(BeregnSummerTest, ContributionOfTheDeceasedOfAnUndividedEstateIsScaledByMonths) {
  // Person 1 died on 31 May 2014: five months; the surviving spouse carries on the estate.
  Person1AfdoedIUskiftetBo();
  Periode(1, D(1, 1, 2014), D(31, 5, 2014));
  ASSERT_EQ(customer_data::PeriodeMaaneder(1, Sd()), 5);
  Ordning(1, 3);
  Saet("0205", 1, 1, 10'000);
  BeregnSummer(B());
  EXPECT_EQ(S(AMBidrag, 1, 1), 800);
  EXPECT_DOUBLE_EQ(S(AMBidrag, 1, 2), 800.0 * 12 / 5);
}

// The death date not yet typed in: the deceased's period has no months to scale the whole year by, and
// every derived sum must still be a number while the master data are being filled in.
TEST_F(BeregnSummerTest, ADeceasedWithoutPeriodMonthsGivesNoInfiniteSums) {
  Person1AfdoedIUskiftetBo();
  Periode(1, D(1, 1, 2014), 0);
  ASSERT_EQ(customer_data::PeriodeMaaneder(1, Sd()), 0);
  Ordning(1, 3);
  Saet("0205", 1, 1, 10'000);
  Saet("1201", 1, 1, 100'000);
  Saet("0417", 1, 1, 5'000);
  BeregnSummer(B());
  EXPECT_EQ(S(AMBidrag, 1, 1), 800);
  for (int g = 0; g < SummerRec::AntalGrupper; ++g) {
    for (int p = 1; p <= 2; ++p) {
      for (int k = 1; k <= 2; ++k) EXPECT_TRUE(std::isfinite(S(g, p, k))) << g << " " << p << " " << k;
    }
  }
}

TEST_F(BeregnSummerTest, WageFieldsOfAConvertedPersonGetTheirWholeYear) {
  HalvtAar();
  Saet("1207", 1, 1, 18'400);
  Saet("1210", 1, 1, 9'200);
  Saet("1311", 1, 1, 3'680);
  B().SkatRec.SetJaNej("T311", 1, 1);  // whole-year value typed by the user
  Saet("1311", 1, 2, 5'000);
  std::size_t linjer1210 = 2;
  B().Kunde.AntalLinjer = [&](customer_data::FeltKode kode, int) {
    return kode == customer_data::FeltKode("1210") ? linjer1210 : 0;
  };
  BeregnSummer(B());
  // The net amount is scaled; the contribution of the part-year is added to it.
  EXPECT_EQ(Felt("2207", 1, 2), 16'928.0 * 365 / 184);
  EXPECT_EQ(Felt("1207", 1, 2), 33'580 + 1'472);
  EXPECT_EQ(Felt("1311", 1, 2), 5'000);
  EXPECT_EQ(Felt("1210", 1, 2), 0);

  linjer1210 = 0;
  BeregnSummer(B());
  EXPECT_EQ(Felt("1210", 1, 2), 8'464.0 * 365 / 184 + 736);
}

TEST_F(BeregnSummerTest, ForeignWagesGetTheirWholeYear) {
  using namespace customer_data;
  HalvtAar();
  auto rec = std::make_unique<UdlandRecType>();
  const UdlandBlok loenBlok = rec->Blok(1);
  rec->SetMarkering(1, 1, 1);
  loenBlok.SetBeloeb(loen::kBdrPlLnEf, 1, 1, 92'000);
  loenBlok.SetBeloeb(loen::kArbmBdrLn, 1, 2, 8'000);

  const UdlandBlok land4 = rec->Blok(4);
  rec->SetMarkering(4, 1, 1);
  land4.SetBeloeb(land::kLnBdrPlFr, 1, 1, 18'400);
  land4.SetBeloeb(land::kLnArbmBdr, 1, 1, 1'472);
  land4.SetBeloeb(land::kAndnBdrPlFr, 1, 1, 500);
  land4.SetBeloeb(land::kAndnBdrPlFr, 1, 2, 777);
  land4.SetPersonByte(land::kTastetAndnBdrPlFr, 1, 1);  // typed by the user

  // Marked for person 2 only, and the D.I.S. component, which is never converted.
  const UdlandBlok land5 = rec->Blok(5);
  rec->SetMarkering(5, 2, 1);
  land5.SetBeloeb(land::kLnBdrPlFr, 1, 1, 1'000);
  rec->SetMarkering(3, 1, 1);
  rec->Blok(3).SetBeloeb(dis::kDISIndkomst, 1, 1, 5'000);

  OmregnUdlandKomponenter(B(), *rec);
  EXPECT_EQ(loenBlok.Beloeb(loen::kBdrPlLnEf, 1, 2), 182'500);
  EXPECT_EQ(loenBlok.Beloeb(loen::kBdrPlLnFr, 1, 2), 190'500);
  EXPECT_EQ(land4.Beloeb(land::kLnArbmBdr, 1, 2), 1'472);
  EXPECT_EQ(land4.Beloeb(land::kLnBdrPlFr, 1, 2), 33'580 + 1'472);
  EXPECT_EQ(land4.Beloeb(land::kAndnBdrPlFr, 1, 2), 777);
  EXPECT_EQ(land5.Beloeb(land::kLnBdrPlFr, 1, 2), 0);
  EXPECT_EQ(rec->Blok(3).Beloeb(dis::kDISIndkomst, 1, 2), 0);

  // A whole-year value typed by the user is kept.
  loenBlok.SetPersonByte(loen::kTastetBdrPlLnFr, 1, 1);
  loenBlok.SetBeloeb(loen::kBdrPlLnFr, 1, 2, 1);
  OmregnUdlandKomponenter(B(), *rec);
  EXPECT_EQ(loenBlok.Beloeb(loen::kBdrPlLnFr, 1, 2), 1);
}

TEST_F(BeregnSummerTest, ForeignIncomeOfTheCustomerIsCarriedInAndConverted) {
  using namespace customer_data;
  HalvtAar();
  testdata::UdlandTestKunde kunde;
  kunde.Forbind(B());
  Saet("0281", 1, 1, 5);  // a field that foreign income feeds

  // Foreign income switched off: what it feeds is cleared.
  BeregnSummer(B());
  EXPECT_EQ(Felt("0281", 1), 0);

  kunde.obj = std::make_unique<TSUdlandObj>();
  UdlandRecType& rec = kunde.obj->Record();
  rec.SetMarkering(4, 1, 1);
  const UdlandBlok land4 = rec.Blok(4);
  land4.SetBeloeb(land::kLnBdrPlFr, 1, 1, 18'400);
  land4.SetBeloeb(land::kLnArbmBdr, 1, 1, 1'472);
  B().SkatRec.Set<std::uint32_t>(SkatRecType::kUdlandMarkering, 1);
  BeregnSummer(B());
  // The customer's own record has the whole-year wage, from the copy the derived sums worked on.
  EXPECT_EQ(land4.Beloeb(land::kLnBdrPlFr, 1, 2), 33'580 + 1'472);
  EXPECT_EQ(land4.Beloeb(land::kLnArbmBdr, 1, 2), 1'472);
}

TEST_F(BeregnSummerTest, ResearcherSchemeWithNothingToShare) {
  B().Param.Forskerordning[1] = 2;
  BeregnSummer(B());
  EXPECT_EQ(S(ForskerUnderskud, 1), 0);
  EXPECT_EQ(S(ForskerGrundlag, 1), 0);
  EXPECT_EQ(S(ForskerAndel, 1), 0);
  EXPECT_EQ(S(ForskerAndel2, 1), 0);
}

TEST_F(BeregnSummerTest, ResearcherSchemeSharesTheDeficit) {
  Ordning(1, 2);
  B().Param.Forskerordning[1] = 2;
  for (int k = 1; k <= 2; ++k) {
    Saet("2001", 1, k, -40'000);   // business deficit
    Saet("0436", 1, k, 10'000);    // pension deduction
    Saet("0233", 1, k, -2'000);    // negative interest income counts as a positive amount
  }
  BeregnSummer(B());
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(S(ForskerUnderskud2, 1, k), 40'000) << k;
    EXPECT_EQ(S(ForskerGrundlag2, 1, k), 10'000);
    EXPECT_EQ(S(ForskerGrundlag, 1, k), 12'000);
    // The whole deficit falls on the scheme: personal and capital income and deductions are -52,000.
    EXPECT_EQ(S(ForskerFordeling, 1, k), 0);
    EXPECT_EQ(S(ForskerAndel, 1, k), 40'000);
    EXPECT_EQ(S(ForskerAndelKopi, 1, k), 40'000);
    EXPECT_EQ(S(ForskerAndel2, 1, k), 40'000);
  }
  // Not under the scheme, and no spouse under it: nothing.
  B().Param.Forskerordning[1] = 1;
  BeregnSummer(B());
  EXPECT_EQ(S(ForskerUnderskud2, 1), 0);
}

// The cell view of the sums reads and writes exactly the person's cell of the column, in both records,
// and refuses a person, column, block or group outside the records with run error 201 when it is used.
TEST_F(SummerTest, TheCellViewReachesOnlyItsOwnCell) {
  for (int p = 1; p <= 2; ++p) {
    for (int k = 1; k <= 2; ++k) {
      const Celler c(B(), p, k);
      c.Saet(SkatFelt("0233"), 100 * p + k);
      c.SaetS(sum::Kapitalindkomst, -(100 * p + k));
    }
  }
  for (int p = 1; p <= 2; ++p) {
    for (int k = 1; k <= 2; ++k) {
      EXPECT_EQ(Felt("0233", p, k), 100 * p + k);
      EXPECT_EQ(S(sum::Kapitalindkomst, p, k), -(100 * p + k));
      EXPECT_EQ(Celler(B(), p, k)(SkatFelt("0233")), 100 * p + k);
      EXPECT_EQ(Celler(B(), p, k).S(sum::Kapitalindkomst), -(100 * p + k));
    }
  }

  const auto runError = [](auto&& f) {
    try {
      f();
    } catch (const base::Exception& e) {
      return std::string(e.what()) == "RunError:201";
    }
    return false;
  };
  const Celler person3(B(), 3, 1), kolonne0(B(), 1, 0), gyldig(B(), 1, 1);
  EXPECT_TRUE(runError([&] { return person3(SkatFelt("0233")); }));
  EXPECT_TRUE(runError([&] { person3.SaetS(sum::Kapitalindkomst, 1); }));
  EXPECT_TRUE(runError([&] { return kolonne0.S(sum::Kapitalindkomst); }));
  EXPECT_TRUE(runError([&] { gyldig.Saet(Blok{Blok::kAntal}, 1); }));
  EXPECT_TRUE(runError([&] { return gyldig.S(SummerRec::AntalGrupper); }));
  EXPECT_TRUE(runError([&] { return gyldig.S(-1); }));
}

}  // namespace
}  // namespace quarel::tax_calc
