#pragma once
// The program's opener of the sub-specification dialogs that the input windows' boxes ask for: the
// dialogs of fields with tax withheld (TfUnderSpec1, TfUnderSpec2), the line list of one field
// (TfUnderSpec3) and the tabbed dialogs of interest on other debt, maintenance and the service deduction.
// A dialog it does not show goes to the opener installed before it.

#include <QWidget>

#include "tax_forms/income/underspec_aabner.h"

namespace quarel::tax_forms {

// Shows the dialog modally over parent on the open customer's line list of the field; on OK writes the
// returned blocks into the flat tax record. Saving is the window's.
UnderspecAabner UnderspecDialogAabner(QWidget* parent, UnderspecAabner videre = {});

// Installs UnderspecDialogAabner in UnderspecAabnerHook, in front of what was there.
void InstallerUnderspecDialoger(QWidget* parent);

}  // namespace quarel::tax_forms
