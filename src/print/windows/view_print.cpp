/*
 * Shows a print document in a modal preview window and turns buttons, keys, clicks, scrolling and
 * resizing into calls on a TPreviewModel. Execute runs the window; its first show queues Start,
 * which sizes the page area, has the model build the document and then paints it. The model is
 * given the window as a TPreviewWindow, and StateChanged copies the model's public state into the
 * widgets. Pages are drawn on one canvas owned by the form, which has a painter only during a
 * paint event. The page area and the canvas's device rectangle must change size together, so both
 * go through ResizePaintBox.
 */
#include "print/windows/view_print.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

#include "platform/codec.h"
#include "platform/user_interaction.h"
#include "ui/qt/layout_controls.h"

namespace quarel::print::windows {
namespace {

const QColor kMaroon(128, 0, 0);

// The capabilities of the screen the widget is on: its logical resolution over a large area, so that
// the ratio of pixels to millimetres is exact enough for the page at its actual size.
TDeviceCapsRec ScreenCaps(const QWidget& widget) {
  TDeviceCapsRec c = qt::TQtPainterCanvas::CapsOf(widget);
  constexpr std::int32_t kPixels = 10000;
  c.HorzRes = c.VertRes = kPixels;
  // Sizes are whole millimetres, so a large area keeps the rounding error small. At 96 dots per
  // inch, 10000 pixels are 2645.83 mm, stored as 2646 and off by less than 0.01 percent; 100
  // pixels would be 26.46 mm, stored as 26 and nearly 2 percent off. The max prevents a division
  // by a zero resolution.
  c.HorzSize = static_cast<std::int32_t>(std::lround(kPixels * 25.4 / std::max(1, c.LogPixelsX)));
  c.VertSize = static_cast<std::int32_t>(std::lround(kPixels * 25.4 / std::max(1, c.LogPixelsY)));
  return c;
}

// The page area's cursor: a magnifying glass.
QCursor MagnifierCursor() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // The white strokes go first and are wider than the black ones drawn over them, so a light rim
  // remains and the glass shows up on dark and light ground alike.
  p.setPen(QPen(Qt::white, 4));
  p.drawEllipse(QPointF(12, 12), 8, 8);
  p.drawLine(QPointF(18, 18), QPointF(28, 28));
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(QColor(255, 255, 255, 90));
  p.drawEllipse(QPointF(12, 12), 8, 8);
  p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(18, 18), QPointF(27, 27));
  // The painter has to let go of the pixmap before the cursor is made from it.
  p.end();
  // The hot spot is the centre of the lens, so a click hits the point under the glass and not the
  // end of the handle.
  return QCursor(pixmap, 12, 12);
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, int x) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(name);
  // The callers step x by 80, which leaves 5 pixels between buttons 75 wide. In the panel of 33
  // pixels there are 4 free above and 4 below.
  b->setGeometry(x, 4, 75, 25);
  // A clicked button does not take the focus, so the arrow and page keys keep going to the window.
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

}  // namespace

// The page area: draws the model's pages and takes the clicks into the page.
class TPreviewPaintBox : public QWidget {
 public:
  explicit TPreviewPaintBox(TViewForm& form) : form_(form) {
    setObjectName("PaintBox1");
    setCursor(MagnifierCursor());
    // Qt does not clear the background of an opaque widget, so paintEvent has to fill the whole
    // rectangle before it does anything else.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    // A paint can come before Start has built the document or after the preview is closed; then
    // only the background is drawn.
    if (!form_.Model().Rendered() || form_.Model().Closed()) return;
    // The painter lives for this call only, so the canvas holds it just while the model draws.
    form_.Canvas().Attach(&painter);
    form_.Model().Paint();
    form_.Canvas().Attach(nullptr);
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
    // The position is relative to the page area itself, not to its visible part, so the scroll
    // position is already accounted for.
    const QPoint at = event->position().toPoint();
    form_.Model().MouseDown(event->button() == Qt::LeftButton ? TMouseButton::Left : TMouseButton::Right, at.x(), at.y());
  }

 private:
  TViewForm& form_;
};

// ---- TViewPrint

TViewPrint::~TViewPrint() = default;

void TViewPrint::SetDebugFile(const std::string& fileName) {
  debugFile_ = platform::utf8Truncate(fileName, TProgPrint::kMaxDebugFileChars);
}

