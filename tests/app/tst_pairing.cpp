// Pairing a new phone from the window, on the pairing fake: the entries that open the dialog,
// what the dialog shows of each state and question, the user's answers, and what a paired
// phone becomes in the window. BlueZ's side is tested against its mock (tst_bluezpairing).
#include "devicewindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTest>

namespace {

// Finds the pairing dialog by object name anywhere under the main window. It returns null until
// the window has made the dialog, which the first test uses to check that nothing exists before
// the entry is chosen.
QDialog *pairingDialog(const DeviceWindow &w)
{
    return w.window->findChild<QDialog *>(QStringLiteral("pairingDialog"));
}

// Looks up a named child of type T inside the pairing dialog. It returns null when there is no
// dialog yet or no such child. Callers mostly dereference the result at once, so they rely on the
// dialog having been opened first.
template<typename T>
T *part(const DeviceWindow &w, const char *name)
{
    QDialog *dialog = pairingDialog(w);
    return dialog ? dialog->findChild<T *>(QLatin1String(name)) : nullptr;
}

// Returns the status label's text, or an empty string while there is no dialog or label, so a
// comparison against it fails instead of dereferencing null.
QString shownStatus(const DeviceWindow &w)
{
    auto *status = part<QLabel>(w, "pairingStatus");
    return status ? status->text() : QString();
}

// What assistive technology reads of a widget.
QString accessibleText(QWidget *widget, QAccessible::Text text)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    // The placeholder text stands out in a failed comparison when the widget has no accessible
    // interface.
    return accessible ? accessible->text(text) : QStringLiteral("(not accessible)");
}

} // namespace

// Every test makes its own DeviceWindow, so no pairing period, dialog or counter carries over from
// one row to the next.
class TestPairing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each _data slot fills the rows for the test slot of the same name, and QTest runs that test
    // once per row.
    void entriesOpenTheDialogWithoutWaiting_data();
    void entriesOpenTheDialogWithoutWaiting();
    void dialogShowsEachState_data();
    void dialogShowsEachState();
    void questionAndAnswer_data();
    void questionAndAnswer();
    void pairedPhoneIsListedAndCurrent_data();
    void pairedPhoneIsListedAndCurrent();
    void answersApartFromClose();
    void closingOrExitingEndsThePeriod_data();
    void closingOrExitingEndsThePeriod();
};

void TestPairing::entriesOpenTheDialogWithoutWaiting_data()
{
    // The three ways the user reaches the entry: the menu bar action, its mnemonics, and the tray
    // menu.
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
    // Ampersands are removed before comparing because '&' only marks the mnemonic letter; the
    // keyboard row depends on that mnemonic.
    QCOMPARE(QString(action->text()).remove(QLatin1Char('&')), QStringLiteral("Pair New Phone..."));
    if (entry == QLatin1String("menu bar")) {
        action->trigger();
    } else if (entry == QLatin1String("keyboard")) {
        // Alt+P opens the Phone menu, P picks its entry.
        QApplication::setActiveWindow(w.window);
        QTest::keyClick(w.window, Qt::Key_P, Qt::AltModifier);
        auto *menu = w.window->findChild<QMenu *>(QStringLiteral("menuPhone"));
        // QTRY polls because the menu pops up through the event loop, not during keyClick.
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_P);
    } else {
        // The tray menu's entries are brought up to date by this slot before they are searched.
        w.invoke("updateTrayContext");
        QAction *trayEntry = nullptr;
        // The loop keeps the last action whose text matches exactly, and null if none does. The
        // tray text is matched with no ampersand, unlike the menu bar's.
        for (QAction *candidate : w.trayMenu()->actions())
            trayEntry = candidate->text() == QLatin1String("Pair New Phone...") ? candidate : trayEntry;
        QVERIFY(trayEntry);
        trayEntry->trigger();
    }

    // Polled because, in the keyboard row, the dialog opens only once the menu has handled the
    // key.
    QTRY_VERIFY(pairingDialog(w) && pairingDialog(w)->isVisible());
    // The dialog is not modal, so the main window keeps taking input, as the checks of the window
    // and its refresh button below show.
    QVERIFY(!pairingDialog(w)->isModal());
    QCOMPARE(w.pairingsMade, 1);
    // pairingsMade counts pairing objects the window has made; starts counts start requests on the
    // fake. Both are 1 after the first opening.
    QCOMPARE(w.pairing->starts, 1);
    // Open at once, while the platform has not answered yet; the window still answers.
    QCOMPARE(shownStatus(w), QStringLiteral("Making this PC visible to phones..."));
    QVERIFY(w.window->isEnabled());
    QVERIFY(w.button("refresh")->isEnabled());

    // Opened again: the same dialog, the same period.
    action->trigger();
    // Triggering again while the dialog is open reuses the pairing object and does not start it
    // again.
    QCOMPARE(w.pairingsMade, 1);
    QCOMPARE(w.pairing->starts, 1);
}

