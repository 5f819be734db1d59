// The real window, engine and BlueZ backend against BlueZ's mock ("standard" scene of
// bluez-scene.py): a phone is found, connected and disconnected as a user would do it.
#include "app/calyra.h"
#include "app/platformservices.h"
#include "audio/phoneoutputrouter.h"
#include "bluezmock.h"
#include "doubles/fakeaudiooutputs.h"
#include "support/eventloop.h"
#include "support/logcapture.h"
#include "support/messageboxcatcher.h"

#include <QComboBox>
#include <optional>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QAction>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

namespace {

// The standard scene's phone, by its BlueZ object path. The logs use the same path as the device
// id, and the mock records the calls made on this object.
const QString Phone = QStringLiteral("/org/bluez/hci0/dev_11_22_33_44_55_01");

// Where expected lines are missing from lines (in this order), names the first one missing.
QString missingInOrder(const QStringList &lines, const QStringList &expected)
{
    // Each expected line is searched for from just past the previous match, so expected lines must
    // keep their order while other lines may come between them. For lines [a, x, b], expected [a,
    // b] finds a at 0, then b from 1 at 2, and returns "". Expected [b, a] finds b at 2, then
    // searches for a from 3, finds none and returns "a".
    int at = 0;
    for (const QString &line : expected) {
        at = lines.indexOf(line, at);
        if (at < 0)
            return line;
        // Moving past the match means a line listed twice in expected must also appear twice in
        // lines.
        ++at;
    }
    return {};
}

} // namespace

class TestBluezEndToEnd final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void connectAndDisconnectAPhone();
    void phoneEndingTheStreamShowsDisconnected();
    void frozenBluezNeverFreezesTheWindow_data();
    void frozenBluezNeverFreezesTheWindow();
    void missingAudioSinkIsShownInBluezWords();
    void savedSettingsApplyToDevicesKnownAtStart();
    void listFollowsBluez();
    void phoneConnectsByItself();
    void sleepAndResume();
    // Last: one of its rows restarts the mock.
    void howTheConnectionEnds_data();
    void howTheConnectionEnds();
};

namespace {

// The real window with the default services, its settings in a temporary directory.
struct RealWindow
{
    // Settings are written as init.json into the temporary directory, which becomes the window's
    // executableDirectory so it reads them from there; with empty settings no file is written.
    explicit RealWindow(const QByteArray &settings = {}, const WindowDelays &delays = {})
    {
        if (!settings.isEmpty()) {
            QFile file(dir.filePath(QStringLiteral("init.json")));
            if (file.open(QIODevice::WriteOnly))
                file.write(settings);
        }
        PlatformServices services = PlatformServices::defaults();
        // No sound server here: its silence would take the now-playing line these tests read.
        services.makePhoneOutputRouter = [](QObject *parent) {
            // Each window gets its own fake outputs, so the now-playing line depends only on what
            // the BlueZ mock reports.
            return new PhoneOutputRouter(FakeAudioOutputs::create()->share(), parent);
        };
        services.executableDirectory = dir.path();
        services.delays = delays;
        // The window is shown before its children are looked up by object name; findChild gives
        // nullptr for a name it does not find, which the first test checks.
        window = std::make_unique<Calyra>(services);
        window->show();
        devices = window->findChild<QComboBox *>(QStringLiteral("deviceComboBox"));
        status = window->findChild<QLabel *>(QStringLiteral("dcLabel"));
        connectButton = window->findChild<QPushButton *>(QStringLiteral("connect"));
        disconnectButton = window->findChild<QPushButton *>(QStringLiteral("disconnect"));
    }

    // Once the watcher has reported and Qt's discovery has listed the phone.
    bool ready(const LogCapture &log) const
    {
        // Both conditions must hold at once, within ten seconds: one entry in the combo box and
        // the discovery's completion line in the debug log. It returns false on timeout, so
        // callers wrap it in QVERIFY.
        return QTest::qWaitFor([&] {
            return devices->count() == 1
                && log.texts(QtDebugMsg).contains(QStringLiteral("A2DP discovery completed. Found 1 devices!"));
        }, 10000);
    }

    // Members are destroyed in reverse order, so the catcher and the directory outlive the window:
    // boxes it shows while closing are still caught, and its settings directory still exists while
    // it shuts down.
    MessageBoxCatcher catcher;
    QTemporaryDir dir;
    std::unique_ptr<Calyra> window;
    QComboBox *devices = nullptr;
    QLabel *status = nullptr;
    QPushButton *connectButton = nullptr;
    QPushButton *disconnectButton = nullptr;
};

} // namespace

