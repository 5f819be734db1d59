// Pairing a new phone through the real window, dialog and BlueZ backend against BlueZ's mock
// ("pairing" scene of bluez-scene.py, whose agent template calls our agent from the mock's own
// connection as bluetoothd does): the agent's answers, the visible period, and the whole path
// from the phone's request to its stream.
#include "app/calyra.h"
#include "app/platformservices.h"
#include "bluezmock.h"
#include "support/logcapture.h"
#include "support/messageboxcatcher.h"

#include <QAction>
#include <QComboBox>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Adapter = BluezMock::AdapterPath;
const QString Alice = BluezMock::devicePath(QStringLiteral("11:22:33:44:55:01"));
const QString Carol = BluezMock::devicePath(QStringLiteral("11:22:33:44:55:05"));
const QString AgentPath = QStringLiteral("/app/calyra/PairingAgent");
const QString AdapterInterface = QStringLiteral("org.bluez.Adapter1");
const QString DeviceInterface = QStringLiteral("org.bluez.Device1");
const QString AdvancedAudio = QStringLiteral("0000110d-0000-1000-8000-00805f9b34fb");
const QString Rejected = QStringLiteral("org.bluez.Error.Rejected");
const QString Waiting = QStringLiteral("Waiting for a phone...");

// The real window with the default services, its settings in a temporary directory.
struct PairingWindow
{
    PairingWindow()
    {
        PlatformServices services = PlatformServices::defaults();
        services.executableDirectory = dir.path();
        window = std::make_unique<Calyra>(services);
        window->show();
    }

    QDialog *dialog() const { return window->findChild<QDialog *>(QStringLiteral("pairingDialog")); }
    template<typename T>
    T *part(const char *name) const
    {
        return dialog() ? dialog()->findChild<T *>(QLatin1String(name)) : nullptr;
    }
    QString status() const { return part<QLabel>("pairingStatus") ? part<QLabel>("pairingStatus")->text() : QString(); }
    // The question on show, empty when none.
    QString question() const
    {
        auto *box = part<QWidget>("pairingQuestion");
        return box && box->isVisible() ? part<QLabel>("pairingQuestionText")->text() : QString();
    }
    void open() { window->findChild<QAction *>(QStringLiteral("pairPhoneAction"))->trigger(); }
    QComboBox *devices() const { return window->findChild<QComboBox *>(QStringLiteral("deviceComboBox")); }

    MessageBoxCatcher catcher;
    QTemporaryDir dir;
    std::unique_ptr<Calyra> window;
};

// Pairing shows no box. Qt's discovery reports its own errors in one, on the mock's adapter
// laid out afresh (StartDiscovery refused) or gone: those are not pairing's.
QStringList pairingBoxes(const PairingWindow &w)
{
    QStringList boxes = w.catcher.titles();
    boxes.removeAll(QStringLiteral("Bluetooth Error"));
    return boxes;
}

int callsOf(BluezMock &mock, const QString &method)
{
    int n = 0;
    for (const BluezMock::Call &call : mock.calls(QStringLiteral("/org/bluez")))
        n += call.method == method ? 1 : 0;
    return n;
}

// The agent is BlueZ's default and the adapter visible.
bool visible(BluezMock &mock, const PairingWindow &w)
{
    return QTest::qWaitFor([&] {
        return w.status() == Waiting && callsOf(mock, QStringLiteral("RequestDefaultAgent")) > 0
            && mock.property(Adapter, AdapterInterface, QStringLiteral("Discoverable")).toBool();
    }, 10000);
}

// The answer the mock got for the method, or "none" while there is none.
QString replyTo(BluezMock &mock, const QString &method)
{
    const auto replies = mock.agentReplies();
    for (auto it = replies.crbegin(); it != replies.crend(); ++it) {
        if (it->first == method)
            return it->second;
    }
    return QStringLiteral("none");
}

bool trusted(BluezMock &mock, const QString &device)
{
    return mock.property(device, DeviceInterface, QStringLiteral("Trusted")).toBool();
}

// Carol unpaired again, Alice untrusted, the adapter as the scene made it, no calls recorded.
void freshScene(BluezMock &mock)
{
    mock.reset();
    mock.layOut(QStringLiteral("pairing"));
    mock.clearCalls(QStringLiteral("/org/bluez"));
}

