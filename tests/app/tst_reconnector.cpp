// When reconnection starts, how its attempts are spaced, and what ends it.
#include "app/reconnector.h"
#include "support/logcapture.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using ms = std::chrono::milliseconds;
using Outcome = Reconnector::Outcome;
// Short aliases so each data row below reads as a plain list of outcomes; the log check in
// gapsGrowToTheLongest counts only the Refused entries as failures.
constexpr Outcome Refused = Outcome::Refused;
constexpr Outcome UnderWay = Outcome::UnderWay;
constexpr Outcome NotListed = Outcome::NotListed;

namespace {

// The device the fixture opens; every attempt signal must name it, while "dev-2" in the rows is
// some other device.
const QString Phone = QStringLiteral("dev-1");

// Delays shrunk so a test runs in milliseconds: the first attempt 10 ms after the loss, then gaps
// that the failures row expects to be 20, 40 and 70 ms for every later refusal; give-up and
// adapter wait are kept at 60 s so they stay out of the way unless a test changes them.
WindowDelays shortDelays()
{
    WindowDelays delays;
    delays.reconnectFirst = 10ms;
    delays.reconnectGap = 20ms;
    delays.reconnectGapMax = 70ms;
    delays.reconnectGiveUp = 60s;
    delays.adapterWait = 60s;
    return delays;
}

// A reconnector whose phone was connected.
struct Connected
{
    // opening followed by opened puts the reconnector in the open state, which closed(true) needs
    // before it starts reconnecting.
    explicit Connected(const WindowDelays &delays = shortDelays()) : reconnector(delays)
    {
        reconnector.opening(Phone);
        reconnector.opened();
    }
    // Waits for the next attempt and checks it is for the phone.
    bool nextAttempt()
    {
        // A timed-out wait counts as failure only if no new emission was recorded meanwhile.
        const int before = int(attempts.count());
        if (!attempts.wait(5000) && attempts.count() == before)
            return false;
        // The device is the first argument of the latest attempt signal.
        return attempts.constLast().constFirst().toString() == Phone;
    }

    Reconnector reconnector;
    // Declared after reconnector, so the spy is built on a constructed object and already records
    // by the time the constructor body runs.
    QSignalSpy attempts{&reconnector, &Reconnector::attempt};
};

} // namespace

class TestReconnector : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onlyLostLinksOfOpenConnections_data();
    void onlyLostLinksOfOpenConnections();
    void gapsGrowToTheLongest_data();
    void gapsGrowToTheLongest();
    void whatEndsIt_data();
    void whatEndsIt();
    void givesUp();
    void eventsBringTheNextAttemptAtOnce_data();
    void eventsBringTheNextAttemptAtOnce();
    void sleepAndResume_data();
    void sleepAndResume();
    void productDelays();
};

void TestReconnector::onlyLostLinksOfOpenConnections_data()
{
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("linkLost");
    QTest::addColumn<bool>("reconnects");

    // Only a lost link of a connection that got as far as opened starts reconnecting; a stream the
    // phone ended, or a link lost while still opening, does not.
    QTest::newRow("open, link lost") << true << true << true;
    QTest::newRow("open, stream ended by the phone") << true << false << false;
    QTest::newRow("still opening, link lost") << false << true << false;
}

void TestReconnector::onlyLostLinksOfOpenConnections()
{
    QFETCH(bool, open);
    QFETCH(bool, linkLost);
    QFETCH(bool, reconnects);

    Reconnector reconnector(shortDelays());
    QSignalSpy attempts(&reconnector, &Reconnector::attempt);
    reconnector.opening(Phone);
    if (open)
        reconnector.opened();

    // The argument says whether the link was lost.
    reconnector.closed(linkLost);
    QCOMPARE(reconnector.isReconnecting(), reconnects);
    if (reconnects) {
        QVERIFY(attempts.wait());
        QCOMPARE(attempts.constFirst().constFirst().toString(), Phone);
        QVERIFY(reconnector.isAttempting());
    } else {
        // A negative delay means no attempt is planned.
        QVERIFY(reconnector.nextAttemptDelay() < 0ms);
    }
}