void TestBluezEndToEnd::connectAndDisconnectAPhone()
{
    QVERIFY2(qEnvironmentVariableIsSet("DBUS_SYSTEM_BUS_ADDRESS"), "run through tools/with-bluez-mock.sh --scene standard");
    LogCapture log;
    RealWindow w;
    QVERIFY(w.devices && w.status && w.connectButton && w.disconnectButton);
    // Local copies of the widget pointers, checked non-null just above.
    auto *status = w.status;
    auto *connectButton = w.connectButton;
    auto *disconnectButton = w.disconnectButton;

    // Qt's discovery lists the phone only (the car kit is no phone, the stranger has no class);
    // the watcher maps the phone's name to its BlueZ path.
    QVERIFY(w.ready(log));
    QCOMPARE(w.devices->currentText(), QStringLiteral("Alice's Phone"));
    const QStringList discovery{
        QStringLiteral("Initializing BluetoothA2DPSink..."),
        QStringLiteral("WinRT initialized successfully (STA)"),
        QStringLiteral("Starting device discovery for A2DP-capable devices..."),
        QStringLiteral("Device watcher started"),
        QStringLiteral("Found A2DP device: \"Alice's Phone\" ID: \"%1\"").arg(Phone),
        QStringLiteral("A2DP device discovered: \"Alice's Phone\" with ID: \"%1\"").arg(Phone),
        QStringLiteral("A2DP discovery completed. Found 1 devices!"),
    };
    // An empty result means every discovery line was found in order; otherwise the comparison
    // names the first line missing.
    QCOMPARE(missingInOrder(log.texts(), discovery), QString());
    QCOMPARE(status->text(), QStringLiteral("Disconnected!"));

    QTest::mousePress(connectButton, Qt::LeftButton);
    // Checked with QCOMPARE right after the press: the window has to show Connecting... before
    // returning to the event loop. The later states need QTRY because they arrive from BlueZ's
    // replies.
    QCOMPARE(status->text(), QStringLiteral("Connecting..."));
    QCOMPARE(status->styleSheet(), QStringLiteral("QLabel { color : orange; }"));
    QTRY_COMPARE(status->text(), QStringLiteral("Sink Enabled"));
    QCOMPARE(status->styleSheet(), QStringLiteral("QLabel { color : orange; }"));
    QTRY_COMPARE(status->text(), QStringLiteral("Connected"));
    QCOMPARE(status->styleSheet(), QStringLiteral("QLabel { color : green; }"));
    QVERIFY(!connectButton->isEnabled());
    QVERIFY(disconnectButton->isEnabled());

    // Created only after connecting, to inspect the mock: connecting must have marked the phone
    // Trusted and sent ConnectProfile last.
    BluezMock mock;
    QVERIFY(mock.property(Phone, QStringLiteral("org.bluez.Device1"), QStringLiteral("Trusted")).toBool());
    QCOMPARE(mock.calls(Phone).last().method, QStringLiteral("ConnectProfile"));

    QTest::mousePress(disconnectButton, Qt::LeftButton);
    // Disconnecting shows its result at once, and DisconnectProfile is already recorded when the
    // mock is asked right after.
    QCOMPARE(status->text(), QStringLiteral("Disconnected!"));
    QCOMPARE(status->styleSheet(), QStringLiteral("QLabel { color : red; }"));
    QVERIFY(connectButton->isEnabled());
    QVERIFY(!disconnectButton->isEnabled());
    QCOMPARE(mock.calls(Phone).last().method, QStringLiteral("DisconnectProfile"));

    const QStringList connection{
        QStringLiteral("Attempting to connect to: \"Alice's Phone\""),
        QStringLiteral("Using Windows device ID: \"%1\"").arg(Phone),
        QStringLiteral("Enabling A2DP sink for device: \"%1\"").arg(Phone),
        QStringLiteral("Creating AudioPlaybackConnection..."),
        QStringLiteral("AudioPlaybackConnection created successfully"),
        QStringLiteral("Starting AudioPlaybackConnection..."),
        QStringLiteral("AudioPlaybackConnection started successfully"),
        QStringLiteral("A2DP Sink enabled, now open connection"),
        QStringLiteral("Sink state: \"Sink Enabled - Ready to Connect\""),
        QStringLiteral("Requesting to open connection..."),
        QStringLiteral("Opening audio connection..."),
        QStringLiteral("Audio streaming active!"),
        QStringLiteral("Releasing A2DP connection..."),
        QStringLiteral("Audio streaming stopped"),
        QStringLiteral("Sink state: \"Disconnected\""),
        QStringLiteral("Connection released successfully"),
    };
    QCOMPARE(missingInOrder(log.texts(), connection), QString());
    // The stream came up twice over, in the platform's order: as the open's result and as a new transport.
    QVERIFY(log.texts().contains(QStringLiteral("Audio connection opened successfully")));
    QVERIFY(log.texts().contains(QStringLiteral("Connection state changed: \"Opened\"")));
    QVERIFY(log.texts(QtWarningMsg).filter(QStringLiteral("Connection error")).isEmpty());
    // No message box at all appeared during the whole connect and disconnect.
    QCOMPARE(w.catcher.titles(), QStringList());
}

