/*
 * Declares BluezDeviceWatcher, a SinkDeviceWatcher that BlueZ events reach through a BluezRelay in
 * its role as BluezListener. It uses shared_from_this() while enumerating and raising, so it must
 * be owned by a std::shared_ptr. Each event has its own handler list, and the token returned by an
 * add method is what the matching remove takes.
 */
#pragma once

#include "sink/linux/bluezrelay.h"
#include "sink/sinkplatform.h"

#include <QHash>
#include <QPointer>
#include <QSet>

// Paired devices offering A2DP Source: those present at start, then those that become so.
class BluezDeviceWatcher final : public SinkDeviceWatcher,
                                 public BluezListener,
                                 public std::enable_shared_from_this<BluezDeviceWatcher>
{
public:
    explicit BluezDeviceWatcher(std::shared_ptr<BluezObjects> objects);
    ~BluezDeviceWatcher() override;

    SinkEventToken addAdded(AddedHandler handler) override { return addedHandlers.add(std::move(handler)); }
    void removeAdded(SinkEventToken token) override { addedHandlers.remove(token); }
    SinkEventToken addEnumerationCompleted(EnumerationCompletedHandler handler) override
    {
        return completedHandlers.add(std::move(handler));
    }
    void removeEnumerationCompleted(SinkEventToken token) override { completedHandlers.remove(token); }
    SinkEventToken addStreamOpened(StreamOpenedHandler handler) override
    {
        return streamOpenedHandlers.add(std::move(handler));
    }
    void removeStreamOpened(SinkEventToken token) override { streamOpenedHandlers.remove(token); }
    SinkEventToken addAdapterChanged(AdapterChangedHandler handler) override
    {
        return adapterChangedHandlers.add(std::move(handler));
    }
    void removeAdapterChanged(SinkEventToken token) override { adapterChangedHandlers.remove(token); }

    void start() override;
    void stop() override;
    Status status() const override { return currentStatus; }

    void interfacesAdded(const QString &path, const Bluez::InterfaceMap &interfaces) override;
    void interfacesRemoved(const QString &path, const QStringList &interfaces) override;
    void devicePropertiesChanged(const QString &path, const QVariantMap &changed,
                                 const QStringList &invalidated) override;
    void adapterPropertiesChanged(const QString &path, const QVariantMap &changed) override;
    void listed() override;
    void listingFailed(const QDBusMessage &reply) override;
    void serviceVanished() override;

private:
    void enumerated();
    // Takes in every device, adapter and stream of the mirror.
    void take(const Bluez::Objects &objects);
    void consider(const QString &path);
    void streamOpened(const QString &transportPath, const QVariantMap &transport);
    void adapterChanged(const QString &path, bool powered);
    void dropRelay();

    std::shared_ptr<BluezObjects> mirror;
    // A QPointer reads null once the relay object is deleted, so dropRelay() releases only a live
    // one.
    QPointer<BluezRelay> relayObject;
    // Created until start(). start() refuses to run again only while Started or
    // EnumerationCompleted.
    Status currentStatus = Status::Created;
    SinkHandlerList<AddedHandler> addedHandlers;
    SinkHandlerList<EnumerationCompletedHandler> completedHandlers;
    SinkHandlerList<StreamOpenedHandler> streamOpenedHandlers;
    SinkHandlerList<AdapterChangedHandler> adapterChangedHandlers;
    // Adapter path to its Powered; usable while one is powered.
    QHash<QString, bool> adapters;
    // This starts false, so the first powered adapter raises true, and a listing with no powered
    // adapter raises nothing.
    bool reportedUsable = false;
    // Object paths already announced through Added. It blocks duplicate reports and limits which
    // streams are reported.
    QSet<QString> reportedDevices;
};
