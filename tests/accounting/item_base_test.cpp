/*
 * Checks what the accounting items have in common: the base fields by file version, the note,
 * equality, cloning and the tests for an untouched item. It also covers the small records built on
 * that base, for part years, corrections and foreign amounts. Items are read from hand-made bytes
 * with ReadAs, and Saved shows the bytes they are written back as.
 */
#include "accounting/item_base.h"

#include <gtest/gtest.h>

#include "accounting/acct_bytes.h"
#include "accounting/year_figures.h"

namespace quarel::accounting {
namespace {

namespace tb = testbytes;
using testutil::ReadAs;
using testutil::Saved;

TEST(ItemBase, FlagsFollowTheVersion) {
  struct Case {
    int version;
    int transfered, finished;
  };
  // Both flags are stored as 1 each time, so a 0 means that the version has no such flag:
  // Transfered comes with 120, Finished with 145.
  for (const Case c : {Case{115, 0, 0}, Case{120, 1, 0}, Case{140, 1, 0}, Case{145, 1, 1}}) {
    auto item = ReadAs<TBasisObj>(tb::BasisRecord(c.version, {.bilagNr = 7, .transfered = 1, .finished = 1}), c.version);
    ASSERT_NE(item, nullptr) << c.version;
    EXPECT_EQ(item->BilagNr, 7);
    EXPECT_EQ(item->Transfered, c.transfered) << c.version;
    EXPECT_EQ(item->Finished, c.finished) << c.version;
  }
}

TEST(ItemBase, OldItemSavesTwoBytesLonger) {
  const std::string old = tb::DelAarRecord(100);
  auto item = ReadAs<TDelAarObj>(old, 100);
  ASSERT_NE(item, nullptr);
  const std::string saved = Saved(*item);
  EXPECT_EQ(saved, tb::DelAarRecord(220));
  // The two bytes are the flags Transfered and Finished, one byte each, which version 100 does not
  // have.
  EXPECT_EQ(saved.size(), old.size() + 2);
}

TEST(ItemBase, NestedRecordOfAnotherClassRaises) {
  // A list where the note's string list belongs.
  const std::string record = tb::U16(11012) + tb::U16(0) + tb::List() + tb::U8(0) + tb::U8(0) + tb::U8(0);
  EXPECT_THROW(ReadAs<TBasisObj>(record, 220), base::ESDIdWrong);
}

TEST(ItemBase, NoteCountsInEqualityAndEmptiness) {
  TKorrektionObj line;
  line.NoteObj->AddObject("første linje", std::make_unique<base::TObjString>("bilag"));
  line.NoteBool = 1;
  EXPECT_FALSE(line.IsEmpty());

  auto clone = base::CloneAs(line);
  EXPECT_TRUE(clone->IsEqual(&line));
  EXPECT_NE(clone->NoteObj->GetObject(0), line.NoteObj->GetObject(0));  // the clone owns its own copy
  clone->NoteObj->SetString(0, "ændret");
  EXPECT_FALSE(clone->IsEqual(&line));
  EXPECT_EQ(line.NoteObj->GetString(0), "første linje");

  // Emptied in the editor: no lines and NoteBool 0 make it empty again.
  line.NoteObj->Clear();
  line.NoteBool = 0;
  EXPECT_TRUE(line.IsEmpty());
}

TEST(DelAar, StandardUntilAnySettingChanges) {
  TDelAarObj d;
  EXPECT_TRUE(d.IsStandard());
  d.OmregnMetode = 2;
  EXPECT_FALSE(d.IsStandard());
  // Each setting goes back to its standard value before the next is changed, so every check rests
  // on a single change. The standard method is 1, not 0.
  d.OmregnMetode = 1;
  d.BeloebB[2] = 1;
  EXPECT_FALSE(d.IsStandard());
  d.BeloebB[2] = 0;
  d.BilagNr = 1;
  EXPECT_FALSE(d.IsStandard());
}

TEST(Korrektion, BlankIgnoresValuationPrinciple) {
  TKorrektionObj k;
  // The principle stays at 2 through the whole test, so the later checks depend only on the field
  // changed just before them.
  k.VurdPrin = 2;
  EXPECT_TRUE(k.IsBlank());
  k.FraQVAnl = 1;
  EXPECT_FALSE(k.IsBlank());
  k.FraQVAnl = 0;
  k.P2Tal[1] = -0.5;
  EXPECT_FALSE(k.IsBlank());
  k.P2Tal[1] = 0;
  k.Tekst = "x";
  EXPECT_FALSE(k.IsBlank());
  // IsEmpty looks at the base fields only.
  EXPECT_TRUE(k.IsEmpty());
}

TEST(Korrektion, GetTalByKindAndColumn) {
  auto k = ReadAs<TKorrektionObj>(tb::KorrektionRecord(220, {.tekst = "Kurs", .vurdPrin = 2, .p1Tal = {1, 2}, .p2Tal = {3, 4}}), 220);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->GetTekst(), "Kurs");
  // The first argument picks P1Tal or P2Tal, counted from 1, and the second the column, counted
  // from 0: GetTal(2, 1) is P2Tal[1], here 4.
  EXPECT_EQ(k->GetTal(1, 0), 1);
  EXPECT_EQ(k->GetTal(2, 1), 4);
  // One step outside each end of both ranges: columns 2 and -1, then 3 and 0 as the first
  // argument.
  for (const auto& [index, kind] : {std::pair{1, 2}, std::pair{1, -1}, std::pair{3, 0}, std::pair{0, 1}}) {
    try {
      k->GetTal(index, kind);
      ADD_FAILURE() << index << "," << kind;
    } catch (const base::Exception& e) {
      EXPECT_STREQ(e.what(), "TKorrektionObj.GetTal: Index out of bounds");
    }
  }
}

TEST(BaseUdland, RecordWithItsThreeCharacterCode) {
  // The code is stored as a length byte and three characters, with Æ as the single byte C6, though
  // it takes two bytes in the UTF-8 text in memory.
  const std::string record = tb::U16(11010) + tb::U8(2) + tb::U8(3) + "DK\xC6" + tb::D(1.5) + tb::D(-2);
  auto u = ReadAs<TBaseUdlandObj>(record, 100);
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(u->UdlType, 2);
  EXPECT_EQ(u->UdlKode, "DKÆ");
  EXPECT_EQ(u->UdlTal2, -2);
  EXPECT_EQ(Saved(*u), record);

  u->UdlKode = "ABCD";  // cut to three characters, the slot always four bytes
  // Offset 3 skips the two-byte record number and the type byte, so the four bytes are the length
  // and the code.
  EXPECT_EQ(Saved(*u).substr(3, 4), tb::U8(3) + "ABC");
  EXPECT_TRUE(base::CloneAs(*u)->IsEqual(u.get()));
}

TEST(ItemBase, AmountColumnsOutsideTheirRangeRaise) {
  TVirkTalObj t;
  EXPECT_THROW(t.GetTal(3, 0), base::Exception);
  EXPECT_THROW(t.SetTal(0, 0, 1), base::Exception);
  // Direct indexing raises the list's own error, where GetTal and SetTal are checked for
  // base::Exception.
  EXPECT_THROW(t.Formue[3], base::EListError);
}

}  // namespace
}  // namespace quarel::accounting
