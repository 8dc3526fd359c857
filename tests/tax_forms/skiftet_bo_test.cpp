// The entries that load, check and compute the estates of a customer.

#include "tax_forms/estate/skiftet_bo.h"

#include <gtest/gtest.h>

#include "bo_fixture.h"

namespace quarel::tax_forms {
namespace {

using test::BoKunde;
using test::Dato;

// Both spouses died with a divided estate; their wage incomes are 100,000 and 200,000.
struct BeggeAfdoede : BoKunde {
  BeggeAfdoede() {
    auto& sd = beregning.Stamdata;
    sd.SetDodPerson(kBeggeAfdoede);
    sd.SetDoedDato(2, Dato(31, 3, 2014));
    sd.SetSkaeringsDato(2, Dato(30, 6, 2014));
    customer_data::TPrvdDoedsboObj blok;
    blok.Beloeb(1).GetSpcFelt(1).SetTotal(100'000);
    blok.Beloeb(1).GetSpcFelt(2).SetTotal(200'000);
    EXPECT_TRUE(GemDoedsboBlok(fil, blok));
  }
};

TEST(SkiftetBo, TheStatementsOfEveryDeceasedPersonWhoseInputPasses) {
  BeggeAfdoede k;
  std::array<SkiftetBoResultatRec, 2> r = k.bo.BeregnSkiftetBoAlle(k.fil, kBeggeAfdoede, kSkiftetBo);
  EXPECT_EQ(r[0].SkattepligtigIndkomst, 100'000);
  EXPECT_EQ(r[1].SkattepligtigIndkomst, 200'000);

  // Person 2's input fails the check: that statement stays empty, and the error is shown.
  k.bo.AktuelDoedsbo()->Beloeb(2).GetSpcFelt(2).SetTotal(-1);
  ASSERT_TRUE(GemDoedsboBlok(k.fil, *k.bo.AktuelDoedsbo()));
  r = k.bo.BeregnSkiftetBoAlle(k.fil, kBeggeAfdoede, kSkiftetBo);
  EXPECT_EQ(r[0].SkattepligtigIndkomst, 100'000);
  EXPECT_EQ(r[1], SkiftetBoResultatRec{});
  EXPECT_EQ(k.ui.shown.size(), 1u);

  // Only person 1 died, or the estate is undivided.
  r = k.bo.BeregnSkiftetBoAlle(k.fil, kPerson1Afdoed, kSkiftetBo);
  EXPECT_EQ(r[0].SkattepligtigIndkomst, 100'000);
  EXPECT_EQ(r[1], SkiftetBoResultatRec{});
  r = k.bo.BeregnSkiftetBoAlle(k.fil, kBeggeAfdoede, kUskiftetBo);
  EXPECT_EQ(r, (std::array<SkiftetBoResultatRec, 2>{}));
}

TEST(SkiftetBo, AfterATaxCalculationTheWindowsPersonIsComputedLast) {
  BeggeAfdoede k;
  // Nothing loaded yet: the estates are computed from the file.
  k.bo.BeregnAfdoede(k.fil, 1);
  EXPECT_EQ(k.bo.Poster.Person.Loenindkomst, 100'000);
  EXPECT_EQ(k.bo.Poster.Resultat.SkattepligtigIndkomst, 100'000);
  // With the block loaded, its values count, also those not stored yet.
  k.bo.AktuelDoedsbo()->Beloeb(1).GetSpcFelt(2).SetTotal(250'000);
  k.bo.BeregnAfdoede(k.fil, 2);
  EXPECT_EQ(k.bo.Poster.Resultat.SkattepligtigIndkomst, 250'000);
  k.bo.BeregnAfdoede(k.fil, 0);
  EXPECT_EQ(k.bo.Poster.Resultat.SkattepligtigIndkomst, 250'000);
}

TEST(SkiftetBo, AFileWithoutEstateDataIsNotComputedAfterATaxCalculation) {
  BoKunde k;
  k.bo.BeregnAfdoede(k.fil, 1);
  EXPECT_EQ(k.bo.AktuelDoedsbo(), nullptr);
  EXPECT_EQ(k.BlokIFil(), nullptr);
  EXPECT_EQ(k.bo.Poster.Resultat, SkiftetBoResultatRec{});
}

}  // namespace
}  // namespace quarel::tax_forms
