#include "conversion/dll/qt_brugerflade.h"

#include <QApplication>

#include "conversion/konv_log.h"
#include "ui/qt/qt_user_interaction.h"

namespace quarel::conversion {

std::unique_ptr<platform::UserInteraction> KaldetsBrugerflade() {
  // A program on the offscreen platform (a test run without a screen) has nobody to answer a box.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr &&
      QGuiApplication::platformName() != QStringLiteral("offscreen"))
    return std::make_unique<ui::QtUserInteraction>();
  return LogBrugerflade();
}

}  // namespace quarel::conversion