void TestReconnector::gapsGrowToTheLongest_data()
{
    QTest::addColumn<QList<Outcome>>("outcomes"); // of each attempt
    QTest::addColumn<QList<int>>("gaps");         // the planned delay after each outcome

    QTest::newRow("failures") << QList<Outcome>{Refused, Refused, Refused, Refused, Refused}
                              << QList<int>{20, 40, 70, 70, 70};
    // UnderWay leaves the gap as it stands: 20, then 40 after the refusal, 40 again, then 70 after
    // the next refusal.
    QTest::newRow("under way keeps the gap") << QList<Outcome>{UnderWay, Refused, UnderWay, Refused}
                                             << QList<int>{20, 40, 40, 70};
    // bluetoothd restarting again and again: the device is listed after its adapter.
    QTest::newRow("not listed yet keeps the gap") << QList<Outcome>{NotListed, NotListed, Refused, NotListed, NotListed}
                                                  << QList<int>{20, 20, 40, 40, 40};
}

void TestReconnector::gapsGrowToTheLongest()
{
    QFETCH(QList<Outcome>, outcomes);
    QFETCH(QList<int>, gaps);

    // Captures the warnings counted at the end.
    LogCapture log;
    Connected c;
    c.reconnector.closed(true);
    // The first attempt is spaced by reconnectFirst, not by a gap.
    QCOMPARE(c.reconnector.nextAttemptDelay(), 10ms);
    for (int i = 0; i < outcomes.size(); ++i) {
        QVERIFY(c.nextAttempt());
        c.reconnector.attemptFailed(QStringLiteral("reason %1").arg(i), outcomes.at(i));
        QCOMPARE(c.reconnector.nextAttemptDelay(), ms(gaps.at(i)));
    }
    // Each refusal is logged with its reason; an attempt under way or not listed is no failure.
    QCOMPARE(log.texts(QtWarningMsg).size(), outcomes.count(Refused));
    // Each row holds at least one refusal, so there is a first warning to read.
    QVERIFY(log.texts(QtWarningMsg).constFirst().contains(QLatin1String("reason")));
}

void TestReconnector::whatEndsIt_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<Reconnector::State>("state");

    // Each event ends reconnection and leaves its own state; opening another device ends it as
    // well.
    QTest::newRow("the attempt connects") << "opened" << Reconnector::State::Open;
    QTest::newRow("the user connects") << "opening" << Reconnector::State::Opening;
    QTest::newRow("the user disconnects") << "stop" << Reconnector::State::Idle;
}

void TestReconnector::whatEndsIt()
{
    QFETCH(QString, event);
    QFETCH(Reconnector::State, state);

    Connected c;
    c.reconnector.closed(true);
    // The event arrives while an attempt is running.
    QVERIFY(c.nextAttempt());
    if (event == QLatin1String("opened"))
        c.reconnector.opened();
    else if (event == QLatin1String("opening"))
        c.reconnector.opening(QStringLiteral("dev-2"));
    else
        c.reconnector.stop();

    QCOMPARE(c.reconnector.state(), state);
    QVERIFY(!c.reconnector.isReconnecting());
    QVERIFY(c.reconnector.nextAttemptDelay() < 0ms);
    // A late outcome of the attempt plans nothing.
    c.reconnector.attemptFailed(QStringLiteral("late"), Refused);
    QVERIFY(c.reconnector.nextAttemptDelay() < 0ms);
}

void TestReconnector::givesUp()
{
    WindowDelays delays = shortDelays();
    // A 200 ms limit with gaps of 20 to 70 ms leaves room for several attempts before giving up,
    // hence at least two are expected.
    delays.reconnectGiveUp = 200ms;
    Connected c(delays);
    QSignalSpy gaveUp(&c.reconnector, &Reconnector::gaveUp);
    c.reconnector.closed(true);
    // Every attempt is refused as soon as it is signalled, so attempts keep coming until the
    // give-up time passes.
    QObject::connect(&c.reconnector, &Reconnector::attempt, &c.reconnector,
                     [&c] { c.reconnector.attemptFailed(QStringLiteral("out of range"), Refused); });

    QVERIFY(gaveUp.wait());
    QCOMPARE(c.reconnector.state(), Reconnector::State::Idle);
    QVERIFY(c.reconnector.nextAttemptDelay() < 0ms);
    QVERIFY(c.attempts.count() >= 2);
}

void TestReconnector::eventsBringTheNextAttemptAtOnce_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("device"); // the device listed

    // The adapter row lists no device; the empty string marks it for the check after happen().
    QTest::newRow("the adapter is back") << "adapter" << QString();
    QTest::newRow("the device is listed") << "listed" << Phone;
    // Another device's listing leaves the planned delay untouched.
    QTest::newRow("another device is listed") << "listed" << QStringLiteral("dev-2");
}