// The adapter's pairing settings, in the order Discoverable, Pairable, DiscoverableTimeout.
QVariantList adapterSettings(BluezMock &mock)
{
    return {mock.property(Adapter, AdapterInterface, QStringLiteral("Discoverable")).toBool(),
            mock.property(Adapter, AdapterInterface, QStringLiteral("Pairable")).toBool(),
            mock.property(Adapter, AdapterInterface, QStringLiteral("DiscoverableTimeout")).toUInt()};
}

// Records the order in which the adapter's properties change.
class AdapterChanges : public QObject
{
    Q_OBJECT

public:
    AdapterChanges()
    {
        QDBusConnection::systemBus().connect(QStringLiteral("org.bluez"), Adapter,
                                             QStringLiteral("org.freedesktop.DBus.Properties"),
                                             QStringLiteral("PropertiesChanged"), this,
                                             SLOT(changed(QString, QVariantMap, QStringList)));
    }
    QStringList names;

public Q_SLOTS:
    void changed(const QString &, const QVariantMap &properties, const QStringList &)
    {
        names << properties.keys();
    }
};

} // namespace

class TestBluezPairing final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void agentAnswers_data();
    void agentAnswers();
    void newPhonePairsAndPlays();
    void registrationFailureEndsThePeriod();
    // Last: its last row restarts the mock.
    void visiblePeriod_data();
    void visiblePeriod();
};

void TestBluezPairing::init()
{
    QVERIFY2(qEnvironmentVariableIsSet("DBUS_SYSTEM_BUS_ADDRESS"), "run through tools/with-bluez-mock.sh --scene pairing");
    BluezMock mock;
    freshScene(mock);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^BlueZ mock:")));
}