void TestPairing::dialogShowsEachState_data()
{
    // Each row sets one state on the fake and lists what the dialog must then show: the status
    // text, whether the intro and countdown appear, and which recovery button is offered.
    QTest::addColumn<PhonePairing::State>("state");
    QTest::addColumn<PhonePairing::Failure>("failure");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("countdown"); // and the PC's name: both only while phones see it
    QTest::addColumn<QString>("button"); // the step offered, if any

    using State = PhonePairing::State;
    using Failure = PhonePairing::Failure;
    // Only Visible shows the countdown. Ended and Failed offer Start Again, AdapterOff offers
    // Switch On, and NoAdapter and NoService offer no button because their text says pairing goes
    // on by itself.
    QTest::newRow("visible") << State::Visible << Failure::None << "" << "Waiting for a phone..." << true << "";
    QTest::newRow("BlueZ's timeout") << State::Ended << Failure::None << ""
                                     << "This PC is no longer visible to phones." << false << "pairingStartAgain";
    QTest::newRow("adapter off") << State::AdapterOff << Failure::None << ""
                                 << "Bluetooth is switched off on this PC." << false << "pairingSwitchOn";
    QTest::newRow("no adapter") << State::NoAdapter << Failure::None << ""
                                << "This PC has no Bluetooth adapter. Pairing goes on once one is plugged in."
                                << false << "";
    QTest::newRow("no service")
        << State::NoService << Failure::None << ""
        << "The Bluetooth service of this PC is not running. Pairing goes on once it starts." << false << "";
    // A non-empty reason is appended after a colon. With an empty reason the sentence ends with a
    // full stop, as the next row checks. The Agent and NoBus rows expect sentences of their own.
    QTest::newRow("failed") << State::Failed << Failure::Adapter << "Permission denied"
                            << "This PC could not be made visible to phones: Permission denied" << false
                            << "pairingStartAgain";
    QTest::newRow("failed, no reason given") << State::Failed << Failure::Adapter << ""
                                             << "This PC could not be made visible to phones." << false
                                             << "pairingStartAgain";
    QTest::newRow("agent refused")
        << State::Failed << Failure::Agent << ""
        << "Calyra could not take over answering phones that pair, so no phone can pair now." << false
        << "pairingStartAgain";
    QTest::newRow("no system bus")
        << State::Failed << Failure::NoBus << ""
        << "Bluetooth cannot be reached: the system's message bus of this PC does not answer." << false
        << "pairingStartAgain";
}

