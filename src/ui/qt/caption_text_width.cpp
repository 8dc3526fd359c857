#include "ui/qt/caption_text_width.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

#include "ui/qt/qt_text.h"

namespace quarel::ui {

int CaptionTextWidth(const std::string& text) {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return 0;
  const QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  return QFontMetrics(font).horizontalAdvance(Q(text));
}

}  // namespace quarel::ui
