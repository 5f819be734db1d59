/*
 * Times a 10 ms timer's ticks during a wait: the first gap runs from the clock's start, and the
 * longest gap is compared with maxGap.
 */
#include "support/eventloop.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

bool eventLoopKeepsTurning(std::chrono::milliseconds span, std::chrono::milliseconds maxGap)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longestGap = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &tick, [&] {
        longestGap = qMax(longestGap, clock.elapsed() - last);
        last = clock.elapsed();
    });
    tick.start(10);
    QTest::qWait(int(span.count()));
    // last stays 0 when the timer never fired, which counts as a stalled loop however short the
    // gaps.
    return last > 0 && longestGap < maxGap.count();
}
