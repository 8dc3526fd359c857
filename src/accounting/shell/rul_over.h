#pragma once
// The roll-over of last year's accounting data into the new income year: every item marked carried over, last year's
// column for this year moved into the column for last year (and last year's into the year before, where an item keeps
// three), the column for this year emptied. Which amounts of which class move, and how, is the table of the roll-over
// (rul_over.cpp) kept beside the field schema: the schema describes the stream, the roll-over the year's turn.

#include <functional>
#include <memory>
#include <string>

#include "accounting/pr_block.h"

namespace quarel::accounting {

// Last year's customer while it is rolled over; nil otherwise.
std::unique_ptr<TPrvdPRKundeObj>& SidsteAarsKunde();
// False when the file does not exist; otherwise whether its "PRKUNDE" block was read into SidsteAarsKunde.
bool LaesSidsteAarsKunde(const std::string& fileName);
// Rolls SidsteAarsKunde forward; False (nothing done) without one.
bool RulRegnskabsaarOver();
// The roll-over of one customer.
void RulKundeOver(TRKundeObj& kunde);
// Makes SidsteAarsKunde the current block (its KonvVersion the version it was read with) and saves it with gem.
void SkiftTilSidsteAarsKunde(std::unique_ptr<TPrvdPRKundeObj>& aktuel, const std::function<void()>& gem);
void FrigivSidsteAarsKunde();

// BilagNr 0, Transfered, not Finished.
void MarkerOverfoert(TBasisObj& item);

}  // namespace quarel::accounting
