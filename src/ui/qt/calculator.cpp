#include "ui/qt/calculator.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QFrame>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>

#include "ui/qt/layout_controls.h"
#include "ui/qt/qt_text.h"

namespace quarel::ui {

namespace {

// The form's grid of keys: four columns of 44 pixels, 6 apart, rows of 30, 4 apart.
constexpr int kCol[] = {8, 58, 108, 158};
constexpr int kRow[] = {50, 84, 118, 152, 186};
constexpr int kKeyHeight = 30;
constexpr int kClientHeight = 300;
constexpr int kClientWidthWithMemory = 414;
constexpr int kAnchorLeft = 180;

}  // namespace

// ---- CalcDisplayLabel

CalcDisplayLabel::CalcDisplayLabel(QWidget* parent) : QLabel(parent) { setAcceptDrops(true); }

void CalcDisplayLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    pressed_ = true;
    pressedAt_ = event->position().toPoint();
  }
  QLabel::mousePressEvent(event);
}

void CalcDisplayLabel::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_ || (event->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance()) {
    QLabel::mouseMoveEvent(event);
    return;
  }
  pressed_ = false;
  emit DragStarted();
  auto* drag = new QDrag(this);
  auto* mime = new QMimeData;
  mime->setText(text());
  drag->setMimeData(mime);
  drag->exec(Qt::CopyAction);
  emit DragEnded();
}

void CalcDisplayLabel::mouseReleaseEvent(QMouseEvent* event) {
  pressed_ = false;
  emit DragEnded();
  QLabel::mouseReleaseEvent(event);
}

void CalcDisplayLabel::dragEnterEvent(QDragEnterEvent* event) {
  if (event->source() == this) event->acceptProposedAction();
}

// ---- TCalculator

