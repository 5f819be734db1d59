#pragma once

#include "app/desktopmediacontrols.h"

#include <QDBusConnection>

#include <optional>

class QDBusMessage;

namespace Mpris {
// The well-known name a desktop looks for; a second one on the bus appends ".instance<pid>".
inline constexpr char ServiceName[] = "org.mpris.MediaPlayer2.calyra";
inline constexpr char ObjectPath[] = "/org/mpris/MediaPlayer2";
inline constexpr char RootInterface[] = "org.mpris.MediaPlayer2";
inline constexpr char PlayerInterface[] = "org.mpris.MediaPlayer2.Player";
} // namespace Mpris

// The desktop's media controls over MPRIS 2 on the session bus: while a player is shown the
// bus name is held and the object exported, every change is announced with PropertiesChanged;
// withdrawn, the name is let go. Every call to the bus is made without waiting.
class MprisMediaControls final : public DesktopMediaControls
{
    Q_OBJECT

public:
    // Without a bus: the session bus, reached when a player is first shown.
    explicit MprisMediaControls(QObject *parent = nullptr, std::optional<QDBusConnection> bus = std::nullopt);
    ~MprisMediaControls() override;

    void show(const MediaPlayerInfo &player) override;
    void withdraw() override;

    // What the exported object reads.
    const MediaPlayerInfo &player() const { return shown; }

private:
    void requestName(const QString &name);
    void announce(const MediaPlayerInfo &before);

    std::optional<QDBusConnection> bus;
    QObject *exported = nullptr;
    MediaPlayerInfo shown;
    bool showing = false;
    // The name held or asked for; empty when none.
    QString name;
    // Answers to requests made before the last show or withdrawal are stale.
    quint64 generation = 0;
    bool unreachableTold = false;

    Q_DISABLE_COPY_MOVE(MprisMediaControls)
};
