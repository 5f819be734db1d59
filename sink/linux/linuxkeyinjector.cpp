#include "sink/linux/linuxkeyinjector.h"
#include "sink/linux/xtestdisplay.h"

#include <QGuiApplication>
#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#endif

#include <cerrno>

namespace {

// Picks the way in at the first stroke (the display may not exist when the engine is built),
// and at each later stroke while none could be had, so a session that gains a display or
// uinput access starts working.
class LinuxMediaKeyInjector final : public MediaKeyInjector
{
public:
    int injectKeyStroke(quint16 virtualKey) override
    {
        if (!m_backend && !choose())
            return 0;
        return m_backend->injectKeyStroke(virtualKey);
    }

    quint32 lastError() const override { return m_backend ? m_backend->lastError() : m_lastError; }

private:
    bool choose()
    {
        int error = 0;
#if QT_CONFIG(xcb)
        // qGuiApp casts whatever application object there is; only a QGuiApplication has a native interface.
        auto *guiApp = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
        if (auto *x11 = guiApp ? guiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
            if (x11->display())
                m_backend = createXTestKeyInjectorOn(x11->display(), false, &error);
        }
#endif
        if (!m_backend && !qEnvironmentVariableIsEmpty("DISPLAY"))
            m_backend = createXTestKeyInjector(QByteArray(), &error);
        if (!m_backend)
            m_backend = UinputKeyInjector::createVirtualKeyboard(&error);
        if (!m_backend)
            m_lastError = quint32(error ? error : ENODEV);
        return m_backend != nullptr;
    }

    std::unique_ptr<MediaKeyInjector> m_backend;
    quint32 m_lastError = 0;
};

} // namespace

std::unique_ptr<MediaKeyInjector> createLinuxMediaKeyInjector()
{
    return std::make_unique<LinuxMediaKeyInjector>();
}
