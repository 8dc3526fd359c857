/*
 * Checks that SumKopier keeps 23 sum numbers apart and rejects tested numbers outside them.
 */
#include <gtest/gtest.h>

#include "base/exceptions.h"
#include "tax_calc/core/person_records.h"

namespace quarel::tax_calc {
namespace {

TEST(SumKopier, OneSlotForEachCopiedDerivedSum) {
  PersonGrundlagRec g;
  std::vector<int> numre{33, 101, 102, 103};
  for (int k = 139; k <= 157; ++k) numre.push_back(k);
  // All are written before any is read, so a shared slot would show.
  for (int k : numre) g.a[2](k) = k;
  for (int k : numre) EXPECT_EQ(g.a[2](k), k);
  EXPECT_EQ(g.a[1], SumKopier{});
  for (int k : {0, 32, 34, 100, 104, 138, 158, 247}) EXPECT_THROW(g.a[1](k), base::Exception) << k;
}

}  // namespace
}  // namespace quarel::tax_calc