void TestBluezEndToEnd::phoneEndingTheStreamShowsDisconnected()
{
    LogCapture log;
    RealWindow w;
    QVERIFY(w.ready(log));
    QTest::mousePress(w.connectButton, Qt::LeftButton);
    QTRY_COMPARE(w.status->text(), QStringLiteral("Connected"));

    BluezMock mock;
    // The transport goes while the device stays Connected: the window shows Disconnected! and does
    // not try again, unlike when Connected also turns false.
    mock.removeTransport(Phone);
    QTRY_COMPARE(w.status->text(), QStringLiteral("Disconnected!"));
    QCOMPARE(w.status->styleSheet(), QStringLiteral("QLabel { color : red; }"));
    QVERIFY(w.connectButton->isEnabled());
    QVERIFY(!w.disconnectButton->isEnabled());
    QVERIFY(log.texts().contains(QStringLiteral("Connection state changed: \"Closed\"")));

    // Nothing is left to disconnect on the phone's side.
    QTest::mousePress(w.disconnectButton, Qt::LeftButton);
    // The Disconnect press must not send DisconnectProfile, so the last call on the phone is still
    // the earlier ConnectProfile.
    QCOMPARE(mock.calls(Phone).last().method, QStringLiteral("ConnectProfile"));
    QCOMPARE(w.catcher.titles(), QStringList());
}

void TestBluezEndToEnd::frozenBluezNeverFreezesTheWindow_data()
{
    // Each row freezes BlueZ at a different moment: while connecting, while disconnecting, while
    // the window starts, or while refreshing.
    QTest::addColumn<QString>("when");
    QTest::newRow("at Connect") << "connect";
    QTest::newRow("at Disconnect") << "disconnect";
    QTest::newRow("at start") << "start";
    QTest::newRow("at Refresh") << "refresh";
}

