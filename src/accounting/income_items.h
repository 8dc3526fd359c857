#pragma once
// A person's income and deduction lines. Here: the one record of income taxed in advance.

#include <cstdint>

#include "accounting/item_base.h"

namespace quarel::accounting {

// The income taxed in advance of one person: single amounts, no year columns.
class TForskudtIndkObj : public TItemObj<TForskudtIndkObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11028;

  TForskudtIndkObj() { InitFields(); }
  explicit TForskudtIndkObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TForskudtIndkObj> Fields();
  static std::span<const std::size_t> XmlOrder();

  double Indkomst = 0;
  double AMBidrag = 0;
  double SPBidrag = 0;
  double Jubi = 0;
  std::int32_t SEnr = 0;
  double JubiGammel = 0;
  double ForskerLoen = 0;  // researcher's pay
  double ForskerJubi = 0;
};

}  // namespace quarel::accounting
