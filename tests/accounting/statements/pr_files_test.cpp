// Print-definition files: the default definition's bytes, reading back, the upgrades of older versions on files
// written here in their own layout, and reads and saves that fail.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "accounting/statements/stmt_fixture.h"
#include "accounting/statements/stmt_root.h"
#include "base/strm_test_util.h"
#include "platform/file.h"
#include "support/file_faults.h"
#include "support/temp_dir.h"

namespace quarel::accounting {
namespace {

using testutil::ChildIds;
using testutil::DefinitionFile;
using testutil::HasLineNo;
using testutil::RemoveChildren;
using Ids = std::vector<std::pair<int, int>>;

// Each test gets a fresh fixture with its own temporary directory. The tests build a definition's
// bytes in memory, usually with DefinitionFile, and hand them to ReadBytes, which puts them on
// disk and runs the real reader on them.
class PRFiler : public testutil::StmtTest {
 protected:
  // Returns the tree and leaves the reader's result in read_ok_, so a test can check that the two
  // agree. Every call overwrites def.PR and read_ok_, so check the flag before reading the next
  // file.
  std::unique_ptr<TRootNodeObj> ReadBytes(const std::string& bytes) {
    const std::string path = dir_.file("def.PR");
    quarel::testing::writeFileBytes(path, bytes);
    std::unique_ptr<TRootNodeObj> root;
    read_ok_ = LaesUdskriftDefinition(path, root);
    return root;
  }
  quarel::testing::TempDir dir_;
  bool read_ok_ = false;
};

// Takes ints so that values above 0x7F, such as 0xD4, can be listed without a cast.
std::string Bytes(std::initializer_list<int> b) { return base::testutil::B(b); }

TEST_F(PRFiler, TheDefaultDefinitionIsWrittenInTheStreamLayoutAndReadsBackEqual) {
  TRootNodeObj root;
  const std::string path = dir_.file("Quarel.PR");
  ASSERT_TRUE(GemUdskriftDefinition(path, root));
  const std::string f = quarel::testing::readFileBytes(path);
  ASSERT_GT(f.size(), 300u);
  // The length byte and the name are separate literals because a hex escape takes in every hex
  // digit that follows, and D is one: "\x09DSTRMHEAD" would not start with byte 9.
  EXPECT_EQ(f.substr(0, 10), std::string("\x09") + "DSTRMHEAD");
  // Numbers are stored low byte first, so 64 00 is 100.
  EXPECT_EQ(f.substr(10, 2), Bytes({0x64, 0x00}));
  // The version is text with a length byte in front. The length counts the closing zero, which
  // makes "205" four bytes long.
  EXPECT_EQ(f.substr(12, 5), Bytes({4, '2', '0', '5', 0}));
  // The first record starts at 268, right after the fixed-size header. Low byte first, D4 30 is id
  // 12500, and 0D 2F at offset 271 is 12045. Other tests here rely on both offsets.
  EXPECT_EQ(f.substr(268, 5), Bytes({0xD4, 0x30, 0x00, 0x0D, 0x2F}));
  // The trailer: 9, "DSTRMTAIL", 0 and the tail's position, which holds the tail record (id 120).
  const std::string trailer = f.substr(f.size() - 15);
  EXPECT_EQ(trailer.substr(0, 11), std::string("\x09") + "DSTRMTAIL" + std::string(1, '\0'));
  // The casts to unsigned char keep bytes of 0x80 and above from being sign-extended and filling
  // the higher bits with ones. Three position bytes are enough for files below 16 MB.
  const auto tailPos =
      static_cast<std::size_t>(static_cast<unsigned char>(trailer[11]) | static_cast<unsigned char>(trailer[12]) << 8 |
                               static_cast<unsigned char>(trailer[13]) << 16);
  EXPECT_EQ(f.substr(tailPos, 2), Bytes({120, 0}));
  // Every record between header and tail is the layout of the stored fields, field by field.
  EXPECT_EQ(f.substr(0, tailPos), DefinitionFile(root, 205));

  std::unique_ptr<TRootNodeObj> back;
  ASSERT_TRUE(LaesUdskriftDefinition(path, back));
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->IsEqual(&root));
  // These pointers refer to lines inside the tree, so the reader has to set them again while it
  // builds a new one. Reading their texts shows that each has landed on the right line.
  EXPECT_EQ(back->TaxableIncomeLine->GetDefaultText(0), "SKATTEPLIGTIG INDKOMST");
  EXPECT_EQ(back->TotalIncomeLine->GetDefaultText(0), "SAMLET INDKOMST");
  EXPECT_EQ(back->OpeningEquityLine->GetDefaultText(0), "Egenkapital primo");
  EXPECT_EQ(back->SubtotalLine->GetDefaultText(0), "Subtotal");
}

TEST_F(PRFiler, ACloneRemembersLinesOfItsOwnStatements) {
  TRootNodeObj root;
  auto clone = base::CloneAs(root);
  EXPECT_TRUE(clone->IsEqual(&root));
  // The remembered lines must point into the clone's own statements. Pointers copied as they stand
  // would refer to the original's nodes and dangle once that tree is freed.
  EXPECT_EQ(clone->TaxableIncomeLine, &clone->IncomeStatement->ChildNode(3));
  EXPECT_EQ(clone->SubtotalLine, &clone->CapitalExplanation->ChildNode(2));
  EXPECT_NE(clone->TaxableIncomeLine, root.TaxableIncomeLine);
}

// A tree shaped as a version-100 file held it: no provisions, equity without lines, four debts, eight deductions,
// four personal-income deductions, capital income without "Finansielle kontrakter".
std::unique_ptr<TRootNodeObj> OldShape() {
  auto r = std::make_unique<TRootNodeObj>();
  auto& passiv = r->WealthStatement->ChildNode(1);
  passiv.ChildNode(0).Children.Clear();
  // Deleting child 1 moves the debts section from index 2 to index 1, which is why the next step
  // reaches it as ChildNode(1). Swapping the two steps would strip lines from the provisions
  // section instead.
  passiv.Children.Delete(1);
  RemoveChildren(
      passiv.ChildNode(1), [](const TLeafObj& c, int) { return HasLineNo(c, 4) || HasLineNo(c, 5); }, 0);
  auto& income = *r->IncomeStatement;
  RemoveChildren(
      income.ChildNode(2),
      [](const TLeafObj& c, int) {
        return !HasLineNo(c, 0) && c.Kind == 2 && static_cast<const TBaseNodeObj&>(c).LineNumber() >= 8;
      },
      0);
  RemoveChildren(
      income.ChildNode(0).ChildNode(1),
      [](const TLeafObj& c, int) { return static_cast<const TBaseNodeObj&>(c).LineNumber() >= 4; }, 0);
  // Both the id and the line number must match, since a line number alone does not identify a
  // child among siblings with different ids.
  RemoveChildren(
      income.ChildNode(1), [](const TLeafObj& c, int) { return c.GetRegId() == 12061 && HasLineNo(c, 10); }, 0);
  return r;
}

TEST_F(PRFiler, AVersion100FileRunsEveryUpgrade) {
  auto old = OldShape();
  old->IncomeStatement->ChildNode(0).BlankLines = 1 | 4;  // stored as the number 3
  auto root = ReadBytes(DefinitionFile(*old, 100));
  ASSERT_TRUE(read_ok_);
  auto& passiv = root->WealthStatement->ChildNode(1);
  // The second number is the line number, not the position: the provisions section comes back at
  // index 1 but carries number 2.
  EXPECT_EQ(ChildIds(passiv), (Ids{{12160, 0}, {12170, 2}, {12150, 1}}));
  EXPECT_EQ(passiv.ChildNode(1).Kind, 2);
  EXPECT_EQ(ChildIds(passiv.ChildNode(0)), (Ids{{12165, 0}, {12165, 1}}));
  // The two added debt lines, 4 and 5, go in front of the four the file held, so the order of
  // children does not follow their numbers.
  EXPECT_EQ(ChildIds(passiv.ChildNode(2)),
            (Ids{{12155, 4}, {12155, 5}, {12155, 0}, {12155, 1}, {12155, 2}, {12155, 3}}));
  Ids deductions;
  // The file held 0 to 7 and the upgrades append 12 to 19. Numbers 8 to 11 stay unused in an
  // upgraded tree.
  for (int nr : {0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 14, 15, 16, 17, 18, 19}) deductions.push_back({12056, nr});
  EXPECT_EQ(ChildIds(root->IncomeStatement->ChildNode(2)), deductions);
  Ids personal;
  for (int nr = 0; nr <= 8; ++nr) personal.push_back({12086, nr});
  EXPECT_EQ(ChildIds(root->IncomeStatement->ChildNode(0).ChildNode(1)), personal);
  EXPECT_EQ(ChildIds(root->IncomeStatement->ChildNode(1)).back(), (std::pair<int, int>{12061, 10}));
  EXPECT_EQ(root->IncomeStatement->ChildNode(0).BlankLines, 1 | 4);
  for (const auto* added : {root->IncomeStatement->ChildNode(2).GetChild(15), passiv.ChildNode(2).GetChild(0)}) {
    EXPECT_EQ(added->Kind, 2);
    EXPECT_EQ(added->SumPlacement, 1);
    EXPECT_EQ(added->PrintRule, 1);
  }
  EXPECT_TRUE(root->SpecList->IsEqual(TRootNodeObj().SpecList.get()));
}

TEST_F(PRFiler, AVersion180FileGetsOnlyTheLaterLines) {
  auto old = std::make_unique<TRootNodeObj>();
  auto& income = *old->IncomeStatement;
  RemoveChildren(
      income.ChildNode(0).ChildNode(1),
      [](const TLeafObj& c, int) { return static_cast<const TBaseNodeObj&>(c).LineNumber() >= 7; }, 0);
  RemoveChildren(
      income.ChildNode(1), [](const TLeafObj& c, int) { return c.GetRegId() == 12061 && HasLineNo(c, 10); }, 0);
  // Deductions 0 to 8 as they were numbered then; 9 and above would move by the later renumbering.
  RemoveChildren(
      income.ChildNode(2), [](const TLeafObj& c, int) { return static_cast<const TBaseNodeObj&>(c).LineNumber() >= 9; },
      0);
  // The liabilities are left in their current shape. The upgrades that add to them belong to
  // versions before 180, so running one here would show up as a changed list.
  const auto before = ChildIds(old->WealthStatement->ChildNode(1));
  auto root = ReadBytes(DefinitionFile(*old, 180));
  ASSERT_TRUE(read_ok_);
  Ids personal;
  for (int nr = 0; nr <= 8; ++nr) personal.push_back({12086, nr});
  EXPECT_EQ(ChildIds(root->IncomeStatement->ChildNode(0).ChildNode(1)), personal);
  Ids deductions;
  for (int nr : {0, 1, 2, 3, 4, 5, 6, 7, 8, 18, 19}) deductions.push_back({12056, nr});
  EXPECT_EQ(ChildIds(root->IncomeStatement->ChildNode(2)), deductions);
  EXPECT_EQ(ChildIds(root->IncomeStatement->ChildNode(1)).back(), (std::pair<int, int>{12061, 10}));
  EXPECT_EQ(ChildIds(root->WealthStatement->ChildNode(1)), before);
}

TEST_F(PRFiler, LineNumbersOfOlderVersionsAreRenumbered) {
  struct Case {
    int version;
    std::vector<int> stored;
    std::vector<int> read;
  };
  // Deductions (the first three after reading; later versions' lines follow them).
  for (const Case& c : {Case{140, {7, 8, 9, 10, 11}, {7, 8, 9}}, Case{150, {7, 8, 9, 10, 11}, {7, 8, 9, 10}},
                        Case{185, {7, 8, 9, 10, 11}, {7, 8, 9, 10, 11}}}) {
    auto old = std::make_unique<TRootNodeObj>();
    auto& lig = old->IncomeStatement->ChildNode(2);
    lig.Children.Clear();
    for (int nr : c.stored) lig.Children.Add(std::make_unique<TIndLigLeafObj>(nr));
    auto root = ReadBytes(DefinitionFile(*old, c.version));
    ASSERT_TRUE(read_ok_) << c.version;
    auto ids = ChildIds(root->IncomeStatement->ChildNode(2));
    // Cuts off the lines that later upgrades append, so only the renumbered ones are compared. If
    // reading gave too few, resize would pad with {0, 0} and the comparison would fail.
    ids.resize(c.read.size());
    Ids expected;
    for (int nr : c.read) expected.push_back({12056, nr});
    EXPECT_EQ(ids, expected) << c.version;
  }
  // Personal income: before 130 line 4 goes and 5 becomes 4.
  for (const Case& c : {Case{129, {3, 4, 5}, {3, 4}}, Case{130, {3, 4, 5}, {3, 4, 5}}}) {
    auto old = std::make_unique<TRootNodeObj>();
    auto& ind = old->IncomeStatement->ChildNode(0).ChildNode(0);
    ind.Children.Clear();
    for (int nr : c.stored) ind.Children.Add(std::make_unique<TIndPerIndLeafObj>(nr));
    auto root = ReadBytes(DefinitionFile(*old, c.version));
    ASSERT_TRUE(read_ok_) << c.version;
    Ids expected;
    for (int nr : c.read) expected.push_back({12081, nr});
    EXPECT_EQ(ChildIds(root->IncomeStatement->ChildNode(0).ChildNode(0)), expected) << c.version;
  }
}

TEST_F(PRFiler, AVersion120ProvisionsSectionGetsItsHiddenLineAndIsSavedWithTheNumberTwice) {
  auto old = std::make_unique<TRootNodeObj>();
  auto& hensat = old->WealthStatement->ChildNode(1).ChildNode(1);
  hensat.Children.Clear();
  hensat.SpecLimit = 0;
  auto root = ReadBytes(DefinitionFile(*old, 120));
  ASSERT_TRUE(read_ok_);
  auto& read = root->WealthStatement->ChildNode(1).ChildNode(1);
  ASSERT_EQ(ChildIds(read), (Ids{{12175, 0}}));
  // A print rule of -1 is what hides the added line.
  EXPECT_EQ(read.GetChild(0)->PrintRule, -1);
  EXPECT_EQ(read.GetChild(0)->SpecLimit, 0);
  EXPECT_EQ(read.GetChild(0)->Kind, 2);
  EXPECT_EQ(read.LineNumber(), 2);
  const std::string rec = base::testutil::SaveRecord(read);
  // The section's line number, 2, fills the last two bytes of its record, one byte for each copy.
  EXPECT_EQ(rec.substr(rec.size() - 2), Bytes({2, 2}));
}

TEST_F(PRFiler, EquityAtTheEndBecomesSumOnlyUpToVersion135) {
  for (int version : {135, 136}) {
    auto root = ReadBytes(DefinitionFile(TRootNodeObj(), version));
    ASSERT_TRUE(read_ok_);
    auto& ultimo = root->CapitalExplanation->ChildNode(4);
    ASSERT_EQ(ultimo.LineNumber(), 4);
    // Zero means that only the sum is printed, and -1 switches that off. Version 135 is the last
    // one whose stored -1 is replaced; from 136 on it is kept.
    EXPECT_EQ(ultimo.OnlySumLimit, version == 135 ? 0 : -1) << version;
  }
}

TEST_F(PRFiler, OlderFilesGetFreshNoteNodesLaterOnesKeepTheirs) {
  TRootNodeObj old;
  old.SpecList->UserTexts = 1;
  old.SpecList->SetUserText(0, "Bilag");
  old.SpecHeading->SetUserText(0, "Note");
  auto v140 = ReadBytes(DefinitionFile(old, 140));
  ASSERT_TRUE(read_ok_);
  // The user text stored in the version-140 file is dropped together with its node, and a default
  // node takes its place.
  EXPECT_EQ(v140->SpecList->UserTexts, 0);
  EXPECT_EQ(v140->SpecList->LineDef->Name(0), "OVERSKRIFTTYPE1");
  EXPECT_EQ(v140->SpecHeading->Texts.Count(), 0);
  auto v205 = ReadBytes(DefinitionFile(old, 205));
  ASSERT_TRUE(read_ok_);
  EXPECT_EQ(v205->SpecList->GetUserText(0), "Bilag");
  EXPECT_EQ(v205->SpecHeading->GetUserText(0), "Note");
  EXPECT_EQ(v205->SpecHeading->LineDef->Names().Count(), 0);
  EXPECT_EQ(v205->WealthSpecHeading->LineDef->Names().Count(), 0);
  // The link must lead to the heading of the tree just read, not merely to an equal one.
  EXPECT_EQ(v205->WealthSpecHeading->Linked, v205->SpecHeading.get());
}

TEST_F(PRFiler, AnInvalidHeaderReadsAsVersion100) {
  std::string f = DefinitionFile(*OldShape(), 100);
  // Byte 0 is the length, so this changes the first letter of the name while every later offset
  // stays the same.
  f[1] = 'X';  // "XSTRMHEAD"
  auto root = ReadBytes(f);
  ASSERT_TRUE(read_ok_);
  EXPECT_EQ(ChildIds(root->WealthStatement->ChildNode(1)), (Ids{{12160, 0}, {12170, 2}, {12150, 1}}));
}

TEST_F(PRFiler, FilesThatAreNoDefinitionFailWithoutRoot) {
  TRootNodeObj good;
  const std::string whole = DefinitionFile(good, 205);
  std::string unknownId = whole;
  // The first child of the income statement (its id follows the statement's own fields) gets an id no table lists.
  const std::string childRec = testutil::NodeRecord(*good.IncomeStatement->GetChild(0), 205);
  // The search starts at 271, past the first record's opening bytes, so a chance match in the
  // header cannot be taken for the child.
  const std::size_t at = whole.find(childRec, 271);
  ASSERT_NE(at, std::string::npos);
  unknownId[at] = 0x2C;
  unknownId[at + 1] = 0x30;  // 12332
  // The four inputs fail at different depths: an unknown id inside the tree, a cut in the middle
  // of the records, a cut just after the first record's id, and a text shorter than the header.
  for (const std::string& bytes :
       {unknownId, whole.substr(0, whole.size() / 2), whole.substr(0, 270), std::string("not a definition")}) {
    auto root = ReadBytes(bytes);
    EXPECT_FALSE(read_ok_);
    EXPECT_EQ(root, nullptr);
  }
  // The reader itself shows no message for a bad file; telling the user is left to the caller.
  EXPECT_TRUE(Errors().empty());
  std::unique_ptr<TRootNodeObj> root = std::make_unique<TRootNodeObj>();
  // A missing file throws instead of returning false, so a caller has to handle both outcomes.
  EXPECT_ANY_THROW(LaesUdskriftDefinition(dir_.file("missing.PR"), root));
}

// The new definition is written into a work file of its own, never through a name planted beside the
// definition, and reaches the disk before it takes the old one's place.
TEST_F(PRFiler, ASaveWritesAWorkFileOfItsOwnAndSyncsItBeforeTheRename) {
  TRootNodeObj root;
  const std::string path = dir_.file("Mine.PR");
  ASSERT_TRUE(GemUdskriftDefinition(path, root));
  const std::string offer = dir_.file("andet.txt");
  quarel::testing::writeFileBytes(offer, "urørt");
  // The link has the fixed name a simple work file would use. A save that opened that name would
  // write through it into andet.txt, which must therefore keep its text.
  std::filesystem::create_symlink(offer, path + ".~new");
  root.IncomeStatement->SetUserText(0, "Ny");
  std::vector<std::string> kald;
  {
    // The fault is set at the millionth call, far beyond what one save makes, so nothing fails and
    // the object only records the calls. The inner scope ends the recording before the checks read
    // files.
    quarel::testing::FileFaults taelling(quarel::testing::FaultMode::FailOnce, 1'000'000);
    ASSERT_TRUE(GemUdskriftDefinition(path, root));
    kald = taelling.Seen();
  }
  EXPECT_EQ(quarel::testing::readFileBytes(offer), "urørt");
  std::unique_ptr<TRootNodeObj> back;
  ASSERT_TRUE(LaesUdskriftDefinition(path, back));
  EXPECT_TRUE(back->IsEqual(&root));
  // The work file, a name of its own beside the definition, is synced before it is renamed into place.
  const auto omdoeb = std::find(kald.begin(), kald.end(), "Rename " + path);
  ASSERT_NE(omdoeb, kald.end());
  // Searching only as far as the rename means that any sync found came before it. The dot after
  // ".~new" requires a suffix, so the planted name does not match.
  const auto sync = std::find_if(kald.begin(), omdoeb, [&path](const std::string& k) {
    return k.rfind("Sync " + path + ".~new.", 0) == 0;
  });
  EXPECT_NE(sync, omdoeb) << "no sync of the work file before its rename";
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PRFiler, AFailedSaveLeavesTheOldDefinitionWhole) {
  TRootNodeObj root;
  const std::string path = dir_.file("Mine.PR");
  ASSERT_TRUE(GemUdskriftDefinition(path, root));
  const std::string before = quarel::testing::readFileBytes(path);
  root.IncomeStatement->SetUserText(0, "Ny");
  // The first lambda puts the old bytes back, the second is the save under test, and the third
  // checks what is on disk afterwards.
  const int calls = quarel::testing::RunAtEveryFileCall(
      [&] { quarel::testing::writeFileBytes(path, before); }, [&] { return GemUdskriftDefinition(path, root); },
      [&](const quarel::testing::FaultRun& run) {
        // The old definition or the new one, never a broken one; a reported failure leaves the old.
        std::unique_ptr<TRootNodeObj> back;
        ASSERT_TRUE(LaesUdskriftDefinition(path, back)) << run.call;
        if (run.reported) {
          EXPECT_EQ(quarel::testing::readFileBytes(path), before) << run.call;
        }
      });
  // Guards against a sweep that met hardly any file calls and so proved nothing.
  EXPECT_GT(calls, 2);
  EXPECT_FALSE(Errors().empty());
  EXPECT_EQ(Errors().front(), "Fejl under skrivning af Udskriftdefinition til disk !");
  const std::size_t shown = Errors().size();

  // A write-protected definition is refused, whoever runs the program.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  // A rename needs write access to the directory, not to the file it replaces, so the save has to
  // check the definition's own permissions to refuse here.
  EXPECT_FALSE(GemUdskriftDefinition(path, root));
  EXPECT_EQ(quarel::testing::readFileBytes(path), before);
  EXPECT_EQ(Errors().size(), shown + 1);
}

}  // namespace
}  // namespace quarel::accounting

