#pragma once
// The take-over of the outside securities program's holdings ("ANLAEG2PR") into the accounting customer's shares,
// bonds and investment certificates: each holding updates the item taken over from it before, or makes a new one at
// the head of the list; items taken over before whose holding is gone are deleted; items the user typed are never
// touched. A holding and its item belong together by security code, whole-percent share, registration and account
// number, so one security held in two custody accounts stays two items.

#include <cstdint>
#include <string>

#include "accounting/calc/context.h"
#include "accounting/holdings_block.h"
#include "accounting/securities.h"

namespace quarel::accounting {

// The block of the open customer file merged into its customer; nothing changes when the file has no block or its
// version is refused. The caller runs it only when the customer depends on the securities program, and saves.
void OvertagVaerdipapirData(TAcctContext& k);
// The merge of a block; defaultAndel is the share of a holding whose own lies outside 0 to 100.
void OvertagVaerdipapirer(TRKundeObj& kunde, const TAPData2PrObj& blok, std::uint8_t defaultAndel);

// A holding's identity: its security code, whole-percent share, registration and account number.
struct VaerdipapirNoegle {
  std::string FondsKode;
  std::uint8_t Andel = 0;
  std::int32_t RegNr = 0;
  std::string KontoNr;
};

// The first item of the list, from entry 0, taken over with that identity; nil when none.
TVPapirObj* FindOvertagetVaerdipapir(const VaerdipapirNoegle& noegle, const base::TObjList& liste);
// The position of the first holding of that identity in the block's list of the kind (0 shares, 1 bonds,
// 2 certificates); -1 when none. Another kind raises "FindAnlaegVaerdipapirPos: Værdipapirtypen er ikke håndteret".
int FindAnlaegVaerdipapirPos(const VaerdipapirNoegle& noegle, int art, const TAPData2PrObj& blok,
                             std::uint8_t defaultAndel);

}  // namespace quarel::accounting
