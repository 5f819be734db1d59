// Pairing a new phone from the window, on the pairing fake: the entries that open the dialog,
// what the dialog shows of each state and question, the user's answers, and what a paired
// phone becomes in the window. BlueZ's side is tested against its mock (tst_bluezpairing).
#include "devicewindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {

QDialog *pairingDialog(const DeviceWindow &w)
{
    return w.window->findChild<QDialog *>(QStringLiteral("pairingDialog"));
}

template<typename T>
T *part(const DeviceWindow &w, const char *name)
{
    QDialog *dialog = pairingDialog(w);
    return dialog ? dialog->findChild<T *>(QLatin1String(name)) : nullptr;
}

QString shownStatus(const DeviceWindow &w)
{
    auto *status = part<QLabel>(w, "pairingStatus");
    return status ? status->text() : QString();
}

} // namespace

class TestPairing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entriesOpenTheDialogWithoutWaiting_data();
    void entriesOpenTheDialogWithoutWaiting();
    void dialogShowsEachState_data();
    void dialogShowsEachState();
    void questionAndAnswer_data();
    void questionAndAnswer();
    void pairedPhoneIsListedAndCurrent_data();
    void pairedPhoneIsListedAndCurrent();
    void closingOrExitingEndsThePeriod_data();
    void closingOrExitingEndsThePeriod();
};

void TestPairing::entriesOpenTheDialogWithoutWaiting_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("menu bar") << "menu bar";
    QTest::newRow("menu bar, by keyboard") << "keyboard";
    QTest::newRow("tray") << "tray";
}

void TestPairing::entriesOpenTheDialogWithoutWaiting()
{
    QFETCH(QString, entry);
    DeviceWindow w;
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window));
    // Nothing of pairing exists before the user asks for it.
    QCOMPARE(w.pairingsMade, 0);
    QVERIFY(!pairingDialog(w));

    QAction *action = w.action("pairPhoneAction");
    QVERIFY(action);
    QCOMPARE(QString(action->text()).remove(QLatin1Char('&')), QStringLiteral("Pair New Phone..."));
    if (entry == QLatin1String("menu bar")) {
        action->trigger();
    } else if (entry == QLatin1String("keyboard")) {
        // Alt+P opens the Phone menu, P picks its entry.
        QApplication::setActiveWindow(w.window);
        QTest::keyClick(w.window, Qt::Key_P, Qt::AltModifier);
        auto *menu = w.window->findChild<QMenu *>(QStringLiteral("menuPhone"));
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_P);
    } else {
        w.invoke("updateTrayContext");
        QAction *trayEntry = nullptr;
        for (QAction *candidate : w.trayMenu()->actions())
            trayEntry = candidate->text() == QLatin1String("Pair New Phone...") ? candidate : trayEntry;
        QVERIFY(trayEntry);
        trayEntry->trigger();
    }

    QTRY_VERIFY(pairingDialog(w) && pairingDialog(w)->isVisible());
    QVERIFY(!pairingDialog(w)->isModal());
    QCOMPARE(w.pairingsMade, 1);
    QCOMPARE(w.pairing->starts, 1);
    // Open at once, while the platform has not answered yet; the window still answers.
    QCOMPARE(shownStatus(w), QStringLiteral("Making this PC visible to phones..."));
    QVERIFY(w.window->isEnabled());
    QVERIFY(w.button("connect")->isEnabled());

    // Opened again: the same dialog, the same period.
    action->trigger();
    QCOMPARE(w.pairingsMade, 1);
    QCOMPARE(w.pairing->starts, 1);
}

void TestPairing::dialogShowsEachState_data()
{
    QTest::addColumn<PhonePairing::State>("state");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("countdown");
    QTest::addColumn<QString>("button"); // the step offered, if any

    using State = PhonePairing::State;
    QTest::newRow("visible") << State::Visible << "Waiting for a phone..." << true << "";
    QTest::newRow("BlueZ's timeout") << State::Ended << "This PC is no longer visible to phones." << false
                                     << "pairingStartAgain";
    QTest::newRow("adapter off") << State::AdapterOff << "Bluetooth is switched off on this PC." << false
                                 << "pairingSwitchOn";
    QTest::newRow("no adapter") << State::NoAdapter
                                << "This PC has no Bluetooth adapter. Pairing goes on once one is plugged in."
                                << false << "";
    QTest::newRow("no service")
        << State::NoService
        << "The Bluetooth service of this PC is not running. Pairing goes on once it starts." << false << "";
    QTest::newRow("failed") << State::Failed
                            << "This PC could not be made visible to phones: Permission denied" << false
                            << "pairingStartAgain";
}

