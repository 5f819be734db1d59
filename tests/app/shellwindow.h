#pragma once

// The main window over do-nothing sink backends, with its settings in a temporary directory.
//
//   ShellWindow w(R"({"startMinimized": true})");   // init.json written before construction
//   w.invoke("saveInitData");
//   QCOMPARE(w.settingsFile(), expected);

#include "app/calyra.h"
#include "app/platformservices.h"
#include "sink/bluetootha2dpsink.h"
#include "sink/fakemediakeyinjector.h"
#include "sink/nullbackends.h"
#include "support/messageboxcatcher.h"

#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QTemporaryDir>

#include <memory>

class ShellWindow
{
public:
    // What stands where init.json is expected before the window is built.
    enum class Settings { Missing, File, Directory };

    explicit ShellWindow(Settings kind = Settings::Missing, const QByteArray &content = {},
                         bool trayAvailable = true)
    {
        if (kind == Settings::File) {
            QFile file(settingsPath());
            if (file.open(QIODevice::WriteOnly))
                file.write(content);
        } else if (kind == Settings::Directory) {
            QDir(dir.path()).mkdir(QStringLiteral("init.json"));
        }
        window = std::make_unique<Calyra>(services(dir.path(), trayAvailable, keys));
    }

    static PlatformServices services(const QString &executableDirectory, bool trayAvailable,
                                     const std::shared_ptr<FakeMediaKeyInjector> &keys)
    {
        PlatformServices services;
        services.executableDirectory = executableDirectory;
        services.makeSink = [keys](QObject *parent) {
            return new BluetoothA2DPSink(std::make_unique<NullSinkPlatform>(), keys->share(), parent);
        };
        services.systemTrayAvailable = [trayAvailable] { return trayAvailable; };
        return services;
    }

    QString settingsPath() const { return dir.filePath(QStringLiteral("init.json")); }

    QByteArray settingsFile() const
    {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Runs one of the window's slots by name, as a connection would.
    void invoke(const char *slot) { QMetaObject::invokeMethod(window.get(), slot, Qt::DirectConnection); }

    template<typename T>
    T *child(const char *objectName) const { return window->findChild<T *>(QLatin1String(objectName)); }

    QTemporaryDir dir;
    std::shared_ptr<FakeMediaKeyInjector> keys = FakeMediaKeyInjector::create();
    // Alive for the window's whole life: settings errors and, without Bluetooth, discovery
    // errors are reported in modal boxes, some of them during construction.
    MessageBoxCatcher catcher;
    std::unique_ptr<Calyra> window;
};