// BlueZ stops answering as Calyra starts, or as the user presses Connect, Disconnect or
// Refresh: the window goes on answering and shows the step at once, and the step goes on
// when BlueZ answers again.
void TestBluezEndToEnd::frozenBluezNeverFreezesTheWindow()
{
    QFETCH(QString, when);
    LogCapture log;
    const QString unanswered = QStringLiteral("Bluetooth does not answer");

    // The 300 ms bluetoothAnswer delay is the bound past which the placeholder text appears. The
    // window lives in an optional so it can be built inside the frozen scope and still outlive it;
    // BlueZ answers again at that scope's closing brace.
    if (when == QLatin1String("start")) {
        WindowDelays delays;
        delays.bluetoothAnswer = std::chrono::milliseconds(300);
        std::optional<RealWindow> w;
        {
            const BluezMock::Frozen frozen;
            QElapsedTimer shown;
            shown.start();
            w.emplace(QByteArray(), delays); // constructed and shown
            QVERIFY2(shown.elapsed() < 1000, qPrintable(QString::number(shown.elapsed()))); // a call waiting on BlueZ takes seconds
            QVERIFY(w->window->isVisible());
            QVERIFY(eventLoopKeepsTurning(std::chrono::milliseconds(500)));
            // While frozen, nothing is listed.
            QCOMPARE(w->devices->count(), 0);
            // Past the bound, said in plain words, and once however long the silence lasts.
            QTRY_COMPARE(w->devices->placeholderText(),
                         QStringLiteral("Bluetooth is not answering. The list fills in when it does."));
            // A further second of silence must not log the warning again.
            QVERIFY(eventLoopKeepsTurning(std::chrono::milliseconds(1000)));
            QCOMPARE(log.texts(QtWarningMsg).count(unanswered), 1);
        }
        // Once BlueZ answers what came meanwhile, the discovery completes with the phone, and the
        // warning count is still one.
        QVERIFY(w->ready(log));
        QCOMPARE(w->devices->currentText(), QStringLiteral("Alice's Phone"));
        QCOMPARE(log.texts(QtWarningMsg).count(unanswered), 1);
        QCOMPARE(w->catcher.titles(), QStringList());
        return;
    }

    RealWindow w;
    QVERIFY(w.ready(log));
    if (when == QLatin1String("refresh")) {
        auto *refresh = w.window->findChild<QPushButton *>(QStringLiteral("refresh"));
        QVERIFY(refresh);
        {
            const BluezMock::Frozen frozen;
            QElapsedTimer pressed;
            pressed.start();
            QTest::mousePress(refresh, Qt::LeftButton);
            // The press returns in under a second even though BlueZ does not answer, and the event
            // loop keeps turning.
            QVERIFY(pressed.elapsed() < 1000);
            QVERIFY(eventLoopKeepsTurning(std::chrono::milliseconds(500)));
        }
        // After the thaw the refreshed list fills in, and connecting afterwards works as usual.
        QTRY_COMPARE(w.devices->count(), 1);
        QCOMPARE(w.devices->currentText(), QStringLiteral("Alice's Phone"));
        QTest::mousePress(w.connectButton, Qt::LeftButton);
        QTRY_COMPARE(w.status->text(), QStringLiteral("Connected"));
        // This frozen refresh logs no "does not answer" warning and no error.
        QVERIFY(!log.texts(QtWarningMsg).contains(unanswered));
        QVERIFY(log.texts(QtWarningMsg).filter(QStringLiteral("Error")).isEmpty());
        QCOMPARE(w.catcher.titles(), QStringList());
        return;
    }

    const bool atConnect = when == QLatin1String("connect");
    // Disconnecting needs a connection first, made before the freeze.
    if (!atConnect) {
        QTest::mousePress(w.connectButton, Qt::LeftButton);
        QTRY_COMPARE(w.status->text(), QStringLiteral("Connected"));
    }

    // The step the window must show at once, before BlueZ has answered anything.
    const QString shown = atConnect ? QStringLiteral("Connecting...") : QStringLiteral("Disconnected!");
    {
        const BluezMock::Frozen frozen;
        QElapsedTimer pressed;
        pressed.start();
        QTest::mousePress(atConnect ? w.connectButton : w.disconnectButton, Qt::LeftButton);
        QVERIFY(pressed.elapsed() < 1000); // a call waiting on BlueZ would take seconds
        QCOMPARE(w.status->text(), shown);
        QVERIFY(eventLoopKeepsTurning(std::chrono::milliseconds(500)));
        // Half a second of the event loop turning while frozen does not change the shown step.
        QCOMPARE(w.status->text(), shown);
    }

    // The mock is reached only after Frozen has ended, so the queued call has been answered by
    // now.
    BluezMock mock;
    if (atConnect) {
        QTRY_COMPARE(w.status->text(), QStringLiteral("Connected"));
    } else {
        QCOMPARE(mock.calls(Phone).last().method, QStringLiteral("DisconnectProfile"));
        // sync delivers every signal the DisconnectProfile caused before the status is read, so a
        // late signal cannot turn it back.
        mock.sync();
        QCOMPARE(w.status->text(), QStringLiteral("Disconnected!"));
    }
    QVERIFY(log.texts(QtWarningMsg).filter(QStringLiteral("Error")).isEmpty());
    QCOMPARE(w.catcher.titles(), QStringList());
}

void TestBluezEndToEnd::missingAudioSinkIsShownInBluezWords()
{
    // No audio server has registered an A2DP sink endpoint.
    BluezMock mock;
    // The adapter's UUIDs lose the one taken out here, so the adapter appears to offer no A2DP
    // sink endpoint.
    const QString adapter = BluezMock::AdapterPath;
    const QString adapterInterface = QStringLiteral("org.bluez.Adapter1");
    const QStringList uuids = mock.property(adapter, adapterInterface, QStringLiteral("UUIDs")).toStringList();
    QStringList withoutSink = uuids;
    withoutSink.removeAll(QStringLiteral("0000110b-0000-1000-8000-00805f9b34fb"));
    mock.updateProperties(adapter, adapterInterface, {{QStringLiteral("UUIDs"), withoutSink}});
    // The guard puts the original UUIDs back even when a check below returns early, so later tests
    // see the adapter as before.
    const auto restore = qScopeGuard([&] { mock.updateProperties(adapter, adapterInterface, {{QStringLiteral("UUIDs"), uuids}}); });

    LogCapture log;
    RealWindow w;
    QVERIFY(w.ready(log));
    QTest::mousePress(w.connectButton, Qt::LeftButton);
    // Enabling fails: the status turns to Error and one box is shown.
    QTRY_COMPARE(w.status->text(), QStringLiteral("Error"));
    const QString reason = QStringLiteral("Bluetooth adapter /org/bluez/hci0 offers no A2DP Audio Sink: no audio server "
                                          "(PipeWire or PulseAudio with Bluetooth support) has registered one");
    QTRY_COMPARE(w.catcher.boxes().size(), 1);
    QCOMPARE(w.catcher.boxes().constFirst().title, QStringLiteral("Connection Error"));
    // The box says it without the adapter's object path, which the log keeps.
    QCOMPARE(w.catcher.boxes().constFirst().text,
             QStringLiteral("This PC cannot receive a phone's audio yet: no sound server (PipeWire or PulseAudio "
                            "with Bluetooth support) offers it."));
    // The warning carries the full reason with the adapter's path, the box only its plain words.
    QVERIFY(log.texts(QtWarningMsg).contains(QStringLiteral("Error enabling sink: \"%1\"").arg(reason)));
    // After enabling fails, no open is attempted.
    QVERIFY(!log.texts().contains(QStringLiteral("Requesting to open connection...")));
}

