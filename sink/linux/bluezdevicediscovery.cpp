/*
 * Reports BlueZ's paired devices and its adapter's power state by reading a shared mirror of
 * BlueZ's objects, with no per-device calls. start() hooks the mirror's signals once, then takes
 * an existing listing on the next event-loop turn, or asks for a listing and arms a timer that
 * emits unresponsive() once if no answer comes. takeListing() settles the adapter state, drops
 * devices no longer paired, reports newly paired ones, and emits finished() once per start(),
 * after an error signal when the adapter is missing or off. While running, later mirror signals
 * keep the reported devices and the adapter state current.
 */
#include "sink/linux/bluezdevicediscovery.h"

#include "sink/linux/bluezobjects.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

BluezDeviceDiscovery::BluezDeviceDiscovery(const QDBusConnection &bus, std::chrono::milliseconds answerBound,
                                           QObject *parent)
    : DeviceDiscovery(parent), bus(bus)
{
    // The timer is single-shot and is restarted for each wait. silenceTold makes it emit
    // unresponsive() at most once per silence, until answered() clears it.
    answerTimer.setSingleShot(true);
    answerTimer.setInterval(answerBound);
    connect(&answerTimer, &QTimer::timeout, this, [this] {
        if (objects && !objects->isListed() && !silenceTold) {
            silenceTold = true;
            qCWarning(lcBluez) << "BlueZ has not answered the listing of its objects in"
                               << answerTimer.interval() << "ms";
            Q_EMIT unresponsive();
        }
    });
}

BluezDeviceDiscovery::~BluezDeviceDiscovery() = default;

void BluezDeviceDiscovery::follow()
{
    // The mirror's signals are connected only on the first call, so later start() calls add no
    // duplicate handlers.
    if (objects)
        return;
    objects = BluezObjects::forBus(bus);
    BluezObjects *mirror = objects.get();
    // A listing that arrives after stop() is ignored, because every handler below is gated on
    // running.
    connect(mirror, &BluezObjects::listed, this, [this] {
        if (running)
            takeListing();
    });
    connect(mirror, &BluezObjects::listingFailed, this, &BluezDeviceDiscovery::onListingFailed);
    connect(mirror, &BluezObjects::interfacesAdded, this,
            [this](const QString &path, const Bluez::InterfaceMap &) { onInterfacesAdded(path); });
    // A removal can take away a reported device or the last adapter, so every reported path's
    // Paired is checked again and the adapter state is recomputed.
    connect(mirror, &BluezObjects::interfacesRemoved, this, [this] {
        if (running && objects->isListed()) {
            dropGone();
            updateAdapter();
        }
    });
    // Only Device1 and Adapter1 property changes matter here. All other interfaces are ignored.
    connect(mirror, &BluezObjects::propertiesChanged, this,
            [this](const QString &path, const QString &interface, const QVariantMap &changed) {
                if (!running || !objects->isListed())
                    return;
                if (interface == Bluez::DeviceInterface)
                    onDeviceChanged(path, changed);
                else if (interface == Bluez::AdapterInterface)
                    updateAdapter();
            });
    // Its devices stay listed while bluetoothd restarts: they come back with the same paths,
    // and the new listing drops those that did not.
    connect(mirror, &BluezObjects::serviceVanished, this, [this] {
        if (running)
            updateAdapter();
    });
    // Once bluetoothd is back, the wait for its new listing is bounded again.
    connect(mirror, &BluezObjects::serviceReturned, this, [this] {
        if (running)
            answerTimer.start();
    });
}

