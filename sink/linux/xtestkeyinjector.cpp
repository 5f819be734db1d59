// The only file that sees X11's headers: their macros (None, Bool, Status, ...) break Qt's.
#include "sink/linux/linuxkeyinjector.h"
#include "sink/linux/xtestdisplay.h"

#include <cerrno>

#include <X11/XF86keysym.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

class XTestKeyInjector final : public MediaKeyInjector
{
public:
    XTestKeyInjector(Display *display, bool ownsDisplay) : m_display(display), m_ownsDisplay(ownsDisplay) {}
    ~XTestKeyInjector() override
    {
        if (m_ownsDisplay)
            XCloseDisplay(m_display);
    }

    int injectKeyStroke(quint16 virtualKey) override
    {
        KeySym keysym = 0;
        switch (virtualKey) {
        case 0xB3: keysym = XF86XK_AudioPlay; break;
        case 0xB0: keysym = XF86XK_AudioNext; break;
        case 0xB1: keysym = XF86XK_AudioPrev; break;
        default: m_lastError = EINVAL; return 0;
        }
        const KeyCode keycode = XKeysymToKeycode(m_display, keysym);
        if (keycode == 0) {
            m_lastError = ENOKEY; // the keyboard map has no such key
            return 0;
        }
        int injected = 0;
        if (XTestFakeKeyEvent(m_display, keycode, True, CurrentTime))
            ++injected;
        if (XTestFakeKeyEvent(m_display, keycode, False, CurrentTime))
            ++injected;
        XFlush(m_display);
        if (injected != 2)
            m_lastError = EIO;
        return injected;
    }

    quint32 lastError() const override { return m_lastError; }

private:
    Display *m_display;
    bool m_ownsDisplay;
    quint32 m_lastError = 0;
};

} // namespace

std::unique_ptr<MediaKeyInjector> createXTestKeyInjectorOn(Display *display, bool ownsDisplay, int *error)
{
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        if (ownsDisplay)
            XCloseDisplay(display);
        *error = ENOTSUP;
        return nullptr;
    }
    return std::make_unique<XTestKeyInjector>(display, ownsDisplay);
}

std::unique_ptr<MediaKeyInjector> createXTestKeyInjector(const QByteArray &displayName, int *error)
{
    Display *display = XOpenDisplay(displayName.isEmpty() ? nullptr : displayName.constData());
    if (!display) {
        *error = ECONNREFUSED;
        return nullptr;
    }
    return createXTestKeyInjectorOn(display, true, error);
}
