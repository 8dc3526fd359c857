/*
 * Shows a frameless picture window that fades in above the other windows and frees itself when it
 * closes. VisSplash makes the window; Vis loads the picture, sizes and centres the window and
 * starts the timer, whose ticks run FadeInTrin until the window is opaque. A failed load, a key
 * press and another window's activation end in close, and closeEvent then stops the timer and
 * drops the picture.
 */
#include "tax_shell/qt/splash.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

static void InitGrafikRessource() { Q_INIT_RESOURCE(grafik); }

namespace quarel::tax_shell {

void InitGrafik() {
  // The static makes the registration run once, however many windows call this. The helper stands
  // outside the namespace because Q_INIT_RESOURCE cannot be used inside one.
  static const bool gjort = (InitGrafikRessource(), true);
  static_cast<void>(gjort);
}

TAlphaSplashForm::TAlphaSplashForm(const QString& billedfil)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      fil_(billedfil),
      fade_(new QTimer(this)) {
  InitGrafik();
  setObjectName(QStringLiteral("AlphaSplashForm"));
  setWindowTitle(QStringLiteral("Splash!"));
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_DeleteOnClose);
  fade_->setInterval(15);
  connect(fade_, &QTimer::timeout, this, [this] { FadeInTrin(); });
  // Another window of the program that becomes active ends the splash.
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) {
    // A null window, as when the focus leaves the program, keeps the splash open.
    if (w != nullptr && w != windowHandle()) close();
  });
}

TAlphaSplashForm::~TAlphaSplashForm() = default;

void TAlphaSplashForm::Vis() {
  const QString kilde = !fil_.isEmpty() && QFile::exists(fil_) ? fil_ : QString::fromLatin1(kSplashBillede);
  if (!billede_.load(kilde) || billede_.isNull()) {
    close();
    return;
  }
  // Drawn premultiplied, so the edges of transparent parts show no fringe.
  billede_ = billede_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  setFixedSize(billede_.size());
  if (const QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect r = s->availableGeometry();
    move(r.center() - QPoint(width() / 2, height() / 2));
  }
  alpha_ = (Effekter & FadeIn) != 0 ? 0.0 : 1.0;
  setWindowOpacity(alpha_);
  show();
  raise();
  if ((Effekter & FadeIn) != 0) fade_->start();
  repaint();
}

void TAlphaSplashForm::FadeInTrin() {
  // The steps of the original's 0..255: (255 - a) div 32 + 1.
  const int a = static_cast<int>(alpha_ * 255.0 + 0.5);
  // The steps shrink as the window grows opaque: 0 goes to 8, 8 to 16, and 254 to 255. The added 1
  // keeps the last steps above zero, so the fade reaches 255 and the timer stops.
  const int naeste = std::min(255, a + (255 - a) / 32 + 1);
  alpha_ = naeste / 255.0;
  setWindowOpacity(alpha_);
  if (naeste >= 255) fade_->stop();
}

void TAlphaSplashForm::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.fillRect(rect(), Qt::transparent);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.drawImage(0, 0, billede_);
}

void TAlphaSplashForm::keyPressEvent(QKeyEvent*) { close(); }

void TAlphaSplashForm::mousePressEvent(QMouseEvent* event) { trukket_ = event->globalPosition().toPoint() - pos(); }

void TAlphaSplashForm::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) move(event->globalPosition().toPoint() - trukket_);
}

void TAlphaSplashForm::closeEvent(QCloseEvent* event) {
  fade_->stop();
  billede_ = QImage();
  QWidget::closeEvent(event);
}

QPointer<TAlphaSplashForm> VisSplash() {
  auto* splash = new TAlphaSplashForm();
  splash->Effekter = TAlphaSplashForm::FadeIn;
  // Becomes null once the window is freed, so a caller must test it before each use.
  QPointer<TAlphaSplashForm> vist(splash);
  splash->Vis();
  return vist;
}

}  // namespace quarel::tax_shell