namespace quarel::accounting {
namespace {

// Damaged definitions from other installations: every read either gives a definition that saves and reads back
// equal, or fails without one.
TEST_F(PRFiler, DamagedDefinitionsReadOrFailCleanly) {
  const std::string whole = DefinitionFile(TRootNodeObj(), 205);
  const std::string path = dir_.file("skadet.PR"), again = dir_.file("igen.PR");
  // The fixed seed makes every run damage the same bytes, so a failing round number can be
  // reproduced.
  std::uint32_t seed = 12345;
  // The comma first advances the seed, then yields its upper 24 bits, because the low bits of such
  // a generator repeat after short periods. From 12345 the seed becomes 3554416254 and the result
  // 13884438; modulo 4 that is 2, so the first round makes three changes.
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFFFF; };
  int read = 0;
  for (int round = 0; round < 300; ++round) {
    std::string bytes = whole;
    const int changes = 1 + static_cast<int>(next() % 4);
    // Positions start at 268, which leaves the header whole, so the damage falls on the records
    // and the trailer.
    for (int c = 0; c < changes; ++c) bytes[268 + next() % (bytes.size() - 268)] = static_cast<char>(next() & 0xFF);
    // Every tenth round also shortens the file, possibly down to the bare header.
    if (round % 10 == 0) bytes.resize(268 + next() % (bytes.size() - 268));
    quarel::testing::writeFileBytes(path, bytes);
    std::unique_ptr<TRootNodeObj> root;
    const bool ok = LaesUdskriftDefinition(path, root);
    // Success and a tree must go together: no tree after a failure, and no success without one.
    ASSERT_EQ(ok, root != nullptr) << round;
    if (!ok) continue;
    ++read;
    ASSERT_TRUE(GemUdskriftDefinition(again, *root)) << round;
    std::unique_ptr<TRootNodeObj> back;
    ASSERT_TRUE(LaesUdskriftDefinition(again, back)) << round;
    // A damaged file that is accepted must still give a tree the writer can store without loss,
    // even when its values differ from the defaults.
    EXPECT_TRUE(back->IsEqual(root.get())) << round;
  }
  // If every round failed to read, the checks on saving and reading back would never have run.
  EXPECT_GT(read, 0);
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace quarel::accounting
