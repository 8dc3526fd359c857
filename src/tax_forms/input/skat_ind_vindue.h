#pragma once
// The steps every input window of the tax return shares, without a screen: leaving the window, running
// its checks, closing it, the sub-specification request, help and a dropped amount. A window model
// derives from SkatIndVindue and answers the operations; the window layer (tax_forms/windows) calls the
// steps when Qt reports the events and turns "check now" and "open the sub-specification" into queued
// calls, so a test can run "edit, leave, check" as plain calls in order.
//
// Leaving: another subwindow of the main window or the main window itself becomes active. A dialog,
// message box or calculator that the window opened itself is not leaving (UnderspecAaben tells the
// window layer that one of its own dialogs is open).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace quarel::tax_forms {

// What an input window needs of the program around it: the main window's state and the customer's save.
// A hook left empty does nothing (and VinduesSkift answers false).
struct VindueMiljoe {
  // The customer's data changed (the main window's changed flag).
  std::function<void(bool)> SetModified;
  // An accepted change makes the last calculation out of date.
  std::function<void()> BeregningIkkeAktuel;
  // True while one input window opens the next: the window left skips its write-back and checks.
  std::function<bool()> VinduesSkift;
  // Saves the customer's tax data (not the master data). False: the file was not written, and the user
  // has been told why.
  std::function<bool()> GemKundeData;
  // The full path of the open customer's file.
  std::function<std::string()> KundeFilSti;
  // The window became active: its kind number goes into the main window's active-window number.
  std::function<void(std::uint8_t vinduesNr)> SaetAktivtVindue;
};

// The user's settings of section "DefaultSetting" that the input windows read when they are created.
bool LaesAlwaysValid();  // run the checks at every leaving; default true
bool LaesAutoEnter();    // Enter moves to the next cell; default false

class SkatIndVindue {
 public:
  explicit SkatIndVindue(VindueMiljoe miljoe);
  virtual ~SkatIndVindue() = default;
  SkatIndVindue(const SkatIndVindue&) = delete;
  SkatIndVindue& operator=(const SkatIndVindue&) = delete;

  VindueMiljoe& Miljoe() { return miljoe_; }

  // The values the window was created with, kept for the descendant.
  std::uint8_t LayoutFlag = 0;
  bool UnderMainVindue = true;
  // Large fonts: Qt's high-DPI scaling does this for the programs, which pass false; kept for tests.
  bool StorSkriftSkalering = false;
  bool AutoEnter = false;
  std::uint8_t EkstraFlag = 0;

  // The window's data changed since they were last stored.
  bool AendretFlag = false;
  // A sub-specification dialog (or another dialog) of this window is open.
  bool UnderspecAaben = false;
  std::string KundeFilNavn;
  // The checks must run when the window is left: set at creation and by every change, cleared when the
  // checks pass at closing or the user keeps the data despite an error.
  bool KontrolPaakraevet = true;
  bool AlwaysValid = true;
  // The close has been agreed to.
  bool Lukker = false;

  // ---- what each window does
  // Writes the grid back, recomputes the derived amounts and redraws, after a change.
  virtual void Recalculate(int arg) = 0;
  // Moves to the next cell that takes entries.
  virtual void NextCell() = 0;
  // Ends an edit in progress, keeping its value. False: the cell refuses the entry, which holds the cursor
  // (the user is told why, and the editor stays with what was typed).
  virtual bool CommitEdit() = 0;
  // Opens the sub-specification of the current row and person.
  virtual bool SubSpecClick() = 0;
  // Stores the window's data in the customer data, marks the customer changed, clears AendretFlag. A
  // save that fails (and is told) leaves AendretFlag set: what was typed is still to be saved.
  virtual void StoreData() = 0;
  // The current cell differs from its copy (amounts compared in whole kroner).
  virtual bool IsChanged() = 0;
  // Copies the shown values into the customer's data.
  virtual void WriteBack() = 0;
  // Runs the window's checks; false after the error was shown and the cursor put on its cell.
  virtual bool Validate() = 0;
  // The help context of the current cell; the window's own when the cell has none.
  virtual int CellHelpContext() = 0;
  virtual int HelpContext() const = 0;

  // ---- the steps
  // The window is left. True when its checks are due: the window layer then queues KontrollerEfterForlad.
  bool FormDeactivate();
  // The queued checks after leaving; false: the window takes the user back (activated, cursor placed).
  bool KontrollerEfterForlad();
  // May the window close? aktivtVindue: the window is the active one, so its checks run. False ends the
  // close silently (the checks, the save that failed, or the cell that refuses an entry have told why).
  bool FormCloseQuery(bool aktivtVindue);
  // The sub-specification request (a box clicked), queued by the window layer after the click.
  void Underspecifikation();
  // The main window's help request while this window is active: true when an open dialog of the window
  // takes it; otherwise help at the cell (command 1) or the window and false.
  bool Hjaelp(int kommando);
  // An amount dragged from a label onto a cell: the label's text without thousands points (empty is 0);
  // a closed cell refuses with "Beløb kan kun overføres til åbne felter".
  bool DropBeloeb(std::string_view kildeTekst, bool celleLukket, double& maal);

 protected:
  VindueMiljoe miljoe_;
};

}  // namespace quarel::tax_forms