void TestPairing::dialogShowsEachState()
{
    QFETCH(PhonePairing::State, state);
    QFETCH(PhonePairing::Failure, failure);
    QFETCH(QString, reason);
    QFETCH(QString, status);
    QFETCH(bool, countdown);
    QFETCH(QString, button);

    DeviceWindow w;
    // Triggering the action makes w.pairing, which the test then drives directly through the
    // fake's setState.
    w.action("pairPhoneAction")->trigger();
    QVERIFY(w.pairing);
    // The name carries a line break so the intro can be checked to show it as a space: "Desk\nPC"
    // appears as "Desk PC".
    w.pairing->setState(state, QStringLiteral("Desk\nPC"), failure, reason);

    // The PC's name is made safe as a phone's would be, and shown only while phones see it.
    auto *intro = part<QLabel>(w, "pairingIntro");
    QCOMPARE(intro->isVisible(), countdown);
    if (countdown) {
        QCOMPARE(intro->text(), QStringLiteral("Phones see this PC as \"Desk PC\". On the phone, open the Bluetooth "
                                               "settings and tap that name."));
    }
    QCOMPARE(shownStatus(w), status);
    auto *bar = part<QProgressBar>(w, "pairingCountdown");
    QCOMPARE(bar->isVisible(), countdown);
    if (countdown) {
        // The period lasts 180 seconds, shown as m:ss. Both 3:00 and 2:59 are accepted because a
        // second may pass between setState and this check.
        QCOMPARE(bar->maximum(), 180);
        QVERIFY2(bar->text().startsWith(QLatin1String("Visible to phones for 3:00"))
                     || bar->text().startsWith(QLatin1String("Visible to phones for 2:59")),
                 qPrintable(bar->text()));
    }
    // Each button is visible exactly when it is the row's button, so both are hidden in rows whose
    // button is empty.
    for (const char *name : {"pairingStartAgain", "pairingSwitchOn"})
        QCOMPARE(part<QPushButton>(w, name)->isVisible(), button == QLatin1String(name));
    QCOMPARE(part<QPushButton>(w, "pairingClose")->text(), QStringLiteral("Close"));

    if (!button.isEmpty()) {
        // Clicking the offered button either adds one switchOns, or makes a second start on top of
        // the one made by opening the dialog.
        QTest::mouseClick(part<QPushButton>(w, qPrintable(button)), Qt::LeftButton);
        if (button == QLatin1String("pairingSwitchOn"))
            QCOMPARE(w.pairing->switchOns, 1);
        else
            QCOMPARE(w.pairing->starts, 2);
    }
}

void TestPairing::questionAndAnswer_data()
{
    // Rows cover each question kind and each way it ends: accepted by click or Return, refused,
    // withdrawn by the phone, or only shown. The kind goes through the table as an int and is cast
    // back in the test.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("answer"); // "Pair", "Return" (the default button), "Cancel", "withdrawn", "" (shown only)
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("typed"); // typed into the code field, for the questions asking for a code
    QTest::addColumn<QString>("code");  // the code in the field; "" when Pair cannot be pressed

    using Kind = PhonePairing::Question::Kind;
    // The question's passkey 4821 is expected zero-padded to six digits, "004821".
    const int confirm = int(Kind::Confirm);
    const QString confirmText =
        QStringLiteral("\"Carol's Phone\" wants to pair with this PC. Pair if the phone shows the same number:");
    QTest::newRow("confirm, Pair") << confirm << "Pair" << confirmText << "004821" << "" << "";
    QTest::newRow("confirm, Return") << confirm << "Return" << confirmText << "004821" << "" << "";
    QTest::newRow("confirm, Cancel") << confirm << "Cancel" << confirmText << "004821" << "" << "";
    QTest::newRow("confirm, withdrawn") << confirm << "withdrawn" << confirmText << "004821" << "" << "";
    QTest::newRow("authorize, Pair") << int(Kind::Authorize) << "Pair"
                                     << "\"Carol's Phone\" wants to pair with this PC." << "" << "" << "";
    QTest::newRow("show passkey") << int(Kind::ShowPasskey) << "" << "Type this number on \"Carol's Phone\":"
                                  << "004821" << "" << "";
    QTest::newRow("show passkey, withdrawn") << int(Kind::ShowPasskey) << "withdrawn"
                                             << "Type this number on \"Carol's Phone\":" << "004821" << "" << "";
    // The PIN code shown is the question's pinCode, "0000", unchanged.
    QTest::newRow("show PIN code") << int(Kind::ShowPinCode) << "" << "Type this PIN code on \"Carol's Phone\":"
                                   << "0000" << "" << "";

    const QString passkeyText = QStringLiteral(
        "\"Carol's Phone\" wants to pair with this PC. Type the six-digit number the phone shows:");
    const int passkey = int(Kind::EnterPasskey);
    // The Enter kinds show no digits of their own. "004821" keeps its leading zeros as typed, and
    // "4821" shows that fewer than six digits are kept too.
    QTest::newRow("enter passkey") << passkey << "Pair" << passkeyText << "" << "004821" << "004821";
    QTest::newRow("enter passkey, Return") << passkey << "Return" << passkeyText << "" << "4821" << "4821";
    // Digits only, six at most.
    QTest::newRow("enter passkey, letters and too many digits")
        << passkey << "Pair" << passkeyText << "" << "12a34 5678" << "123456";
    // For the row above, "12a34 5678" loses the letter and the space, giving 12345678, and is then
    // cut to six digits: "123456". When nothing is typed, Pair stays disabled.
    QTest::newRow("enter passkey, nothing typed") << passkey << "Pair" << passkeyText << "" << "" << "";
    QTest::newRow("enter passkey, Cancel") << passkey << "Cancel" << passkeyText << "" << "1234" << "1234";
    const QString pinText = QStringLiteral("\"Carol's Phone\" wants to pair with this PC. Type the PIN code it asks "
                                           "for (up to 16 characters), the same here as on the phone:");
    const int pin = int(Kind::EnterPinCode);
    QTest::newRow("enter PIN code") << pin << "Pair" << pinText << "" << "0000" << "0000";
    // Printable ASCII only, 16 at most.
    QTest::newRow("enter PIN code, long and not ASCII")
        << pin << "Pair" << pinText << "" << QStringLiteral("Ab 1\u00e9-2345678901234567") << "Ab 1-23456789012";
    // For the row above, é is dropped, leaving "Ab 1-2345678901234567", and the first 16
    // characters are kept: "Ab 1-23456789012". Spaces and '-' count as printable.
    QTest::newRow("enter PIN code, nothing typed") << pin << "Return" << pinText << "" << "" << "";
}

