#pragma once
// The return fields that the business module fills: while a customer is linked to it, the tax module
// leaves them to the module (their part-year cells closed, no line items of their own).

#include <algorithm>
#include <array>

namespace quarel::customer_data {

inline constexpr std::array<int, 34> kVirksomhedsmodulFelter{2001, 438, 1438, 473, 237, 488, 440, 445, 432, 434, 431,
                                                             280,  276, 277,  278, 213, 184, 226, 227, 241, 270, 257,
                                                             269,  246, 308,  205, 236, 895, 1164, 948, 1948, 2948,
                                                             960,  1960};

inline bool ErVirksomhedsmodulFelt(int feltNr) {
  return std::find(kVirksomhedsmodulFelter.begin(), kVirksomhedsmodulFelter.end(), feltNr) !=
         kVirksomhedsmodulFelter.end();
}

}  // namespace quarel::customer_data
