/*
 * Ties the amounts of the tax accounts to their stored names, one table per class, and marks the
 * amounts that exist only from a certain version. The two derived accounts list just the amounts
 * they add themselves. TBSkatAmbiObj can also reach its amounts by number: GetTal and SetTal turn
 * a kind into a member and then pick the year column.
 */
#include "accounting/tax_accounts.h"

namespace quarel::accounting {
namespace {

using schema::Fld;

// The position in this array is the kind number, so kind 2 is PaalignetAM. Moving an entry changes
// which amount existing callers read or write.
constexpr std::array kBSkatTal = {&TBSkatAmbiObj::Primo, &TBSkatAmbiObj::Paalignet, &TBSkatAmbiObj::PaalignetAM,
                                  &TBSkatAmbiObj::PaalignetSP, &TBSkatAmbiObj::Betalt};

}  // namespace

schema::Table<TSkatAmbiObj> TSkatAmbiObj::Fields() {
  static constexpr std::array kFields = {
      Fld<&TSkatAmbiObj::Primo>("Primo"),
      Fld<&TSkatAmbiObj::Tilgode>("Tilgode"),
      Fld<&TSkatAmbiObj::Skyldig>("Skyldig"),
      Fld<&TSkatAmbiObj::Betalt>("Betalt"),
      Fld<&TSkatAmbiObj::Udbetalt>("Udbetalt"),
      // Absent in the three oldest versions, which then read on as version 120.
      Fld<&TSkatAmbiObj::BerTilgodeSkyldig>("BerTilgodeSkyldig").Since(120).TreatAsWhenAbsent(120),
      Fld<&TSkatAmbiObj::TilgodeKapSkat>("TilgodeKapSkat").Since(175),
      Fld<&TSkatAmbiObj::SkyldigKapSkat>("SkyldigKapSkat").Since(175),
  };
  return kFields;
}

schema::Table<TSkatObj> TSkatObj::Fields() {
  static constexpr std::array kFields = {Fld<&TSkatObj::RestSkat>("RestSkat")};
  return kFields;
}

schema::Table<TBSkatAmbiObj> TBSkatAmbiObj::Fields() {
  static constexpr std::array kFields = {
      Fld<&TBSkatAmbiObj::Primo>("Primo"),
      Fld<&TBSkatAmbiObj::Paalignet>("Paalignet"),
      Fld<&TBSkatAmbiObj::PaalignetAM>("PaalignetAM").Since(120),
      Fld<&TBSkatAmbiObj::PaalignetSP>("PaalignetSP").Since(120),
      Fld<&TBSkatAmbiObj::Betalt>("Betalt"),
  };
  return kFields;
}

// The member is chosen first, then its column: GetTal(2, 4) gives last year's Betalt.
double TBSkatAmbiObj::GetTal(int index, int kind) const {
  return ColumnOf(*this, KindMember(*this, kBSkatTal, kind), index);
}

void TBSkatAmbiObj::SetTal(int index, int kind, double value) {
  ColumnOf(*this, KindMember(*this, kBSkatTal, kind), index) = value;
}

schema::Table<TBSkatObj> TBSkatObj::Fields() {
  static constexpr std::array kFields = {
      Fld<&TBSkatObj::Indbetalt>("Indbetalt"),
      Fld<&TBSkatObj::Tilbagebetalt>("Tilbagebetalt"),
  };
  return kFields;
}

}  // namespace quarel::accounting
