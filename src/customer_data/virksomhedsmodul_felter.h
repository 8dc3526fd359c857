#pragma once
// The return fields that the business module fills: while a customer is linked to it, the tax module
// leaves them to the module (their part-year cells closed, no line items of their own). And the small
// routines of the business-amounts window over lists of fields of the return.

#include <algorithm>
#include <array>
#include <span>
#include <string>

namespace quarel::customer_data {

class StamdataRecType;
class TSIndObj;

inline constexpr std::array<int, 34> kVirksomhedsmodulFelter{2001, 438, 1438, 473, 237, 488, 440, 445, 432, 434, 431,
                                                             280,  276, 277,  278, 213, 184, 226, 227, 241, 270, 257,
                                                             269,  246, 308,  205, 236, 895, 1164, 948, 1948, 2948,
                                                             960,  1960};

inline bool ErVirksomhedsmodulFelt(int feltNr) {
  return std::find(kVirksomhedsmodulFelter.begin(), kVirksomhedsmodulFelter.end(), feltNr) !=
         kVirksomhedsmodulFelter.end();
}

// "1, 2, 3 og 4." for a list of field numbers; a single number is followed by the full stop alone.
std::string FeltListeTekst(std::span<const int> felter);

// Whether the person has an amount in one of the fields of the return: the total of the person's
// part-year line list, compared in the form the field objects keep it. A field the return lacks has none.
bool HarBeloebIFeltListe(const TSIndObj& ind, std::span<const int> felter, int person);

// The person's whole-year values of the fields computed again from the part-year values
// (BeregnHelaarsBeloebFelt), in the field objects of the return; the line items stay.
void OmregnFelterIListe(TSIndObj& ind, std::span<const int> felter, int person, const StamdataRecType& sd);

}  // namespace quarel::customer_data
