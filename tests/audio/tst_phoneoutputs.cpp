// The phone's stream and the outputs, against a real sound server: PulseAudio or PipeWire's
// PulseAudio service, as CALYRA_TEST_SOUND_SERVER says ("pulseaudio" or "pipewire"). Both run
// the same table.
#include "audio/linux/pulseaudiooutputs.h"
#include "audio/phoneoutputrouter.h"
#include "pipewireserver.h"
#include "pulseserver.h"
#include "support/logcapture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// The phone's address in upper-case colon form. The rows hand the router its lower-case form and
// expect this form back as phoneStream()->address, and the node-shaped stream carries it in its
// properties.
const QString phone = QStringLiteral("00:11:22:33:44:55");
// The default output. initTestCase makes it the default, and cleanup unmutes it and makes it the
// default again after every row, so each row starts with the stream on it.
const QString speakers = QStringLiteral("calyra_speakers");
const QString headphones = QStringLiteral("calyra_headphones");
// Never loaded by initTestCase. Rows choose it while it is absent; only "output appearing" loads
// it, as a row module that cleanup unloads.
const QString usb = QStringLiteral("calyra_usb");

// What the test needs of either server.
struct SoundServer
{
    // The value of CALYRA_TEST_SOUND_SERVER as read; anything but "pipewire" runs the PulseAudio
    // fixture.
    QString name;
    // Compared with the router's reported kind in the "listed" row, and used to skip loopback rows
    // on PipeWire.
    SoundServerKind kind = SoundServerKind::Unknown;
    // Each lambda captures this and reads the fixture when called. So after
    // restartedServerIsListedAgain swaps pulse, pactl and pacat reach the new server.
    std::function<QProcessEnvironment()> environment;
    std::function<bool()> suspend;
    // cleanup calls this whenever it is set, so a row that ends while the server is suspended does
    // not leave it hung for later rows.
    std::function<bool()> resume;
};

} // namespace

// Drives a PhoneOutputRouter over PulseAudioOutputs against a private server, and checks what the
// router reports against what pactl lists.
class TestPhoneOutputs final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Runs after every row: resumes the server, stops any phone stream, unloads the row's modules,
    // and restores the speakers' mute and default.
    void cleanup();
    void phoneAddresses_data();
    void phoneAddresses();
    void routesThePhonesStream_data();
    void routesThePhonesStream();
    void hungServerHoldsNothing();
    void restartedServerIsListedAgain();

private:
    // Runs pactl against the private server and returns its standard output. The exit code is not
    // checked, and the result is empty when pactl prints nothing within five seconds.
    QString pactl(const QStringList &arguments);
    // The phone's stream in one of its two shapes; the incarnation makes each stream another
    // client, as a phone that comes back is (no server-side memory of the last one applies).
    void startPhoneStream(const QString &shape);
    // Ends the pacat client, if any, and unloads the loopback shape's modules in the reverse order
    // of loading.
    void stopPhoneStream();
    // The output a stream plays through, as the server lists it; empty when it is not listed.
    QString outputOf(quint32 streamIndex);
    // The stream's "Volume:" line as pactl prints it; empty when the stream is not listed.
    QString streamVolume(quint32 streamIndex);
    // Returns the new module's index. When pactl's output is not a number, it warns and returns 0.
    quint32 loadModule(const QString &arguments);
    void unloadModule(quint32 index);
    // Waits up to ten seconds until the router lists the phone's stream with a non-empty output.
    void waitForStream(PhoneOutputRouter &router);

    std::unique_ptr<PulseServer> pulse;
    // Only one of pulse and pipewire is set, chosen in initTestCase.
    std::unique_ptr<PipeWireServer> pipewire;
    SoundServer server;
    // Set only while a node-shaped stream plays.
    std::unique_ptr<QProcess> pacat;
    // Modules of the loopback shape, loaded source first, so they are unloaded loopback first.
    QList<quint32> phoneModules;
    // Modules a row loads for itself; cleanup unloads them and clears the list.
    QList<quint32> rowModules;
    // Counts phone streams started over the whole run; it names each pacat client.
    int incarnation = 0;
};

