#include "ui/qt/sdi_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>

#include "base/sys_ini.h"
#include "base/sys_regi.h"
#include "platform/user_interaction.h"
#include "ui/qt/application.h"
#include "ui/qt/calculator.h"
#include "ui/qt/crash_report_viewer.h"
#include "ui/qt/menu_mnemonics.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/system_info_dialogs.h"

namespace quarel::ui {

namespace {

TfKWSDI* g_mainForm = nullptr;

}  // namespace

// ---- TfKWSDICh

TfKWSDICh::TfKWSDICh(const QString& name, TfKWSDI* main)
    : main_(main != nullptr ? main : TfKWSDI::ApplicationMainForm()), position_(this, name) {
  setObjectName(name);
  setAttribute(Qt::WA_DeleteOnClose);
  // A window of data, not the toolkit's logo.
  setWindowIcon(style()->standardIcon(QStyle::SP_FileIcon));
  if (main_ != nullptr) main_->Area()->addSubWindow(this);
  PlaceBelowMain();
}

TfKWSDICh::~TfKWSDICh() {
  position_.Store();
  if (main_ != nullptr) main_->Children().Remove(this);
}

void TfKWSDICh::PlaceBelowMain() {
  // Below the strip, after the windows already open rather than over them.
  int open = 0;
  if (main_ != nullptr)
    for (QMdiSubWindow* w : main_->Area()->subWindowList())
      if (w != this && w->isVisible()) ++open;
  const int offset = CascadeOffset(open + 1);
  move(offset, offset);
}

void TfKWSDICh::CloseWindow() {
  closeAgreed_ = true;
  close();
}

void TfKWSDICh::setVisible(bool visible) {
  if (visible) position_.Load();
  QMdiSubWindow::setVisible(visible);
}

bool TfKWSDICh::event(QEvent* event) {
  // The window the user is in takes the accelerators of its own pages before the menu bar: Alt and a letter
  // that a page and a menu are both marked with would otherwise go to each in turn.
  if (event->type() == QEvent::ShortcutOverride && SideForTast(*static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  return QMdiSubWindow::event(event);
}

bool TfKWSDICh::SideForTast(const QKeyEvent& key) {
  if (key.modifiers() != Qt::AltModifier) return false;
  const QKeySequence tast(key.keyCombination());
  for (QTabBar* faner : findChildren<QTabBar*>()) {
    if (!faner->isVisible()) continue;
    for (int i = 0; i < faner->count(); ++i)
      if (faner->isTabEnabled(i) && faner->isTabVisible(i) && QKeySequence::mnemonic(faner->tabText(i)) == tast) {
        faner->setCurrentIndex(i);
        return true;
      }
  }
  return false;
}

void TfKWSDICh::mousePressEvent(QMouseEvent* event) {
  // The title bar's buttons answer a press only where the pointer was last seen moving, and a box shown
  // meanwhile (the close refused with a reason) made the window forget that: the button under the press is
  // taken first, so that one click presses it.
  if (event->button() == Qt::LeftButton) {
    QMouseEvent hen(QEvent::MouseMove, event->position(), event->scenePosition(), event->globalPosition(), Qt::NoButton,
                    Qt::NoButton, event->modifiers());
    QMdiSubWindow::mouseMoveEvent(&hen);
  }
  QMdiSubWindow::mousePressEvent(event);
}

void TfKWSDICh::closeEvent(QCloseEvent* event) {
  if (!closeAgreed_ && !FormCloseQuery()) {
    event->ignore();
    return;
  }
  closeAgreed_ = false;
  QMdiSubWindow::closeEvent(event);
}

void TfKWSDICh::changeEvent(QEvent* event) {
  const bool state = event->type() == QEvent::WindowStateChange;
  if (state) ++changingState_;
  QMdiSubWindow::changeEvent(event);
  if (state) --changingState_;
}

void TfKWSDICh::showEvent(QShowEvent* event) {
  QMdiSubWindow::showEvent(event);
  if (main_ != nullptr) main_->Children().Add(this);
}

void TfKWSDICh::hideEvent(QHideEvent* event) {
  QMdiSubWindow::hideEvent(event);
  // A main window that is minimised hides its children too; they stay open.
  if (main_ == nullptr || event->spontaneous() || changingState_ > 0) return;
  main_->Children().Remove(this);
  main_->SetActiveChild(nullptr);
}

// ---- TfKWSDI

TfKWSDI* TfKWSDI::ApplicationMainForm() { return g_mainForm; }

TfKWSDI::TfKWSDI(const QString& name, QWidget* parent)
    : QMainWindow(parent), area_(new QMdiArea(this)), toolBar_(new QToolBar(this)), position_(this, name) {
  setObjectName(name);
  if (g_mainForm == nullptr) g_mainForm = this;
  setCentralWidget(area_);
  area_->setObjectName(QStringLiteral("SDIArea"));
  // Each child keeps its own state, as a window of its own would: activating one neither maximises it
  // after a maximised one nor restores that one.
  area_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
  toolBar_->setObjectName(QStringLiteral("tbaSDI"));
  toolBar_->setMovable(false);
  addToolBar(Qt::TopToolBarArea, toolBar_);
  BuildMenu();

  calc_ = std::make_unique<TCalcDlg>(this);
  calc_->SetCopyButton(false);
  calc_->SetMemoryButton(false);
  calc_->SetDecimals(0);

  children_.FocusChild = [this](ChildWindow* child) {
    auto* w = dynamic_cast<TfKWSDICh*>(child);
    if (w == nullptr) return;
    // The area may have made it the active one already, and then reports nothing.
    if (area_->activeSubWindow() == w) SetActiveChild(w);
    else area_->setActiveSubWindow(w);
  };
  children_.OnActiveChildChange = [this](ChildWindow* child) {
    if (OnActiveChildChange) OnActiveChildChange(dynamic_cast<TfKWSDICh*>(child));
  };
  connect(area_, &QMdiArea::subWindowActivated, this, &TfKWSDI::SubWindowActivated);

  if (QuarelApplication* app = QuarelApplication::Instance())
    app->SetExceptionHandler([this](const std::string& message) { ApplicationException(message); });
  // Neither a bare window system nor every window manager gives the activation back to the main window
  // when one of its dialogs closes; the menus and the open windows then take no keys until clicked.
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

TfKWSDI::~TfKWSDI() {
  position_.Store();
  if (QuarelApplication* app = QuarelApplication::Instance()) app->SetExceptionHandler({});
  // The area and the application report on while the widgets below go, after this part is gone.
  disconnect(area_, nullptr, this, nullptr);
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
  // The children leave the list while it still exists; those closed and not yet freed too, which the
  // area no longer lists.
  QList<QPointer<TfKWSDICh>> windows;
  for (TfKWSDICh* w : area_->findChildren<TfKWSDICh*>()) windows.append(w);
  for (const QPointer<TfKWSDICh>& w : windows) delete w.data();
  if (g_mainForm == this) g_mainForm = nullptr;
}

namespace {

ProgramPrinter& Printer() {
  static ProgramPrinter printer;
  return printer;
}

void NoPrinting() {
  platform::userInteraction().showMessage(platform::MessageKind::Information, "",
                                          "Udskrivning er ikke tilgængelig i dette program.");
}

}  // namespace

void SetProgramPrinter(ProgramPrinter printer) { Printer() = std::move(printer); }

const ProgramPrinter& GetProgramPrinter() { return Printer(); }

void TfKWSDI::BuildMenu() {
  const auto item = [this](QMenu* menu, const char* name, const char* caption, QKeySequence key = {}) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) a->setShortcut(key);
    return a;
  };
  const auto menu = [this](QMenu* parent, const char* name, const char* caption) {
    QMenu* m = parent != nullptr ? parent->addMenu(QString::fromUtf8(caption))
                                 : menuBar()->addMenu(QString::fromUtf8(caption));
    m->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    return m;
  };
  menuBar()->setObjectName(QStringLiteral("mmSDI"));

  miFile = menu(nullptr, "miFile", "&Fil");
  miOpen = item(miFile, "miOpen", "&Åben...", QKeySequence(Qt::CTRL | Qt::Key_O));
  miCloseFile = item(miFile, "miCloseFile", "&Luk");
  miNew = item(miFile, "miNew", "&Opret", QKeySequence(Qt::CTRL | Qt::Key_N));
  miFile->addSeparator();
  miSave = item(miFile, "miSave", "&Gem", QKeySequence(Qt::CTRL | Qt::Key_S));
  miSaveAs = item(miFile, "miSaveAs", "G&em som...");
  miFile->addSeparator();
  miPrint = item(miFile, "miPrint", "&Udskriv...", QKeySequence(Qt::CTRL | Qt::Key_P));
  miPreview = item(miFile, "miPreview", "&Vis udskrift...");
  miChoosePrinter = item(miFile, "miChoosePrinter", "&Printervalg...");
  miFile->addSeparator();
  miCalculator = item(miFile, "miCalculator", "&Lommeregner...");
  miFile->addSeparator();
  miClose = item(miFile, "miClose", "&Afslut");

  miEdit = menu(nullptr, "miEdit", "&Rediger");

  miWindow = menu(nullptr, "miWindow", "&Vinduer");
  miWindowList = item(miWindow, "miWindowList", "&Vinduesliste...", QKeySequence(Qt::ALT | Qt::Key_0));
  miArrange = item(miWindow, "miArrange", "&Arrangér vinduer");
  miCloseActiveWindow = item(miWindow, "miCloseActiveWindow", "&Luk aktivt vindue");
  miCloseAllWindows = item(miWindow, "miCloseAllWindows", "L&uk alle vinduer");

  miSystem = menu(nullptr, "miSystem", "&System");
  miSupport = menu(miSystem, "miSupport", "&Support");
  miErrorReport = item(miSupport, "miErrorReport", "&Fejlrapport");

  miHelp = menu(nullptr, "miHelp", "&Hjælp");
  miContents = item(miHelp, "miContents", "&Indhold");
  miHelpSearch = item(miHelp, "miHelpSearch", "&Søg efter hjælp til...");
  miHelpOnHelp = item(miHelp, "miHelpOnHelp", "&Hjælp til hjælp");
  miHelp->addSeparator();
  miSystemInformation = item(miHelp, "miSystemInformation", "System&information", QKeySequence(Qt::ALT | Qt::Key_F1));
  miHelp->addSeparator();
  miAbout = item(miHelp, "miAbout", "&Om programmet...");

  // A program's help comes as pages in its own help window, which it connects to "&Indhold"; there is
  // no help file to search and no viewer to explain, so those two items stay out of the menu.
  miContents->setEnabled(false);
  for (QAction* a : {miHelpSearch, miHelpOnHelp}) a->setVisible(false);

  connect(miOpen, &QAction::triggered, this, [this] { miOpenClick(); });
  connect(miNew, &QAction::triggered, this, [this] { miNewClick(); });
  connect(miSave, &QAction::triggered, this, [this] { miSaveClick(); });
  connect(miPrint, &QAction::triggered, this, [this] { miPrintClick(); });
  connect(miPreview, &QAction::triggered, this, [this] { miPreviewClick(); });
  connect(miChoosePrinter, &QAction::triggered, this, [this] { miChoosePrinterClick(); });
  connect(miCalculator, &QAction::triggered, this, [this] { miCalculatorClick(); });
  connect(miClose, &QAction::triggered, this, [this] { close(); });
  connect(miErrorReport, &QAction::triggered, this, [this] { miErrorReportClick(); });
  connect(miWindowList, &QAction::triggered, this, [this] { miWindowListClick(); });
  connect(miSystemInformation, &QAction::triggered, this, [this] { miSystemInformationClick(); });
  connect(miArrange, &QAction::triggered, this, [this] { miArrangeClick(); });
  connect(miCloseActiveWindow, &QAction::triggered, this, [this] { miCloseActiveWindowClick(); });
  connect(miCloseAllWindows, &QAction::triggered, this, [this] { miCloseAllWindowsClick(); });
  KeepMnemonicsUnique(menuBar());
}

void TfKWSDI::setVisible(bool visible) {
  if (visible) {
    position_.Load();
    // The strip shows once a program has put its buttons in it.
    toolBar_->setVisible(!toolBar_->actions().isEmpty());
  }
  QMainWindow::setVisible(visible);
}

TfKWSDICh* TfKWSDI::ActiveChild() const { return dynamic_cast<TfKWSDICh*>(children_.ActiveChild()); }

bool TfKWSDI::CloseAllChildren() { return children_.CloseAllChildren(); }

void TfKWSDI::SetActiveChild(TfKWSDICh* child) { children_.SetActiveChild(child); }

void TfKWSDI::SubWindowActivated(QMdiSubWindow* window) {
  // The area reports none when the program loses the focus; that changes no child.
  if (auto* child = qobject_cast<TfKWSDICh*>(window)) SetActiveChild(child);
}

void TfKWSDI::ApplicationException(const std::string& message) {
  QuarelApplication::ShowApplicationException(message);
}

void TfKWSDI::miPrintClick() {
  if (Printer().PrintDialog)
    Printer().PrintDialog(this);
  else
    NoPrinting();
}

void TfKWSDI::miChoosePrinterClick() {
  if (Printer().Setup)
    Printer().Setup(this);
  else
    NoPrinting();
}

void TfKWSDI::miCalculatorClick() { calc_->Execute(); }

void TfKWSDI::miWindowListClick() {
  TWinList list;
  list.Caption = QStringLiteral("Aktive vinduer");
  list.Execute(this);
}

void TfKWSDI::miSystemInformationClick() {
  TSystemInfo info;
  info.HelpContext = SystemInformationHelp;
  info.ByggeLinje = SystemInformationBuild;
  info.Execute(this);
}

void TfKWSDI::miErrorReportClick() {
  TRipRap viewer;
  viewer.Execute(this);
}

void TfKWSDI::miArrangeClick() {
  std::vector<TfKWSDICh*> windows;
  std::vector<ChildRect> rects;
  for (ChildWindow* c : children_.Children()) {
    auto* w = dynamic_cast<TfKWSDICh*>(c);
    if (w == nullptr) continue;
    windows.push_back(w);
    rects.push_back({w->x(), w->y(), w->width(), w->height(), w->isMaximized()});
  }
  const std::vector<ChildRect> placed = CascadeChildren(0, 0, area_->viewport()->width(), rects);
  for (std::size_t i = 0; i < windows.size(); ++i) {
    const ChildRect& r = placed[i];
    if (r.maximised) {
      windows[i]->showNormal();
      windows[i]->setGeometry(r.left, r.top, r.width, r.height);
    } else {
      windows[i]->move(r.left, r.top);
    }
  }
  if (!windows.empty()) area_->setActiveSubWindow(windows.back());
}

void TfKWSDI::miCloseActiveWindowClick() {
  if (QMdiSubWindow* w = area_->activeSubWindow()) w->close();
}

void TfKWSDI::miCloseAllWindowsClick() { CloseAllChildren(); }

void TfKWSDI::ForgetOpenChildren() {
  try {
    if (PersistensType == Persistens::ptRegistry)
      base::RegDBDeleteKey(0, base::GetAppRegKey(S(objectName()) + "\\OpenChilds"));
    else
      base::IniEraseSection("", "OpenChilds");
  } catch (const std::exception&) {
    // Nothing writes the list any longer; a store that refuses leaves it there harmlessly.
  }
}

void TfKWSDI::closeEvent(QCloseEvent* event) {
  ForgetOpenChildren();
  if (CloseAllChildren())
    event->accept();
  else
    event->ignore();
}

bool TfKWSDI::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide && watched != this && watched->isWidgetType()) {
    auto* w = static_cast<QWidget*>(watched);
    const Qt::WindowType type = w->windowType();
    if (w->isWindow() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen)
      QTimer::singleShot(0, this, [this] { ReturnFocus(); });
  }
  return QMainWindow::eventFilter(watched, event);
}

void TfKWSDI::ReturnFocus() {
  if (!isVisible() || !isEnabled() || QApplication::activeModalWidget() != nullptr) return;
  QWidget* active = QApplication::activeWindow();
  if (active != nullptr && active != this && active->isVisible()) return;
  if (active == nullptr) activateWindow();
  QWidget* target = this;
  if (QMdiSubWindow* child = area_->activeSubWindow(); child != nullptr && child->widget() != nullptr)
    target = child->widget()->focusWidget() != nullptr ? child->widget()->focusWidget() : child->widget();
  if (QApplication::focusWidget() == nullptr || !isAncestorOf(QApplication::focusWidget())) target->setFocus();
}

bool TfKWSDI::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  if (event->type() == QEvent::WindowActivate) firstActivation_ = false;
  return handled;
}

}  // namespace quarel::ui
