/*
 * Drives the choice of a customer's sequence number against real files in a temporary folder. Each
 * test creates files first and then calls SaetFilnavn, which reads the folder and selects the
 * number that the file name ends in. Copies, edits and deletions then work from that selection,
 * and the results are checked both in the selection object and in the files. Questions are
 * answered from a queue filled beforehand.
 */
#include "tax_shell/loebenumre.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "customer_data/prvd_small_blocks.h"
#include "platform/file.h"
#include "platform/user_interaction.h"
#include "support/temp_dir.h"

namespace quarel::tax_shell {
namespace {

namespace cd = customer_data;

class Loebenumre : public ::testing::Test {
 protected:
  quarel::testing::TempDir dir;
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
  // Has to stand before valg, which is constructed on it.
  TLbNrDlg dlg;
  LbNrValg valg{dlg};

  void SetUp() override { dlg.SaetMappe(dir.path()); }
  // Customer files of the numbers, each with its comment block.
  void Filer(std::initializer_list<int> numre) {
    // A failed assertion in here leaves only this helper; the test that called it goes on.
    for (const int nr : numre) {
      cd::TPrvdLbnrKommentarObj blok;
      blok.Kommentar.SetValue("Kommentar " + std::to_string(nr));
      ASSERT_TRUE(cd::GemLbnrKommentar(dir.file("1234567.4D" + std::to_string(nr)), blok));
    }
  }
  bool Findes(int nr) { return std::filesystem::exists(dir.file("1234567.4D" + std::to_string(nr))); }
};

TEST_F(Loebenumre, FreeNumbersAndThePreselection) {
  struct Tilfaelde {
    std::initializer_list<int> filer;
    std::vector<int> ledige;
    int forvalg;
  };
  // The preselection is the first free number above the highest one in use: 6 after 5. When 9 is
  // taken nothing is free above it, and the lowest free number is used instead, here 2.
  const Tilfaelde tilfaelde[] = {{{1, 2, 5}, {3, 4, 6, 7, 8, 9}, 6},
                                 {{1, 9}, {2, 3, 4, 5, 6, 7, 8}, 2},
                                 {{1}, {2, 3, 4, 5, 6, 7, 8, 9}, 2},
                                 {{1, 3, 9}, {2, 4, 5, 6, 7, 8}, 2}};
  for (const Tilfaelde& t : tilfaelde) {
    // The same valg is used for every row, so the folder is emptied and SaetFilnavn has to read it
    // afresh.
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
    Filer(t.filer);
    valg.SaetFilnavn("1234567.4D1");
    EXPECT_EQ(valg.LedigeNumre(), t.ledige);
    EXPECT_EQ(valg.Forvalg(), t.forvalg);
  }
  EXPECT_EQ(valg.Titel(), "Løbenummer for kundenr. 1234567");
  // The argument is the sequence number, not a position: the last row left files 1, 3 and 9.
  EXPECT_EQ(valg.Linje(3), " 3 Kommentar 3");
}

TEST_F(Loebenumre, NewNumberIsACopyOfTheSelectedOne) {
  Filer({1, 2, 5});
  valg.SaetFilnavn("1234567.4D2");
  EXPECT_EQ(valg.ValgtNr(), 2);
  // Only an offered number counts.
  EXPECT_FALSE(valg.Ny(5, "optaget"));
  EXPECT_FALSE(valg.Ny(1, "optaget"));
  EXPECT_TRUE(valg.Ny(3, "Ægtefælle"));
  EXPECT_EQ(valg.ValgtNr(), 3);
  EXPECT_EQ(valg.HentValgtFilnavn(), "1234567.4D3");
  EXPECT_EQ(valg.Numre(), (std::vector<int>{1, 2, 3, 5}));
  EXPECT_EQ(cd::LaesLbnrKommentar(dir.file("1234567.4D3"))->Kommentar.GetValue(), "Ægtefælle");
  // The source keeps its own comment.
  EXPECT_EQ(cd::LaesLbnrKommentar(dir.file("1234567.4D2"))->Kommentar.GetValue(), "Kommentar 2");

  valg.Rediger("Rettet");
  // Reading the folder again shows that the edited comment reached the file and not just the list.
  valg.SaetFilnavn("1234567.4D3");
  EXPECT_EQ(valg.ValgtKommentar(), "Rettet");
}

TEST_F(Loebenumre, DeletionSparesNumberOneAndFilesHeldOpen) {
  Filer({1, 2, 4});
  valg.SaetFilnavn("1234567.4D1");
  EXPECT_FALSE(valg.SletTilladt());
  EXPECT_FALSE(valg.Slet());
  EXPECT_TRUE(Findes(1));
  EXPECT_TRUE(ui.shown.empty());

  valg.Vaelg(2);
  platform::File holdt;
  // Held open without sharing for writing, so the deletion fails even though the user says yes;
  // the question comes all the same.
  ASSERT_EQ(holdt.open(dir.file("1234567.4D2"), platform::FileAccess::Read, platform::FileShare::DenyWrite,
                       platform::FileDisposition::OpenExisting),
            platform::oserror::kOk);
  ui.queueAnswer(platform::Answer::Yes);
  EXPECT_FALSE(valg.Slet());
  EXPECT_EQ(ui.shown.back().text, "Skal løbenummer 2 slettes?");
  EXPECT_TRUE(Findes(2));
  holdt.close();

  ui.queueAnswer(platform::Answer::No);
  EXPECT_FALSE(valg.Slet());
  EXPECT_TRUE(Findes(2));
  ui.queueAnswer(platform::Answer::Yes);
  EXPECT_TRUE(valg.Slet());
  EXPECT_FALSE(Findes(2));
  EXPECT_EQ(valg.Numre(), (std::vector<int>{1, 4}));
  // With the selected number gone, the selection goes back to 1.
  EXPECT_EQ(valg.ValgtNr(), 1);
}

TEST_F(Loebenumre, ACopyOverAFileHeldOpenIsNotMade) {
  Filer({1});
  valg.SaetFilnavn("1234567.4D1");
  // A file of number 2 made after the list was read, held open by a program.
  quarel::testing::writeFileBytes(dir.file("1234567.4D2"), "fremmed");
  platform::File holdt;
  ASSERT_EQ(holdt.open(dir.file("1234567.4D2"), platform::FileAccess::Read, platform::FileShare::DenyWrite,
                       platform::FileDisposition::OpenExisting),
            platform::oserror::kOk);
  // Number 2 was free when the folder was read, so the refusal has to come from the file itself,
  // and its contents must not have been cut off first.
  EXPECT_FALSE(valg.Ny(2, "x"));
  EXPECT_EQ(quarel::testing::readFileBytes(dir.file("1234567.4D2")), "fremmed");
}

}  // namespace
}  // namespace quarel::tax_shell
