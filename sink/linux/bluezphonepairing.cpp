/*
 * Runs one pairing period for a phone on top of the shared BluezObjects mirror. BluezPhonePairing
 * exports BluezPairingAgent, registers it with BlueZ's agent manager, saves the adapter's
 * visibility settings and then makes the adapter pairable and discoverable. The agent's slots only
 * pass each BlueZ call and its message to agentCalled, which checks the sender and turns the call
 * into a question for the user. answer or answerWithCode later replies to the saved message.
 * currentStep is bumped on each start, stop, failure and end, and every asynchronous callback
 * compares the value it captured, so replies for an abandoned step are ignored.
 */
#include "sink/linux/bluezphonepairing.h"

#include "sink/linux/checkeddbus.h"

#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

#include <utility>

namespace {
// Names of Adapter1 properties. Alias is read from Device1 too.
const QString DiscoverableProperty = QStringLiteral("Discoverable");
const QString DiscoverableTimeoutProperty = QStringLiteral("DiscoverableTimeout");
const QString PairableProperty = QStringLiteral("Pairable");
const QString PoweredProperty = QStringLiteral("Powered");
const QString AliasProperty = QStringLiteral("Alias");

// What a phone that streams to us connects: A2DP (BlueZ asks for the Advanced Audio service;
// the source and sink roles are named too) and AVRCP (the remote-control roles).
bool isPhoneAudioService(const QString &uuid)
{
    // Compared without regard to case. Only these services are ever authorized, and only to
    // devices that are trusted or were accepted in this period.
    static const QStringList services{
        QStringLiteral("0000110d-0000-1000-8000-00805f9b34fb"), // Advanced Audio
        QStringLiteral("0000110a-0000-1000-8000-00805f9b34fb"), // A2DP Source
        QStringLiteral("0000110b-0000-1000-8000-00805f9b34fb"), // A2DP Sink
        QStringLiteral("0000110e-0000-1000-8000-00805f9b34fb"), // AVRCP
        QStringLiteral("0000110c-0000-1000-8000-00805f9b34fb"), // AVRCP Target
        QStringLiteral("0000110f-0000-1000-8000-00805f9b34fb"), // AVRCP Controller
    };
    return services.contains(uuid, Qt::CaseInsensitive);
}

template<typename T>
T checkedProperty(const QVariantMap &properties, const QString &name, const char *signature, T fallback = {})
{
    // When the read fails, fallback is used, by default T's empty value: a Powered that is missing
    // or mistyped reads as false, so proceed reports AdapterOff.
    return CheckedDBus::read<T>(properties.value(name), QLatin1String(signature)).value_or(fallback);
}

// BlueZ's own reasons are a few plain words ("Not Ready"); the bus's (no reply, a limit, no
// such object) and its error names are for the log only.
QString shownReason(const QDBusMessage &reply)
{
    // Errors from the bus or other services give an empty reason. Their names are logged by
    // fail().
    if (!reply.errorName().startsWith(QLatin1String("org.bluez.Error.")))
        return {};
    // Whitespace is collapsed and the text is cut to 80 characters.
    return reply.errorMessage().simplified().left(80);
}
} // namespace

// Owned by the pairing as its QObject child, which it calls back through a plain pointer.
BluezPairingAgent::BluezPairingAgent(BluezPhonePairing *pairing) : QObject(pairing), pairing(pairing) {}

void BluezPairingAgent::Release()
{
    // No delayed reply here, so QtDBus sends the empty reply when the slot returns.
    pairing->agentCalled(BluezPhonePairing::Call::Release, message());
}

void BluezPairingAgent::RequestConfirmation(const QDBusObjectPath &device, uint passkey)
{
    // With a delayed reply, QtDBus sends nothing on return. The pairing keeps message() and
    // answers it later.
    setDelayedReply(true);
    pairing->agentCalled(BluezPhonePairing::Call::Confirmation, message(), device.path(), passkey);
}

void BluezPairingAgent::RequestAuthorization(const QDBusObjectPath &device)
{
    setDelayedReply(true);
    pairing->agentCalled(BluezPhonePairing::Call::Authorization, message(), device.path());
}

void BluezPairingAgent::AuthorizeService(const QDBusObjectPath &device, const QString &uuid)
{
    setDelayedReply(true);
    // The number is 0 and the service UUID goes in the text argument.
    pairing->agentCalled(BluezPhonePairing::Call::Service, message(), device.path(), 0, uuid);
}

