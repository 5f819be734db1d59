/*
 * Serves canned HTTP responses to tests on the loopback interface. Each accepted socket's bytes
 * gather in a per-socket buffer until the blank line that ends the headers. The request line and
 * headers are then parsed and recorded, and the request is either answered at once or parked in
 * held while holding is on. answer takes a queued one-time response first, then the lasting one,
 * then a 404. It writes the status line, headers and body, and then closes, stalls or keeps
 * resending according to the response's delivery.
 */
#include "doubles/cannedhttpserver.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <utility>

namespace {
// Used only when the response gives no reason phrase; unlisted statuses get the word "Status".
QByteArray reasonFor(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}
} // namespace

CannedHttpServer::CannedHttpServer(QObject *parent) : QTcpServer(parent)
{
    connect(this, &QTcpServer::newConnection, this, &CannedHttpServer::onNewConnection);
    // Port 0 lets the system pick a free port; if listening fails, the test process aborts.
    if (!listen(QHostAddress::LocalHost, 0))
        qFatal("CannedHttpServer: cannot listen: %s", qPrintable(errorString()));
}

CannedHttpServer::~CannedHttpServer() = default;

QString CannedHttpServer::url(const QString &path) const
{
    // The path is appended as is, so it must begin with "/".
    return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
}

void CannedHttpServer::setResponse(const QByteArray &path, const Response &response)
{
    responses.insert(path, response);
}

void CannedHttpServer::queueResponse(const QByteArray &path, const Response &response)
{
    // Appended at the back; answer takes them from the front, so they are used in the order
    // queued.
    queued[path].append(response);
}

void CannedHttpServer::setHolding(bool holding)
{
    // Turning holding on affects only later requests; turning it off answers everything already
    // held.
    this->holding = holding;
    if (!holding)
        releaseHeld();
}

void CannedHttpServer::releaseHeld()
{
    // held is emptied before any answer, because answering can disconnect a socket, and the
    // disconnected handler removes entries from held.
    const auto waiting = std::exchange(held, {});
    for (const auto &[socket, path] : waiting)
        answer(socket, path);
}

void CannedHttpServer::releaseOldestHeld()
{
    if (held.isEmpty())
        return;
    // Taken off the list before answering, for the same reason.
    const auto [socket, path] = held.takeFirst();
    answer(socket, path);
}

void CannedHttpServer::onNewConnection()
{
    // Drains every pending connection, since one signal can stand for several.
    while (QTcpSocket *socket = nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            buffers.remove(socket);
            held.removeIf([socket](const auto &entry) { return entry.first == socket; });
            // deleteLater, because the socket is still emitting the signal being handled.
            socket->deleteLater();
        });
    }
}

void CannedHttpServer::readRequest(QTcpSocket *socket)
{
    // Requests can arrive over several reads, so bytes gather until the headers are complete.
    QByteArray &buffer = buffers[socket];
    buffer += socket->readAll();
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;

    const QList<QByteArray> lines = buffer.left(end).split('\n');
    // Any bytes after the headers are dropped with the rest of the buffer.
    buffer.clear();
    // For example, "GET /a HTTP/1.1" gives method GET and path /a; value() yields an empty part
    // for a short line.
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    Request request;
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines.at(i).indexOf(':');
        // Lines without a name before the colon are skipped.
        if (colon > 0)
            request.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    received.append(request);

    if (holding)
        held.append({socket, request.path});
    else
        answer(socket, request.path);
    // Emitted after the request is recorded and answered or held, so a test woken by it sees both.
    Q_EMIT requestReceived();
}

void CannedHttpServer::answer(QTcpSocket *socket, const QByteArray &path)
{
    Response response;
    // Reading queued[path] also inserts an empty list for a path never queued, which leaves it on
    // the lasting response.
    if (QList<Response> &once = queued[path]; !once.isEmpty())
        response = once.takeFirst();
    else if (responses.contains(path))
        response = responses.value(path);
    else
        response = {404, "not found", "text/plain", {}};

    using Delivery = Response::Delivery;
    const QByteArray reason = response.reason.isEmpty() ? reasonFor(response.status) : response.reason;
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason + "\r\n";
    reply += "Content-Type: " + response.contentType + "\r\n";
    // An explicit length is sent even when it differs from the body's size.
    if (response.contentLength >= 0)
        reply += "Content-Length: " + QByteArray::number(response.contentLength) + "\r\n";
    else if (response.delivery != Delivery::Endless)
        reply += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    reply += response.extraHeaders;
    // Every reply closes the connection, one request per connection.
    reply += "Connection: close\r\n\r\n";
    reply += response.body;
    socket->write(reply);
    switch (response.delivery) {
    case Delivery::Complete:
        socket->disconnectFromHost();
        break;
    case Delivery::Stalled:
        break;
    case Delivery::Endless:
        keepSending(socket, response.body);
        break;
    }
}

void CannedHttpServer::keepSending(QTcpSocket *socket, const QByteArray &chunk)
{
    // One more chunk whenever the last has left, so the server itself holds little.
    connect(socket, &QTcpSocket::bytesWritten, socket, [socket, chunk] {
        if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() == 0)
            socket->write(chunk);
    });
}
