#pragma once

#include "sink/devicediscovery.h"

#include <QDBusConnection>
#include <QHash>
#include <QTimer>

#include <memory>

class BluezObjects;
class QDBusMessage;

// The paired devices and the adapter's state, read from the one mirror of BlueZ's objects:
// no call of its own, nothing waited on, and BlueZ's later changes (a phone paired or removed
// in the desktop's settings, the adapter switched, bluetoothd restarted) followed as they come.
class BluezDeviceDiscovery final : public DeviceDiscovery
{
    Q_OBJECT

public:
    BluezDeviceDiscovery(const QDBusConnection &bus, std::chrono::milliseconds answerBound,
                         QObject *parent = nullptr);
    ~BluezDeviceDiscovery() override;

    void start() override;
    void stop() override;
    Adapter adapter() const override { return adapterState; }
    void switchAdapterOn() override;

private:
    void follow();
    void takeListing();
    void onListingFailed(const QDBusMessage &reply);
    void onInterfacesAdded(const QString &path);
    void onDeviceChanged(const QString &path, const QVariantMap &changed);
    void dropGone();
    void consider(const QString &path);
    void updateAdapter();
    void answered();
    void finish();

    QDBusConnection bus;
    std::shared_ptr<BluezObjects> objects;
    QTimer answerTimer;
    bool running = false;
    // finished() is still owed for the present start().
    bool finishOwed = false;
    // unresponsive() was said for the present silence.
    bool silenceTold = false;
    Adapter adapterState = Adapter::Unknown;
    // The devices reported since start(), by object path.
    QHash<QString, QBluetoothAddress> reported;

    Q_DISABLE_COPY_MOVE(BluezDeviceDiscovery)
};
