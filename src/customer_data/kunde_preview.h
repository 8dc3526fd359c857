#pragma once
// The preview of a customer file in the file-open dialog: who the customer is, without opening it.

#include <string>
#include <vector>

namespace quarel::customer_data {

// The preview lines of the customer file sti whose extension ext (without the dot, any case) names the
// year digit, "D" and the løbenummer: the income year, file name, løbenummer and its comment, civil
// status, the persons' names and CPR numbers, and for files of 2012 and 2013 how many properties a
// transfer would carry over. No lines for another extension or a file without master data or liability
// start; a read error ends the lines where it happened.
std::vector<std::string> KundefilPreviewLinjer(const std::string& sti, const std::string& ext);

}  // namespace quarel::customer_data
