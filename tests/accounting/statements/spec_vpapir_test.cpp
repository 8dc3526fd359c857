// The securities notes: the holdings table with its rate, the return tables of eight, six and five amounts, the
// person's part of a shared item and the items a note lists.

#include <gtest/gtest.h>

#include <algorithm>

#include "accounting/calc/shared.h"
#include "accounting/securities.h"
#include "accounting/statements/spec_vpapir.h"
#include "stmt_fixture.h"

namespace quarel::accounting {
namespace {

using testutil::BodyRows;
using testutil::CellsOf;
using Rows = std::vector<std::string>;

// Counts rows by style. `rfind(..., 0) == 0` is a prefix test, and the added bar ends the name, so
// "VAfkastLine" would not count a "VAfkastLine6Tal|..." row.
int CountOf(const Rows& rows, const std::string& name) {
  return static_cast<int>(
      std::count_if(rows.begin(), rows.end(), [&](const std::string& r) { return r.rfind(name + "|", 0) == 0; }));
}

class VPapirNote : public testutil::StmtTest {
 protected:
  // The customer is made before FillCodes, because the codes of the root take their values from
  // the customer's master data.
  VPapirNote() {
    SetBool("SpecMaksimerTekst", false);
    Kunde(true);
    root_ = BoundRoot();
    root_->FillCodes(0);
  }
  // Adds a bond to the customer's list with person one's share in percent. The item is moved into
  // the list before it is returned, so tests set the amounts through the reference and call
  // FillBonds afterwards.
  TObligationObj& Bond(const std::string& text, int share) {
    auto b = std::make_unique<TObligationObj>();
    b->Tekst = text;
    b->Andel1 = static_cast<std::uint8_t>(share);
    return TilfoejPost(*kunde_.ObligationsListe, std::move(b));
  }
  // The bonds note of a person, filled.
  bool FillBonds(int person) {
    // A new note with its own writer for each call, so a test can fill for person 1 and then for
    // person 2 without finding the first person's rows in the second result.
    note_ = std::make_unique<TVObliSpecObj>(false, kontekst_.get());
    note_->Root = root_.get();
    note_->Person = static_cast<std::uint8_t>(person);
    note_->Number = 2;
    TLeafObj unused;
    return note_->Fill(unused);
  }
  std::unique_ptr<TRootNodeObj> root_;
  std::unique_ptr<TVObliSpecObj> note_;
};

// Nominal and value go into index 1 and the rate into index 3; all three come out in the "at the
// end" cells 7 to 9. With four decimals 101.5 prints as "101,5000".
TEST_F(VPapirNote, TheRateTakesTheSettingsDecimalsAndTheTotalHasNone) {
  SetBool("NoZero", true);
  Setting<TIntegerSetting>("VPapirSpecDec").SetValue(4);
  TObligationObj& b = Bond("Nykredit 2 % 2043", 100);
  b.SetNominel(1, 100000);
  b.SetKurs(3, 101.5);
  b.SetKursValue(1, 101500);
  ASSERT_TRUE(FillBonds(0));
  const auto line = CellsOf(*note_->Writer, "VPapirLine");
  // CellsOf gives an empty vector when the style has no row, so the size is asserted before any
  // cell is indexed.
  ASSERT_EQ(line.size(), 10u);
  EXPECT_EQ(line[1], "Nykredit 2 % 2043");
  EXPECT_EQ(line[7], "100.000");   // nominal at the end
  EXPECT_EQ(line[8], "101,5000");  // the effective rate
  EXPECT_EQ(line[9], "101.500");
  const auto total = CellsOf(*note_->Writer, "VPapirTotal");
  ASSERT_EQ(total.size(), 10u);
  EXPECT_EQ(total[8], "");
  EXPECT_EQ(total[9], "101.500");
  // The layout from the top: heading, group heads, spacer, column heads, line, total; no return.
  const Rows rows = BodyRows(*note_->Writer);
  // Each row is cut at its first bar, leaving the style names alone. The bond has no return
  // amounts, so the list must end at VPapirTotal with no VAfkast row after it.
  std::vector<std::string> names;
  for (const auto& r : rows) names.push_back(r.substr(0, r.find('|')));
  EXPECT_EQ(names, (std::vector<std::string>{"SpecOverskrift", "VPapirHeader1", "SpecOverskrift", "VPapirHeader2",
                                             "VPapirLine", "VPapirTotal"}));
  EXPECT_EQ(rows[0], "SpecOverskrift|2|Obligationer");
  EXPECT_EQ(rows[1], "VPapirHeader1|||Beholdning primo|Til- og afgang||Beholdning ultimo");
}

// Person one owns 25 percent: 1000 * 25 / 100 = 250. Person two gets the remaining 75 percent,
// 750. The rate is a price and not an amount, so it stays 98 for both.
TEST_F(VPapirNote, ASharedItemShowsEachPersonsPart) {
  TObligationObj& b = Bond("Realkredit", 25);
  b.SetKursValue(1, 1000);
  b.SetKurs(3, 98);
  ASSERT_TRUE(FillBonds(1));
  EXPECT_EQ(CellsOf(*note_->Writer, "VPapirLine")[9], "250");
  EXPECT_EQ(CellsOf(*note_->Writer, "VPapirLine")[8], "98,00");
  ASSERT_TRUE(FillBonds(2));
  EXPECT_EQ(CellsOf(*note_->Writer, "VPapirLine")[9], "750");
  EXPECT_EQ(CellsOf(*note_->Writer, "VPapirLine")[8], "98,00");
}

// NoZero drops an item when its holding and its return are both zero. Interest of 3500 alone keeps
// the first bond in both tables, while "Tom" is missing from both, so each count is 1.
TEST_F(VPapirNote, ABondWithOnlyInterestIsInBothTablesWithNoZero) {
  SetBool("NoZero", true);
  Bond("Kun renter", 100).SetRenteInd(1, 3500);
  Bond("Tom", 100);  // all zero: left out
  ASSERT_TRUE(FillBonds(0));
  const Rows rows = BodyRows(*note_->Writer);
  EXPECT_EQ(CountOf(rows, "VPapirLine"), 1);
  // NoZero removes whole lines, not cells: the empty holding of a line that stays prints as "0".
  EXPECT_EQ(CellsOf(*note_->Writer, "VPapirLine")[9], "0");
  EXPECT_EQ(CountOf(rows, "VAfkastLine6Tal"), 1);
  const auto ret = CellsOf(*note_->Writer, "VAfkastLine6Tal");
  EXPECT_EQ(ret[1], "Kun renter");
  EXPECT_EQ(ret[2], "3.500");
  EXPECT_EQ(CellsOf(*note_->Writer, "VAfkastTotal6Tal")[2], "3.500");
  EXPECT_EQ(CellsOf(*note_->Writer, "VAfkastHeader6Tal")[2], "Renter");
  // The six-amount sections print cells 3 to 8 only.
  const print::TSectionDef* def = note_->Writer->FindSectionDef("VAfkastLine6Tal");
  ASSERT_NE(def, nullptr);
  // One flag per cell, counted from 0. Cells 8 and 9 are hidden, which leaves the six amounts in
  // cells 2 to 7.
  EXPECT_EQ(def->Hidden, (std::vector<bool>{false, false, false, false, false, false, false, false, true, true}));
}

// With share 0 the whole bond belongs to person two. Person one's Fill returns false and writes no
// section, while person two and the couple together (person 0) still get their note.
TEST_F(VPapirNote, AnItemOfShareZeroNeverShowsForPersonOne) {
  Bond("Bos obligation", 0).SetKursValue(1, 5000);
  EXPECT_FALSE(FillBonds(1));
  EXPECT_EQ(note_->SectionCount(), 0);
  EXPECT_TRUE(FillBonds(2));
  EXPECT_TRUE(FillBonds(0));
}

TEST_F(VPapirNote, DataTextsPrintAsTheyStand) {
  Bond("Obl. #B 4%", 100).SetKursValue(1, 100);
  ASSERT_TRUE(FillBonds(0));
  // A # begins a style code in printed text, so one that comes from the customer's data is doubled
  // to print as a plain character.
  EXPECT_EQ(CellsOf(*note_->Writer, "VPapirLine")[1], "Obl. ##B 4%");
}

TEST_F(VPapirNote, FiveAmountReturnsHideThreeCells) {
  TVPantSpecObj pant(false, kontekst_.get());
  // The line is written straight to the note, without Root or Fill. Eight amounts are passed, but
  // the style shows the five in cells 2 to 6.
  pant.WriteAmountLine(44, "Pantebrev", {1, 2, 3, 4, 5, 6, 7, 8});
  const print::TSectionDef* def = pant.Writer->FindSectionDef("VAfkastLine5Tal");
  ASSERT_NE(def, nullptr);
  // The count and the three flags belong together: exactly three cells are hidden and they are 7,
  // 8 and 9, so no other cell can be hidden.
  EXPECT_EQ(std::count(def->Hidden.begin(), def->Hidden.end(), true), 3);
  EXPECT_TRUE(def->Hidden[7] && def->Hidden[8] && def->Hidden[9]);
}

// The investment-certificate returns are this year's certificate sums; last year's stay as found.
TEST_F(VPapirNote, CertificatesTakeTheirReturnFromTheSums) {
  auto c = std::make_unique<TInvesteringObj>();
  c->Tekst = "Sparinvest";
  c->Andel1 = 100;
  c->SetKursValue(1, 20000);
  c->SetRealiseret(1, 700);
  TilfoejPost(*kunde_.InvesteringsListe, std::move(c));
  // A marker value in last year's sums. Fill builds this year's sums, and the last check proves
  // that it left 123 in place.
  kontekst_->Sum.SumInvesteringSidsteAar.SetBeloeb4(0, 1, 123);
  TVInvBevSpecObj note(false, kontekst_.get());
  note.Root = root_.get();
  note.Number = 1;
  TLeafObj unused;
  ASSERT_TRUE(note.Fill(unused));
  const auto ret = CellsOf(*note.Writer, "VAfkastLine");
  ASSERT_EQ(ret.size(), 10u);
  EXPECT_EQ(ret[7], "700");  // realised, from the item
  EXPECT_EQ(kontekst_->Sum.SumInvesteringSidsteAar.GetBeloeb4(0, 1), 123);
}

// Two captions of one type share one note.
TEST_F(VPapirNote, TheIncomeLineOfBondsTakesTheWealthLinesNumber) {
  // The checks below are EXPECTs, since a failed ASSERT would return before SpecPages is cleared
  // and leave the global pointing at a dead local.
  Bond("Obligation", 100).SetKursValue(1, 100);
  TSpecSider sider([this] { return kontekst_.get(); });
  SpecPages() = &sider;
  TNoteListObj notes;
  TLeafObj node;
  node.Root = root_.get();
  // The first note gets number 1. The income caption was never added itself, yet it finds the same
  // number, because it leads to the same type of note.
  EXPECT_EQ(notes.AddSpec("Obligationer", node, false), 1);
  EXPECT_EQ(notes.FindSpecNumber("Renteindtægter obligationer"), 1);
  EXPECT_EQ(notes.FindSpecNumber("Aktier"), -1);
  EXPECT_EQ(notes.AddSpec("Aktier", node, false), -1);  // no shares: no note, no trace
  EXPECT_EQ(notes.Count(), 1);
  SpecPages() = nullptr;
}

}  // namespace
}  // namespace quarel::accounting
