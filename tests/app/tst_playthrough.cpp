// Where the phone's sound plays, as the window and the tray show it, over the sound server's fake.
#include "devicewindow.h"

#include "support/logcapture.h"

#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

Q_DECLARE_METATYPE(AudioOutputsState)
Q_DECLARE_METATYPE(PhonePlayerState)

namespace {

// Built from the same index 1 as the phone that connectPixel appends; it keys both the stream in
// server() and the saved "playThrough" object.
const QString pixel = DeviceWindow::address(1);

// Two outputs, "spk" and "hp". A non-empty streamOutput adds one phone stream with id 7 on that
// output, so a later move reads "7>hp". An empty one lists no stream, which the silence rows use
// for a server that does not take the phone's audio.
AudioOutputsState server(const QString &streamOutput, SoundServerKind kind = SoundServerKind::PulseAudio,
                         const QString &speakersName = QStringLiteral("Speakers"))
{
    AudioOutputsState state = reachableOutputs({{QStringLiteral("spk"), speakersName, false},
                                                {QStringLiteral("hp"), QStringLiteral("Headphones"), false}});
    state.kind = kind;
    if (!streamOutput.isEmpty())
        state.phoneStreams = {{7, pixel, streamOutput, false}};
    return state;
}

void connectPixel(DeviceWindow &w)
{
    w.append(DeviceWindow::phone("Pixel", 1));
    w.reportA2DP("dev-1", "Pixel");
    QTest::mousePress(w.button("connect"), Qt::LeftButton);
    QTRY_COMPARE(w.status(), QStringLiteral("Connected"));
}

QMenu *windowMenu(const DeviceWindow &w)
{
    return w.window->findChild<QMenu *>(QStringLiteral("menuPlayThrough"));
}

QMenu *trayMenu(const DeviceWindow &w)
{
    // Checks w.trayMenu() first, so callers can poll with QTRY_VERIFY until the tray menu exists
    // instead of reaching into a null menu.
    return w.trayMenu() ? w.traySubmenu({QStringLiteral("Play Through")}) : nullptr;
}

// "text" for each entry, "[x] text" when checked, "(text)" when unavailable; separators "-".
QStringList shown(const QMenu *menu)
{
    QStringList entries;
    for (const QAction *action : menu->actions()) {
        // Undoes the doubled ampersand of a mnemonic-escaped text. For example, "Rock &&Roll"
        // reads "Rock &Roll", as the rows write it.
        QString text = action->isSeparator() ? QStringLiteral("-") : QString(action->text()).replace("&&", "&");
        // The mark is added before the parentheses, so an entry that is both checked and
        // unavailable reads "([x] text)".
        if (action->isCheckable() && action->isChecked())
            text = QStringLiteral("[x] ") + text;
        if (!action->isSeparator() && !action->isEnabled())
            text = QLatin1Char('(') + text + QLatin1Char(')');
        entries << text;
    }
    return entries;
}

// Compares the raw action text, unlike shown(), so a name holding "&" must be given in its escaped
// form. It returns null when no entry matches, which the QTRY_VERIFY polls rely on.
QAction *entry(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

QJsonObject savedSettings(const DeviceWindow &w)
{
    QFile file(w.dir.filePath(QStringLiteral("init.json")));
    // A missing or unreadable file and unparsable JSON both give an empty object, so
    // contains("playThrough") is then false.
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

// A player is reported only when a status is given. The "idle" plus "playing" row therefore models
// a player that says it plays while the transport carries nothing.
PhonePlayerState streaming(const QString &streamState, const QString &status = QString())
{
    PhonePlayerState state;
    state.hasPlayer = !status.isEmpty();
    state.status = status;
    state.hasStream = true;
    state.configuration = QByteArray::fromHex("21150235");
    state.streamState = streamState;
    return state;
}

} // namespace

class TestPlayThrough : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void menus_data();
    void menus();
    void choosingMovesAndIsKept();
    void silence_data();
    void silence();
    void hungServerLeavesTheWindowFree();
};

void TestPlayThrough::menus_data()
{
    QTest::addColumn<AudioOutputsState>("state");
    QTest::addColumn<QString>("choice"); // in the settings file; empty: none
    // Where the stream is then moved by another program (a mixer); empty: nowhere.
    QTest::addColumn<QString>("mixerMove");
    QTest::addColumn<QStringList>("entries");

    // In the "chosen output absent" row, "usb" is remembered but not listed by the server, so it
    // appears disabled with its note and the stream stays checked on the default. In the "hostile
    // output name" row, the line break shows as a space and the U+202E override is dropped. The
    // empty state of the last row leaves only the default entry and a disabled notice.
    QTest::newRow("listed, on the default") << server("spk") << QString() << QString()
        << QStringList{"[x] Default Output (Speakers)", "-", "Speakers", "Headphones"};
    QTest::newRow("on the chosen output") << server("hp") << "hp" << QString()
        << QStringList{"Default Output (Speakers)", "-", "Speakers", "[x] Headphones"};
    QTest::newRow("moved in a mixer") << server("spk") << QString() << "hp"
        << QStringList{"Default Output (Speakers)", "-", "Speakers", "[x] Headphones"};
    QTest::newRow("chosen output absent") << server("spk") << "usb" << QString()
        << QStringList{"[x] Default Output (Speakers)", "-", "Speakers", "Headphones", "(usb (not available))"};
    QTest::newRow("hostile output name") << server("spk", SoundServerKind::PulseAudio, "Rock &Roll\n\u202Egnp.exe")
        << QString() << QString() << QStringList{"[x] Default Output (Rock &Roll gnp.exe)", "-", "Rock &Roll gnp.exe", "Headphones"};
    QTest::newRow("no sound server") << AudioOutputsState{} << QString() << QString()
        << QStringList{"[x] Default Output", "-", "(No sound server can be reached)"};
}

void TestPlayThrough::menus()
{
    QFETCH(AudioOutputsState, state);
    QFETCH(QString, choice);
    QFETCH(QString, mixerMove);
    QFETCH(QStringList, entries);

    QJsonObject settings = settingsRecord(false, false, QString());
    // Stored under the phone's address, the same shape choosingMovesAndIsKept later reads back
    // from the file.
    if (!choice.isEmpty())
        settings.insert(QStringLiteral("playThrough"), QJsonObject{{pixel, choice}});
    DeviceWindow w(settings);
    w.outputs->setState(state, true);
    // Nothing talks to the sound server before a phone connects or a menu opens.
    QVERIFY(!w.outputs->isStarted());
    connectPixel(w);
    QTRY_VERIFY(w.outputs->isStarted());
    // Counted after connecting, so the final compare sees only boxes raised by showing the menus
    // or by the mixer's move.
    const auto boxes = w.catcher.boxes().size();
    if (!mixerMove.isEmpty()) {
        // The default must show checked first, so the mixer's move is a change the window follows
        // rather than the state it starts with.
        QTRY_VERIFY(shown(windowMenu(w)).contains("[x] Default Output (Speakers)"));
        state.phoneStreams[0].output = mixerMove;
        w.outputs->setState(state, true);
    }

    QTRY_COMPARE(shown(windowMenu(w)), entries);
    QTRY_VERIFY(trayMenu(w));
    QCOMPARE(shown(trayMenu(w)), entries);
    // Radio entries: one group, one checked, each checkable, as a screen reader reads them.
    const QList<QAction *> actions = windowMenu(w)->actions();
    // Only the first entry's group is checked here.
    QVERIFY(actions.first()->actionGroup());
    QCOMPARE(actions.first()->actionGroup()->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
    // Nothing was moved by showing it, nor against the mixer's move; no box.
    QCOMPARE(w.outputs->moves(), QStringList());
    QCOMPARE(w.catcher.boxes().size(), boxes);
}

void TestPlayThrough::choosingMovesAndIsKept()
{
    // The inner scope ends the first window before the second starts, so only the saved object
    // carries the choice across runs.
    QJsonObject kept;
    {
        DeviceWindow w(settingsRecord(false, false, QString()));
        w.outputs->setState(server("spk"));
        connectPixel(w);
        QTRY_VERIFY(trayMenu(w));
        QTRY_VERIFY(entry(trayMenu(w), "Headphones"));
        const auto boxes = w.catcher.boxes().size();

        // From the tray: the stream moves at once and the choice is in the settings file.
        entry(trayMenu(w), "Headphones")->trigger();
        // A move reads as "stream id>output id".
        QTRY_COMPARE(w.outputs->moves(), QStringList{"7>hp"});
        QTRY_COMPARE(shown(windowMenu(w)), (QStringList{"Default Output (Speakers)", "-", "Speakers", "[x] Headphones"}));
        QTRY_COMPARE(savedSettings(w).value("playThrough").toObject(), (QJsonObject{{pixel, "hp"}}));
        kept = savedSettings(w);
        // The file keeps what older versions read.
        for (const char *key : {"maximizeBluetoothCompatability", "connectAutomatically", "startMinimized", "device"})
            QVERIFY2(kept.contains(QLatin1String(key)), key);
        QCOMPARE(w.catcher.boxes().size(), boxes);
    }

    // The next run: the phone's stream comes back on the default and goes to its output.
    DeviceWindow w(kept);
    w.outputs->setState(server("spk"));
    connectPixel(w);
    const auto boxes = w.catcher.boxes().size();
    // The second run moves stream 7 to the remembered output without any menu being used.
    QTRY_COMPARE(w.outputs->moves(), QStringList{"7>hp"});
    AudioOutputsState back = w.outputs->state();
    // A new stream id 9 on "spk" stands for the phone's stream returning on the default after it
    // had been moved.
    back.phoneStreams = {{9, pixel, QStringLiteral("spk"), false}};
    w.outputs->setState(back, true);
    QTRY_COMPARE(w.outputs->moves(), (QStringList{"7>hp", "9>hp"}));

    // The default again, from the window's menu: the choice is forgotten.
    entry(windowMenu(w), "Default Output (Speakers)")->trigger();
    // Choosing the default moves stream 9 back to the default output, "spk", and removes the key
    // from the file.
    QTRY_COMPARE(w.outputs->moves(), (QStringList{"7>hp", "9>hp", "9>spk"}));
    QTRY_VERIFY(!savedSettings(w).contains("playThrough"));
    QCOMPARE(w.catcher.boxes().size(), boxes);
}

void TestPlayThrough::silence_data()
{
    QTest::addColumn<AudioOutputsState>("state");
    QTest::addColumn<PhonePlayerState>("phone");
    QTest::addColumn<QString>("text");

    // %1 is the server's name and %2 the package the rows expect for its Bluetooth support.
    const QString notTaken = "No sound: the sound server is not taking the phone's audio. %1 needs its Bluetooth "
                             "support: install %2.";
    QTest::newRow("pending, PulseAudio") << server(QString()) << streaming("pending")
        << notTaken.arg("PulseAudio", "pulseaudio-module-bluetooth");
    QTest::newRow("pending, PipeWire") << server(QString(), SoundServerKind::PipeWire) << streaming("pending")
        << notTaken.arg("PipeWire", "libspa-0.2-bluetooth");
    QTest::newRow("playing with no stream") << server(QString()) << streaming("idle", "playing")
        << notTaken.arg("PulseAudio", "pulseaudio-module-bluetooth");
    AudioOutputsState mutedOutput = server("spk");
    mutedOutput.outputs[0].muted = true;
    QTest::newRow("muted output") << mutedOutput << streaming("active", "playing") << "No sound: Speakers is muted.";
    AudioOutputsState mutedStream = server("spk");
    mutedStream.phoneStreams[0].muted = true;
    QTest::newRow("muted stream") << mutedStream << streaming("active", "playing")
        << "No sound: the phone's stream on Speakers is muted.";
    QTest::newRow("no sound server") << AudioOutputsState{} << streaming("active", "playing")
        << "No sound: no sound server can be reached.";
}

void TestPlayThrough::silence()
{
    QFETCH(AudioOutputsState, state);
    QFETCH(PhonePlayerState, phone);
    QFETCH(QString, text);

    DeviceWindow w;
    w.window->show();
    // The state is set before connecting, so the message arises while the connection is made, not
    // from a later change.
    w.outputs->setState(state);
    LogCapture log;
    connectPixel(w);
    w.player->setPhone(phone);

    QLabel *line = w.window->findChild<QLabel *>(QStringLiteral("nowPlaying"));
    QTRY_COMPARE(line->accessibleName(), text);
    QVERIFY(line->isVisible());
    QVERIFY(line->toolTip().startsWith(text));
    QTRY_COMPARE(w.trayIcon()->toolTip(), QStringLiteral("Connected to:\nPixel\n") + text);
    // Guards the rows themselves: each message names a muted output or stream, or the sound
    // server.
    QVERIFY(text.contains("muted") || text.contains("sound server"));

    // The cause goes, and so does the message.
    w.outputs->setState(server("spk"));
    w.player->setPhone(streaming("active", "playing"));
    QTRY_COMPARE(line->accessibleName(), QString());
    QTRY_COMPARE(w.trayIcon()->toolTip(), QStringLiteral("Connected to:\nPixel"));
    // Said once, in the log too.
    QCOMPARE(log.texts(QtWarningMsg).filter("The phone is silent").size() + log.texts(QtInfoMsg).filter("The phone is silent").size(), 1);
}

void TestPlayThrough::hungServerLeavesTheWindowFree()
{
    DeviceWindow w;
    w.outputs->setState(server("spk"));
    connectPixel(w);
    QTRY_COMPARE(shown(windowMenu(w)), (QStringList{"[x] Default Output (Speakers)", "-", "Speakers", "Headphones"}));

    const auto boxes = w.catcher.boxes().size();
    // While hung, the fake still records the request, as the poll on moves() below shows, but it
    // gives no answer back.
    w.outputs->hang();
    entry(windowMenu(w), "Headphones")->trigger();
    QTRY_COMPARE(w.outputs->moves(), QStringList{"7>hp"});
    // The window answers; the menu shows what was last known (the stream on the speakers, no
    // longer following the default), and no box.
    bool ticked = false;
    // The timer only fires if the window's event loop keeps turning while the server is hung.
    QTimer::singleShot(10, w.window, [&ticked] { ticked = true; });
    QTRY_VERIFY(ticked);
    // The last known state has the stream on "spk" with the choice no longer on the default, so
    // Speakers is checked rather than Headphones.
    QTRY_COMPARE(shown(windowMenu(w)), (QStringList{"Default Output (Speakers)", "-", "[x] Speakers", "Headphones"}));
    QCOMPARE(w.catcher.boxes().size(), boxes);
}

QTEST_MAIN(TestPlayThrough)
#include "tst_playthrough.moc"