void BluezDeviceDiscovery::start()
{
    // Each start() owes exactly one finished() and reports every paired device afresh, even ones
    // reported before.
    running = true;
    finishOwed = true;
    reported.clear();
    follow();
    if (!objects->isFollowing()) {
        // No system bus: reported from the event loop, as everything else is, before anything
        // asked of the engine meanwhile.
        QMetaObject::invokeMethod(this, [this] {
            // This check skips the report if stop() or another finish came before the queued call
            // ran.
            if (!running || !finishOwed)
                return;
            qCWarning(lcBluez) << "Cannot follow BlueZ:" << objects->followError().name()
                               << objects->followError().message();
            adapterState = Adapter::Missing;
            Q_EMIT adapterChanged(adapterState);
            Q_EMIT errorOccurred(QBluetoothDeviceDiscoveryAgent::InputOutputError);
            finish();
        }, Qt::QueuedConnection);
        return;
    }
    // The listing is already there, but it is still taken from the event loop, so
    // deviceDiscovered() always comes after start() returns.
    if (objects->isListed()) {
        QMetaObject::invokeMethod(this, [this] {
            if (running && objects->isListed())
                takeListing();
        }, Qt::QueuedConnection);
    } else {
        objects->list();
        // If unresponsive() was already emitted for the current silence, the timer is not armed
        // again.
        if (!silenceTold)
            answerTimer.start();
    }
}

// The mirror stays connected after stop(). The running flag mutes its signals, and no finished()
// follows a stop.
void BluezDeviceDiscovery::stop()
{
    running = false;
    finishOwed = false;
    answerTimer.stop();
}

void BluezDeviceDiscovery::switchAdapterOn()
{
    // The first adapter, as the listing's state reads it.
    QString adapterPath;
    if (objects && objects->isListed()) {
        const Bluez::Objects &all = objects->objects();
        // The loop stops at the first path carrying Adapter1, in the listing's iteration order.
        for (auto it = all.cbegin(); it != all.cend() && adapterPath.isEmpty(); ++it) {
            if (it.value().contains(Bluez::AdapterInterface))
                adapterPath = it.key();
        }
    }
    if (adapterPath.isEmpty()) {
        Q_EMIT switchOnFailed(QStringLiteral("no adapter listed"));
        return;
    }
    auto call = QDBusMessage::createMethodCall(Bluez::Service, adapterPath, Bluez::PropertiesInterface,
                                               QStringLiteral("Set"));
    call << Bluez::AdapterInterface << QStringLiteral("Powered") << QVariant::fromValue(QDBusVariant(true));
    // The call is bounded by ShortCallTimeoutMs. The watcher is parented to this object and
    // deleted once the call finishes.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, Bluez::ShortCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, adapterPath](QDBusPendingCallWatcher *done) {
        done->deleteLater();
        const QDBusMessage reply = done->reply();
        if (reply.type() == QDBusMessage::ErrorMessage) {
            qCWarning(lcBluez) << "Cannot switch" << adapterPath << "on:" << reply.errorName() << reply.errorMessage();
            Q_EMIT switchOnFailed(reply.errorMessage());
        }
        // Success shows as the adapter's Powered change, through the mirror.
    });
}

// The adapter state is set before the closing error check reads it. dropGone() runs before the
// loop, so devices unpaired while bluetoothd was away are removed before the listing is walked.
void BluezDeviceDiscovery::takeListing()
{
    answered();
    updateAdapter();
    dropGone();
    const Bluez::Objects listed = objects->objects();
    for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
        if (it.value().contains(Bluez::DeviceInterface))
            consider(it.key());
    }
    // Later listings, such as the one after bluetoothd returns, only update devices and emit no
    // further finished().
    if (!finishOwed)
        return;
    // Example: a listed adapter with Powered false gives Off, so PoweredOffError is emitted and
    // then finished().
    if (adapterState == Adapter::Missing)
        Q_EMIT errorOccurred(QBluetoothDeviceDiscoveryAgent::InputOutputError);
    else if (adapterState == Adapter::Off)
        Q_EMIT errorOccurred(QBluetoothDeviceDiscoveryAgent::PoweredOffError);
    finish();
}