void TestPairing::questionAndAnswer()
{
    QFETCH(int, kind);
    QFETCH(QString, answer);
    QFETCH(QString, text);
    QFETCH(QString, digits);
    QFETCH(QString, typed);
    QFETCH(QString, code);

    DeviceWindow w;
    w.action("pairPhoneAction")->trigger();
    // Made Visible first, so "Waiting for a phone..." after an accepted answer shows the dialog
    // returning to this state.
    w.pairing->setState(PhonePairing::State::Visible);
    // Hidden meanwhile: the question brings the dialog back.
    pairingDialog(w)->hide();

    PhonePairing::Question question;
    // The answers recorded by the fake must carry this id, 7, and withdraw is called with the same
    // id.
    question.id = 7;
    question.kind = PhonePairing::Question::Kind(kind);
    // Made safe as other names: the direction control dropped, the line break a space.
    question.deviceName = QStringLiteral("Carol\u202E's\nPhone");
    // Both passkey and pinCode are set whatever the kind, so each row checks that its kind shows
    // only its own value.
    question.passkey = 4821;
    question.pinCode = QStringLiteral("0000");
    // Raising the question must show the hidden dialog again, as the next check verifies.
    w.pairing->raiseQuestion(question);

    QVERIFY(pairingDialog(w)->isVisible());
    QVERIFY(part<QWidget>(w, "pairingQuestion")->isVisible());
    QCOMPARE(part<QLabel>(w, "pairingQuestionText")->text(), text);
    auto *passkey = part<QLabel>(w, "pairingPasskey");
    QCOMPARE(passkey->isVisible(), !digits.isEmpty());
    if (!digits.isEmpty()) {
        QCOMPARE(passkey->text(), digits);
        // Assistive technology reads the question and the code together, a character at a time.
        QString spelled;
        // Builds "0 0 4 8 2 1" from "004821", the characters joined by single spaces. The expected
        // accessible name is the question text, one space, then that.
        for (QChar c : digits)
            spelled += spelled.isEmpty() ? QString(c) : QStringLiteral(" ") + c;
        QCOMPARE(accessibleText(passkey, QAccessible::Name), text + QStringLiteral(" ") + spelled);
    }
    auto *pair = part<QPushButton>(w, "pairingPair");
    auto *cancel = part<QPushButton>(w, "pairingCancel");
    auto *field = part<QLineEdit>(w, "pairingCode");
    // Only the two Enter kinds show the code field.
    const bool asksCode = kind == int(PhonePairing::Question::Kind::EnterPasskey)
        || kind == int(PhonePairing::Question::Kind::EnterPinCode);
    QCOMPARE(field->isVisible(), asksCode);
    // The ShowPasskey and ShowPinCode rows without an answer end here, with no buttons to press.
    if (answer.isEmpty()) {
        // Shown only: nothing to answer.
        QVERIFY(!pair->isVisible());
        QVERIFY(!cancel->isVisible());
        return;
    }
    // Withdrawn rows skip the button checks because the phone, not the user, ends them.
    if (answer != QLatin1String("withdrawn")) {
        QCOMPARE(pair->text(), QStringLiteral("Pair"));
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        // Pair being the default button is what makes Return in the Return rows press it.
        QVERIFY(pair->isDefault());
        // The phone's answers in a box of their own, with their roles; the dialog's Close elsewhere.
        auto *answers = part<QDialogButtonBox>(w, "pairingAnswers");
        QVERIFY(answers);
        // Pair and Cancel sit in the box named pairingAnswers with accept and reject roles; Close
        // must not be one of its buttons.
        QCOMPARE(answers->buttonRole(pair), QDialogButtonBox::AcceptRole);
        QCOMPARE(answers->buttonRole(cancel), QDialogButtonBox::RejectRole);
        QVERIFY(!answers->buttons().contains(part<QPushButton>(w, "pairingClose")));
    }
    if (asksCode) {
        // The code is typed where the focus already is; the field is named by the question.
        QCOMPARE(pairingDialog(w)->focusWidget(), field);
        QCOMPARE(accessibleText(field, QAccessible::Name), text);
        // Pair starts disabled because the field starts empty.
        QVERIFY(!pair->isEnabled());
        // Typed a key at a time, as the keyboard (or an input method) sends them.
        for (QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        // The field filters each key as it arrives, so its text equals the row's cleaned code
        // rather than the raw typed string.
        QCOMPARE(field->text(), code);
        QCOMPARE(pair->isEnabled(), !code.isEmpty());
    }

    // Return goes to the dialog and reaches Pair as its default button. The withdrawn rows have
    // the fake take back question 7.
    if (answer == QLatin1String("Pair"))
        QTest::mouseClick(pair, Qt::LeftButton);
    else if (answer == QLatin1String("Return"))
        QTest::keyClick(pairingDialog(w), Qt::Key_Return);
    else if (answer == QLatin1String("Cancel"))
        QTest::mouseClick(cancel, Qt::LeftButton);
    else
        w.pairing->withdraw(7);

    // Return counts as accepting, just as Pair does.
    const bool accepted = answer == QLatin1String("Pair") || answer == QLatin1String("Return");
    // Only the Enter rows with an empty code get here with Pair disabled, so the click or Return
    // sends nothing.
    if (asksCode && accepted && code.isEmpty()) {
        // Nothing to pair with yet: the question stays.
        QVERIFY(w.pairing->answers.isEmpty() && w.pairing->codes.isEmpty());
        QVERIFY(part<QWidget>(w, "pairingQuestion")->isVisible());
        return;
    }
    // A withdrawn question records no answer. An accepted code question records (id, code) in
    // codes and nothing in answers. Every other answer records (id, accepted) in answers; for
    // example, confirm with Cancel gives {7, false}.
    if (answer == QLatin1String("withdrawn")) {
        QVERIFY(w.pairing->answers.isEmpty());
    } else if (asksCode && accepted) {
        QVERIFY(w.pairing->answers.isEmpty());
        QCOMPARE(w.pairing->codes, (QList<QPair<quint64, QString>>{{7, code}}));
    } else {
        QCOMPARE(w.pairing->answers, (QList<QPair<quint64, bool>>{{7, accepted}}));
    }
    QVERIFY(!part<QWidget>(w, "pairingQuestion")->isVisible());
    // The question is answered once, the dialog stays open.
    QVERIFY(pairingDialog(w)->isVisible());
    // Answering never ends the visible period: no stop reaches the fake.
    QCOMPARE(w.pairing->stops, 0);
    // The status after the question is one of three: the phone stopped, the named phone was
    // refused, or the dialog is waiting again.
    if (answer == QLatin1String("withdrawn"))
        QCOMPARE(shownStatus(w), QStringLiteral("The phone stopped pairing."));
    else if (answer == QLatin1String("Cancel"))
        QCOMPARE(shownStatus(w), QStringLiteral("\"Carol's Phone\" was refused and is not paired."));
    else
        QCOMPARE(shownStatus(w), QStringLiteral("Waiting for a phone..."));
}

void TestPairing::pairedPhoneIsListedAndCurrent_data()
{
    // Each row gives whether the phone was already listed and what the user does while the success
    // text shows. Only rows with no user activity close by themselves.
    QTest::addColumn<bool>("listedBefore"); // classic discovery listed it while it was unpaired
    QTest::addColumn<QString>("user");      // what the user does while the dialog says so
    QTest::addColumn<bool>("closes");       // the dialog closes by itself
    QTest::newRow("new entry, left alone") << false << "" << true;
    QTest::newRow("entry already there, left alone") << true << "" << true;
    QTest::newRow("key pressed") << false << "key" << false;
    QTest::newRow("clicked") << false << "click" << false;
    QTest::newRow("pointer resting on it") << false << "pointer" << false;
}

void TestPairing::pairedPhoneIsListedAndCurrent()
{
    QFETCH(bool, listedBefore);
    QFETCH(QString, user);
    QFETCH(bool, closes);
    // The auto-close delay is set to 300 ms so the test can wait past it; the other delays stay at
    // quickDelays.
    WindowDelays delays = DeviceWindow::quickDelays();
    delays.pairedDialogClose = std::chrono::milliseconds(300);
    DeviceWindow w({}, delays);
    // An unrelated phone is listed first, so the paired phone has to become current rather than
    // just being the only entry.
    w.append(DeviceWindow::phone("Pixel", 1));
    if (listedBefore)
        w.append(DeviceWindow::phone("Carol's Phone", 5));
    w.action("pairPhoneAction")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(pairingDialog(w)));
    w.pairing->setState(PhonePairing::State::Visible);

    PhonePairing::Paired phone;
    phone.deviceId = QStringLiteral("/org/bluez/hci0/dev_00_11_22_33_44_05");
    phone.name = QStringLiteral("Carol's Phone");
    // Uses index 5, the same as the phone listed beforehand in the listedBefore row.
    phone.address = DeviceWindow::address(5);
    phone.deviceClass = 0x5A020C;
    w.pairing->reportPaired(phone);
    // The platform ends the visible period with it.
    w.pairing->setState(PhonePairing::State::Ended);

    // The paired outcome stays shown after the Ended state that follows it, in place of the "no
    // longer visible" text.
    QCOMPARE(shownStatus(w), QStringLiteral("Paired with Carol's Phone"));
    QVERIFY(part<QLabel>(w, "pairingNext")->isVisible());
    QCOMPARE(part<QLabel>(w, "pairingNext")->text(), QStringLiteral("The phone can now play its sound on this PC."));
    QVERIFY(!part<QLabel>(w, "pairingIntro")->isVisible());
    QVERIFY(!part<QProgressBar>(w, "pairingCountdown")->isVisible());
    // Done: nothing to start again here (the menu entry pairs another phone).
    QVERIFY(!part<QPushButton>(w, "pairingStartAgain")->isVisible());
    // Two entries in both rows, so a phone listed beforehand does not appear twice once paired.
    QCOMPARE(w.deviceList()->count(), 2);
    QCOMPARE(w.deviceList()->currentText(), QStringLiteral("Carol's Phone"));

    // Tab on Close, a click on the status label, or the pointer over it are the three activities
    // that must stop the auto-close.
    if (user == QLatin1String("key"))
        QTest::keyClick(part<QPushButton>(w, "pairingClose"), Qt::Key_Tab);
    else if (user == QLatin1String("click"))
        QTest::mouseClick(part<QLabel>(w, "pairingStatus"), Qt::LeftButton);
    else if (user == QLatin1String("pointer"))
        QTest::mouseMove(part<QLabel>(w, "pairingStatus"));
    if (closes) {
        // Polled until the 300 ms delay fires.
        QTRY_VERIFY(!pairingDialog(w)->isVisible());
        // Closed as by Close: the agent and the adapter given back.
        QCOMPARE(w.pairing->stops, 1);
    } else {
        // Waiting three times the delay leaves margin, so a late close would still be caught.
        DeviceWindow::waitPast(delays.pairedDialogClose * 3);
        QVERIFY(pairingDialog(w)->isVisible());
        QCOMPARE(w.pairing->stops, 0);
        QCOMPARE(shownStatus(w), QStringLiteral("Paired with Carol's Phone"));
    }
    // Opened again: a new period, with none of the last one's outcome.
    w.action("pairPhoneAction")->trigger();
    // A second start on the same object, with the status back to its opening text and the paired
    // note hidden.
    QCOMPARE(w.pairing->starts, 2);
    QCOMPARE(shownStatus(w), QStringLiteral("Making this PC visible to phones..."));
    QVERIFY(!part<QLabel>(w, "pairingNext")->isVisible());
}