TCalculator::TCalculator(QWidget* parent)
    : TfQDBaseDialog(QStringLiteral("Calculator"), parent,
                     Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("Lommeregner"));
  setProperty("Tag", kTag);
  setModal(false);
  engine_.OnBeep = [] { QApplication::beep(); };

  panel3_ = new QFrame(this);
  panel3_->setObjectName(QStringLiteral("Panel3"));
  panel3_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel3_->setAutoFillBackground(true);
  panel3_->setGeometry(8, 8, 194, 34);
  resultLabel_ = new CalcDisplayLabel(panel3_);
  resultLabel_->setObjectName(QStringLiteral("ResultLabel"));
  resultLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  resultLabel_->setGeometry(4, 2, 186, 30);
  QFont big = resultLabel_->font();
  big.setPointSizeF(big.pointSizeF() * 1.3);
  resultLabel_->setFont(big);
  resultLabel_->setToolTip(QStringLiteral("Træk tallet over i et beløbsfelt"));
  connect(resultLabel_, &CalcDisplayLabel::DragStarted, this, [this] {
    QPalette p = panel3_->palette();
    p.setColor(QPalette::Window, Qt::yellow);
    panel3_->setPalette(p);
    CopyDisplay();
  });
  connect(resultLabel_, &CalcDisplayLabel::DragEnded, this, [this] { panel3_->setPalette(palette()); });

  // Created row by row, so that Tab goes through the keys as they stand.
  KeyButton("ButtonC", QStringLiteral("C"), U'C', kCol[0], kRow[0]);
  KeyButton("ButtonSign", QStringLiteral("±"), U'#', kCol[1], kRow[0]);
  KeyButton("ButtonDiv", QStringLiteral("/"), U'/', kCol[2], kRow[0]);
  KeyButton("ButtonMult", QStringLiteral("*"), U'*', kCol[3], kRow[0]);
  const char32_t digits[3][3] = {{U'7', U'8', U'9'}, {U'4', U'5', U'6'}, {U'1', U'2', U'3'}};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      const char32_t d = digits[r][c];
      const std::string name = std::string("Button") + static_cast<char>(d);
      KeyButton(name.c_str(), QString(QChar(static_cast<char16_t>(d))), d, kCol[c], kRow[r + 1]);
    }
    if (r == 0) KeyButton("ButtonSub", QStringLiteral("--"), U'-', kCol[3], kRow[1]);
    if (r == 1) KeyButton("ButtonAdd", QStringLiteral("+"), U'+', kCol[3], kRow[2]);
    if (r == 2) {
      buttonEq_ = AddButton("ButtonEq", QStringLiteral("="), kCol[3], kRow[3], 44, 2 * kKeyHeight + 4);
      buttonEq_->setDefault(true);
      connect(buttonEq_, &QPushButton::clicked, this, [this] { Key(U'='); });
    }
  }
  KeyButton("Button0", QStringLiteral("0"), U'0', kCol[0], kRow[4], 94);
  KeyButton("ButtonComma", QStringLiteral(","), CalculatorEngine::kDecimalSeparator, kCol[2], kRow[4]);
  buttonComma_ = findChild<QPushButton*>(QStringLiteral("ButtonComma"));

  auto* decLabel = new QLabel(QStringLiteral("Decimaler"), this);
  decLabel->setGeometry(8, 232, 64, 20);
  labDec_ = new QLabel(this);
  labDec_->setObjectName(QStringLiteral("labDec"));
  labDec_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  labDec_->setAlignment(Qt::AlignCenter);
  labDec_->setGeometry(74, 230, 22, 24);
  auto* up = new QToolButton(this);
  up->setObjectName(QStringLiteral("SpinUp"));
  up->setArrowType(Qt::UpArrow);
  up->setGeometry(98, 228, 18, 14);
  auto* down = new QToolButton(this);
  down->setObjectName(QStringLiteral("SpinDown"));
  down->setArrowType(Qt::DownArrow);
  down->setGeometry(98, 242, 18, 14);
  connect(up, &QToolButton::clicked, this, [this] {
    engine_.StepDecimals(1);
    Refresh();
  });
  connect(down, &QToolButton::clicked, this, [this] {
    engine_.StepDecimals(-1);
    Refresh();
  });
  memBtn_ = AddButton("MemBtn", QStringLiteral(">>"), kCol[3], 228, 44, 26);
  memBtn_->setToolTip(QStringLiteral("Hukommelse"));
  connect(memBtn_, &QPushButton::clicked, this, [this] { ToggleMemory(); });

  copyBtn_ = AddButton("CopyBtn", QStringLiteral("&Kopier"), 8, 264, 94, 28);
  connect(copyBtn_, &QPushButton::clicked, this, [this] { CopyDisplay(); });
  cancelBtn_ = AddButton("cancelBtn", QStringLiteral("&Luk"), 108, 264, 94, 28);
  connect(cancelBtn_, &QPushButton::clicked, this, [this] { CloseCalculator(); });

  panel1_ = new QFrame(this);
  panel1_->setObjectName(QStringLiteral("Panel1"));
  panel1_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel1_->setGeometry(216, 8, 190, 284);
  auto* memLabel = new QLabel(QStringLiteral("Memory"), panel1_);
  memLabel->setGeometry(8, 6, 174, 20);
  for (int k = 0; k < 3; ++k) {
    const int y = 32 + 40 * k;
    const QString n = QString::number(k + 1);
    auto* sto = new QPushButton(QStringLiteral("STO ") + n, panel1_);
    sto->setObjectName(QStringLiteral("Store%1Btn").arg(n));
    sto->setGeometry(8, y, 44, 26);
    auto* rcl = new QPushButton(QStringLiteral("RCL ") + n, panel1_);
    rcl->setObjectName(QStringLiteral("Rcl%1Btn").arg(n));
    rcl->setGeometry(56, y, 44, 26);
    labSto_[k] = new QLabel(panel1_);
    labSto_[k]->setObjectName(QStringLiteral("labSto%1").arg(n));
    labSto_[k]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    labSto_[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labSto_[k]->setGeometry(104, y, 78, 26);
    connect(sto, &QPushButton::clicked, this, [this, k] {
      engine_.Store(k + 1);
      Refresh();
      buttonEq_->setFocus();
    });
    connect(rcl, &QPushButton::clicked, this, [this, k] {
      engine_.Recall(k + 1);
      Refresh();
      buttonEq_->setFocus();
    });
  }
  auto* clearAll = new QPushButton(QStringLiteral("Nulstil alle"), panel1_);
  clearAll->setObjectName(QStringLiteral("Button17"));
  clearAll->setGeometry(8, 250, 174, 26);
  connect(clearAll, &QPushButton::clicked, this, [this] {
    engine_.ClearMemories();
    Refresh();
  });

  setFixedSize(kClientWidthWithMemory, kClientHeight);
  anchor1_ = new TAnchor(this);
  anchor1_->move(kAnchorLeft, 8);
  anchor1_->SetHidemode(HideModeType::hmRight);
  anchor1_->Loaded();

  // Keys typed anywhere on the form reach the calculator first, not the focused button.
  for (QPushButton* b : findChildren<QPushButton*>()) b->installEventFilter(this);
  buttonEq_->setFocus();
  Refresh();
}

QPushButton* TCalculator::AddButton(const char* name, const QString& caption, int x, int y, int w, int h) {
  auto* b = new QPushButton(caption, this);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(x, y, w, h);
  b->setAutoDefault(false);
  return b;
}

