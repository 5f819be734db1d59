#include "sink/bluetootha2dpsink.h"

#include "sink/mediakeyinjector.h"
#include "sink/phoneplayer.h"
#include "sink/sinklog.h"
#include "sink/sinkplatform.h"

#include <QDebug>
#include <QMetaObject>
#include <QThread>

#include <mutex>

namespace {
// Where a failure is logged from: at once, or when a close completes later.
constexpr char CleanupFailure[] = "Error during cleanup:";
constexpr char ReleaseFailure[] = "Error releasing connection:";
constexpr char TakeFailure[] = "Error taking connection:";

QString openFailureText(int status)
{
    switch (status) {
    case SinkConnection::RequestTimedOut:
        return QStringLiteral("Request timed out");
    case SinkConnection::DeniedBySystem:
        return QStringLiteral("Denied by system");
    case SinkConnection::UnknownFailure:
        return QStringLiteral("Unknown failure");
    default:
        return QStringLiteral("Unknown status");
    }
}

// What a failed request means for the user, from the platform's result code.
SinkFailure::Kind failureKind(qint32 code)
{
    switch (code) {
    case SinkResult::Busy:
        return SinkFailure::Kind::UnderWay;
    case SinkResult::NotReady:
        return SinkFailure::Kind::AdapterOff;
    case SinkResult::ServerUnavailable:
        return SinkFailure::Kind::ServiceUnavailable;
    default:
        return SinkFailure::Kind::Failed;
    }
}

// The same for an open that completed with a failing status: the status says whose side failed.
SinkFailure::Kind openFailureKind(int status, qint32 code)
{
    const SinkFailure::Kind kind = failureKind(code);
    if (kind != SinkFailure::Kind::Failed)
        return kind;
    switch (status) {
    case SinkConnection::RequestTimedOut:
        // The platform's own silence is no news of the phone.
        return code == SinkResult::Timeout ? SinkFailure::Kind::Failed : SinkFailure::Kind::OutOfReach;
    case SinkConnection::DeniedBySystem:
        return SinkFailure::Kind::Refused;
    default:
        return SinkFailure::Kind::Failed;
    }
}
} // namespace

// The engine pointer is cleared first thing in the destructor; posting happens under the
// same lock, so a platform thread never hands work to an engine that is going away, and
// anything posted before that is discarded with the engine's pending events.
struct BluetoothA2DPSink::HandOff
{
    explicit HandOff(BluetoothA2DPSink *engine) : engine(engine) {}

    std::mutex mutex;
    BluetoothA2DPSink *engine;
};

void BluetoothA2DPSink::post(const std::shared_ptr<HandOff> &handOff,
                             std::function<void(BluetoothA2DPSink *)> emitter)
{
    std::lock_guard lock(handOff->mutex);
    BluetoothA2DPSink *engine = handOff->engine;
    if (!engine)
        return;
    QMetaObject::invokeMethod(
        engine, [engine, emitter = std::move(emitter)] { emitter(engine); }, Qt::QueuedConnection);
}

BluetoothA2DPSink::BluetoothA2DPSink(QObject *parent)
    : BluetoothA2DPSink(createDefaultSinkPlatform(), createDefaultMediaKeyInjector(), createDefaultPhonePlayer(),
                        parent)
{
}

BluetoothA2DPSink::BluetoothA2DPSink(std::unique_ptr<SinkPlatform> platform,
                                     std::unique_ptr<MediaKeyInjector> keys, QObject *parent)
    : BluetoothA2DPSink(std::move(platform), std::move(keys), std::make_unique<NullPhonePlayer>(), parent)
{
}

BluetoothA2DPSink::BluetoothA2DPSink(std::unique_ptr<SinkPlatform> platform,
                                     std::unique_ptr<MediaKeyInjector> keys, std::unique_ptr<PhonePlayer> player,
                                     QObject *parent)
    : QObject(parent), platform(std::move(platform)), keys(std::move(keys)), player(std::move(player)),
      handOff(std::make_shared<HandOff>(this))
{
    qCDebug(lcSink) << "Initializing BluetoothA2DPSink...";
    try {
        this->platform->initializeApartment();
        runtimeInitialized = true;
        ownsApartment = true;
        qCDebug(lcSink) << "WinRT initialized successfully (STA)";
    } catch (const SinkPlatformError &error) {
        if (error.code() == SinkResult::ChangedMode) {
            // Someone else set up this thread's apartment; use it and leave it to them.
            runtimeInitialized = true;
            ownsApartment = false;
            qCDebug(lcSink) << "COM already initialized, using existing apartment";
        } else {
            runtimeInitialized = false;
            ownsApartment = false;
            qCWarning(lcSink) << "Failed to initialize WinRT:" << error.message() << "HRESULT:"
                       << QString::number(error.code(), 16);
        }
    }
}

