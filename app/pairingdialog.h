#pragma once

#include "sink/phonepairing.h"

#include <QDeadlineTimer>
#include <QDialog>

#include <chrono>

class QDialogButtonBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class QValidator;

// The window where a new phone is paired, modeless: while it is open the PC is visible to
// phones, and the pairing's questions are asked here. Closing it ends the visible period.
// Once a phone has paired it closes by itself after closeDelay, unless the user is reading it:
// the pointer rests on it, or they pressed a key or clicked in it since.
class PairingDialog final : public QDialog
{
    Q_OBJECT

public:
    // Takes pairing over as a child.
    PairingDialog(PhonePairing *pairing, std::chrono::milliseconds closeDelay, QWidget *parent = nullptr);
    ~PairingDialog() override;

    // Shows the dialog and starts a visible period unless one runs; never waits.
    void begin();
    // Ends the visible period and closes the dialog (the application's exit).
    void end();

    // "Paired with NAME", the name made safe to show.
    static QString pairedText(const QString &deviceName);

Q_SIGNALS:
    void phonePaired(const PhonePairing::Paired &phone);

protected:
    void done(int result) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startAgainClicked();
    void showState();
    void showCountdown();
    void ask(const PhonePairing::Question &question);
    void answer(bool accepted);
    bool codeNeeded() const;
    void checkCode();
    void closeQuestion();
    void fitContents();
    void onPaired(const PhonePairing::Paired &phone);
    // Forgets the phone paired last: its text, and the closing it had armed.
    void clearPaired();
    void closeIfUnread();

    PhonePairing *pairing;
    const std::chrono::milliseconds closeDelay;
    QLabel *intro = nullptr;
    QProgressBar *countdown = nullptr;
    QLabel *status = nullptr;
    QLabel *next = nullptr;
    QPushButton *startAgain = nullptr;
    QPushButton *switchOn = nullptr;
    QFrame *questionBox = nullptr;
    QLabel *questionText = nullptr;
    QLabel *passkey = nullptr;
    QLineEdit *code = nullptr;
    // What a typed passkey and PIN code may hold, switched with the question.
    QValidator *passkeyForm = nullptr;
    QValidator *pinCodeForm = nullptr;
    QDialogButtonBox *answers = nullptr;
    QPushButton *pairButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *closeButton = nullptr;
    QTimer *tick = nullptr;
    QTimer *autoClose = nullptr;
    QDeadlineTimer visibleUntil;
    PhonePairing::State shownState = PhonePairing::State::Stopped;
    // The question on show (0: none), its kind and the phone's name as shown.
    quint64 openQuestion = 0;
    PhonePairing::Question::Kind openKind = PhonePairing::Question::Kind::Confirm;
    QString questionName;
    // The last outcome ("Paired with …", "… stopped pairing"), kept while the state stays.
    QString outcome;
    // A phone paired in this period: its outcome stays as the period ends with it.
    bool phoneJustPaired = false;
    // The user pressed a key or clicked in the dialog since the phone paired.
    bool userActive = false;

    Q_DISABLE_COPY_MOVE(PairingDialog)
};
