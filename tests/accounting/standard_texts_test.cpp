/*
 * Round-trips the standard texts through GemTekster and LaesTekster in a temporary folder and
 * checks what happens when a step fails. Reading has two kinds of failure: a missing file throws,
 * while a file without a texts object returns false. A write that fails shows an error message,
 * returns false and keeps the previous file byte for byte.
 */
#include "accounting/standard_texts.h"

#include <gtest/gtest.h>

#include "base/strm_test_util.h"
#include "customer_data/prvd_test_util.h"
#include "platform/user_interaction.h"
#include "support/temp_dir.h"

namespace quarel::accounting {
namespace {

using quarel::testing::readFileBytes;
using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;

std::unique_ptr<TTeksterObj> Texts(std::initializer_list<std::pair<const char*, const char*>> entries) {
  auto t = std::make_unique<TTeksterObj>();
  for (const auto& [name, text] : entries) t->Tekster->AddObject(name, std::make_unique<base::TObjString>(text));
  return t;
}

TEST(StandardTexts, WrittenAndReadBack) {
  TempDir dir;
  const std::string file = dir.file("tekster.dat");
  // The empty set is included because a file with no entries must still read back as an object,
  // not as null.
  for (const auto& texts : {Texts({{"Hilsen", "Med venlig hilsen"}, {"Ærinde", "Årsopgørelse"}}), Texts({})}) {
    ASSERT_TRUE(GemTekster(file, *texts));
    base::TStrmDskObj s;
    EXPECT_EQ(s.GetHeaderStrOf(file), "2.03");
    std::unique_ptr<TTeksterObj> read;
    ASSERT_TRUE(LaesTekster(file, read));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->IsEqual(texts.get()));
  }
}

TEST(StandardTexts, ANewFileReplacesTheOldCompletely) {
  TempDir dir;
  const std::string file = dir.file("tekster.dat");
  // Much longer than the second text, so leftovers of the old file would make it differ from the
  // freshly written ny.dat.
  ASSERT_TRUE(GemTekster(file, *Texts({{"A", std::string(5000, 'a').c_str()}})));
  const auto second = Texts({{"B", "b"}});
  ASSERT_TRUE(GemTekster(file, *second));
  ASSERT_TRUE(GemTekster(dir.file("ny.dat"), *second));
  EXPECT_EQ(readFileBytes(file), readFileBytes(dir.file("ny.dat")));
}

TEST(StandardTexts, FilesWithoutTextsObject) {
  TempDir dir;
  const std::string file = dir.file("tekster.dat");
  // Starts with an object so that the null afterwards proves LaesTekster cleared it.
  std::unique_ptr<TTeksterObj> read = std::make_unique<TTeksterObj>();

  writeFileBytes(file, base::testutil::HeaderBytes("2.03"));
  EXPECT_FALSE(LaesTekster(file, read));
  EXPECT_EQ(read, nullptr);

  // Another object where the texts belong.
  writeFileBytes(file, base::testutil::HeaderBytes("2.03") + base::testutil::B({105, 0, 0, 0}));
  EXPECT_FALSE(LaesTekster(file, read));

  EXPECT_THROW(LaesTekster(dir.file("mangler.dat"), read), base::ESDFileNotFound);
}

TEST(StandardTexts, AHeaderThatIsNoStreamHeaderIsAccepted) {
  TempDir dir;
  const std::string file = dir.file("tekster.dat");
  const auto texts = Texts({{"Navn", "Tekst"}});
  ASSERT_TRUE(GemTekster(file, *texts));
  std::string bytes = readFileBytes(file);
  // Overwrites nine bytes with nine others, so the length and everything after them stay as
  // written; the texts must still be read.
  bytes.replace(1, 9, "XXXXXXXXX");
  writeFileBytes(file, bytes);
  std::unique_ptr<TTeksterObj> read;
  ASSERT_TRUE(LaesTekster(file, read));
  EXPECT_TRUE(read->IsEqual(texts.get()));
}

// An object that cannot be stored.
class TNotStreamable : public base::TObjBase {};

TEST(StandardTexts, AFailedWriteKeepsTheOldFileAndSaysSo) {
  TempDir dir;
  const std::string file = dir.file("tekster.dat");
  ASSERT_TRUE(GemTekster(file, *Texts({{"Gammel", "tekst"}})));
  const std::string before = readFileBytes(file);

  const auto bad = Texts({{"Ny", "tekst"}});
  bad->Tekster->AddObject("Forkert", std::make_unique<TNotStreamable>());
  platform::ScriptedUserInteraction ui;
  // Puts ui in place before the write, so the message is recorded in ui.shown for the checks
  // below.
  platform::ScopedUserInteraction scope(ui);
  EXPECT_FALSE(GemTekster(file, *bad));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].kind, platform::MessageKind::Error);
  EXPECT_EQ(ui.shown[0].text, "Fejl under skrivning af tekster til disk !");
  EXPECT_EQ(readFileBytes(file), before);
  // The folder holds nothing but the old file, so a failed write may leave no partial or temporary
  // file behind.
  EXPECT_EQ(customer_data::testutil::FilesIn(dir.path()), std::vector<std::string>{"tekster.dat"});
}

}  // namespace
}  // namespace quarel::accounting
