/*
 * Fetches one document per Start call and hands the body or a failure text to the callback. Start
 * builds the request and connects two handlers to the reply: one decides on each redirect, the
 * other turns the finished reply into a single result. The two share a string in which the first
 * leaves its reason for a refusal.
 */
#include "ui/qt/online/https_henter.h"

#include <QCoreApplication>

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QUrl>

namespace quarel::ui {
namespace {

// One list for the whole process, created at first use; Start reads it anew for each request.
QList<QSslCertificate>& EkstraCertifikater() {
  static QList<QSslCertificate> certifikater;
  return certifikater;
}

}  // namespace

HttpsHenter::HttpsHenter(QObject* parent) : QObject(parent) {}

void HttpsHenter::SaetEkstraCertifikater(const QList<QSslCertificate>& certifikater) {
  EkstraCertifikater() = certifikater;
}

void HttpsHenter::Start(const std::string& adresse, Svar svar) {
  const QUrl url(QString::fromStdString(adresse));
  if (!url.isValid() || url.scheme() != QStringLiteral("https")) {
    svar(false, "Cannot open URL " + adresse + " (kun https-adresser kan bruges)");
    return;
  }
  QNetworkRequest request(url);
  // Under this policy the reply waits at a redirect until redirectAllowed is emitted, which the
  // handler below does for https targets only.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  // Counts the time without any transfer, so a slow download that keeps moving is not cut off.
  request.setTransferTimeout(TidsgraenseMs);
  const QString agent = QCoreApplication::applicationName();
  request.setHeader(QNetworkRequest::UserAgentHeader, agent.isEmpty() ? QStringLiteral("Quarel") : agent);
  QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
  ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
  if (!EkstraCertifikater().isEmpty()) ssl.addCaCertificates(EkstraCertifikater());
  request.setSslConfiguration(ssl);

  QNetworkReply* reply = net_.get(request);
  auto fejl = std::make_shared<std::string>();
  connect(reply, &QNetworkReply::redirected, reply, [reply, fejl](const QUrl& til) {
    if (til.scheme() == QStringLiteral("https")) {
      emit reply->redirectAllowed();
    } else {
      *fejl = "Omdirigering til en adresse uden https afvist: " + til.toString().toStdString();
      // abort makes the reply emit finished, so the handler below delivers the reason just stored.
      reply->abort();
    }
  });
  connect(reply, &QNetworkReply::finished, this, [reply, fejl, adresse, svar = std::move(svar)] {
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // The order matters: an aborted redirect also has an error set, and a 404 counts as an error
    // in Qt too, so the more precise text is chosen first. The error test then catches a missing
    // answer and a transfer broken off after status 200.
    if (!fejl->empty()) {
      svar(false, *fejl);
    } else if (status.isValid() && status.toInt() != 200) {
      svar(false, "HTTP server returned error " + std::to_string(status.toInt()));
    } else if (reply->error() != QNetworkReply::NoError || !status.isValid()) {
      svar(false, "Cannot open URL " + adresse + " (" + reply->errorString().toStdString() + ")");
    } else {
      const QByteArray body = reply->readAll();
      svar(true, std::string(body.constData(), static_cast<std::size_t>(body.size())));
    }
  });
}

}  // namespace quarel::ui
