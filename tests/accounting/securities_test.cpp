/*
 * Feeds byte records built for chosen versions through the securities' readers and checks which
 * fields come from the record and which fall back to a default. Records of version 220 are also
 * saved again and must match byte for byte. Other tests build objects in memory and pin what
 * counts as empty, what counts as equal and what a clone shares with its source. Defaults are
 * global state set through a DefaultsScope, so the scope must stand before the objects it is meant
 * to affect.
 */
#include "accounting/securities.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "accounting/item_bytes.h"

namespace quarel::accounting {
namespace {

namespace tb = testbytes;
using testutil::DefaultsScope;
using testutil::ReadAs;
using testutil::Saved;

// Both places of each pair are dereferenced without a check, so a part-year object that was not
// created crashes here instead of failing the expectation.
bool AllStandard(std::initializer_list<const DelAarPair*> arrays) {
  return std::all_of(arrays.begin(), arrays.end(),
                     [](const DelAarPair* a) { return (*a)[0]->IsStandard() && (*a)[1]->IsStandard(); });
}

TEST(Obligation, MarkAndKindsByVersion) {
  struct Case {
    int version;
    int fraQVAnl, papirType, vurdPrincip;
  };
  // The mark FraQVAnl is 0 at version 120 and read as 1 from 125, while PapirType and VurdPrincip
  // stay at 1 until the record of version 180 gives 3 and 2.
  for (const Case c : {Case{120, 0, 1, 1}, Case{125, 1, 1, 1}, Case{180, 1, 3, 2}}) {
    auto bond = ReadAs<TObligationObj>(tb::ObligationRecord(c.version), c.version);
    ASSERT_NE(bond, nullptr) << c.version;
    EXPECT_EQ(bond->FraQVAnl, c.fraQVAnl) << c.version;
    EXPECT_EQ(bond->PapirType, c.papirType) << c.version;
    EXPECT_EQ(bond->VurdPrincip, c.vurdPrincip) << c.version;
    EXPECT_EQ(bond->GetKurs(3), 100);
    EXPECT_EQ(bond->GetKursRegBehold(2), 18);
    EXPECT_EQ(bond->GetSKKursAvance(2), 26);
    EXPECT_TRUE(AllStandard({&bond->DelAar1, &bond->DelAar2, &bond->DelAar3}));
  }
}

TEST(Aktie, DividendAndPlacementByVersion) {
  TAcctDefaults d;
  // The 7 differs from the 2 the record gives at version 180, so a VurdPrincip of 7 proves that
  // the default was used.
  d.PlacAktier = 7;
  DefaultsScope defaults(d);
  struct Case {
    int version;
    double udbytteMed25;
    int vurdPrincip;
  };
  for (const Case c : {Case{135, 0, 7}, Case{140, 43, 7}, Case{175, 43, 7}, Case{180, 43, 2}}) {
    auto share = ReadAs<TAktieObj>(tb::AktieRecord(c.version), c.version);
    ASSERT_NE(share, nullptr) << c.version;
    EXPECT_EQ(share->GetUdbytteMed25(1), c.udbytteMed25) << c.version;
    EXPECT_EQ(share->VurdPrincip, c.vurdPrincip) << c.version;
    EXPECT_EQ(share->GetUdbytteUden(2), 42);
  }
}

TEST(Investering, PairsByVersion) {
  struct Case {
    int version;
    double ejUSkat, udlod25, aktIndEjUSkat;  // column 1 of KapIndUdlodEjUSkat, EjSkUdlod25, AktIndUdlodEjUSkat
  };
  // Each step brings in one more pair: 77 from 135, 85 from 140, and 75 at 190. A pair the version
  // lacks reads as 0.
  for (const Case c : {Case{130, 0, 0, 0}, Case{135, 77, 0, 0}, Case{140, 77, 85, 0}, Case{190, 77, 85, 75}}) {
    auto fund = ReadAs<TInvesteringObj>(tb::InvesteringRecord(c.version), c.version);
    ASSERT_NE(fund, nullptr) << c.version;
    EXPECT_EQ(fund->GetEjSKUdlod(2), 74);
    EXPECT_EQ(fund->GetKapIndUdlodEjUSkat(1), c.ejUSkat) << c.version;
    EXPECT_EQ(fund->GetEjSkUdlod25(1), c.udlod25) << c.version;
    EXPECT_EQ(fund->GetAktIndUdlodEjUSkat(1), c.aktIndEjUSkat) << c.version;
  }
  // Saved in stream order: the pair without dividend tax after the third set.
  const std::string current = tb::InvesteringRecord(220);
  auto fund = ReadAs<TInvesteringObj>(current, 220);
  ASSERT_NE(fund, nullptr);
  EXPECT_EQ(Saved(*fund), current);

  // The export follows the declaration, and only fund certificates export PapirType.
  testutil::KeyRecorder keys;
  fund->VisitFields(keys);
  // Gives the key's position in export order. A key that was not recorded gives the length of the
  // list, not a negative number.
  const auto at = [&](const char* key) { return std::find(keys.keys.begin(), keys.keys.end(), key) - keys.keys.begin(); };
  EXPECT_EQ(at("AktIndUdlodEjUSkat1"), at("EjSKUdlod2") + 1);
  EXPECT_EQ(at("PapirType"), at("FType") + 1);
  EXPECT_EQ(std::count(keys.keys.begin(), keys.keys.end(), "VurdPrincip"), 0);
}

TEST(VPapir, NewHoldingsAreEmpty) {
  DefaultsScope defaults(SettingsStartDefaults());
  TObligationObj bond;
  TAktieObj share;
  TPanteBrevObj deed;
  TInvesteringObj fund;
  EXPECT_EQ(share.Princip, 2);
  EXPECT_EQ(share.VurdPrincip, 1);
  EXPECT_EQ(bond.GetKurs(3), 100);
  for (const TVPapirObj* p : std::initializer_list<const TVPapirObj*>{&bond, &share, &deed, &fund})
    EXPECT_TRUE(p->IsEmpty()) << p->ClassNameStr();

  bond.TilAfgListe->Add(std::make_unique<TVObligationTilAfgObj>());
  EXPECT_FALSE(bond.IsEmpty());
  bond.TilAfgListe->Add(std::make_unique<TVObligationTilAfgObj>());
  EXPECT_TRUE(bond.IsEmpty());
  // With two lines in the list the bond counts as empty again, so the false that follows comes
  // from the rate alone, moved from its start value of 100 to 99.
  bond.SetKurs(3, 99);
  EXPECT_FALSE(bond.IsEmpty());

  deed.GetDelAar(2, 1)->InputPrincip = 3;
  EXPECT_FALSE(deed.IsEmpty());
  EXPECT_EQ(deed.GetDelAar(1, 2), nullptr);
}

TEST(VPapir, PartYearObjectsCompareByArrayAndColumn) {
  auto bond = ReadAs<TObligationObj>(tb::ObligationRecord(220), 220);
  ASSERT_NE(bond, nullptr);
  auto other = base::CloneAs(*bond);
  EXPECT_TRUE(other->IsEqual(bond.get()));
  // Index 1 is the second column of the third array. The original still holds 0 months afterwards,
  // so the clone owns its part-year objects and does not share them.
  other->DelAar3[1]->AntalMdr = 6;
  EXPECT_FALSE(other->IsEqual(bond.get()));
  EXPECT_EQ(bond->DelAar3[1]->AntalMdr, 0);
}

TEST(VPapirTilAfg, NewTradeLine) {
  DefaultsScope defaults(SettingsStartDefaults());
  TVAktieTilAfgObj line;
  EXPECT_EQ(line.Ident, 1);
  EXPECT_EQ(line.Princip, 2);
  EXPECT_EQ(line.Kurs, 100);
  EXPECT_EQ(line.Dato, 151575);
  EXPECT_TRUE(line.IsEmpty());

  TVAktieTilAfgObj dated;
  // Date and principle are ignored when a line is tested for emptiness, but a line that differs in
  // them is not equal to a new one.
  dated.Dato = 150000;
  dated.Princip = 1;
  EXPECT_TRUE(dated.IsEmpty());
  EXPECT_FALSE(dated.IsEqual(&line));

  EXPECT_EQ(TVPantebrevTilAfgObj().Ident, 3);
  EXPECT_EQ(TVPapirTilAfgObj().Ident, 0);
}

TEST(VPapirTilAfg, LinesKeepTheirClassAndStoredIdent) {
  // The stored ident must survive a read. For the share line below, the record's 3 replaces the 1
  // that a new TVAktieTilAfgObj starts with.
  const std::string bondLine = tb::VPapirTilAfgRecord(220, 11106, {.ident = 2});
  auto bond = testutil::ReadRecord(bondLine, 220);
  ASSERT_TRUE(base::IsSameClass<TVObligationTilAfgObj>(bond.get()));
  EXPECT_EQ(Saved(*bond), bondLine);

  auto share = ReadAs<TVAktieTilAfgObj>(tb::VPapirTilAfgRecord(140, 11105, {.ident = 3}), 140);
  ASSERT_NE(share, nullptr);
  EXPECT_EQ(share->Ident, 3);
  EXPECT_EQ(share->Kurtage, 5);

  TVInvesteringTilAfgObj fund;
  fund.Kurtage = 12;
  auto clone = fund.Clone();
  // Clone hands back a base pointer, so the exact class is checked as well as the contents.
  ASSERT_TRUE(base::IsSameClass<TVInvesteringTilAfgObj>(clone.get()));
  EXPECT_TRUE(clone->IsEqual(&fund));
  EXPECT_FALSE(TVAktieTilAfgObj().IsEqual(&fund));
}

}  // namespace
}  // namespace quarel::accounting
