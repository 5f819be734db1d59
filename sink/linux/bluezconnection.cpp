/*
 * Follows one device's A2DP audio stream through BlueZ over D-Bus, and opens or closes it on
 * request. attach first reads the device's media transports and its link flag from the object
 * mirror; after that, interfacesAdded, interfacesRemoved, devicePropertiesChanged and
 * serviceVanished keep both current. A state change is raised when a first transport appears, or
 * when forgetting transports turns an open state to closed. When the last transport goes while the
 * link stays up, the close waits for a grace period: a quick return reports nothing, and a link
 * loss in between reports LinkLost instead of StreamEnded. Calls go through a relay made on first
 * use, which needs the connection to be owned by a shared_ptr.
 */
#include "sink/linux/bluezconnection.h"

#include "sink/linux/bluezerrors.h"

#include <QCoreApplication>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QTimer>

// Only stores the object mirror and the two paths; nothing is followed until attach.
BluezConnection::BluezConnection(std::shared_ptr<BluezObjects> objects, QString devicePath, QString adapterPath)
    : mirror(std::move(objects)), devicePath(std::move(devicePath)), adapterPath(std::move(adapterPath))
{
}

BluezConnection::~BluezConnection()
{
    // A relay exists only if relay() was called at some point, and only that one is released.
    if (relayObject)
        relayObject->release();
}

void BluezConnection::attach()
{
    // A failed subscription is only logged; the starting state below is still read from the
    // mirror.
    if (!relay().subscribe(devicePath))
        qCWarning(lcBluez) << "Cannot follow the state of" << devicePath << mirror->followError().message();
    const Bluez::Objects &objects = mirror->objects();
    for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
        // Only transports whose Device property is this device are collected; the device object
        // itself gives just the starting link flag, from its Connected property.
        if (isTransportOfDevice(it.value()))
            transports.insert(it.key());
        else if (it.key() == devicePath)
            linkUp = it.value().value(Bluez::DeviceInterface).value(QStringLiteral("Connected")).toBool();
    }
}

void BluezConnection::startAsync(StartCompletion completion)
{
    // Starting reads all of the adapter's properties first; adapterChecked judges them and, if
    // they pass, marks the device trusted before it completes.
    auto getAll = QDBusMessage::createMethodCall(Bluez::Service, adapterPath, Bluez::PropertiesInterface,
                                                 QStringLiteral("GetAll"));
    getAll << Bluez::AdapterInterface;
    relay().call<BluezConnection>(getAll, Bluez::ShortCallTimeoutMs,
                                  [completion](BluezConnection &self, const QDBusMessage &reply) {
                                      self.adapterChecked(reply, completion);
                                  });
}

void BluezConnection::openAsync(OpenCompletion completion)
{
    auto connectProfile = QDBusMessage::createMethodCall(Bluez::Service, devicePath, Bluez::DeviceInterface,
                                                         QStringLiteral("ConnectProfile"));
    connectProfile << QString::fromLatin1(Bluez::AudioSourceUuid);
    relay().call<BluezConnection>(connectProfile, Bluez::ConnectProfileTimeoutMs,
                                  [completion](BluezConnection &, const QDBusMessage &reply) {
                                      // An AlreadyConnected error counts as success, so asking to
                                      // open a stream that is already up is not a failure.
                                      if (reply.type() == QDBusMessage::ReplyMessage
                                          || reply.errorName() == Bluez::AlreadyConnectedError) {
                                          completion(SinkAsyncResult::success(), Success);
                                          return;
                                      }
                                      qCWarning(lcBluez) << "BlueZ refused to connect the audio profile:"
                                                         << reply.errorName() << reply.errorMessage();
                                      SinkAsyncResult result;
                                      result.message = reply.errorMessage();
                                      // InProgress (Busy): BlueZ is already connecting it.
                                      result.code = Bluez::resultCodeForError(reply.errorName());
                                      // The completion gets the error's code and text in result,
                                      // plus an open status worked out from the error's name and
                                      // message.
                                      completion(result, Bluez::openStatusForError(reply.errorName(),
                                                                                   reply.errorMessage()));
                                  });
}