// Leaving the dialog and refusing the phone are apart: Close is in the dialog's own button box,
// below the question's, with the question's group and a rule between them.
void TestPairing::answersApartFromClose()
{
    DeviceWindow w;
    w.action("pairPhoneAction")->trigger();
    w.pairing->setState(PhonePairing::State::Visible);
    PhonePairing::Question question;
    question.id = 2;
    question.deviceName = QStringLiteral("Carol's Phone");
    w.pairing->raiseQuestion(question);
    QVERIFY(QTest::qWaitForWindowExposed(pairingDialog(w)));

    auto *close = part<QPushButton>(w, "pairingClose");
    auto *cancel = part<QPushButton>(w, "pairingCancel");
    // Close's parent must be a button box that holds only Close, with the reject role, and Cancel
    // must sit outside that box.
    auto *ownBox = qobject_cast<QDialogButtonBox *>(close->parentWidget());
    QVERIFY(ownBox);
    QCOMPARE(ownBox->buttonRole(close), QDialogButtonBox::RejectRole);
    QCOMPARE(ownBox->buttons().size(), 1);
    QVERIFY(cancel->parentWidget() != ownBox);
    // Both rectangles are in dialog coordinates so their vertical gap can be compared. Close must
    // begin at least twice the style's vertical layout spacing below Cancel.
    const QRect cancelArea(cancel->mapTo(pairingDialog(w), QPoint()), cancel->size());
    const QRect closeArea(close->mapTo(pairingDialog(w), QPoint()), close->size());
    const int spacing = pairingDialog(w)->style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing);
    QVERIFY2(closeArea.top() - cancelArea.bottom() >= 2 * spacing,
             qPrintable(QStringLiteral("Cancel ends at %1, Close begins at %2")
                            .arg(cancelArea.bottom())
                            .arg(closeArea.top())));

    // Close leaves the dialog: no answer for the phone; the platform refuses it as it stops.
    QTest::mouseClick(close, Qt::LeftButton);
    // No answer is recorded, and one stop reaches the fake.
    QVERIFY(w.pairing->answers.isEmpty());
    QCOMPARE(w.pairing->stops, 1);
}

