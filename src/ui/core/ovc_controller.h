#pragma once
// The entry-field controller and error colours of a form (TfOvcSize), and the entry fields as the
// controller of a grid dialog sees them: modified, valid, given the focus and the colours of an error.

#include <memory>
#include <string>
#include <vector>

#include "ui/core/grid_model.h"
#include "ui/core/key_commands.h"

namespace quarel::ui {

// The command tables ("Default" active, "WordStar" and "Grid" inactive) that the form's grids share,
// the first year of the century in which two-digit years are read, and the colour pair of a refused
// entry. A child window reads two-digit years from 2000 on and shows an error red on the window colour.
class TfOvcSize {
 public:
  TfOvcSize() : TfOvcSize(2000, clRed, clWindow) {}
  TfOvcSize(int epoch, TColor errorText, TColor errorBack)
      : ErrorTextColor(errorText),
        ErrorBackColor(errorBack),
        controller_(std::make_shared<KeyCommandTables>()),
        epoch_(epoch) {}
  virtual ~TfOvcSize() = default;

  std::shared_ptr<KeyCommandTables> OvcControllerMaster() const { return controller_; }
  int Epoch() const { return epoch_; }
  // A year of one or two digits as the full year of the window from Epoch() to Epoch() + 99; a year of
  // more digits as it stands.
  int FullYear(int year) const;
  TColor ErrorTextColor;
  TColor ErrorBackColor;
  // A grid of this form uses the form's controller.
  void AttachGrid(GridModel& grid) const { grid.SetCommands(controller_); }

 private:
  std::shared_ptr<KeyCommandTables> controller_;
  int epoch_;
};

// An entry field of a grid dialog.
class OvcEntryField {
 public:
  virtual ~OvcEntryField() = default;
  virtual bool Modified() const = 0;
  // Empty when the entry is valid, else what is wrong with it.
  virtual std::string Error() const = 0;
  virtual void TakeFocus() = 0;
  // The colours the field shows an invalid entry in.
  virtual void SetErrorColors(TColor text, TColor back) = 0;
};

// True when any field reports itself modified.
bool AnyFieldModified(const std::vector<OvcEntryField*>& fields);
// The controller's validation of all fields: the first invalid one's error shows (an error box, OK)
// and that field gets the focus. True when none is invalid.
bool ValidateFields(const std::vector<OvcEntryField*>& fields);

}  // namespace quarel::ui
