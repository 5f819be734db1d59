/*
 * Drives a python-dbusmock BlueZ mock on the system bus for tests. Nearly every helper goes
 * through call(), which blocks on one method call to org.bluez, warns on any non-reply and still
 * returns the reply. Mock-specific operations go to org.bluez.Mock on "/", generic dbusmock
 * operations to org.freedesktop.DBus.Mock, and property access to the standard Properties
 * interface. Multi-step scenes run as a Python script through runScene, and restart replaces the
 * owner of org.bluez with a fresh bluez5 mock before laying out a scene. sync and Frozen let a
 * test control when the mock's messages arrive.
 */
#include "bluezmock.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <sys/types.h>

namespace {
const QString Service = QStringLiteral("org.bluez");
const QString MockInterface = QStringLiteral("org.bluez.Mock");
const QString DBusMockInterface = QStringLiteral("org.freedesktop.DBus.Mock");
const QString DeviceInterface = QStringLiteral("org.bluez.Device1");
const QString AdapterInterface = QStringLiteral("org.bluez.Adapter1");
// Appended to the adapter's UUIDs only when addAdapter is asked for an audio sink.
const QString AudioSinkUuid = QStringLiteral("0000110b-0000-1000-8000-00805f9b34fb");
}

QDBusMessage BluezMock::call(const QString &path, const QString &interface, const QString &method,
                             const QVariantList &arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(Service, path, interface, method);
    message.setArguments(arguments);
    // Waits up to 10000 ms; a timeout or D-Bus error comes back as an error message, whose empty
    // arguments make callers that read value(0) get an empty string or invalid variant.
    const QDBusMessage reply = QDBusConnection::systemBus().call(message, QDBus::Block, 10000);
    if (reply.type() != QDBusMessage::ReplyMessage)
        qWarning("BlueZ mock: %s %s: %s %s", qPrintable(path), qPrintable(method), qPrintable(reply.errorName()),
                 qPrintable(reply.errorMessage()));
    return reply;
}

void BluezMock::reset()
{
    // The probe is sent directly rather than through call(), so a bus with no adapter yields no
    // warning; hci0 is removed with its devices only when the adapter answered.
    QDBusMessage probe = QDBusMessage::createMethodCall(Service, AdapterPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                        QStringLiteral("Get"));
    probe << AdapterInterface << QStringLiteral("Address");
    const QDBusMessage reply = QDBusConnection::systemBus().call(probe, QDBus::Block, 10000);
    if (reply.type() == QDBusMessage::ReplyMessage)
        call(QStringLiteral("/"), MockInterface, QStringLiteral("RemoveAdapterWithDevices"), {QStringLiteral("hci0")});
}

void BluezMock::addAdapter(bool audioSink, bool powered)
{
    call(QStringLiteral("/"), MockInterface, QStringLiteral("AddAdapter"),
         {QStringLiteral("hci0"), QStringLiteral("calyra-test")});
    // The UUIDs are read back after AddAdapter so the sink UUID is added to whatever the template
    // already set, not written over it.
    QStringList uuids = property(AdapterPath, AdapterInterface, QStringLiteral("UUIDs")).toStringList();
    if (audioSink)
        uuids << AudioSinkUuid;
    updateProperties(AdapterPath, AdapterInterface, {{QStringLiteral("UUIDs"), uuids},
                                                     {QStringLiteral("Powered"), powered}});
}

QString BluezMock::addDevice(const QString &address, const QString &alias)
{
    const QDBusMessage reply = call(QStringLiteral("/"), MockInterface, QStringLiteral("AddDevice"),
                                    {QStringLiteral("hci0"), address, alias});
    // Object path of the new device, or an empty string when AddDevice failed.
    return reply.arguments().value(0).toString();
}