void TestPairing::closingOrExitingEndsThePeriod_data()
{
    // Four ways to end the period: the Close button, Escape, the app's exit slot, and closing the
    // main window.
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
    // The main window is shown so that the last row closes a visible window.
    w.window->show();
    w.action("pairPhoneAction")->trigger();
    w.pairing->setState(PhonePairing::State::Visible);
    PhonePairing::Question question;
    question.id = 3;
    question.deviceName = QStringLiteral("Carol's Phone");
    // An open question is raised before ending, so the test can check that ending sends no answer
    // for it.
    w.pairing->raiseQuestion(question);

    if (how == QLatin1String("Close"))
        QTest::mouseClick(part<QPushButton>(w, "pairingClose"), Qt::LeftButton);
    else if (how == QLatin1String("Escape"))
        QTest::keyClick(pairingDialog(w), Qt::Key_Escape);
    else if (how == QLatin1String("exit"))
        w.invoke("exitApp");
    else
        w.window->close();

    // Every way of ending stops the fake exactly once and hides the dialog.
    QCOMPARE(w.pairing->stops, 1);
    QVERIFY(!pairingDialog(w)->isVisible());
    // Ending is not the user's answer: the platform refuses the open question itself.
    QVERIFY(w.pairing->answers.isEmpty());
    // After Close, opening again starts a new period on the same pairing object: starts reaches 2
    // while pairingsMade stays 1.
    if (how == QLatin1String("Close")) {
        w.action("pairPhoneAction")->trigger();
        QCOMPARE(w.pairing->starts, 2);
        QCOMPARE(w.pairingsMade, 1);
    }
}

// QTEST_MAIN supplies main and the application object the widgets need. The included .moc holds
// the meta-object through which QTest finds the private slots.
QTEST_MAIN(TestPairing)
#include "tst_pairing.moc"
