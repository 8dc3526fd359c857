#include "ui/qt/qt_text.h"

#include "platform/user_interaction.h"

namespace quarel::ui {

QString BoxText(const std::string& text) { return Q(platform::withPlainLineEnds(text)); }

QColor ToQColor(TColor color, const QPalette& palette) {
  if ((color & clSystemColor) != 0) {
    switch (color) {
      case clWindow: return palette.color(QPalette::Base);
      case clWindowText: return palette.color(QPalette::Text);
      case clBtnFace: return palette.color(QPalette::Button);
      case clBtnText: return palette.color(QPalette::ButtonText);
      default: return palette.color(QPalette::Text);
    }
  }
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

}  // namespace quarel::ui