void BluezPairingAgent::DisplayPasskey(const QDBusObjectPath &device, uint passkey, ushort)
{
    setDelayedReply(true);
    // The entered-digit count is ignored. agentCalled replies at once.
    pairing->agentCalled(BluezPhonePairing::Call::ShowPasskey, message(), device.path(), passkey);
}

void BluezPairingAgent::DisplayPinCode(const QDBusObjectPath &device, const QString &pinCode)
{
    setDelayedReply(true);
    pairing->agentCalled(BluezPhonePairing::Call::ShowPinCode, message(), device.path(), 0, pinCode);
}

uint BluezPairingAgent::RequestPasskey(const QDBusObjectPath &device)
{
    // Answered when the user has typed it.
    setDelayedReply(true);
    pairing->agentCalled(BluezPhonePairing::Call::Passkey, message(), device.path());
    // Not sent, since the reply is delayed. The typed passkey travels in answerWithCode's reply.
    return 0;
}

QString BluezPairingAgent::RequestPinCode(const QDBusObjectPath &device)
{
    setDelayedReply(true);
    pairing->agentCalled(BluezPhonePairing::Call::PinCode, message(), device.path());
    // Ignored the same way. The PIN code is sent by answerWithCode.
    return {};
}

void BluezPairingAgent::Cancel()
{
    // No delayed reply: BlueZ gets its empty reply when the slot returns.
    pairing->agentCalled(BluezPhonePairing::Call::Cancel, message());
}

BluezPhonePairing::BluezPhonePairing(QObject *parent, std::optional<QDBusConnection> bus)
    : PhonePairing(parent), connection(bus.value_or(QDBusConnection::systemBus()))
{
    // Registered so the question and paired types can be carried by queued signal connections.
    qRegisterMetaType<PhonePairing::Question>();
    qRegisterMetaType<PhonePairing::Paired>();
    // Shared with the other users of this bus. It keeps subscribing and listing whatever this
    // object does.
    mirror = BluezObjects::forBus(connection);
    // Each finished listing resumes proceed, for example after bluetoothd returns.
    connect(mirror.get(), &BluezObjects::listed, this, &BluezPhonePairing::proceed);
    connect(mirror.get(), &BluezObjects::propertiesChanged, this, &BluezPhonePairing::onPropertiesChanged);
    connect(mirror.get(), &BluezObjects::interfacesAdded, this, &BluezPhonePairing::onInterfacesAdded);
    connect(mirror.get(), &BluezObjects::interfacesRemoved, this, &BluezPhonePairing::onInterfacesRemoved);
    connect(mirror.get(), &BluezObjects::serviceVanished, this, &BluezPhonePairing::onServiceVanished);
    connect(mirror.get(), &BluezObjects::listingFailed, this, &BluezPhonePairing::onListingFailed);

    agent = new BluezPairingAgent(this);
    // A failed export leaves exported false. registerAgent then never registers, so no agent call
    // can reach this object.
    exported = connection.registerObject(Bluez::PairingAgentPath, agent, QDBusConnection::ExportAllSlots);
    if (!exported)
        qCWarning(lcBluez) << "Cannot offer the pairing agent at" << Bluez::PairingAgentPath << "on the bus:"
                           << connection.lastError().message();
}

BluezPhonePairing::~BluezPhonePairing()
{
    // Restores the adapter and unregisters from BlueZ while the object is still exported.
    stop();
    if (exported)
        connection.unregisterObject(Bluez::PairingAgentPath);
}

void BluezPhonePairing::setState(State state, Failure failure, const QString &reason)
{
    // Read fresh on each call, so a changed adapter alias alone makes stateChanged fire, as
    // onPropertiesChanged needs.
    const QString alias = adapterPath.isEmpty() ? QString() : checkedProperty<QString>(adapterProperties(), AliasProperty, "s");
    // Nothing is emitted when state, failure, reason and alias are all unchanged.
    if (state == currentState && failure == currentFailure && reason == failureText && alias == currentAlias)
        return;
    currentState = state;
    currentFailure = failure;
    failureText = reason;
    currentAlias = alias;
    Q_EMIT stateChanged();
}

void BluezPhonePairing::fail(const QDBusMessage &reply, const char *step, Failure failure)
{
    qCWarning(lcBluez).noquote() << step << "failed:" << reply.errorName() << reply.errorMessage();
    // Nothing answers phones any more: the PC is not left visible, nor the questions ours.
    ++currentStep;
    withdrawQuestions(Bluez::CanceledError);
    restoreAdapter();
    unregisterAgent();
    // The reason shown is BlueZ's own text, or empty for other errors.
    setState(State::Failed, failure, shownReason(reply));
}

