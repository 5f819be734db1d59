#pragma once

#include "sink/sinkplatform.h"

#include <QDBusConnection>
#include <QString>

#include <optional>

// The sink platform on BlueZ, reached over the system bus. Device ids are BlueZ object
// paths (/org/bluez/hci0/dev_XX_XX_XX_XX_XX_XX), names their Alias. Events are raised on
// the thread that initialised the platform.
class BluezSinkPlatform final : public SinkPlatform
{
public:
    void initializeApartment() override;
    void uninitializeApartment() override;
    QString deviceSelector() override;
    std::shared_ptr<SinkDeviceWatcher> createWatcher(const QString &selector) override;
    std::shared_ptr<SinkConnection> tryCreateFromId(const QString &deviceId) override;

private:
    QDBusConnection bus() const;

    std::optional<QDBusConnection> m_bus;
};

namespace Bluez {
// The phone's side of A2DP: what a device must offer to stream to us.
inline constexpr char AudioSourceUuid[] = "0000110a-0000-1000-8000-00805f9b34fb";
// Our side: present on the adapter only while an audio server has registered a sink endpoint.
inline constexpr char AudioSinkUuid[] = "0000110b-0000-1000-8000-00805f9b34fb";
// How long the phone may take to bring the A2DP stream up before we call it timed out.
inline constexpr int ConnectProfileTimeoutMs = 30000;

// The open status (SinkConnection::OpenStatus) a failed ConnectProfile stands for.
int openStatusForError(const QString &errorName, const QString &message);
// The result code a D-Bus error is reported with (Windows values where the meaning matches).
qint32 resultCodeForError(const QString &errorName);
}