void TestPairing::dialogShowsEachState()
{
    QFETCH(PhonePairing::State, state);
    QFETCH(QString, status);
    QFETCH(bool, countdown);
    QFETCH(QString, button);

    DeviceWindow w;
    w.action("pairPhoneAction")->trigger();
    QVERIFY(w.pairing);
    w.pairing->setState(state, QStringLiteral("Desk\nPC"), QStringLiteral("Permission denied"));

    // The PC's name is made safe as a phone's would be.
    QCOMPARE(part<QLabel>(w, "pairingIntro")->text(),
             QStringLiteral("Phones see this PC as \"Desk PC\". On the phone, open the Bluetooth settings and tap "
                            "that name."));
    QCOMPARE(shownStatus(w), status);
    auto *bar = part<QProgressBar>(w, "pairingCountdown");
    QCOMPARE(bar->isVisible(), countdown);
    if (countdown) {
        QCOMPARE(bar->maximum(), 180);
        QVERIFY2(bar->text().startsWith(QLatin1String("Visible to phones for 3:00"))
                     || bar->text().startsWith(QLatin1String("Visible to phones for 2:59")),
                 qPrintable(bar->text()));
    }
    for (const char *name : {"pairingStartAgain", "pairingSwitchOn"})
        QCOMPARE(part<QPushButton>(w, name)->isVisible(), button == QLatin1String(name));
    QCOMPARE(part<QPushButton>(w, "pairingClose")->text(), QStringLiteral("Close"));

    if (!button.isEmpty()) {
        QTest::mouseClick(part<QPushButton>(w, qPrintable(button)), Qt::LeftButton);
        if (button == QLatin1String("pairingSwitchOn"))
            QCOMPARE(w.pairing->switchOns, 1);
        else
            QCOMPARE(w.pairing->starts, 2);
    }
}

void TestPairing::questionAndAnswer_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("answer"); // "Pair", "Return" (the default button), "Cancel", "withdrawn", "" (shown only)
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digits");

    const int confirm = int(PhonePairing::Question::Kind::Confirm);
    const QString confirmText =
        QStringLiteral("\"Carol's Phone\" wants to pair with this PC. Pair if the phone shows the same number:");
    QTest::newRow("confirm, Pair") << confirm << "Pair" << confirmText << "004821";
    QTest::newRow("confirm, Return") << confirm << "Return" << confirmText << "004821";
    QTest::newRow("confirm, Cancel") << confirm << "Cancel" << confirmText << "004821";
    QTest::newRow("confirm, withdrawn") << confirm << "withdrawn" << confirmText << "004821";
    QTest::newRow("authorize, Pair") << int(PhonePairing::Question::Kind::Authorize) << "Pair"
                                     << "\"Carol's Phone\" wants to pair with this PC." << "";
    QTest::newRow("show passkey") << int(PhonePairing::Question::Kind::ShowPasskey) << ""
                                  << "Type this number on \"Carol's Phone\":" << "004821";
}

