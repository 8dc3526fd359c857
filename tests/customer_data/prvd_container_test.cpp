/*
 * Compares customer files byte by byte with files put together by the test helpers, and feeds
 * hand-made files to the reads. Such a file has a header text with a version for each block kind,
 * the blocks from byte 268, a list of bookmarks with name and offset, and a four-byte trailer that
 * points at the list. Loading or saving a block first tests the version of its kind and reports
 * through HeaderOk and BlockVersion of the container. The globals SidsteBlokVersion and
 * SidsteBlokType outlive the container. Directory listings show that saves leave no working files
 * behind.
 */
#include "customer_data/prvd_container.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "customer_data/prvd_header.h"
#include "customer_data/prvd_small_blocks.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/prvd_test_util.h"
#include "platform/codec.h"
#include "support/temp_dir.h"

namespace quarel::customer_data {
namespace {

using quarel::testing::readFileBytes;
using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;
using testutil::ContainerFile;
using testutil::ContainerFileMarked;
using testutil::DataBlockRecord;
using testutil::Fields;
using testutil::FilesIn;
using testutil::LE16;
using testutil::LE32;
using testutil::NewHeaderText;
using testutil::Short;

// Kept as bytes because the file stores names in Windows-1252, while the program's own strings are
// UTF-8.
const std::string kDoedsboBytes = "\x44\xD8\x44\x53\x42\x4F";  // "DØDSBO" in Windows-1252

// A header text with the version text of one kind (0: the main version) set.
std::string HeaderWith(int kind, const std::string& version) {
  std::vector<std::string> f = {"PRVD STREAM", "100", "NORM", "100", "100", "102", "103",
                                "100",         "220", "102",  "100", "100", ""};
  // Field 0 is the signature, 1 the main version and 2 the text NORM, so kinds 1 to 9 stand in
  // fields 3 to 11 and the description in field 12. Kind 3 thus sets field 5, which is 102 by
  // default.
  f[static_cast<std::size_t>(kind == 0 ? 1 : kind + 2)] = version;
  return Fields(f);
}

// A block of the root data-block class, stored under name.
testutil::StoredBlock PlainBlock(const std::string& nameBytes, const std::string& payload = "") {
  // The name is stored twice, in the bookmark and in the record itself, and both must be the same
  // bytes.
  return {nameBytes, DataBlockRecord(8020, nameBytes, 0, payload)};
}

std::string OverfoerselRecord() {
  std::string texts;
  // Six empty texts, each written as an object with RegId 107 and a string of length zero.
  for (int i = 0; i < 6; ++i) texts += LE16(107) + Short("");
  return DataBlockRecord(8100, "OVERFOERSEL", 0, texts);
}

std::string KommentarRecord(const std::string& cp1252Text) {
  return DataBlockRecord(8090, "LBNRKOMMENTAR", 0, LE16(107) + Short(cp1252Text));
}

TEST(PrvdContainer, NewCustomerFileHoldsOnlyTheMasterData) {
  TempDir dir;
  const std::string file = dir.file("009DD1R.4D1");
  TPrvdStamdataObj sd;
  sd.Rec.SetKundeId("1234567");
  sd.Rec.SetErSkatKomNrSat(true);
  sd.Rec.SetSkatKomNr(1, 751);
  sd.Rec.SetKommuneNr(1, 999);
  sd.Rec.SetAutokomm(1, true);
  sd.Rec.SetAutoKomNy(2, true);
  sd.Rec.SetRegnskPerFra(41638);  // 01.01.2014
  sd.Rec.SetRegnskPerTil(42002);  // 31.12.2014
  ASSERT_TRUE(GemStamdata(file, sd));

  // The record as it stands in the file: the municipality numbers (1629, 1636) and the automatic
  // municipality switches (1272, 1640) of both persons exchanged.
  std::string rec(1715, '\0');
  // The length byte and seven digits fill exactly eight bytes, so the offsets below stay right.
  // The literal is split since \x071 would be read as one escape.
  rec.replace(0, 8, "\x07" "1234567");
  rec.replace(1241, 4, LE32(41638));
  rec.replace(1245, 4, LE32(42002));
  rec[1273] = 1;  // AutoKomNy[2]
  rec[1640] = 1;  // Autokomm[1]
  rec.replace(1629, 2, LE16(999));
  // The switch set by SetErSkatKomNrSat.
  rec[1633] = 1;
  // 751 was set for person 1 but stands in the second slot, and 999 in the first. The getters
  // below return the values as they were set, so loading undoes the exchange.
  rec.replace(1636, 2, LE16(751));
  EXPECT_EQ(readFileBytes(file), ContainerFile(NewHeaderText(), {{"STAMDATA", DataBlockRecord(8030, "STAMDATA", 0, rec)}}));
  // A working file left beside the customer file would show up here.
  EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"009DD1R.4D1"});

