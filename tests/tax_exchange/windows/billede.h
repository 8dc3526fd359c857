#pragma once
// With QUAREL_SKAERMBILLEDER set to a folder, a window of the tests is saved there as a picture to look at.

#include <QCoreApplication>
#include <QWidget>
#include <cstdlib>

namespace quarel::tax_exchange {

inline void Billede(QWidget& w, const char* navn) {
  const char* mappe = std::getenv("QUAREL_SKAERMBILLEDER");
  if (mappe == nullptr) return;
  w.show();
  QCoreApplication::processEvents();
  w.grab().save(QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(mappe), QString::fromLatin1(navn)));
}

}  // namespace quarel::tax_exchange
