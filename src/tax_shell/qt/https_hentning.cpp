#include "tax_shell/qt/https_hentning.h"

#include <QEventLoop>

#include "base/exceptions.h"

namespace quarel::tax_shell {

std::string HttpsHentning::Hent(const std::string& adresse) {
  HttpsHenter henter;
  QEventLoop loop;
  bool ok = false;
  bool faerdig = false;
  std::string resultat;
  henter.Start(adresse, [&](bool lykkedes, const std::string& tekst) {
    ok = lykkedes;
    resultat = tekst;
    faerdig = true;
    loop.quit();
  });
  if (!faerdig) loop.exec();
  if (!ok) throw base::Exception(resultat);
  return resultat;
}

}  // namespace quarel::tax_shell
