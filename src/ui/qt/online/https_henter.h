#pragma once
// Downloads over HTTPS only: the server's certificate is checked, a redirect is followed only to another
// https address, and a request that stalls ends after its time-out. Only a final status 200 is a
// document; anything else is a failure with its reason.

#include <QList>
#include <QNetworkAccessManager>
#include <QSslCertificate>
#include <functional>
#include <string>

namespace quarel::ui {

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

}  // namespace quarel::ui