void TestBluezPairing::agentAnswers_data()
{
    QTest::addColumn<QString>("call");   // what BlueZ (or another process) calls
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("text");   // the UUID of AuthorizeService
    QTest::addColumn<uint>("number");    // the passkey
    // What happens once the question shows: the user presses "Pair" or "Cancel", types a code
    // ("type CODE"), or BlueZ cancels ("bluez cancel"), the phone pairs ("paired") or goes
    // ("removed"); "" when nothing is asked.
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("reply");  // the agent's answer
    QTest::addColumn<QString>("shown");  // the question the dialog showed, "" for none
    QTest::addColumn<QString>("status"); // the dialog's status afterwards
    QTest::addColumn<bool>("carolTrusted");
    QTest::addColumn<bool>("carolListed");

    const QString confirm = QStringLiteral(
        "\"Carol's Phone\" wants to pair with this PC. Pair if the phone shows the same number:");
    const QString authorize = QStringLiteral("\"Carol's Phone\" wants to pair with this PC.");
    const QString paired = QStringLiteral("Paired with Carol's Phone");
    const QString stopped = QStringLiteral("The phone stopped pairing.");
    const QString canceled = QStringLiteral("org.bluez.Error.Canceled");
    QTest::newRow("confirm") << "pairs" << Carol << "" << 4821u << "Pair" << "" << confirm << paired << true << true;
    QTest::newRow("cancel") << "pairs" << Carol << "" << 4821u << "Cancel" << Rejected << confirm
                            << "\"Carol's Phone\" was refused and is not paired." << false << false;
    // The phone went while asked: the question goes, and cannot be answered yes.
    QTest::newRow("device removed") << "pairs" << Carol << "" << 4821u << "removed" << canceled << confirm << stopped
                                    << false << false;
    QTest::newRow("BlueZ's Cancel") << "pairs" << Carol << "" << 4821u << "bluez cancel"
                                    << "org.bluez.Error.Canceled" << confirm << "The phone stopped pairing." << false
                                    << false;
    QTest::newRow("not from BlueZ") << "other process" << Carol << "" << 4821u << "" << Rejected << "" << Waiting
                                    << false << false;
    QTest::newRow("unknown device") << "RequestConfirmation" << Adapter + QStringLiteral("/dev_99_99_99_99_99_99")
                                    << "" << 4821u << "" << Rejected << "" << Waiting << false << false;
    QTest::newRow("not a device of an adapter") << "RequestConfirmation" << Adapter << "" << 4821u << "" << Rejected
                                                << "" << Waiting << false << false;
    QTest::newRow("passkey out of range") << "RequestConfirmation" << Carol << "" << 1000000u << "" << Rejected << ""
                                          << Waiting << false << false;
    QTest::newRow("AuthorizeService, trusted phone, A2DP") << "AuthorizeService" << Alice << AdvancedAudio << 0u << ""
                                                           << "" << "" << Waiting << false << false;
    QTest::newRow("AuthorizeService, untrusted phone") << "AuthorizeService" << Carol << AdvancedAudio << 0u << ""
                                                       << Rejected << "" << Waiting << false << false;
    QTest::newRow("AuthorizeService, trusted phone, file transfer")
        << "AuthorizeService" << Alice << "00001105-0000-1000-8000-00805f9b34fb" << 0u << "" << Rejected << ""
        << Waiting << false << false;
    QTest::newRow("RequestAuthorization") << "RequestAuthorization" << Carol << "" << 0u << "Pair" << "" << authorize
                                          << Waiting << false << false;
    // Older phones: the code typed here.
    QTest::newRow("RequestPasskey") << "RequestPasskey" << Carol << "" << 0u << "type 004821" << "4821"
                                    << "\"Carol's Phone\" wants to pair with this PC. Type the six-digit number "
                                       "the phone shows:"
                                    << Waiting << false << false;
    QTest::newRow("RequestPinCode") << "RequestPinCode" << Carol << "" << 0u << "type 0000" << "0000"
                                    << "\"Carol's Phone\" wants to pair with this PC. Type the PIN code it asks for "
                                       "(up to 16 characters), the same here as on the phone:"
                                    << Waiting << false << false;
    // Shown-only questions go as the others do: with BlueZ's Cancel, or as the phone pairs.
    const QString typeNumber = QStringLiteral("Type this number on \"Carol's Phone\":");
    QTest::newRow("DisplayPasskey, BlueZ's Cancel") << "DisplayPasskey" << Carol << "" << 4821u << "bluez cancel"
                                                    << "" << typeNumber << stopped << false << false;
    QTest::newRow("DisplayPasskey, paired") << "DisplayPasskey" << Carol << "" << 4821u << "paired" << ""
                                            << typeNumber << paired << true << true;
    QTest::newRow("DisplayPinCode, paired") << "DisplayPinCode" << Carol << "0000" << 0u << "paired" << ""
                                            << "Type this PIN code on \"Carol's Phone\":" << paired << true << true;
    // Released by BlueZ: nothing is asked until the agent is registered again.
    QTest::newRow("after Release") << "Release, then RequestConfirmation" << Carol << "" << 4821u << "" << Rejected
                                   << "" << "This PC is no longer visible to phones." << false << false;
}

