#pragma once
// The close check of the modal base dialog (TfKWDlg): a one-time initialisation
// at the first showing, and on closing "Gem ændringer?" when something changed
// without OK, then the validation and the store. A dialog derives from it and
// overrides the four operations it needs.

#include <functional>
#include <string>

namespace quarel::ui {

class KWDlgModel {
 public:
  virtual ~KWDlgModel() = default;

  // Fills the dialog; runs once, at the first showing.
  virtual void InitDialog() {}
  // Stores the dialog's data.
  virtual void GemDialog() {}
  // The dialog holds changes not yet stored.
  virtual bool ErAendret() { return false; }
  // The input may be stored; an invalid one has shown its error and taken the
  // focus.
  virtual bool ErGyldig() { return true; }

  // The first showing runs InitDialog; later showings nothing.
  void FormShow();
  // The OK button.
  void OKKlik() { ok_ = true; }
  bool OK() const { return ok_; }
  // May the dialog close? Without OK a changed dialog asks "Gem ændringer?"
  // (Yes stores, No closes without storing, Cancel keeps it open); with OK (or
  // Yes) the input is validated and, when changed, stored under the wait text
  // "Gemmer ændringer...". A refused close clears the OK mark.
  bool MaaLukke();

 private:
  bool ok_ = false;
  bool foersteVisning_ = true;
};

}  // namespace quarel::ui