void TestReconnector::eventsBringTheNextAttemptAtOnce()
{
    QFETCH(QString, event);
    QFETCH(QString, device);

    WindowDelays delays = shortDelays();
    // A 60 s first delay means only the event can bring an attempt within the test.
    delays.reconnectFirst = 60s;
    Connected c(delays);
    // The adapter goes down before the link is lost.
    c.reconnector.adapterChanged(false);
    c.reconnector.closed(true);
    QCOMPARE(c.reconnector.nextAttemptDelay(), 60s);

    const auto happen = [&] {
        if (event == QLatin1String("adapter"))
            c.reconnector.adapterChanged(true);
        else
            c.reconnector.deviceListed(device);
    };
    happen();
    // Only a listing for another device gets here.
    if (device != QString() && device != Phone) {
        QCOMPARE(c.reconnector.nextAttemptDelay(), 60s);
        return;
    }
    QCOMPARE(c.reconnector.nextAttemptDelay(), 0ms);
    QVERIFY(c.nextAttempt());
    // While an attempt runs, the news waits for its outcome.
    happen();
    // News during an attempt plans nothing; the attempt's outcome decides.
    QVERIFY(c.reconnector.nextAttemptDelay() < 0ms);
    // An attempt that found nothing listed waits for the listing, which brings the next at once.
    c.reconnector.attemptFailed(QStringLiteral("Failed to create AudioPlaybackConnection"), NotListed);
    // NotListed plans the first gap, 20 ms, which the next event cuts to zero.
    QCOMPARE(c.reconnector.nextAttemptDelay(), 20ms);
    happen();
    QCOMPARE(c.reconnector.nextAttemptDelay(), 0ms);
}

void TestReconnector::sleepAndResume_data()
{
    QTest::addColumn<bool>("closedWhileAsleep");
    QTest::addColumn<bool>("adapterDown");
    QTest::addColumn<bool>("reconnecting");
    QTest::addColumn<ms>("firstAttempt");

    QTest::newRow("still open after resume") << false << false << false << ms(-1);
    // Closed while asleep: the first attempt comes reconnectFirst (10 ms) after resume.
    QTest::newRow("closed while asleep") << true << false << true << ms(10);
    // With the adapter still down, no 10 ms attempt is planned; the adapter coming back brings it.
    QTest::newRow("closed, adapter not back yet") << true << true << true << ms(60s);
}

void TestReconnector::sleepAndResume()
{
    QFETCH(bool, closedWhileAsleep);
    QFETCH(bool, adapterDown);
    QFETCH(bool, reconnecting);
    QFETCH(ms, firstAttempt);

    Connected c;
    c.reconnector.sleeping();
    QCOMPARE(c.reconnector.state(), Reconnector::State::Asleep);
    // Asleep, the reconnector follows no device.
    QVERIFY(!c.reconnector.followsDevice()); // nothing to hold sleep off for
    if (closedWhileAsleep)
        c.reconnector.closed(false); // whatever the reason: sleep ended it
    if (adapterDown)
        c.reconnector.adapterChanged(false);
    // Nothing is planned until resume.
    QVERIFY(c.reconnector.nextAttemptDelay() < 0ms);

    c.reconnector.resumed();
    QCOMPARE(c.reconnector.isReconnecting(), reconnecting);
    QVERIFY(c.reconnector.followsDevice());
    QCOMPARE(c.reconnector.nextAttemptDelay(), firstAttempt);
    if (adapterDown) {
        // The adapter returning brings the attempt at once, as eventsBringTheNextAttemptAtOnce
        // shows.
        c.reconnector.adapterChanged(true);
        QVERIFY(c.nextAttempt());
    }
}

// The product's own values: the first attempt within 10 s, then at most a minute apart until
// 30 minutes have passed; after resume the adapter is waited for 15 s at the most.
void TestReconnector::productDelays()
{
    // WindowDelays{} holds the product's values, so this test waits in real time.
    Connected c(WindowDelays{});
    c.reconnector.closed(true);
    QVERIFY(c.reconnector.nextAttemptDelay() <= 10s);
    // The 10 s wait matches the bound on the first delay.
    QVERIFY(c.attempts.wait(10000));
    c.reconnector.attemptFailed(QStringLiteral("br-connection-page-timeout"), Refused);
    QVERIFY(c.reconnector.nextAttemptDelay() <= 60s);

    const WindowDelays product;
    QCOMPARE(product.reconnectGapMax, ms(60s));
    QCOMPARE(product.reconnectGiveUp, ms(30min));
    QCOMPARE(product.adapterWait, ms(15s));
}

QTEST_GUILESS_MAIN(TestReconnector)
#include "tst_reconnector.moc"
