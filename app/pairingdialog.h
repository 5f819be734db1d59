#pragma once

#include "sink/phonepairing.h"

#include <QDeadlineTimer>
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;

// The window where a new phone is paired, modeless: while it is open the PC is visible to
// phones, and the pairing's questions are asked here. Closing it ends the visible period.
class PairingDialog final : public QDialog
{
    Q_OBJECT

public:
    // Takes pairing over as a child.
    PairingDialog(PhonePairing *pairing, QWidget *parent = nullptr);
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

private:
    void showState();
    void showCountdown();
    void ask(const PhonePairing::Question &question);
    void answer(bool accepted);
    void closeQuestion();
    void fitContents();
    void onPaired(const PhonePairing::Paired &phone);

    PhonePairing *pairing;
    QLabel *intro = nullptr;
    QProgressBar *countdown = nullptr;
    QLabel *status = nullptr;
    QPushButton *startAgain = nullptr;
    QPushButton *switchOn = nullptr;
    QWidget *questionBox = nullptr;
    QLabel *questionText = nullptr;
    QLabel *passkey = nullptr;
    QPushButton *pairButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *closeButton = nullptr;
    QTimer *tick = nullptr;
    QDeadlineTimer visibleUntil;
    PhonePairing::State shownState = PhonePairing::State::Stopped;
    quint64 openQuestion = 0;
    // The last outcome ("Paired with …", "… stopped pairing"), kept while the state stays.
    QString outcome;

    Q_DISABLE_COPY_MOVE(PairingDialog)
};
