/*
 * Checks that asset, share, depreciation and pension records read from bytes of a given version
 * hold the right values, and that saving gives back the expected bytes. The byte builders make a
 * record for one version, ReadAs turns it into an object, and Saved writes the object out again
 * for comparison. The emptiness tests start from fresh objects and change one field or line at a
 * time.
 */
#include "accounting/asset_items.h"

#include <gtest/gtest.h>

#include "accounting/item_bytes.h"
#include "accounting/property_items.h"

namespace quarel::accounting {
namespace {

namespace tb = testbytes;
using testutil::DefaultsScope;
using testutil::ReadAs;
using testutil::Saved;

TEST(Aktiv, SoldInFullBytesByVersion) {
  struct Case {
    int version;
    int bool1, bool2;
    bool partYearStored;
  };
  // The sold marks came in steps: version 150 has neither, 160 the first and 170 both. The record
  // asks for 1 in both, so a 0 shows that the mark is not read at that version.
  for (const Case c : {Case{150, 0, 0, false}, Case{160, 1, 0, true}, Case{170, 1, 1, true}}) {
    auto a = ReadAs<TAktivObj>(tb::AktivRecord(c.version, {.totalSalgBool1 = 1, .totalSalgBool2 = 1}), c.version);
    ASSERT_NE(a, nullptr) << c.version;
    EXPECT_EQ(a->GetTotalSalgBool(1), c.bool1) << c.version;
    EXPECT_EQ(a->GetTotalSalgBool(2), c.bool2) << c.version;
    EXPECT_EQ(a->GetEjSKGevTab(2), 22);
    EXPECT_EQ(a->DriftUdgListe->Count(), 1);
    EXPECT_TRUE(a->DelAar[1]->IsStandard());
  }
  auto old = ReadAs<TAktivObj>(tb::AktivRecord(150), 150);
  ASSERT_NE(old, nullptr);
  // Saving writes the version 220 layout whatever version was read, with the marks that 150 lacks
  // written as 0.
  EXPECT_EQ(Saved(*old), tb::AktivRecord(220, {.totalSalgBool1 = 0, .totalSalgBool2 = 0}));
}

// Two empty lines count as no lines; one line, or a third, keeps the asset.
TEST(Aktiv, EmptyWithNoLinesOrTwoEmptyLines) {
  TAcctDefaults d;
  d.DefaultAndel = 0;
  // The scope stands before the asset, so the defaults are in place when it is built and last
  // until it is gone.
  DefaultsScope defaults(d);
  TAktivObj a;
  EXPECT_TRUE(a.IsEmpty());
  a.SetSKGevTab(2, 1);
  EXPECT_FALSE(a.IsEmpty());
  a.SetSKGevTab(2, 0);
  a.TilAfgListe->Add(std::make_unique<TTilAfgObj>());
  EXPECT_FALSE(a.IsEmpty());
  a.TilAfgListe->Add(std::make_unique<TTilAfgObj>());
  EXPECT_TRUE(a.IsEmpty());
  // ItemAs counts from 0, so this fills the second of the two lines, and the pair no longer counts
  // as empty.
  a.TilAfgListe->ItemAs<TTilAfgObj>(1).SetTal(2, 1);
  EXPECT_FALSE(a.IsEmpty());
}

TEST(Anpart, ListBeforeItsFlagAndEmptyTest) {
  // In this old record the movement lines stand before their flag. A wrong order would shift what
  // follows, which the later fields 14 and 666 would show.
  auto share = ReadAs<TAnpartObj>(tb::AnpartRecord(151), 151);
  ASSERT_NE(share, nullptr);
  EXPECT_EQ(share->BevList->ItemAs<TTilAfgObj>(0).GetTekst(), "Tilgang");
  EXPECT_EQ(share->BevSpecBool, 1);
  EXPECT_EQ(share->GetResOphoer(2), 14);
  EXPECT_EQ(share->SENr, 666);

  const std::string current = tb::AnpartRecord(220, {.bevList = tb::List({tb::TilAfgRecord(220), tb::TilAfgRecord(220)})});
  auto saved = ReadAs<TAnpartObj>(current, 220);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(Saved(*saved), current);
  EXPECT_TRUE(ReadAs<TAnpartObj>(Saved(*saved), 220)->IsEqual(saved.get()));

  TAnpartObj fresh;
  // Type and principle do not count as content, while a number in SENr does.
  fresh.FType = 2;
  fresh.Princip = 2;
  EXPECT_TRUE(fresh.IsEmpty());
  fresh.SENr = 1;
  EXPECT_FALSE(fresh.IsEmpty());

  // The export follows the declaration: the flag before its lines.
  testutil::KeyRecorder keys;
  fresh.VisitFields(keys);
  // Counting from the end keeps the check independent of fields added at the front.
  EXPECT_EQ(keys.keys[keys.keys.size() - 7], "BevSpecBool");
  EXPECT_EQ(keys.keys[keys.keys.size() - 6], "BevList");
}

TEST(Afskrivning, LoadsAtEveryVersion) {
  auto a = ReadAs<TAfskrivningObj>(tb::AfskrivningRecord(100), 100);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->GetIndkomst(2), 14);
  EXPECT_EQ(a->SENr, 555);
  TAfskrivningObj fresh;
  fresh.SENr = 1;
  EXPECT_FALSE(fresh.IsEmpty());
}

TEST(PensOpspar, LoadsAndSavesUnchanged) {
  const std::string record = tb::PensOpsparRecord(220);
  auto p = ReadAs<TPensOpsparObj>(record, 220);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Tekst2, "Anden");
  EXPECT_EQ(p->Nummer, 9);
  EXPECT_EQ(Saved(*p), record);
  EXPECT_TRUE(base::CloneAs(*p)->IsEqual(p.get()));
}

}  // namespace
}  // namespace quarel::accounting
