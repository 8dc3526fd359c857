#pragma once
// Downloads over HTTPS only: the server's certificate is checked, a redirect is followed only to another
// https address, and a request that stalls ends after its time-out. Only a final status 200 is a
// document; anything else is a failure with its reason.

#include <QList>
#include <QNetworkAccessManager>
#include <QSslCertificate>
#include <functional>
#include <string>

#include "tax_shell/versionskontrol.h"

namespace quarel::tax_shell {

class HttpsHenter : public QObject {
  Q_OBJECT

 public:
  using Svar = std::function<void(bool ok, const std::string& tekstEllerFejl)>;
  explicit HttpsHenter(QObject* parent = nullptr);
  // Starts the download; svar is called once, in the event loop, with the body or the failure's text.
  void Start(const std::string& adresse, Svar svar);
  int TidsgraenseMs = 20'000;

  // Certificates trusted beside the system's (the tests' own server).
  static void SaetEkstraCertifikater(const QList<QSslCertificate>& certifikater);

 private:
  QNetworkAccessManager net_;
};

// The synchronous form for the checks that the user asked for: the event loop runs meanwhile.
class HttpsHentning : public Hentning {
 public:
  std::string Hent(const std::string& adresse) override;
};

}  // namespace quarel::tax_shell