QVariantMap BluezPhonePairing::adapterProperties() const
{
    // Empty when adapterPath is empty or no longer has Adapter1.
    return mirror->properties(adapterPath, Bluez::AdapterInterface);
}

QString BluezPhonePairing::pickAdapter() const
{
    // The first adapter, as BlueZ's own tools default to.
    const Bluez::Objects &objects = mirror->objects();
    // The map is ordered by path text, so with hci0 and hci1 present, "/org/bluez/hci0" is picked.
    for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
        if (it->contains(Bluez::AdapterInterface))
            return it.key();
    }
    return {};
}

void BluezPhonePairing::start()
{
    // Callbacks left over from an earlier period carry an older step and are ignored.
    ++currentStep;
    started = true;
    setState(State::Starting);
    // proceed may reach its first unmet condition at once and settle the state before start
    // returns.
    proceed();
}

void BluezPhonePairing::proceed()
{
    // Ended and Failed stay until start() is called again. Calls from listed() or adapter events
    // after that do nothing.
    if (!started || currentState == State::Ended || currentState == State::Failed)
        return;
    // Checked first: without the subscriptions, no listing and no agent call could ever arrive.
    if (!mirror->isFollowing()) {
        // No system bus to speak of: nothing will ever answer.
        qCWarning(lcBluez).noquote() << "Pairing needs the system bus:" << mirror->followError().name()
                                     << mirror->followError().message();
        setState(State::Failed, Failure::NoBus);
        return;
    }
    if (!mirror->isListed()) {
        // Answered by listed() or listingFailed().
        mirror->list();
        return;
    }
    // Does nothing while registered or while a registration is pending, so repeated proceed calls
    // send one RegisterAgent.
    registerAgent();
    // Keeps the chosen adapter while it still exists, and picks anew only when it is gone.
    if (!mirror->hasInterface(adapterPath, Bluez::AdapterInterface))
        adapterPath = pickAdapter();
    if (adapterPath.isEmpty()) {
        setState(State::NoAdapter);
        return;
    }
    // A Powered that is missing or mistyped reads as false, so AdapterOff is shown and
    // switchAdapterOn is the way on.
    if (!checkedProperty<bool>(adapterProperties(), PoweredProperty, "b")) {
        setState(State::AdapterOff);
        return;
    }
    // Runs again on each proceed that finds the state other than Visible. makeVisible saves the
    // settings only on its first call of the period.
    if (currentState != State::Visible)
        makeVisible();
}

void BluezPhonePairing::registerAgent()
{
    // registering blocks a second request while the first is unanswered.
    if (registered || registering || !exported)
        return;
    registering = true;
    // The step at send time decides below whether a failure still matters.
    const quint64 step = currentStep;
    QDBusMessage registration = QDBusMessage::createMethodCall(Bluez::Service, Bluez::AgentManagerPath,
                                                               Bluez::AgentManagerInterface,
                                                               QStringLiteral("RegisterAgent"));
    // The object path of the exported agent and the capability BlueZ uses to choose how to pair.
    registration << QVariant::fromValue(QDBusObjectPath(Bluez::PairingAgentPath)) << Bluez::PairingAgentCapability;
    auto *watcher = new QDBusPendingCallWatcher(connection.asyncCall(registration, Bluez::ShortCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, step] {
        watcher->deleteLater();
        // Cleared on every answer, error included, so a later proceed can try again.
        registering = false;
        const QDBusMessage reply = watcher->reply();
        if (reply.type() != QDBusMessage::ReplyMessage) {
            // An error for an abandoned step, or after stop, is dropped without changing the
            // state.
            if (step == currentStep && started)
                fail(reply, "Registering the pairing agent", Failure::Agent);
            return;
        }
        // Set even when the step is stale, so unregisterAgent below knows there is something to
        // give back.
        registered = true;
        if (!started || currentState == State::Failed) {
            // Stopped (or failed) meanwhile: give it back at once.
            unregisterAgent();
            return;
        }
        // Sent only after RegisterAgent succeeded. It names the agent just registered.
        QDBusMessage asDefault = QDBusMessage::createMethodCall(Bluez::Service, Bluez::AgentManagerPath,
                                                                Bluez::AgentManagerInterface,
                                                                QStringLiteral("RequestDefaultAgent"));
        asDefault << QVariant::fromValue(QDBusObjectPath(Bluez::PairingAgentPath));
        auto *defaultWatcher = new QDBusPendingCallWatcher(connection.asyncCall(asDefault, Bluez::ShortCallTimeoutMs), this);
        connect(defaultWatcher, &QDBusPendingCallWatcher::finished, this, [this, defaultWatcher, step] {
            defaultWatcher->deleteLater();
            const QDBusMessage reply = defaultWatcher->reply();
            // Same rule as for RegisterAgent: only a failure of the current, started step fails
            // the pairing.
            if (reply.type() != QDBusMessage::ReplyMessage && step == currentStep && started)
                fail(reply, "Making the pairing agent the default", Failure::Agent);
        });
    });
}

