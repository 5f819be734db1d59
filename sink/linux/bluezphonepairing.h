#pragma once

#include "sink/linux/bluezobjects.h"
#include "sink/phonepairing.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QHash>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

class BluezPhonePairing;

namespace Bluez {
inline const QString AgentManagerInterface = QStringLiteral("org.bluez.AgentManager1");
inline const QString AgentManagerPath = QStringLiteral("/org/bluez");
// Where our org.bluez.Agent1 lives on the bus while the pairing dialog is open.
inline const QString PairingAgentPath = QStringLiteral("/app/calyra/PairingAgent");
// The capability that makes BlueZ show us the passkey to confirm.
inline const QString PairingAgentCapability = QStringLiteral("DisplayYesNo");
// How long the PC stays visible to phones (BlueZ's own default).
inline constexpr uint PairingVisibleSeconds = 180;
inline const QString RejectedError = QStringLiteral("org.bluez.Error.Rejected");
inline const QString CanceledError = QStringLiteral("org.bluez.Error.Canceled");
} // namespace Bluez

// org.bluez.Agent1 as BlueZ calls it; every call is handed to the pairing, which checks it.
class BluezPairingAgent final : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.bluez.Agent1")

public:
    explicit BluezPairingAgent(BluezPhonePairing *pairing);

public Q_SLOTS:
    void Release();
    void RequestConfirmation(const QDBusObjectPath &device, uint passkey);
    void RequestAuthorization(const QDBusObjectPath &device);
    void AuthorizeService(const QDBusObjectPath &device, const QString &uuid);
    void DisplayPasskey(const QDBusObjectPath &device, uint passkey, ushort entered);
    void DisplayPinCode(const QDBusObjectPath &device, const QString &pinCode);
    uint RequestPasskey(const QDBusObjectPath &device);
    QString RequestPinCode(const QDBusObjectPath &device);
    void Cancel();

private:
    BluezPhonePairing *pairing;

    Q_DISABLE_COPY_MOVE(BluezPairingAgent)
};

// Pairing over BlueZ: our agent registered and made the default while started, the first
// adapter made pairable and discoverable (its earlier settings restored afterwards), and a
// phone paired through our agent set Trusted. Reads BlueZ's objects through the shared mirror.
class BluezPhonePairing final : public PhonePairing
{
    Q_OBJECT

public:
    // Without a bus: the system bus.
    explicit BluezPhonePairing(QObject *parent = nullptr, std::optional<QDBusConnection> bus = std::nullopt);
    ~BluezPhonePairing() override;

    void start() override;
    void stop() override;
    void switchAdapterOn() override;
    void answer(quint64 questionId, bool accepted) override;
    void answerWithCode(quint64 questionId, const QString &code) override;
    State state() const override { return currentState; }
    QString alias() const override { return currentAlias; }
    int visibleSeconds() const override { return int(Bluez::PairingVisibleSeconds); }
    Failure failure() const override { return currentFailure; }
    QString failureReason() const override { return failureText; }

private:
    friend class BluezPairingAgent;

    // The agent's calls. message is the call; a refused one is answered here.
    enum class Call { Release, Confirmation, Authorization, Service, ShowPasskey, ShowPinCode, Passkey, PinCode, Cancel };
    void agentCalled(Call call, const QDBusMessage &message, const QString &device = {}, uint number = 0,
                     const QString &text = {});
    // Whether BlueZ (the owner of org.bluez) sent it while we are its agent, about a device
    // under one of its adapters; refuses it otherwise.
    bool fromBluez(const QDBusMessage &message, const QString &device);
    bool isKnownDevice(const QString &device) const;
    struct Pending;
    // Whether the question's device is still there; refuses the question otherwise.
    bool stillThere(const Pending &question);
    void ask(Question::Kind kind, const QDBusMessage &message, const QString &device, uint number,
             const QString &text);
    // Refuses every open question (only those about device, when given) and says it is gone.
    void withdrawQuestions(const QString &error, const QString &device = {});

    void proceed();
    void registerAgent();
    void unregisterAgent();
    void makeVisible();
    // Ends a visible period: the adapter's earlier settings back (those BlueZ still allows).
    void restoreAdapter();
    void setAdapterProperty(const QString &name, const QVariant &value, std::function<void(const QDBusMessage &)> done);
    void setState(State state, Failure failure = Failure::None, const QString &reason = {});
    // A step failed: logged with BlueZ's words, and the visible period ends as on stop(),
    // the state Failed with what failed in the user's terms.
    void fail(const QDBusMessage &reply, const char *step, Failure failure);
    void devicePaired(const QString &device);

    void onPropertiesChanged(const QString &path, const QString &interface, const QVariantMap &changed,
                             const QStringList &invalidated);
    void onInterfacesAdded(const QString &path, const Bluez::InterfaceMap &interfaces);
    void onInterfacesRemoved(const QString &path, const QStringList &interfaces);
    void onServiceVanished();
    void onListingFailed(const QDBusMessage &reply);

    QVariantMap adapterProperties() const;
    QString pickAdapter() const;

    QDBusConnection connection;
    std::shared_ptr<BluezObjects> mirror;
    BluezPairingAgent *agent = nullptr;
    bool exported = false;
    bool started = false;
    bool registered = false;
    bool registering = false;
    // Powered is being set on the user's word.
    bool switchingOn = false;
    State currentState = State::Stopped;
    QString currentAlias;
    Failure currentFailure = Failure::None;
    QString failureText;
    QString adapterPath;
    // The adapter's settings before the visible period, restored when it ends.
    struct Saved
    {
        bool discoverable = false;
        uint discoverableTimeout = 0;
        bool pairable = false;
    };
    std::optional<Saved> savedSettings;
    // Bumped by every start and stop: a reply for an earlier step is not acted on.
    quint64 currentStep = 0;

    // An open question; a shown-only one (a passkey or PIN code to type on the phone) has no
    // message to answer, and stays until BlueZ cancels it, the phone pairs or goes.
    struct Pending
    {
        QDBusMessage message;
        QString device;
        Question::Kind kind = Question::Kind::Confirm;
        quint32 passkey = 0;
        QString pinCode;
    };
    QHash<quint64, Pending> openQuestions;
    quint64 lastQuestion = 0;
    // Devices the user said yes to (or was shown a code for) while started: trusted once
    // Paired, authorised meanwhile.
    QSet<QString> acceptedDevices;
    QSet<QString> awaitingPaired;
};