BluetoothA2DPSink::~BluetoothA2DPSink()
{
    {
        std::lock_guard lock(handOff->mutex);
        handOff->engine = nullptr;
    }
    player->setChangedHandler({});
    player->follow({});
    cleanup();
}

void BluetoothA2DPSink::cleanup()
{
    try {
        if (deviceWatcher)
            dropWatcher();
        if (connection)
            dropConnection(CleanupFailure);
        if (runtimeInitialized && ownsApartment) {
            platform->uninitializeApartment();
            qCDebug(lcSink) << "WinRT apartment uninitialized";
        }
        runtimeInitialized = false;
        ownsApartment = false;
    } catch (const SinkPlatformError &error) {
        qCWarning(lcSink) << CleanupFailure << error.message();
    }
}

// Unsubscribes, stops a running watcher and lets it go. Throws on the first failing call.
void BluetoothA2DPSink::dropWatcher()
{
    if (deviceAddedToken != 0) {
        deviceWatcher->removeAdded(deviceAddedToken);
        deviceAddedToken = 0;
    }
    if (enumerationCompletedToken != 0) {
        deviceWatcher->removeEnumerationCompleted(enumerationCompletedToken);
        enumerationCompletedToken = 0;
    }
    if (streamOpenedToken != 0) {
        deviceWatcher->removeStreamOpened(streamOpenedToken);
        streamOpenedToken = 0;
    }
    if (adapterChangedToken != 0) {
        deviceWatcher->removeAdapterChanged(adapterChangedToken);
        adapterChangedToken = 0;
    }
    if (deviceWatcher->status() == SinkDeviceWatcher::Status::Started
        || deviceWatcher->status() == SinkDeviceWatcher::Status::EnumerationCompleted)
        deviceWatcher->stop();
    deviceWatcher.reset();
}

// Unsubscribes before closing, so the close is not reported back as a state change, and lets
// the connection go without waiting for the close. Throws on the first failing call.
void BluetoothA2DPSink::dropConnection(const char *failureContext)
{
    if (stateChangedToken != 0) {
        connection->removeStateChanged(stateChangedToken);
        stateChangedToken = 0;
    }
    if (connection->state() == SinkConnection::Opened)
        closeLater(*connection, failureContext);
    connection.reset();
    connectionDeviceId.clear();
    openReported = false;
    followPhone({});
}

// The completion touches no engine: it may come after the engine is gone.
void BluetoothA2DPSink::closeLater(SinkConnection &closing, const char *failureContext)
{
    closing.closeAsync([failureContext](const SinkAsyncResult &result) {
        if (!result.ok)
            qCWarning(lcSink) << failureContext << result.message;
    });
}

// Reads the state (and why it closed) where the platform reports it and hands it over.
void BluetoothA2DPSink::postState(const std::shared_ptr<HandOff> &handOff, const SinkConnection &connection)
{
    const int state = connection.state();
    // Read with the state: by the time the report is handed over the reason may have moved on.
    const bool lost =
        state == SinkConnection::Closed && connection.closeReason() == SinkConnection::CloseReason::LinkLost;
    post(handOff, [state, lost](BluetoothA2DPSink *engine) {
        QString text;
        if (state == SinkConnection::Closed) {
            text = QStringLiteral("Closed");
            engine->openReported = false;
            Q_EMIT engine->connectionClosed(lost ? SinkClose::LinkLost : SinkClose::StreamEnded);
        } else if (state == SinkConnection::Opened) {
            text = QStringLiteral("Opened");
            engine->reportOpened();
        } else {
            text = QStringLiteral("Unknown");
        }
        qCDebug(lcSink) << "Connection state changed:" << text;
        Q_EMIT engine->stateChanged(text);
    });
}

void BluetoothA2DPSink::reportOpened()
{
    if (openReported)
        return;
    openReported = true;
    Q_EMIT connectionOpened();
}

