#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QTcpServer>

#include <utility>

class QTcpSocket;

// A one-request-per-connection HTTP server on 127.0.0.1 and a free port, answering GETs with
// canned responses and recording what each request said.
class CannedHttpServer final : public QTcpServer
{
    Q_OBJECT

public:
    struct Response
    {
        Response(int status = 200, QByteArray body = {}, QByteArray contentType = "application/json",
                 QByteArray reason = {})
            : status(status), body(std::move(body)), contentType(std::move(contentType)), reason(std::move(reason))
        {
        }

        int status = 200;
        QByteArray body;
        QByteArray contentType;
        // The status line's reason phrase; empty: the usual one for the status.
        QByteArray reason;
        // How the body goes out: all at once; the body then nothing more, the connection left
        // open (a stalled server); or the body over and over until the client hangs up.
        enum class Delivery { Complete, Stalled, Endless };
        Delivery delivery = Delivery::Complete;
        // The announced Content-Length; -1: the body's size (none for an endless body).
        qint64 contentLength = -1;
        // More header lines, each ending in \r\n.
        QByteArray extraHeaders;
    };

    struct Request
    {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers; // names in lower case

        QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
    };

    explicit CannedHttpServer(QObject *parent = nullptr);
    ~CannedHttpServer() override;

    // The absolute URL of a path on this server.
    QString url(const QString &path) const;

    // Answers every request for the path with the response until replaced; unknown paths get 404.
    void setResponse(const QByteArray &path, const Response &response);
    // A response used once, before the lasting one; several are used in the order given.
    void queueResponse(const QByteArray &path, const Response &response);

    // While holding, requests are recorded but stay unanswered until releaseHeld().
    void setHolding(bool holding);
    void releaseHeld();
    // Answers the request held longest, leaving the others held.
    void releaseOldestHeld();
    int heldCount() const { return held.size(); }

    QList<Request> requests() const { return received; }
    void clearRequests() { received.clear(); }

Q_SIGNALS:
    void requestReceived();

private:
    void onNewConnection();
    void readRequest(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const QByteArray &path);
    void keepSending(QTcpSocket *socket, const QByteArray &chunk);

    QHash<QByteArray, Response> responses;
    QHash<QByteArray, QList<Response>> queued;
    QHash<QTcpSocket *, QByteArray> buffers;
    QList<QPair<QTcpSocket *, QByteArray>> held;
    QList<Request> received;
    bool holding = false;

    Q_DISABLE_COPY_MOVE(CannedHttpServer)
};
