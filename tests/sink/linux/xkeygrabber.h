#pragma once

#include <QByteArray>
#include <QList>

#include <memory>

// An X client that grabs keys on the root window and reads what reaches it, as a media
// player's key handler would. Kept apart so X11's macros never meet Qt's headers.
class XKeyGrabber
{
public:
    struct Event
    {
        bool pressed;
        unsigned long keysym;
        bool operator==(const Event &other) const { return pressed == other.pressed && keysym == other.keysym; }
    };

    XKeyGrabber();
    ~XKeyGrabber();

    bool open(const QByteArray &displayName);
    // Grabs the key that carries the keysym; false when the keyboard map has none.
    bool grab(unsigned long keysym);
    // Waits up to timeoutMs for count key events.
    QList<Event> read(int count, int timeoutMs);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