void BluetoothA2DPSink::followConnectionState()
{
    stateChangedToken =
        connection->addStateChanged([handOff = handOff](SinkConnection &sender) { postState(handOff, sender); });
}

void BluetoothA2DPSink::startDeviceDiscovery()
{
    if (!runtimeInitialized) {
        reportServiceUnavailable();
        return;
    }
    try {
        qCDebug(lcSink) << "Starting device discovery for A2DP-capable devices...";

        // A previous watcher left running would keep reporting next to the new one.
        if (deviceWatcher) {
            try {
                dropWatcher();
            } catch (const SinkPlatformError &error) {
                qCWarning(lcSink) << "Error stopping device watcher:" << error.message();
                deviceAddedToken = 0;
                enumerationCompletedToken = 0;
                streamOpenedToken = 0;
                adapterChangedToken = 0;
                deviceWatcher.reset();
            }
        }

        const QString selector = platform->deviceSelector();
        qCDebug(lcSink) << "Device selector:" << selector;

        deviceWatcher = platform->createWatcher(selector);

        deviceAddedToken = deviceWatcher->addAdded(
            [handOff = handOff](SinkDeviceWatcher &, const SinkDeviceInformation &device) {
                // A failing read goes back to the platform as this handler's failure.
                const QString id = device.id();
                const QString name = device.name();
                const QString address = device.address();
                qCDebug(lcSink) << "Found A2DP device:" << name << "ID:" << id;
                post(handOff, [id, name, address](BluetoothA2DPSink *engine) {
                    if (!address.isEmpty())
                        engine->deviceAddresses.insert(id, address);
                    Q_EMIT engine->deviceDiscovered(id, name);
                });
            });

        enumerationCompletedToken = deviceWatcher->addEnumerationCompleted([handOff = handOff](SinkDeviceWatcher &) {
            qCDebug(lcSink) << "Device enumeration completed";
            post(handOff, [](BluetoothA2DPSink *engine) { Q_EMIT engine->discoveryCompleted(); });
        });

        streamOpenedToken = deviceWatcher->addStreamOpened(
            [handOff = handOff](SinkDeviceWatcher &, const SinkDeviceInformation &device) {
                const QString id = device.id();
                const QString name = device.name();
                qCDebug(lcSink) << "Device opened its stream:" << name << "ID:" << id;
                post(handOff, [id, name](BluetoothA2DPSink *engine) { Q_EMIT engine->deviceStreamOpened(id, name); });
            });

        adapterChangedToken = deviceWatcher->addAdapterChanged([handOff = handOff](SinkDeviceWatcher &, bool usable) {
            qCDebug(lcSink) << "Bluetooth adapter usable:" << usable;
            post(handOff, [usable](BluetoothA2DPSink *engine) { Q_EMIT engine->adapterChanged(usable); });
        });

        deviceWatcher->start();
        qCDebug(lcSink) << "Device watcher started";
    } catch (const SinkPlatformError &error) {
        qCWarning(lcSink) << "Error starting device discovery:" << error.message();
        Q_EMIT connectionError(error.message());
    }
}

void BluetoothA2DPSink::stopDeviceDiscovery()
{
    if (!deviceWatcher)
        return;
    try {
        if (deviceWatcher->status() != SinkDeviceWatcher::Status::Started
            && deviceWatcher->status() != SinkDeviceWatcher::Status::EnumerationCompleted)
            return;
        deviceWatcher->stop();
        qCDebug(lcSink) << "Device watcher stopped";
    } catch (const SinkPlatformError &error) {
        qCWarning(lcSink) << "Error stopping device watcher:" << error.message();
    }
}

bool BluetoothA2DPSink::enableSink(const QString &deviceId)
{
    if (!runtimeInitialized) {
        reportServiceUnavailable();
        return false;
    }
    releaseConnection();
    qCDebug(lcSink) << "Enabling A2DP sink for device:" << deviceId;
    enableSinkAsync(deviceId.toStdWString());
    return true;
}

void BluetoothA2DPSink::reportServiceUnavailable()
{
    Q_EMIT connectionError(QStringLiteral("WinRT not initialized"), {SinkFailure::Kind::ServiceUnavailable, {}});
}

void BluetoothA2DPSink::reportEnableError(const std::shared_ptr<HandOff> &handOff, const SinkPlatformError &error)
{
    const QString message = error.message();
    qCWarning(lcSink) << "Error enabling sink:" << message;
    const SinkFailure failure{failureKind(error.code()), {}};
    post(handOff, [message, failure](BluetoothA2DPSink *engine) { Q_EMIT engine->connectionError(message, failure); });
}

