// The tax module's business import through the built conversion library: the library shows its import
// dialog in the program's own application and writes the customer file.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "business/import/kundefil_import.h"
#include "business/virk_blok.h"
#include "customer_data/konverterings_dll.h"
#include "customer_data/prvd_stamdata.h"
#include "platform/codec.h"
#include "platform/folders.h"
#include "support/isolated_folders.h"
#include "support/program_run.h"
#include "support/temp_dir.h"
#include "tax_exchange/windows/billede.h"

namespace quarel::business {
namespace {

namespace fs = std::filesystem;

constexpr const char* kVaert = "QUAREL_KONV_VAERT";

// The library keeps its import settings in "Indstillinger" beside the running program, never beside the
// host's stand-in program folder: the test runs again as a program of the test's own program folder, so
// that the build's program folder is never written.
bool KoererSomVaert() { return std::getenv(kVaert) != nullptr; }

void KoerSomVaert(const quarel::testing::IsolatedFolders& folders, const std::string& test) {
  const fs::path bygget = fs::path(platform::programPath()).parent_path();
  // The shipped settings, as the installed program has them beside it.
  fs::copy(bygget / "Indstillinger", folders.settings(),
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  const std::string vaert = folders.program() + "/" + fs::path(platform::programPath()).filename().string();
  std::error_code ec;
  fs::create_hard_link(platform::programPath(), vaert, ec);
  if (ec) fs::copy_file(platform::programPath(), vaert);
  quarel::testing::RunEnvironment miljoe;
  miljoe.set = {{kVaert, "1"}, {"QT_QPA_PLATFORM", "offscreen"}};
  const quarel::testing::ProgramRun k =
      quarel::testing::runProgram(vaert, {"--gtest_filter=KonvDllImport." + test}, miljoe, 300);
  EXPECT_EQ(k.code, 0) << k.out << k.err;
}

TEST(KonvDllImport, TheLibrarysDialogImportsIntoTheCustomerFile) {
  if (!KoererSomVaert()) {
    const quarel::testing::IsolatedFolders folders;
    KoerSomVaert(folders, "TheLibrarysDialogImportsIntoTheCustomerFile");
    return;
  }
  quarel::testing::IsolatedFolders folders;
  platform::setProgramFolderOverride(fs::path(platform::programPath()).parent_path().string());
  // The library beside the program, as the tax module finds it.
  fs::create_symlink(KONV_DLL_STI, platform::programFolder() + "/libQuarelKonv2014.so");
  const std::string data = folders.root() + "/data";
  fs::create_directories(data);
  const std::string kunde = data + "/1234567.4D1";
  customer_data::TPrvdStamdataObj stamdata;
  stamdata.Rec.SetCivilSt(2);
  ASSERT_TRUE(customer_data::GemStamdata(kunde, stamdata));
  VirkData virk;
  VirkRecType& v = virk.TilfoejVirk();
  v[VirkRecType::SENr] = "12345678";
  v[VirkRecType::VirkNavn] = "Tømrer";
  ASSERT_TRUE(GemVirkArbejdsomraade(kunde, virk, "X"));
  quarel::testing::writeFileBytes(data + "/12345678.frr",
                                  platform::utf8ToCp1252("1010,\"1234567\"\r\n5020,\"Vej 1\"\r\n"));

  // The user confirms the dialog as it opens and then the message of the import.
  std::vector<std::string> set;
  std::set<QWidget*> besvaret;
  QTimer bruger;
  QObject::connect(&bruger, &QTimer::timeout, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (w == nullptr || !besvaret.insert(w).second) return;
    if (auto* boks = qobject_cast<QMessageBox*>(w)) {
      set.push_back(boks->text().toStdString());
      QTimer::singleShot(0, boks, &QDialog::accept);
    } else if (auto* ok = w->findChild<QPushButton*>(QStringLiteral("btnOK"))) {
      set.push_back(w->windowTitle().toStdString());
      tax_exchange::Billede(*w, "TfDataInd_konv");
      // Clicked after this tick: the dialog's own boxes open inside the click.
      QTimer::singleShot(0, ok, &QPushButton::click);
    }
  });
  bruger.start(20);
  const bool importeret = customer_data::MedKonverteringsDll(
      [&] { return customer_data::ImportVirkDataFraKommaFil("ABCD", kunde); });
  bruger.stop();

  EXPECT_TRUE(importeret);
  // The dialog shows; the library's own messages go to its log on the offscreen platform.
  EXPECT_EQ(set, (std::vector<std::string>{"Importér virksomhedsdata"}));
  EXPECT_NE(platform::cp1252ToUtf8(quarel::testing::readFileBytes(folders.windows() + "/QVKONV.LOG"))
                .find("Importen blev korrekt udført"),
            std::string::npos);
  VirkData efter;
  ASSERT_TRUE(HentVirkDataFraKundefil(kunde, efter));
  ASSERT_EQ(efter.Antal(), 1);
  EXPECT_EQ(efter.Virk(1)[VirkRecType::VirkAdr2], "Vej 1");
  EXPECT_EQ(efter.KundeRec[VKundeType::RetOpr], "ABC");
}

}  // namespace
}  // namespace quarel::business
