#pragma once
// The remembered place, size and state of a form (TDialogPos) applied to a Qt window: a top-level window
// or a subwindow of the main window's area. Read just before the first showing, written when the form
// goes away. A top-level window gets its size and state always and its position only where the window
// system lets programs place windows (not on Wayland); a subwindow's position is relative to the area.

#include <QString>

#include "ui/core/dialog_pos.h"

class QWidget;

namespace quarel::ui {

// False where the window system places top-level windows itself (Wayland).
bool WindowSystemPlacesWindows();

// The placement of a widget as the store sees it.
FormPlacement PlacementOf(const QWidget& form);

class FormPosition {
 public:
  // The registry store, as every in-house form has it.
  FormPosition(QWidget* form, const QString& name);

  TDialogPos& DialogPos() { return pos_; }
  bool IsLoaded() const { return loaded_; }
  // Centred forms keep the place the window system gives them: their position is not applied.
  bool KeepPosition = true;

  // Applies what is stored (once). A stored minimised state opens the form normally: a window must
  // never open out of sight.
  void Load();
  void Store();

 private:
  QWidget* form_;
  TDialogPos pos_;
  bool loaded_ = false;
};

}  // namespace quarel::ui
