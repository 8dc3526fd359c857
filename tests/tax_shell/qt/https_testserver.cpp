/*
 * Accepts TLS connections on a free loopback port, gathers the bytes of a request until its header
 * is complete, records the path and writes the canned answer for it. The work is done in slots, so
 * the server's thread must run an event loop while a client waits. Each connection gets one answer
 * and is then closed.
 */
#include "https_testserver.h"

#include <QFile>
#include <QSslKey>
#include <QSslSocket>
#include <cstdlib>

namespace quarel::testing {
namespace {

QByteArray ReadTlsFile(const char* name) {
  QFile file(QString::fromUtf8(std::getenv("QUAREL_TEST_DATA")) + "/tls/" + name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

}  // namespace

QList<QSslCertificate> HttpsTestServer::Certificate() { return {QSslCertificate(ReadTlsFile("localhost.crt"))}; }

HttpsTestServer::HttpsTestServer() {
  QSslConfiguration config = QSslConfiguration::defaultConfiguration();
  config.setLocalCertificate(Certificate().front());
  config.setPrivateKey(QSslKey(ReadTlsFile("localhost.key"), QSsl::Rsa));
  server_.setSslConfiguration(config);
  connect(&server_, &QTcpServer::pendingConnectionAvailable, this, [this] {
    // One signal may stand for several waiting connections, hence the loop.
    while (server_.hasPendingConnections()) {
      auto* socket = qobject_cast<QSslSocket*>(server_.nextPendingConnection());
      if (socket == nullptr) continue;
      // A request may arrive in pieces, so each socket collects into its own buffer, which is
      // freed with the socket.
      auto* buffer = new QByteArray;
      connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
      connect(socket, &QSslSocket::readyRead, this, [this, socket, buffer] {
        buffer->append(socket->readAll());
        Respond(socket, *buffer);
      });
      connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
      // Bytes that came before readyRead was connected may raise no new signal. They are taken
      // here, or the client could wait without an answer.
      if (socket->bytesAvailable() > 0) {
        buffer->append(socket->readAll());
        Respond(socket, *buffer);
      }
    }
  });
  server_.listen(QHostAddress::LocalHost, 0);
}

std::string HttpsTestServer::Url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
}

void HttpsTestServer::Respond(QSslSocket* socket, QByteArray& buffer) {
  if (!buffer.contains("\r\n\r\n")) return;
  const QList<QByteArray> first = buffer.left(buffer.indexOf("\r\n")).split(' ');
  const QByteArray path = first.size() > 1 ? first[1] : QByteArray();
  // Emptied so that later bytes do not answer the same request again; first holds its own copies.
  buffer.clear();
  requests.push_back(path);
  const auto it = answers_.find(path);
  const Answer answer = it != answers_.end() ? it->second : Answer{404, {}, "Not found"};
  // answer.headers brings its own line ends, so the CR LF after it forms the blank line that ends
  // the header.
  QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.status) + " Svar\r\nContent-Length: " +
                        QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n" + answer.headers + "\r\n" +
                        answer.body;
  socket->write(response);
  socket->disconnectFromHost();
}

}  // namespace quarel::testing