void BluezConnection::closeAsync(CloseCompletion completion)
{
    auto disconnectProfile = QDBusMessage::createMethodCall(Bluez::Service, devicePath, Bluez::DeviceInterface,
                                                            QStringLiteral("DisconnectProfile"));
    disconnectProfile << QString::fromLatin1(Bluez::AudioSourceUuid);
    // Not through the relay: the owner usually lets the connection go right after asking, and
    // the answer must still reach the completion. Owned by the application, so an answer that
    // never comes ends with the call's timeout or the program.
    auto *call = new QDBusPendingCallWatcher(mirror->bus().asyncCall(disconnectProfile, Bluez::ShortCallTimeoutMs),
                                             QCoreApplication::instance());
    // The watcher is its own context, so the connection ends with it; deleteLater only takes
    // effect in the event loop, so reading the reply after it is still valid.
    QObject::connect(call, &QDBusPendingCallWatcher::finished, call, [call, completion = std::move(completion)] {
        call->deleteLater();
        const QDBusMessage reply = call->reply();
        // An error saying the profile or device is already gone counts as a successful close.
        if (reply.type() == QDBusMessage::ErrorMessage && !Bluez::isAlreadyGone(reply.errorName()))
            completion(SinkAsyncResult::failure(
                Bluez::resultCodeForError(reply.errorName()),
                Bluez::errorSentence(QStringLiteral("Could not disconnect the phone's audio"), reply.errorName(),
                                     reply.errorMessage())));
        else
            completion(SinkAsyncResult::success());
    });
}

void BluezConnection::interfacesAdded(const QString &path, const Bluez::InterfaceMap &interfaces)
{
    // Any added object that is not a transport of this device is ignored.
    if (!isTransportOfDevice(interfaces))
        return;
    // A new transport of the device also proves its link is up.
    linkUp = true;
    // Back before its close was reported: nothing closed.
    const bool wasOpen = state() == Opened || closePending;
    closePending = false;
    transports.insert(path);
    // If the stream was open or waiting for its grace close, nothing is raised; the pending timer
    // then finds closePending cleared and stays silent.
    if (!wasOpen)
        raiseStateChanged();
}

void BluezConnection::interfacesRemoved(const QString &path, const QStringList &interfaces)
{
    // Our device or its adapter going away takes the transports with it, whatever order
    // BlueZ reports the objects in. Only that: its player control going leaves the link be.
    if (Bluez::takesDevice(*mirror, devicePath, path, interfaces)) {
        linkUp = false;
        // Every transport is forgotten at once with LinkLost, so at most one state change is
        // raised.
        forgetTransports([](const QString &) { return true; }, CloseReason::LinkLost);
    } else if (Bluez::isBelow(path, devicePath) && transports.contains(path)) {
        // Losing the only transport while the link is still up may be the phone ending its stream
        // or the start of a link loss, so the close is deferred. Example: one transport and linkUp
        // true, so the transport is removed silently and the grace timer decides.
        if (linkUp && transports.size() == 1) {
            transports.remove(path);
            streamMayHaveEnded();
        } else {
            // With other transports left, or the link already down, the transport is dropped at
            // once and any close counts as LinkLost.
            forgetTransports([&](const QString &transport) { return transport == path; }, CloseReason::LinkLost);
        }
    }
}

void BluezConnection::devicePropertiesChanged(const QString &path, const QVariantMap &changed,
                                              const QStringList &)
{
    if (path != devicePath)
        return;
    const auto connected = changed.constFind(QStringLiteral("Connected"));
    // A property change without Connected leaves the link flag as it is.
    if (connected == changed.cend())
        return;
    if (connected->toBool())
        linkUp = true;
    else
        linkWentDown();
}

void BluezConnection::serviceVanished()
{
    // The service disappearing is handled like the link going down.
    linkWentDown();
}

void BluezConnection::linkWentDown()
{
    linkUp = false;
    // A deferred close becomes a LinkLost close now. Its transports are already empty, so the
    // change is raised directly instead of through forgetTransports.
    if (closePending) {
        closePending = false;
        lastCloseReason = CloseReason::LinkLost;
        raiseStateChanged();
        return;
    }
    forgetTransports([](const QString &) { return true; }, CloseReason::LinkLost);
}

void BluezConnection::streamMayHaveEnded()
{
    closePending = true;
    std::weak_ptr<BluezConnection> weak = weak_from_this();
    // Bound to the relay, the timer is dropped if the relay goes first. It holds only a weak
    // pointer, so a connection freed meanwhile is never touched.
    QTimer::singleShot(Bluez::LinkFateGraceMs, &relay(), [weak] {
        auto self = weak.lock();
        // A returning transport or a link loss clears closePending first, which makes this a
        // no-op.
        if (!self || !self->closePending)
            return;
        self->closePending = false;
        self->lastCloseReason = CloseReason::StreamEnded;
        self->raiseStateChanged();
    });
}

BluezRelay &BluezConnection::relay()
{
    // Made on first use with a weak pointer to this; weak_from_this is empty unless a shared_ptr
    // owns the connection.
    if (!relayObject)
        relayObject = new BluezRelay(mirror, weak_from_this());
    return *relayObject;
}