  const auto back = LaesStamdata(file);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetBookMarkStr(), "STAMDATA");
  EXPECT_EQ(back->Rec.SkatKomNr(1), 751);
  EXPECT_EQ(back->Rec.KommuneNr(1), 999);
  EXPECT_TRUE(back->Rec.Autokomm(1));
  EXPECT_FALSE(back->Rec.AutoKomNy(1));
  EXPECT_TRUE(back->Rec.AutoKomNy(2));
  EXPECT_TRUE(back->Rec == sd.Rec);
}

// Each row stores one version in the field of its kind and leaves the others at their defaults, so
// the outcome rests on that field. Only three characters are read: "1024" passes as 102. A text
// that is no number counts as 0 and is refused. Being accepted is not simply a matter of an upper
// limit, since PRKUNDE takes 151 and 220 but not 105.
TEST(PrvdContainer, VersionGateOfEachBlockKind) {
  const struct {
    std::string name;  // Windows-1252 bytes
    int kind;
    std::string stored;
    bool accepted;
    std::uint16_t version;
  } cases[] = {
      {"STAMDATA", 3, "120", true, 120},     {"STAMDATA", 3, "121", false, 121},
      {"STAMDATA", 3, "1024", true, 102},    {"STAMDATA", 3, "099", false, 99},
      {"SKATKUNDE", 4, "103", true, 103},    {"SKATKUNDE", 4, "121", false, 121},
      {"UNDERSKUD", 4, "120", true, 120},    {"UNDERSKUD", 4, "abc", false, 0},
      {"VIRKKUNDE", 5, "100", true, 100},    {"VIRKKUNDE", 5, "101", false, 101},
      {"PRKUNDE", 6, "151", true, 151},      {"PRKUNDE", 6, "105", false, 105},
      {"PRKUNDE", 6, "220", true, 220},      {"PRKUNDE", 6, "225", false, 225},
      {kDoedsboBytes, 7, "102", true, 102},  {kDoedsboBytes, 7, "121", false, 121},
      {"LBNRKOMMENTAR", 8, "100", true, 100}, {"LBNRKOMMENTAR", 8, "101", false, 101},
      {"OVERFOERSEL", 9, "100", true, 100},  {"OVERFOERSEL", 9, "101", false, 101},
      {"SKATTILPR", 2, "100", true, 100},    {"ANLAEG2SK", 2, "101", false, 101},
      {"OPERATOERLIST", 1, "100", true, 100}, {"OPERATOERLIST", 1, "101", false, 101},
  };
  TempDir dir;
  const std::string file = dir.file("kunde.4D1");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + " " + c.stored);
    writeFileBytes(file, ContainerFile(HeaderWith(c.kind, c.stored), {PlainBlock(c.name)}));
    TPrivDataObj container;
    // The name is passed as UTF-8, though the file holds it in Windows-1252. For the DØDSBO rows
    // the two differ.
    const auto block = container.LoadBlock(file, platform::cp1252ToUtf8(c.name));
    EXPECT_EQ(block != nullptr, c.accepted);
    EXPECT_EQ(container.HeaderOk, c.accepted ? 1 : 0);
    EXPECT_EQ(container.BlockVersion, c.version);
    // The globals are compared only for accepted blocks; for a refused one this test expects
    // nothing of them.
    if (c.accepted) {
      EXPECT_EQ(SidsteBlokVersion, c.version);
      EXPECT_EQ(SidsteBlokType, c.kind);
    }
  }
}