void TestPhoneOutputs::initTestCase()
{
    // Unset means PulseAudio.
    const QString which = qEnvironmentVariable("CALYRA_TEST_SOUND_SERVER", QStringLiteral("pulseaudio"));
    QString error;
    if (which == QLatin1String("pipewire")) {
        pipewire = std::make_unique<PipeWireServer>();
        QVERIFY2(pipewire->start(&error), qPrintable(error));
        // The PipeWire fixture gets a longer readiness wait than PulseAudio's 15 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(pipewire->isReady(), 20000);
        server = {which, SoundServerKind::PipeWire, [this] { return pipewire->clientEnvironment(); },
                  [this] { return pipewire->suspend(); }, [this] { return pipewire->resume(); }};
    } else {
        pulse = std::make_unique<PulseServer>();
        QVERIFY2(pulse->start(&error), qPrintable(error));
        QTRY_VERIFY_WITH_TIMEOUT(pulse->isReady(), 15000);
        server = {which, SoundServerKind::PulseAudio, [this] { return pulse->clientEnvironment(); },
                  [this] { return pulse->suspend(); }, [this] { return pulse->resume(); }};
    }
    // This process talks to the private server too, from a home of its own.
    const QProcessEnvironment env = server.environment();
    // Copies the client variables into this process's environment, so the PulseAudioOutputs
    // created in this process reach the private server rather than any session server.
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "PULSE_SERVER"})
        qputenv(name, env.value(QString::fromLatin1(name)).toUtf8());

    // These sinks stay loaded for the whole run; their indices are not kept. Only
    // restartedServerIsListedAgain loads them again, on the new server.
    loadModule(QStringLiteral("module-null-sink sink_name=%1 sink_properties=device.description=Speakers").arg(speakers));
    loadModule(QStringLiteral("module-null-sink sink_name=%1 sink_properties=device.description=Headphones").arg(headphones));
    pactl({QStringLiteral("set-default-sink"), speakers});
    // Retried, since the new default need not be reported at once.
    QTRY_COMPARE(pactl({QStringLiteral("get-default-sink")}).trimmed(), speakers);
}

void TestPhoneOutputs::cleanup()
{
    if (server.resume)
        server.resume();
    // The stream goes before the row's modules, so it is not moved to another sink as one unloads.
    stopPhoneStream();
    for (const quint32 module : std::as_const(rowModules))
        unloadModule(module);
    rowModules.clear();
    // Undoes the "muted" row, which can stop partway through with the speakers muted.
    pactl({QStringLiteral("set-sink-mute"), speakers, QStringLiteral("0")});
    pactl({QStringLiteral("set-default-sink"), speakers});
}