void TestBluezEndToEnd::savedSettingsApplyToDevicesKnownAtStart()
{
    // BlueZ reports the devices it knows from inside the discovery's start, which the window
    // runs before it reads its settings: the saved filter and device must still apply to them.
    QVERIFY2(qEnvironmentVariableIsSet("DBUS_SYSTEM_BUS_ADDRESS"), "run through tools/with-bluez-mock.sh --scene standard");
    LogCapture log;
    // Compatibility mode gives entries the kind suffix; the saved device address is the car kit's,
    // as the selection checked below shows.
    RealWindow w(R"({"maximizeBluetoothCompatability": true, "connectAutomatically": false,
                     "startMinimized": false, "device": "11:22:33:44:55:02"})");
    // The paired phone and car kit; the unpaired stranger is not listed, even here.
    QTRY_COMPARE_WITH_TIMEOUT(w.devices->count(), 2, 10000);
    QStringList shown;
    for (int i = 0; i < w.devices->count(); ++i)
        shown << w.devices->itemText(i);
    QVERIFY2(shown.contains(QStringLiteral("Alice's Phone [Phone Device]")), qPrintable(shown.join(u'|')));
    QVERIFY2(shown.contains(QStringLiteral("Car Kit [AV Device]")), qPrintable(shown.join(u'|')));
    // The saved device is selected even though BlueZ reported it before the settings were read.
    QCOMPARE(w.devices->currentText(), QStringLiteral("Car Kit [AV Device]"));
}

// The list follows BlueZ as the desktop's Bluetooth settings change it, without a Refresh.
void TestBluezEndToEnd::listFollowsBluez()
{
    LogCapture log;
    RealWindow w;
    QVERIFY(w.ready(log));
    BluezMock mock;
    const QString address = QStringLiteral("11:22:33:44:55:04");
    const QString bob = mock.addDevice(address, QStringLiteral("Bob's Phone"));
    bool removed = false;
    // Removes Bob's device if the test stops early; the flag keeps it from being removed twice
    // after the explicit removal below.
    const auto cleanUp = qScopeGuard([&] {
        if (!removed)
            mock.removeDevice(bob);
    });
    const auto entries = [&w] {
        QStringList texts;
        for (int i = 0; i < w.devices->count(); ++i)
            texts << w.devices->itemText(i);
        return texts;
    };

    // Seen by BlueZ but not paired: never listed.
    mock.sync();
    QVERIFY(eventLoopKeepsTurning(std::chrono::milliseconds(300)));
    QCOMPARE(entries(), QStringList{QStringLiteral("Alice's Phone")});

    // Paired in the desktop's settings: listed, and known to the engine.
    mock.pairDevice(address, BluezMock::PhoneClass, {QStringLiteral("0000110a-0000-1000-8000-00805f9b34fb")});
    // Lets a later Connect on Bob's phone succeed: ConnectProfile creates its transport.
    mock.answerProfiles(bob);
    QTRY_COMPARE(entries(), (QStringList{QStringLiteral("Alice's Phone"), QStringLiteral("Bob's Phone")}));
    QTRY_VERIFY(log.texts().contains(
        QStringLiteral("A2DP device discovered: \"Bob's Phone\" with ID: \"%1\"").arg(bob)));

    // Compatibility mode: the paired devices only, each with its kind.
    auto *compatibility = w.window->findChild<QAction *>(QStringLiteral("compatAction"));
    QVERIFY(compatibility);
    // Compatibility mode rebuilds the list with suffixed names and adds the paired car kit, giving
    // three entries.
    compatibility->trigger();
    QTRY_COMPARE(w.devices->count(), 3);
    QTest::qWait(300); // nothing more comes
    QStringList shown = entries();
    shown.sort();
    QCOMPARE(shown, (QStringList{QStringLiteral("Alice's Phone [Phone Device]"), QStringLiteral("Bob's Phone [Phone Device]"),
                                 QStringLiteral("Car Kit [AV Device]")}));

    // A suffixed entry still reaches its own phone.
    QTRY_VERIFY(log.texts().contains(
        QStringLiteral("A2DP device discovered: \"Bob's Phone\" with ID: \"%1\"").arg(bob)));
    // Clearing Alice's phone's record means any ConnectProfile on it below came from this connect.
    mock.clearCalls(Phone);
    // Selected by its suffixed text, which the window must map back to Bob's path.
    w.devices->setCurrentIndex(w.devices->findText(QStringLiteral("Bob's Phone [Phone Device]")));
    QTest::mousePress(w.connectButton, Qt::LeftButton);
    QTRY_COMPARE(w.status->text(), QStringLiteral("Connected"));
    QCOMPARE(mock.calls(bob).last().method, QStringLiteral("ConnectProfile"));
    for (const BluezMock::Call &call : mock.calls(Phone))
        QVERIFY2(call.method != QLatin1String("ConnectProfile"), "Alice's phone was connected instead");
    QTest::mousePress(w.disconnectButton, Qt::LeftButton);
    // DisconnectProfile is recorded as soon as the press returns.
    QCOMPARE(mock.calls(bob).last().method, QStringLiteral("DisconnectProfile"));

    // Removed in the desktop's settings: it goes.
    mock.removeDevice(bob);
    removed = true;
    QTRY_COMPARE(entries(), (QStringList{QStringLiteral("Alice's Phone [Phone Device]"), QStringLiteral("Car Kit [AV Device]")}));
    // The engine logs the removal by the device's name.
    QVERIFY(log.texts().contains(QStringLiteral("Device no longer paired: \"Bob's Phone\"")));
    QCOMPARE(w.catcher.titles(), QStringList());
}

