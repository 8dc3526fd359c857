#pragma once
// TfKwSkatInd: the Qt side of an input window of the tax return, a subwindow of the main window's area
// (TfKWSDICh) that runs the steps of its model (tax_forms/input/skat_ind_vindue.h) when Qt reports the
// events:
// - leaving: another subwindow of the area becomes active, or the focus moves to a control of the main
//   window outside the area other than its menu bar. A dialog, message box, menu or the calculator opened
//   meanwhile is not leaving: the area then reports no active subwindow, which changes nothing. When the
//   checks are due they run as a queued call afterwards; a failed check activates this subwindow again
//   and puts the cursor on the error's cell, and the next leaving, whichever way, checks again;
// - closing: the main window's "close all", the close button or Ctrl+F4 ask FormCloseQuery; a refused
//   close ends silently (the checks have shown their boxes);
// - a sub-specification box clicked: the request runs as a queued call after the click;
// - the pop-up menu's "Lommeregner" (Alt+C) opens the main window's calculator.
// The window is registered in the main window's list of children from its first showing, so "close all"
// asks it.

#include <QPointer>
#include <memory>

#include "tax_forms/input/skat_ind_vindue.h"
#include "ui/qt/sdi_main.h"

class QMenu;

namespace quarel::tax_forms {

class TfKwSkatInd : public ui::TfKWSDICh {
  Q_OBJECT

 public:
  TfKwSkatInd(const QString& navn, std::unique_ptr<SkatIndVindue> model, ui::TfKWSDI* main = nullptr);
  ~TfKwSkatInd() override;

  SkatIndVindue& Model() { return *model_; }
  // The main window's help request while this window is active; true when an open dialog of the window
  // takes it.
  bool Hjaelp(int kommando);
  // The window is left now (a main-window command that needs its data written back and checked); the
  // checks, when due, follow as a queued call.
  void Forlad();
  // The sub-specification request of the current cell, queued after the click that made it.
  void AnmodUnderspec();

  // ui::TfKWSDICh
  bool FormCloseQuery() override;

 protected:
  // The grid's current cell becomes the model's (before a step reads it).
  virtual void SynkAktivCelle() {}
  // The checks failed: the grid shows the cursor where the model put it.
  virtual void VisMarkoer() {}
  // The window became active (again): amounts changed elsewhere are shown.
  virtual void Aktiveret() {}
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void OmraadeAktiveret(QMdiSubWindow* vindue);
  void FokusSkiftet(QWidget* foer, QWidget* nu);
  void KontrollerEfterForlad();
  bool ErAktivt() const;

  std::unique_ptr<SkatIndVindue> model_;
  QMenu* popup_;
  bool aktiv_ = false;
};

}  // namespace quarel::tax_forms