void BluetoothA2DPSink::createConnection(const QString &deviceId, Created made)
{
    const quint64 request = ++creationRequest;
    platform->tryCreateFromIdAsync(deviceId, [handOff = handOff, request, made = std::move(made)](
                                                 const SinkAsyncResult &result,
                                                 std::shared_ptr<SinkConnection> created) {
        auto goOn = [request, made, result, created](BluetoothA2DPSink *engine) {
            if (request != engine->creationRequest)
                dropMade(created, ReleaseFailure);
            else
                made(engine, result, created);
        };
        BluetoothA2DPSink *engine = nullptr;
        {
            std::lock_guard lock(handOff->mutex);
            engine = handOff->engine;
        }
        if (!engine)
            dropMade(created, CleanupFailure);
        else if (QThread::currentThread() == engine->thread())
            goOn(engine); // the engine is destroyed only on its own thread: it cannot go meanwhile
        else
            post(handOff, std::move(goOn));
    });
}

void BluetoothA2DPSink::dropMade(const std::shared_ptr<SinkConnection> &made, const char *failureContext)
{
    if (!made)
        return;
    try {
        if (made->state() == SinkConnection::Opened)
            closeLater(*made, failureContext);
    } catch (const SinkPlatformError &error) {
        qCWarning(lcSink) << failureContext << error.message();
    }
}

void BluetoothA2DPSink::enableSinkAsync(const std::wstring &deviceId)
{
    try {
        qCDebug(lcSink) << "Creating AudioPlaybackConnection...";
        const QString id = QString::fromStdWString(deviceId);
        createConnection(id, [id](BluetoothA2DPSink *engine, const SinkAsyncResult &result,
                                  std::shared_ptr<SinkConnection> created) {
            engine->connectionCreated(id, result, std::move(created));
        });
    } catch (const SinkPlatformError &error) {
        reportEnableError(handOff, error);
    }
}

// Holds what the platform made for the device in place of the connection before, and follows
// its phone; throws the platform's error. Whether a connection was made.
bool BluetoothA2DPSink::adoptConnection(const QString &deviceId, const SinkAsyncResult &result,
                                        std::shared_ptr<SinkConnection> created)
{
    result.check();
    connection = std::move(created);
    connectionDeviceId = connection ? deviceId : QString();
    openReported = false;
    // The token belonged to the connection just replaced.
    stateChangedToken = 0;
    followPhone(connection ? deviceId : QString());
    return connection != nullptr;
}

// The rest of enableSinkAsync, on the engine's thread once the platform has made the connection.
void BluetoothA2DPSink::connectionCreated(const QString &deviceId, const SinkAsyncResult &result,
                                          std::shared_ptr<SinkConnection> created)
{
    try {
        if (!adoptConnection(deviceId, result, std::move(created))) {
            post(handOff, [](BluetoothA2DPSink *engine) {
                Q_EMIT engine->connectionError(QStringLiteral("Failed to create AudioPlaybackConnection"),
                                               {SinkFailure::Kind::NotListed, {}});
            });
            return;
        }
        qCDebug(lcSink) << "AudioPlaybackConnection created successfully";

        followConnectionState();

        qCDebug(lcSink) << "Starting AudioPlaybackConnection...";
        connection->startAsync([handOff = handOff](const SinkAsyncResult &result) {
            try {
                result.check();
                qCDebug(lcSink) << "AudioPlaybackConnection started successfully";
                post(handOff, [](BluetoothA2DPSink *engine) {
                    Q_EMIT engine->sinkEnabled();
                    Q_EMIT engine->stateChanged(QStringLiteral("Sink Enabled - Ready to Connect"));
                });
            } catch (const SinkPlatformError &error) {
                reportEnableError(handOff, error);
            }
        });
    } catch (const SinkPlatformError &error) {
        reportEnableError(handOff, error);
    }
}

bool BluetoothA2DPSink::openConnection()
{
    if (!runtimeInitialized) {
        reportServiceUnavailable();
        return false;
    }
    if (!connection) {
        Q_EMIT connectionError(QStringLiteral("Sink not enabled - call enableSink() first"),
                               {SinkFailure::Kind::NotEnabled, {}});
        return false;
    }
    qCDebug(lcSink) << "Requesting to open connection...";
    openConnectionAsync();
    return true;
}

