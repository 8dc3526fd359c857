#pragma once
// A customer file as another program leaves it: master data for the whole of 2014, the securities program's holdings
// block, and the accounting block with a bond of typed figures, a share specified by two trades and an information slip
// of person 1, all written byte by byte from the layouts; with virkKundeRecord also that record as the block
// "VIRKKUNDE".

#include <string>

#include "accounting/calc/context.h"

namespace quarel::accounting::testbytes {

std::string OutsideCustomerFile(const std::string& virkKundeRecord = {});

}  // namespace quarel::accounting::testbytes

namespace quarel::accounting::testutil {

// The recalculation the accounting module runs over these areas: both persons' slips read and written again, the
// securities recalculated, and every area's sums with last year.
void Genberegn(TAcctContext& k);

}  // namespace quarel::accounting::testutil
