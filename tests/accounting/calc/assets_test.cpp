// Assets with their additions, sales and the private share of the operating expenses.

#include "accounting/calc/assets.h"

#include <gtest/gtest.h>

#include "accounting/asset_items.h"
#include "accounting/calc/shared.h"
#include "accounting/property_items.h"

namespace quarel::accounting {
namespace {

// Each test gets an empty customer and a context bound to it. kunde_ must be declared before k_,
// which is built from it.
class Aktiver : public ::testing::Test {
 protected:
  // The list takes ownership, and the returned reference lets the test go on filling the asset in
  // place. andel1 is person 1's percentage; person 2 has the rest.
  TAktivObj& Ny(int andel1 = 100) {
    auto p = std::make_unique<TAktivObj>();
    p->Andel1 = static_cast<std::uint8_t>(andel1);
    return TilfoejPost(*kunde_.AktivListe, std::move(p));
  }
  TRKundeObj kunde_;
  TAcctContext k_{kunde_};
};

TEST_F(Aktiver, ATotalSaleGivesTheTaxFreeGain) {
  TAktivObj& a = Ny();
  a.SetTotalSalg(1, 150000);
  a.SetFormue(2, 120000);
  a.SetTilAfgang(1, 10000);
  a.SetSKGevTab(1, 5000);
  a.SetAfskrivning(1, 8000);
  a.SetKapBevaeg(1, 2000);
  OpdaterAktiver(k_);
  EXPECT_EQ(a.GetFormue(1), 0);
  EXPECT_EQ(a.GetAfskrivning(1), 0);
  EXPECT_EQ(a.GetKapBevaeg(1), 0);
  // Index 1 is this year and 2 last year. The sale of 150000 less the opening 120000, the addition
  // 10000 and the taxable gain 5000 leaves 15000 tax free.
  EXPECT_EQ(a.GetEjSKGevTab(1), 15000);
  BeregnSumAktiv(k_, true);
  const TSumAktivObj& s = k_.Sum.SumAktiv;
  // The whole gain is 15000 + 5000 = 20000, and the sale less the addition is 150000 - 10000 =
  // 140000. The wealth falls from 120000 to 0.
  EXPECT_EQ(s.GetBeloeb8(0, 1), 20000);
  EXPECT_EQ(s.GetBeloeb11(0, 1), 140000);
  EXPECT_EQ(s.GetBeloeb5(0, 1), 5000);
  EXPECT_EQ(s.GetBeloeb3(0, 1), -120000);
  EXPECT_TRUE(ErAktivSolgt(k_, 1, 1));
  EXPECT_FALSE(ErAktivSolgt(k_, 1, 2));
  EXPECT_FALSE(ErAktivSolgt(k_, 2, 1));  // beyond the list

  // The sold mark alone is a sale; a loss fills amount 6 only.
  a.SetTotalSalg(1, 0);
  a.SetTotalSalgBool(1, 1);
  a.SetSKGevTab(1, -3000);
  OpdaterAktiver(k_);
  // With a sale price of 0 the sum is 0 - 120000 - 10000 + 3000 = -127000; the loss is subtracted
  // with its sign.
  EXPECT_EQ(a.GetEjSKGevTab(1), -(10000 + 120000) + 3000);
  BeregnSumAktiv(k_, true);
  EXPECT_EQ(s.GetBeloeb6(0, 1), -3000);
  EXPECT_EQ(s.GetBeloeb5(0, 1), 0);
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(k_.Sum.SumAktivSidsteAar.Get(c, 0, 1), 0) << c;
}

TEST_F(Aktiver, TheCarsPrivateShareAndItsDepreciation) {
  TAktivObj& bil = Ny(50);
  bil.SetFormue(2, 1001);
  bil.SetDriftUdg(1, 40000);
  bil.SetAfskrivning(1, 20000);
  bil.SetKorGodtGor(1, 5000);
  bil.SetErhvervDel(1, 30000);
  bil.SetSKGevTab(1, 700);  // not sold: cleared
  OpdaterAktiver(k_);
  // 40000 in expenses + 20000 in depreciation - 5000 in allowance - 30000 for the business =
  // 25000.
  EXPECT_EQ(bil.GetPrivatDel(1), 25000);
  EXPECT_EQ(bil.GetSKGevTab(1), 0);
  // The depreciation is deducted in full, and the closing value may go below 0, here to -18999.
  EXPECT_EQ(bil.GetFormue(1), 1001 - 20000);
  BeregnSumAktiv(k_, false);
  const TSumAktivObj& s = k_.Sum.SumAktiv;
  EXPECT_EQ(s.GetBeloeb9(0, 1), 25000);
  EXPECT_EQ(s.GetBeloeb10(0, 1), 0);
  EXPECT_EQ(s.GetBeloeb11(0, 1), 20000 - 25000);
  EXPECT_EQ(s.GetBeloeb5(0, 1), 0);  // a result of 0 is a gain of 0
  // Half of 1001 is rounded up for person 1, and person 2 gets the remainder, so 501 + 500 still
  // gives the total.
  EXPECT_EQ(s.GetBeloeb1(1, 1), 501);
  EXPECT_EQ(s.GetBeloeb1(2, 1), 500);

  bil.SetErhvervDel(1, 0);
  OpdaterAktiver(k_);
  // Without a business share nothing is deducted for it: 40000 + 20000 - 5000 = 55000. The sums
  // then leave column 9 at 0 and show the 20000 depreciation in column 10 instead.
  EXPECT_EQ(bil.GetPrivatDel(1), 55000);
  BeregnSumAktiv(k_, false);
  EXPECT_EQ(s.GetBeloeb9(0, 1), 0);
  EXPECT_EQ(s.GetBeloeb10(0, 1), 20000);
  EXPECT_EQ(s.GetBeloeb10(1, 0), 10000);
}

TEST_F(Aktiver, BreakdownLinesAndLastYearsTotal) {
  TAktivObj& a = Ny();
  a.TilAfgSpecBool = 1;
  for (double t : {3000.0, -1000.0}) {
    auto l = std::make_unique<TTilAfgObj>();
    l->SetTal(1, t);
    TilfoejPost(*a.TilAfgListe, std::move(l));
  }
  OpdaterAktiver(k_);
  // The flag makes the asset's own amount the sum of its lines, 3000 - 1000.
  EXPECT_EQ(a.GetTilAfgang(1), 2000);
  EXPECT_TRUE(ErAktivTilAfgSpec(k_, 1));
  BeregnSumAktivTilAfg(k_, 1);
  EXPECT_EQ(k_.Sum.SumAktivTilAfg.GetBeloeb1(0, 0), 2000);
  EXPECT_EQ(k_.Sum.SumAktivTilAfg.GetBeloeb1(0, 1), 2000);

  // A carried-over asset with one empty line takes last year's total; a line with text stays.
  TAktivObj& b = Ny();
  b.Transfered = 1;
  b.SetKapBevaeg(2, 4500);
  TTilAfgObj& tom = TilfoejPost(*b.KapBevListe, std::make_unique<TTilAfgObj>());
  // The 2 is the asset's place in the list counted from 1, so it means b.
  OverfoerSidsteAarKapBevAktiv(k_, 2);
  EXPECT_EQ(tom.GetTal(2), 4500);
  EXPECT_EQ(tom.Transfered, 1);
  TTilAfgObj& tekst = TilfoejPost(*b.DriftUdgListe, std::make_unique<TTilAfgObj>());
  tekst.Tekst = "Forsikring";
  b.SetDriftUdg(2, 900);
  OverfoerSidsteAarDriftUdgAktiv(k_, 2);
  // The text makes the line non-empty, so the 900 is not written over it.
  EXPECT_EQ(tekst.GetTal(2), 0);
}

TEST_F(Aktiver, AnEmptyListGivesOnlyARowOfZeros) {
  BeregnSumAktiv(k_, true);
  // Row 0 is the total and exists even when there are no assets.
  EXPECT_EQ(k_.Sum.SumAktiv.Count(), 1);
  EXPECT_EQ(k_.Sum.SumAktiv.GetBeloeb2(0, 0), 0);
}

}  // namespace
}  // namespace quarel::accounting