bool BluezConnection::isTransportOfDevice(const Bluez::InterfaceMap &interfaces) const
{
    return interfaces.contains(Bluez::TransportInterface)
        && CheckedDBus::objectPath(interfaces.value(Bluez::TransportInterface).value(QStringLiteral("Device")))
        == devicePath;
}

template<typename Predicate>
void BluezConnection::forgetTransports(Predicate gone, CloseReason reason)
{
    // State is read before and after the erase, so only a turn from Opened to Closed raises.
    // lastCloseReason is set first so handlers can read it.
    const bool wasOpen = state() == Opened;
    lastCloseReason = reason;
    for (auto it = transports.begin(); it != transports.end();) {
        if (gone(*it))
            it = transports.erase(it);
        else
            ++it;
    }
    if (wasOpen && state() == Closed)
        raiseStateChanged();
}

void BluezConnection::raiseStateChanged()
{
    // The strong reference keeps the connection alive through the raise even if a handler drops
    // its last owner; shared_from_this needs a shared_ptr owner.
    auto keepAlive = shared_from_this();
    stateChangedHandlers.raise([this](const StateChangedHandler &handler) { Bluez::invokeHandler(handler, *this); });
}

void BluezConnection::adapterChecked(const QDBusMessage &reply, const StartCompletion &completion)
{
    const QString failed = QStringLiteral("Could not check Bluetooth adapter %1").arg(adapterPath);
    // Checks run in order: reply type, then signature and property types, then Powered, then the
    // sink UUID. Each failure completes at once and skips the trust step.
    if (reply.type() != QDBusMessage::ReplyMessage) {
        completion(SinkAsyncResult::failure(Bluez::resultCodeForError(reply.errorName()),
                                            Bluez::errorSentence(failed, reply.errorName(), reply.errorMessage())));
        return;
    }
    const QLatin1String signature("a{sv}");
    std::optional<QVariantMap> adapter;
    // A reply with the wrong signature leaves adapter empty and is reported as an
    // invalid-signature failure.
    if (CheckedDBus::hasSignature(reply, signature, QStringLiteral("adapter properties reply")))
        adapter = CheckedDBus::read<QVariantMap>(reply.arguments().constFirst(), signature);
    if (!adapter || !Bluez::hasPropertyTypes(Bluez::AdapterInterface, *adapter)) {
        completion(SinkAsyncResult::failure(Bluez::ResultCode::Fail,
                                            Bluez::errorSentence(failed, Bluez::InvalidSignatureError, QString())));
        return;
    }
    if (!adapter->value(QStringLiteral("Powered")).toBool()) {
        completion(SinkAsyncResult::failure(Bluez::ResultCode::NotReady,
                                            QStringLiteral("Bluetooth adapter %1 is powered off").arg(adapterPath)));
        return;
    }
    // The adapter's UUIDs are compared without regard to case.
    if (!CheckedDBus::stringList(adapter->value(QStringLiteral("UUIDs")))
             .contains(QLatin1String(Bluez::AudioSinkUuid), Qt::CaseInsensitive)) {
        completion(SinkAsyncResult::failure(
            Bluez::ResultCode::NotSupported,
            QStringLiteral("Bluetooth adapter %1 offers no A2DP Audio Sink: no audio server "
                           "(PipeWire or PulseAudio with Bluetooth support) has registered one")
                .arg(adapterPath)));
        return;
    }
    // A trusted phone may open the stream by itself without an agent asking the user.
    auto setTrusted = QDBusMessage::createMethodCall(Bluez::Service, devicePath, Bluez::PropertiesInterface,
                                                     QStringLiteral("Set"));
    // The value is wrapped in QDBusVariant so it is sent as a D-Bus variant, which Properties.Set
    // takes.
    setTrusted << Bluez::DeviceInterface << QStringLiteral("Trusted") << QVariant::fromValue(QDBusVariant(true));
    relay().call<BluezConnection>(setTrusted, Bluez::ShortCallTimeoutMs,
                                  [completion](BluezConnection &, const QDBusMessage &trusted) {
                                      // The start fails only if the trust call fails; an adapter
                                      // that passed every check still ends in failure then.
                                      if (trusted.type() != QDBusMessage::ReplyMessage)
                                          completion(SinkAsyncResult::failure(
                                              Bluez::resultCodeForError(trusted.errorName()),
                                              Bluez::errorSentence(QStringLiteral("Could not mark the phone as trusted"),
                                                                   trusted.errorName(), trusted.errorMessage())));
                                      else
                                          completion(SinkAsyncResult::success());
                                  });
}