TEST(PrvdContainer, AMissingHeaderReadsAsVersion100) {
  TempDir dir;
  const std::string file = dir.file("kunde.4D1");
  // An empty header text, a foreign one, and a stream header record that is not valid at all.
  std::string invalid = ContainerFile(HeaderWith(3, "121"), {PlainBlock("STAMDATA")});
  // Spoils the signature but leaves the refused version 121 in place. The block still loads as
  // version 100, which shows that nothing in an invalid header is used.
  invalid.replace(1, 9, "XXXXXXXXX");
  const std::string files[] = {
      ContainerFile("", {PlainBlock("STAMDATA")}),
      ContainerFile("DEFAULT TSTRMHEADREC.USERSTR", {PlainBlock("STAMDATA")}),
      invalid,
  };
  for (const auto& bytes : files) {
    writeFileBytes(file, bytes);
    TPrivDataObj container;
    EXPECT_TRUE(container.LoadBlock(file, "STAMDATA"));
    EXPECT_EQ(container.HeaderOk, 1);
    EXPECT_EQ(container.BlockVersion, 100);
  }
  // A write needs a valid stream header and changes nothing without one.
  TPrvdStamdataObj sd;
  // The loop ended with the invalid file, so that is the one the save meets.
  EXPECT_THROW(GemStamdata(file, sd), base::ESDInvalidHeader);
  EXPECT_EQ(readFileBytes(file), invalid);
}

TEST(PrvdContainer, ARefusedVersionIsNeitherReadNorOverwritten) {
  TempDir dir;
  const std::string file = dir.file("kunde.4D1");
  const std::string stored = ContainerFile(HeaderWith(3, "121"), {PlainBlock("STAMDATA")});
  writeFileBytes(file, stored);

  EXPECT_EQ(LaesStamdata(file), nullptr);
  TPrivDataObj container;
  TPrvdStamdataObj sd;
  // A refusal is a false result and not an exception, so callers have to look at the answer. The
  // file keeps its bytes, even though the new block itself would be valid.
  EXPECT_FALSE(container.SaveBlock(file, false, true, sd));
  EXPECT_EQ(container.HeaderOk, 0);
  EXPECT_EQ(container.BlockVersion, 121);
  EXPECT_FALSE(GemStamdata(file, sd));
  EXPECT_EQ(readFileBytes(file), stored);
  EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"kunde.4D1"});

  // The year conversion reads an older or newer file with the check switched off.
  IgnorerBlokVersion = true;
  // The switch is global, so it must be put back before the next test. EXPECT is used here because
  // an ASSERT that failed would return before the reset.
  EXPECT_NE(container.LoadBlock(file, "STAMDATA"), nullptr);
  IgnorerBlokVersion = false;
  EXPECT_EQ(SidsteBlokVersion, 121);
}

