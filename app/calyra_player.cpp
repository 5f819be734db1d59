// The connected phone's own player and stream: what is playing, the glyph of the play/pause
// button, and the stream's codec and state in the status label's and the info button's tooltips.
// Everything here reads what the engine last reported; nothing waits on the phone.
#include "app/calyra.h"
#include "ui_calyra.h"

#include "app/applog.h"
#include "app/phoneconnection.h"
#include "app/playthrough.h"
#include "app/shownname.h"
#include "app/volumecontrol.h"
#include "sink/bluetootha2dpsink.h"
#include "sink/phoneplayer.h"
#include "sink/streamcodec.h"
#include "update/updatenotificationbar.h"
#include "widgets/animatedbutton.h"
#include "widgets/noticebar.h"

#include <QDebug>
#include <QFontMetrics>
#include <QSystemTrayIcon>
#include <QTimer>

#include <chrono>

namespace {

// "Title — Artist", either left out when the phone did not say; one line whatever the phone
// sent, and neither field can reorder the other or run on for pages.
QString nowPlayingText(const PhoneTrack &track)
{
    QStringList parts;
    for (const QString &part : {shownTrackField(track.title), shownTrackField(track.artist)}) {
        if (!part.isEmpty())
            parts << part;
    }
    return parts.join(QStringLiteral(" — "));
}

QString streamStateText(const QString &state, bool pendingTooLong)
{
    if (state == StreamState::Idle)
        return Calyra::tr("Connected, idle: the phone is not sending audio");
    if (state == StreamState::Active)
        return Calyra::tr("Audio flowing");
    if (state == StreamState::Pending) {
        return pendingTooLong
            ? Calyra::tr("Waiting for the sound server: the phone is sending audio but no sound server takes it. "
                         "Check that PipeWire or PulseAudio with Bluetooth support is running.")
            : Calyra::tr("Starting the audio stream");
    }
    return {};
}

// The stream in words, one fact a line; empty without a stream.
QString streamDetails(const PhonePlayerState &phone, bool pendingTooLong)
{
    if (!phone.hasStream)
        return {};
    //: How the phone's audio is coded, e.g. "Codec: SBC · 44.1 kHz".
    QStringList lines{Calyra::tr("Codec: %1").arg(streamCodecText(phone.codec, phone.configuration))};
    const QString state = streamStateText(phone.streamState, pendingTooLong);
    if (!state.isEmpty())
        //: %1 is the state of the phone's audio stream, e.g. "Audio flowing".
        lines << Calyra::tr("Stream: %1").arg(state);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

void Calyra::onPhonePlayerChanged()
{
    // A phone's player may report thousands of changes a second: the window takes where they
    // stand about once a frame, so a flood never keeps it from its other events.
    if (!phonePlayerTimer->isActive())
        phonePlayerTimer->start();
}

void Calyra::takePhonePlayer()
{
    if (!sink)
        return;
    const PhonePlayerState phone = sink->phonePlayer();

    if (phone.streamState != StreamState::Pending) {
        streamPendingTimer->stop();
        streamPendingTooLong = false;
    } else if (!streamPendingTimer->isActive() && !streamPendingTooLong) {
        streamPendingTimer->start();
    }

    // With the phone's player the glyph shows what the phone does, whoever made it do so.
    if (phone.hasPlayer)
        ui->playPause->fadeTo(phone.status == PhoneStatus::Playing);

    showPhonePlayer();
}

void Calyra::onStreamPendingTooLong()
{
    streamPendingTooLong = true;
    qCWarning(lcApp) << "Audio stream still pending after"
               << std::chrono::duration<double>(services.delays.streamPending).count()
               << "s: no sound server takes the audio";
    showPhonePlayer();
}

void Calyra::showPhonePlayer()
{
    const PhonePlayerState phone = sink ? sink->phonePlayer() : PhonePlayerState();
    const bool connected = connectionState() == ConnectionState::Connected;

    const QString line = connected ? nowPlayingText(phone.track) : QString();
    // Why the phone is silent, when it is, takes the line's place: it matters more than the title.
    if (playThrough)
        playThrough->setPhone(connectedPhoneAddress(), phone);
    const QString silence = playThrough ? playThrough->silenceText() : QString();
    QString shownLine = silence.isEmpty() ? line : silence;
    // The launch's phone not in reach yet: the line says who is awaited.
    if (connectionState() == ConnectionState::Waiting)
        shownLine = tr("Waiting for %1 to come into reach...").arg(shownDeviceName(phoneConnection->wantedDeviceName()));
    QLabel *label = ui->nowPlaying;
    // The update bar or a notice takes the line's place while it shows; the tray's tooltip keeps the line.
    const bool barShown = (updateNotificationBar && !updateNotificationBar->isHidden())
        || (noticeBar && !noticeBar->isHidden());
    const bool shown = !shownLine.isEmpty() && !barShown;
    if (line != nowPlayingLine || label->accessibleName() != shownLine || label->isHidden() == shown) {
        nowPlayingLine = line;
        label->setText(QFontMetrics(label->font()).elidedText(shownLine, Qt::ElideRight, label->contentsRect().width()));
        // A screen reader and the tooltip get the whole line; Qt reads a tooltip as markup only
        // when its first line looks like it, and that line is ours.
        label->setAccessibleName(shownLine);
        QString toolTip = line.isEmpty() ? QString() : tr("Now playing:") + QLatin1Char('\n') + line;
        if (!silence.isEmpty())
            toolTip = toolTip.isEmpty() ? silence : silence + QStringLiteral("\n\n") + toolTip;
        label->setToolTip(toolTip);
        label->setVisible(shown);
        applyTrayToolTip();
    }

    // The phone's volume is there to set only while its stream is connected.
    if (volumeControl) {
        volumeControl->setPhoneLevel(connected && phone.hasStream ? phone.volume : std::nullopt);
        showVolume();
    }

    // Set only when they change: each change is an event to the widget and its tooltip.
    const QString details = streamDetails(phone, streamPendingTooLong);
    if (ui->dcLabel->toolTip() != details)
        ui->dcLabel->setToolTip(details);
    const QString infoTip = details.isEmpty() ? infoFilterTip : infoFilterTip + QStringLiteral("\n\n") + details;
    if (ui->info->toolTip() != infoTip)
        ui->info->setToolTip(infoTip);
}

void Calyra::setInfoFilterTip(const QString &text)
{
    infoFilterTip = text;
    showPhonePlayer();
}

void Calyra::applyTrayToolTip()
{
    if (!trayIcon)
        return;
    // The phone's title only ever follows the fixed first line.
    const QString status = trayStatusText();
    QString toolTip = nowPlayingLine.isEmpty() ? status : status + QLatin1Char('\n') + nowPlayingLine;
    const QString silence = playThrough ? playThrough->silenceText() : QString();
    if (!silence.isEmpty())
        toolTip += QLatin1Char('\n') + silence;
    // Set only when it changes: the tray passes each change on to the desktop.
    if (trayIcon->toolTip() != toolTip)
        trayIcon->setToolTip(toolTip);
}
