#pragma once
// The Qt adapter of the library, for one call: the user interaction (the Qt dialogs of the window
// framework when the host runs a QApplication on a screen, else (no QApplication, or the offscreen
// platform) every text into QVKONV.LOG) and the dialog step of the business import (its window when the
// host runs a QApplication; else nobody can answer it and nothing is imported).

#include <memory>

#include "platform/user_interaction.h"

namespace quarel::business {
struct VirkModul;
}

namespace quarel::conversion {

std::unique_ptr<platform::UserInteraction> KaldetsBrugerflade();
bool KaldetsVirkImportDialog(business::VirkModul& m);

}  // namespace quarel::conversion
