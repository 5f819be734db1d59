// The application's end when the session ends it: a real launch connected to a phone on
// BlueZ's mock ("standard" scene), sent SIGTERM or SIGINT, leaves as through the tray's Exit.
#include "bluezmock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

const QString Phone = BluezMock::devicePath(QStringLiteral("11:22:33:44:55:01"));
// Connect at launch, written the way no save writes it, so that a save shows.
const QByteArray settings = R"({"connectAutomatically":true,"device":"11:22:33:44:55:01",)"
                            R"("maximizeBluetoothCompatability":false,"startMinimized":true})";

} // namespace

class TestSessionEnd final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void signalEndsThroughTheExit_data();
    void signalEndsThroughTheExit();
    void signalEndsDuringTheStartUpBox();
};

void TestSessionEnd::signalEndsThroughTheExit_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("unsaveable"); // init.json turned into a folder while it runs
    QTest::newRow("SIGTERM (logout, kill)") << int(SIGTERM) << false;
    QTest::newRow("SIGINT (Ctrl+C)") << int(SIGINT) << false;
    // As with a full disk: the phone is let go first, the failure is logged, and the end is
    // as quick as ever.
    QTest::newRow("SIGTERM, the settings cannot be saved") << int(SIGTERM) << true;
}

void TestSessionEnd::signalEndsThroughTheExit()
{
    QFETCH(int, signal);
    QFETCH(bool, unsaveable);
    QVERIFY2(qEnvironmentVariableIsSet("DBUS_SYSTEM_BUS_ADDRESS"), "run through tools/with-bluez-mock.sh --scene standard");
    BluezMock mock;
    mock.clearCalls(Phone);

    // A copy of the application in a folder of its own, where it keeps its settings.
    QTemporaryDir dir, runtime;
    const QString program = dir.filePath(QStringLiteral("calyra"));
    QVERIFY(QFile::copy(QStringLiteral(CALYRA_EXECUTABLE), program));
    const QString settingsPath = dir.filePath(QStringLiteral("init.json"));
    {
        QFile file(settingsPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(settings);
    }
    QProcess calyra;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    calyra.setProcessEnvironment(env);
    calyra.setProcessChannelMode(QProcess::MergedChannels);
    calyra.start(program, {});
    QVERIFY(calyra.waitForStarted());

    // Connected at launch: the stream is up.
    QString log;
    QTRY_VERIFY_WITH_TIMEOUT((log += QString::fromUtf8(calyra.readAll())).contains(QStringLiteral("Audio streaming active!")),
                             30000);
    QCOMPARE(mock.calls(Phone).last().method, QStringLiteral("ConnectProfile"));

    if (unsaveable) {
        QVERIFY(QFile::remove(settingsPath));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("init.json")));
    }

    QElapsedTimer ending;
    ending.start();
    ::kill(pid_t(calyra.processId()), signal);
    QTRY_VERIFY_WITH_TIMEOUT(calyra.state() == QProcess::NotRunning, 30000);
    qInfo("Ended %lld ms after the signal", qint64(ending.elapsed()));
    log += QString::fromUtf8(calyra.readAll());
    QCOMPARE(calyra.exitStatus(), QProcess::NormalExit);
    QCOMPARE(calyra.exitCode(), 0);
    // The exit's own second, and no more.
    QVERIFY(ending.elapsed() < 3000);

    // The connection released, the settings saved as at exit.
    QCOMPARE(mock.calls(Phone).last().method, QStringLiteral("DisconnectProfile"));
    QVERIFY2(log.contains(QStringLiteral("Force quitting application")), qPrintable(log));
    if (unsaveable) {
        const qsizetype released = log.indexOf(QStringLiteral("Releasing A2DP connection..."));
        const qsizetype failed = log.indexOf(QStringLiteral("Failed to save initialization configuration file"));
        QVERIFY2(released >= 0 && failed > released, qPrintable(log));
        return;
    }
    QFile file(settingsPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QVERIFY2(saved != settings, saved.constData());
    QCOMPARE(QJsonDocument::fromJson(saved).object(), QJsonDocument::fromJson(settings).object());
}

// Started with no BlueZ on its system bus, Calyra tells so in a "Bluetooth Error" box as it
// starts; the session's end does not wait for the user to answer it.
void TestSessionEnd::signalEndsDuringTheStartUpBox()
{
    QTemporaryDir dir, runtime;
    const QString program = dir.filePath(QStringLiteral("calyra"));
    QVERIFY(QFile::copy(QStringLiteral(CALYRA_EXECUTABLE), program));
    QProcess calyra;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    calyra.setProcessEnvironment(env);
    calyra.setProcessChannelMode(QProcess::MergedChannels);
    // A system bus of its own without BlueZ; the shell tells its pid, then becomes Calyra.
    calyra.start(QStringLiteral(CALYRA_WITH_BLUEZ_MOCK),
                 {QStringLiteral("--no-bluez"), QStringLiteral("--"), QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                  QStringLiteral("echo \"calyra pid $$\"; exec \"$0\""), program});
    QVERIFY(calyra.waitForStarted());

    QString log;
    const QString box = QStringLiteral("QBluetoothDeviceDiscoveryAgent::InputOutputError");
    QTRY_VERIFY2_WITH_TIMEOUT((log += QString::fromUtf8(calyra.readAll())).contains(box), qPrintable(log), 30000);
    const qsizetype at = log.indexOf(QStringLiteral("calyra pid "));
    QVERIFY2(at >= 0, qPrintable(log));
    const pid_t pid = pid_t(QStringView(log).mid(at + 11).split(u'\n').constFirst().trimmed().toInt());
    QVERIFY(pid > 0);
    QTest::qWait(500); // the box is up, in its own loop

    QElapsedTimer ending;
    ending.start();
    QCOMPARE(::kill(pid, SIGTERM), 0);
    QTRY_VERIFY_WITH_TIMEOUT(calyra.state() == QProcess::NotRunning, 30000);
    qInfo("Ended %lld ms after the signal", qint64(ending.elapsed()));
    log += QString::fromUtf8(calyra.readAll());
    QCOMPARE(calyra.exitStatus(), QProcess::NormalExit);
    QVERIFY2(calyra.exitCode() == 0, qPrintable(log));
    QVERIFY2(ending.elapsed() < 3000, qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("Force quitting application")), qPrintable(log));
}

QTEST_MAIN(TestSessionEnd)
#include "tst_sessionend.moc"
