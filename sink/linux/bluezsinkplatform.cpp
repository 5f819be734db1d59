#include "sink/linux/bluezsinkplatform.h"

#include "sink/linux/bluezconnection.h"
#include "sink/linux/bluezdevicewatcher.h"
#include "sink/linux/bluezrelay.h"

#include <QDBusError>
#include <QDBusPendingCallWatcher>

void BluezSinkPlatform::initializeApartment()
{
    QDBusConnection systemBus = QDBusConnection::systemBus();
    if (!systemBus.isConnected()) {
        const QDBusError error = systemBus.lastError();
        throw SinkPlatformError(error.isValid() ? Bluez::resultCodeForError(error.name())
                                                : Bluez::ResultCode::ServerUnavailable,
                                error.isValid() && !error.message().isEmpty()
                                    ? error.message()
                                    : QStringLiteral("Cannot reach the D-Bus system bus"));
    }
    m_bus = systemBus;
}

void BluezSinkPlatform::uninitializeApartment()
{
    // The system bus connection is shared with the rest of the process (Qt Bluetooth uses it).
    m_bus.reset();
}

QString BluezSinkPlatform::deviceSelector()
{
    return QStringLiteral("org.bluez.Device1: Paired == true && UUIDs contains %1")
        .arg(QLatin1String(Bluez::AudioSourceUuid));
}

std::shared_ptr<SinkDeviceWatcher> BluezSinkPlatform::createWatcher(const QString &)
{
    return std::make_shared<BluezDeviceWatcher>(bus());
}

namespace {
// The connection to the device from BlueZ's listing; empty when the device is not there or unsuitable.
std::shared_ptr<SinkConnection> connectionFrom(const Bluez::ManagedObjects &objects, const QDBusConnection &bus,
                                               const QString &deviceId)
{
    // Compared as text: an id that is no valid object path is simply not found.
    auto object = objects.cbegin();
    while (object != objects.cend() && object.key().path() != deviceId)
        ++object;
    if (object == objects.cend() || !object->contains(Bluez::DeviceInterface))
        return {};
    const QVariantMap device = object->value(Bluez::DeviceInterface);
    if (!Bluez::isSuitableDevice(device))
        return {};
    auto connection = std::make_shared<BluezConnection>(bus, deviceId,
                                                        CheckedDBus::objectPath(device.value(QStringLiteral("Adapter"))));
    connection->attach(objects);
    return connection;
}
} // namespace

void BluezSinkPlatform::tryCreateFromIdAsync(const QString &deviceId, CreateCompletion completion)
{
    const QDBusConnection systemBus = bus();
    auto *call = new QDBusPendingCallWatcher(systemBus.asyncCall(Bluez::managedObjectsCall(), Bluez::ShortCallTimeoutMs),
                                             m_calls.get());
    QObject::connect(call, &QDBusPendingCallWatcher::finished, call,
                     [call, systemBus, deviceId, completion = std::move(completion)] {
                         call->deleteLater();
                         const QString failed = QStringLiteral("Could not list BlueZ's devices");
                         const QDBusMessage reply = call->reply();
                         if (reply.type() != QDBusMessage::ReplyMessage) {
                             completion(SinkAsyncResult::failure(Bluez::resultCodeForError(reply.errorName()),
                                                                 Bluez::errorSentence(failed, reply.errorName(),
                                                                                      reply.errorMessage())),
                                        nullptr);
                             return;
                         }
                         const auto objects = Bluez::managedObjectsFrom(reply);
                         if (!objects) {
                             completion(SinkAsyncResult::failure(
                                            Bluez::ResultCode::Fail,
                                            Bluez::errorSentence(failed, Bluez::InvalidSignatureError, QString())),
                                        nullptr);
                             return;
                         }
                         completion(SinkAsyncResult::success(), connectionFrom(*objects, systemBus, deviceId));
                     });
}

QDBusConnection BluezSinkPlatform::bus() const
{
    if (!m_bus)
        throw SinkPlatformError(Bluez::ResultCode::ServerUnavailable,
                                QStringLiteral("Not connected to the D-Bus system bus"));
    return *m_bus;
}
