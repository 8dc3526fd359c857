// The tax module's business import through the built conversion library: the library shows its import
// dialog in the program's own application and writes the customer file.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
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
#include "support/temp_dir.h"
#include "tax_exchange/windows/billede.h"

namespace quarel::business {
namespace {

namespace fs = std::filesystem;

// The library keeps its import settings in "Indstillinger" beside the running program, which the test
// cannot move: the shipped file there is put back as it was.
class BeholdIndstillinger {
 public:
  BeholdIndstillinger()
      : fil_((fs::path(platform::programPath()).parent_path() / "Indstillinger" / "Quarel.ini").string()),
        bytes_(quarel::testing::readFileBytes(fil_)) {}
  ~BeholdIndstillinger() { quarel::testing::writeFileBytes(fil_, bytes_); }

 private:
  std::string fil_;
  std::string bytes_;
};

TEST(KonvDllImport, TheLibrarysDialogImportsIntoTheCustomerFile) {
  quarel::testing::IsolatedFolders folders;
  const BeholdIndstillinger indstillinger;
  // The library beside the program, as the tax module finds it.
  fs::create_symlink(KONV_DLL_STI, folders.program() + "/libQuarelKonv2014.so");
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