QString TestPhoneOutputs::pactl(const QStringList &arguments)
{
    QProcess process;
    process.setProcessEnvironment(server.environment());
    process.start(QStringLiteral("pactl"), arguments);
    process.waitForFinished(5000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

quint32 TestPhoneOutputs::loadModule(const QString &arguments)
{
    bool ok = false;
    // The arguments are split on single spaces. A value must therefore hold no space, which is why
    // the USB description is written "USB-Speaker".
    const quint32 index = pactl(QStringList{QStringLiteral("load-module")} + arguments.split(QLatin1Char(' ')))
                              .trimmed()
                              .toUInt(&ok);
    if (!ok)
        qWarning() << "pactl load-module" << arguments << "failed";
    return index;
}

void TestPhoneOutputs::unloadModule(quint32 index)
{
    pactl({QStringLiteral("unload-module"), QString::number(index)});
}

void TestPhoneOutputs::startPhoneStream(const QString &shape)
{
    // Bumped before either shape, so the first node-shaped client is phone-1, a returning one
    // phone-2, and so on.
    ++incarnation;
    if (shape == QLatin1String("loopback")) {
        // As PulseAudio's Bluetooth policy feeds a phone's source into the default output.
        const QString source = QStringLiteral("bluez_source.00_11_22_33_44_55.a2dp_source");
        phoneModules << loadModule(QStringLiteral("module-null-source source_name=%1").arg(source));
        // source_dont_move keeps the loopback on its source. The stream is the loopback's sink
        // input, which the router is expected to move.
        phoneModules << loadModule(
            QStringLiteral("module-loopback source=%1 source_dont_move=true sink_input_properties=media.role=music")
                .arg(source));
        return;
    }
    // PipeWire's shape: a playback stream carrying the phone's address and node name.
    pacat = std::make_unique<QProcess>();
    pacat->setProcessEnvironment(server.environment());
    // pacat's own output is discarded. Its errors reach the test log.
    pacat->setStandardOutputFile(QProcess::nullDevice());
    pacat->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // node.name carries the colon form with a ".2" suffix, the same shape as the "stream named
    // after the phone" row of phoneAddresses.
    pacat->start(QStringLiteral("pacat"),
                 {QStringLiteral("--playback"), QStringLiteral("--raw"),
                  QStringLiteral("--client-name=phone-%1").arg(incarnation),
                  QStringLiteral("--property=media.name=Pixel"),
                  QStringLiteral("--property=api.bluez5.address=") + phone,
                  QStringLiteral("--property=device.api=bluez5"),
                  QStringLiteral("--property=node.name=bluez_input.%1.2").arg(phone)});
    // The row fails unless pacat starts within five seconds.
    QVERIFY(pacat->waitForStarted(5000));
}

void TestPhoneOutputs::stopPhoneStream()
{
    if (pacat) {
        // Terminated, then awaited up to five seconds before the object is dropped, so the next
        // start gets a fresh process.
        pacat->terminate();
        pacat->waitForFinished(5000);
        pacat.reset();
    }
    // Reverse order, so the loopback is unloaded before the source it reads.
    for (auto it = phoneModules.crbegin(); it != phoneModules.crend(); ++it)
        unloadModule(*it);
    phoneModules.clear();
}

QString TestPhoneOutputs::outputOf(quint32 streamIndex)
{
    QHash<QString, QString> sinks;
    // Maps the sink index in the first column to the sink name in the second, from the short
    // listing.
    for (const QString &line : pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        sinks.insert(line.section(QLatin1Char('\t'), 0, 0), line.section(QLatin1Char('\t'), 1, 1));
    for (const QString &line : pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // In the sink-input listing the first column is the stream's index and the second its
        // sink's index. For example, "7\t1\t..." with sink 1 named calyra_speakers yields
        // calyra_speakers.
        if (line.section(QLatin1Char('\t'), 0, 0) == QString::number(streamIndex))
            return sinks.value(line.section(QLatin1Char('\t'), 1, 1));
    }
    // Also empty when the sink's index is not in the sink map.
    return {};
}

QString TestPhoneOutputs::streamVolume(quint32 streamIndex)
{
    const QString listing = pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")});
    // The header line ends in a newline, so looking for #1 does not also match #12.
    const qsizetype at = listing.indexOf(QStringLiteral("Sink Input #%1\n").arg(streamIndex));
    const QRegularExpression volume(QStringLiteral("\\n\\s*Volume: ([^\\n]*)"));
    // The match starts at the stream's header, so it captures the first "Volume:" line after it,
    // the stream's own.
    return at < 0 ? QString() : volume.match(listing, at).captured(1);
}

void TestPhoneOutputs::waitForStream(PhoneOutputRouter &router)
{
    // A listed stream with no output yet does not count.
    QTRY_VERIFY_WITH_TIMEOUT(router.phoneStream() && !router.phoneStream()->output.isEmpty(), 10000);
}

void TestPhoneOutputs::phoneAddresses_data()
{
    // kind picks the parser. first holds the loopback arguments or the stream's address property,
    // second the stream's node name, and address is the expected result in upper-case colon form.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QString>("address"); // empty: no phone's

    QTest::newRow("loopback, quoted") << "loopback"
                                      << QByteArray("source=\"bluez_source.A4_C3_F0_12_34_56.a2dp_source\" "
                                                    "source_dont_move=\"true\" sink_input_properties=\"media.role=music\"")
                                      << QByteArray() << "A4:C3:F0:12:34:56";
    QTest::newRow("loopback, bare, lower case") << "loopback"
                                                << QByteArray("source=bluez_source.a4_c3_f0_12_34_56.a2dp_source")
                                                << QByteArray() << "A4:C3:F0:12:34:56";
    // Only bluez_source names carry a phone.
    QTest::newRow("loopback of another source") << "loopback" << QByteArray("source=alsa_input.usb.analog-stereo")
                                                << QByteArray() << "";
    // The right prefix but another profile than a2dp_source: not a phone's music, so no address.
    QTest::newRow("loopback of a headset's voice") << "loopback"
                                                   << QByteArray("source=bluez_source.A4_C3_F0_12_34_56.handsfree_head_unit")
                                                   << QByteArray() << "";
    // A lower-case address comes back upper-case.
    QTest::newRow("stream with the address") << "stream" << QByteArray("a4:c3:f0:12:34:56") << QByteArray()
                                             << "A4:C3:F0:12:34:56";
    QTest::newRow("stream named after the phone") << "stream" << QByteArray()
                                                  << QByteArray("bluez_input.A4:C3:F0:12:34:56.2") << "A4:C3:F0:12:34:56";
    QTest::newRow("stream named with underscores") << "stream" << QByteArray()
                                                   << QByteArray("bluez_input.A4_C3_F0_12_34_56") << "A4:C3:F0:12:34:56";
    // A bluez_output node names an output device, not the phone's stream.
    QTest::newRow("output of a headset") << "stream" << QByteArray()
                                         << QByteArray("bluez_output.A4_C3_F0_12_34_56.1") << "";
    // A seventh hex digit runs past the address, so it is not taken as one.
    QTest::newRow("address run on") << "stream" << QByteArray("A4:C3:F0:12:34:567") << QByteArray() << "";
    QTest::newRow("any other stream") << "stream" << QByteArray() << QByteArray("Firefox") << "";
}

void TestPhoneOutputs::phoneAddresses()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QString, address);
    // Both parsers are static and need no server, so every row here checks parsing alone.
    QCOMPARE(kind == QLatin1String("loopback") ? PulseAudioOutputs::phoneOfLoopback(first)
                                               : PulseAudioOutputs::phoneOfStream(first, second),
             address);
}

void TestPhoneOutputs::routesThePhonesStream_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("scenario");

    // Two shapes by seven scenarios: fourteen rows, all sharing the setup below.
    for (const char *shape : {"loopback", "node"}) {
        for (const char *scenario : {"listed", "checked", "moved", "remembered on return", "absent output",
                                     "output appearing", "muted"})
            QTest::addRow("%s: %s", shape, scenario) << QString::fromLatin1(shape) << QString::fromLatin1(scenario);
    }
}