TEST(PrvdContainer, ReplacingTheFirstOfThreeBlocksMovesItToTheEnd) {
  TempDir dir;
  const std::string file = dir.file("kunde.4D1");
  TPrvdLbnrKommentarObj kommentar;
  kommentar.Kommentar.SetValue("kort");
  ASSERT_TRUE(GemLbnrKommentar(file, kommentar));
  ASSERT_TRUE(GemOverfoersel(file, TPrvdOverfoerselObj()));
  ASSERT_TRUE(GemStamdata(file, TPrvdStamdataObj()));
  const std::string stamdata = DataBlockRecord(8030, "STAMDATA", 0, std::string(1715, '\0'));
  const std::string before = readFileBytes(file);
  // The blocks lie in the order they were saved. ASSERT stops here if not, since the comparison
  // after the replacement would then say little.
  ASSERT_EQ(before, ContainerFile(NewHeaderText(), {{"LBNRKOMMENTAR", KommentarRecord("kort")},
                                                    {"OVERFOERSEL", OverfoerselRecord()},
                                                    {"STAMDATA", stamdata}}));

  kommentar.Kommentar.SetValue("en længere kommentar");
  ASSERT_TRUE(GemLbnrKommentar(dir.file("KUNDE.4d1"), kommentar));  // the name matched without regard to case
  const std::string after = readFileBytes(file);
  EXPECT_EQ(after, ContainerFile(NewHeaderText(), {{"OVERFOERSEL", OverfoerselRecord()},
                                                   {"STAMDATA", stamdata},
                                                   {"LBNRKOMMENTAR", KommentarRecord("en l\xE6ngere kommentar")}}));
  // In Windows-1252 the new text has 20 characters of one byte each against 4 before, so the file
  // grows by 16. As UTF-8 the æ would take two bytes and make it 17.
  EXPECT_EQ(after.size(), before.size() + 16);
  // The file keeps the name it had, not the spelling given in the save.
  EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"kunde.4D1"});
  EXPECT_EQ(LaesLbnrKommentar(file)->Kommentar.GetValue(), "en længere kommentar");
  EXPECT_NE(LaesOverfoersel(file), nullptr);
}

TEST(PrvdContainer, ReplacingABlockSetsOnlyItsKindsVersionInTheHeader) {
  TempDir dir;
  const std::string file = dir.file("kunde.4D1");
  // A new stream object each time, so the text comes from the file and not from something kept
  // from an earlier read.
  const auto headerOf = [&] {
    base::TStrmDskObj s;
    return s.GetHeaderStrOf(file);
  };
  // Four fields: the fourth is the description, every kind gets its written version.
  writeFileBytes(file, ContainerFile(Fields({"PRVD STREAM", "100", "NORM", "Kunde"}), {PlainBlock("STAMDATA")}));
  ASSERT_TRUE(GemStamdata(file, TPrvdStamdataObj()));
  EXPECT_EQ(headerOf(), NewHeaderText("Kunde"));

  // An accepted older version is raised to the written one; the other kinds keep theirs.
  writeFileBytes(file, ContainerFile(Fields({"PRVD STREAM", "100", "SYST", "100", "100", "110", "115", "100",
                                             "160", "101", "100", "100", "d"}),
                                     {PlainBlock("STAMDATA")}));
  ASSERT_TRUE(GemStamdata(file, TPrvdStamdataObj()));
  // Field 5, for the master data, goes from 110 to 102. The 115, 160 and 101 of kinds not written
  // stay, as do SYST and the description.
  EXPECT_EQ(headerOf(), Fields({"PRVD STREAM", "100", "SYST", "100", "100", "102", "115", "100", "160", "101",
                                "100", "100", "d"}));
}

