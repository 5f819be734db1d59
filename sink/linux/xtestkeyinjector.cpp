// The only file that sees X11's headers: their macros (None, Bool, Status, ...) break Qt's.
#include "sink/linux/linuxkeyinjector.h"
#include "sink/linux/xtestdisplay.h"

#include <QLibrary>

#include <cerrno>

#include <X11/XF86keysym.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

// Xlib and XTest, loaded at the first key stroke instead of at start-up: the window does not
// need them to show itself, and most strokes never come.
struct XTestLibrary
{
    // Each pointer takes its type from the Xlib or XTest declaration, so a resolved symbol is
    // called with its real signature.
    decltype(&::XOpenDisplay) openDisplay = nullptr;
    decltype(&::XCloseDisplay) closeDisplay = nullptr;
    decltype(&::XFlush) flush = nullptr;
    decltype(&::XKeysymToKeycode) keysymToKeycode = nullptr;
    decltype(&::XTestQueryExtension) queryExtension = nullptr;
    decltype(&::XTestFakeKeyEvent) fakeKeyEvent = nullptr;

    // Null when a library or one of the functions is missing; loaded once per process.
    static const XTestLibrary *load()
    {
        // The lambda runs once per process; a failed load is kept as null, so later strokes do not
        // try the libraries again.
        static const XTestLibrary *const library = [] {
            // Never unloaded: the functions stay valid for the life of the process.
            QLibrary x11(QStringLiteral("X11"), 6);
            QLibrary xtst(QStringLiteral("Xtst"), 6);
            // Static, so the pointer returned from the lambda stays valid after the lambda
            // returns.
            static XTestLibrary functions;
            // The && chain stops at the first missing function; any already resolved stay set but
            // are hidden behind the null result.
            const bool complete = resolve(x11, "XOpenDisplay", functions.openDisplay)
                && resolve(x11, "XCloseDisplay", functions.closeDisplay)
                && resolve(x11, "XFlush", functions.flush)
                && resolve(x11, "XKeysymToKeycode", functions.keysymToKeycode)
                && resolve(xtst, "XTestQueryExtension", functions.queryExtension)
                && resolve(xtst, "XTestFakeKeyEvent", functions.fakeKeyEvent);
            return complete ? &functions : nullptr;
        }();
        return library;
    }

private:
    template <typename Function>
    static bool resolve(QLibrary &library, const char *name, Function &function)
    {
        // QLibrary loads the library on the first resolve, so nothing is loaded until a stroke
        // needs it.
        function = reinterpret_cast<Function>(library.resolve(name));
        return function != nullptr;
    }
};

class XTestKeyInjector final : public MediaKeyInjector
{
public:
    // x refers to the static table from load(), which lives as long as the process.
    XTestKeyInjector(const XTestLibrary &x, Display *display, bool ownsDisplay)
        : x(x), display(display), ownsDisplay(ownsDisplay)
    {
    }
    ~XTestKeyInjector() override
    {
        // A display lent by Qt is left open, since Qt still uses it.
        if (ownsDisplay)
            x.closeDisplay(display);
    }

    int injectKeyStroke(quint16 virtualKey) override
    {
        KeySym keysym = 0;
        switch (virtualKey) {
        case VirtualKey::MediaPlayPause: keysym = XF86XK_AudioPlay; break;
        case VirtualKey::MediaNextTrack: keysym = XF86XK_AudioNext; break;
        case VirtualKey::MediaPrevTrack: keysym = XF86XK_AudioPrev; break;
        default: lastErrorCode = EINVAL; return 0;
        }
        const KeyCode keycode = x.keysymToKeycode(display, keysym);
        if (keycode == 0) {
            lastErrorCode = ENOKEY; // the keyboard map has no such key
            return 0;
        }
        int injected = 0;
        // A press (True) and then a release (False); CurrentTime sends each without delay, and
        // each call that succeeds counts one record.
        if (x.fakeKeyEvent(display, keycode, True, CurrentTime))
            ++injected;
        if (x.fakeKeyEvent(display, keycode, False, CurrentTime))
            ++injected;
        // Sends the queued requests to the server now, instead of waiting for a later Xlib call.
        x.flush(display);
        if (injected != 2)
            lastErrorCode = EIO;
        return injected;
    }

    quint32 lastError() const override { return lastErrorCode; }

private:
    const XTestLibrary &x;
    Display *display;
    bool ownsDisplay;
    quint32 lastErrorCode = 0;
};

} // namespace

std::unique_ptr<MediaKeyInjector> createXTestKeyInjectorOn(Display *display, bool ownsDisplay, int *error)
{
    const XTestLibrary *x = XTestLibrary::load();
    if (!x) {
        *error = ELIBACC;
        return nullptr;
    }
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    // A false answer means the server lacks XTest; an owned display is closed here because no
    // injector will take it over.
    if (!x->queryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        if (ownsDisplay)
            x->closeDisplay(display);
        *error = ENOTSUP;
        return nullptr;
    }
    return std::make_unique<XTestKeyInjector>(*x, display, ownsDisplay);
}

std::unique_ptr<MediaKeyInjector> createXTestKeyInjector(const QByteArray &displayName, int *error)
{
    const XTestLibrary *x = XTestLibrary::load();
    if (!x) {
        *error = ELIBACC;
        return nullptr;
    }
    // An empty name passes null, so Xlib falls back to $DISPLAY.
    Display *display = x->openDisplay(displayName.isEmpty() ? nullptr : displayName.constData());
    if (!display) {
        *error = ECONNREFUSED;
        return nullptr;
    }
    // Passing true hands the display over, so it is closed either by the injector or on a failed
    // XTest check.
    return createXTestKeyInjectorOn(display, true, error);
}