void TestPairing::questionAndAnswer()
{
    QFETCH(int, kind);
    QFETCH(QString, answer);
    QFETCH(QString, text);
    QFETCH(QString, digits);

    DeviceWindow w;
    w.action("pairPhoneAction")->trigger();
    w.pairing->setState(PhonePairing::State::Visible);
    // Hidden meanwhile: the question brings the dialog back.
    pairingDialog(w)->hide();

    PhonePairing::Question question;
    question.id = 7;
    question.kind = PhonePairing::Question::Kind(kind);
    // Made safe as other names: the direction control dropped, the line break a space.
    question.deviceName = QStringLiteral("Carol\u202E's\nPhone");
    question.passkey = 4821;
    w.pairing->raiseQuestion(question);

    QVERIFY(pairingDialog(w)->isVisible());
    QVERIFY(part<QWidget>(w, "pairingQuestion")->isVisible());
    QCOMPARE(part<QLabel>(w, "pairingQuestionText")->text(), text);
    auto *passkey = part<QLabel>(w, "pairingPasskey");
    QCOMPARE(passkey->isVisible(), !digits.isEmpty());
    if (!digits.isEmpty())
        QCOMPARE(passkey->text(), digits);
    auto *pair = part<QPushButton>(w, "pairingPair");
    auto *cancel = part<QPushButton>(w, "pairingCancel");
    if (answer.isEmpty()) {
        // Shown only: nothing to answer.
        QVERIFY(!pair->isVisible());
        QVERIFY(!cancel->isVisible());
        return;
    }
    QCOMPARE(pair->text(), QStringLiteral("Pair"));
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    QVERIFY(pair->isDefault());

    if (answer == QLatin1String("Pair"))
        QTest::mouseClick(pair, Qt::LeftButton);
    else if (answer == QLatin1String("Return"))
        QTest::keyClick(pairingDialog(w), Qt::Key_Return);
    else if (answer == QLatin1String("Cancel"))
        QTest::mouseClick(cancel, Qt::LeftButton);
    else
        w.pairing->withdraw(7);

    const bool accepted = answer == QLatin1String("Pair") || answer == QLatin1String("Return");
    if (answer == QLatin1String("withdrawn"))
        QVERIFY(w.pairing->answers.isEmpty());
    else
        QCOMPARE(w.pairing->answers, (QList<QPair<quint64, bool>>{{7, accepted}}));
    QVERIFY(!part<QWidget>(w, "pairingQuestion")->isVisible());
    // The question is answered once, the dialog stays open.
    QVERIFY(pairingDialog(w)->isVisible());
    QCOMPARE(w.pairing->stops, 0);
    if (answer == QLatin1String("withdrawn"))
        QCOMPARE(shownStatus(w), QStringLiteral("The phone stopped pairing."));
}

void TestPairing::pairedPhoneIsListedAndCurrent_data()
{
    QTest::addColumn<bool>("listedBefore"); // classic discovery listed it while it was unpaired
    QTest::newRow("new entry") << false;
    QTest::newRow("entry already there") << true;
}

void TestPairing::pairedPhoneIsListedAndCurrent()
{
    QFETCH(bool, listedBefore);
    DeviceWindow w;
    w.append(DeviceWindow::phone("Pixel", 1));
    if (listedBefore)
        w.append(DeviceWindow::phone("Carol's Phone", 5));
    w.action("pairPhoneAction")->trigger();
    w.pairing->setState(PhonePairing::State::Visible);

    PhonePairing::Paired phone;
    phone.deviceId = QStringLiteral("/org/bluez/hci0/dev_00_11_22_33_44_05");
    phone.name = QStringLiteral("Carol's Phone");
    phone.address = DeviceWindow::address(5);
    phone.deviceClass = 0x5A020C;
    w.pairing->reportPaired(phone);

    QCOMPARE(shownStatus(w), QStringLiteral("Paired with Carol's Phone"));
    QCOMPARE(w.deviceList()->count(), 2);
    QCOMPARE(w.deviceList()->currentText(), QStringLiteral("Carol's Phone"));
    // The visible period goes on: another phone may pair.
    QCOMPARE(w.pairing->stops, 0);
}

void TestPairing::closingOrExitingEndsThePeriod_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Close") << "Close";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("exit") << "exit";
    QTest::newRow("window closed") << "window closed";
}

void TestPairing::closingOrExitingEndsThePeriod()
{
    QFETCH(QString, how);
    DeviceWindow w;
    w.window->show();
    w.action("pairPhoneAction")->trigger();
    w.pairing->setState(PhonePairing::State::Visible);
    PhonePairing::Question question;
    question.id = 3;
    question.deviceName = QStringLiteral("Carol's Phone");
    w.pairing->raiseQuestion(question);

    if (how == QLatin1String("Close"))
        QTest::mouseClick(part<QPushButton>(w, "pairingClose"), Qt::LeftButton);
    else if (how == QLatin1String("Escape"))
        QTest::keyClick(pairingDialog(w), Qt::Key_Escape);
    else if (how == QLatin1String("exit"))
        w.invoke("exitApp");
    else
        w.window->close();

    QCOMPARE(w.pairing->stops, 1);
    QVERIFY(!pairingDialog(w)->isVisible());
    // Ending is not the user's answer: the platform refuses the open question itself.
    QVERIFY(w.pairing->answers.isEmpty());
    if (how == QLatin1String("Close")) {
        w.action("pairPhoneAction")->trigger();
        QCOMPARE(w.pairing->starts, 2);
        QCOMPARE(w.pairingsMade, 1);
    }
}

QTEST_MAIN(TestPairing)
#include "tst_pairing.moc"
