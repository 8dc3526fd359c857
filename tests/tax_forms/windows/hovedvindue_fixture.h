#pragma once
// The tax module's main window of the window tests: the program's title, the screen texts laid out
// beside the program, the main window shown; and a picture of it to look at.

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/application.h"
#include "tax_forms/input_vindue_fixture.h"
#include "ui/qt/sdi_main.h"

namespace quarel::tax_forms::testutil {

class HovedvindueMiljoe : public InputVindueMiljoe {
 protected:
  std::unique_ptr<ui::TfKWSDI> main;

  // Before the customer is opened: the program's title and its screen texts.
  void SetUp() override {
    InputVindueMiljoe::SetUp();
    platform::setApplicationTitle("Quarel:Zori 2014 Skattemodul");
    std::filesystem::create_directories(folders.program());
    std::filesystem::copy_file(SkaermTekster(), folders.program() + "/QuarelRada2014.kto");
  }
  void TearDown() override {
    main.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::setApplicationTitle("");
    InputVindueMiljoe::TearDown();
  }
  // The main window shown and active, after the customer was opened.
  void VisHovedvindue(int bredde, int hoejde) {
    main = std::make_unique<ui::TfKWSDI>();
    main->resize(bredde, hoejde);
    main->show();
    QApplication::setActiveWindow(main.get());
    QCoreApplication::processEvents();
  }
  void Aktiver(QMdiSubWindow* w) {
    main->Area()->setActiveSubWindow(w);
    QCoreApplication::processEvents();
  }
  // With QUAREL_SKAERMBILLEDER set, the main window is saved there as a picture to look at.
  void Billede(const char* navn) {
    if (const char* mappe = std::getenv("QUAREL_SKAERMBILLEDER"))
      main->grab().save(QString::fromUtf8(mappe) + "/" + QString::fromUtf8(navn) + ".png");
  }
};

}  // namespace quarel::tax_forms::testutil