namespace {

using namespace std::chrono_literals;

// Reconnection in a second or two instead of minutes; the rest as the product has it.
WindowDelays reconnectQuickly()
{
    // The first attempt comes after 100 ms, the gaps start at 200 ms and grow to at most 400 ms;
    // adapterWait is 2 s.
    WindowDelays delays;
    delays.reconnectFirst = 100ms;
    delays.reconnectGap = 200ms;
    delays.reconnectGapMax = 400ms;
    delays.adapterWait = 2s;
    return delays;
}

int connectProfiles(BluezMock &mock)
{
    // The mock records calls since the object was made, so tests compare the count before and
    // after an action rather than its absolute value.
    int n = 0;
    for (const BluezMock::Call &call : mock.calls(Phone))
        n += call.method == QLatin1String("ConnectProfile") ? 1 : 0;
    return n;
}

// The states the status label shows, in order, each once per change.
struct StatusLog : QObject
{
    // Polled every 5 ms on the event loop's own turns, so it sees each state that lasts at least
    // one poll.
    explicit StatusLog(QLabel *label) : label(label)
    {
        // The label has no change signal; poll it on the event loop's own turns.
        timer.setInterval(5);
        connect(&timer, &QTimer::timeout, this, &StatusLog::look);
        timer.start();
        // The first look records the current text, normally "Connected"; tests skip it with
        // texts.mid(1).
        look();
    }
    // Gives an empty string while nothing is recorded, since value() with an out-of-range index
    // returns the default.
    QString last() const { return texts.value(texts.size() - 1); }
    void look()
    {
        // Only a change is appended, so a state held across many polls appears once.
        if (texts.isEmpty() || texts.constLast() != label->text())
            texts << label->text();
    }
    QLabel *label;
    QTimer timer;
    QStringList texts;
};

QStringList inhibitors()
{
    // Asks logind on the system bus for its inhibitors and keeps the second field of each
    // (a(ssssuu)) entry, the holder's name.
    QDBusMessage list = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"),
                                                       QStringLiteral("/org/freedesktop/login1"),
                                                       QStringLiteral("org.freedesktop.login1.Manager"),
                                                       QStringLiteral("ListInhibitors"));
    const QDBusMessage reply = QDBusConnection::systemBus().call(list, QDBus::Block, 10000);
    QStringList who;
    const QDBusArgument entries = reply.arguments().value(0).value<QDBusArgument>();
    entries.beginArray();
    while (!entries.atEnd()) {
        QString what, by, why, mode;
        uint uid = 0, pid = 0;
        entries.beginStructure();
        entries >> what >> by >> why >> mode >> uid >> pid;
        entries.endStructure();
        who << by;
    }
    entries.endArray();
    return who;
}

void prepareForSleep(bool start)
{
    // python-dbusmock's EmitSignal makes the login1 object send PrepareForSleep(b): true as the
    // system goes to sleep, false as it resumes.
    QDBusMessage message = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"),
                                                       QStringLiteral("/org/freedesktop/login1"),
                                                       QStringLiteral("org.freedesktop.DBus.Mock"),
                                                       QStringLiteral("EmitSignal"));
    message << QStringLiteral("org.freedesktop.login1.Manager") << QStringLiteral("PrepareForSleep") << QStringLiteral("b")
         << QVariant::fromValue(QVariantList{start});
    QDBusConnection::systemBus().call(message, QDBus::Block, 10000);
}

} // namespace

