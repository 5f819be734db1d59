#pragma once

#include "audio/audiooutputs.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// Sends the phone's stream to the output chosen for that phone, and keeps what the sound
// server last reported for the window to show. The server is followed on the backend's worker;
// its reports are taken on the thread the router lives on, which never waits on the server.
//
// A choice is remembered per phone, by the output's name; no choice follows the desktop's
// default. The stream is moved when the user chooses, when a stream of the phone appears, and
// when the wanted output changes (the chosen one appears or goes, the default changes while
// it is followed) - never otherwise, so a move made in a mixer stands.
class PhoneOutputRouter final : public QObject
{
    Q_OBJECT

public:
    // On this build's backend.
    explicit PhoneOutputRouter(QObject *parent = nullptr);
    PhoneOutputRouter(std::unique_ptr<AudioOutputs> backend, QObject *parent = nullptr);
    // Does not wait on the server.
    ~PhoneOutputRouter() override;

    // Starts following the server; later calls do nothing. Before it nothing is known.
    void start();
    bool isStarted() const { return started; }
    // Whether the server has reported at all (reachable or not).
    bool isKnown() const { return known; }
    // What the server last reported.
    const AudioOutputsState &state() const { return current; }

    // The phone whose stream is routed, by address ("AA:BB:CC:DD:EE:FF", any case); empty: none.
    void setPhone(const QString &address);
    QString phone() const { return phoneAddress; }
    // The phone's stream as last reported; none while the phone has none (or no phone is set).
    std::optional<PhoneAudioStream> phoneStream() const;
    // The output of that name as last reported; none when it is not listed.
    std::optional<AudioOutput> output(const QString &name) const;

    // The output chosen for the set phone; empty: the desktop's default.
    QString chosenOutput() const { return choices.value(phoneAddress); }
    // Every phone's choice, by address; replaces them all (no move follows).
    void setChoices(const QHash<QString, QString> &choices);
    QHash<QString, QString> allChoices() const { return choices; }
    // The user's choice for the set phone (empty: the desktop's default): remembered, and the
    // phone's stream is moved at once. Nothing without a phone.
    void choose(const QString &outputName);

Q_SIGNALS:
    // The reported state, the phone or its choice changed.
    void changed();
    // The user chose: the choices are worth saving.
    void choiceMade();

private:
    struct Shared;

    void takeState(const AudioOutputsState &state);
    // Moves the phone's stream when what it should play through has changed since the last look.
    void route(bool chosenNow);
    QString wantedOutput() const;
    void moveStream(const PhoneAudioStream &stream, const QString &outputName);

    std::shared_ptr<Shared> shared;
    bool started = false;
    bool known = false;
    AudioOutputsState current;
    QString phoneAddress;
    QHash<QString, QString> choices;
    // What the last look saw: a new stream or a new wanted output is worth a move.
    std::optional<quint32> lastStream;
    QString lastWanted;

    Q_DISABLE_COPY_MOVE(PhoneOutputRouter)
};
