#pragma once

#include "update/downloadlimits.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QNetworkReply;
class QNetworkRequest;
class QProcess;
class QTimer;

// What one download brought: its body, or why it failed.
struct FetchResult
{
    bool failed = false;
    QString error;
    QByteArray body;

    // From a finished reply: the guard's reason or the network layer's when it failed.
    static FetchResult of(QNetworkReply *reply);
};

// A GET for the document, always answered by the server and never by a cache.
QNetworkRequest documentRequest(const QString &url, const QString &userAgent);

// One download run by a short-lived copy of this program, so the network and TLS stack it
// loads (libraries, the proxy lookup's thread, kept-alive connections) ends with it instead
// of staying for the life of a resident application. The copy applies the same limits,
// redirect rules and error texts as a download in the process, and hands the outcome back
// over a pipe. Reports exactly once through finished, then deletes itself later.
class ChildFetch final : public QObject
{
    Q_OBJECT

public:
    // program: an executable whose main() hands over to runChild when isChild says so.
    static ChildFetch *start(const QString &program, const QString &url, const QString &userAgent,
                             const DownloadLimits &limits, QObject *parent);
    ~ChildFetch() override;

    // Whether the program was started as such a copy.
    static bool isChild(int argc, char *argv[]);
    // The copy's whole life: downloads, writes the outcome to standard output, returns the exit code.
    static int runChild(int argc, char *argv[]);

Q_SIGNALS:
    void finished(const FetchResult &result);

private:
    ChildFetch(const DownloadLimits &limits, QObject *parent);
    void readOutput();
    void onProcessFinished();
    void report(const FetchResult &result);

    QProcess *process = nullptr;
    QTimer *watchdog = nullptr;
    DownloadLimits limits;
    QByteArray output;
    bool reported = false;

    Q_DISABLE_COPY_MOVE(ChildFetch)
};
