// The supplementary return in the main window's area and its reasons dialog, offscreen.

#include "tax_forms/windows/tf_suppl_selv.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>
#include <cstdlib>
#include <filesystem>

#include "platform/application.h"
#include "tax_forms/input_vindue_fixture.h"

namespace quarel::tax_forms {
namespace {

class SupplSelvQtTest : public testutil::InputVindueMiljoe {
 protected:
  std::unique_ptr<ui::TfKWSDI> main;
  // Kept in the fixture because the window gets its address through a callback and two dialogs
  // work on it in turn; it has to outlive them.
  customer_data::TSBegrundObj begrund;

  void SetUp() override {
    InputVindueMiljoe::SetUp();
    platform::setApplicationTitle("Quarel:Zori 2014 Skattemodul");
    std::filesystem::create_directories(folders.program());
    // copy_file needs the folder to exist and throws if the target is already there.
    std::filesystem::copy_file(testutil::SkaermTekster(), folders.program() + "/QuarelRada2014.kto");
    main = std::make_unique<ui::TfKWSDI>();
    main->resize(1100, 800);
    main->show();
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    main->Area()->closeAllSubWindows();
    // Closed sub-windows may be waiting for a deferred delete, which processEvents does not carry
    // out here; it is forced while the main window still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main.reset();
    platform::setApplicationTitle("");
    InputVindueMiljoe::TearDown();
  }
};

TEST_F(SupplSelvQtTest, TheWindowOpensWithItsReasonsButton) {
  Kunde(Par());
  TfInputVindue* v = OpretSupplSelv(b(), Miljoe(), 2, [this] { return &begrund; }, "www.skat.dk", main.get());
  ASSERT_NE(v, nullptr);
  v->show();
  main->Area()->setActiveSubWindow(v);
  QCoreApplication::processEvents();
  EXPECT_EQ(v->windowTitle(), QStringLiteral("Supplerende oplysninger til selvangivelse"));
  EXPECT_EQ(v->Grid(0).RowCount(), 15);
  EXPECT_NE(v->findChild<QPushButton*>(), nullptr);
  if (const char* mappe = std::getenv("QUAREL_SKAERMBILLEDER"))
    main->grab().save(QString::fromUtf8(mappe) + "/suppl_selv.png");
}

TEST_F(SupplSelvQtTest, TheReasonsOfOnePersonHaveNoSecondPage) {
  // With false as the last argument the second page is disabled, and the dialog opens on page 0
  // although person 2 is asked for.
  TfSupSelvBegrund enlig(begrund, 2, false);
  EXPECT_FALSE(enlig.Notebook().isTabEnabled(1));
  EXPECT_EQ(enlig.Notebook().currentIndex(), 0);
  enlig.Linje(1, 2).setText("Ingen adgang til computer");
  enlig.GemBegrundelser();
  EXPECT_EQ(begrund.GetLinje(1, 2).GetValue(), "Ingen adgang til computer");

  // The same begrund with both persons: person 2 now opens page index 1. The text can have come
  // here only through begrund, which shows that GemBegrundelser stored it.
  TfSupSelvBegrund par(begrund, 2, true);
  EXPECT_EQ(par.Notebook().currentIndex(), 1);
  EXPECT_EQ(par.Linje(1, 2).text(), QStringLiteral("Ingen adgang til computer"));
  if (const char* mappe = std::getenv("QUAREL_SKAERMBILLEDER")) {
    // Shown just for the picture; the checks above work on the hidden dialog.
    par.show();
    QCoreApplication::processEvents();
    par.grab().save(QString::fromUtf8(mappe) + "/begrundelse.png");
  }
}

}  // namespace
}  // namespace quarel::tax_forms
