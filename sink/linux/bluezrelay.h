#pragma once

#include "sink/linux/bluezobjects.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

// What a watcher or a connection hears from BlueZ's mirror.
class BluezListener
{
public:
    virtual ~BluezListener() = default;
    virtual void interfacesAdded(const QString &path, const Bluez::InterfaceMap &interfaces) = 0;
    virtual void interfacesRemoved(const QString &path, const QStringList &interfaces) = 0;
    virtual void devicePropertiesChanged(const QString &path, const QVariantMap &changed,
                                         const QStringList &invalidated) = 0;
    // Heard only by a relay subscribed for every device.
    virtual void adapterPropertiesChanged(const QString &, const QVariantMap &) {}
    // The mirror has listed BlueZ's objects (again, after a new owner) / could not.
    virtual void listed() {}
    virtual void listingFailed(const QDBusMessage &) {}
    // org.bluez lost its owner (bluetoothd ended; every object went with it) / has one again.
    virtual void serviceVanished() {}
    virtual void serviceReturned() {}
};

// Receives the mirror's signals and pending replies for one listener. It outlives the listener
// until the event loop deletes it, so a signal or reply delivered while the listener is being
// dropped lands here and finds the listener gone instead of reaching freed memory.
class BluezRelay final : public QObject
{
    Q_OBJECT

public:
    BluezRelay(std::shared_ptr<BluezObjects> objects, std::weak_ptr<BluezListener> listener);

    // devicePath empty: property changes of every device, and of the adapters. False when the
    // mirror cannot follow BlueZ (its followError() says why).
    bool subscribe(const QString &devicePath);
    // Stops deliveries for good; the relay deletes itself later.
    void release();

    BluezObjects &objects() const { return *mirror; }

    // Calls onReply with the reply, unless the listener is gone by then.
    template<typename Listener, typename Function>
    void call(const QDBusMessage &message, int timeoutMs, Function onReply)
    {
        auto *watcher = new QDBusPendingCallWatcher(mirror->bus().asyncCall(message, timeoutMs), this);
        std::weak_ptr<BluezListener> listener = target;
        connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [watcher, listener, onReply] {
            watcher->deleteLater();
            auto alive = listener.lock();
            if (!alive)
                return;
            onReply(static_cast<Listener &>(*alive), QDBusMessage(watcher->reply()));
        });
    }

    // Runs f with the listener from the event loop, unless the listener is gone by then.
    template<typename Listener, typename Function>
    void post(Function f)
    {
        std::weak_ptr<BluezListener> listener = target;
        QMetaObject::invokeMethod(
            this,
            [listener, f] {
                if (auto alive = listener.lock())
                    f(static_cast<Listener &>(*alive));
            },
            Qt::QueuedConnection);
    }

private:
    void onPropertiesChanged(const QString &path, const QString &interface, const QVariantMap &changed,
                             const QStringList &invalidated);
    template<typename Function>
    void deliver(Function f)
    {
        if (auto alive = target.lock())
            f(*alive);
    }

    std::shared_ptr<BluezObjects> mirror;
    std::weak_ptr<BluezListener> target;
    QString followedPath;

    Q_DISABLE_COPY_MOVE(BluezRelay)
};
