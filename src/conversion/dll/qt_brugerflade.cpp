#include "conversion/dll/qt_brugerflade.h"

#include <QApplication>

#include "business/windows/import_vinduer.h"
#include "conversion/konv_log.h"
#include "print/qt/qt_printer.h"
#include "ui/qt/qt_user_interaction.h"

namespace quarel::conversion {
namespace {

bool MedSkaerm() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

std::unique_ptr<platform::UserInteraction> KaldetsBrugerflade() {
  // A program on the offscreen platform (a test run without a screen) has nobody to answer a box.
  if (MedSkaerm() && QGuiApplication::platformName() != QStringLiteral("offscreen"))
    return std::make_unique<ui::QtUserInteraction>();
  return LogBrugerflade();
}

bool KaldetsVirkImportDialog(business::VirkModul& m) {
  if (!MedSkaerm()) {
    VisFejl("Virksomhedsdata kan kun importeres fra kommafil, når programmet kører med skærm.");
    return false;
  }
  // The library's own copy of the print engine prints the error list on the host's printers.
  const print::qt::TQtPrinting printere;
  return business::VisDataIndDialog(m, QApplication::activeWindow());
}

}  // namespace quarel::conversion