void TestBluezEndToEnd::phoneConnectsByItself()
{
    LogCapture log;
    RealWindow w({}, reconnectQuickly());
    QVERIFY(w.ready(log));
    BluezMock mock;
    // The count of ConnectProfile calls so far; the phone's own connection must not add to it.
    const int before = connectProfiles(mock);

    mock.phoneConnects(Phone);
    // The window adopts the connection the phone made, within two seconds.
    QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), QStringLiteral("Connected"), 2000);
    QCOMPARE(w.status->styleSheet(), QStringLiteral("QLabel { color : green; }"));
    QVERIFY(!w.connectButton->isEnabled());
    QVERIFY(w.disconnectButton->isEnabled());
    QCOMPARE(connectProfiles(mock), before);

    QTest::mousePress(w.disconnectButton, Qt::LeftButton);
    QCOMPARE(w.status->text(), QStringLiteral("Disconnected!"));
    QCOMPARE(mock.calls(Phone).last().method, QStringLiteral("DisconnectProfile"));
    QCOMPARE(w.catcher.titles(), QStringList());
}

void TestBluezEndToEnd::sleepAndResume()
{
    LogCapture log;
    RealWindow w({}, reconnectQuickly());
    QVERIFY(w.ready(log));
    BluezMock mock;
    QTest::mousePress(w.connectButton, Qt::LeftButton);
    QTRY_COMPARE(w.status->text(), QStringLiteral("Connected"));
    // While connected, Calyra holds the only inhibitor.
    QTRY_COMPARE(inhibitors(), QStringList{QStringLiteral("Calyra")});
    const int before = connectProfiles(mock);

    prepareForSleep(true);
    // Going to sleep releases it; the phone's stream then ends as it would during sleep.
    QTRY_COMPARE(inhibitors(), QStringList());
    mock.removeTransport(Phone);
    // The stream's end while asleep is shown as Reconnecting..., but no attempt is made until
    // resume.
    QTRY_COMPARE(w.status->text(), QStringLiteral("Reconnecting..."));
    QTest::qWait(500); // past several attempt gaps: nothing is attempted while asleep
    QCOMPARE(connectProfiles(mock), before);

    // On resume, exactly one ConnectProfile restores the stream, and the inhibitor is taken again.
    prepareForSleep(false);
    QTRY_COMPARE(w.status->text(), QStringLiteral("Connected"));
    QCOMPARE(connectProfiles(mock), before + 1);
    QCOMPARE(mock.calls(Phone).last().method, QStringLiteral("ConnectProfile"));
    QTRY_COMPARE(inhibitors(), QStringList{QStringLiteral("Calyra")});
    QCOMPARE(w.catcher.titles(), QStringList());
}

void TestBluezEndToEnd::howTheConnectionEnds_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QStringList>("statuses"); // after "Connected"; none: it stays
    QTest::addColumn<int>("connectProfiles");  // sent after the first

    // back: the window tries again and succeeds; ended: it stops at Disconnected!.
    const QStringList back{QStringLiteral("Reconnecting..."), QStringLiteral("Connected")};
    const QStringList ended{QStringLiteral("Disconnected!")};
    // The stream ends but the device stays Connected, which counts as a deliberate end: no new
    // ConnectProfile.
    QTest::newRow("transport removed, Connected true") << "stream ended" << ended << 0;
    QTest::newRow("transport removed, Connected false") << "link lost" << back << 1;
    QTest::newRow("adapter Powered off, then on") << "powered off" << back << 1;
    QTest::newRow("adapter removed, then back") << "adapter removed" << back << 1;
    QTest::newRow("Disconnect in the window") << "disconnect" << ended << 0;
    QTest::newRow("Disconnect in the tray") << "tray disconnect" << ended << 0;
    // An empty list means the status never leaves Connected.
    QTest::newRow("the phone's player control removed") << "control removed" << QStringList() << 0;
    QTest::newRow("org.bluez gone and back") << "restart" << back << 1;
}

