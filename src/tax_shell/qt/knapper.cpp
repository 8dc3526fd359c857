#include "tax_shell/qt/knapper.h"

#include <QPushButton>

#include "platform/user_interaction.h"
#include "ui/qt/kw_buttons.h"

namespace quarel::tax_shell {

QPushButton *Knap(QWidget *ejer, const char *navn, const QString &tekst) {
  auto *k = new ui::TKWBtn(tekst, ejer);
  k->setObjectName(QString::fromLatin1(navn));
  return k;
}

QPushButton *HjaelpKnap(QWidget *ejer, int emne, const char *navn) {
  auto *k = new ui::TKWHelpBtn(ejer, emne);
  k->setObjectName(QString::fromLatin1(navn));
  return k;
}

}  // namespace quarel::tax_shell
