#include "app/volumecontrol.h"

#include "sink/phoneplayer.h"

#include <QPointer>
#include <QTimer>

VolumeControl::VolumeControl(Writer writer, std::chrono::milliseconds writeGap, QObject *parent)
    : QObject(parent), writer(std::move(writer)), gap(new QTimer(this)), unanswered(new QTimer(this))
{
    gap->setSingleShot(true);
    gap->setInterval(writeGap);
    connect(gap, &QTimer::timeout, this, &VolumeControl::writeWanted);
    unanswered->setSingleShot(true);
    unanswered->setInterval(WriteTimeout);
    // The writer's own answer normally comes first (BlueZ's write times out sooner); this one
    // keeps the controls from waiting for good on an answer that was lost.
    connect(unanswered, &QTimer::timeout, this, [this] { written(writeGeneration, false); });
}

void VolumeControl::setPhoneLevel(std::optional<int> level)
{
    if (!level) {
        if (!phone)
            return;
        // Whatever was under way was for a stream that is gone.
        phone.reset();
        wanted.reset();
        inFlight = false;
        gap->stop();
        unanswered->stop();
        heardSinceWrite = refused = false;
        shown = 0;
        Q_EMIT changed();
        return;
    }
    const int reported = qBound(0, *level, PhoneVolume::Full);
    const bool appeared = !phone;
    phone = reported;
    if (appeared) {
        shown = reported;
        Q_EMIT changed();
    } else if (held()) {
        heardSinceWrite = true;
    } else {
        show(reported);
    }
}

int VolumeControl::percent() const
{
    return PhoneVolume::percentOf(shown);
}

void VolumeControl::setPercent(int percent)
{
    if (!phone)
        return;
    if (dragging)
        movedInDrag = true;
    request(PhoneVolume::levelOf(qBound(0, percent, 100)));
}

void VolumeControl::stepBy(int percent)
{
    setPercent(this->percent() + percent);
}

void VolumeControl::setDragging(bool dragging)
{
    if (dragging == this->dragging)
        return;
    this->dragging = dragging;
    if (dragging) {
        movedInDrag = false;
        return;
    }
    // The handle's place wins over what the phone said meanwhile, unless it is already on its way.
    const bool onItsWay = wanted || (inFlight && lastSent == shown);
    if (phone && movedInDrag && !onItsWay && shown != *phone)
        request(shown);
    else
        settle();
}

void VolumeControl::request(int level)
{
    show(level);
    wanted = level;
    if (!gap->isActive())
        writeWanted();
}

void VolumeControl::writeWanted()
{
    // One write at a time: an unanswered phone (or BlueZ) never gathers a queue of them. The
    // newest wish goes when the write under way is answered or its time is up.
    if (!wanted || inFlight)
        return;
    const int level = *wanted;
    wanted.reset();
    if (phone == level) {
        settle();
        return;
    }
    inFlight = true;
    lastSent = level;
    heardSinceWrite = false;
    // The next write also waits for the gap; wishes meanwhile only replace each other.
    gap->start();
    unanswered->start();
    writer(level, [self = QPointer<VolumeControl>(this), generation = ++writeGeneration](bool taken) {
        if (self)
            self->written(generation, taken);
    });
}

void VolumeControl::written(quint64 write, bool taken)
{
    // Only the write under way counts: a late answer to one that timed out changes nothing here
    // (the phone's level then arrives as its own report).
    if (!inFlight || write != writeGeneration)
        return;
    inFlight = false;
    unanswered->stop();
    if (!taken)
        refused = true;
    if (wanted && !gap->isActive())
        writeWanted();
    settle();
}

bool VolumeControl::held() const
{
    return dragging || inFlight || wanted.has_value();
}

void VolumeControl::settle()
{
    if (!phone || held())
        return;
    if (refused || heardSinceWrite)
        show(*phone);
    refused = heardSinceWrite = false;
}

void VolumeControl::show(int level)
{
    if (level == shown)
        return;
    shown = level;
    Q_EMIT changed();
}