void BluetoothA2DPSink::openConnectionAsync()
{
    const auto reportError = [](const std::shared_ptr<HandOff> &handOff, const SinkPlatformError &error) {
        const QString message = error.message();
        qCWarning(lcSink) << "Error opening connection:" << message;
        const SinkFailure failure{failureKind(error.code()), {}};
        post(handOff, [message, failure](BluetoothA2DPSink *engine) { Q_EMIT engine->connectionError(message, failure); });
    };

    try {
        qCDebug(lcSink) << "Opening audio connection...";
        connection->openAsync([handOff = handOff, reportError](const SinkAsyncResult &result, int status) {
            try {
                result.check();
                if (status == SinkConnection::Success) {
                    qCDebug(lcSink) << "Audio connection opened successfully";
                    post(handOff, [](BluetoothA2DPSink *engine) {
                        engine->reportOpened();
                        Q_EMIT engine->stateChanged(QStringLiteral("Connected - Audio Streaming"));
                    });
                } else {
                    const QString error = QStringLiteral("Failed to open connection: ") + openFailureText(status);
                    qCWarning(lcSink) << error;
                    const SinkFailure failure{openFailureKind(status, result.code), result.message};
                    post(handOff,
                         [error, failure](BluetoothA2DPSink *engine) { Q_EMIT engine->connectionError(error, failure); });
                }
            } catch (const SinkPlatformError &error) {
                reportError(handOff, error);
            }
        });
    } catch (const SinkPlatformError &error) {
        reportError(handOff, error);
    }
}

void BluetoothA2DPSink::releaseConnection()
{
    // A connection still being made is not wanted any more either.
    ++creationRequest;
    if (!connection)
        return;
    try {
        qCDebug(lcSink) << "Releasing A2DP connection...";
        dropConnection(ReleaseFailure);
        Q_EMIT connectionClosed(SinkClose::Released);
        Q_EMIT stateChanged(QStringLiteral("Disconnected"));
        qCDebug(lcSink) << "Connection released successfully";
    } catch (const SinkPlatformError &error) {
        qCWarning(lcSink) << ReleaseFailure << error.message();
    }
}

bool BluetoothA2DPSink::takeConnection(const QString &deviceId, TakeCompletion done)
{
    if (!runtimeInitialized)
        return false;
    try {
        // A held connection of the same device that follows the device's new stream by itself
        // (the phone came back, or reopened its stream on a live link) is kept, never closed, and
        // its open is reported once, by its own state report.
        if (connection && connectionDeviceId == deviceId && connection->state() == SinkConnection::Opened) {
            // A connection still being made is not wanted.
            qCDebug(lcSink) << "The held connection follows the device's new stream:" << deviceId;
            ++creationRequest;
            post(handOff, [done = std::move(done)](BluetoothA2DPSink *) {
                if (done)
                    done(true);
            });
            return true;
        }
        // Whatever else is held is closed already (the caller takes a stream only then); it goes
        // without a report, so the new connection's state is the next thing receivers hear.
        if (connection)
            dropConnection(TakeFailure);
        qCDebug(lcSink) << "Taking the connection the device opened:" << deviceId;
        createConnection(deviceId, [deviceId, done = std::move(done)](BluetoothA2DPSink *engine,
                                                                      const SinkAsyncResult &result,
                                                                      std::shared_ptr<SinkConnection> created) {
            const bool taken = engine->connectionTaken(deviceId, result, std::move(created));
            if (done)
                done(taken);
        });
        return true;
    } catch (const SinkPlatformError &error) {
        qCWarning(lcSink) << TakeFailure << error.message();
        return false;
    }
}

// The rest of takeConnection, on the engine's thread once the platform has made the connection.
bool BluetoothA2DPSink::connectionTaken(const QString &deviceId, const SinkAsyncResult &result,
                                        std::shared_ptr<SinkConnection> created)
{
    try {
        if (!adoptConnection(deviceId, result, std::move(created))) {
            qCWarning(lcSink) << "Cannot follow the connection of device:" << deviceId;
            return false;
        }
        followConnectionState();
        // Reported like a change, so a stream that closed in the meantime reads as closed.
        postState(handOff, *connection);
        return true;
    } catch (const SinkPlatformError &error) {
        qCWarning(lcSink) << TakeFailure << error.message();
        return false;
    }
}