void TestPhoneOutputs::routesThePhonesStream()
{
    QFETCH(QString, shape);
    QFETCH(QString, scenario);
    if (shape == QLatin1String("loopback") && server.kind == SoundServerKind::PipeWire)
        QSKIP("The loopback module is PulseAudio's own way to play a phone; PipeWire plays it as a node");

    PhoneOutputRouter router(std::make_unique<PulseAudioOutputs>());
    router.setPhone(phone.toLower());
    // The choice of usb for the phone is made before start, so it is in force when the stream
    // first appears.
    if (scenario == QLatin1String("absent output") || scenario == QLatin1String("output appearing"))
        router.setChoices({{phone, usb}});
    router.start();
    // The router must have its first listing before the stream starts.
    QTRY_VERIFY_WITH_TIMEOUT(router.isKnown(), 10000);
    startPhoneStream(shape);
    waitForStream(router);
    const quint32 index = router.phoneStream()->index;
    QCOMPARE(router.phoneStream()->address, phone);

    if (scenario == QLatin1String("listed")) {
        const AudioOutputsState &state = router.state();
        QVERIFY(state.reachable);
        QCOMPARE(state.kind, server.kind);
        QCOMPARE(state.defaultOutput, speakers);
        QCOMPARE(router.output(speakers)->description, QStringLiteral("Speakers"));
        QCOMPARE(router.output(headphones)->description, QStringLiteral("Headphones"));
        QCOMPARE(state.phoneStreams.size(), 1);
    } else if (scenario == QLatin1String("checked")) {
        // The stream plays through the default; the router says so as the server does.
        QCOMPARE(router.phoneStream()->output, speakers);
        QCOMPARE(outputOf(index), speakers);
        QVERIFY(!router.phoneStream()->muted);
    } else if (scenario == QLatin1String("moved")) {
        // Read before the move, to show the move leaves the stream's volume alone.
        const QString volume = streamVolume(index);
        QVERIFY(!volume.isEmpty());
        QSignalSpy choiceMade(&router, &PhoneOutputRouter::choiceMade);
        router.choose(headphones);
        // Emitted once by the time choose returns.
        QCOMPARE(choiceMade.size(), 1);
        QTRY_COMPARE(outputOf(index), headphones);
        QTRY_COMPARE(router.phoneStream()->output, headphones);
        // Neither the stream's volume nor the desktop's default moved with it.
        QCOMPARE(streamVolume(index), volume);
        QCOMPARE(pactl({QStringLiteral("get-default-sink")}).trimmed(), speakers);
        // And back to the default.
        router.choose(QString());
        QTRY_COMPARE(outputOf(index), speakers);
        QVERIFY(router.allChoices().isEmpty());
    } else if (scenario == QLatin1String("remembered on return")) {
        router.choose(headphones);
        QTRY_COMPARE(outputOf(index), headphones);
        // A new client is started after the router drops the old stream; it must go straight to
        // the remembered output.
        stopPhoneStream();
        QTRY_VERIFY_WITH_TIMEOUT(!router.phoneStream(), 5000);
        startPhoneStream(shape);
        // From the moment the server lists the new stream, within a second.
        std::optional<quint32> back;
        // The assignment is the condition. An optional holding index 0 still counts as listed,
        // since only nullopt is false.
        QTRY_VERIFY_WITH_TIMEOUT((back = router.phoneStream() ? std::optional<quint32>(router.phoneStream()->index)
                                                             : std::nullopt), 10000);
        QElapsedTimer sinceBack;
        sinceBack.start();
        // A new stream, so the move cannot be the old one's.
        QVERIFY(*back != index);
        // The one-second bound starts once the new stream is listed.
        QTRY_VERIFY_WITH_TIMEOUT(router.phoneStream() && router.phoneStream()->output == headphones, 1000);
        qInfo() << "On the chosen output" << sinceBack.elapsed() << "ms after the stream came back";
        QCOMPARE(outputOf(*back), headphones);
    } else if (scenario == QLatin1String("absent output")) {
        // Chosen and not there: the stream stays on the default, nothing is moved.
        LogCapture log;
        QCOMPARE(router.chosenOutput(), usb);
        QVERIFY(!router.output(usb));
        // One more report from the server, then nothing has moved.
        pactl({QStringLiteral("set-sink-mute"), headphones, QStringLiteral("0")});
        QTest::qWait(300);
        QCOMPARE(outputOf(index), speakers);
        QCOMPARE(router.phoneStream()->output, speakers);
        // The router's message for a move must not appear.
        QVERIFY(!log.texts().join(QLatin1Char('\n')).contains(QStringLiteral("Moving the phone's stream")));
    } else if (scenario == QLatin1String("output appearing")) {
        // The USB speaker is plugged in: listed at once, and the stream chosen for it goes there.
        QCOMPARE(outputOf(index), speakers);
        // Kept in rowModules so cleanup unloads it and later rows find usb absent again.
        rowModules << loadModule(
            QStringLiteral("module-null-sink sink_name=%1 sink_properties=device.description=USB-Speaker").arg(usb));
        QTRY_VERIFY_WITH_TIMEOUT(router.output(usb), 5000);
        QCOMPARE(router.output(usb)->description, QStringLiteral("USB-Speaker"));
        QTRY_COMPARE(outputOf(index), usb);
        QTRY_COMPARE(router.phoneStream()->output, usb);
    } else if (scenario == QLatin1String("muted")) {
        // The sink's mute is reported on the output and not on the stream, which stays unmuted.
        pactl({QStringLiteral("set-sink-mute"), speakers, QStringLiteral("1")});
        QTRY_VERIFY(router.output(speakers)->muted);
        QVERIFY(!router.phoneStream()->muted);
        pactl({QStringLiteral("set-sink-mute"), speakers, QStringLiteral("0")});
        QTRY_VERIFY(!router.output(speakers)->muted);
        // The stream's own mute is reported on the stream.
        pactl({QStringLiteral("set-sink-input-mute"), QString::number(index), QStringLiteral("1")});
        QTRY_VERIFY(router.phoneStream()->muted);
    } else {
        // Any name not handled above fails the row.
        QFAIL("no such scenario");
    }
}