std::uint8_t TViewPrint::Execute() {
  // Without an owner no window is made, and the result is 1.
  if (Owner == nullptr) return 1;
  TViewForm form(*Owner, ReturnOnPrint, DebugOn, debugFile_);
  // Form, PaintBoxCanvas and PaintBoxRect reach the window through this pointer while exec runs.
  // The form is a local object, so the pointer is cleared on the normal way out and on an
  // exception; otherwise it would outlive the form.
  form_ = &form;
  try {
    form.setWindowState(Qt::WindowMaximized);
    form.exec();
  } catch (...) {
    form_ = nullptr;
    throw;
  }
  form_ = nullptr;
  // The answer is the model's result, not the dialog code from exec, and it is read while the form
  // still exists.
  return form.Model().Result();
}

// Null outside Execute, so a caller has to check it; PaintBoxRect gives a default rectangle in
// that case.
TPrintCanvas* TViewPrint::PaintBoxCanvas() { return form_ != nullptr ? &form_->Canvas() : nullptr; }

TDevRect TViewPrint::PaintBoxRect() const { return form_ != nullptr ? form_->PaintBoxRect() : TDevRect{}; }

// ---- TViewForm

TViewForm::TViewForm(TProgPrint& owner, bool returnOnPrint, bool debugOn, const std::string& debugFile)
    : ui::TfQDBaseDialog("ViewForm") {
  setWindowTitle(QString::fromUtf8("Vis udskrift"));
  setSizeGripEnabled(true);
  // This is the size of the window when it is not maximised; Execute opens it maximised.
  resize(900, 700);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  // The buttons keep their places and sizes in the panel, whatever the window's width.
  auto* panel1 = new ui::TProPanel(this);
  panel1->setObjectName("ProPanel1");
  panel1->SetPropMode(ui::AlignProType::pmNone);
  panel1->setFixedHeight(33);
  prevBtn_ = Button(panel1, "PrevBtn", "&Forrige", 8);
  nextBtn_ = Button(panel1, "NextBtn", "&Næste", 88);
  twoPagesBtn_ = Button(panel1, "TwoPagesBtn", "2 sider", 168);
  zoomInBtn_ = Button(panel1, "ZoomInBtn", "Zoom ind", 248);
  zoomOutBtn_ = Button(panel1, "ZoomOutBtn", "Zoom ud", 328);
  printBtn_ = Button(panel1, "PrintBtn", "Udskriv", 408);
  QPushButton* closeBtn = Button(panel1, "KWClose1", "&Luk", 488);
  layout->addWidget(panel1);

  auto* panel2 = new ui::TProPanel(this);
  panel2->setObjectName("ProPanel2");
  panel2->SetPropMode(ui::AlignProType::pmNone);
  panel2->setFixedHeight(20);
  auto* row = new QHBoxLayout(panel2);
  row->setContentsMargins(8, 0, 8, 0);
  pageText_ = new QLabel(panel2);
  pageText_->setObjectName("Panel1");
  diagnostics_ = new QLabel(panel2);
  diagnostics_->setObjectName("Panel2");
  QPalette maroon = diagnostics_->palette();
  maroon.setColor(QPalette::WindowText, kMaroon);
  maroon.setColor(QPalette::ButtonText, kMaroon);
  diagnostics_->setPalette(maroon);
  txtButton_ = new QPushButton(QString::fromUtf8("Dan txt -dump"), panel2);
  txtButton_->setObjectName("TxtButton");
  txtButton_->setPalette(maroon);
  QFont bold = txtButton_->font();
  bold.setBold(true);
  txtButton_->setFont(bold);
  txtButton_->setFlat(true);
  row->addWidget(pageText_);
  row->addStretch(1);
  row->addWidget(diagnostics_);
  row->addWidget(txtButton_);
  // Both debug widgets exist in either mode and are merely hidden, so StateChanged can set the
  // diagnostic text without asking for the mode.
  diagnostics_->setVisible(debugOn);
  txtButton_->setVisible(debugOn);
  layout->addWidget(panel2);

  auto* panel3 = new QFrame(this);
  panel3->setObjectName("Panel3");
  panel3->setFrameShape(QFrame::HLine);
  panel3->setFrameShadow(QFrame::Sunken);
  panel3->setFixedHeight(3);
  layout->addWidget(panel3);

  scrollBox_ = new QScrollArea(this);
  scrollBox_->setObjectName("ScrollBox1");
  // The scroll area must not stretch the page area, whose size comes from ResizePaintBox; one
  // smaller than the view is centred.
  scrollBox_->setWidgetResizable(false);
  scrollBox_->setAlignment(Qt::AlignCenter);
  scrollBox_->setFrameShape(QFrame::NoFrame);
  scrollBox_->setBackgroundRole(QPalette::Dark);
  scrollBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scrollBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  paintBox_ = new TPreviewPaintBox(*this);
  scrollBox_->setWidget(paintBox_);
  layout->addWidget(scrollBox_, 1);

  // The empty device rectangle is replaced by the first ResizePaintBox. Canvas and model have to
  // be in place before the event filters are installed and StateChanged runs below, because those
  // use the model at once.
  canvas_ = std::make_unique<qt::TQtPainterCanvas>(ScreenCaps(*this), TDevRect{});
  model_ = std::make_unique<TPreviewModel>(owner, *this, returnOnPrint, debugOn, debugFile);

  connect(prevBtn_, &QPushButton::clicked, this, [this] { model_->Prev(); });
  connect(nextBtn_, &QPushButton::clicked, this, [this] { model_->Next(); });
  connect(twoPagesBtn_, &QPushButton::clicked, this, [this] { model_->ToggleTwoPages(); });
  connect(zoomInBtn_, &QPushButton::clicked, this, [this] { model_->ZoomIn(); });
  connect(zoomOutBtn_, &QPushButton::clicked, this, [this] { model_->ZoomOut(); });
  connect(printBtn_, &QPushButton::clicked, this, [this] { model_->PrintClicked(); });
  connect(closeBtn, &QPushButton::clicked, this, [this] { model_->CloseClicked(); });
  connect(txtButton_, &QPushButton::clicked, this, [this] {
    // Override cursors are stacked, so this one needs exactly one restore on each path. On an
    // error the restore comes before the message, so that the message is not shown under a wait
    // cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
      model_->DumpText();
    } catch (const std::exception& e) {
      QApplication::restoreOverrideCursor();
      platform::userInteraction().showMessage(platform::MessageKind::Error, "Vis udskrift", e.what());
      return;
    }
    QApplication::restoreOverrideCursor();
  });
  // Qt sends sliderReleased when the user lets go of the slider, not on setValue, so SetScrollPos
  // does not lead to ScrollEnded.
  for (QScrollBar* bar : {scrollBox_->horizontalScrollBar(), scrollBox_->verticalScrollBar()})
    connect(bar, &QScrollBar::sliderReleased, this, [this] { model_->ScrollEnded(); });
  auto* help = new QShortcut(QKeySequence::HelpContents, this);
  connect(help, &QShortcut::activated, this, [] { platform::userInteraction().showHelp(kHelpContext); });
  // Both are watched because either may receive a key press, while the resize that matters is that
  // of the viewport.
  scrollBox_->installEventFilter(this);
  scrollBox_->viewport()->installEventFilter(this);
  StateChanged();
}

