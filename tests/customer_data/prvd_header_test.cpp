/*
 * Checks the header text of a PRVD file: building it, reading one kind's version from it, writing
 * a version back, and deciding whether a version is accepted. The header is a row of fields: the
 * main version is at index 1, NORM or SYST at index 2, kind k at index k + 2, and the last field
 * is the description. The reader takes the whole text and a kind, and answers through reference
 * parameters. The check builds on the same layout and also leaves its result in globals, so its
 * calls depend on what ran before them.
 */
#include "customer_data/prvd_header.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/substr.h"
#include "customer_data/prvd_test_util.h"

namespace quarel::customer_data {
namespace {

using testutil::Fields;

// Built during static initialisation, before main runs, so NewHeaderText must not rely on a
// dynamically initialised global of another source file: the order between source files is not
// fixed.
const std::string kNewHeader = testutil::NewHeaderText();

TEST(PrvdHeader, NewHeaderHoldsTheWrittenVersionsAndTheDescription) {
  EXPECT_EQ(NyPrvdHeader(""), kNewHeader);
  const std::vector<std::string> withDesc = {"PRVD STREAM", "100", "NORM", "100", "100", "102", "103",
                                             "100",         "220", "102",  "100", "100", "Kunde Ø"};
  // By index: kind 3 is the 102 at index 5, kind 4 the 103 at index 6 and kind 6 the 220 at index
  // 8.
  EXPECT_EQ(NyPrvdHeader("Kunde Ø"), Fields(withDesc));
  // 57 characters of fields and separators leave 183 for the description within 240.
  EXPECT_NO_THROW(NyPrvdHeader(std::string(183, 'x')));
  // One character more makes 57 + 184 = 241, and the writer throws instead of cutting the
  // description.
  EXPECT_THROW(NyPrvdHeader(std::string(184, 'x')), base::ESSISTooLong);
}

TEST(PrvdHeader, ReadsTheVersionOfAKind) {
  // Two fallbacks must stay distinct: a version that cannot be found reads as 100, while a field
  // that is present but is not a number reads as 0. A bad version field for kind 3 still delivers
  // the description "d", but a bad main version read as kind 0 leaves the description empty,
  // although a fourth field is there.
  const struct {
    const char* what;
    std::string text;
    int kind;
    std::uint16_t version;
    int typeIndex;
    std::string desc;
  } cases[] = {
      {"new header, master data", kNewHeader, 3, 102, 0, ""},
      {"new header, accounting", kNewHeader, 6, 220, 0, ""},
      {"new header, main version", kNewHeader, 0, 100, 0, ""},
      {"four digits count as three", Fields({"PRVD STREAM", "100", "NORM", "100", "100", "1024", "d"}), 3, 102, 0,
       "d"},
      {"SYST is accepted", Fields({"PRVD STREAM", "100", "SYST", "100", "100", "110", ""}), 3, 110, 1, ""},
      {"empty text", "", 3, 100, 0, ""},
      {"empty text, main version", "", 0, 100, 0, ""},
      {"foreign text", "DEFAULT TSTRMHEADREC.USERSTR", 5, 100, 0, ""},
      {"third field neither NORM nor SYST", Fields({"PRVD STREAM", "100", "ABCD", "100", "100", "121", ""}), 3,
       100, 0, ""},
      {"main version not a number", Fields({"PRVD STREAM", "1x0", "NORM", "100"}), 0, 0, 0, ""},
      {"main version unchecked for a kind", Fields({"PRVD STREAM", "1x0", "NORM", "100", "100", "121", ""}), 3,
       121, 0, ""},
      {"kind beyond the fields", Fields({"PRVD STREAM", "100", "NORM", "100", "d"}), 3, 100, 0, "d"},
      {"version field not a number", Fields({"PRVD STREAM", "100", "NORM", "100", "100", "", "d"}), 3, 0, 0,
       "d"},
      {"three fields only", Fields({"PRVD STREAM", "100", "NORM"}), 3, 100, 0, ""},
      {"marker followed by more text", Fields({"PRVD STREAMS", "100", "NORM", "100", "100", "115", ""}), 3, 115,
       0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The outputs start with values that no case expects, so a path that returns without setting
    // one of them fails, also for the empty text.
    std::uint16_t version = 1;
    int typeIndex = 7;
    std::string desc = "old";
    LaesPrvdHeader(c.text, c.kind, version, typeIndex, desc);
    EXPECT_EQ(version, c.version);
    EXPECT_EQ(typeIndex, c.typeIndex);
    EXPECT_EQ(desc, c.desc);
  }
}

TEST(PrvdHeader, TheLastFieldIsTheDescriptionAndNoVersion) {
  // Four to twelve fields: the versions of the first kinds (110 + kind), then a description. The writer
  // takes the last field as the description only, and so does the reader: a kind whose field is
  // missing or is the last one has version 100, and writing another kind does not change whether it
  // is read.
  for (int count = 4; count <= 12; ++count) {
    std::vector<std::string> f = {"PRVD STREAM", "100", "NORM"};
    // The loop stops one short of count to leave room for the description. With count 6 it adds
    // 111 and 112, and "Kunde" becomes the sixth field; with count 4 it adds nothing.
    for (int kind = 1; static_cast<int>(f.size()) < count - 1; ++kind) f.push_back(std::to_string(110 + kind));
    f.push_back("Kunde");
    const std::string text = Fields(f);
    for (int kind = 1; kind <= 9; ++kind) {
      SCOPED_TRACE(std::to_string(count) + " fields, kind " + std::to_string(kind));
      std::uint16_t version = 0;
      int typeIndex = 0;
      std::string desc;
      LaesPrvdHeader(text, kind, version, typeIndex, desc);
      // The field of a kind counts only when it lies before the last index. With 6 fields the last
      // index is 5: kind 2 at index 4 reads 112, kind 3 would be at index 5, which is the
      // description, and so reads 100.
      EXPECT_EQ(version, kind + 2 < count - 1 ? 110 + kind : 100);
      EXPECT_EQ(desc, "Kunde");
      // Gives the next kind and wraps 9 to 1, so it never equals kind.
      const int other = kind % 9 + 1;
      std::uint16_t after = 0;
      LaesPrvdHeader(SaetPrvdHeaderKindVersion(text, other), kind, after, typeIndex, desc);
      // Acceptance is compared and not the number, because the rewrite fills missing fields with
      // the written versions: a missing kind 3 reads 100 before and 102 after, and both are
      // accepted.
      EXPECT_EQ(ErBlokVersionGodkendt(after, kind), ErBlokVersionGodkendt(version, kind));
    }
  }
}

TEST(PrvdHeader, SettingOneVersionFillsMissingFieldsAndKeepsTheDescription) {
  // Four fields: the fourth was the description, so every kind gets its written version.
  EXPECT_EQ(SaetPrvdHeaderKindVersion(Fields({"PRVD STREAM", "100", "NORM", "Beskrivelse"}), kBlokTypeStamdata),
            Fields({"PRVD STREAM", "100", "NORM", "100", "100", "102", "103", "100", "220", "102", "100", "100",
                    "Beskrivelse"}));
  // A complete header: only the one kind changes.
  const std::string old = Fields({"PRVD STREAM", "100", "SYST", "100", "100", "110", "115", "100", "160", "101",
                                  "100", "100", "desc"});
  // This setter takes the version from the caller instead of using the written one: 160 at index 8
  // becomes 215, and SYST stays.
  EXPECT_EQ(SaetPrvdHeaderVersion(old, kBlokTypePR, 215),
            Fields({"PRVD STREAM", "100", "SYST", "100", "100", "110", "115", "100", "215", "101", "100", "100",
                    "desc"}));
  // The main version goes to index 1. The setter does not consult ErBlokVersionGodkendt, which
  // refuses 101 for this kind.
  EXPECT_EQ(SaetPrvdHeaderVersion(old, kBlokTypeHoved, 101),
            Fields({"PRVD STREAM", "101", "SYST", "100", "100", "110", "115", "100", "160", "101", "100", "100",
                    "desc"}));
  // Seven fields: the kinds whose fields were present keep their versions.
  EXPECT_EQ(SaetPrvdHeaderKindVersion(Fields({"PRVD STREAM", "100", "NORM", "100", "100", "110", "d"}),
                                      kBlokTypeOverfoersel),
            Fields({"PRVD STREAM", "100", "NORM", "100", "100", "110", "103", "100", "220", "102", "100", "100",
                    "d"}));
  // An empty text becomes a whole new header.
  EXPECT_EQ(SaetPrvdHeaderKindVersion("", kBlokTypeStamdata), kNewHeader);
}

TEST(PrvdHeader, AcceptedVersionsOfEachKind) {
  // The values lie on both sides of each limit. For kBlokTypePR the accepted versions have gaps,
  // so a simple range test would wrongly let 105, 111 or 152 through. 1024 is refused as a number,
  // although the reader would turn the text "1024" into 102. A kind outside 0 to 9 refuses even
  // 100.
  const struct {
    int kind;
    std::vector<std::uint16_t> accepted;
    std::vector<std::uint16_t> refused;
  } cases[] = {
      {kBlokTypeHoved, {100}, {99, 101, 0}},
      {kBlokTypeOperatoer, {100}, {101}},
      {kBlokTypeAndet, {100}, {102}},
      {kBlokTypeStamdata, {100, 102, 120}, {99, 121, 1024}},
      {kBlokTypeSkat, {100, 103, 120}, {99, 121}},
      {kBlokTypeVirk, {100}, {101}},
      {kBlokTypePR, {100, 110, 115, 150, 151, 155, 220}, {105, 111, 152, 225, 230}},
      {kBlokTypeDoedsbo, {100, 102, 120}, {99, 121}},
      {kBlokTypeLbnrKommentar, {100}, {101}},
      {kBlokTypeOverfoersel, {100}, {101}},
      {10, {}, {100}},
      {-1, {}, {100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    for (auto v : c.accepted) EXPECT_TRUE(ErBlokVersionGodkendt(v, c.kind)) << v;
    for (auto v : c.refused) EXPECT_FALSE(ErBlokVersionGodkendt(v, c.kind)) << v;
  }
  // A negative text version is a large unsigned number.
  std::uint16_t version = 0;
  int typeIndex = 0;
  std::string desc;
  // The empty last field is needed: without it "-1" would itself be the description. Stored in 16
  // unsigned bits, -1 becomes 65536 - 1 = 65535.
  LaesPrvdHeader(Fields({"PRVD STREAM", "100", "NORM", "100", "100", "-1", ""}), 3, version, typeIndex, desc);
  EXPECT_EQ(version, 65535);
  EXPECT_FALSE(ErBlokVersionGodkendt(version, 3));
}

TEST(PrvdHeader, BlockNamesToKinds) {
  // Names match exactly, including the case of Ø, and anything unknown or empty falls back to kind
  // 2. Two names share kind 4, so a kind cannot be turned back into one name.
  const struct {
    std::string name;
    int kind;
  } cases[] = {
      {"OPERATOERLIST", 1}, {"STAMDATA", 3},  {"SKATKUNDE", 4},     {"UNDERSKUD", 4}, {"VIRKKUNDE", 5},
      {"PRKUNDE", 6},       {"DØDSBO", 7},    {"LBNRKOMMENTAR", 8}, {"OVERFOERSEL", 9}, {"SKATTILPR", 2},
      {"ANLAEG2SK", 2},     {"stamdata", 2},  {"DODSBO", 2},        {"DøDSBO", 2},    {"", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(BlokNavnTilType(c.name), c.kind) << c.name;
}

TEST(PrvdHeader, TheCheckRecordsOnlyAcceptedVersionsUnlessIgnored) {
  const std::string v121 = Fields({"PRVD STREAM", "100", "NORM", "100", "100", "121", "108", ""});
  std::uint16_t version = 0;
  // These globals outlive a test, so they get known values before the first check.
  SidsteBlokVersion = 100;
  SidsteBlokType = 0;
  EXPECT_TRUE(KontrollerPrvdHeader(v121, kBlokTypeSkat, version));
  EXPECT_EQ(version, 108);
  EXPECT_EQ(SidsteBlokVersion, 108);
  EXPECT_EQ(SidsteBlokType, kBlokTypeSkat);

  // A refused version is still handed back through the parameter, here 121, but the globals keep
  // the last accepted pair, 108 for kBlokTypeSkat.
  EXPECT_FALSE(KontrollerPrvdHeader(v121, kBlokTypeStamdata, version));
  EXPECT_EQ(version, 121);
  EXPECT_EQ(SidsteBlokVersion, 108);
  EXPECT_EQ(SidsteBlokType, kBlokTypeSkat);

  IgnorerBlokVersion = true;
  EXPECT_TRUE(KontrollerPrvdHeader(v121, kBlokTypeStamdata, version));
  // Switched off straight after the call, since the flag is global and would make later checks
  // accept refused versions.
  IgnorerBlokVersion = false;
  EXPECT_EQ(SidsteBlokVersion, 121);
  EXPECT_EQ(SidsteBlokType, kBlokTypeStamdata);
}

}  // namespace
}  // namespace quarel::customer_data
