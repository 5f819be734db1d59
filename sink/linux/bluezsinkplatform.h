#pragma once

#include "sink/linux/bluezerrors.h"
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
