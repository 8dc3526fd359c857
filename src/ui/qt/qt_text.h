#pragma once
// Text and colour conversions between the suite's logic (UTF-8 std::string, $00BBGGRR colours) and Qt.

#include <QColor>
#include <QPalette>
#include <QString>
#include <string>

#include "ui/core/grid_model.h"

namespace quarel::ui {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline std::string S(const QString& s) { return s.toStdString(); }

// A message text for a Qt box: the Windows line breaks of the texts become plain ones.
QString BoxText(const std::string& text);

// A form colour in Qt; a system colour is taken from the palette.
QColor ToQColor(TColor color, const QPalette& palette);

}  // namespace quarel::ui
