#pragma once

#include "sink/phonepairing.h"

#include <QList>
#include <QPair>

// Stands in for the platform's pairing: records what the dialog asks of it, and the test plays
// the platform's part (the state it reaches, a question, a phone paired). Like the real one,
// start() and stop() return at once; start() leaves it Starting until the test moves it on.
class FakePhonePairing final : public PhonePairing
{
public:
    using PhonePairing::PhonePairing;

    void start() override
    {
        ++starts;
        setState(State::Starting);
    }
    void stop() override
    {
        ++stops;
        setState(State::Stopped);
    }
    void switchAdapterOn() override { ++switchOns; }
    void answer(quint64 questionId, bool accepted) override { answers.append({questionId, accepted}); }
    void answerWithCode(quint64 questionId, const QString &code) override { codes.append({questionId, code}); }
    State state() const override { return current; }
    QString alias() const override { return shownAlias; }
    int visibleSeconds() const override { return 180; }
    Failure failure() const override { return failed; }
    QString failureReason() const override { return reason; }

    void setState(State state, const QString &alias = QStringLiteral("calyra-test"), Failure failure = Failure::None,
                  const QString &failureReason = {})
    {
        current = state;
        shownAlias = alias;
        failed = failure;
        reason = failureReason;
        Q_EMIT stateChanged();
    }
    void raiseQuestion(const Question &question) { Q_EMIT questionAsked(question); }
    void withdraw(quint64 questionId) { Q_EMIT questionWithdrawn(questionId); }
    void reportPaired(const Paired &phone) { Q_EMIT paired(phone); }

    int starts = 0;
    int stops = 0;
    int switchOns = 0;
    QList<QPair<quint64, bool>> answers;
    QList<QPair<quint64, QString>> codes;

private:
    State current = State::Stopped;
    QString shownAlias;
    Failure failed = Failure::None;
    QString reason;
};
