// closewindow TITLE-PREFIX TIMEOUT-SECONDS [SETTLE-MILLISECONDS]
// Waits until a viewable top-level window whose title starts with TITLE-PREFIX exists on
// $DISPLAY, lets the application run SETTLE-MILLISECONDS more, then asks the window to close the way a window manager's close button does (a
// WM_DELETE_WINDOW message), so the application runs its own exit path. Needs no window
// manager, which Xvfb does not have. Exit status 0 when the request was sent, 1 otherwise.
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

std::string windowTitle(Display *display, Window window)
{
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &count,
                           &remaining, &data) == Success && data) {
        title.assign(reinterpret_cast<const char *>(data), count);
        XFree(data);
    }
    if (title.empty()) {
        char *name = nullptr;
        if (XFetchName(display, window, &name) && name) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

Window findWindow(Display *display, const std::string &prefix)
{
    Window root = DefaultRootWindow(display);
    Window parent = None;
    Window *children = nullptr;
    unsigned int count = 0;
    Window found = None;
    if (!XQueryTree(display, root, &root, &parent, &children, &count))
        return None;
    for (unsigned int i = 0; i < count && found == None; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        if (windowTitle(display, children[i]).compare(0, prefix.size(), prefix) == 0)
            found = children[i];
    }
    if (children)
        XFree(children);
    return found;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s TITLE-PREFIX TIMEOUT-SECONDS [SETTLE-MILLISECONDS]\n", argv[0]);
        return 2;
    }
    const std::string prefix = argv[1];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[2]));

    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "closewindow: cannot open display\n");
        return 1;
    }

    Window window = None;
    while ((window = findWindow(display, prefix)) == None) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "closewindow: no window titled \"%s...\" appeared\n", prefix.c_str());
            XCloseDisplay(display);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (argc == 4)
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[3])));

    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    std::printf("closewindow: asked \"%s\" to close\n", windowTitle(display, window).c_str());
    XCloseDisplay(display);
    return 0;
}
