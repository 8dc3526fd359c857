#include "accounting/calc/tax_payments.h"

#include <gtest/gtest.h>

namespace quarel::accounting {
namespace {

class Skattekonti : public ::testing::Test {
 protected:
  TRKundeObj kunde_;
  TAcctContext k_{kunde_};
  TSkatObj& A() { return *kunde_.GetPerson(1).SkatObj; }
  TBSkatObj& B() { return *kunde_.GetPerson(1).BSkatObj; }
};

TEST_F(Skattekonti, ATransferredATaxAccountOpensWithLastYearsClosingBalanceAndItsComputedTax) {
  A().Transfered = 1;
  A().SetPrimo(2, 1000);
  A().SetSkyldig(2, 3000);
  A().SetBetalt(2, 2500);
  A().SetBerTilgodeSkyldig(2, -500);
  A().SetTilgode(1, 40);
  A().SetSkyldig(1, 50);
  BeregnSkatKonto(k_, 1);
  EXPECT_EQ(A().GetPrimo(1), 0);
  // An opening balance of 0 clears nothing.
  EXPECT_EQ(A().GetTilgode(1), 40);
  EXPECT_EQ(A().GetSkyldig(1), 50);
  EXPECT_TRUE(ErSkatKontoOverfoert(k_, 1));
}

TEST_F(Skattekonti, AnEnteredNegativeOpeningStaysAndClearsThisYearsReceivables) {
  A().SetPrimo(1, -200);
  A().SetPrimo(2, 5000);
  A().SetTilgode(1, 10);
  A().SetTilgodeKapSkat(1, 20);
  A().SetSkyldig(1, 30);
  BeregnSkatKonto(k_, 1);
  EXPECT_EQ(A().GetPrimo(1), -200);
  EXPECT_EQ(A().GetTilgode(1) + A().GetTilgodeKapSkat(1), 0);
  EXPECT_EQ(A().GetSkyldig(1), 30);
  EXPECT_TRUE(ErSkatKontoPrimoNegativ(k_, 1, 1));
  EXPECT_FALSE(ErSkatKontoPrimoPositiv(k_, 1, 1));

  A().SetRestSkat(1, 1000);
  A().SetBetalt(1, 300);
  const KontoSaldo s = HentSkatKontoBeloeb(k_, 1, 1);
  EXPECT_EQ(s.Primo, -200);
  EXPECT_EQ(s.Ultimo, -200 - 30 + 300 + 1000);
  EXPECT_EQ(s.Bevaegelse, s.Ultimo - s.Primo);
  EXPECT_EQ(HentAMBidragKontoBeloeb(k_, 1, 1).Ultimo, 0);
}

TEST_F(Skattekonti, TheBTaxBalanceAndItsOwnTransferredFlag) {
  B().SetTal(1, 1, 10000);
  B().SetTal(1, 4, 8000);
  BeregnSumBSkatKonto(k_, 1);
  EXPECT_EQ(k_.Sum.SumBSkatKonto.Tekst, "I alt");
  EXPECT_EQ(k_.Sum.SumBSkatKonto.Beloeb1, 0);
  EXPECT_EQ(k_.Sum.SumBSkatKonto.Beloeb2, -2000);
  EXPECT_EQ(k_.Sum.SumBSkatKonto.Beloeb3, -2000);

  B().Transfered = 1;
  B().SetTal(2, 0, 500);
  B().SetTal(2, 1, 9000);
  B().SetTal(2, 4, 9200);
  BeregnBSkatKonto(k_, 1);
  EXPECT_EQ(B().GetTal(1, 0), 700);
  EXPECT_TRUE(ErSkatKontoOverfoertBSkat(k_, 1));
  EXPECT_FALSE(ErSkatKontoOverfoert(k_, 1));
  EXPECT_FALSE(ErAMBidragKontoOverfoertB(k_, 1));
}

}  // namespace
}  // namespace quarel::accounting
