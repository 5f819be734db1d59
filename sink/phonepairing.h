#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

// Pairing a new phone with this PC. While started, the PC can be found by phones and paired for
// a while (visibleSeconds()), this application answers the pairing's questions (raised as
// questionAsked, answered with answer() or answerWithCode()), and a phone paired that way is
// trusted and reported; the visible period ends with it. stop() ends all of it and gives the
// adapter its earlier settings back. Every call returns at once; what the platform answers
// arrives later through the signals, on the caller's thread.
class PhonePairing : public QObject
{
    Q_OBJECT

public:
    enum class State {
        Stopped,    // not started, or stopped
        Starting,   // asked the platform to make the PC visible
        Visible,    // phones can find and pair with the PC
        Ended,      // the visible period is over (the platform's timeout, a phone paired); start() begins another
        AdapterOff, // the adapter is switched off; switchAdapterOn() asks for it
        NoAdapter,  // no Bluetooth adapter
        NoService,  // no Bluetooth service; the period resumes when it returns
        Failed,     // a step failed: failure() says which; the visible period is over
    };
    Q_ENUM(State)

    // What failed, in the Failed state.
    enum class Failure {
        None,
        NoBus,   // the system's message bus cannot be reached
        Agent,   // the pairing questions could not be made ours
        Adapter, // the adapter refused to be made visible or pairable
    };
    Q_ENUM(Failure)

    // A passkey is six decimal digits; a PIN code 1 to 16 printable ASCII characters.
    static constexpr quint32 MaximumPasskey = 999999;
    static constexpr int PasskeyDigits = 6;
    static constexpr int MaximumPinCodeLength = 16;
    static bool isPasskey(const QString &code)
    {
        if (code.isEmpty() || code.size() > PasskeyDigits)
            return false;
        for (QChar c : code) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        return true;
    }
    static bool isPinCode(const QString &code)
    {
        if (code.isEmpty() || code.size() > MaximumPinCodeLength)
            return false;
        for (QChar c : code) {
            if (c < QLatin1Char(' ') || c > QLatin1Char('~'))
                return false;
        }
        return true;
    }

    // What the phone's pairing asks of the user, or shows to them.
    struct Question
    {
        enum class Kind {
            Confirm,      // the same passkey shows on the phone: pair?
            Authorize,    // the phone pairs without a passkey: pair?
            ShowPasskey,  // type this passkey on the phone
            ShowPinCode,  // type this PIN code on the phone
            EnterPasskey, // type here the passkey the phone shows
            EnterPinCode, // type here the PIN code typed (or to be typed) on the phone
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
    // The user's answer to a question: Pair or not for Confirm and Authorize, a refusal for
    // EnterPasskey and EnterPinCode; other ids are ignored.
    virtual void answer(quint64 questionId, bool accepted) = 0;
    // The code the user typed for an EnterPasskey (isPasskey()) or EnterPinCode (isPinCode())
    // question; other ids, and codes of the wrong form, are ignored.
    virtual void answerWithCode(quint64 questionId, const QString &code) = 0;

    virtual State state() const = 0;
    // The name phones see this PC by; empty while unknown.
    virtual QString alias() const = 0;
    // How long a visible period lasts, in seconds.
    virtual int visibleSeconds() const = 0;
    virtual Failure failure() const = 0;
    // The platform's own reason for the failure, in its plain words (never an internal name);
    // empty when it gave none worth showing.
    virtual QString failureReason() const = 0;

Q_SIGNALS:
    // state(), alias() or failure() changed.
    void stateChanged();
    void questionAsked(const PhonePairing::Question &question);
    // The platform gave up the question (the phone stopped pairing, or went away).
    void questionWithdrawn(quint64 questionId);
    // An open question about the phone is settled with it.
    void paired(const PhonePairing::Paired &phone);

protected:
    Q_DISABLE_COPY_MOVE(PhonePairing)
};

Q_DECLARE_METATYPE(PhonePairing::Question)
Q_DECLARE_METATYPE(PhonePairing::Paired)

// The backend this build ships with (the one place that chooses).
PhonePairing *createDefaultPhonePairing(QObject *parent);
