#pragma once

#include "doubles/fakemediakeyinjector.h"
#include "doubles/fakephoneplayer.h"
#include "doubles/fakesinkplatform.h"
#include "sink/bluetootha2dpsink.h"
#include "support/logcapture.h"

#include <QObject>
#include <QStringList>
#include <QThread>

#include <memory>

// Records every signal of one engine, in emission order, as "name" or "name(arg, arg)".
// Connected directly, so an emission on any thread but the engine's shows up as a
// "wrong thread" entry instead of being quietly carried over by Qt.
class SinkSignalLog final : public QObject
{
public:
    explicit SinkSignalLog(BluetoothA2DPSink *sink)
    {
        const auto record = [this](const QString &entry) {
            entries << (QThread::currentThread() == thread() ? entry : QStringLiteral("wrong thread: ") + entry);
        };
        const auto direct = Qt::DirectConnection;
        connect(sink, &BluetoothA2DPSink::deviceDiscovered, this,
                [record](const QString &id, const QString &name) {
                    record(QStringLiteral("deviceDiscovered(%1, %2)").arg(id, name));
                },
                direct);
        connect(sink, &BluetoothA2DPSink::discoveryCompleted, this,
                [record] { record(QStringLiteral("discoveryCompleted")); }, direct);
        connect(sink, &BluetoothA2DPSink::sinkEnabled, this, [record] { record(QStringLiteral("sinkEnabled")); },
                direct);
        connect(sink, &BluetoothA2DPSink::connectionOpened, this,
                [record] { record(QStringLiteral("connectionOpened")); }, direct);
        // A release reads plainly; a close the platform reported says why.
        connect(sink, &BluetoothA2DPSink::connectionClosed, this,
                [record](SinkClose reason) {
                    switch (reason) {
                    case SinkClose::Released:
                        record(QStringLiteral("connectionClosed"));
                        break;
                    case SinkClose::StreamEnded:
                        record(QStringLiteral("connectionClosed(stream ended)"));
                        break;
                    case SinkClose::LinkLost:
                        record(QStringLiteral("connectionClosed(link lost)"));
                        break;
                    }
                },
                direct);
        // What the failure says beyond the text follows it, when it says anything: its kind
        // (unless a plain failure) and the platform's own reason.
        connect(sink, &BluetoothA2DPSink::connectionError, this,
                [record](const QString &error, const SinkFailure &failure) {
                    QStringList said;
                    if (failure.kind != SinkFailure::Kind::Failed)
                        said << kindText(failure.kind);
                    if (!failure.reason.isEmpty())
                        said << QStringLiteral("reason ") + failure.reason;
                    record(QStringLiteral("connectionError(%1)")
                               .arg(said.isEmpty() ? error : error + QStringLiteral("; ") + said.join(QStringLiteral(", "))));
                },
                direct);
        connect(sink, &BluetoothA2DPSink::stateChanged, this,
                [record](const QString &state) { record(QStringLiteral("stateChanged(%1)").arg(state)); }, direct);
        connect(sink, &BluetoothA2DPSink::deviceStreamOpened, this,
                [record](const QString &id, const QString &name) {
                    record(QStringLiteral("deviceStreamOpened(%1, %2)").arg(id, name));
                },
                direct);
        connect(sink, &BluetoothA2DPSink::adapterChanged, this,
                [record](bool usable) { record(QStringLiteral("adapterChanged(%1)").arg(boolText(usable))); }, direct);
        connect(sink, &BluetoothA2DPSink::phonePlayerChanged, this,
                [record] { record(QStringLiteral("phonePlayerChanged")); }, direct);
    }

    QStringList entries;

    static QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
    static QString kindText(SinkFailure::Kind kind)
    {
        switch (kind) {
        case SinkFailure::Kind::Failed:
            return QStringLiteral("failed");
        case SinkFailure::Kind::UnderWay:
            return QStringLiteral("under way");
        case SinkFailure::Kind::NotListed:
            return QStringLiteral("not listed");
        case SinkFailure::Kind::ServiceUnavailable:
            return QStringLiteral("service unavailable");
        case SinkFailure::Kind::NotEnabled:
            return QStringLiteral("not enabled");
        case SinkFailure::Kind::OutOfReach:
            return QStringLiteral("out of reach");
        case SinkFailure::Kind::AdapterOff:
            return QStringLiteral("adapter off");
        case SinkFailure::Kind::Refused:
            return QStringLiteral("refused");
        }
        return {};
    }
};

// One engine on a fake platform, with its signals and log lines recorded from construction on.
struct SinkFixture
{
    std::shared_ptr<FakeSinkPlatform> platform = FakeSinkPlatform::create();
    std::shared_ptr<FakeMediaKeyInjector> keys = FakeMediaKeyInjector::create();
    std::shared_ptr<FakePhonePlayer> player = FakePhonePlayer::create();
    LogCapture log;
    std::unique_ptr<BluetoothA2DPSink> sink;
    std::unique_ptr<SinkSignalLog> signalLog;

    // Script the platform first (apartment failures act here).
    BluetoothA2DPSink *build()
    {
        sink = std::make_unique<BluetoothA2DPSink>(platform->share(), keys->share(), player->share());
        signalLog = std::make_unique<SinkSignalLog>(sink.get());
        return sink.get();
    }

    QStringList signalEntries() const { return signalLog ? signalLog->entries : QStringList(); }

    // Drops what has been recorded so far, so a test can look at one step alone.
    void forget()
    {
        log.clear();
        platform->clearCalls();
        if (signalLog)
            signalLog->entries.clear();
    }

    void destroy()
    {
        signalLog.reset();
        sink.reset();
    }
};