TEST(PrvdContainer, SeveralBlocksAreWrittenInOneStepAsSingleSavesWouldPlaceThem) {
  TempDir dir;
  const std::string file = dir.file("kunde.4D1");
  const std::string stamdata = DataBlockRecord(8030, "STAMDATA", 0, std::string(1715, '\0'));
  // Only the versions of the two kinds being saved vary, in fields 5 and 10, so any other change
  // in the header fails the comparison.
  const auto withVersions = [](const std::string& stamdataVersion, const std::string& kommentarVersion) {
    return Fields({"PRVD STREAM", "100", "NORM", "100", "100", stamdataVersion, "103", "100", "220", "102",
                   kommentarVersion, "100", "d"});
  };
  const std::string before = ContainerFile(withVersions("110", "100"), {{"LBNRKOMMENTAR", KommentarRecord("kort")},
                                                                        {"OVERFOERSEL", OverfoerselRecord()},
                                                                        PlainBlock("STAMDATA")});
  writeFileBytes(file, before);
  TPrvdLbnrKommentarObj kommentar;
  kommentar.Kommentar.SetValue("lang");
  const TPrvdStamdataObj sd;

  // Each block moves to the end in the order given; each kind written gets its written version.
  TPrivDataObj container;
  // The comment block is saved first and the master data second. OVERFOERSEL is not in the list,
  // so it keeps its record and ends up in front of both.
  ASSERT_TRUE(container.SaveBlocks(file, false, true, {&kommentar, &sd}));
  EXPECT_EQ(readFileBytes(file), ContainerFile(withVersions("102", "100"), {{"OVERFOERSEL", OverfoerselRecord()},
                                                                           {"LBNRKOMMENTAR", KommentarRecord("lang")},
                                                                           {"STAMDATA", stamdata}}));
  EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"kunde.4D1"});

  // One refused kind, and nothing is written.
  const std::string refused = ContainerFile(withVersions("110", "101"), {{"OVERFOERSEL", OverfoerselRecord()}});
  writeFileBytes(file, refused);
  // The master data comes first and its 110 is accepted, yet it is not written either: all kinds
  // must pass before anything is changed. BlockVersion then holds 101, the version that was
  // refused.
  EXPECT_FALSE(container.SaveBlocks(file, false, true, {&sd, &kommentar}));
  EXPECT_EQ(container.HeaderOk, 0);
  EXPECT_EQ(container.BlockVersion, 101);
  EXPECT_EQ(readFileBytes(file), refused);

  // A new file holds them in the order given.
  const std::string fresh = dir.file("ny.4D1");
  ASSERT_TRUE(GemPrvdBlokke(fresh, {&kommentar, &sd}));
  EXPECT_EQ(readFileBytes(fresh),
            ContainerFile(NewHeaderText(), {{"LBNRKOMMENTAR", KommentarRecord("lang")}, {"STAMDATA", stamdata}}));

  // Two blocks of one name are no save of a customer.
  EXPECT_THROW(GemPrvdBlokke(file, {&sd, &sd}), base::Exception);
  EXPECT_EQ(readFileBytes(file), refused);
}

TEST(PrvdContainer, BlockNamesAreWindows1252BytesComparedExactly) {
  TempDir dir;
  const std::string file = dir.file("kunde.4D1");
  TPrvdDataBlockObj block;
  block.SetBookMarkStr("DØDSBO");
  ASSERT_TRUE(GemPrvdBlok(file, block));
  EXPECT_EQ(readFileBytes(file), ContainerFile(NewHeaderText(), {PlainBlock(kDoedsboBytes)}));

  TPrivDataObj container;
  ASSERT_TRUE(container.LoadAllFromFile(file));
  EXPECT_EQ(container.IndexOfBlock("DØDSBO"), 0);
  // Not even ø and Ø count as the same letter. The file name is matched without regard to case,
  // but block names are not.
  EXPECT_EQ(container.IndexOfBlock("DøDSBO"), -1);
  EXPECT_EQ(container.IndexOfBlock("DODSBO"), -1);
  EXPECT_EQ(container.GetBlock(1), nullptr);

  writeFileBytes(file, ContainerFile(NewHeaderText(), {PlainBlock("STAMDATA")}));
  // A second load replaces the list from the first, so STAMDATA stands at index 0 and not behind
  // DØDSBO.
  ASSERT_TRUE(container.LoadAllFromFile(file));
  EXPECT_EQ(container.IndexOfBlock("STAMDATA"), 0);
  EXPECT_EQ(container.IndexOfBlock("stamdata"), -1);
  EXPECT_EQ(container.LoadBlock(file, "stamdata"), nullptr);
}