void BluezMock::pairDevice(const QString &address, uint deviceClass, const QStringList &uuids)
{
    // PairDevice gets the class as an int; Class is then written again as the unsigned value. An
    // empty uuids list leaves the UUIDs that pairing set untouched.
    call(QStringLiteral("/"), MockInterface, QStringLiteral("PairDevice"),
         {QStringLiteral("hci0"), address, int(deviceClass)});
    QVariantMap properties{{QStringLiteral("Class"), deviceClass}};
    if (!uuids.isEmpty())
        properties.insert(QStringLiteral("UUIDs"), uuids);
    updateProperties(devicePath(address), DeviceInterface, properties);
}

void BluezMock::removeDevice(const QString &devicePath)
{
    // Wrapping the string in QDBusObjectPath marshals it as type 'o', which RemoveDevice expects,
    // instead of 's'.
    call(AdapterPath, AdapterInterface, QStringLiteral("RemoveDevice"), {QVariant::fromValue(QDBusObjectPath(devicePath))});
}

void BluezMock::updateProperties(const QString &path, const QString &interface, const QVariantMap &properties)
{
    call(path, DBusMockInterface, QStringLiteral("UpdateProperties"), {interface, properties});
}

QVariant BluezMock::property(const QString &path, const QString &interface, const QString &name)
{
    const QDBusMessage reply = call(path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                    {interface, name});
    QVariant value = reply.arguments().value(0).value<QDBusVariant>().variant();
    if (value.canConvert<QDBusArgument>()) {
        // Arrays of strings arrive unconverted inside a variant.
        QStringList list;
        value.value<QDBusArgument>() >> list;
        return list;
    }
    return value;
}

void BluezMock::addMethod(const QString &path, const QString &interface, const QString &name,
                          const QString &inSignature, const QString &outSignature, const QString &code)
{
    // code is Python source the mock runs each time the new method is called.
    call(path, DBusMockInterface, QStringLiteral("AddMethod"), {interface, name, inSignature, outSignature, code});
}


namespace {
bool runScene(const QStringList &arguments)
{
    QProcess scene;
    // The script path is compiled in; success needs a normal exit with code 0 within 20 s,
    // otherwise its stderr is logged. The callers shown ignore the result.
    scene.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral(CALYRA_BLUEZ_SCENE)} + arguments);
    if (scene.waitForFinished(20000) && scene.exitStatus() == QProcess::NormalExit && scene.exitCode() == 0)
        return true;
    qWarning("BlueZ mock: %s failed: %s", qPrintable(arguments.join(u' ')), scene.readAllStandardError().constData());
    return false;
}

bool nameOwned(bool owned)
{
    return QTest::qWaitFor([owned] {
        // Polls for up to 20000 ms; a failed registration query yields false, so it counts as the
        // name being unowned.
        return QDBusConnection::systemBus().interface()->isServiceRegistered(Service).value() == owned;
    }, 20000);
}
} // namespace

void BluezMock::answerProfiles(const QString &devicePath, int volume)
{
    // A negative volume is passed to the script as "none".
    runScene({QStringLiteral("answer-profiles"), devicePath,
              volume < 0 ? QStringLiteral("none") : QString::number(volume)});
}

void BluezMock::phoneConnects(const QString &devicePath)
{
    runScene({QStringLiteral("phone-connects"), devicePath});
}

void BluezMock::layOut(const QString &scene)
{
    runScene({scene});
}

BluezMock::Frozen::Frozen()
{
    const QDBusReply<uint> owner = QDBusConnection::systemBus().interface()->servicePid(Service);
    // pid is assigned only after SIGSTOP succeeded, so the destructor resumes only a process this
    // object stopped.
    if (!owner.isValid() || ::kill(pid_t(owner.value()), SIGSTOP) != 0) {
        qWarning("BlueZ mock: cannot stop the owner of org.bluez");
        return;
    }
    pid = owner.value();
}

BluezMock::Frozen::~Frozen()
{
    if (pid != 0)
        ::kill(pid_t(pid), SIGCONT);
}