void BluezPhonePairing::unregisterAgent()
{
    // A registration still pending is not covered here. Its callback unregisters once it sees the
    // pairing stopped or failed.
    if (!registered)
        return;
    QDBusMessage unregistration = QDBusMessage::createMethodCall(Bluez::Service, Bluez::AgentManagerPath,
                                                                 Bluez::AgentManagerInterface,
                                                                 QStringLiteral("UnregisterAgent"));
    unregistration << QVariant::fromValue(QDBusObjectPath(Bluez::PairingAgentPath));
    // The reply is not awaited. registered turns false at once.
    connection.asyncCall(unregistration, Bluez::ShortCallTimeoutMs);
    registered = false;
}

void BluezPhonePairing::setAdapterProperty(const QString &name, const QVariant &value,
                                           std::function<void(const QDBusMessage &)> done)
{
    // Properties.Set on the current adapterPath, with the value wrapped as the 'v' argument.
    QDBusMessage set = QDBusMessage::createMethodCall(Bluez::Service, adapterPath, Bluez::PropertiesInterface,
                                                      QStringLiteral("Set"));
    set << Bluez::AdapterInterface << name << QVariant::fromValue(QDBusVariant(value));
    auto *watcher = new QDBusPendingCallWatcher(connection.asyncCall(set, Bluez::ShortCallTimeoutMs), this);
    // done gets every reply, errors and timeouts included. The callback captures done by value and
    // not this.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, done] {
        watcher->deleteLater();
        if (done)
            done(watcher->reply());
    });
}

void BluezPhonePairing::makeVisible()
{
    // Saved only once per period, so a second call never records the values this period set
    // itself.
    if (!savedSettings) {
        const QVariantMap adapter = adapterProperties();
        savedSettings = Saved{checkedProperty<bool>(adapter, DiscoverableProperty, "b"),
                        checkedProperty<uint>(adapter, DiscoverableTimeoutProperty, "u"),
                        checkedProperty<bool>(adapter, PairableProperty, "b")};
    }
    // Stays Starting until the last Set has succeeded.
    setState(State::Starting);
    const quint64 step = currentStep;
    // The timeout first: set afterwards, it would not apply to the period already begun.
    auto stillWanted = [this, step](const QDBusMessage &reply, const char *what) {
        // A stale step or a stopped pairing ends the chain silently.
        if (step != currentStep || !started)
            return false;
        if (reply.type() != QDBusMessage::ReplyMessage) {
            // fail bumps the step, so the later links of the chain do nothing.
            fail(reply, what, Failure::Adapter);
            return false;
        }
        return true;
    };
    // The chain is timeout, then Pairable, then Discoverable, each sent only after the one before
    // succeeded. Visible follows the last.
    setAdapterProperty(DiscoverableTimeoutProperty, QVariant::fromValue(Bluez::PairingVisibleSeconds),
                       [this, stillWanted](const QDBusMessage &reply) {
        if (!stillWanted(reply, "Setting the adapter's DiscoverableTimeout"))
            return;
        setAdapterProperty(PairableProperty, true, [this, stillWanted](const QDBusMessage &reply) {
            if (!stillWanted(reply, "Making the adapter pairable"))
                return;
            setAdapterProperty(DiscoverableProperty, true, [this, stillWanted](const QDBusMessage &reply) {
                if (stillWanted(reply, "Making the adapter discoverable"))
                    setState(State::Visible);
            });
        });
    });
}

void BluezPhonePairing::restoreAdapter()
{
    // Empties savedSettings, so only the first of the many callers (fail, stop, Release, pairing,
    // power loss) restores anything.
    const std::optional<Saved> saved = std::exchange(savedSettings, std::nullopt);
    // An adapter that is gone keeps no settings to put back.
    if (!saved || !mirror->hasInterface(adapterPath, Bluez::AdapterInterface))
        return;
    // Makes a callback that only logs, since by this point nothing depends on the outcome.
    auto logFailure = [](const char *what) {
        return [what](const QDBusMessage &reply) {
            if (reply.type() != QDBusMessage::ReplyMessage)
                qCWarning(lcBluez).noquote() << "Restoring the adapter's" << what << "failed:" << reply.errorName()
                                             << reply.errorMessage();
        };
    };
    // Sent in this order, handled by BlueZ in this order; nothing waits for the replies.
    setAdapterProperty(DiscoverableTimeoutProperty, QVariant::fromValue(saved->discoverableTimeout),
                       logFailure("DiscoverableTimeout"));
    // BlueZ switches Discoverable off with the power, and refuses to set it while off.
    if (checkedProperty<bool>(adapterProperties(), PoweredProperty, "b"))
        setAdapterProperty(DiscoverableProperty, saved->discoverable, logFailure("Discoverable"));
    // Sent whatever the power state.
    setAdapterProperty(PairableProperty, saved->pairable, logFailure("Pairable"));
}

