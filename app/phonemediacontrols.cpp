#include "app/phonemediacontrols.h"

#include "app/applog.h"
#include "app/shownname.h"
#include "app/volumecontrol.h"
#include "sink/bluetootha2dpsink.h"

#include <QTimer>

#include <cmath>

namespace {

MediaPlayerInfo::Status shownStatus(const PhonePlayerState &phone)
{
    if (phoneIsPlaying(phone))
        return MediaPlayerInfo::Status::Playing;
    // Seeking stands between two states of a paused or playing player; a press plays it.
    if (phone.status == QLatin1String("paused") || phone.status.endsWith(QLatin1String("-seek")))
        return MediaPlayerInfo::Status::Paused;
    return MediaPlayerInfo::Status::Stopped;
}

PhoneCommand phoneCommand(MediaCommand command, const PhonePlayerState &phone)
{
    switch (command) {
    case MediaCommand::PlayPause:
        // The phone's player has no toggle.
        return phoneIsPlaying(phone) ? PhoneCommand::Pause : PhoneCommand::Play;
    case MediaCommand::Play:
        return PhoneCommand::Play;
    case MediaCommand::Pause:
        return PhoneCommand::Pause;
    case MediaCommand::Stop:
        return PhoneCommand::Stop;
    case MediaCommand::Next:
        return PhoneCommand::Next;
    case MediaCommand::Previous:
        return PhoneCommand::Previous;
    }
    return PhoneCommand::Play;
}

} // namespace

PhoneMediaControls::PhoneMediaControls(BluetoothA2DPSink *sink, VolumeControl *volume, DesktopMediaControls *controls,
                                       std::chrono::milliseconds reportGap, QObject *parent)
    : QObject(parent), sink(sink), volume(volume), controls(controls), reports(new QTimer(this))
{
    controls->setParent(this);
    // A phone may report thousands of changes a second: the desktop hears where they stand,
    // at most once a gap.
    reports->setSingleShot(true);
    reports->setInterval(reportGap);
    connect(reports, &QTimer::timeout, this, &PhoneMediaControls::take);
    const auto schedule = [this] {
        if (!reports->isActive())
            reports->start();
    };
    connect(sink, &BluetoothA2DPSink::phonePlayerChanged, this, schedule);
    connect(sink, &QObject::destroyed, this, schedule);
    if (volume)
        connect(volume, &VolumeControl::changed, this, schedule);
    connect(controls, &DesktopMediaControls::commandRequested, this, &PhoneMediaControls::request);
    connect(controls, &DesktopMediaControls::volumeRequested, this, &PhoneMediaControls::requestVolume);
    take();
}

void PhoneMediaControls::take()
{
    const PhonePlayerState phone = sink ? sink->phonePlayer() : PhonePlayerState();
    if (!phone.hasPlayer) {
        if (shown) {
            shown = false;
            ++generation;
            waiting.reset();
            commandInFlight = false;
            controls->withdraw();
            qCDebug(lcApp) << "The phone's player left the desktop's media controls";
        }
        return;
    }

    if (phone.track != track || !shown) {
        track = phone.track;
        trackNumber = track == PhoneTrack() ? 0 : ++tracksSeen;
    }
    MediaPlayerInfo info;
    info.status = shownStatus(phone);
    info.track = trackNumber;
    info.title = shownTrackField(track.title);
    const QString artist = shownTrackField(track.artist);
    if (!artist.isEmpty())
        info.artists << artist;
    info.album = shownTrackField(track.album);
    info.lengthUs = qint64(track.durationMs) * 1000;
    // Without a level to set the phone's stream plays as the phone sends it.
    info.volume = volume && volume->isAvailable() ? volume->percent() / 100.0 : 1.0;
    if (!shown) {
        shown = true;
        qCDebug(lcApp) << "The phone's player is in the desktop's media controls";
    }
    controls->show(info);
}

void PhoneMediaControls::request(MediaCommand command)
{
    // The player is going: there is nothing left to control, and never a key instead.
    if (!shown || !sink || !sink->phonePlayer().hasPlayer)
        return;
    waiting = command;
    if (!commandInFlight)
        sendWaiting();
}

void PhoneMediaControls::sendWaiting()
{
    if (!waiting || !sink)
        return;
    const PhoneCommand command = phoneCommand(*waiting, sink->phonePlayer());
    waiting.reset();
    commandInFlight = true;
    sink->sendPhoneCommand(command, [self = QPointer<PhoneMediaControls>(this), generation = generation](bool) {
        if (!self || generation != self->generation)
            return;
        self->commandInFlight = false;
        self->sendWaiting();
    });
}

void PhoneMediaControls::requestVolume(double wanted)
{
    if (!shown || !volume || !std::isfinite(wanted))
        return;
    // Through the window's own path: its bounds, its gap between writes, its sliders following.
    volume->setPercent(int(std::lround(qBound(0.0, wanted, 1.0) * 100)));
}
