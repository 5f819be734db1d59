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
    explicit BluezDeviceWatcher(const QDBusConnection &bus);
    ~BluezDeviceWatcher() override;

    SinkEventToken addAdded(AddedHandler handler) override { return m_added.add(std::move(handler)); }
    void removeAdded(SinkEventToken token) override { m_added.remove(token); }
    SinkEventToken addEnumerationCompleted(EnumerationCompletedHandler handler) override
    {
        return m_completed.add(std::move(handler));
    }
    void removeEnumerationCompleted(SinkEventToken token) override { m_completed.remove(token); }

    void start() override;
    void stop() override;
    Status status() const override { return m_status; }

    void interfacesAdded(const QString &path, const Bluez::InterfaceMap &interfaces) override;
    void interfacesRemoved(const QString &path, const QStringList &interfaces) override;
    void devicePropertiesChanged(const QString &path, const QVariantMap &changed,
                                 const QStringList &invalidated) override;

private:
    void enumerated(const QDBusMessage &reply);
    void consider(const QString &path);
    void dropRelay();

    QDBusConnection m_bus;
    QPointer<BluezRelay> m_relay;
    Status m_status = Status::Created;
    SinkHandlerList<AddedHandler> m_added;
    SinkHandlerList<EnumerationCompletedHandler> m_completed;
    QHash<QString, QVariantMap> m_devices;
    QSet<QString> m_reported;
};
