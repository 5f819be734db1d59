#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// A player as the desktop's media controls show it. Texts arrive made safe to show; the
// backend still makes sure its bus only ever carries valid text.
struct MediaPlayerInfo
{
    enum class Status { Stopped, Paused, Playing };

    Status status = Status::Stopped;
    // A number for each track this process has shown, never reused, so the desktop tells a new
    // track from an edit of the old one; 0: there is no track.
    quint64 track = 0;
    QString title;
    QStringList artists;
    QString album;
    // 0: unknown.
    qint64 lengthUs = 0;
    // 0 silent to 1 full.
    double volume = 1.0;

    friend bool operator==(const MediaPlayerInfo &a, const MediaPlayerInfo &b)
    {
        return a.status == b.status && a.track == b.track && a.title == b.title && a.artists == b.artists
            && a.album == b.album && a.lengthUs == b.lengthUs && a.volume == b.volume;
    }
    friend bool operator!=(const MediaPlayerInfo &a, const MediaPlayerInfo &b) { return !(a == b); }
};

// What the desktop asks of a player it shows.
enum class MediaCommand { PlayPause, Play, Pause, Stop, Next, Previous };

// The desktop's own media controls (its panel's and lock screen's player, its media keys): one
// player shown there while there is something to control, and the desktop's requests for it.
// Nothing here waits on the desktop.
class DesktopMediaControls : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Shows the player, or brings what is shown up to date.
    virtual void show(const MediaPlayerInfo &player) = 0;
    // Takes the player away: the desktop hides it and sends it nothing more.
    virtual void withdraw() = 0;

Q_SIGNALS:
    void commandRequested(MediaCommand command);
    // 0 silent to 1 full, as the desktop asked (not yet checked).
    void volumeRequested(double volume);
    // The desktop asks for the application's window.
    void raiseRequested();
};

// The backend this build ships with (defined by the platform folder the build compiles).
DesktopMediaControls *createDefaultDesktopMediaControls(QObject *parent);
