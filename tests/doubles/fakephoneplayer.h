#pragma once

// Stand-in for the phone's player: the test says what the phone reports and how it answers.
//
//   auto player = FakePhonePlayer::create();
//   auto *sink = new BluetoothA2DPSink(platform->share(), keys->share(), player->share(), parent);
//   player->setPhone(state);                 // reported while a device is followed
//   player->refuseCommands("org.bluez.Error.NotSupported", "Operation is not supported");
//   QCOMPARE(player->commands(), QStringList{"Pause"});
//   QCOMPARE(player->volumes(), QList<int>{64});   // levels asked for; taken ones become the phone's

#include "sink/phoneplayer.h"

#include <QStringList>

#include <memory>
#include <mutex>

class FakePhonePlayer final : public PhonePlayer, public std::enable_shared_from_this<FakePhonePlayer>
{
public:
    static std::shared_ptr<FakePhonePlayer> create() { return std::make_shared<FakePhonePlayer>(); }
    // A handle for the engine; it forwards every call here and keeps this fake alive.
    std::unique_ptr<PhonePlayer> share();

    void follow(const QString &deviceId) override;
    PhonePlayerState state() const override;
    void setChangedHandler(ChangedHandler handler) override;
    void send(PhoneCommand command, CommandCompletion completion) override;
    void setVolume(int level, CommandCompletion completion) override;

    // What the phone reports while a device is followed; raised at once (from a worker thread if asked).
    void setPhone(const PhonePlayerState &state, bool fromWorkerThread = false);
    // Later commands and volume changes fail with these words (completed at once), or succeed again.
    void refuseCommands(const QString &errorName, const QString &message);
    void acceptCommands();

    // Command names in the order sent ("Play", "Pause", "Next", "Previous").
    QStringList commands() const;
    // Every level setVolume() asked for, in order. A level taken becomes the phone's volume
    // (raised like the phone's own change) before the completion runs, as BlueZ does it.
    QList<int> volumes() const;
    // Every follow() call's device id, in order.
    QStringList followed() const;

private:
    void raise(bool fromWorkerThread);

    mutable std::mutex mutex;
    PhonePlayerState phone;
    QString device;
    ChangedHandler changed;
    PhoneCommandResult answer;
    QStringList sent;
    QList<int> levels;
    QStringList follows;
};
