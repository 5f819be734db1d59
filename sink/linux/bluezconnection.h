#pragma once

#include "sink/linux/bluezrelay.h"
#include "sink/sinkplatform.h"

#include <QPointer>
#include <QSet>

// One phone's A2DP stream. Opened while BlueZ holds a media transport for the device.
class BluezConnection final : public SinkConnection,
                              public BluezListener,
                              public std::enable_shared_from_this<BluezConnection>
{
public:
    BluezConnection(std::shared_ptr<BluezObjects> objects, QString devicePath, QString adapterPath);
    ~BluezConnection() override;

    // Listens to the mirror and takes the transports it holds.
    void attach();

    SinkEventToken addStateChanged(StateChangedHandler handler) override
    {
        return stateChangedHandlers.add(std::move(handler));
    }
    void removeStateChanged(SinkEventToken token) override { stateChangedHandlers.remove(token); }
    int state() const override { return transports.isEmpty() ? Closed : Opened; }
    CloseReason closeReason() const override { return lastCloseReason; }
    void startAsync(StartCompletion completion) override;
    void openAsync(OpenCompletion completion) override;
    void closeAsync(CloseCompletion completion) override;

    void interfacesAdded(const QString &path, const Bluez::InterfaceMap &interfaces) override;
    void interfacesRemoved(const QString &path, const QStringList &interfaces) override;
    void devicePropertiesChanged(const QString &path, const QVariantMap &changed,
                                 const QStringList &invalidated) override;
    void serviceVanished() override;

private:
    BluezRelay &relay();
    bool isTransportOfDevice(const Bluez::InterfaceMap &interfaces) const;
    template<typename Predicate>
    void forgetTransports(Predicate gone, CloseReason reason);
    // The last transport went while the link is up: the phone ended the stream, unless the
    // link turns out to be going too (BlueZ may report the two in either order).
    void streamMayHaveEnded();
    // The link to the phone is gone: the stream ends as a lost link, whatever was pending.
    void linkWentDown();
    void raiseStateChanged();
    void adapterChecked(const QDBusMessage &reply, const StartCompletion &completion);

    std::shared_ptr<BluezObjects> mirror;
    const QString devicePath;
    const QString adapterPath;
    QPointer<BluezRelay> relayObject;
    QSet<QString> transports;
    // Device1.Connected: the link, whatever profiles run over it.
    bool linkUp = false;
    CloseReason lastCloseReason = CloseReason::StreamEnded;
    // A close held back until the link's fate is known.
    bool closePending = false;
    SinkHandlerList<StateChangedHandler> stateChangedHandlers;
};