void BluezPhonePairing::stop()
{
    // Callbacks still pending for the period become no-ops.
    ++currentStep;
    const bool wasStarted = started;
    started = false;
    // Open questions get a Canceled reply, so BlueZ is not left waiting on them.
    withdrawQuestions(Bluez::CanceledError);
    restoreAdapter();
    unregisterAgent();
    // A yes given in this period does not carry over to the next.
    acceptedDevices.clear();
    awaitingPaired.clear();
    // A stop while already idle and Stopped emits nothing.
    if (wasStarted || currentState != State::Stopped)
        setState(State::Stopped);
}

void BluezPhonePairing::switchAdapterOn()
{
    // One request at a time: clicks while BlueZ is silent send nothing more.
    if (adapterPath.isEmpty() || switchingOn)
        return;
    // Cleared by the reply, so a request that goes unanswered still ends after the short timeout.
    switchingOn = true;
    setAdapterProperty(PoweredProperty, true, [this](const QDBusMessage &reply) {
        switchingOn = false;
        // Only the step's started flag is checked. An error after stop() is ignored.
        if (reply.type() != QDBusMessage::ReplyMessage && started)
            fail(reply, "Switching the adapter on", Failure::Adapter);
    });
}

void BluezPhonePairing::answer(quint64 questionId, bool accepted)
{
    // Shown-only questions keep an empty message of a type other than MethodCallMessage.
    const auto pending = openQuestions.constFind(questionId);
    // Shown-only questions have nothing to answer; those asking for a code take it with it.
    if (pending == openQuestions.cend() || pending->message.type() != QDBusMessage::MethodCallMessage)
        return;
    const bool needsCode =
        pending->kind == Question::Kind::EnterPasskey || pending->kind == Question::Kind::EnterPinCode;
    // A yes to a question that needs a code is ignored and the question stays open for
    // answerWithCode.
    if (accepted && needsCode)
        return;
    // Copied before the erase, which invalidates the iterator.
    const Pending question = *pending;
    openQuestions.erase(pending);
    // Only a yes checks the device. A no is sent whether or not the device is still there.
    if (accepted && !stillThere(question))
        return;
    if (!accepted) {
        connection.send(question.message.createErrorReply(Bluez::RejectedError, QStringLiteral("Pairing refused by the user")));
        return;
    }
    // Accepted devices may then be granted audio services, and awaitingPaired lets devicePaired
    // act on them.
    acceptedDevices.insert(question.device);
    awaitingPaired.insert(question.device);
    connection.send(question.message.createReply());
    // If Paired was already true, its change arrived while the device was not yet awaited and was
    // ignored, so the pairing is completed here.
    if (checkedProperty<bool>(mirror->properties(question.device, Bluez::DeviceInterface), QStringLiteral("Paired"), "b"))
        devicePaired(question.device);
}

void BluezPhonePairing::answerWithCode(quint64 questionId, const QString &code)
{
    const auto pending = openQuestions.constFind(questionId);
    if (pending == openQuestions.cend())
        return;
    QVariant value;
    // A code of the wrong form for this kind of question leaves it open. A passkey goes as a
    // number, a PIN code as text.
    if (pending->kind == Question::Kind::EnterPasskey && isPasskey(code))
        value = QVariant::fromValue(code.toUInt());
    else if (pending->kind == Question::Kind::EnterPinCode && isPinCode(code))
        value = code;
    if (!value.isValid()) {
        qCWarning(lcBluez) << "Ignoring a code of the wrong form for question" << questionId;
        return;
    }
    // Copied before the erase, which invalidates the iterator.
    const Pending question = *pending;
    openQuestions.erase(pending);
    if (!stillThere(question))
        return;
    acceptedDevices.insert(question.device);
    awaitingPaired.insert(question.device);
    // Unlike answer(), the reply carries the code. Paired is not checked here; its change comes
    // later.
    connection.send(question.message.createReply(value));
}

