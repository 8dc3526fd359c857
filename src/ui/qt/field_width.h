#pragma once
// Entry fields as wide as what they take, in the font the screen shows: a field sized in pixels for
// another font cuts its longest text.

class QLineEdit;
class QString;

namespace quarel::ui {

// The width of the field for the text (its digits and literals, "000000-0000"), with its frame and
// margins.
int FieldWidthFor(const QLineEdit& field, const QString& widest);
// The width for chars characters of ordinary text.
int FieldWidthForChars(const QLineEdit& field, int chars);
// The field is at least that wide.
void FitFieldToText(QLineEdit& field, const QString& widest);
void FitFieldToChars(QLineEdit& field, int chars);

}  // namespace quarel::ui