void BluezDeviceDiscovery::onListingFailed(const QDBusMessage &reply)
{
    if (!running)
        return;
    const QString error = reply.errorName();
    // The bus timed out, so the silence goes on. The listing is asked for again and the answer
    // timer is not rearmed.
    if (error == QLatin1String("org.freedesktop.DBus.Error.NoReply")
        || error == QLatin1String("org.freedesktop.DBus.Error.Timeout")) {
        // Still hung: said once, and asked again, each ask bounded by the bus's own timeout.
        answerTimer.stop();
        if (!silenceTold) {
            silenceTold = true;
            Q_EMIT unresponsive();
        }
        objects->list();
        return;
    }
    // No bluetoothd at all (or one answering nonsense): its return lists again.
    answered();
    qCWarning(lcBluez) << "Cannot list BlueZ's devices:" << error << reply.errorMessage();
    if (adapterState != Adapter::Missing) {
        adapterState = Adapter::Missing;
        Q_EMIT adapterChanged(adapterState);
    }
    if (finishOwed) {
        Q_EMIT errorOccurred(QBluetoothDeviceDiscoveryAgent::InputOutputError);
        finish();
    }
}

void BluezDeviceDiscovery::onInterfacesAdded(const QString &path)
{
    if (!running || !objects->isListed())
        return;
    if (objects->hasInterface(path, Bluez::AdapterInterface))
        updateAdapter();
    if (objects->hasInterface(path, Bluez::DeviceInterface))
        consider(path);
}

// Paired is read from the mirror's current state, not from the changed map. Example: a new Alias
// on a reported paired device emits deviceRemoved() and then deviceDiscovered() with the new name.
// If Paired turned false, only the removal happens.
void BluezDeviceDiscovery::onDeviceChanged(const QString &path, const QVariantMap &changed)
{
    const bool paired = objects->property(path, Bluez::DeviceInterface, QStringLiteral("Paired")).toBool();
    // A new name or class (BlueZ often learns the class only as the device pairs) is listed anew.
    const bool relist = changed.contains(QStringLiteral("Alias")) || changed.contains(QStringLiteral("Class"));
    if (reported.contains(path) && (!paired || relist))
        Q_EMIT deviceRemoved(reported.take(path));
    if (paired)
        consider(path);
}

// erase() returns the next iterator, so entries can be removed while the hash is walked.
void BluezDeviceDiscovery::dropGone()
{
    for (auto it = reported.begin(); it != reported.end();) {
        const bool paired = objects->property(it.key(), Bluez::DeviceInterface, QStringLiteral("Paired")).toBool();
        if (paired) {
            ++it;
            continue;
        }
        const QBluetoothAddress address = it.value();
        it = reported.erase(it);
        Q_EMIT deviceRemoved(address);
    }
}

// A path is skipped if it is already reported, not paired, or has an address that parses to null.
void BluezDeviceDiscovery::consider(const QString &path)
{
    if (reported.contains(path))
        return;
    const QVariantMap device = objects->properties(path, Bluez::DeviceInterface);
    if (!device.value(QStringLiteral("Paired")).toBool())
        return;
    const QBluetoothAddress address(device.value(QStringLiteral("Address")).toString());
    if (address.isNull())
        return;
    reported.insert(path, address);
    const QBluetoothDeviceInfo info(address, device.value(QStringLiteral("Alias")).toString(),
                                    device.value(QStringLiteral("Class")).toUInt());
    Q_EMIT deviceDiscovered(info);
}

// The state is Missing with no adapter, Off if adapters exist but none is powered, and On as soon
// as one is powered. Example: adapters off then on give On whatever their order, because only On
// breaks the loop.
void BluezDeviceDiscovery::updateAdapter()
{
    Adapter state = Adapter::Missing;
    const Bluez::Objects &all = objects->objects();
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        if (!it.value().contains(Bluez::AdapterInterface))
            continue;
        if (it.value().value(Bluez::AdapterInterface).value(QStringLiteral("Powered")).toBool()) {
            state = Adapter::On;
            break;
        }
        state = Adapter::Off;
    }
    // adapterChanged() is emitted only when the state actually changes.
    if (state == adapterState)
        return;
    adapterState = state;
    Q_EMIT adapterChanged(state);
}

void BluezDeviceDiscovery::answered()
{
    answerTimer.stop();
    silenceTold = false;
}

void BluezDeviceDiscovery::finish()
{
    if (!finishOwed)
        return;
    finishOwed = false;
    Q_EMIT finished();
}
