/*
 * Opens its own Xlib connection to the named display and grabs one key on the root window under
 * any modifier. It then reads key presses and releases from that connection until enough arrive or
 * time runs out. open must succeed before grab or read, since both use the display it stores, and
 * the destructor closes it.
 */
#include "xkeygrabber.h"

#include <QDeadlineTimer>

#include <poll.h>

#include <X11/Xlib.h>

struct XKeyGrabber::Private
{
    Display *display = nullptr;
};

XKeyGrabber::XKeyGrabber() : d(std::make_unique<Private>()) {}

XKeyGrabber::~XKeyGrabber()
{
    if (d->display)
        XCloseDisplay(d->display);
}

bool XKeyGrabber::open(const QByteArray &displayName)
{
    d->display = XOpenDisplay(displayName.constData());
    return d->display != nullptr;
}

bool XKeyGrabber::grab(unsigned long keysym)
{
    const KeyCode keycode = XKeysymToKeycode(d->display, keysym);
    if (keycode == 0)
        return false;
    XGrabKey(d->display, keycode, AnyModifier, DefaultRootWindow(d->display), True, GrabModeAsync, GrabModeAsync);
    XSync(d->display, False);
    return true;
}

QList<XKeyGrabber::Event> XKeyGrabber::read(int count, int timeoutMs)
{
    QList<Event> events;
    const QDeadlineTimer deadline(timeoutMs);
    while (events.size() < count && !deadline.hasExpired()) {
        if (XPending(d->display) == 0) {
            pollfd descriptor{ConnectionNumber(d->display), POLLIN, 0};
            // With nothing queued, the loop sleeps on the connection's socket for the time left,
            // at least 1 ms, so it neither spins nor oversleeps the deadline.
            poll(&descriptor, 1, int(qMax<qint64>(1, deadline.remainingTime())));
            continue;
        }
        XEvent event;
        XNextEvent(d->display, &event);
        if (event.type == KeyPress || event.type == KeyRelease)
            events.append({event.type == KeyPress, XLookupKeysym(&event.xkey, 0)});
    }
    return events;
}
