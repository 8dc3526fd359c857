#include "ui/qt/field_width.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace quarel::ui {
namespace {

int WithFrame(const QLineEdit& field, int textWidth) {
  QStyleOptionFrame option;
  option.initFrom(&field);
  option.lineWidth = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field) : 0;
  const QMargins margins = field.textMargins();
  // The line edit's own text margin (2 on each side) and a place for the cursor.
  const QSize size(textWidth + margins.left() + margins.right() + 2 * 2 + 2, field.fontMetrics().height());
  return field.style()->sizeFromContents(QStyle::CT_LineEdit, &option, size, &field).width();
}

}  // namespace

int FieldWidthFor(const QLineEdit& field, const QString& widest) {
  return WithFrame(field, field.fontMetrics().horizontalAdvance(widest));
}

int FieldWidthForChars(const QLineEdit& field, int chars) {
  return WithFrame(field, field.fontMetrics().averageCharWidth() * std::max(chars, 1));
}

void FitFieldToText(QLineEdit& field, const QString& widest) {
  const int width = FieldWidthFor(field, widest);
  if (field.minimumWidth() == field.maximumWidth() && field.minimumWidth() > 0)
    field.setFixedWidth(std::max(width, field.minimumWidth()));
  else
    field.setMinimumWidth(std::max(width, field.minimumWidth()));
}

void FitFieldToChars(QLineEdit& field, int chars) {
  field.setMinimumWidth(std::max(FieldWidthForChars(field, chars), field.minimumWidth()));
}

}  // namespace quarel::ui
