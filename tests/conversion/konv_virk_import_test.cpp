// The business import of the conversion library in the process: its frame, its dialog step and the
// errors it shows itself.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "business/import/data_ind.h"
#include "business/import/kundefil_import.h"
#include "business/virk_blok.h"
#include "conversion/konv_fixtur.h"
#include "conversion/konv_indgange.h"
#include "platform/codec.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"
#include "support/temp_dir.h"

namespace quarel::conversion {
namespace {

using business::VirkRecType;
using testutil::LogLinjer;

// Every test starts with a customer file that holds one business and a comma file named after that
// business's SENr, so the import has both a target and a source.
class KonvVirkImport : public ::testing::Test {
 protected:
  KonvVirkImport() : scope(ui) {
    testutil::SkrivDestination(kunde, testutil::HeltAar(2014));
    business::VirkData virk;
    VirkRecType& v = virk.TilfoejVirk();
    v[VirkRecType::SENr] = "12345678";
    v[VirkRecType::VirkNavn] = "Tømrer";
    EXPECT_TRUE(business::GemVirkArbejdsomraade(kunde, virk, "X"));
    // The file's single line gives field 5020 the text "Vej 1"; after a successful import the same
    // text is read back as VirkAdr2.
    quarel::testing::writeFileBytes(data.file("12345678.frr"), platform::utf8ToCp1252("5020,\"Vej 1\"\n"));
  }
  // A dialog set by a test may hold references to that test's locals, so it has to be withdrawn
  // before the next test; the test without a dialog also relies on this.
  ~KonvVirkImport() override { SaetVirkImportDialog(nullptr); }

  // Reads the customer file anew, so it sees what was stored and not what a module still holds in
  // memory. Gives an empty string unless there is exactly one business, so an import that added a
  // second one would fail the comparison.
  std::string VirkAdr2() const {
    business::VirkData virk;
    EXPECT_TRUE(business::HentVirkDataFraKundefil(kunde, virk));
    return virk.Antal() == 1 ? std::string(virk.Virk(1)[VirkRecType::VirkAdr2]) : "";
  }

  // Members are built in this order: scope takes ui, and kunde takes its path from data, so each
  // must stay below the one it uses.
  quarel::testing::IsolatedFolders folders;
  quarel::testing::TempDir data;
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope;
  const std::string kunde = data.file("1234.4D1");
  // The title, then the frame's begin and end lines, both with an empty tag.
  const std::vector<std::string> rammeLinjer = {"Koverteringslog 1.00.", "", "", "", ""};
};

TEST_F(KonvVirkImport, TheDialogStepImportsIntoTheCustomerFile) {
  std::string vist;
  // The number and file name are read before the dialog closes; Importeret is asked only when
  // LukMedOk has answered true.
  SaetVirkImportDialog([&](business::VirkModul& m) {
    business::TfDataInd d(m);
    vist = d.SENr() + " " + d.DatafilNavn;
    return d.LukMedOk() && d.Importeret();
  });
  EXPECT_TRUE(KonvImportVirkDataFraKommaFil("ABCD", kunde));
  EXPECT_EQ(vist, "12345678 " + data.file("12345678.frr"));
  EXPECT_EQ(VirkAdr2(), "Vej 1");
  EXPECT_EQ(LogLinjer(folders.windows()), rammeLinjer);
}

TEST_F(KonvVirkImport, WithoutADialogNothingIsImported) {
  const std::string foer = quarel::testing::readFileBytes(kunde);
  EXPECT_FALSE(KonvImportVirkDataFraKommaFil("AB", kunde));
  EXPECT_EQ(quarel::testing::readFileBytes(kunde), foer);
}

TEST_F(KonvVirkImport, AnErrorOfTheImportIsShownAndAnsweredFalse) {
  struct Tilfaelde {
    std::function<bool(business::VirkModul&)> dialog;
    std::string vist;
  };
  // The first error has a text, which is shown with a full stop added. The second is an int and no
  // std::exception, so there is no text to show and "ukendt fejl" stands in its place.
  const std::vector<Tilfaelde> tilfaelde = {
      // The import's own error, shown by the worker.
      {[](business::VirkModul&) -> bool { throw std::runtime_error("Ingen adgang"); },
       "Der er opstået fejl ved import af virksomhedsdata (CallLoadVirkData) \n\nIngen adgang."},
      // Whatever else escapes is caught before it can leave the library.
      {[](business::VirkModul&) -> bool { throw 42; },
       "Der er opstået en fejl ved import af kommafil til virksomhedsmodul.\r\n\r\nukendt fejl."},
  };
  const std::string foer = quarel::testing::readFileBytes(kunde);
  for (const Tilfaelde& t : tilfaelde) {
    // Emptied for each case, so that the size of 1 below counts the messages of this case alone.
    ui.shown.clear();
    SaetVirkImportDialog(t.dialog);
    EXPECT_FALSE(KonvImportVirkDataFraKommaFil("AB", kunde));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, platform::MessageKind::Error);
    EXPECT_EQ(ui.shown[0].text, t.vist);
    EXPECT_EQ(quarel::testing::readFileBytes(kunde), foer);
    // The frame still ends.
    EXPECT_EQ(LogLinjer(folders.windows()), rammeLinjer);
  }
}

}  // namespace
}  // namespace quarel::conversion
