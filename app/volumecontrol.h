#pragma once

#include <QObject>

#include <chrono>
#include <functional>
#include <optional>

class QTimer;

// The phone's volume between the user's controls and the phone, as a good mixer keeps it:
// - one write at a time, spaced by a gap, the newest wish waiting for both, so neither the
//   phone nor a BlueZ that does not answer is ever flooded;
// - while the user drags, or a write is under way, the phone's own reports do not move the
//   controls; a drag ends with the handle's place asked for if the phone has another level;
// - once settled, the controls show the phone's level again (at once after a refusal).
// Levels are the phone's, 0 to PhoneVolume::Full; the controls work in percent.
class VolumeControl final : public QObject
{
    Q_OBJECT

public:
    // Asks the phone for a level; done runs once, on this object's thread, with whether it was taken.
    using Writer = std::function<void(int level, std::function<void(bool taken)> done)>;

    // How long a write may go unanswered by the writer before the next one goes anyway.
    static constexpr std::chrono::milliseconds WriteTimeout{5000};

    VolumeControl(Writer writer, std::chrono::milliseconds writeGap, QObject *parent = nullptr);

    // What the phone reports; none: there is nothing to control (no stream, or no absolute volume).
    void setPhoneLevel(std::optional<int> level);
    bool isAvailable() const { return phone.has_value(); }
    // The level the controls show, in percent (0 while unavailable).
    int percent() const;

    // The user's wish, from a control (ignored while unavailable).
    void setPercent(int percent);
    // By this many percent from what the controls show (the wheel over the tray icon).
    void stepBy(int percent);
    // A control's handle is held by the mouse.
    void setDragging(bool dragging);

Q_SIGNALS:
    // The availability or the level shown changed.
    void changed();

private:
    void request(int level);
    void writeWanted();
    void written(quint64 write, bool taken);
    // With nothing held any more: back to the phone's level when it spoke since the last write.
    void settle();
    bool held() const;
    void show(int level);

    Writer writer;
    QTimer *gap;
    // Runs while a write is under way.
    QTimer *unanswered;
    std::optional<int> phone;
    int shown = 0;
    std::optional<int> wanted;
    bool inFlight = false;
    // The write under way, by number: answers to earlier ones (and to an earlier stream's) are not its.
    quint64 writeGeneration = 0;
    bool dragging = false;
    // The level of the last write sent, while one is under way.
    int lastSent = 0;
    bool heardSinceWrite = false;
    bool refused = false;
    // The user moved a handle during the current drag (a click on the handle asks for nothing).
    bool movedInDrag = false;

    Q_DISABLE_COPY_MOVE(VolumeControl)
};
