#pragma once

#include "sink/bluetootha2dpsink.h"
#include "sink/fakemediakeyinjector.h"
#include "sink/fakesinkplatform.h"
#include "support/logcapture.h"

#include <QObject>
#include <QStringList>

#include <memory>

// Records every signal of one engine, in emission order, as "name" or "name(arg, arg)".
class SinkSignalLog final : public QObject
{
public:
    explicit SinkSignalLog(BluetoothA2DPSink *sink)
    {
        connect(sink, &BluetoothA2DPSink::deviceDiscovered, this, [this](const QString &id, const QString &name) {
            entries << QStringLiteral("deviceDiscovered(%1, %2)").arg(id, name);
        });
        connect(sink, &BluetoothA2DPSink::discoveryCompleted, this,
                [this] { entries << QStringLiteral("discoveryCompleted"); });
        connect(sink, &BluetoothA2DPSink::sinkEnabled, this, [this] { entries << QStringLiteral("sinkEnabled"); });
        connect(sink, &BluetoothA2DPSink::connectionOpened, this,
                [this] { entries << QStringLiteral("connectionOpened"); });
        connect(sink, &BluetoothA2DPSink::connectionClosed, this,
                [this] { entries << QStringLiteral("connectionClosed"); });
        connect(sink, &BluetoothA2DPSink::connectionError, this,
                [this](const QString &error) { entries << QStringLiteral("connectionError(%1)").arg(error); });
        connect(sink, &BluetoothA2DPSink::stateChanged, this,
                [this](const QString &state) { entries << QStringLiteral("stateChanged(%1)").arg(state); });
    }

    QStringList entries;
};

// One engine on a fake platform, with its signals and log lines recorded from construction on.
struct SinkFixture
{
    std::shared_ptr<FakeSinkPlatform> platform = FakeSinkPlatform::create();
    std::shared_ptr<FakeMediaKeyInjector> keys = FakeMediaKeyInjector::create();
    LogCapture log;
    std::unique_ptr<BluetoothA2DPSink> sink;
    std::unique_ptr<SinkSignalLog> signalLog;

    // Script the platform first (apartment failures act here).
    BluetoothA2DPSink *build()
    {
        sink = std::make_unique<BluetoothA2DPSink>(platform->share(), keys->share());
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
