#include "app/volumecontrol.h"

#include "sink/phoneplayer.h"

#include <QPointer>
#include <QTimer>

VolumeControl::VolumeControl(Writer writer, std::chrono::milliseconds writeGap, QObject *parent)
    : QObject(parent), writer(std::move(writer)), gap(new QTimer(this))
{
    gap->setSingleShot(true);
    gap->setInterval(writeGap);
    connect(gap, &QTimer::timeout, this, &VolumeControl::writeWanted);
}

void VolumeControl::setPhoneLevel(std::optional<int> level)
{
    if (!level) {
        if (!phone)
            return;
        // Whatever was under way was for a stream that is gone.
        phone.reset();
        ++generation;
        wanted.reset();
        inFlight = 0;
        gap->stop();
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
    const bool onItsWay = wanted || (inFlight > 0 && lastSent == shown);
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
    if (!wanted)
        return;
    const int level = *wanted;
    wanted.reset();
    if (inFlight == 0 && phone == level) {
        settle();
        return;
    }
    ++inFlight;
    lastSent = level;
    heardSinceWrite = false;
    // The next write waits for the gap; wishes meanwhile only replace each other.
    gap->start();
    writer(level, [self = QPointer<VolumeControl>(this), generation = generation](bool taken) {
        if (self)
            self->written(generation, taken);
    });
}

void VolumeControl::written(quint64 generation, bool taken)
{
    if (generation != this->generation)
        return;
    --inFlight;
    if (!taken)
        refused = true;
    settle();
}

bool VolumeControl::held() const
{
    return dragging || inFlight > 0 || wanted.has_value();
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
