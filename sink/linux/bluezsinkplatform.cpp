/*
 * BluezSinkPlatform reaches the system bus in initializeApartment() and makes one BluezObjects
 * mirror on first use, which it shares between device watchers and connections.
 * tryCreateFromIdAsync() always answers from the event loop: at once when the mirror is already
 * listed, otherwise after the mirror's next listing or its failure. A BluezConnection is built
 * only for a device that Bluez::isSuitableDevice accepts. After uninitializeApartment(), bus()
 * throws again until the next initializeApartment().
 */
#include "sink/linux/bluezsinkplatform.h"

#include "sink/linux/bluezconnection.h"
#include "sink/linux/bluezdevicewatcher.h"
#include "sink/linux/bluezrelay.h"

#include <QDBusError>
#include <QDBusPendingCallWatcher>

#include <utility>

void BluezSinkPlatform::initializeApartment()
{
    QDBusConnection systemBus = QDBusConnection::systemBus();
    if (!systemBus.isConnected()) {
        const QDBusError error = systemBus.lastError();
        // The error code comes from the bus's last error name when that error is valid, and is
        // ServerUnavailable otherwise.
        throw SinkPlatformError(error.isValid() ? Bluez::resultCodeForError(error.name())
                                                : Bluez::ResultCode::ServerUnavailable,
                                error.isValid() && !error.message().isEmpty()
                                    ? error.message()
                                    : QStringLiteral("Cannot reach the D-Bus system bus"));
    }
    connection = systemBus;
}

void BluezSinkPlatform::uninitializeApartment()
{
    // The system bus connection is shared with the rest of the process (Qt Bluetooth uses it).
    sharedMirror.reset();
    // Resetting only drops this platform's handle to the shared connection; it is not
    // disconnected.
    connection.reset();
}

QString BluezSinkPlatform::deviceSelector()
{
    // Only logged: BluezDeviceWatcher ignores it and keeps the same rule in Bluez::isSuitableDevice().
    return QStringLiteral("org.bluez.Device1: Paired == true && UUIDs contains %1")
        .arg(QLatin1String(Bluez::AudioSourceUuid));
}

std::shared_ptr<SinkDeviceWatcher> BluezSinkPlatform::createWatcher(const QString &)
{
    // The selector is ignored; the watcher applies its own suitability rule to the mirror's
    // objects.
    return std::make_shared<BluezDeviceWatcher>(objects());
}

namespace {
// The connection to the device from BlueZ's mirror; empty when the device is not there or unsuitable.
std::shared_ptr<SinkConnection> connectionFrom(const std::shared_ptr<BluezObjects> &objects, const QString &deviceId)
{
    // Compared as text: an id that is no valid object path is simply not found.
    const QVariantMap device = objects->properties(deviceId, Bluez::DeviceInterface);
    // A device that is absent or refused still completes with success, but with no connection, not
    // with a failure.
    if (!Bluez::isSuitableDevice(device))
        return {};
    auto connection = std::make_shared<BluezConnection>(objects, deviceId,
                                                        CheckedDBus::objectPath(device.value(QStringLiteral("Adapter"))));
    connection->attach();
    return connection;
}

// Completes the creation with the mirror's next listing, or its failure.
void createWhenListed(QObject *parent, const std::shared_ptr<BluezObjects> &mirror, const QString &deviceId,
                      const SinkPlatform::CreateCompletion &completion)
{
    auto *waiting = new QObject(parent);
    // Both handlers share done, so only whichever of listed and listingFailed comes first
    // completes. The other can still fire before waiting is deleted.
    auto done = std::make_shared<bool>(false);
    QObject::connect(mirror.get(), &BluezObjects::listed, waiting, [waiting, done, mirror, deviceId, completion] {
        if (std::exchange(*done, true))
            return;
        waiting->deleteLater();
        completion(SinkAsyncResult::success(), connectionFrom(mirror, deviceId));
    });
    QObject::connect(mirror.get(), &BluezObjects::listingFailed, waiting,
                     [waiting, done, completion](const QDBusMessage &reply) {
                         if (std::exchange(*done, true))
                             return;
                         waiting->deleteLater();
                         const QString failed = QStringLiteral("Could not list BlueZ's devices");
                         // An error reply maps its name to a result code. A normal reply here
                         // means the listing arrived with the wrong shape, reported as Fail with
                         // the signature error.
                         if (reply.type() != QDBusMessage::ReplyMessage) {
                             completion(SinkAsyncResult::failure(Bluez::resultCodeForError(reply.errorName()),
                                                                 Bluez::errorSentence(failed, reply.errorName(),
                                                                                      reply.errorMessage())),
                                        nullptr);
                             return;
                         }
                         completion(SinkAsyncResult::failure(
                                        Bluez::ResultCode::Fail,
                                        Bluez::errorSentence(failed, Bluez::InvalidSignatureError, QString())),
                                    nullptr);
                     });
    // Listing is requested only after both signals are connected, so an answer cannot be missed.
    mirror->list();
}
} // namespace

void BluezSinkPlatform::tryCreateFromIdAsync(const QString &deviceId, CreateCompletion completion)
{
    std::shared_ptr<BluezObjects> mirror = objects();
    if (!mirror->isListed()) {
        createWhenListed(pendingCreations.get(), mirror, deviceId, completion);
        return;
    }
    // Answered from the event loop all the same, as a listing would be.
    QObject *calls = pendingCreations.get();
    // Queued even when the mirror is listed, so the completion never runs inside the caller.
    QMetaObject::invokeMethod(
        calls,
        [calls, mirror, deviceId, completion = std::move(completion)] {
            // The mirror is checked again when the queued call runs, because its listing may have
            // been lost in the meantime.
            if (mirror->isListed())
                completion(SinkAsyncResult::success(), connectionFrom(mirror, deviceId));
            else // bluetoothd ended meanwhile
                createWhenListed(calls, mirror, deviceId, completion);
        },
        Qt::QueuedConnection);
}

std::shared_ptr<BluezObjects> BluezSinkPlatform::objects()
{
    // The first use needs a bus, so calling this before initializeApartment() throws.
    if (!sharedMirror)
        sharedMirror = BluezObjects::forBus(bus());
    return sharedMirror;
}

QDBusConnection BluezSinkPlatform::bus() const
{
    if (!connection)
        throw SinkPlatformError(Bluez::ResultCode::ServerUnavailable,
                                QStringLiteral("Not connected to the D-Bus system bus"));
    return *connection;
}
