// The pairing dialog's passkey, the start-at-login box and the window's notice as assistive
// technology meets them:
// over AT-SPI, read and driven by pyatspi (atspi-probe.py) on a private session bus and X server.
#include "app/pairingdialog.h"
#include "doubles/diskloginstart.h"
#include "doubles/fakephonepairing.h"
#include "widgets/loginstart.h"
#include "widgets/noticebar.h"
#include "widgets/startuphelp.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QProcess>
#include <QTest>

namespace {

// Runs the probe while this process goes on answering AT-SPI's calls; returns its output.
QString probe(const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"),
                  QStringList{QStringLiteral(CALYRA_ATSPI_PROBE), QCoreApplication::applicationName()} + arguments);
    if (!process.waitForStarted())
        return QStringLiteral("(python3 did not start)");
    // Waits with qWaitFor, not waitForFinished, so this process's event loop keeps running: the
    // probe reads and drives the widgets through AT-SPI calls that this process must answer, and a
    // blocking wait would leave them unanswered. It gives up after 60 seconds.
    if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 60000))
        return QStringLiteral("(the probe did not finish)");
    // The exit code is written only once the probe has finished. After an early return it keeps
    // the caller's starting value, which the tests set to -1, so a failed start or a timeout fails
    // their comparison with 0.
    if (exitCode)
        *exitCode = process.exitCode();
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    // Standard error is only logged. The exit code and the output decide the test.
    if (!errors.isEmpty())
        qWarning().noquote() << "atspi-probe:" << errors;
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TestAtspi final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void codeReadWithItsQuestion_data();
    void codeReadWithItsQuestion();
    void loginBoxToggledByAction();
    void noticeReadAndActedOn();
};

void TestAtspi::initTestCase()
{
    // On any other platform the probe would find nothing to read, so the whole case is skipped.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("AT-SPI needs the xcb platform: run on an X server");
}

void TestAtspi::codeReadWithItsQuestion_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected"); // an object's name and description, tab-separated

    // The passkey 4821 is read out padded to six digits and spaced one digit at a time, "0 0 4 8 2
    // 1", as set in the question below.
    const QString confirm =
        QStringLiteral("\"Carol's Phone\" wants to pair with this PC. Pair if the phone shows the same number: "
                       "0 0 4 8 2 1");
    // The label's name is the whole question, and its description is empty: nothing follows the
    // tab.
    QTest::newRow("confirm: the passkey's label") << int(PhonePairing::Question::Kind::Confirm)
                                                  << confirm + QStringLiteral("\t");
    // The focus lands on Pair: its description says what is asked, digits included.
    QTest::newRow("confirm: Pair") << int(PhonePairing::Question::Kind::Confirm)
                                   << QStringLiteral("Pair\t") + confirm;
    QTest::newRow("show passkey") << int(PhonePairing::Question::Kind::ShowPasskey)
                                  << QStringLiteral("Type this number on \"Carol's Phone\": 0 0 4 8 2 1\t");
    // When typing is asked for, the field's name is the question and its description stays empty.
    QTest::newRow("enter passkey: the field named by the question")
        << int(PhonePairing::Question::Kind::EnterPasskey)
        << QStringLiteral("\"Carol's Phone\" wants to pair with this PC. Type the six-digit number the phone "
                          "shows:\t");
}

void TestAtspi::codeReadWithItsQuestion()
{
    QFETCH(int, kind);
    QFETCH(QString, expected);

    auto *pairing = new FakePhonePairing;
    PairingDialog dialog(pairing, std::chrono::seconds(60));
    dialog.begin();
    // The pairing is made visible before the question is raised.
    pairing->setState(PhonePairing::State::Visible);
    PhonePairing::Question question;
    question.id = 1;
    question.kind = PhonePairing::Question::Kind(kind);
    question.deviceName = QStringLiteral("Carol's Phone");
    question.passkey = 4821;
    pairing->raiseQuestion(question);
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    int exitCode = -1;
    const QStringList lines = probe({QStringLiteral("dump")}, &exitCode).split(u'\n');
    QCOMPARE(exitCode, 0);
    QStringList objects;
    // Each dump line carries one field before its first tab. section(1) keeps everything after it,
    // the name and the description, in the form the expected column gives them.
    for (const QString &line : lines)
        objects.append(line.section(u'\t', 1));
    QVERIFY2(objects.contains(expected), qPrintable(lines.join(u'\n')));
}

void TestAtspi::loginBoxToggledByAction()
{
    Disk disk;
    StartupHelp dialog(QStringLiteral("/usr/bin/calyra"), StartupHelp::Steps::Linux,
                       std::make_unique<DiskLoginStart>(disk));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("startAtLogin"));

    // The probe toggles the box by its text twice: the first turns it on and the second off. Each
    // state must reach the disk's entry, and the two toggles must make exactly two writes.
    for (const bool wanted : {true, false}) {
        int exitCode = -1;
        probe({QStringLiteral("toggle"), box->text()}, &exitCode);
        QCOMPARE(exitCode, 0);
        // The toggle arrives through the event loop, so the state is polled rather than read once.
        QTRY_COMPARE(box->isChecked(), wanted);
        QCOMPARE(disk.entry, wanted);
    }
    QCOMPARE(disk.writes, 2);
}

void TestAtspi::noticeReadAndActedOn()
{
    NoticeBar notice(QtCompat::ColorScheme::Light);
    notice.resize(421, 40);
    const QString text = QStringLiteral("Bluetooth is switched off on this PC.");
    notice.showNotice(text, QStringLiteral("Switch Bluetooth On"), QStringLiteral("The details"));
    QVERIFY(QTest::qWaitForWindowExposed(&notice));
    QSignalSpy acted(&notice, &NoticeBar::actionClicked);

    int exitCode = -1;
    const QString dump = probe({QStringLiteral("dump")}, &exitCode);
    QCOMPARE(exitCode, 0);
    // What it says, with its details, and the button that clears it.
    QVERIFY2(dump.contains(text + QStringLiteral("\tThe details")), qPrintable(dump));
    QVERIFY2(dump.contains(QStringLiteral("push button\tSwitch Bluetooth On")), qPrintable(dump));
    // Pressing the button by its name over AT-SPI must emit actionClicked exactly once.
    probe({QStringLiteral("press"), QStringLiteral("Switch Bluetooth On")}, &exitCode);
    QCOMPARE(exitCode, 0);
    QTRY_COMPARE(acted.size(), 1);
}

QTEST_MAIN(TestAtspi)
#include "tst_atspi.moc"