bool BluezPhonePairing::stillThere(const Pending &question)
{
    // Its removal may not have reached us yet: a yes to a phone that went never succeeds.
    if (isKnownDevice(question.device))
        return true;
    qCWarning(lcBluez) << "Not answering for" << question.device << "which is gone";
    connection.send(question.message.createErrorReply(Bluez::CanceledError, QStringLiteral("Pairing canceled")));
    return false;
}

bool BluezPhonePairing::isKnownDevice(const QString &device) const
{
    // Known means the device has Device1, lies below the path in its Adapter property, and that
    // path has Adapter1.
    if (!mirror->hasInterface(device, Bluez::DeviceInterface))
        return false;
    const QString adapter = CheckedDBus::objectPath(
        mirror->property(device, Bluez::DeviceInterface, QStringLiteral("Adapter")));
    return Bluez::isBelow(device, adapter) && mirror->hasInterface(adapter, Bluez::AdapterInterface);
}

bool BluezPhonePairing::fromBluez(const QDBusMessage &message, const QString &device)
{
    const QString owner = mirror->serviceOwner();
    QString refusal;
    // The sender must be org.bluez's current unique owner. While the owner is unknown, every call
    // is refused.
    if (owner.isEmpty() || message.service() != owner)
        refusal = QStringLiteral("it does not come from BlueZ");
    else if (!started)
        refusal = QStringLiteral("no pairing is under way");
    else if (!registered && !registering)
        refusal = QStringLiteral("our agent is not registered (released)");
    else if (!device.isNull() && !isKnownDevice(device))
        refusal = QStringLiteral("%1 is no device of a known adapter").arg(device);
    // Checks run in order and only the first refusal is logged and sent as Rejected.
    if (refusal.isEmpty())
        return true;
    qCWarning(lcBluez).noquote() << "Refusing the pairing agent call" << message.member() << "from" << message.service()
                                 << "because" << refusal;
    connection.send(message.createErrorReply(Bluez::RejectedError, QStringLiteral("Refused")));
    return false;
}

void BluezPhonePairing::agentCalled(Call call, const QDBusMessage &message, const QString &device, uint number,
                                    const QString &text)
{
    // Release and Cancel name no device.
    const bool aboutDevice = call != Call::Release && call != Call::Cancel;
    if (!fromBluez(message, aboutDevice ? device : QString()))
        return;

    switch (call) {
    case Call::Release:
        // BlueZ let our agent go: the pairing ends here, and nothing is asked of us until we
        // are registered again.
        registered = false;
        registering = false;
        // The bump makes the pending visibility chain stop.
        ++currentStep;
        withdrawQuestions(Bluez::CanceledError);
        restoreAdapter();
        setState(State::Ended);
        return;
    case Call::Cancel:
        // BlueZ no longer waits for the answer; the refusal only ends the call cleanly.
        withdrawQuestions(Bluez::CanceledError);
        return;
    case Call::Confirmation:
        // Numbers above MaximumPasskey are refused before any question is shown.
        if (number > MaximumPasskey) {
            qCWarning(lcBluez) << "Refusing a passkey of more than six digits:" << number;
            connection.send(message.createErrorReply(Bluez::RejectedError, QStringLiteral("Invalid passkey")));
            return;
        }
        ask(Question::Kind::Confirm, message, device, number, text);
        return;
    case Call::Authorization:
        ask(Question::Kind::Authorize, message, device, number, text);
        return;
    case Call::ShowPasskey:
    case Call::ShowPinCode: {
        const bool passkey = call == Call::ShowPasskey;
        // A passkey is checked against the maximum, a PIN code by its form.
        if (passkey ? number > MaximumPasskey : !isPinCode(text)) {
            qCWarning(lcBluez) << "Refusing to show a code of the wrong form to" << device;
            connection.send(message.createErrorReply(Bluez::RejectedError, passkey ? QStringLiteral("Invalid passkey")
                                                                              : QStringLiteral("Invalid PIN code")));
            return;
        }
        // Display calls are answered at once, so BlueZ does not wait on the user.
        connection.send(message.createReply());
        // BlueZ shows the same passkey again as each digit is typed on the phone: shown once.
        const Question::Kind kind = passkey ? Question::Kind::ShowPasskey : Question::Kind::ShowPinCode;
        // A repeat for the same device, kind and code keeps the question already shown, instead of
        // withdrawing and asking it again.
        for (const Pending &open : std::as_const(openQuestions)) {
            if (open.device == device && open.kind == kind && open.passkey == number && open.pinCode == text)
                return;
        }
        // Typing the code on the phone is the user's yes: the phone is trusted once it pairs.
        acceptedDevices.insert(device);
        awaitingPaired.insert(device);
        // The empty message marks the question as shown-only: answer() ignores it and withdrawal
        // replies to nothing.
        ask(kind, QDBusMessage(), device, number, text);
        return;
    }
    case Call::Service: {
        const QVariantMap properties = mirror->properties(device, Bluez::DeviceInterface);
        const bool trusted = checkedProperty<bool>(properties, QStringLiteral("Trusted"), "b");
        // Refused, for example, for AVRCP from a phone that is neither trusted nor accepted in
        // this period, or for any service outside the phone audio set.
        if (isPhoneAudioService(text) && (trusted || acceptedDevices.contains(device))) {
            connection.send(message.createReply());
        } else {
            qCWarning(lcBluez) << "Refusing service" << text << "to" << device;
            connection.send(message.createErrorReply(Bluez::RejectedError, QStringLiteral("Service not authorized")));
        }
        return;
    }
    case Call::Passkey:
        ask(Question::Kind::EnterPasskey, message, device, number, text);
        return;
    case Call::PinCode:
        // Older phones pair with a PIN code typed on both sides.
        ask(Question::Kind::EnterPinCode, message, device, number, text);
        return;
    }
}

