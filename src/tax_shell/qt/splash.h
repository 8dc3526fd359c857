#pragma once
// The splash window of the tax module (TAlphaSplashForm): the program's picture, a 631 x 631 PNG with
// transparent parts, centred on the screen above every window, faded in. It closes at the first key
// press or when another window of the program becomes active, and frees itself; it can be dragged
// from anywhere.

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QTimer;

namespace quarel::tax_shell {

class TAlphaSplashForm : public QWidget {
  Q_OBJECT

 public:
  enum Effekt : unsigned { FadeIn = 1, FadeOut = 2 };

  explicit TAlphaSplashForm(const QString& billedfil = {});
  ~TAlphaSplashForm() override;

  unsigned Effekter = FadeIn;
  // Shows the window; a picture that cannot be read closes it at once.
  void Vis();
  const QImage& Billede() const { return billede_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FadeInTrin();
  QString fil_;
  QImage billede_;
  QTimer* fade_;
  double alpha_ = 0;
  QPoint trukket_;
};

// Shows the splash of the program (the picture of the resources); it is freed when it closes.
QPointer<TAlphaSplashForm> VisSplash();

// The program's pictures are in the library's resources.
void InitGrafik();
// The splash picture among them, which the about box shows too.
inline constexpr const char* kSplashBillede = ":/quarel/splash.png";

}  // namespace quarel::tax_shell