void TCalculator::KeyButton(const char* name, const QString& caption, char32_t key, int x, int y, int w) {
  QPushButton* b = AddButton(name, caption, x, y, w, kKeyHeight);
  connect(b, &QPushButton::clicked, this, [this, key] {
    buttonEq_->setFocus();
    Key(key);
  });
}

QString TCalculator::DisplayText() const { return resultLabel_->text(); }

void TCalculator::Refresh() {
  resultLabel_->setText(Q(engine_.Display()));
  labDec_->setText(QString::number(engine_.Decimals()));
  for (int k = 0; k < 3; ++k) labSto_[k]->setText(Q(engine_.MemoryText(k + 1)));
}

void TCalculator::Key(char32_t key) {
  engine_.Key(key);
  Refresh();
}

void TCalculator::SetDecimals(int decimals) {
  engine_.SetDecimals(decimals);
  Refresh();
}

void TCalculator::SetCopyButton(bool shown) {
  copyBtn_->setVisible(shown);
  // Without the copy button "&Luk" takes the whole row.
  cancelBtn_->setGeometry(shown ? 108 : 8, 264, shown ? 94 : 194, 28);
}

void TCalculator::SetMemoryButton(bool shown) { memBtn_->setVisible(shown); }

bool TCalculator::MemoryShown() const { return !anchor1_->Hiding(); }

void TCalculator::ToggleMemory() {
  if (memBtn_->text() == QLatin1String(">>")) {
    anchor1_->SetHidemode(HideModeType::hmNone);
    memBtn_->setText(QStringLiteral("<<"));
  } else {
    anchor1_->SetHidemode(HideModeType::hmRight);
    memBtn_->setText(QStringLiteral(">>"));
  }
  buttonEq_->setFocus();
}

void TCalculator::CopyDisplay() { QGuiApplication::clipboard()->setText(DisplayText()); }

void TCalculator::CloseCalculator() {
  engine_.Clear();
  Refresh();
  hide();
}

void TCalculator::showEvent(QShowEvent* event) {
  TfQDBaseDialog::showEvent(event);
  buttonComma_->setText(QString(QChar(static_cast<char16_t>(CalculatorEngine::kDecimalSeparator))));
}

void TCalculator::closeEvent(QCloseEvent* event) {
  engine_.Clear();
  Refresh();
  TfQDBaseDialog::closeEvent(event);
}

void TCalculator::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Backspace: Key(CalculatorEngine::kBackspace); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: Key(U'='); return;
    case Qt::Key_Escape: CloseCalculator(); return;
    default: break;
  }
  const QString text = event->text();
  if (text.size() == 1 && text.at(0).isPrint()) {
    Key(text.at(0).unicode());
    return;
  }
  TfQDBaseDialog::keyPressEvent(event);
}

bool TCalculator::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool navigation = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
                            key->key() == Qt::Key_Space || (key->modifiers() & Qt::AltModifier) != 0;
    if (!navigation) {
      keyPressEvent(key);
      return true;
    }
  }
  return TfQDBaseDialog::eventFilter(watched, event);
}

// ---- TCalcDlg

TCalcDlg::TCalcDlg(QWidget* owner) : QObject(owner), owner_(owner) {}

TCalcDlg::~TCalcDlg() {
  if (form_ && form_->parent() == nullptr) delete form_;
}

void TCalcDlg::SetCopyButton(bool shown) {
  copyButton_ = shown;
  if (form_) form_->SetCopyButton(shown);
}

void TCalcDlg::SetDecimals(int decimals) {
  CalculatorEngine::CheckDecimals(decimals);
  decimals_ = decimals;
  if (form_) form_->SetDecimals(decimals);
}

void TCalcDlg::SetHelpContext(int context) {
  helpContext_ = context;
  if (form_) form_->HelpContext = context;
}

void TCalcDlg::SetMemoryButton(bool shown) {
  memoryButton_ = shown;
  if (form_) form_->SetMemoryButton(shown);
}

void TCalcDlg::SetTitle(const QString& title) {
  title_ = title;
  if (form_) form_->setWindowTitle(title);
}

void TCalcDlg::Execute() {
  if (!form_) {
    form_ = new TCalculator(owner_);
    form_->SetDecimals(decimals_);
    form_->SetCopyButton(copyButton_);
    form_->SetMemoryButton(memoryButton_);
    form_->HelpContext = helpContext_;
    form_->setWindowTitle(title_);
  }
  form_->show();
  form_->raise();
  form_->activateWindow();
}

void TCalcDlg::CloseCalculator() {
  if (form_) form_->CloseCalculator();
}

}  // namespace quarel::ui
