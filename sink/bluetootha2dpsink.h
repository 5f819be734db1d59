#pragma once

#include "sink/phoneplayer.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>

// What the engine knows of a failure beyond connectionError's text.
struct SinkFailure
{
    enum class Kind {
        Failed,             // the platform failed the request; its reason, if any, is only its own words
        UnderWay,           // the platform is already opening it: no failure of the attempt
        NotListed,          // the platform does not list the device (not, or not yet): nothing was asked of it
        ServiceUnavailable, // the platform's service cannot be reached (on Linux: the system bus or BlueZ)
        NotEnabled,         // no connection was held to open: none was made, or it was let go before the open
        OutOfReach,         // the phone did not answer: away, or its Bluetooth is off
        AdapterOff,         // this PC's Bluetooth adapter is switched off
        Refused,            // the phone or the system refused the connection
    };

    Kind kind = Kind::Failed;
    // The platform's own reason, for the log; empty when it gave none.
    QString reason;
};
Q_DECLARE_METATYPE(SinkFailure)

// Why the engine's connection closed: the engine let it go (a release, a new enable), the
// phone ended its stream while its link stayed up (its user's choice), or the link itself went
// (out of range, the adapter or the Bluetooth service gone).
enum class SinkClose { Released, StreamEnded, LinkLost };

class SinkPlatform;
class SinkDeviceWatcher;
class SinkConnection;
class SinkPlatformError;
struct SinkAsyncResult;
class MediaKeyInjector;

// Turns this PC into the A2DP audio sink of one phone. Every signal is emitted on the
// thread that owns the engine, whatever thread the platform reports on.
class BluetoothA2DPSink final : public QObject
{
    Q_OBJECT

public:
    explicit BluetoothA2DPSink(QObject *parent = nullptr);
    // With no phone's player: the media buttons always send keys.
    BluetoothA2DPSink(std::unique_ptr<SinkPlatform> platform, std::unique_ptr<MediaKeyInjector> keys,
                      QObject *parent = nullptr);
    BluetoothA2DPSink(std::unique_ptr<SinkPlatform> platform, std::unique_ptr<MediaKeyInjector> keys,
                      std::unique_ptr<PhonePlayer> player, QObject *parent = nullptr);
    ~BluetoothA2DPSink() override;

    void startDeviceDiscovery();
    void stopDeviceDiscovery();
    bool enableSink(const QString &deviceId);
    bool openConnection();
    void releaseConnection();
    // taken: the connection is followed; false when nothing could be made for the id (logged).
    using TakeCompletion = std::function<void(bool taken)>;
    // Follows the stream a device opened by itself as this engine's connection, without asking
    // the platform to open anything; its state is reported as a state change. done runs on the
    // engine's thread once the platform has made the connection (maybe before this returns),
    // and never when a release, an enable or another take comes first. False when the take
    // cannot begin (logged; done never runs).
    bool takeConnection(const QString &deviceId, TakeCompletion done);

    void sendPlayPause();
    void sendNextTrack();
    void sendPreviousTrack();
    // To the phone's own player only, never as a key: refused (and logged) while there is none.
    // done, when given, runs once on the engine's thread with whether the phone took it.
    using CommandCompletion = std::function<void(bool taken)>;
    void sendPhoneCommand(PhoneCommand command, CommandCompletion done = {});

    // Asks the phone the sink is for to take this volume (0 to PhoneVolume::Full). done runs once on
    // the engine's thread with the phone's answer (a refusal is logged here); the new level
    // arrives as a phonePlayerChanged. Never the sound server's own volume for the stream: it
    // already applies the phone's, and the two would multiply.
    using VolumeCompletion = std::function<void(bool taken)>;
    void setPhoneVolume(int level, VolumeCompletion done);

    // The device the held connection is for; empty while none is held.
    QString heldDeviceId() const { return connectionDeviceId; }
    // The address ("AA:BB:CC:DD:EE:FF") the platform gave for a device it reported; empty when
    // it gave none or the device was not reported.
    QString deviceAddress(const QString &deviceId) const { return deviceAddresses.value(deviceId); }

