#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

// Pairing a new phone with this PC. While started, the PC can be found by phones and paired for
// a while (visibleSeconds()), this application answers the pairing's questions (raised as
// questionAsked, answered with answer()), and a phone paired that way is trusted and reported.
// stop() ends all of it and gives the adapter its earlier settings back. Every call returns at
// once; what the platform answers arrives later through the signals, on the caller's thread.
class PhonePairing : public QObject
{
    Q_OBJECT

public:
    enum class State {
        Stopped,    // not started, or stopped
        Starting,   // asked the platform to make the PC visible
        Visible,    // phones can find and pair with the PC
        Ended,      // the platform ended the visible period (its timeout); start() begins another
        AdapterOff, // the adapter is switched off; switchAdapterOn() asks for it
        NoAdapter,  // no Bluetooth adapter
        NoService,  // no Bluetooth service; the period resumes when it returns
        Failed,     // a step failed: failure() says which, in the platform's words
    };
    Q_ENUM(State)

    // What the phone's pairing asks of the user, or shows to them.
    struct Question
    {
        enum class Kind {
            Confirm,     // the same passkey shows on the phone: pair?
            Authorize,   // the phone pairs without a passkey: pair?
            ShowPasskey, // type this passkey on the phone
            ShowPinCode, // type this PIN code on the phone
        };
        quint64 id = 0;
        Kind kind = Kind::Confirm;
        QString deviceName; // as the phone names itself
        quint32 passkey = 0;
        QString pinCode;
    };

    // A phone paired while started, now trusted.
    struct Paired
    {
        QString deviceId;
        QString name;
        QString address; // "XX:XX:XX:XX:XX:XX"
        quint32 deviceClass = 0;
    };

    using QObject::QObject;

    // Makes the PC visible and pairable for visibleSeconds(), the questions of pairing ours.
    virtual void start() = 0;
    // Ends the visible period, refuses an open question, gives the questions back to the
    // desktop and restores the adapter's earlier settings.
    virtual void stop() = 0;
    // Asks for the adapter to be switched on (the user's word); the period resumes once it is.
    virtual void switchAdapterOn() = 0;
    // The user's answer to a Confirm or Authorize question; other ids are ignored.
    virtual void answer(quint64 questionId, bool accepted) = 0;

    virtual State state() const = 0;
    // The name phones see this PC by; empty while unknown.
    virtual QString alias() const = 0;
    // How long a visible period lasts, in seconds.
    virtual int visibleSeconds() const = 0;
    virtual QString failure() const = 0;

Q_SIGNALS:
    // state(), alias() or failure() changed.
    void stateChanged();
    void questionAsked(const PhonePairing::Question &question);
    // The platform gave up the question (the phone stopped pairing).
    void questionWithdrawn(quint64 questionId);
    void paired(const PhonePairing::Paired &phone);

protected:
    Q_DISABLE_COPY_MOVE(PhonePairing)
};

Q_DECLARE_METATYPE(PhonePairing::Question)
Q_DECLARE_METATYPE(PhonePairing::Paired)

// The backend this build ships with (the one place that chooses).
PhonePairing *createDefaultPhonePairing(QObject *parent);
