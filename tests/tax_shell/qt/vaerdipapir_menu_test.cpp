// The securities-link item of the main window's edit menu, on a customer file that the securities program
// has written its figures into.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QTimer>
#include <cstdlib>
#include <memory>

#include "customer_data/aaben_kunde.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/prvd_blocks.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/skat_loader.h"
#include "customer_data/system_opsaetning.h"
#include "customer_data/vaerdipapir_blok.h"
#include "customer_data/work_areas.h"
#include "tax_shell/importer_tjeneste.h"
#include "tax_shell/qt/dialoger.h"
#include "tax_shell/qt/main_form.h"
#include "tax_shell/shell_miljoe.h"
#include "tax_shell/tjenester.h"

namespace quarel::tax_shell {
namespace {

namespace cd = customer_data;
using VaerdipapirMenu = testutil::ShellMiljoe;

TEST_F(VaerdipapirMenu, TheItemCreatesTheLinkTakesTheFiguresAndEndsTheLinkAgain) {
  const std::string fil = Data() + "/12345.4D1";
  SkrivKundefil(fil, Enlig());
  cd::TASData2SkObj blok;
  // Each field gets its own amount, 1000 plus the field number, so field 20 would hold 1020 and a
  // mix-up of fields would show.
  for (const std::int32_t felt : cd::kVaerdipapirFelter) blok.SetBeloeb(felt, 1, 1000.0 + felt);
  base::TStrmBookMarkHeader header;
  header.Version = cd::kAnlaeg2SKSidsteVersion;
  cd::TPrvdStrmObj s(&cd::SkatLoadList());
  // The block is added to the customer file written above, so that file has to exist first.
  ASSERT_TRUE(s.UpdateBookMarkExt(fil, "ANLAEG2SK", blok, &header));

  QTimer vagt;
  // Turns down the question of the calculation type, which would otherwise hold up the test in its
  // own event loop.
  QObject::connect(&vagt, &QTimer::timeout, [&] {
    if (auto* d = qobject_cast<TfSkatType*>(QApplication::activeModalWidget())) d->reject();
  });
  vagt.start(50);
  TMainForm vindue({"QuarelRada2014", "/K=" + fil, "/W=4", "/O=ABC"});
  // The importer is built on the calculation object of this window, so it can be installed only
  // once the window exists.
  ShellTjenester().importer = std::make_shared<ImporterTjeneste>(vindue.Model().BeregningObj(), true);
  ASSERT_TRUE(cd::KontrollerDataSti(true));
  vindue.show();
  QApplication::setActiveWindow(&vindue);
  QElapsedTimer ur;
  ur.start();
  // The customer opens while events are processed, not in the constructor. The loop ends when a
  // customer is open with nothing unsaved, or after ten seconds, and the assertion below then
  // tells the two apart.
  while (!(vindue.Model().FKundeAaben && !vindue.Model().FIkkeGemt) && ur.elapsed() < 10'000)
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  ASSERT_TRUE(vindue.Model().FKundeAaben);

  auto* punkt = vindue.findChild<QAction*>(QStringLiteral("mAfhaengigAfSPAnlaeg"));
  ASSERT_NE(punkt, nullptr);
  // A block without the link: offered, nothing taken yet.
  EXPECT_TRUE(punkt->isVisible());
  EXPECT_TRUE(punkt->isEnabled());
  EXPECT_EQ(punkt->text().toStdString(), "Opret afhængighed af V&ærdipapirmodul");
  // The figures are in the file but must not reach the customer until the user asks for the link.
  EXPECT_EQ(cd::HentFeltLinjeAntalPerson(cd::kVaerdipapirFelter[0], 1, 1), 0);

  // The picture is taken only when the variable names a folder; an ordinary run skips it.
  if (const char* mappe = std::getenv("QUAREL_SKAERMBILLEDER")) {
    auto* rediger = vindue.findChild<QMenu*>(QStringLiteral("miEdit"));
    rediger->popup(vindue.mapToGlobal(QPoint(0, 0)));
    QApplication::processEvents();
    rediger->grab().save(QString::fromUtf8(mappe) + "/rediger_vaerdipapir.png");
    rediger->hide();
  }

  // One trigger sets the link, takes the figures, turns the text of the item into its opposite and
  // marks the customer as changed.
  punkt->trigger();
  EXPECT_EQ(cd::AabenKunde().AnlaegActive, 1);
  EXPECT_EQ(cd::HentFeltLinjeAntalPerson(cd::kVaerdipapirFelter[0], 1, 1), 1);
  EXPECT_EQ(punkt->text().toStdString(), "Fjern afhængighed af V&ærdipapirmodul");
  EXPECT_TRUE(punkt->isVisible());
  EXPECT_TRUE(vindue.Model().IsModified());

  // Ending the link asks first; the block stays in the file, so the item offers the link again.
  ui.queueAnswer(platform::Answer::Yes);
  punkt->trigger();
  EXPECT_EQ(cd::AabenKunde().AnlaegActive, 0);
  // The count covers the whole test, so 1 also shows that creating the link did not ask.
  EXPECT_EQ(AntalViste("Ønsker du at fjerne afhængigheden af Værdipapirmodul?"), 1);
  EXPECT_EQ(punkt->text().toStdString(), "Opret afhængighed af V&ærdipapirmodul");
  EXPECT_TRUE(punkt->isVisible());

  vagt.stop();
  // The customer has unsaved changes, so a No stands ready should closing ask about them.
  ui.queueAnswer(platform::Answer::No);
  vindue.Model().FormClose();
  // Released here because TearDown clears the services only after the local window has been
  // destroyed.
  ShellTjenester().importer.reset();
}

}  // namespace
}  // namespace quarel::tax_shell