// Members are destroyed in reverse order of declaration, so the model goes before the canvas.
TViewForm::~TViewForm() { canvas_->Attach(nullptr); }

TDevRect TViewForm::PaintBoxRect() const { return {0, 0, paintBox_->width(), paintBox_->height()}; }

void TViewForm::showEvent(QShowEvent* event) {
  ui::TfQDBaseDialog::showEvent(event);
  // The zero timer lets the show event finish first and runs Start from the event loop. Several
  // show events may queue it more than once; the test in Start lets one call through.
  if (!started_) QTimer::singleShot(0, this, [this] { Start(); });
}

void TViewForm::Start() {
  if (started_) return;
  started_ = true;
  const TDevPoint target = model_->TargetSize();
  ResizePaintBox(target.X, target.Y);
  // The document is built outside a paint: a failure is shown in a message, never inside a paint.
  model_->Build();
  // The preview may have been closed while the document was being built.
  if (!closing_) RepaintPage();
}

// ---- TPreviewWindow

void TViewForm::RepaintPage() {
  if (closing_) return;
  const TDevPoint target = model_->TargetSize();
  if (!(PaintBoxSize() == target)) ResizePaintBox(target.X, target.Y);
  // This paints before it returns, unlike the update in eventFilter, which only queues a paint.
  paintBox_->repaint();
}