// Every question passes through here, and each call withdraws the ones before it.
void BluezPhonePairing::ask(Question::Kind kind, const QDBusMessage &message, const QString &device, uint number,
                            const QString &text)
{
    // One question at a time: BlueZ asks again after the one before has its answer.
    withdrawQuestions(Bluez::CanceledError);
    const QVariantMap properties = mirror->properties(device, Bluez::DeviceInterface);
    Question question;
    // Ids rise from lastQuestion and are never reused, so a late answer to a withdrawn id finds
    // nothing.
    question.id = ++lastQuestion;
    question.kind = kind;
    // Falls back to the address when the alias is missing or empty.
    question.deviceName = checkedProperty<QString>(properties, AliasProperty, "s");
    if (question.deviceName.isEmpty())
        question.deviceName = checkedProperty<QString>(properties, QStringLiteral("Address"), "s");
    question.passkey = number;
    question.pinCode = text;
    // Keeps the message so the answer can reply to it.
    openQuestions.insert(question.id, Pending{message, device, kind, number, text});
    Q_EMIT questionAsked(question);
}

void BluezPhonePairing::withdrawQuestions(const QString &error, const QString &device)
{
    QList<quint64> withdrawn;
    for (auto it = openQuestions.begin(); it != openQuestions.end();) {
        // An empty device means every question is withdrawn.
        if (!device.isEmpty() && it->device != device) {
            ++it;
            continue;
        }
        // Only questions still awaiting a reply are answered with the error. Shown-only ones are
        // just removed.
        if (it->message.type() == QDBusMessage::MethodCallMessage)
            connection.send(it->message.createErrorReply(error, QStringLiteral("Pairing canceled")));
        withdrawn.append(it.key());
        it = openQuestions.erase(it);
    }
    // Signals are sent after the map is updated, so receivers no longer find the questions.
    for (quint64 id : std::as_const(withdrawn))
        Q_EMIT questionWithdrawn(id);
}

void BluezPhonePairing::devicePaired(const QString &device)
{
    // Only devices accepted in this period are handled, each once: a Paired change for any other
    // device is ignored.
    if (!awaitingPaired.remove(device))
        return;
    // The code shown for it has done its work: settled with the phone, not withdrawn.
    for (auto it = openQuestions.begin(); it != openQuestions.end();)
        it = it->device == device && it->message.type() != QDBusMessage::MethodCallMessage ? openQuestions.erase(it) : ++it;
    QDBusMessage trust = QDBusMessage::createMethodCall(Bluez::Service, device, Bluez::PropertiesInterface,
                                                        QStringLiteral("Set"));
    trust << Bluez::DeviceInterface << QStringLiteral("Trusted") << QVariant::fromValue(QDBusVariant(true));
    // Setting Trusted is not awaited by what follows. A failure is only logged.
    auto *watcher = new QDBusPendingCallWatcher(connection.asyncCall(trust, Bluez::ShortCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, device] {
        watcher->deleteLater();
        const QDBusMessage reply = watcher->reply();
        if (reply.type() != QDBusMessage::ReplyMessage)
            qCWarning(lcBluez).noquote() << "Trusting" << device << "failed:" << reply.errorName() << reply.errorMessage();
    });

    const QVariantMap properties = mirror->properties(device, Bluez::DeviceInterface);
    Paired phone;
    phone.deviceId = device;
    phone.name = checkedProperty<QString>(properties, AliasProperty, "s");
    phone.address = checkedProperty<QString>(properties, QStringLiteral("Address"), "s");
    phone.deviceClass = checkedProperty<uint>(properties, QStringLiteral("Class"), "u");
    Q_EMIT paired(phone);

    // One phone per visible period: the PC hides again. The agent stays ours until stop(),
    // to let the new phone open its stream.
    if (started && (currentState == State::Visible || currentState == State::Starting)) {
        ++currentStep;
        restoreAdapter();
        setState(State::Ended);
    }
}

