#include "tax_shell/qt/knapper.h"

#include <QPushButton>

#include "platform/user_interaction.h"

namespace quarel::tax_shell {

QPushButton* Knap(QWidget* ejer, const char* navn, const QString& tekst) {
  auto* k = new QPushButton(tekst, ejer);
  k->setObjectName(QString::fromLatin1(navn));
  return k;
}

QPushButton* HjaelpKnap(QWidget* ejer, int emne, const char* navn) {
  QPushButton* k = Knap(ejer, navn, QString::fromUtf8("&Hjælp"));
  QObject::connect(k, &QPushButton::clicked, ejer, [emne] { platform::userInteraction().showHelp(emne); });
  return k;
}

}  // namespace quarel::tax_shell
