#include "update/childfetch.h"

#include "update/parentlink.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

using namespace std::chrono_literals;

namespace {
// argv[1] of the copy; its other arguments: URL, User-Agent, size limit in bytes, time limit in
// ms, and the pid of the application that started it.
const char modeArgument[] = "--calyra-fetch";
constexpr int childArguments = 7;
constexpr int parentPidArgument = 6;

// The outcome on the pipe: this tag, then whether it failed, the error text and the body.
const QByteArray outcomeTag = QByteArrayLiteral("calyra-fetch-1");
constexpr QDataStream::Version streamVersion = QDataStream::Qt_6_0;
// Room for the tag and an error text beside a body of the largest allowed size.
constexpr qint64 framingBytes = 64 * 1024;
// The copy applies the time limit itself; this much more lets it start and report.
constexpr std::chrono::milliseconds startAllowance = 10s;

QByteArray encode(const FetchResult &result)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(streamVersion);
    stream << outcomeTag << result.failed << result.error << result.body;
    return bytes;
}

std::optional<FetchResult> decode(const QByteArray &bytes)
{
    QDataStream stream(bytes);
    stream.setVersion(streamVersion);
    QByteArray tag;
    FetchResult result;
    stream >> tag >> result.failed >> result.error >> result.body;
    if (stream.status() != QDataStream::Ok || tag != outcomeTag || !stream.atEnd())
        return std::nullopt;
    return result;
}
} // namespace

FetchResult FetchResult::of(QNetworkReply *reply)
{
    if (reply->error() != QNetworkReply::NoError)
        return {true, DownloadGuard::errorString(reply), {}};
    return {false, {}, reply->readAll()};
}

QNetworkRequest documentRequest(const QString &url, const QString &userAgent)
{
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    return request;
}

ChildFetch::ChildFetch(const DownloadLimits &limits, QObject *parent)
    : QObject(parent), process(new QProcess(this)), watchdog(new QTimer(this)), limits(limits)
{
}

ChildFetch *ChildFetch::start(const QString &program, const QString &url, const QString &userAgent,
                              const DownloadLimits &limits, QObject *parent)
{
    auto *fetch = new ChildFetch(limits, parent);
    QProcess *process = fetch->process;
    process->setProgram(program);
    process->setArguments({QString::fromLatin1(modeArgument), url, userAgent, QString::number(limits.maximumBytes),
                           QString::number(limits.timeout.count()), QString::number(QCoreApplication::applicationPid())});
    process->setStandardInputFile(QProcess::nullDevice());
    // The network layer's own warnings (TLS, proxies) land where the application's would.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(process, &QProcess::readyReadStandardOutput, fetch, &ChildFetch::readOutput);
    connect(process, &QProcess::finished, fetch, &ChildFetch::onProcessFinished);
    connect(process, &QProcess::errorOccurred, fetch, [fetch](QProcess::ProcessError error) {
        // A crash is reported by finished as well; a failed start by this alone.
        if (error == QProcess::FailedToStart)
            fetch->report({true, fetch->process->errorString(), {}});
    });
    fetch->watchdog->setSingleShot(true);
    connect(fetch->watchdog, &QTimer::timeout, fetch, [fetch] { fetch->report({true, fetch->limits.timedOutError(), {}}); });
    // Started from the event loop: a start that fails at once must not report before the
    // caller has connected to finished.
    QMetaObject::invokeMethod(
        fetch,
        [fetch] {
            fetch->watchdog->start(fetch->limits.timeout + startAllowance);
            fetch->process->start(QIODevice::ReadOnly);
        },
        Qt::QueuedConnection);
    return fetch;
}

ChildFetch::~ChildFetch()
{
    // Only when the owner goes with a download under way. The copy is killed and let go: a
    // process stuck in the kernel can take long to end even so, and nothing here waits for it.
    if (process->state() != QProcess::NotRunning && QCoreApplication::instance()) {
        process->setParent(QCoreApplication::instance());
        connect(process, &QProcess::finished, process, &QObject::deleteLater);
        process->kill();
    }
}

void ChildFetch::readOutput()
{
    output += process->readAllStandardOutput();
    // The copy holds to the size limit; its pipe is held to it too.
    if (output.size() > limits.maximumBytes + framingBytes)
        report({true, limits.tooLargeError(), {}});
}

void ChildFetch::onProcessFinished()
{
    if (reported) {
        deleteLater();
        return;
    }
    readOutput();
    if (reported)
        return;
    if (const std::optional<FetchResult> result = decode(output);
        result && process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0) {
        report(*result);
        return;
    }
    report({true,
            process->exitStatus() == QProcess::CrashExit
                ? process->errorString()
                : QStringLiteral("The download ended without an answer (exit code %1)").arg(process->exitCode()),
            {}});
}

void ChildFetch::report(const FetchResult &result)
{
    if (reported)
        return;
    reported = true;
    watchdog->stop();
    Q_EMIT finished(result);
    // A copy still running is ended first; it is let go once it has ended, without waiting for it.
    if (process->state() == QProcess::NotRunning)
        deleteLater();
    else
        process->kill();
}

bool ChildFetch::isChild(int argc, char *argv[])
{
    return argc == childArguments && std::strcmp(argv[1], modeArgument) == 0;
}

int ChildFetch::runChild(int argc, char *argv[])
{
    // A copy left behind by a killed application would hold its network stack until its time
    // limit: it ends with the application, which must still be the one that started it.
    if (argc != childArguments || !endWithParent(std::strtoll(argv[parentPidArgument], nullptr, 10)))
        return 1;
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != childArguments || arguments.at(1) != QLatin1String(modeArgument))
        return 2;
    const DownloadLimits limits{arguments.at(4).toLongLong(), std::chrono::milliseconds(arguments.at(5).toLongLong())};

    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(documentRequest(arguments.at(2), arguments.at(3)));
    DownloadGuard::watch(reply, limits);
    int status = 1;
    QObject::connect(reply, &QNetworkReply::finished, &app, [reply, &status] {
        QFile out;
        if (out.open(stdout, QIODevice::WriteOnly) && out.write(encode(FetchResult::of(reply))) >= 0 && out.flush())
            status = 0;
        QCoreApplication::exit(status);
    });
    app.exec();
    return status;
}