TEST(PrvdContainer, LoadAllReadsEachNameOnceAndNothingTwice) {
  TempDir dir;
  const std::string file = dir.file("kunde.4D1");
  // Two bookmarks of one name (versions 1 and 2), and one that points into the first block.
  const std::string first = DataBlockRecord(8020, "STAMDATA", 1, "");
  const std::string second = DataBlockRecord(8020, "STAMDATA", 2, "");
  const std::string third = DataBlockRecord(8020, "OVERFOERSEL", 0, "");
  // The first block starts at 268, so 269 lies inside it, and the second starts where the first
  // ends.
  writeFileBytes(file, ContainerFileMarked(NewHeaderText(), first + second + third,
                                           {{"STAMDATA", 268},
                                            {"INDENI", 269},
                                            {"STAMDATA", 268 + static_cast<std::int64_t>(first.size())},
                                            {"OVERFOERSEL", 268 + static_cast<std::int64_t>(first.size() + second.size())}}));
  TPrivDataObj container;
  ASSERT_TRUE(container.LoadAllFromFile(file));
  // Four bookmarks give two objects: INDENI points into a block already read, and the second
  // STAMDATA repeats a name. Version 1 below shows that the first of the two is kept.
  ASSERT_EQ(container.BlockCount(), 2);
  EXPECT_EQ(dynamic_cast<TPrvdDataBlockObj&>(*container.GetBlock(0)).GetVersion(), 1);
  EXPECT_EQ(container.IndexOfBlock("OVERFOERSEL"), 1);

  // A refused main version leaves the list as it was.
  writeFileBytes(file, ContainerFile(HeaderWith(0, "101"), {PlainBlock("STAMDATA")}));
  // The main version is tested before the list is touched, so a caller still has the blocks of the
  // earlier file.
  EXPECT_FALSE(container.LoadAllFromFile(file));
  EXPECT_EQ(container.BlockCount(), 2);

  // Written back as a whole new file, in list order.
  const std::string copy = dir.file("kopi.4D1");
  container.HeaderDescStr = "kopi";
  ASSERT_TRUE(container.SaveAllToFile(copy));
  // The copy has one bookmark for each object held. The second STAMDATA and INDENI were never
  // loaded, so they are gone.
  EXPECT_EQ(readFileBytes(copy),
            ContainerFile(NewHeaderText("kopi"), {{"STAMDATA", first}, {"OVERFOERSEL", third}}));
}

TEST(PrvdContainer, AnOperatorListOfManyBookmarksToOneBlockLoadsItOnce) {
  // 4,000 operators in one block and 4,000 bookmarks naming it: read by name each time, the block
  // would be loaded 4,000 times (16 million objects).
  constexpr int kCount = 4000;
  std::string items = LE16(105) + LE16(kCount);
  // Each item is a RegId, an empty string, the text AB and a zero byte. The zero is added as a
  // char, since a string literal holding it would count as empty.
  for (int i = 0; i < kCount; ++i) items += LE16(8040) + Short("") + Short("AB") + '\0';
  const std::vector<testutil::Mark> marks(kCount, testutil::Mark{"OPERATOERLIST", 268});
  TempDir dir;
  const std::string file = dir.file("BRUGERID.DAT");
  writeFileBytes(file, ContainerFileMarked(NewHeaderText(), DataBlockRecord(8050, "OPERATOERLIST", 0, items), marks));

  // The load trace has one line per object loaded; its last column is the RegId.
  TPrivDataObj container;
  container.StrmLoadFile = dir.file("trace.txt");
  ASSERT_TRUE(container.LoadAllFromFile(file));
  ASSERT_EQ(container.BlockCount(), 1);
  EXPECT_EQ(dynamic_cast<TPrvdOprListObj&>(*container.GetBlock(0)).Count(), kCount);
  std::istringstream trace(readFileBytes(container.StrmLoadFile));
  int operators = 0;
  // The size test keeps compare from starting before the beginning of a short line. Reading the
  // block twice would give 8,000 matches instead of 4,000.
  for (std::string line; std::getline(trace, line);)
    if (line.size() > 5 && line.compare(line.size() - 5, 5, " 8040") == 0) ++operators;
  EXPECT_EQ(operators, kCount);

  // The read by name meets the same 4,000 bookmarks and must still give one list of the right
  // length.
  const auto list = LaesOperatoerListe(file);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Count(), kCount);
}