void TestPhoneOutputs::hungServerHoldsNothing()
{
    // No isKnown wait here: waiting for the stream already needs a listing.
    PhoneOutputRouter router(std::make_unique<PulseAudioOutputs>());
    router.setPhone(phone);
    router.start();
    startPhoneStream(QStringLiteral("node"));
    waitForStream(router);
    const quint32 index = router.phoneStream()->index;
    // Copied before the suspend, for comparison while the server hangs.
    const AudioOutputsState known = router.state();

    QVERIFY(server.suspend());
    // The window's thread goes on at once: the choice is handed to the worker, and a timer of
    // the window's fires on time meanwhile.
    QElapsedTimer clock;
    clock.start();
    router.choose(headphones);
    // choose must return within 50 ms although the server does not answer.
    QVERIFY(clock.elapsed() < 50);
    bool ticked = false;
    // The timer's context is the router, and it fires only if this thread's event loop keeps
    // running.
    QTimer::singleShot(100, &router, [&ticked] { ticked = true; });
    QTRY_VERIFY_WITH_TIMEOUT(ticked, 1000);
    QVERIFY(clock.elapsed() < 1000);
    // What was last known stands.
    QCOMPARE(router.state(), known);
    QVERIFY(router.state().reachable);

    // Once it answers again, the choice is carried out.
    QVERIFY(server.resume());
    // The queued choice is expected on the server within ten seconds of resuming.
    QTRY_COMPARE_WITH_TIMEOUT(outputOf(index), headphones, 10000);
    QTRY_COMPARE(router.phoneStream()->output, headphones);

    // A router given up while the server hangs goes without waiting on it.
    auto hung = std::make_unique<PhoneOutputRouter>(std::make_unique<PulseAudioOutputs>());
    hung->start();
    QTRY_VERIFY_WITH_TIMEOUT(hung->isKnown(), 10000);
    // Suspended only after the second router's first listing, so its worker is connected when the
    // server stops answering.
    QVERIFY(server.suspend());
    hung->choose(speakers);
    clock.restart();
    // Destroyed while the server is still suspended; cleanup resumes it afterwards.
    hung.reset();
    QVERIFY(clock.elapsed() < 500);
}