void TestBluezPairing::agentAnswers()
{
    QFETCH(QString, call);
    QFETCH(QString, device);
    QFETCH(QString, text);
    QFETCH(uint, number);
    QFETCH(QString, user);
    QFETCH(QString, reply);
    QFETCH(QString, shown);
    QFETCH(QString, status);
    QFETCH(bool, carolTrusted);
    QFETCH(bool, carolListed);

    BluezMock mock;
    mock.updateProperties(Alice, DeviceInterface, {{QStringLiteral("Trusted"), true}});
    PairingWindow w;
    w.open();
    QVERIFY(visible(mock, w));

    LogCapture log;
    QString answer = QStringLiteral("none");
    const QString method = call == QLatin1String("pairs") || call == QLatin1String("other process")
            || call.startsWith(QLatin1String("Release"))
        ? QStringLiteral("RequestConfirmation") : call;
    if (call == QLatin1String("pairs")) {
        mock.phonePairs(device, number);
    } else if (call == QLatin1String("other process")) {
        // Any process on the bus can call our agent: only BlueZ is listened to.
        QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SystemBus, QStringLiteral("other"));
        QDBusMessage spoof = QDBusMessage::createMethodCall(QDBusConnection::systemBus().baseService(), AgentPath,
                                                            QStringLiteral("org.bluez.Agent1"), method);
        spoof << QVariant::fromValue(QDBusObjectPath(device)) << number;
        auto *watcher = new QDBusPendingCallWatcher(other.asyncCall(spoof, 10000), &w.catcher);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [&answer, watcher] {
            answer = watcher->isError() ? watcher->error().name() : QString();
        });
    } else if (call.startsWith(QLatin1String("Release"))) {
        mock.askAgent(QStringLiteral("Release"), QStringLiteral("/"));
        QTRY_COMPARE(w.status(), status);
        mock.askAgent(method, device, text, number);
    } else {
        mock.askAgent(method, device, text, number);
    }

    if (!user.isEmpty()) {
        QTRY_COMPARE(w.question(), shown);
        const bool digits = call == QLatin1String("pairs") || call == QLatin1String("DisplayPasskey");
        QCOMPARE(w.part<QLabel>("pairingPasskey")->isVisible(), digits || !text.isEmpty());
        if (digits)
            QCOMPARE(w.part<QLabel>("pairingPasskey")->text(), QStringLiteral("004821"));
        else if (!text.isEmpty())
            QCOMPARE(w.part<QLabel>("pairingPasskey")->text(), text);
        if (user == QLatin1String("bluez cancel")) {
            mock.askAgent(QStringLiteral("Cancel"), QStringLiteral("/"));
        } else if (user == QLatin1String("paired")) {
            mock.updateProperties(device, DeviceInterface,
                                  {{QStringLiteral("Paired"), true}, {QStringLiteral("Class"), BluezMock::PhoneClass}});
        } else if (user == QLatin1String("removed")) {
            QDBusMessage remove = QDBusMessage::createMethodCall(QStringLiteral("org.bluez"), Adapter, AdapterInterface,
                                                                 QStringLiteral("RemoveDevice"));
            remove << QVariant::fromValue(QDBusObjectPath(device));
            QCOMPARE(QDBusConnection::systemBus().call(remove).type(), QDBusMessage::ReplyMessage);
        } else if (user.startsWith(QLatin1String("type "))) {
            QTest::keyClicks(w.part<QLineEdit>("pairingCode"), user.mid(5));
            QTest::mouseClick(w.part<QPushButton>("pairingPair"), Qt::LeftButton);
        } else {
            QTest::mouseClick(w.part<QPushButton>(user == QLatin1String("Pair") ? "pairingPair" : "pairingCancel"),
                              Qt::LeftButton);
        }
    }
    if (call == QLatin1String("other process"))
        QTRY_COMPARE(answer, reply);
    else
        QTRY_COMPARE(replyTo(mock, method), reply);
    QTRY_COMPARE(w.status(), status);
    if (carolTrusted)
        QTRY_VERIFY(trusted(mock, Carol));
    mock.sync();
    if (user != QLatin1String("removed"))
        QCOMPARE(trusted(mock, Carol), carolTrusted);
    QCOMPARE(w.question(), QString());
    // Asked once, or never.
    QCOMPARE(log.texts(QtDebugMsg).filter(QStringLiteral("Asking whether to pair with")).size(), shown.isEmpty() ? 0 : 1);
    const bool listed = w.devices()->findText(QStringLiteral("Carol's Phone")) >= 0;
    QCOMPARE(listed, carolListed);
    if (carolListed)
        QCOMPARE(w.devices()->currentText(), QStringLiteral("Carol's Phone"));
    QCOMPARE(pairingBoxes(w), QStringList());
}

