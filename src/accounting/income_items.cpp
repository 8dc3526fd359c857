#include "accounting/income_items.h"

namespace quarel::accounting {

using schema::Fld;

schema::Table<TForskudtIndkObj> TForskudtIndkObj::Fields() {
  using C = TForskudtIndkObj;
  static constexpr std::array kFields = {
      Fld<&C::Indkomst>("Indkomst"),
      Fld<&C::AMBidrag>("AMBidrag"),
      // Up to version 115 a double that is no longer kept stands before SPBidrag.
      schema::Skip<C>(8).Before(120),
      Fld<&C::SPBidrag>("SPBidrag"),
      Fld<&C::Jubi>("Jubi"),
      Fld<&C::SEnr>("SEnr"),
      Fld<&C::JubiGammel>("JubiGammel").Since(130),
      Fld<&C::ForskerLoen>("ForskerLoen").Since(210),
      Fld<&C::ForskerJubi>("ForskerJubi").Since(210),
  };
  return kFields;
}

std::span<const std::size_t> TForskudtIndkObj::XmlOrder() {
  // SEnr comes last in the export, though it stands between Jubi and JubiGammel in the stream.
  static constexpr std::array<std::size_t, 8> kOrder = {0, 1, 3, 4, 6, 7, 8, 5};
  return kOrder;
}

}  // namespace quarel::accounting
