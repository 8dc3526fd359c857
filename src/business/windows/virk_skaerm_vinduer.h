#pragma once
// The business module's grid screens as the main window's commands open them:
// one window per screen, raised when it is open already, and the store of the
// open screens before the main window saves at close.

#include "business/screens/virk_gitter_skaerm.h"
#include "business/shell/virk_hoved.h"

namespace quarel::business {

class TfVirkGitterVindue;

// Registers the openers of the screens with the main window's commands and
// lets the model store the open screens before its save at close.
void RegistrerVirkSkaerme(shell::VirkHoved& hoved);
// The open window of a screen; nullptr when it is closed.
TfVirkGitterVindue* AabentSkaermvindue(screens::SkaermNr nr);
// Every open screen stores its grid (the page shown) into the work area.
void GemAabneSkaerme();

}  // namespace quarel::business