    // The player and stream of the phone the sink is for, as last reported (see phonePlayerChanged).
    PhonePlayerState phonePlayer() const { return playerState; }

Q_SIGNALS:
    void deviceDiscovered(QString deviceId, QString deviceName);
    void discoveryCompleted();
    void sinkEnabled();
    // Once per connection: a second report of the same open (the open's completion and the
    // platform's state change both tell it) is not passed on.
    void connectionOpened();
    // Once per close, with why it closed.
    void connectionClosed(SinkClose reason = SinkClose::Released);
    // Once per failure; failure carries the platform's reason for a refused open.
    void connectionError(QString error, SinkFailure failure = {});
    void stateChanged(QString state);
    // A listed device's stream opened without this engine asking (the phone connected by itself).
    void deviceStreamOpened(QString deviceId, QString deviceName);
    // An adapter became usable or stopped being usable.
    void adapterChanged(bool usable);
    void phonePlayerChanged();

private:
    void enableSinkAsync(const std::wstring &deviceId);
    void connectionCreated(const QString &deviceId, const SinkAsyncResult &result,
                           std::shared_ptr<SinkConnection> created);
    bool connectionTaken(const QString &deviceId, const SinkAsyncResult &result,
                         std::shared_ptr<SinkConnection> created);
    bool adoptConnection(const QString &deviceId, const SinkAsyncResult &result,
                         std::shared_ptr<SinkConnection> created);
    void openConnectionAsync();
    void cleanup();
    void sendMediaKey(quint32 virtualKey);
    // The media buttons' command goes to the phone's own player instead of the desktop.
    void sendToPhone(PhoneCommand command, CommandCompletion done = {});
    void followPhone(const QString &deviceId);

    // Handlers and completions reach the engine only through this, so one that runs
    // after (or while) the engine is destroyed posts nothing instead of touching freed memory.
    struct HandOff;
    static void post(const std::shared_ptr<HandOff> &handOff, std::function<void(BluetoothA2DPSink *)> emitter);
    // What each platform operation reports while the platform cannot be reached.
    void reportServiceUnavailable();
    static void reportEnableError(const std::shared_ptr<HandOff> &handOff, const SinkPlatformError &error);
    using Created = std::function<void(BluetoothA2DPSink *engine, const SinkAsyncResult &result,
                                       std::shared_ptr<SinkConnection> created)>;
    // Asks the platform for the device's connection; made goes on with it on the engine's thread,
    // unless a newer request, a release or the teardown came first.
    void createConnection(const QString &deviceId, Created made);
    // A connection made for a request given up meanwhile: closed if its stream is open, as the
    // release of a held one would have closed it.
    static void dropMade(const std::shared_ptr<SinkConnection> &made, const char *failureContext);
    void dropWatcher();
    // The close completes later; its failure is logged after failureContext.
    void dropConnection(const char *failureContext);
    static void closeLater(SinkConnection &closing, const char *failureContext);
    // Subscribes the held connection to the handler that reports its state changes.
    void followConnectionState();
    static void postState(const std::shared_ptr<HandOff> &handOff, const SinkConnection &connection);
    // Emits connectionOpened unless the held connection's open was reported already.
    void reportOpened();

    std::unique_ptr<SinkPlatform> platform;
    std::unique_ptr<MediaKeyInjector> keys;
    std::unique_ptr<PhonePlayer> player;
    PhonePlayerState playerState;
    quint64 followGeneration = 0;
    // The held connection's open has been reported; cleared when it closes or is let go.
    bool openReported = false;

    std::shared_ptr<SinkConnection> connection;
    // The device the held connection is for.
    QString connectionDeviceId;
    QHash<QString, QString> deviceAddresses;
    std::shared_ptr<SinkDeviceWatcher> deviceWatcher;
    qint64 stateChangedToken = 0;
    qint64 deviceAddedToken = 0;
    qint64 enumerationCompletedToken = 0;
    qint64 streamOpenedToken = 0;
    qint64 adapterChangedToken = 0;
    bool runtimeInitialized = false;
    bool ownsApartment = false;
    // Numbers the requests for a connection; one made for an older number is not wanted any more.
    quint64 creationRequest = 0;

    std::shared_ptr<HandOff> handOff;

    Q_DISABLE_COPY_MOVE(BluetoothA2DPSink)
};
