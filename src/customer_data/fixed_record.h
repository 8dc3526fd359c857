#pragma once
// The fixed-layout record lives in the base library (the print engine keeps its records the same way);
// the customer data's names for it.

#include "base/fixed_record.h"

namespace quarel::customer_data {

using base::FixedRecord;
using base::LoadLE;
using base::ReadShortString;
using base::ReadShortStringInto;
using base::StoreLE;
using base::WriteShortString;

}  // namespace quarel::customer_data
