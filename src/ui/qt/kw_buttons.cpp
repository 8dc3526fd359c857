#include "ui/qt/kw_buttons.h"

#include <algorithm>

#include "platform/user_interaction.h"

namespace quarel::ui {

namespace {
bool g_udenBilleder = false;
}  // namespace

void SetBtnGlyphsOff() { g_udenBilleder = true; }
bool BtnGlyphsOff() { return g_udenBilleder; }

TKWBtn::TKWBtn(const QString &text, QWidget *parent) : QPushButton(text, parent) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize TKWBtn::sizeHint() const {
  // A caption wider than the button would be cut off; the button grows for it
  // instead.
  const int tekst = fontMetrics().horizontalAdvance(text().remove(QLatin1Char('&'))) + 16;
  return {std::max(75, tekst), 25};
}

TKWHelpBtn::TKWHelpBtn(QWidget *parent, int emne) : TKWBtn(QString::fromUtf8("&Hjælp"), parent), Emne(emne) {
  setObjectName(QStringLiteral("bnxHelp"));
  connect(this, &QPushButton::clicked, this, [this] {
    int topic = Emne;
    for (const QWidget *w = this; topic == 0 && w != nullptr; w = w->parentWidget())
      topic = w->property("helpContext").toInt();
    if (topic != 0) platform::userInteraction().showHelp(topic);
  });
}

}  // namespace quarel::ui
