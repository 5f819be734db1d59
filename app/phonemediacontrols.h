#pragma once

#include "app/desktopmediacontrols.h"
#include "sink/phoneplayer.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <optional>

class BluetoothA2DPSink;
class QTimer;
class VolumeControl;

// The phone's own player in the desktop's media controls. It is shown exactly while the engine
// reports one, so the desktop's media keys reach the phone through it while the window's buttons
// also go to the phone, and never both: the buttons send keys only when there is no player.
// - The track's texts are made safe as the window's now-playing line makes them.
// - The desktop's commands go to the phone's player, never as keys; one at a time, the newest
//   of those asked meanwhile waiting for it, so a held key never floods the phone.
// - The volume is the window's own (VolumeControl): the same level, the same bounds and gaps.
class PhoneMediaControls final : public QObject
{
    Q_OBJECT

public:
    // Takes controls as its child; reportGap: the least time between two updates of the desktop.
    PhoneMediaControls(BluetoothA2DPSink *sink, VolumeControl *volume, DesktopMediaControls *controls,
                       std::chrono::milliseconds reportGap, QObject *parent = nullptr);

private:
    void take();
    void request(MediaCommand command);
    void sendWaiting();
    void requestVolume(double volume);

    QPointer<BluetoothA2DPSink> sink;
    QPointer<VolumeControl> volume;
    DesktopMediaControls *controls;
    QTimer *reports;
    bool shown = false;
    // The phone's track last taken and the number it is shown with.
    PhoneTrack track;
    quint64 trackNumber = 0;
    quint64 tracksSeen = 0;
    std::optional<MediaCommand> waiting;
    bool commandInFlight = false;
    // Answers to commands sent for a player that has gone since are not waited for.
    quint64 generation = 0;

    Q_DISABLE_COPY_MOVE(PhoneMediaControls)
};
