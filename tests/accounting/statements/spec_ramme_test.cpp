// The note framework: the type of a caption, the class of a type, the typography of a row kind and the
// standard note that lists a statement section's lines.

#include <gtest/gtest.h>

#include "accounting/statements/spec_kolonner.h"
#include "accounting/statements/spec_ramme.h"
#include "accounting/statements/virk_note.h"
#include "base/exceptions.h"
#include "stmt_fixture.h"

namespace quarel::accounting {
namespace {

using testutil::BodyRows;
using Rows = std::vector<std::string>;

// These tests follow a note from its caption to its rows: HentSpecType turns the caption into a
// type number, OpretSpecObj makes the note class for that type, and Fill writes the rows in the
// typography the settings name. The first tests check these steps and the amount formatting one at
// a time. The StdNote fixture then fills a standard note from a group of the income statement, for
// one or two years. A note needs its Root before Fill is called.
class SpecRamme : public testutil::StmtTest {
 protected:
  SpecRamme() {
    SetBool("SpecMaksimerTekst", false);
    Kunde(true);
  }
};

TEST_F(SpecRamme, CaptionsGiveTheirTypeByExactComparison) {
  const std::pair<const char*, int> cases[] = {
      {"Genvundne afskrivninger, skattepligtig del", 39},  // the later of two equal captions
      {"Værelses- og sommerhusudlejning ", 10},
      {"Værelses- og sommerhusudlejning", 0},  // without its trailing blank
      {"aktier", 0},
      {"Aktier", 8},
      {"Renteindtægter obligationer", 6},
      {"Bankindestående", 1},
      {"EGENKAPITAL ULTIMO", 3},
      {"Fagligt kontingent", 50},
      {"Fradrag vedr. sømandsindkomst", 59},
      {"Kontingent mv. vedr. virksomhed", 12},
      {"Udenlandske ligningsmæssige fradrag", 61},
      {"Fradrag forsikring medarbejdende ægtefæller", 69},
      {"Kontant beholdning", 79},
      {"Anne Hansen", 92},
      {"Bo Hansen", 93},
      {"", 0},
  };
  // An unknown caption gives type 0 and no exception; it is OpretSpecObj that refuses a caption it
  // can make no note for.
  for (const auto& [caption, type] : cases) EXPECT_EQ(HentSpecType(caption), type) << caption;
}

TEST_F(SpecRamme, TheTypeChoosesTheClass) {
  auto std2 = OpretSpecObj("Virksomhed", true, kontekst_.get());
  EXPECT_NE(dynamic_cast<TStdSpecObj2*>(std2.get()), nullptr);
  EXPECT_EQ(std2->SpecType, 75);
  EXPECT_EQ(OpretSpecObj("Kontant beholdning", true, kontekst_.get())->SpecType, 79);
  auto std1 = OpretSpecObj("Fagligt kontingent", false, kontekst_.get());
  // The exact type is compared because a dynamic_cast would also accept a class derived from
  // TStdSpecObj.
  EXPECT_EQ(typeid(*std1), typeid(TStdSpecObj));
  EXPECT_EQ(std1->SpecType, 50);
  EXPECT_TRUE(std1->PerPerson());
  EXPECT_FALSE(std2->PerPerson());  // one wealth-line note per output
  auto bank = OpretSpecObj("Bankgæld", false, kontekst_.get());
  EXPECT_NE(dynamic_cast<TBankSpecObj*>(bank.get()), nullptr);
  EXPECT_EQ(bank->SpecType, 1);
  // The income statement's business lines head the business note.
  auto virk = OpretSpecObj("Personlig indkomst virksomhed", true, kontekst_.get());
  EXPECT_NE(dynamic_cast<TVirkSpecObj*>(virk.get()), nullptr);
  EXPECT_EQ(virk->SpecType, 12);
  for (const char* none : {"Ingen note", "Udenlandsk aktieindkomst "}) {
    // ADD_FAILURE is reached only if nothing was thrown, so a caption that is silently accepted
    // fails the test.
    try {
      OpretSpecObj(none, false, kontekst_.get());
      ADD_FAILURE() << none;
    } catch (const base::Exception& e) {
      EXPECT_STREQ(e.what(), "Fejl : Spectype ikke defineret");
    }
  }
}

TEST_F(SpecRamme, RowKindsReadTheirTypographySetting) {
  // Kind 34 reads the setting changed here. Kind 30 gives the same answer below, but from a
  // setting of its own.
  SetStr("StdColHeaderTypo", "Type-3");
  EXPECT_EQ(HentTypografiNavn(34), "Type-3");
  EXPECT_EQ(HentTypografiNavn(30), "Type-3");  // "MellemsumTypo"'s default
  EXPECT_EQ(HentTypografiNavn(45), "Type-5");
  // Row kinds without a typography setting must throw and not fall back to some default type.
  for (std::uint8_t kind : {1, 3, 7, 46}) {
    try {
      HentTypografiNavn(kind);
      ADD_FAILURE() << int(kind);
    } catch (const base::Exception& e) {
      EXPECT_STREQ(e.what(), "Linietype ikke håndteret");
    }
  }
}

TEST_F(SpecRamme, NoteAmountsAreWholeKronerWithoutExponentOrNegativeZero) {
  // The edge cases are -0.4, which rounds to zero and must lose its sign, and a twelve-digit
  // amount, which default stream formatting would write with an exponent.
  const std::pair<double, const char*> cases[] = {{0, "0"},          {-0.4, "0"},
                                                  {-0.0, "0"},       {1234567.5, "1.234.568"},
                                                  {-4000, "-4.000"}, {123456789012.0, "123.456.789.012"}};
  for (const auto& [v, t] : cases) EXPECT_EQ(SpecBeloeb(v), t) << v;
  // The second argument is the number of decimals, and missing ones are filled with zeros.
  EXPECT_EQ(SpecDecimal(22, 2), "22,00");
  EXPECT_EQ(SpecDecimal(101.5, 4), "101,5000");
}

TEST_F(SpecRamme, PersonFilterOfAShare) {
  // The columns are person, person one's percentage and the expected answer. Person 0 means no
  // filter and passes even at 0. Person one needs a share above 0, and person two needs it below
  // 100, so 99 leaves 1 percent and passes. Any other person, such as 3, has no share.
  const std::tuple<int, double, bool> cases[] = {{0, 50, true}, {1, 0, false}, {1, 1, true},  {2, 100, false},
                                                 {2, 99, true}, {0, 0, true},  {3, 50, false}};
  for (const auto& [p, s, r] : cases) EXPECT_EQ(HarPersonAndel(p, s), r) << p << " " << s;
}

// The deductions' "Fagligt kontingent" group with one line of 0 this year and 500 last year.
class StdNote : public SpecRamme {
 protected:
  // The base constructor has already set up the customer when the tree is bound. SumChildren must
  // come after both leaves, or the group's total would lack them.
  StdNote() {
    root_ = BoundRoot();
    Group().AddLeaf("Dansk Metal", 0, 500);
    Group().AddLeaf("HK", 1200, 1100);
    Group().SumChildren();
  }
  // Found anew through root_ on each call; the tree owns the node.
  TBaseNodeObj& Group() { return root_->IncomeStatement->FindNode(2).ChildNode(0); }
  // Makes a new note on each call and drops the previous one with its writer. A section definition
  // fetched before the call must be fetched again afterwards.
  Rows Fill(bool twoYears) {
    note_ = OpretSpecObj("Fagligt kontingent", twoYears, kontekst_.get());
    note_->Root = root_.get();
    note_->Number = 3;
    EXPECT_TRUE(note_->Fill(Group()));
    return BodyRows(*note_->Writer);
  }
  std::unique_ptr<TRootNodeObj> root_;
  std::unique_ptr<TBaseSpecObj> note_;
};

TEST_F(StdNote, TwoYearsGiveFourCellsAndKeepALineOfLastYearOnly) {
  // NoZero drops a line only if the years shown are all 0: 0 this year and 500 last year keeps the
  // line in a two-year note.
  SetBool("NoZero", true);
  const Rows rows = Fill(true);
  EXPECT_EQ(note_->Writer->FindSectionDef("StdSpecLine13")->CellCount, 4);
  EXPECT_NE(std::find(rows.begin(), rows.end(), "StdSpecLine13||Dansk Metal|0|500"), rows.end()) << rows.size();
  EXPECT_NE(std::find(rows.begin(), rows.end(), "StdSpecLine13||HK|1.200|1.100"), rows.end());
  ASSERT_FALSE(rows.empty());
  // Searching backwards from position 0 can match only at the start, so this tests the prefix of
  // the last row.
  EXPECT_EQ(rows.back().rfind("StdSpecTotal13|", 0), 0u);
  // The group's sums: 0 + 1,200 = 1,200 this year and 500 + 1,100 = 1,600 last year.
  EXPECT_NE(rows.back().find("|1.200|1.600"), std::string::npos) << rows.back();
  EXPECT_TRUE(Errors().empty());
}

TEST_F(StdNote, OneYearGivesThreeCellsAndLeavesOutALineOfZeroThisYear) {
  SetBool("NoZero", true);
  const Rows rows = Fill(false);
  // The cell for last year is gone, leaving number, text and one amount. The 500 no longer counts,
  // so NoZero removes the line.
  EXPECT_EQ(note_->Writer->FindSectionDef("StdSpecLine13")->CellCount, 3);
  for (const auto& r : rows) EXPECT_EQ(r.find("Dansk Metal"), std::string::npos) << r;
  EXPECT_NE(std::find(rows.begin(), rows.end(), "StdSpecLine13||HK|1.200"), rows.end());
  SetBool("NoZero", false);
  const Rows all = Fill(false);
  EXPECT_NE(std::find(all.begin(), all.end(), "StdSpecLine13||Dansk Metal|0"), all.end());
}

TEST_F(StdNote, TotalTypographyShapesTheSumAndABadValueIsRefused) {
  SetStr("SumTypo", "Type-4");
  Fill(true);
  const print::TSectionDef* total = note_->Writer->FindSectionDef("StdSpecTotal13");
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(total->Frames, (std::vector<double>{0, 0, 0.04, 0.04}));  // a double rule under the amounts
  // Bold is set for the text cell but not for the amount beside it.
  EXPECT_EQ(total->Fonts[1].Style & print::kFontBold, print::kFontBold);
  EXPECT_EQ(total->Fonts[2].Style & print::kFontBold, 0);
  SetStr("SumTypo", "Type-9");
  // The unknown type is accepted by SetStr and here as well, outside the try block; the exception
  // comes from Fill, when the typography is applied.
  note_ = OpretSpecObj("Fagligt kontingent", true, kontekst_.get());
  note_->Root = root_.get();
  try {
    note_->Fill(Group());
    ADD_FAILURE();
  } catch (const base::Exception& e) {
    EXPECT_STREQ(e.what(), "Ugyldig liniedefinition");
  }
}

TEST_F(StdNote, GraphicsDrawEveryRuleAndSetNoLeader) {
  SetBool("Grafik", true);
  // Leaders are asked for here, yet none appear while Grafik is on. Once it is off, the same
  // setting gives a leader in the text cell alone.
  SetBool("Udpunkt", true);
  Fill(true);
  const print::TSectionDef* line = note_->Writer->FindSectionDef("StdSpecLine13");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->TopLines, (std::vector<std::int32_t>{1, 1, 1, 1}));
  EXPECT_EQ(line->Leaders, (std::vector<bool>{false, false, false, false}));
  SetBool("Grafik", false);
  Fill(true);
  EXPECT_EQ(note_->Writer->FindSectionDef("StdSpecLine13")->Leaders, (std::vector<bool>{false, true, false, false}));
}

}  // namespace
}  // namespace quarel::accounting