void TViewForm::ClosePreview() {
  // Set before the dialog ends, so that a later RepaintPage, or the rest of Start, does nothing.
  closing_ = true;
  if (model_->Result() == 2)
    accept();
  else
    reject();
}

void TViewForm::SetAutoScroll(bool on) {
  const Qt::ScrollBarPolicy policy = on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
  scrollBox_->setHorizontalScrollBarPolicy(policy);
  scrollBox_->setVerticalScrollBarPolicy(policy);
}

TDevPoint TViewForm::ScrollBoxSize() const {
  // The viewport is measured rather than the scroll area, so the room taken by visible scroll bars
  // is already left out.
  const QSize size = scrollBox_->viewport()->size();
  return {size.width(), size.height()};
}

TDevPoint TViewForm::WholePageSize() const {
  const TDevPoint box = ScrollBoxSize();
  // The shorter side decides: a viewport of 1900 by 950 gives a square of 950 by 950.
  const std::int32_t side = std::min(box.X, box.Y);
  return {side, side};
}

TDevPoint TViewForm::PaintBoxSize() const { return {paintBox_->width(), paintBox_->height()}; }

void TViewForm::ResizePaintBox(std::int32_t width, std::int32_t height) {
  // A target of 0 or less still gives one pixel. The canvas then takes the size the widget really
  // has and keeps its capabilities.
  paintBox_->resize(std::max(1, width), std::max(1, height));
  canvas_->SetDevice(canvas_->GetDeviceCaps(), {0, 0, paintBox_->width(), paintBox_->height()});
}

TDevPoint TViewForm::ScrollPos() const {
  return {scrollBox_->horizontalScrollBar()->value(), scrollBox_->verticalScrollBar()->value()};
}

void TViewForm::SetScrollPos(std::int32_t x, std::int32_t y) {
  // A scroll bar limits the value to its range, so the page area needs its new size before a
  // position in it is set.
  scrollBox_->horizontalScrollBar()->setValue(x);
  scrollBox_->verticalScrollBar()->setValue(y);
}

void TViewForm::StateChanged() {
  const TPreviewModel& m = *model_;
  prevBtn_->setEnabled(m.PrevEnabled);
  nextBtn_->setEnabled(m.NextEnabled);
  twoPagesBtn_->setEnabled(m.TwoPagesEnabled);
  twoPagesBtn_->setText(QString::fromStdString(m.TwoPagesCaption));
  zoomInBtn_->setEnabled(m.ZoomInEnabled);
  zoomOutBtn_->setEnabled(m.ZoomOutEnabled);
  pageText_->setText(QString::fromStdString(m.PageText));
  diagnostics_->setText(QString::fromStdString(m.DiagnosticText));
}

// ---- keys and sizes

void TViewForm::keyPressEvent(QKeyEvent* event) {
  // These six keys end here and do not reach the base dialog; the others go on to it.
  switch (event->key()) {
    case Qt::Key_PageUp: model_->KeyDown(TPreviewKey::PageUp); return;
    case Qt::Key_PageDown: model_->KeyDown(TPreviewKey::PageDown); return;
    case Qt::Key_Up: model_->KeyDown(TPreviewKey::Up); return;
    case Qt::Key_Down: model_->KeyDown(TPreviewKey::Down); return;
    case Qt::Key_Left: model_->KeyDown(TPreviewKey::Left); return;
    case Qt::Key_Right: model_->KeyDown(TPreviewKey::Right); return;
    default: ui::TfQDBaseDialog::keyPressEvent(event);
  }
}

bool TViewForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    // The window takes the scroll keys before the scroll area does.
    keyPressEvent(static_cast<QKeyEvent*>(event));
    // True stops the event, or the scroll area would scroll by the same key as well.
    return true;
  }
  // An unzoomed page follows the window's size, while a zoomed one keeps its own. Before Start the
  // page area has not been sized yet, so there is nothing to follow. The event still goes on to
  // the base class below.
  if (watched == scrollBox_->viewport() && event->type() == QEvent::Resize && started_ && !model_->Zoomed()) {
    const TDevPoint target = model_->TargetSize();
    ResizePaintBox(target.X, target.Y);
    paintBox_->update();
  }
  return ui::TfQDBaseDialog::eventFilter(watched, event);
}

}  // namespace quarel::print::windows
