#pragma once

#include "sink/devicediscovery.h"
#include "sink/mediakeyinjector.h"
#include "sink/phonepairing.h"
#include "sink/sleepmonitor.h"
#include "sink/sinkplatform.h"

// Backends for a build with no Bluetooth stack: the apartment never comes up, so the
// engine refuses every operation, and media keys are refused.
class NullSinkPlatform final : public SinkPlatform
{
public:
    void initializeApartment() override
    {
        throw SinkPlatformError(qint32(0x80004001), QStringLiteral("Bluetooth audio is not supported on this system"));
    }
    void uninitializeApartment() override {}
    QString deviceSelector() override { return {}; }
    std::shared_ptr<SinkDeviceWatcher> createWatcher(const QString &) override { return {}; }
    void tryCreateFromIdAsync(const QString &, CreateCompletion completion) override
    {
        completion(SinkAsyncResult::success(), nullptr);
    }
};

class NullMediaKeyInjector final : public MediaKeyInjector
{
public:
    int injectKeyStroke(quint16) override { return 0; }
    quint32 lastError() const override { return 38; } // ENOSYS
};

// A system without a sleep service: nothing to report, nothing to hold.
class NullSleepMonitor final : public SleepMonitor
{
public:
    using SleepMonitor::SleepMonitor;
    void setHeld(bool) override {}
};

// A system without a Bluetooth service: pairing starts, finds no service and asks nothing.
class NullPhonePairing final : public PhonePairing
{
public:
    using PhonePairing::PhonePairing;
    void start() override
    {
        m_state = State::NoService;
        Q_EMIT stateChanged();
    }
    void stop() override
    {
        m_state = State::Stopped;
        Q_EMIT stateChanged();
    }
    void switchAdapterOn() override {}
    void answer(quint64, bool) override {}
    void answerWithCode(quint64, const QString &) override {}
    State state() const override { return m_state; }
    QString alias() const override { return {}; }
    int visibleSeconds() const override { return 0; }
    Failure failure() const override { return Failure::None; }
    QString failureReason() const override { return {}; }

private:
    State m_state = State::Stopped;
};

// A system without a Bluetooth service: lists nothing.
class NullDeviceDiscovery final : public DeviceDiscovery
{
public:
    using DeviceDiscovery::DeviceDiscovery;
    void start() override { QMetaObject::invokeMethod(this, &DeviceDiscovery::finished, Qt::QueuedConnection); }
    void stop() override {}
    Adapter adapter() const override { return Adapter::Missing; }
    void switchAdapterOn() override {}
};