void TestBluezPairing::newPhonePairsAndPlays()
{
    LogCapture log;
    BluezMock mock;
    PairingWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
    w.open();
    QVERIFY(w.dialog()->isVisible());
    QVERIFY(visible(mock, w));
    QVERIFY(mock.property(Adapter, AdapterInterface, QStringLiteral("Pairable")).toBool());

    // On the phone, the user taps the PC's name: BlueZ asks us to confirm the passkey.
    mock.phonePairs(Carol, 4821);
    QTRY_VERIFY(!w.question().isEmpty());
    QCOMPARE(w.part<QLabel>("pairingPasskey")->text(), QStringLiteral("004821"));
    QTest::mouseClick(w.part<QPushButton>("pairingPair"), Qt::LeftButton);

    QTRY_COMPARE(w.status(), QStringLiteral("Paired with Carol's Phone"));
    QTRY_VERIFY(trusted(mock, Carol));
    QCOMPARE(w.devices()->currentText(), QStringLiteral("Carol's Phone"));
    // The phone opens its stream right after pairing; the window takes it as any other.
    auto *status = w.window->findChild<QLabel *>(QStringLiteral("dcLabel"));
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("Connected"), 10000);
    QVERIFY(log.texts().contains(QStringLiteral("Taking the stream \"Carol's Phone\" opened")));
    QCOMPARE(replyTo(mock, QStringLiteral("RequestConfirmation")), QString());
    // Trusted before the phone connected, or authorised as the phone paired here.
    QVERIFY(replyTo(mock, QStringLiteral("AuthorizeService")) == QLatin1String("none")
            || replyTo(mock, QStringLiteral("AuthorizeService")).isEmpty());
    QCOMPARE(pairingBoxes(w), QStringList());
}

// BlueZ refuses our agent: the PC is not left visible with nobody answering, the adapter has its
// settings back, and the dialog says so in plain words (the log keeps BlueZ's).
void TestBluezPairing::registrationFailureEndsThePeriod()
{
    BluezMock mock;
    mock.updateProperties(Adapter, AdapterInterface,
                          {{QStringLiteral("Pairable"), false}, {QStringLiteral("DiscoverableTimeout"), 60u}});
    // One agent per client: this process's connection has one already, so BlueZ refuses ours.
    auto agentCall = [](const QString &method, const QVariantList &arguments) {
        QDBusMessage message = QDBusMessage::createMethodCall(QStringLiteral("org.bluez"), QStringLiteral("/org/bluez"),
                                                              QStringLiteral("org.bluez.AgentManager1"), method);
        message.setArguments(arguments);
        return QDBusConnection::systemBus().call(message).type() == QDBusMessage::ReplyMessage;
    };
    const QVariant ourPath = QVariant::fromValue(QDBusObjectPath(AgentPath));
    QVERIFY(agentCall(QStringLiteral("RegisterAgent"), {ourPath, QStringLiteral("NoInputNoOutput")}));

    LogCapture log;
    PairingWindow w;
    w.open();
    const QString failed = QStringLiteral(
        "Calyra could not take over answering phones that pair, so no phone can pair now.");
    QTRY_COMPARE(w.status(), failed);
    QVERIFY(w.part<QPushButton>("pairingStartAgain")->isVisible());
    QVERIFY(!w.part<QLabel>("pairingIntro")->isVisible());
    QVERIFY(log.texts(QtWarningMsg).contains(QStringLiteral(
        "Registering the pairing agent failed: org.bluez.Error.AlreadyExists Already Exists")));
    // The settings the user had are back, and stay so: nothing of the period goes on.
    QTRY_COMPARE(adapterSettings(mock).mid(1), (QVariantList{false, 60u}));
    mock.sync();
    QCOMPARE(w.status(), failed);

    // With the other agent gone, Start Again makes the PC visible.
    QVERIFY(agentCall(QStringLiteral("UnregisterAgent"), {ourPath}));
    QTest::mouseClick(w.part<QPushButton>("pairingStartAgain"), Qt::LeftButton);
    QVERIFY(visible(mock, w));
    QCOMPARE(pairingBoxes(w), QStringList());
}

void TestBluezPairing::visiblePeriod_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("status");      // the dialog's status once it has happened
    QTest::addColumn<bool>("unregistered");   // the desktop's agent is the default again
    QTest::addColumn<QString>("then");        // what the user or the system does next
    QTest::addColumn<bool>("visibleAgain");

    QTest::newRow("BlueZ's timeout") << "timeout" << "This PC is no longer visible to phones." << false
                                     << "start again" << true;
    QTest::newRow("dialog closed") << "close" << "" << true << "" << false;
    QTest::newRow("exit") << "exit" << "" << true << "" << false;
    QTest::newRow("adapter off") << "off" << "Bluetooth is switched off on this PC." << false << "switch on"
                                 << true;
    QTest::newRow("adapter removed")
        << "removed" << "This PC has no Bluetooth adapter. Pairing goes on once one is plugged in." << false
        << "adapter back" << true;
    QTest::newRow("bluetoothd restarting") << "restart" << Waiting << false << "" << true;
}

