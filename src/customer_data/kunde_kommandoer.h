#pragma once
// The commands of the customer list window on its marked customers (TfKundeValg's archive, check-out,
// release and delete), one customer's step after the other: each customer's reservation, move and list
// entries are done for it before the next begins, and what a step meets of the lists and the folders is
// read at that step. A step that moves or deletes files is named in the run's trace before it acts, so
// that when the program is killed in the middle of it the next start with a user finishes it or rolls it
// back: whatever stops a command, each customer is whole in exactly one data area and in that area's list.

#include <string>
#include <vector>

namespace quarel::customer_data {

// What the next start does with the step that a killed run's trace named (the lines of
// KoerselsKommandotrin): the step is finished once its copy was whole, else rolled back. One Danish line
// per customer saying which; nothing when the trace named no step.
std::vector<std::string> AfslutAfbrudtKommandotrin(const std::vector<std::string>& linjer);

}  // namespace quarel::customer_data