TEST(PrvdContainer, AFileWithoutItsListOfBlocksIsRefusedAndLeftAlone) {
  const std::string good = ContainerFile(NewHeaderText(), {PlainBlock("STAMDATA")});
  std::string pointsAtHeader = good;
  // The last four bytes are the offset of the bookmark list. Zero makes them point at the header,
  // where no list begins.
  pointsAtHeader.replace(pointsAtHeader.size() - 4, 4, LE32(0));
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"cut short", good.substr(0, good.size() - 1)},
      {"cut after the block", good.substr(0, 268 + PlainBlock("STAMDATA").record.size())},
      {"trailer pointing at no tail", pointsAtHeader},
      {"empty", ""},
      // Cutting a block between these would reckon its size beyond 32 bits.
      {"bookmarks at both 32-bit limits",
       ContainerFileMarked(NewHeaderText(), PlainBlock("STAMDATA").record,
                           {{"STAMDATA", -2147483648LL}, {"OVERFOERSEL", 2147483647}})},
      {"a bookmark beyond the tail", ContainerFileMarked(NewHeaderText(), PlainBlock("STAMDATA").record,
                                                        {{"STAMDATA", 268}, {"OVERFOERSEL", 100000}})},
  };
  TempDir dir;
  const std::string file = dir.file("kunde.4D1");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeFileBytes(file, c.bytes);
    // Written as try and catch instead of EXPECT_THROW because the message is examined too: it
    // must name the file, so that the user can tell which customer is affected.
    try {
      LaesStamdata(file);
      ADD_FAILURE() << "read as a customer";
    } catch (const EPrvdFilBeskadiget& e) {
      EXPECT_NE(std::string(e.what()).find(file), std::string::npos);
      EXPECT_NE(std::string(e.what()).find("beskadiget"), std::string::npos);
    }
    // A save has to stop as well. It would otherwise rebuild the file from a list of blocks that
    // can't be relied on.
    EXPECT_THROW(GemStamdata(file, TPrvdStamdataObj()), EPrvdFilBeskadiget);
    TPrivDataObj container;
    EXPECT_THROW(container.LoadAllFromFile(file), EPrvdFilBeskadiget);
    EXPECT_EQ(readFileBytes(file), c.bytes);
    EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"kunde.4D1"});
  }
}

TEST(PrvdContainer, AMissingFileRaisesOnReading) {
  TempDir dir;
  const std::string file = dir.file("mangler.4D1");
  // A missing file raises its own error, apart from the one for a damaged file and from the null
  // answer for a refused version.
  EXPECT_THROW(LaesStamdata(file), base::ESDFileNotFound);
  EXPECT_THROW(LaesOverfoersel(file), base::ESDFileNotFound);
  EXPECT_THROW(LaesOperatoerListe(file), base::ESDFileNotFound);
}

// A block whose saving fails half-way, by an error or by the end of the process.
class THalfBlock : public TPrvdDataBlockObj {
 public:
  explicit THalfBlock(std::function<void()> fail) : fail_(std::move(fail)) { SetBookMarkStr("STAMDATA"); }
  // Calls the fail function after the base fields and four more bytes are written, so the failure
  // comes when part of the record is already out. The block is named STAMDATA, so it replaces the
  // master data of an existing file.
  void Save(base::TStrmDskObj& s) const override {
    TPrvdDataBlockObj::Save(s);
    s.WriteU32(0xDEADBEEF);
    fail_();
  }

 private:
  std::function<void()> fail_;
};