void BluezMock::restart(const QString &scene)
{
    const QDBusReply<uint> pid = QDBusConnection::systemBus().interface()->servicePid(Service);
    // The old owner must drop the name before the successor starts, or the new mock could not
    // claim org.bluez.
    if (!pid.isValid() || ::kill(pid_t(pid.value()), SIGTERM) != 0) {
        qWarning("BlueZ mock: cannot end the owner of org.bluez");
        return;
    }
    if (!nameOwned(false)) {
        qWarning("BlueZ mock: org.bluez keeps its owner");
        return;
    }
    // Ended with the program, after every test that needs it.
    static QProcess *successor = nullptr;
    // The first restart creates the process and registers its cleanup; later restarts stop the
    // previous successor and reuse the same QProcess.
    if (!successor) {
        successor = new QProcess;
        qAddPostRoutine([] {
            successor->terminate();
            successor->waitForFinished(5000);
            delete successor;
        });
    } else {
        successor->terminate();
        successor->waitForFinished(5000);
    }
    // Forwarding stderr puts the mock's own errors into the test output.
    successor->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    successor->start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-m"), QStringLiteral("dbusmock"),
                                                          QStringLiteral("--system"), QStringLiteral("--template"),
                                                          QStringLiteral("bluez5")});
    // The scene is laid out only once the new mock owns the name, since its calls would otherwise
    // reach no one.
    if (!nameOwned(true)) {
        qWarning("BlueZ mock: the new mock did not take org.bluez");
        return;
    }
    layOut(scene);
}

void BluezMock::failConnectProfile(const QString &devicePath, const QString &errorName, const QString &message)
{
    // Replaces ConnectProfile on that device with Python that raises the given error; for
    // errorName "org.bluez.Error.Failed" and message "busy" the code is raise
    // dbus.exceptions.DBusException('busy', name='org.bluez.Error.Failed').
    addMethod(devicePath, DeviceInterface, QStringLiteral("ConnectProfile"), QStringLiteral("s"), QString(),
              QStringLiteral("raise dbus.exceptions.DBusException(%1, name=%2)")
                  .arg(QLatin1Char('\'') + message + QLatin1Char('\''),
                       QLatin1Char('\'') + errorName + QLatin1Char('\'')));
}

void BluezMock::removeTransport(const QString &devicePath)
{
    const QString transport = transportPath(devicePath);
    // After the object is gone, InterfacesRemoved is sent from "/" naming the transport path and
    // org.bluez.MediaTransport1, so ObjectManager listeners see the transport leave.
    call(QStringLiteral("/"), DBusMockInterface, QStringLiteral("RemoveObject"), {transport});
    call(QStringLiteral("/"), DBusMockInterface, QStringLiteral("EmitSignal"),
         {QStringLiteral("org.freedesktop.DBus.ObjectManager"), QStringLiteral("InterfacesRemoved"),
          QStringLiteral("oas"),
          QVariantList{QVariant::fromValue(QDBusObjectPath(transport)),
                       QStringList{QStringLiteral("org.bluez.MediaTransport1")}}});
}

void BluezMock::emitSignal(const QString &path, const QString &interface, const QString &name,
                           const QString &signature, const QVariantList &args)
{
    call(path, DBusMockInterface, QStringLiteral("EmitSignal"), {interface, name, signature, args});
}

