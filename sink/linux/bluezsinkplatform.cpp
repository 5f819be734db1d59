#include "sink/linux/bluezsinkplatform.h"

#include "sink/linux/bluezconnection.h"
#include "sink/linux/bluezdevicewatcher.h"
#include "sink/linux/bluezrelay.h"

#include <QDBusError>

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

std::shared_ptr<SinkConnection> BluezSinkPlatform::tryCreateFromId(const QString &deviceId)
{
    const QDBusConnection systemBus = bus();
    const QDBusMessage reply = systemBus.call(Bluez::managedObjectsCall(), QDBus::Block, Bluez::ShortCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw SinkPlatformError(Bluez::resultCodeForError(reply.errorName()),
                                Bluez::errorSentence(QStringLiteral("Could not list BlueZ's devices"), reply.errorName(),
                                                     reply.errorMessage()));
    const auto listed = Bluez::managedObjectsFrom(reply);
    if (!listed)
        throw SinkPlatformError(Bluez::ResultCode::Fail,
                                Bluez::errorSentence(QStringLiteral("Could not list BlueZ's devices"),
                                                     Bluez::InvalidSignatureError, QString()));
    const Bluez::ManagedObjects &objects = *listed;
    // Compared as text: an id that is no valid object path is simply not found.
    auto object = objects.cbegin();
    while (object != objects.cend() && object.key().path() != deviceId)
        ++object;
    if (object == objects.cend() || !object->contains(Bluez::DeviceInterface))
        return {};
    const QVariantMap device = object->value(Bluez::DeviceInterface);
    if (!Bluez::isSuitableDevice(device))
        return {};
    auto connection = std::make_shared<BluezConnection>(systemBus, deviceId,
                                                        CheckedDBus::objectPath(device.value(QStringLiteral("Adapter"))));
    connection->attach(objects);
    return connection;
}

QDBusConnection BluezSinkPlatform::bus() const
{
    if (!m_bus)
        throw SinkPlatformError(Bluez::ResultCode::ServerUnavailable,
                                QStringLiteral("Not connected to the D-Bus system bus"));
    return *m_bus;
}
