#pragma once
// The four tax accounts of a person (A-tax, labour-market contribution on A-income, B-tax, contribution on B-income):
// this year's opening balance from last year's movements, the balance of a year column, the windows' "I alt" rows and
// the predicates that lock their cells. Person is 1 or 2.

#include "accounting/calc/context.h"

namespace quarel::accounting {

struct KontoSaldo {
  double Primo = 0;
  double Bevaegelse = 0;
  double Ultimo = 0;
};

void BeregnSkatKonto(TAcctContext& k, int person);
void BeregnAMBidragKonto(TAcctContext& k, int person);
void BeregnBSkatKonto(TAcctContext& k, int person);
void BeregnBAMBidragKonto(TAcctContext& k, int person);

KontoSaldo HentSkatKontoBeloeb(const TAcctContext& k, int person, int column);
KontoSaldo HentAMBidragKontoBeloeb(const TAcctContext& k, int person, int column);
KontoSaldo HentBSkatKontoBeloeb(const TAcctContext& k, int person, int column);
KontoSaldo HentBAMBidragKontoBeloeb(const TAcctContext& k, int person, int column);

void BeregnSumSkatKonto(TAcctContext& k, int person);
void BeregnSumAMBidragKonto(TAcctContext& k, int person);
void BeregnSumBSkatKonto(TAcctContext& k, int person);
void BeregnSumBAMBidragKonto(TAcctContext& k, int person);

bool ErSkatKontoOverfoert(const TAcctContext& k, int person);
bool ErAMBidragKontoOverfoert(const TAcctContext& k, int person);
bool ErSkatKontoOverfoertBSkat(const TAcctContext& k, int person);
bool ErAMBidragKontoOverfoertB(const TAcctContext& k, int person);
bool ErSkatKontoPrimoNegativ(const TAcctContext& k, int person, int column);
bool ErSkatKontoPrimoPositiv(const TAcctContext& k, int person, int column);
bool ErAMBidragKontoPrimoNegativ(const TAcctContext& k, int person, int column);
bool ErAMBidragKontoPrimoPositiv(const TAcctContext& k, int person, int column);

}  // namespace quarel::accounting