// With the phone's player in reach, a key would act twice: on the phone and on a local player.
void BluetoothA2DPSink::sendPlayPause()
{
    if (playerState.hasPlayer) {
        // The player has no toggle.
        sendToPhone(phoneIsPlaying(playerState) ? PhoneCommand::Pause : PhoneCommand::Play);
        return;
    }
    sendMediaKey(VirtualKey::MediaPlayPause);
    qCDebug(lcSink) << "Sent Play/Pause command";
}

void BluetoothA2DPSink::sendNextTrack()
{
    if (playerState.hasPlayer) {
        sendToPhone(PhoneCommand::Next);
        return;
    }
    sendMediaKey(VirtualKey::MediaNextTrack);
    qCDebug(lcSink) << "Sent Next Track command";
}

void BluetoothA2DPSink::sendPreviousTrack()
{
    if (playerState.hasPlayer) {
        sendToPhone(PhoneCommand::Previous);
        return;
    }
    sendMediaKey(VirtualKey::MediaPrevTrack);
    qCDebug(lcSink) << "Sent Previous Track command";
}

void BluetoothA2DPSink::sendPhoneCommand(PhoneCommand command, CommandCompletion done)
{
    sendToPhone(command, std::move(done));
}

void BluetoothA2DPSink::sendToPhone(PhoneCommand command, CommandCompletion done)
{
    const QString name = phoneCommandName(command);
    // A refusal is only logged: sending a key after it would reach the desktop's players instead.
    player->send(command, [handOff = handOff, name, done = std::move(done)](const PhoneCommandResult &result) {
        if (!result.ok)
            qCWarning(lcSink) << "The phone did not take the command:" << name << result.errorName << result.message;
        if (done)
            post(handOff, [done, taken = result.ok](BluetoothA2DPSink *) { done(taken); });
    });
    qCDebug(lcSink) << "Sent" << name << "command to the phone";
}

void BluetoothA2DPSink::setPhoneVolume(int level, VolumeCompletion done)
{
    level = qBound(0, level, PhoneVolume::Full);
    player->setVolume(level, [handOff = handOff, level, done = std::move(done)](const PhoneCommandResult &result) {
        if (!result.ok) {
            // A missing answer is said in words; BlueZ's own reasons are kept as it gave them.
            const bool noAnswer = result.errorName == QLatin1String("org.freedesktop.DBus.Error.NoReply")
                || result.errorName == QLatin1String("org.freedesktop.DBus.Error.Timeout");
            const QString reason = noAnswer ? QStringLiteral("no answer in time")
                                            : result.errorName.isEmpty() ? result.message
                                                                         : result.errorName + QLatin1String(": ") + result.message;
            qCWarning(lcSink).noquote() << QStringLiteral("The phone did not take the volume %1 of %2 (%3).")
                                        .arg(level)
                                        .arg(PhoneVolume::Full)
                                        .arg(reason);
        }
        post(handOff, [done, taken = result.ok](BluetoothA2DPSink *) { done(taken); });
    });
    qCDebug(lcSink) << "Asked the phone for volume" << level;
}

void BluetoothA2DPSink::followPhone(const QString &deviceId)
{
    // Reports about the device followed before are stale by the time they arrive.
    const quint64 generation = ++followGeneration;
    player->setChangedHandler([handOff = handOff, generation](const PhonePlayerState &state) {
        post(handOff, [state, generation](BluetoothA2DPSink *engine) {
            if (engine->followGeneration != generation || engine->playerState == state)
                return;
            engine->playerState = state;
            Q_EMIT engine->phonePlayerChanged();
        });
    });
    if (playerState != PhonePlayerState()) {
        // The buttons stop reaching the old phone at once; the window hears of it from the event loop.
        playerState = {};
        post(handOff, [generation](BluetoothA2DPSink *engine) {
            if (engine->followGeneration == generation)
                Q_EMIT engine->phonePlayerChanged();
        });
    }
    player->follow(deviceId);
}

void BluetoothA2DPSink::sendMediaKey(quint32 virtualKey)
{
    // Key down and key up go in together, so no other input lands between them.
    const int injected = keys->injectKeyStroke(quint16(virtualKey));
    if (injected != 2)
        qCWarning(lcSink) << "Failed to send media key:" << virtualKey << "Error:" << keys->lastError();
}
