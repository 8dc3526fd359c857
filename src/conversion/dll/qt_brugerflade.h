#pragma once
// The user interaction of one call of the library: the Qt dialogs of the window framework when the host
// runs a QApplication on a screen, else (no QApplication, or the offscreen platform) every text into
// QVKONV.LOG.

#include <memory>

#include "platform/user_interaction.h"

namespace quarel::conversion {

std::unique_ptr<platform::UserInteraction> KaldetsBrugerflade();

}  // namespace quarel::conversion
