// The models of the comma-import dialog and of the error list, on a real customer file.

#include "tax_exchange/komma_import_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "base/sys_ini.h"
#include "customer_data/felt_kode.h"
#include "customer_data/work_areas.h"
#include "integration/program_miljoe.h"
#include "kunde_navn.h"
#include "platform/folders.h"
#include "support/temp_dir.h"

namespace quarel::tax_exchange {
namespace {

namespace cd = customer_data;
using quarel::testing::readFileBytes;
using quarel::testing::writeFileBytes;

using test::kKunde;
const std::string kMangler = "Den angivne import-fil findes ikke. Angiv et nyt filnavn.";

// Drives the dialog's model without a window. Messages go to the scripted user interaction, and
// aendringer counts how often the model reports a change in the customer's data.
class ImportDialog : public integration::ProgramMiljoe {
 protected:
  int aendringer = 0;

  void SetUp() override {
    ProgramMiljoe::SetUp();
    SkrivKundefil(kKunde, Enlig());
    Aabn(kKunde);
  }
  std::string Ini() const { return folders.root() + "/Quarel.ini"; }
  bool Importer(TfImportKModel& m) {
    return m.Importer(b(), kKunde, [this] { ++aendringer; });
  }
  // Gives the texts in the order they were shown. Comparing the whole list also catches a message
  // too many.
  std::vector<std::string> Viste() const {
    std::vector<std::string> t;
    for (const auto& s : ui.shown) t.push_back(s.text);
    return t;
  }
};

TEST_F(ImportDialog, ValidationKeepsTheDialogOpenOnTheFieldInError) {
  // A folder in place of a file must give the same message as an empty name.
  platform::ensureFolder(folders.root() + "/mappe");
  struct Tilfaelde {
    std::string fil, separator, indikator, besked, fokus;
  };
  // A file that exists is needed to get past the first check and reach those for the separator and
  // the text indicator.
  const std::string fil = folders.root() + "/ok.txt";
  writeFileBytes(fil, "PERSON,1\n");
  const Tilfaelde tabel[] = {
      {"", ",", "\"", kMangler, "edFilNavn"},
      {folders.root() + "/mappe", ",", "\"", kMangler, "edFilNavn"},
      {fil, "", "\"", "Separator-tegnet skal altid angives.", "edSepa"},
      {fil, ",", "", "Tekst-indikatoren skal altid angives.", "edIndi"},
  };
  for (const Tilfaelde& t : tabel) {
    SCOPED_TRACE(t.fokus + " " + t.fil);
    // Messages pile up over the rows, so they are cleared for the comparison to see only this
    // row's.
    ui.shown.clear();
    TfImportKModel m(Ini());
    m.FilNavn = t.fil;
    m.Separator = t.separator;
    m.TekstIndikator = t.indikator;
    // False keeps the dialog open, and Fokus names the field the user has to correct.
    EXPECT_FALSE(Importer(m));
    EXPECT_EQ(Viste(), std::vector<std::string>{t.besked});
    EXPECT_EQ(m.Fokus, t.fokus);
  }
}

TEST_F(ImportDialog, NoToTheQuestionImportsNothing) {
  const std::string fil = folders.root() + "/data.txt";
  writeFileBytes(fil, "PERSON,1\n0307,1000\n");
  TfImportKModel m(Ini());
  m.FilNavn = fil;
  // Answers are queued before the call, because the question is asked inside it.
  ui.queueAnswer(platform::Answer::No);
  // A no still answers true: nothing was wrong with the input, so the dialog may close.
  EXPECT_TRUE(Importer(m));
  // This wording speaks of resetting the data, which is the default when the settings say nothing.
  // With Nulstil false the next test gets the text about overwriting.
  EXPECT_EQ(Viste(), std::vector<std::string>{
                         "Eksisterende data vil blive nulstillet \r\n\r\nEr det OK at nulstille de gamle tal ?"});
  EXPECT_DOUBLE_EQ(cd::Omraader().skatRec.Beloeb(cd::FeltKode("0307"), 1, 1), 0);
  EXPECT_EQ(aendringer, 0);
}

TEST_F(ImportDialog, SuccessShowsBothClosingMessages) {
  const std::string fil = folders.root() + "/data.txt";
  writeFileBytes(fil, "PERSON,1\r\n0307,1000\r\n");
  TfImportKModel m(Ini());
  m.FilNavn = fil;
  m.Nulstil = false;
  ui.queueAnswer(platform::Answer::Yes);
  EXPECT_TRUE(Importer(m));
  const std::vector<std::string> forventet = {
      "Eksisterende data vil blive overskrevet \r\nmed de importerede tal!\r\n\r\nEr det OK at overskrive de gamle "
      "tal ?",
      "Indlæsningen af data fra den kommaseparerede fil er foretaget.", "Import af kommasepareretfil er nu slut."};
  EXPECT_EQ(Viste(), forventet);
  EXPECT_DOUBLE_EQ(cd::Omraader().skatRec.Beloeb(cd::FeltKode("0307"), 1, 1), 1000);
  // Only that a change was reported matters, not how many times.
  EXPECT_GT(aendringer, 0);
}

TEST_F(ImportDialog, SettingsAreReadAndSaved) {
  // Written before the model is made, since the model takes its settings when it is constructed.
  base::IniWriteStr(Ini(), "AutoImport", "SeparatorTegn", ";;");
  base::IniWriteBool(Ini(), "AutoImport", "Nulstildata", false);
  TfImportKModel m(Ini());
  // Only the first character counts, on reading as on saving: ";;" gives ";" and "|x" is stored as
  // "|".
  EXPECT_EQ(m.Separator, ";");
  EXPECT_FALSE(m.Nulstil);
  EXPECT_EQ(m.TekstIndikator, "\"");
  m.Separator = "|x";
  m.Nulstil = true;
  m.GemOpsaetning();
  EXPECT_EQ(base::IniReadStr(Ini(), "AutoImport", "SeparatorTegn", ""), "|");
  EXPECT_EQ(base::IniReadStr(Ini(), "AutoImport", "Nulstildata", ""), "1");
}

// Needs no customer, only a log and a comma file in a temporary folder.
class Fejlliste : public ::testing::Test {
 protected:
  // Must be declared before log and komma, whose initial values use its path.
  quarel::testing::TempDir dir;
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
  std::string log = dir.path() + "/Import.log";
  std::string komma = dir.path() + "/kunde.cs1";
  void SetUp() override {
    // The log is written in Windows-1252, where \xE6 is a single byte. The memo must show the same
    // letter as ordinary UTF-8 text.
    writeFileBytes(log, "Importfejl i linje 1: Person skal v\xE6re 1 eller 2.\r\n");
    writeFileBytes(komma, "PERSON,3\r\n");
  }
};

TEST_F(Fejlliste, ShowingOneFileSetsTheOtherButtonBack) {
  TVisImportFejlModel m(log, komma);
  // The height tells whether the memo is open: 236 without it and 480 with it.
  EXPECT_EQ(m.Hoejde(), 236);
  EXPECT_FALSE(m.Print.aktiv);

  m.ImportLogKlik();
  EXPECT_EQ(m.ImportLog.tekst, "&Vis ikke importlog");
  EXPECT_EQ(m.MemoTekst, "Importfejl i linje 1: Person skal være 1 eller 2.\r\n");
  EXPECT_EQ(m.Hoejde(), 480);
  EXPECT_TRUE(m.Print.aktiv);

  // Both buttons share one memo, so opening the comma file replaces the log and gives the log
  // button its first caption back.
  m.KommaFilKlik();
  EXPECT_EQ(m.KommaFil.tekst, "Vis ikke &kommafil");
  EXPECT_EQ(m.ImportLog.tekst, "&Vis importlog");
  EXPECT_EQ(m.MemoTekst, "PERSON,3\r\n");
  std::string stort = komma;  // an ASCII path of the test
  // The model shows the file name in capitals. Taking the character as unsigned keeps toupper
  // within the range it accepts.
  std::transform(stort.begin(), stort.end(), stort.begin(), [](unsigned char c) { return std::toupper(c); });
  EXPECT_EQ(m.Filnavn, stort);

  // A second click on the same button closes the memo, empties it and turns printing off.
  m.KommaFilKlik();
  EXPECT_EQ(m.KommaFil.tekst, "Vis &kommafil");
  EXPECT_EQ(m.Hoejde(), 236);
  EXPECT_TRUE(m.MemoTekst.empty());
  EXPECT_FALSE(m.Print.aktiv);
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(Fejlliste, DeletingTheCommaFileDisablesItsButtonAndKeepsTheLog) {
  TVisImportFejlModel m(log, komma);
  m.SletKommaFilKlik();
  EXPECT_FALSE(std::filesystem::exists(komma));
  EXPECT_FALSE(m.KommaFil.aktiv);
  EXPECT_FALSE(m.Slet.aktiv);
  m.ImportLogKlik();
  // The tag is 1 while the button's file is shown. It stays 0 in the next test, where the file
  // can't be found.
  EXPECT_EQ(m.ImportLog.tag, 1);
  EXPECT_FALSE(m.MemoTekst.empty());
}

TEST_F(Fejlliste, AMissingFileIsSaid) {
  TVisImportFejlModel m(dir.path() + "/intet.log", komma);
  m.ImportLogKlik();
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Filen " + dir.path() + "/intet.log kunne ikke findes...");
  EXPECT_EQ(m.ImportLog.tag, 0);
  EXPECT_FALSE(m.MemoAktiv);
}

}  // namespace
}  // namespace quarel::tax_exchange
