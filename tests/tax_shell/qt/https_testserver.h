#pragma once
// A local HTTPS server for the tests of the online functions: 127.0.0.1 on a free port, with the tests'
// own certificate (tests/data/tls), answering each path with a canned status, headers and body.

#include <QByteArray>
#include <QSslServer>
#include <map>
#include <string>

namespace quarel::testing {

class HttpsTestServer : public QObject {
  Q_OBJECT

 public:
  struct Answer {
    int status = 200;
    QByteArray headers;  // further header lines, each ended by CR LF
    QByteArray body;
  };
  HttpsTestServer();
  // The address of path on this server.
  std::string Url(const std::string& path) const;
  void Serve(const QByteArray& path, Answer answer) { answers_[path] = std::move(answer); }
  // The paths asked for, in order.
  std::vector<QByteArray> requests;
  // The certificate the clients are to trust.
  static QList<QSslCertificate> Certificate();

 private:
  void Respond(QSslSocket* socket, QByteArray& buffer);
  QSslServer server_;
  std::map<QByteArray, Answer> answers_;
};

}  // namespace quarel::testing
