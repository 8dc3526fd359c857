#pragma once
// The push buttons on the forms of every program: 75 x 25 on an ordinary screen
// (wider only for a caption that would not fit), and the help button that shows
// the topic of the nearest control up the parent chain that has one. The glyphs
// of the bitmap buttons can be switched off for the whole program.

#include <QPushButton>

namespace quarel::ui {

class TKWBtn : public QPushButton {
  Q_OBJECT

 public:
  explicit TKWBtn(const QString &text, QWidget *parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }
};

// "&Hjælp": a click shows the help topic (0: the nearest one up the parent
// chain).
class TKWHelpBtn : public TKWBtn {
  Q_OBJECT

 public:
  explicit TKWHelpBtn(QWidget *parent = nullptr, int emne = 0);
  int Emne = 0;
};

// The program's bitmap buttons show text only from now on.
void SetBtnGlyphsOff();
bool BtnGlyphsOff();

}  // namespace quarel::ui
