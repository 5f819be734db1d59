#pragma once

#include "app/connectionstatus.h"
#include "app/windowdelays.h"

#include <QObject>
#include <QPointer>
#include <QString>

class BluetoothA2DPSink;
class Reconnector;
class SleepMonitor;
struct SinkFailure;
enum class SinkClose;

// The one owner of the phone's connection. It asks the engine to enable and then open a
// device, takes over the streams a phone opens by itself, reconnects a lost link (through the
// reconnection policy), follows sleep and resume, and turns the engine's reports into one
// ConnectionState. The window asks it and shows what it says; it shows nothing itself.
//
// The rule it keeps: while the user wants a phone (Connecting, Connected, Reconnecting), that
// phone's own new stream is taken and kept, whether its link was lost or kept. What the user
// asks for last (Connect, Disconnect, another device, exit) wins over everything.
class PhoneConnection final : public QObject
{
    Q_OBJECT

public:
    // sleepMonitor may be null; it becomes this object's child.
    PhoneConnection(BluetoothA2DPSink *sink, SleepMonitor *sleepMonitor, const WindowDelays &delays,
                    QObject *parent = nullptr);
    ~PhoneConnection() override;

    ConnectionState state() const { return connectionState; }
    // The device wanted or followed now; empty when none.
    QString deviceId() const;
    // Shown as "Reconnecting...": the link was lost and attempts follow.
    bool isReconnecting() const;
    // The device recorded as connected (a few seconds after its connection opened), and the name
    // its request used; both empty until then.
    QString connectedDeviceId() const { return recordedId; }
    QString connectedDeviceName() const { return recordedName; }

    // The user's Connect (or a tray entry, or the launch): ends any reconnection.
    void connectTo(const QString &deviceId, const QString &name);
    // The launch's connection: attempted quietly, as a lost link is, until the phone comes into
    // reach or Bluetooth is ready; shown as Waiting meanwhile. Its failures are no box.
    void waitFor(const QString &deviceId, const QString &name);
    // The name the present request used; empty when none.
    QString wantedDeviceName() const { return wantedName; }
    // The user's Disconnect, or exit: nothing is retried after it.
    void disconnect();
    // The user picked a list entry: picking another device ends a reconnection.
    void picked(const QString &deviceId);
    // The engine is gone (exit): nothing more is asked of it.
    void forgetSink();

Q_SIGNALS:
    void stateChanged(ConnectionState state);
    // A request failed. whileOpening: the user's request itself (a box is worth it); otherwise
    // the engine reported it outside any request (a refresh of the list, for instance).
    void failed(const QString &error, const SinkFailure &failure, bool whileOpening);
    // A connection is being followed, by the name its request used: the mixer labels its stream.
    void following(const QString &deviceId, const QString &name);
    // A stream the phone opened is being taken: its entry becomes the current one.
    void taking(const QString &deviceId);
    // The device recorded as connected may have changed.
    void connectedDeviceRecorded();
    // A lost phone that is no longer being reconnected.
    void gaveUp(const QString &deviceId);

private:
    void setState(ConnectionState state);
    void follow(const QString &deviceId, const QString &name);
    void checkConnectedName(const QString &deviceId, const QString &name, bool checkAgain);
    void setDisconnected();

    void onSinkEnabled();
    void onOpened();
    void onClosed(SinkClose reason);
    void onError(const QString &error, const SinkFailure &failure);
    void onStreamOpened(const QString &deviceId, const QString &deviceName);
    void attempt(const QString &deviceId);
    void onGaveUp();
    // Reconnecting, or waiting for the phone wanted at launch.
    ConnectionState attemptsState() const;

    QPointer<BluetoothA2DPSink> sink;
    const WindowDelays delays;
    Reconnector *reconnector = nullptr;
    SleepMonitor *sleepMonitor = nullptr;
    ConnectionState connectionState = ConnectionState::Disconnected;
    // The name the present request used, for the device the reconnector follows.
    QString wantedName;
    // The attempts are the launch's, waiting for the phone, not a lost link's.
    bool waitingAtLaunch = false;
    QString recordedId;
    QString recordedName;

    Q_DISABLE_COPY_MOVE(PhoneConnection)
};
