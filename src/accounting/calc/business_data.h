#pragma once
// The business module's data of the open customer: its block "VIRKKUNDE" read from the customer file into the context,
// read-only; the accounting module never writes it back.

#include <string>

#include "accounting/calc/context.h"

namespace quarel::accounting {

inline constexpr const char* kVirkDataFejlTekst = "Der er opstået en fejl ved læsning af virksomhedsdata.";

// The customer record zero and no business, once; True.
bool AllokerVirkData(TAcctContext& k);
// The data and the loaded block freed; harmless when nothing is allocated.
void FrigivVirkData(TAcctContext& k);
// Reads the block of fileName. A missing file leaves the data as they were, a file without the block gives an empty
// customer record and no business. A block that cannot be read (damaged, more than 20 businesses) shows the warning and
// leaves no business, and the transfers from the business module do nothing until a load succeeds.
void LaesVirkData(TAcctContext& k, const std::string& fileName);

// The business with unikNr (0-based index into the block), nil when none has it or the data could not be read.
const business::VirkRecType* FindVirk(const TAcctContext& k, int unikNr);
// The number of businesses held (0 after a failed load).
int AntalVirk(const TAcctContext& k);
// Person p's part (1 or 2) of the customer record.
business::KonstVisning<business::Persontype> VirkPerson(const TAcctContext& k, int p);
// The business module's data may be used: the customer is linked to it and its data were read.
bool HarVirkData(const TAcctContext& k);

}  // namespace quarel::accounting