void TestBluezEndToEnd::howTheConnectionEnds()
{
    QFETCH(QString, ending);
    QFETCH(QStringList, statuses);
    QFETCH(int, connectProfiles);

    LogCapture log;
    RealWindow w({}, reconnectQuickly());
    QVERIFY(w.ready(log));
    BluezMock mock;
    QTest::mousePress(w.connectButton, Qt::LeftButton);
    QTRY_COMPARE(w.status->text(), QStringLiteral("Connected"));
    // Started only once Connected shows, so its first entry is "Connected".
    StatusLog seen(w.status);
    // The global qualifier is needed because the fetched int connectProfiles hides the helper's
    // name here.
    const int before = ::connectProfiles(mock);
    const QString adapter = BluezMock::AdapterPath;
    const QString adapterInterface = QStringLiteral("org.bluez.Adapter1");
    const QString deviceInterface = QStringLiteral("org.bluez.Device1");

    if (ending == QLatin1String("stream ended")) {
        mock.removeTransport(Phone);
    } else if (ending == QLatin1String("link lost")) {
        mock.removeTransport(Phone);
        mock.updateProperties(Phone, deviceInterface, {{QStringLiteral("Connected"), false}});
    } else if (ending == QLatin1String("powered off")) {
        // Powered off first, then the stream and the link go, as the adapter turning off brings
        // them down.
        mock.updateProperties(adapter, adapterInterface, {{QStringLiteral("Powered"), false}});
        mock.removeTransport(Phone);
        mock.updateProperties(Phone, deviceInterface, {{QStringLiteral("Connected"), false}});
        // Attempts fail while it is off, each logged with its reason.
        QTRY_VERIFY(!log.texts(QtWarningMsg).filter(QStringLiteral("Reconnection attempt failed:")).isEmpty());
        QVERIFY(log.texts(QtWarningMsg).filter(QStringLiteral("Reconnection attempt failed:")).constFirst().contains(
            QLatin1String("powered off")));
        // Power back on so the next attempt can succeed.
        mock.updateProperties(adapter, adapterInterface, {{QStringLiteral("Powered"), true}});
    } else if (ending == QLatin1String("adapter removed")) {
        // reset removes hci0 with the phone and its transport; layOut brings the standard scene
        // back once Reconnecting... shows.
        mock.reset();
        QTRY_COMPARE(w.status->text(), QStringLiteral("Reconnecting..."));
        mock.layOut(QStringLiteral("standard"));
    } else if (ending == QLatin1String("disconnect")) {
        QTest::mousePress(w.disconnectButton, Qt::LeftButton);
    } else if (ending == QLatin1String("tray disconnect")) {
        QAction *entry = nullptr;
        // Picks the tray menu's entry whose text is Disconnect, the last one if several match.
        for (QAction *action : w.window->findChild<QSystemTrayIcon *>()->contextMenu()->actions())
            entry = action->text() == QLatin1String("Disconnect") ? action : entry;
        QVERIFY(entry);
        entry->trigger();
    } else if (ending == QLatin1String("control removed")) {
        // The phone's music app closes: its player control goes, the device and its stream stay.
        mock.loadMediaTemplate();
        const QString player = mock.addPlayer(
            Phone, QStringLiteral("player0"),
            {{QStringLiteral("Status"), QStringLiteral("playing")},
             {QStringLiteral("Track"), QVariantMap{{QStringLiteral("Title"), QStringLiteral("Song")}}}});
        mock.setControlPlayer(Phone, player);
        auto *nowPlaying = w.window->findChild<QLabel *>(QStringLiteral("nowPlaying"));
        QTRY_VERIFY(nowPlaying->isVisible());
        // Only MediaControl1 is announced as removed from the phone; its Device1 and transport
        // stay, so the status must stay Connected while the now-playing line hides.
        mock.emitSignal(QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                        QStringLiteral("InterfacesRemoved"), QStringLiteral("oas"),
                        {QVariant::fromValue(QDBusObjectPath(Phone)), QStringList{QStringLiteral("org.bluez.MediaControl1")}});
        QTRY_VERIFY(!nowPlaying->isVisible());
    } else if (ending == QLatin1String("restart")) {
        mock.restart(QStringLiteral("standard"));
    }

    // Waits for the last expected status, or for Connected when the list is empty, allowing up to
    // 15 s.
    QTRY_COMPARE_WITH_TIMEOUT(seen.last(), statuses.value(statuses.size() - 1, QStringLiteral("Connected")), 15000);
    QTest::qWait(1000); // past every attempt gap: the end is the end
    // One more look catches a change in the last moment before comparing.
    seen.look();
    // The whole sequence after the first Connected must match, with no extra or repeated states.
    QCOMPARE(seen.texts.mid(1), statuses);
    // After a restart or an adapter removal the phone object is made anew, so its record holds
    // only the calls since; those rows count from zero instead of from before.
    QCOMPARE(::connectProfiles(mock) - (ending == QLatin1String("restart") || ending == QLatin1String("adapter removed")
                                            ? 0 : before),
             connectProfiles);
    // Attempts show no box (an adapter going away may make the discovery report its own error).
    QVERIFY(!w.catcher.titles().contains(QStringLiteral("Connection Error")));
    // Both disconnect rows must leave DisconnectProfile as the last call on the phone.
    if (ending.contains(QLatin1String("disconnect")))
        QCOMPARE(mock.calls(Phone).last().method, QStringLiteral("DisconnectProfile"));
}

// QTEST_MAIN rather than the GUI-less form, since these tests build and show a real window.
QTEST_MAIN(TestBluezEndToEnd)
#include "tst_bluezendtoend.moc"