void BluezMock::sync()
{
    // The mock answers after it has sent everything before; the answer arrives behind those
    // messages, whose deliveries are then posted to their receivers.
    call(QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
    // Posted events are sent first, then the loop is run once so that queued D-Bus deliveries
    // reach their slots before the test checks.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void BluezMock::loadMediaTemplate()
{
    // Loads a second template into the running mock with no parameters, adding media objects
    // beside the bluez5 ones.
    call(QStringLiteral("/"), DBusMockInterface, QStringLiteral("AddTemplate"),
         {QStringLiteral(CALYRA_BLUEZ_MEDIA_TEMPLATE), QVariantMap()});
}

QString BluezMock::addPlayer(const QString &devicePath, const QString &name, const QVariantMap &properties)
{
    // Object path of the new player, or an empty string when the call failed.
    return call(QStringLiteral("/"), MockInterface, QStringLiteral("AddPlayer"), {devicePath, name, properties})
        .arguments()
        .value(0)
        .toString();
}

void BluezMock::removePlayer(const QString &playerPath)
{
    call(QStringLiteral("/"), MockInterface, QStringLiteral("RemovePlayer"), {playerPath});
}

void BluezMock::setControlPlayer(const QString &devicePath, const QString &playerPath)
{
    call(QStringLiteral("/"), MockInterface, QStringLiteral("SetControlPlayer"), {devicePath, playerPath});
}

QString BluezMock::addTransport(const QString &devicePath, const QVariantMap &properties)
{
    // Object path of the new transport, or an empty string when the call failed.
    return call(QStringLiteral("/"), MockInterface, QStringLiteral("AddTransport"), {devicePath, properties})
        .arguments()
        .value(0)
        .toString();
}

void BluezMock::setProperty(const QString &path, const QString &interface, const QString &name, const QVariant &value)
{
    // The value is wrapped in QDBusVariant because Set takes its third argument as type 'v'.
    call(path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"),
         {interface, name, QVariant::fromValue(QDBusVariant(value))});
}

void BluezMock::clearCalls(const QString &path)
{
    // Empties the mock's call log for that object so later calls() sees only what follows.
    call(path, DBusMockInterface, QStringLiteral("ClearCalls"));
}

QList<BluezMock::Call> BluezMock::calls(const QString &path)
{
    // GetCalls answers a(tsav): timestamp, method name, arguments.
    const QDBusMessage reply = call(path, DBusMockInterface, QStringLiteral("GetCalls"));
    QList<Call> result;
    const QDBusArgument calls = reply.arguments().value(0).value<QDBusArgument>();
    calls.beginArray();
    while (!calls.atEnd()) {
        quint64 timestamp = 0;
        Call call;
        calls.beginStructure();
        // The timestamp is read only to step past it and is then dropped.
        calls >> timestamp >> call.method >> call.arguments;
        calls.endStructure();
        result.append(call);
    }
    calls.endArray();
    return result;
}

void BluezMock::askAgent(const QString &method, const QString &devicePath, const QString &text, uint number)
{
    // The device path is sent as an object path; number is passed on as an unsigned value.
    call(QStringLiteral("/"), MockInterface, QStringLiteral("AskAgent"),
         {method, QVariant::fromValue(QDBusObjectPath(devicePath)), text, number});
}

namespace {
QList<QPair<QString, QString>> stringPairs(const QDBusMessage &reply)
{
    QList<QPair<QString, QString>> replies;
    const QDBusArgument list = reply.arguments().value(0).value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QPair<QString, QString> entry;
        list.beginStructure();
        list >> entry.first >> entry.second;
        list.endStructure();
        replies.append(entry);
    }
    list.endArray();
    return replies;
}
} // namespace

QList<QPair<QString, QString>> BluezMock::agents()
{
    return stringPairs(call(QStringLiteral("/"), MockInterface, QStringLiteral("Agents")));
}

QList<QPair<QString, QString>> BluezMock::agentReplies()
{
    return stringPairs(call(QStringLiteral("/"), MockInterface, QStringLiteral("AgentReplies")));
}

void BluezMock::phonePairs(const QString &devicePath, uint passkey)
{
    // The device path is sent as an object path together with the passkey.
    call(QStringLiteral("/"), MockInterface, QStringLiteral("PhonePairs"),
         {QVariant::fromValue(QDBusObjectPath(devicePath)), passkey});
}

QString BluezMock::devicePath(const QString &address)
{
    // Example: address "aa:bb:cc:dd:ee:ff" gives AdapterPath + "/dev_AA_BB_CC_DD_EE_FF"; the copy
    // keeps the caller's string unchanged.
    return AdapterPath + QStringLiteral("/dev_") + QString(address).replace(QLatin1Char(':'), QLatin1Char('_')).toUpper();
}

QString BluezMock::transportPath(const QString &devicePath)
{
    // Example: "/dev_X" gives "/dev_X/sep1/fd0", the path removeTransport removes.
    return devicePath + QStringLiteral("/sep1/fd0");
}
