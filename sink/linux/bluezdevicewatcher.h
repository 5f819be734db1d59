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

    SinkEventToken addAdded(AddedHandler handler) override { return m_added.add(std::move(handler)); }
    void removeAdded(SinkEventToken token) override { m_added.remove(token); }
    SinkEventToken addEnumerationCompleted(EnumerationCompletedHandler handler) override
    {
        return m_completed.add(std::move(handler));
    }
    void removeEnumerationCompleted(SinkEventToken token) override { m_completed.remove(token); }
    SinkEventToken addStreamOpened(StreamOpenedHandler handler) override
    {
        return m_streamOpened.add(std::move(handler));
    }
    void removeStreamOpened(SinkEventToken token) override { m_streamOpened.remove(token); }
    SinkEventToken addAdapterChanged(AdapterChangedHandler handler) override
    {
        return m_adapterChanged.add(std::move(handler));
    }
    void removeAdapterChanged(SinkEventToken token) override { m_adapterChanged.remove(token); }

    void start() override;
    void stop() override;
    Status status() const override { return m_status; }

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

    std::shared_ptr<BluezObjects> m_objects;
    QPointer<BluezRelay> m_relay;
    Status m_status = Status::Created;
    SinkHandlerList<AddedHandler> m_added;
    SinkHandlerList<EnumerationCompletedHandler> m_completed;
    SinkHandlerList<StreamOpenedHandler> m_streamOpened;
    SinkHandlerList<AdapterChangedHandler> m_adapterChanged;
    // Adapter path to its Powered; usable while one is powered.
    QHash<QString, bool> m_adapters;
    bool m_usable = false;
    QSet<QString> m_reported;
};