void BluezPhonePairing::onPropertiesChanged(const QString &path, const QString &interface, const QVariantMap &changed,
                                            const QStringList &)
{
    if (interface == Bluez::DeviceInterface) {
        // A change without Paired, or with Paired false, reads as false here.
        if (checkedProperty<bool>(changed, QStringLiteral("Paired"), "b"))
            devicePaired(path);
        return;
    }
    // Other adapters' changes are ignored.
    if (interface != Bluez::AdapterInterface || path != adapterPath)
        return;
    // setState reads the alias anew, so the same state goes out again with the new name.
    if (changed.contains(AliasProperty))
        setState(currentState, currentFailure, failureText);
    if (!started)
        return;
    if (changed.contains(PoweredProperty)) {
        // Power coming back resumes only a pairing stopped at AdapterOff.
        if (checkedProperty<bool>(changed, PoweredProperty, "b")) {
            if (currentState == State::AdapterOff)
                proceed();
        } else {
            // Power loss stops the period. restoreAdapter skips Discoverable because the adapter
            // is off.
            ++currentStep;
            restoreAdapter();
            setState(State::AdapterOff);
        }
        return;
    }
    // Discoverable turning off while Visible is BlueZ's timeout ending the period.
    if (changed.contains(DiscoverableProperty) && !checkedProperty<bool>(changed, DiscoverableProperty, "b")
        && currentState == State::Visible) {
        // BlueZ's timeout: the period is over until the user starts another.
        restoreAdapter();
        setState(State::Ended);
    }
}

void BluezPhonePairing::onInterfacesAdded(const QString &, const Bluez::InterfaceMap &interfaces)
{
    // A new adapter resumes only a pairing that stopped for lack of one.
    if (interfaces.contains(Bluez::AdapterInterface) && currentState == State::NoAdapter)
        proceed();
}

void BluezPhonePairing::onInterfacesRemoved(const QString &path, const QStringList &interfaces)
{
    if (interfaces.contains(Bluez::DeviceInterface)) {
        // The phone went (removed, or forgotten): its questions go with it, and a yes given
        // to it counts no more.
        acceptedDevices.remove(path);
        awaitingPaired.remove(path);
        withdrawQuestions(Bluez::CanceledError, path);
        return;
    }
    // Only the loss of Adapter1 on the adapter in use matters.
    if (path != adapterPath || !interfaces.contains(Bluez::AdapterInterface))
        return;
    // Gone with its settings: nothing is left to restore.
    ++currentStep;
    // The settings are dropped without being restored.
    savedSettings.reset();
    adapterPath.clear();
    if (started) {
        setState(State::NoAdapter);
        // proceed may pick another adapter, or stay at NoAdapter.
        proceed();
    }
}

void BluezPhonePairing::onListingFailed(const QDBusMessage &reply)
{
    if (!started)
        return;
    // With no owner, or when the name has none, this is shown as NoService. Any other error fails
    // the pairing.
    if (mirror->serviceOwner().isEmpty() || reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown"))
        setState(State::NoService); // listed again when it starts
    else
        fail(reply, "Listing BlueZ's objects", Failure::Adapter);
}

void BluezPhonePairing::onServiceVanished()
{
    // bluetoothd ended: its agents, questions and adapter settings went with it.
    ++currentStep;
    registered = false;
    registering = false;
    // No UnregisterAgent or restoring Set is sent. The next proceed registers and saves anew once
    // the service returns and lists.
    savedSettings.reset();
    adapterPath.clear();
    // The questions are dropped without replies, since their messages came from the ended process.
    const auto questions = std::exchange(openQuestions, {});
    for (auto it = questions.cbegin(); it != questions.cend(); ++it)
        Q_EMIT questionWithdrawn(it.key());
    // A stopped pairing keeps its state. A started one waits at NoService until the mirror lists
    // again and listed() resumes proceed.
    if (started)
        setState(State::NoService);
}