void TestPhoneOutputs::restartedServerIsListedAgain()
{
    if (!pulse)
        QSKIP("Restarted on the PulseAudio fixture; PipeWire's service is the same client protocol");
    // Given an explicit Timing, a seconds value and a milliseconds value, instead of the default
    // one.
    PhoneOutputRouter router(std::make_unique<PulseAudioOutputs>(PulseAudioOutputs::Timing{std::chrono::seconds(5),
                                                                                           std::chrono::milliseconds(200)}));
    router.start();
    QTRY_VERIFY_WITH_TIMEOUT(router.output(speakers), 10000);

    // The server goes: no server is reachable, said once.
    LogCapture log;
    auto second = std::make_unique<PulseServer>();
    // pulse now holds a fixture that has not started, and resetting second destroys the running
    // one: the server goes away.
    pulse.swap(second);
    second.reset();
    QTRY_VERIFY_WITH_TIMEOUT(!router.state().reachable, 10000);
    // Unreachable also empties the outputs.
    QVERIFY(router.state().outputs.isEmpty());

    // It comes back (here at another address): listed again, its outputs as they are now.
    QString error;
    QVERIFY2(pulse->start(&error), qPrintable(error));
    QTRY_VERIFY_WITH_TIMEOUT(pulse->isReady(), 15000);
    // The new address is set for this process only after the router has seen the old one go, so
    // its reconnection must read the variable again.
    qputenv("PULSE_SERVER", pulse->address().toUtf8());
    QTRY_VERIFY_WITH_TIMEOUT(router.state().reachable, 10000);
    // A sink of the fresh server, not one this test loads; the test's sinks went with the old
    // server.
    QVERIFY(router.output(QStringLiteral("calyra_test_sink")));
    QVERIFY(!router.output(speakers));
    // Repeated failed reconnections give one warning, not one each.
    QCOMPARE(log.texts(QtWarningMsg).count(QStringLiteral("No sound server can be reached")), 1);

    // Later rows find their outputs on the new server.
    loadModule(QStringLiteral("module-null-sink sink_name=%1 sink_properties=device.description=Speakers").arg(speakers));
    loadModule(QStringLiteral("module-null-sink sink_name=%1 sink_properties=device.description=Headphones").arg(headphones));
    pactl({QStringLiteral("set-default-sink"), speakers});
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestPhoneOutputs)
#include "tst_phoneoutputs.moc"
