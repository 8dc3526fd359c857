#pragma once
// The main window ancestor of every program (TfKWSDI) and the ancestor of its child windows (TfKWSDICh).
//
// TfKWSDI is an ordinary resizable main window: the menu mmSDI and the tool strip tbaSDI at the top and
// below them an area in which the child windows open as subwindows. "Directly below the main window" is
// the area's top left corner, "maximised" is maximised in the area, and "Arrangér vinduer" cascades the
// children inside the area. It keeps its own place, size and state, shows the box of an error that
// nothing else handled, and closes only when every visible child agrees.
//
// TfKWSDICh is a subwindow of the area: registered in the main window's child list from its first
// showing until it is hidden or closed, asked by "close all" through CloseQuery, with the entry-field
// controller (the key command tables its grids share) and the error colour pair of its ancestor
// TfOvcSize. A descendant puts its content in with setWidget.

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPrinter>
#include <functional>
#include <memory>

#include "ui/core/child_windows.h"
#include "ui/core/grid_model.h"
#include "ui/core/key_commands.h"
#include "ui/core/ovc_controller.h"
#include "ui/core/persistens.h"
#include "ui/qt/base_dialog.h"
#include "ui/qt/form_position.h"

class QKeyEvent;
class QMdiArea;
class QMouseEvent;
class QToolBar;
class QMenu;
class QAction;

namespace quarel::ui {

class TCalcDlg;
class TfKWSDI;

class TfKWSDICh : public QMdiSubWindow, public TfKWSize, public TfOvcSize, public ChildWindow {
  Q_OBJECT

 public:
  // name: the form's name, under which its place is kept. The window opens in the area of main (the
  // program's main window when none is given), below the strip after the windows already open (a
  // cascade), and is freed on closing.
  explicit TfKWSDICh(const QString& name, TfKWSDI* main = nullptr);
  ~TfKWSDICh() override;

  TDialogPos& DialogPos() { return position_.DialogPos(); }
  TfKWSDI* MainForm() const { return main_; }

  // May the window close? A descendant asks its user or runs its checks; the base agrees.
  virtual bool FormCloseQuery() { return true; }
  // Moves the window directly below the main window's strip: the area's top left corner.
  void PlaceBelowMain();

  // ChildWindow
  bool IsVisible() const override { return isVisible(); }
  bool CloseQuery() override { return FormCloseQuery(); }
  void CloseWindow() override;

  void setVisible(bool visible) override;

 protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // Alt and the letter of one of the window's page tabs: that page. False when no tab has it.
  bool SideForTast(const QKeyEvent& key);

  TfKWSDI* main_;
  FormPosition position_;
  bool closeAgreed_ = false;
  // The area hides a subwindow for a moment while it maximises, restores or minimises it: no hiding the
  // user sees, so the window stays in the child list.
  int changingState_ = 0;
};

// The program's printer as the window framework reaches it. The print engine installs its own, so that
// "Udskriv..." and "Printervalg..." of every main window, and every plain text printed, go to the
// printer that the printouts use.
struct ProgramPrinter {
  // The system's print dialog on the printer; false when cancelled.
  std::function<bool(QWidget* parent)> PrintDialog;
  // The printer's set-up (paper, orientation); false when cancelled.
  std::function<bool(QWidget* parent)> Setup;
  // Sets a Qt printer to the program's printer, for text printed through Qt, and takes its choice back.
  std::function<void(QPrinter& printer)> Apply;
  std::function<void(const QPrinter& printer)> Take;
};
void SetProgramPrinter(ProgramPrinter printer);
const ProgramPrinter& GetProgramPrinter();

class TfKWSDI : public QMainWindow, public TfKWSize {
  Q_OBJECT

 public:
  // ptRegistry keeps the list of open children under the program's registry key, ptIniFile in the
  // program's ini file (its own order: registry first).
  enum class Persistens { ptRegistry, ptIniFile };

  // name: the form's name, under which its place is kept. The first main window made is the program's.
  explicit TfKWSDI(const QString& name = QStringLiteral("MainForm"), QWidget* parent = nullptr);
  ~TfKWSDI() override;

  // The program's main window, or nullptr.
  static TfKWSDI* ApplicationMainForm();

  QMdiArea* Area() const { return area_; }
  QToolBar* tbaSDI() const { return toolBar_; }
  QMenuBar* mmSDI() const { return menuBar(); }
  TCalcDlg& CalcDlg1() { return *calc_; }
  TDialogPos& DialogPos() { return position_.DialogPos(); }
  Persistens PersistensType = Persistens::ptRegistry;

  // The registered children, in the order of registration.
  ChildList& Children() { return children_; }
  TfKWSDICh* ActiveChild() const;
  // Asks every visible child (first to last) and closes them all only when none refuses.
  bool CloseAllChildren();
  // Remembers the active child (none: the last child in the list gets the focus) and reports it.
  void SetActiveChild(TfKWSDICh* child);
  std::function<void(TfKWSDICh*)> OnActiveChildChange;
  // True until the window has been activated once.
  bool FirstActivation() const { return firstActivation_; }

  // The box of an error nothing else handled: "<title>-fejl", the message, the address, the support
  // telephone; the program goes on.
  virtual void ApplicationException(const std::string& message);
  // The help topic of the system information; a program sets its own.
  int SystemInformationHelp = 0;
  // The build-options line of the system information; a program sets its own.
  std::string SystemInformationBuild;

  // The menu items, by their names.
  QMenu* miFile;
  QAction* miOpen;
  QAction* miCloseFile;
  QAction* miNew;
  QAction* miSave;
  QAction* miSaveAs;
  QAction* miPrint;
  QAction* miPreview;
  QAction* miChoosePrinter;
  QAction* miCalculator;
  QAction* miClose;
  QMenu* miEdit;
  QMenu* miWindow;
  QAction* miWindowList;
  QAction* miArrange;
  QAction* miCloseActiveWindow;
  QAction* miCloseAllWindows;
  QMenu* miSystem;
  QMenu* miSupport;
  QAction* miErrorReport;
  QMenu* miHelp;
  QAction* miContents;
  QAction* miHelpSearch;
  QAction* miHelpOnHelp;
  QAction* miSystemInformation;
  QAction* miAbout;

  void setVisible(bool visible) override;

 protected:
  // The empty hooks of the file menu; a program's main window fills them.
  virtual void miOpenClick() {}
  virtual void miNewClick() {}
  virtual void miSaveClick() {}
  virtual void miPreviewClick() {}
  // The print dialog and the printer set-up on the main window's printer.
  virtual void miPrintClick();
  virtual void miChoosePrinterClick();
  virtual void miCalculatorClick();
  // The crash-report viewer on the program's report.
  virtual void miErrorReportClick();
  // The list of the program's windows ("Aktive vinduer") and the system information.
  virtual void miWindowListClick();
  virtual void miSystemInformationClick();
  // Cascades the children in the area; the last one gets the focus.
  virtual void miArrangeClick();
  virtual void miCloseActiveWindowClick();
  virtual void miCloseAllWindowsClick();

  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenu();
  // After a dialog or a tool window of the program has closed, the keyboard works in the main window
  // again: it is the active window, and its active child (or the window itself) has the focus.
  void ReturnFocus();
  void SubWindowActivated(QMdiSubWindow* window);
  // Any list of open children kept from an earlier version of the program is removed.
  void ForgetOpenChildren();

  QMdiArea* area_;
  QToolBar* toolBar_;
  std::unique_ptr<TCalcDlg> calc_;
  ChildList children_;
  FormPosition position_;
  bool firstActivation_ = true;
};

}  // namespace quarel::ui
