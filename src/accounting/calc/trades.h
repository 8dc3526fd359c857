#pragma once
// The trades of a security item: the primo line carried over from last year, the order of the lines, the derivation of
// the item's holding, acquisition sums, realised gain, additions and disposals from them (moving average acquisition
// price), and the trade window's one-row sum. The four kinds behave alike; bonds and mortgage deeds are priced per 100
// nominal, shares and certificates per unit.

#include "accounting/calc/context.h"

namespace quarel::accounting {

class TVPapirObj;

enum class VPapirArt { Aktie = 1, Obligation = 2, Pantebrev = 3, Investering = 4 };

// The kind's item list of the open customer.
base::TObjList* VPapirListe(const TAcctContext& k, VPapirArt art);
// Item q (1..Count-1) of the kind, nil outside the list.
TVPapirObj* VPapirPost(const TAcctContext& k, VPapirArt art, int q);
// The kind's trade sum list.
TSumVPapirTilAfgObj& VPapirHandlerSum(TAcctContext& k, VPapirArt art);

// Orders the trades of item index of the list by date, lines of one date in their order; the placeholder stays first.
// With the shell's sorter installed that sorter does it, through the trades' key provider and the sort memory.
void SorterVPapirHandler(const TRKundeObj& kunde, base::TObjList& list, int index);
using VPapirHandelSortering = void (*)(const TRKundeObj& kunde, base::TObjList& list, int index);
void SaetVPapirHandelSortering(VPapirHandelSortering sortering);

void IndsaetPrimoLinie(TAcctContext& k, VPapirArt art, int item);
void BeregnHandler(TAcctContext& k, VPapirArt art, int item);
void BeregnSumTilAfg(TAcctContext& k, VPapirArt art, int item);
bool ErLinieKursvaerdiIndtastet(const TAcctContext& k, VPapirArt art, int item, int line);

// Under the names of each kind.
inline void IndsaetPrimoLinieObligation(TAcctContext& k, int i) { IndsaetPrimoLinie(k, VPapirArt::Obligation, i); }
inline void IndsaetPrimoLiniePantebrev(TAcctContext& k, int i) { IndsaetPrimoLinie(k, VPapirArt::Pantebrev, i); }
inline void IndsaetPrimoLinieAktie(TAcctContext& k, int i) { IndsaetPrimoLinie(k, VPapirArt::Aktie, i); }
inline void IndsaetPrimoLinieInvestering(TAcctContext& k, int i) { IndsaetPrimoLinie(k, VPapirArt::Investering, i); }
inline void BeregnObligationHandler(TAcctContext& k, int i) { BeregnHandler(k, VPapirArt::Obligation, i); }
inline void BeregnPantebrevHandler(TAcctContext& k, int i) { BeregnHandler(k, VPapirArt::Pantebrev, i); }
inline void BeregnAktieHandler(TAcctContext& k, int i) { BeregnHandler(k, VPapirArt::Aktie, i); }
inline void BeregnInvesteringHandler(TAcctContext& k, int i) { BeregnHandler(k, VPapirArt::Investering, i); }
inline void BeregnSumObligationTilAfg(TAcctContext& k, int i) { BeregnSumTilAfg(k, VPapirArt::Obligation, i); }
inline void BeregnSumPantebrevTilAfg(TAcctContext& k, int i) { BeregnSumTilAfg(k, VPapirArt::Pantebrev, i); }
inline void BeregnSumAktieTilAfg(TAcctContext& k, int i) { BeregnSumTilAfg(k, VPapirArt::Aktie, i); }
inline void BeregnSumInvesteringTilAfg(TAcctContext& k, int i) { BeregnSumTilAfg(k, VPapirArt::Investering, i); }
inline bool ErObligationLinieKursvaerdiIndtastet(const TAcctContext& k, int i, int l) {
  return ErLinieKursvaerdiIndtastet(k, VPapirArt::Obligation, i, l);
}
inline bool ErPantebrevLinieKursvaerdiIndtastet(const TAcctContext& k, int i, int l) {
  return ErLinieKursvaerdiIndtastet(k, VPapirArt::Pantebrev, i, l);
}
inline bool ErAktieLinieKursvaerdiIndtastet(const TAcctContext& k, int i, int l) {
  return ErLinieKursvaerdiIndtastet(k, VPapirArt::Aktie, i, l);
}
inline bool ErInvesteringLinieKursvaerdiIndtastet(const TAcctContext& k, int i, int l) {
  return ErLinieKursvaerdiIndtastet(k, VPapirArt::Investering, i, l);
}

}  // namespace quarel::accounting
