#pragma once

#include "sink/linux/bluezerrors.h"
#include "sink/sinkplatform.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class BluezObjects;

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
    void tryCreateFromIdAsync(const QString &deviceId, CreateCompletion completion) override;

private:
    QDBusConnection bus() const;
    // BlueZ's mirror, made at the first use of Bluetooth.
    std::shared_ptr<BluezObjects> objects();

    std::optional<QDBusConnection> connection;
    std::shared_ptr<BluezObjects> sharedMirror;
    // Parent of the creations still awaiting the listing: one that completes after the platform is gone is dropped.
    std::unique_ptr<QObject> pendingCreations = std::make_unique<QObject>();
};
