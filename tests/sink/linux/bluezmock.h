#pragma once

#include <QDBusMessage>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// Drives python3-dbusmock's bluez5 template on the system bus that tools/with-bluez-mock.sh set up.
// A call the mock refuses is logged as a warning starting with "BlueZ mock:", which
// tests turn into a failure with QTest::failOnWarning.
class BluezMock
{
public:
    static constexpr uint PhoneClass = 0x5A020C;
    static constexpr uint AudioVideoClass = 0x240404;
    static inline const QString AdapterPath = QStringLiteral("/org/bluez/hci0");

    // Removes hci0 with every device and transport below it.
    void reset();
    void addAdapter(bool audioSink = true, bool powered = true);
    // Returns the device's object path.
    QString addDevice(const QString &address, const QString &alias);
    // Pairs like the template does, then keeps the class it forgets; uuids replace the phone's.
    void pairDevice(const QString &address, uint deviceClass, const QStringList &uuids = {});
    // Removed as the desktop's Bluetooth settings remove it (Adapter1.RemoveDevice).
    void removeDevice(const QString &devicePath);
    void updateProperties(const QString &path, const QString &interface, const QVariantMap &properties);
    QVariant property(const QString &path, const QString &interface, const QString &name);
    void addMethod(const QString &path, const QString &interface, const QString &name,
                   const QString &inSignature, const QString &outSignature, const QString &code);
    // ConnectProfile then creates the stream's transport, DisconnectProfile removes it. The
    // transport carries the phone's volume (0..127); -1: the phone has no absolute volume.
    void answerProfiles(const QString &devicePath, int volume = 127);
    void failConnectProfile(const QString &devicePath, const QString &errorName, const QString &message);
    // The phone drops the stream: its transport goes away as BlueZ announces it.
    void removeTransport(const QString &devicePath);
    // The object at path sends a signal of any shape; args are converted to signature by the mock.
    void emitSignal(const QString &path, const QString &interface, const QString &name, const QString &signature,
                    const QVariantList &args);
    // Returns once everything the mock sent before has been delivered to this process's receivers.
    void sync();
    // The phone connects by itself: Connected turns true, then its transport appears.
    void phoneConnects(const QString &devicePath);
    // Lays out a scene of bluez-scene.py (again).
    void layOut(const QString &scene);
    // bluetoothd restarts: the process owning org.bluez ends, the name goes, a new mock
    // takes it (ended when the test program ends) with the given scene laid out.
    void restart(const QString &scene);
    // The phone's player, MediaControl1 and transports with codec bytes (bluez-media-template.py).
    void loadMediaTemplate();
    // properties of MediaPlayer1 besides Device ("Status", "Track" as a QVariantMap); returns its path.
    QString addPlayer(const QString &devicePath, const QString &name, const QVariantMap &properties);
    void removePlayer(const QString &playerPath);
    // MediaControl1.Player of the device; empty takes it away.
    void setControlPlayer(const QString &devicePath, const QString &playerPath);
    // properties of MediaTransport1 besides Device ("State", "Codec" as uchar, "Configuration" as QByteArray).
    QString addTransport(const QString &devicePath, const QVariantMap &properties);
    // Through org.freedesktop.DBus.Properties.Set, as the phone's changes arrive (UpdateProperties cannot carry a dict).
    void setProperty(const QString &path, const QString &interface, const QString &name, const QVariant &value);
    void clearCalls(const QString &path);
    struct Call
    {
        QString method;
        QVariantList arguments;
    };
    // The methods called on the object since it was made, in order.
    QList<Call> calls(const QString &path);

    // BlueZ's side of pairing (bluez-agent-template.py, laid out by the "pairing" and "demo" scenes).
    // Calls the default agent from the mock's own connection, without waiting for its answer.
    void askAgent(const QString &method, const QString &devicePath, const QString &text = {}, uint number = 0);
    // The registered agents' paths and capabilities, BlueZ's default first.
    QList<QPair<QString, QString>> agents();
    // The agent's answers so far, in order: the method and "" (an empty reply), the error's name or the value.
    QList<QPair<QString, QString>> agentReplies();
    // The phone pairs: BlueZ asks RequestConfirmation, and on yes pairs it; its stream follows.
    void phonePairs(const QString &devicePath, uint passkey);

    // BlueZ stops answering while this lives (its process is stopped), then answers what came meanwhile.
    class Frozen final
    {
    public:
        Frozen();
        ~Frozen();

    private:
        qint64 pid = 0;
        Q_DISABLE_COPY_MOVE(Frozen)
    };

    static QString devicePath(const QString &address);
    static QString transportPath(const QString &devicePath);

private:
    QDBusMessage call(const QString &path, const QString &interface, const QString &method,
                      const QVariantList &arguments = {});
};