void TestBluezPairing::visiblePeriod()
{
    QFETCH(QString, event);
    QFETCH(QString, status);
    QFETCH(bool, unregistered);
    QFETCH(QString, then);
    QFETCH(bool, visibleAgain);

    BluezMock mock;
    // What the user had before: not pairable, visible for a minute whenever made visible.
    mock.updateProperties(Adapter, AdapterInterface,
                          {{QStringLiteral("Pairable"), false}, {QStringLiteral("DiscoverableTimeout"), 60u}});
    const QVariantList before{false, false, 60u};
    QCOMPARE(adapterSettings(mock).mid(1), before.mid(1));

    AdapterChanges changes;
    PairingWindow w;
    w.open();
    QVERIFY(visible(mock, w));
    QCOMPARE(adapterSettings(mock), (QVariantList{true, true, 180u}));
    // The timeout first, so that it applies to this period (Qt's discovery toggles Discoverable too).
    QVERIFY2(changes.names.indexOf(QStringLiteral("DiscoverableTimeout"))
                 < changes.names.lastIndexOf(QStringLiteral("Discoverable")),
             qPrintable(changes.names.join(u' ')));
    QCOMPARE(callsOf(mock, QStringLiteral("RegisterAgent")), 1);
    const QList<QPair<QString, QString>> ours{{AgentPath, QStringLiteral("DisplayYesNo")}};
    QCOMPARE(mock.agents(), ours);

    if (event == QLatin1String("timeout")) {
        mock.updateProperties(Adapter, AdapterInterface, {{QStringLiteral("Discoverable"), false}});
    } else if (event == QLatin1String("close")) {
        QTest::mouseClick(w.part<QPushButton>("pairingClose"), Qt::LeftButton);
    } else if (event == QLatin1String("exit")) {
        QVERIFY(QMetaObject::invokeMethod(w.window.get(), "exitApp"));
    } else if (event == QLatin1String("off")) {
        // BlueZ ends discoverable with the power.
        mock.updateProperties(Adapter, AdapterInterface,
                              {{QStringLiteral("Powered"), false}, {QStringLiteral("Discoverable"), false}});
    } else if (event == QLatin1String("removed")) {
        mock.reset();
    } else if (event == QLatin1String("restart")) {
        mock.restart(QStringLiteral("pairing"));
    }

    // A restarted mock takes seconds to lay its scene out again.
    if (!status.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(w.status(), status, 20000);
    else
        QTRY_VERIFY(!w.dialog()->isVisible());
    if (event != QLatin1String("removed") && event != QLatin1String("restart")) {
        // The settings the user had are back. (Discoverable is left out: the mock's adapter
        // turns it on for Qt's discovery, which real BlueZ keeps apart.)
        QTRY_COMPARE(adapterSettings(mock).mid(1), before.mid(1));
    }
    if (unregistered)
        QTRY_COMPARE(mock.agents(), (QList<QPair<QString, QString>>{}));
    else if (event != QLatin1String("removed") && event != QLatin1String("restart"))
        QCOMPARE(mock.agents(), ours);

    if (then == QLatin1String("start again"))
        QTest::mouseClick(w.part<QPushButton>("pairingStartAgain"), Qt::LeftButton);
    else if (then == QLatin1String("switch on"))
        QTest::mouseClick(w.part<QPushButton>("pairingSwitchOn"), Qt::LeftButton);
    else if (then == QLatin1String("adapter back"))
        mock.addAdapter();
    if (visibleAgain) {
        QVERIFY(visible(mock, w));
        QCOMPARE(adapterSettings(mock), (QVariantList{true, true, 180u}));
        // A new bluetoothd knew no agent of ours: registered again.
        QCOMPARE(mock.agents(), ours);
    }
    QCOMPARE(pairingBoxes(w), QStringList());
}

QTEST_MAIN(TestBluezPairing)
#include "tst_bluezpairing.moc"
