/*
 * Works out opening balance, movement and closing balance for four tax accounts per person. When
 * an account is marked as transferred, this year's opening balance (column 1) is derived from last
 * year's figures (column 2). The sum rows read column 1, so calculate the account before filling
 * its row. Each row is shared by both persons and shows the one calculated last.
 */
#include "accounting/calc/tax_payments.h"

namespace quarel::accounting {
namespace {

// Closing balance of column c of an A-tax or A-contribution account; withRest adds the residual tax.
double Ultimo(const TSkatAmbiObj& a, int c, double restSkat) {
  // A positive balance is money owed to the person. An opening 1000, 200 paid in and 1000 paid out
  // leave 200.
  return a.GetPrimo(c) + a.GetTilgode(c) - a.GetSkyldig(c) + a.GetTilgodeKapSkat(c) - a.GetSkyldigKapSkat(c) +
         a.GetBetalt(c) + restSkat - a.GetUdbetalt(c);
}

// This year's receivable or payable fields that the sign of the opening balance rules out.
void RensEfterPrimo(TSkatAmbiObj& a) {
  // Runs for typed opening balances as well; an opening balance of exactly 0 leaves all four
  // fields alone.
  if (a.GetPrimo(1) < 0) {
    a.SetTilgode(1, 0);
    a.SetTilgodeKapSkat(1, 0);
  } else if (a.GetPrimo(1) > 0) {
    a.SetSkyldig(1, 0);
    a.SetSkyldigKapSkat(1, 0);
  }
}

void BeregnBPrimo(TBSkatAmbiObj& a) {
  // Without a transfer the typed opening balance stands.
  if (a.Transfered == 0) return;
  // The same sum as the closing balance in BSaldo, for column 2: 300 less 1000 plus 900 gives 200.
  a.SetTal(1, 0, a.GetTal(2, 0) - a.GetTal(2, 1) + a.GetTal(2, 4));
}

// The movement is the difference, so opening balance plus movement gives the closing balance.
KontoSaldo Saldo(double primo, double ultimo) { return {primo, ultimo - primo, ultimo}; }

KontoSaldo BSaldo(const TBSkatAmbiObj& a, int c) {
  return Saldo(a.GetTal(c, 0), a.GetTal(c, 0) + a.GetTal(c, 4) - a.GetTal(c, 1));
}

void IAlt(T4KolonneObj& row, const KontoSaldo& s) {
  row.Tekst = "I alt";
  row.Beloeb1 = s.Primo;
  row.Beloeb2 = s.Bevaegelse;
  row.Beloeb3 = s.Ultimo;
}

}  // namespace

void BeregnSkatKonto(TAcctContext& k, int person) {
  TSkatObj& a = *k.Person(person).SkatObj;
  // Includes GetBerTilgodeSkyldig, which HentSkatKontoBeloeb leaves out, so the new opening
  // balance can differ from the closing balance reported for column 2. RensEfterPrimo must follow,
  // because it tests the sign of the new value.
  if (a.Transfered != 0) a.SetPrimo(1, Ultimo(a, 2, a.GetRestSkat(2)) + a.GetBerTilgodeSkyldig(2));
  RensEfterPrimo(a);
}

void BeregnAMBidragKonto(TAcctContext& k, int person) {
  TSkatAmbiObj& a = *k.Person(person).SkatAmbiObj;
  // This account has no residual tax, hence the 0.
  if (a.Transfered != 0) a.SetPrimo(1, Ultimo(a, 2, 0));
  RensEfterPrimo(a);
}

void BeregnBSkatKonto(TAcctContext& k, int person) { BeregnBPrimo(*k.Person(person).BSkatObj); }
void BeregnBAMBidragKonto(TAcctContext& k, int person) { BeregnBPrimo(*k.Person(person).BSkatAmbiObj); }

KontoSaldo HentSkatKontoBeloeb(const TAcctContext& k, int person, int column) {
  const TSkatObj& a = *k.Person(person).SkatObj;
  return Saldo(a.GetPrimo(column), Ultimo(a, column, a.GetRestSkat(column)));
}

KontoSaldo HentAMBidragKontoBeloeb(const TAcctContext& k, int person, int column) {
  const TSkatAmbiObj& a = *k.Person(person).SkatAmbiObj;
  return Saldo(a.GetPrimo(column), Ultimo(a, column, 0));
}

KontoSaldo HentBSkatKontoBeloeb(const TAcctContext& k, int person, int column) {
  return BSaldo(*k.Person(person).BSkatObj, column);
}

KontoSaldo HentBAMBidragKontoBeloeb(const TAcctContext& k, int person, int column) {
  return BSaldo(*k.Person(person).BSkatAmbiObj, column);
}

void BeregnSumSkatKonto(TAcctContext& k, int person) { IAlt(k.Sum.SumSkatKonto, HentSkatKontoBeloeb(k, person, 1)); }
void BeregnSumAMBidragKonto(TAcctContext& k, int person) {
  IAlt(k.Sum.SumAMBidragKonto, HentAMBidragKontoBeloeb(k, person, 1));
}
void BeregnSumBSkatKonto(TAcctContext& k, int person) { IAlt(k.Sum.SumBSkatKonto, HentBSkatKontoBeloeb(k, person, 1)); }
void BeregnSumBAMBidragKonto(TAcctContext& k, int person) {
  IAlt(k.Sum.SumBAMBidragKonto, HentBAMBidragKontoBeloeb(k, person, 1));
}

bool ErSkatKontoOverfoert(const TAcctContext& k, int person) { return k.Person(person).SkatObj->Transfered != 0; }
bool ErAMBidragKontoOverfoert(const TAcctContext& k, int person) {
  return k.Person(person).SkatAmbiObj->Transfered != 0;
}
// Reads the B-tax account, unlike ErSkatKontoOverfoert.
bool ErSkatKontoOverfoertBSkat(const TAcctContext& k, int person) { return k.Person(person).BSkatObj->Transfered != 0; }
bool ErAMBidragKontoOverfoertB(const TAcctContext& k, int person) {
  return k.Person(person).BSkatAmbiObj->Transfered != 0;
}
// An opening balance of 0 is neither negative nor positive, so both questions then answer false.
bool ErSkatKontoPrimoNegativ(const TAcctContext& k, int person, int column) {
  return k.Person(person).SkatObj->GetPrimo(column) < 0;
}
bool ErSkatKontoPrimoPositiv(const TAcctContext& k, int person, int column) {
  return k.Person(person).SkatObj->GetPrimo(column) > 0;
}
bool ErAMBidragKontoPrimoNegativ(const TAcctContext& k, int person, int column) {
  return k.Person(person).SkatAmbiObj->GetPrimo(column) < 0;
}
bool ErAMBidragKontoPrimoPositiv(const TAcctContext& k, int person, int column) {
  return k.Person(person).SkatAmbiObj->GetPrimo(column) > 0;
}

}  // namespace quarel::accounting