// Runs body in a child process; answers its exit code.
int InChild(const std::function<void()>& body) {
  // The child works on a copy of the test's memory but on the same files, so the parent can look
  // at what it left. It leaves through _exit, which skips the exit handlers and buffered output
  // inherited from the test program.
  const pid_t pid = ::fork();
  if (pid == 0) {
    body();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child ended by a signal has no exit code and gives -1, which none of the tests expect.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PrvdContainer, AFailedWriteLeavesTheOldFileOrNone) {
  TempDir dir;
  const std::string file = dir.file("kunde.4D1");
  const THalfBlock raising([] { throw base::Exception("disk error"); });
  // Ending with _exit runs no destructors, so the save gets no chance to clean up. The raising
  // block, in contrast, unwinds through it.
  const THalfBlock dying([] { ::_exit(7); });

  EXPECT_THROW(GemPrvdBlok(file, raising), base::Exception);
  EXPECT_TRUE(FilesIn(dir.path()).empty());
  // Code 7 proves that the child got as far as the failing write; a save that returned would end
  // with 0.
  EXPECT_EQ(InChild([&] { GemPrvdBlok(file, dying); }), 7);
  // Only the customer file itself must be absent. The ended child may have left a working file, so
  // the folder is not required to be empty here.
  EXPECT_FALSE(base::FileExistsAny(file));

  ASSERT_TRUE(GemStamdata(file, TPrvdStamdataObj()));
  const std::string saved = readFileBytes(file);
  EXPECT_THROW(GemPrvdBlok(file, raising), base::Exception);
  EXPECT_EQ(readFileBytes(file), saved);
  // After an exception the folder is clean at once. After the ended process below, only the
  // content of the customer file is compared.
  EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"kunde.4D1"});
  EXPECT_EQ(InChild([&] { GemPrvdBlok(file, dying); }), 7);
  EXPECT_EQ(readFileBytes(file), saved);

  // The next save clears what the ended process left beside the file.
  TPrvdStamdataObj sd;
  sd.Rec.SetKundeId("7");
  ASSERT_TRUE(GemStamdata(file, sd));
  // The key shows that the new data was stored, and not merely that the leftovers were removed.
  EXPECT_EQ(LaesStamdata(file)->Rec.KundeId(), "7");
  EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"kunde.4D1"});
}

TEST(PrvdContainer, ABlockBehindABookmarkHeaderIsLoadedWhenItsValidatorAgrees) {
  // Answers what it was built with and records what it was shown. The recorded fields are mutable
  // because IsValid is const.
  class TAnswer : public TPrvdBlockHeaderValidatorObj {
   public:
    explicit TAnswer(bool answer) : answer_(answer) {}
    bool IsValid(const std::string& headerText, const base::TStrmBookMarkHeader& header) const override {
      seenHeaderText = headerText;
      seenVersion = header.Version;
      return answer_;
    }
    mutable std::string seenHeaderText;
    mutable std::int32_t seenVersion = 0;

   private:
    bool answer_;
  };
  TempDir dir;
  const std::string file = dir.file("kunde.4D1");
  ASSERT_TRUE(GemStamdata(file, TPrvdStamdataObj()));
  {
    TPrvdDataBlockObj block;
    // The block gets version 5 and its bookmark header 3, so the checks below can tell which of
    // the two reached the validator and which came back with the block.
    block.SetBookMarkStr("ANLAEG2SK");
    block.SetVersion(5);
    base::TStrmBookMarkHeader header;
    header.Version = 3;
    TPrvdStrmObj s(nullptr);
    ASSERT_TRUE(s.UpdateBookMarkExt(file, "ANLAEG2SK", block, &header));
  }
  TPrivDataObj container;
  std::unique_ptr<base::TStrmBookMarkHeader> header;
  TAnswer yes(true), no(false);

  auto block = container.LoadBlockValidated(file, "ANLAEG2SK", yes, header);
  ASSERT_TRUE(block);
  EXPECT_EQ(dynamic_cast<TPrvdDataBlockObj&>(*block).GetVersion(), 5);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->BookMarkStr, "ANLAEG2SK");
  EXPECT_EQ(yes.seenVersion, 3);
  EXPECT_EQ(yes.seenHeaderText, NewHeaderText());
  EXPECT_EQ(container.HeaderOk, 1);
  // The header has been handed over to the caller's pointer, so the container no longer holds one.
  EXPECT_EQ(container.BookMarkHeader(), nullptr);

  // After a no from the validator the block is withheld, but the header is still returned, so a
  // caller can see what was turned down. HeaderOk goes to 0 as it does for a refused version.
  EXPECT_EQ(container.LoadBlockValidated(file, "ANLAEG2SK", no, header), nullptr);
  EXPECT_TRUE(header);
  EXPECT_EQ(container.HeaderOk, 0);

  // A block stored without a header: nothing, and the flag stays.
  EXPECT_EQ(container.LoadBlockValidated(file, "STAMDATA", yes, header), nullptr);
  EXPECT_FALSE(header);
  EXPECT_EQ(container.HeaderOk, 0);
}

}  // namespace
}  // namespace quarel::customer_data
