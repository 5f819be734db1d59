#include "sink/linux/bluezphonepairing.h"

#include "sink/linux/checkeddbus.h"

#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

#include <utility>

namespace {
const QString DiscoverableProperty = QStringLiteral("Discoverable");
const QString DiscoverableTimeoutProperty = QStringLiteral("DiscoverableTimeout");
const QString PairableProperty = QStringLiteral("Pairable");
const QString PoweredProperty = QStringLiteral("Powered");
const QString AliasProperty = QStringLiteral("Alias");

// What a phone that streams to us connects: A2DP (BlueZ asks for the Advanced Audio service;
// the source and sink roles are named too) and AVRCP (the remote-control roles).
bool isPhoneAudioService(const QString &uuid)
{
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
    return CheckedDBus::read<T>(properties.value(name), QLatin1String(signature)).value_or(fallback);
}

// BlueZ's own reasons are a few plain words ("Not Ready"); the bus's (no reply, a limit, no
// such object) and its error names are for the log only.
QString shownReason(const QDBusMessage &reply)
{
    if (!reply.errorName().startsWith(QLatin1String("org.bluez.Error.")))
        return {};
    return reply.errorMessage().simplified().left(80);
}
} // namespace

BluezPairingAgent::BluezPairingAgent(BluezPhonePairing *pairing) : QObject(pairing), pairing(pairing) {}

void BluezPairingAgent::Release()
{
    pairing->agentCalled(BluezPhonePairing::Call::Release, message());
}

void BluezPairingAgent::RequestConfirmation(const QDBusObjectPath &device, uint passkey)
{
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
    pairing->agentCalled(BluezPhonePairing::Call::Service, message(), device.path(), 0, uuid);
}

void BluezPairingAgent::DisplayPasskey(const QDBusObjectPath &device, uint passkey, ushort)
{
    setDelayedReply(true);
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
    return 0;
}

QString BluezPairingAgent::RequestPinCode(const QDBusObjectPath &device)
{
    setDelayedReply(true);
    pairing->agentCalled(BluezPhonePairing::Call::PinCode, message(), device.path());
    return {};
}

void BluezPairingAgent::Cancel()
{
    pairing->agentCalled(BluezPhonePairing::Call::Cancel, message());
}

BluezPhonePairing::BluezPhonePairing(QObject *parent, std::optional<QDBusConnection> bus)
    : PhonePairing(parent), m_bus(bus.value_or(QDBusConnection::systemBus()))
{
    qRegisterMetaType<PhonePairing::Question>();
    qRegisterMetaType<PhonePairing::Paired>();
    m_objects = BluezObjects::forBus(m_bus);
    connect(m_objects.get(), &BluezObjects::listed, this, &BluezPhonePairing::proceed);
    connect(m_objects.get(), &BluezObjects::propertiesChanged, this, &BluezPhonePairing::onPropertiesChanged);
    connect(m_objects.get(), &BluezObjects::interfacesAdded, this, &BluezPhonePairing::onInterfacesAdded);
    connect(m_objects.get(), &BluezObjects::interfacesRemoved, this, &BluezPhonePairing::onInterfacesRemoved);
    connect(m_objects.get(), &BluezObjects::serviceVanished, this, &BluezPhonePairing::onServiceVanished);
    connect(m_objects.get(), &BluezObjects::listingFailed, this, &BluezPhonePairing::onListingFailed);

    m_agent = new BluezPairingAgent(this);
    m_exported = m_bus.registerObject(Bluez::PairingAgentPath, m_agent, QDBusConnection::ExportAllSlots);
    if (!m_exported)
        qCWarning(lcBluez) << "Cannot offer the pairing agent at" << Bluez::PairingAgentPath << "on the bus:"
                           << m_bus.lastError().message();
}

BluezPhonePairing::~BluezPhonePairing()
{
    stop();
    if (m_exported)
        m_bus.unregisterObject(Bluez::PairingAgentPath);
}

void BluezPhonePairing::setState(State state, Failure failure, const QString &reason)
{
    const QString alias = m_adapter.isEmpty() ? QString() : checkedProperty<QString>(adapterProperties(), AliasProperty, "s");
    if (state == m_state && failure == m_failure && reason == failureText && alias == m_alias)
        return;
    m_state = state;
    m_failure = failure;
    failureText = reason;
    m_alias = alias;
    Q_EMIT stateChanged();
}

void BluezPhonePairing::fail(const QDBusMessage &reply, const char *step, Failure failure)
{
    qCWarning(lcBluez).noquote() << step << "failed:" << reply.errorName() << reply.errorMessage();
    // Nothing answers phones any more: the PC is not left visible, nor the questions ours.
    ++m_step;
    withdrawQuestions(Bluez::CanceledError);
    restoreAdapter();
    unregisterAgent();
    setState(State::Failed, failure, shownReason(reply));
}

QVariantMap BluezPhonePairing::adapterProperties() const
{
    return m_objects->properties(m_adapter, Bluez::AdapterInterface);
}

QString BluezPhonePairing::pickAdapter() const
{
    // The first adapter, as BlueZ's own tools default to.
    const Bluez::Objects &objects = m_objects->objects();
    for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
        if (it->contains(Bluez::AdapterInterface))
            return it.key();
    }
    return {};
}

void BluezPhonePairing::start()
{
    ++m_step;
    m_started = true;
    setState(State::Starting);
    proceed();
}

void BluezPhonePairing::proceed()
{
    if (!m_started || m_state == State::Ended || m_state == State::Failed)
        return;
    if (!m_objects->isFollowing()) {
        // No system bus to speak of: nothing will ever answer.
        qCWarning(lcBluez).noquote() << "Pairing needs the system bus:" << m_objects->followError().name()
                                     << m_objects->followError().message();
        setState(State::Failed, Failure::NoBus);
        return;
    }
    if (!m_objects->isListed()) {
        // Answered by listed() or listingFailed().
        m_objects->list();
        return;
    }
    registerAgent();
    if (!m_objects->hasInterface(m_adapter, Bluez::AdapterInterface))
        m_adapter = pickAdapter();
    if (m_adapter.isEmpty()) {
        setState(State::NoAdapter);
        return;
    }
    if (!checkedProperty<bool>(adapterProperties(), PoweredProperty, "b")) {
        setState(State::AdapterOff);
        return;
    }
    if (m_state != State::Visible)
        makeVisible();
}

void BluezPhonePairing::registerAgent()
{
    if (m_registered || m_registering || !m_exported)
        return;
    m_registering = true;
    const quint64 step = m_step;
    QDBusMessage registration = QDBusMessage::createMethodCall(Bluez::Service, Bluez::AgentManagerPath,
                                                               Bluez::AgentManagerInterface,
                                                               QStringLiteral("RegisterAgent"));
    registration << QVariant::fromValue(QDBusObjectPath(Bluez::PairingAgentPath)) << Bluez::PairingAgentCapability;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(registration, Bluez::ShortCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, step] {
        watcher->deleteLater();
        m_registering = false;
        const QDBusMessage reply = watcher->reply();
        if (reply.type() != QDBusMessage::ReplyMessage) {
            if (step == m_step && m_started)
                fail(reply, "Registering the pairing agent", Failure::Agent);
            return;
        }
        m_registered = true;
        if (!m_started || m_state == State::Failed) {
            // Stopped (or failed) meanwhile: give it back at once.
            unregisterAgent();
            return;
        }
        QDBusMessage asDefault = QDBusMessage::createMethodCall(Bluez::Service, Bluez::AgentManagerPath,
                                                                Bluez::AgentManagerInterface,
                                                                QStringLiteral("RequestDefaultAgent"));
        asDefault << QVariant::fromValue(QDBusObjectPath(Bluez::PairingAgentPath));
        auto *defaultWatcher = new QDBusPendingCallWatcher(m_bus.asyncCall(asDefault, Bluez::ShortCallTimeoutMs), this);
        connect(defaultWatcher, &QDBusPendingCallWatcher::finished, this, [this, defaultWatcher, step] {
            defaultWatcher->deleteLater();
            const QDBusMessage reply = defaultWatcher->reply();
            if (reply.type() != QDBusMessage::ReplyMessage && step == m_step && m_started)
                fail(reply, "Making the pairing agent the default", Failure::Agent);
        });
    });
}

void BluezPhonePairing::unregisterAgent()
{
    if (!m_registered)
        return;
    QDBusMessage unregistration = QDBusMessage::createMethodCall(Bluez::Service, Bluez::AgentManagerPath,
                                                                 Bluez::AgentManagerInterface,
                                                                 QStringLiteral("UnregisterAgent"));
    unregistration << QVariant::fromValue(QDBusObjectPath(Bluez::PairingAgentPath));
    m_bus.asyncCall(unregistration, Bluez::ShortCallTimeoutMs);
    m_registered = false;
}

void BluezPhonePairing::setAdapterProperty(const QString &name, const QVariant &value,
                                           std::function<void(const QDBusMessage &)> done)
{
    QDBusMessage set = QDBusMessage::createMethodCall(Bluez::Service, m_adapter, Bluez::PropertiesInterface,
                                                      QStringLiteral("Set"));
    set << Bluez::AdapterInterface << name << QVariant::fromValue(QDBusVariant(value));
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(set, Bluez::ShortCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, done] {
        watcher->deleteLater();
        if (done)
            done(watcher->reply());
    });
}

void BluezPhonePairing::makeVisible()
{
    if (!m_saved) {
        const QVariantMap adapter = adapterProperties();
        m_saved = Saved{checkedProperty<bool>(adapter, DiscoverableProperty, "b"),
                        checkedProperty<uint>(adapter, DiscoverableTimeoutProperty, "u"),
                        checkedProperty<bool>(adapter, PairableProperty, "b")};
    }
    setState(State::Starting);
    const quint64 step = m_step;
    // The timeout first: set afterwards, it would not apply to the period already begun.
    auto stillWanted = [this, step](const QDBusMessage &reply, const char *what) {
        if (step != m_step || !m_started)
            return false;
        if (reply.type() != QDBusMessage::ReplyMessage) {
            fail(reply, what, Failure::Adapter);
            return false;
        }
        return true;
    };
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
    const std::optional<Saved> saved = std::exchange(m_saved, std::nullopt);
    if (!saved || !m_objects->hasInterface(m_adapter, Bluez::AdapterInterface))
        return;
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
    setAdapterProperty(PairableProperty, saved->pairable, logFailure("Pairable"));
}

void BluezPhonePairing::stop()
{
    ++m_step;
    const bool wasStarted = m_started;
    m_started = false;
    withdrawQuestions(Bluez::CanceledError);
    restoreAdapter();
    unregisterAgent();
    m_accepted.clear();
    m_awaitingPaired.clear();
    if (wasStarted || m_state != State::Stopped)
        setState(State::Stopped);
}

void BluezPhonePairing::switchAdapterOn()
{
    // One request at a time: clicks while BlueZ is silent send nothing more.
    if (m_adapter.isEmpty() || switchingOn)
        return;
    switchingOn = true;
    setAdapterProperty(PoweredProperty, true, [this](const QDBusMessage &reply) {
        switchingOn = false;
        if (reply.type() != QDBusMessage::ReplyMessage && m_started)
            fail(reply, "Switching the adapter on", Failure::Adapter);
    });
}

void BluezPhonePairing::answer(quint64 questionId, bool accepted)
{
    const auto pending = m_questions.constFind(questionId);
    // Shown-only questions have nothing to answer; those asking for a code take it with it.
    if (pending == m_questions.cend() || pending->message.type() != QDBusMessage::MethodCallMessage)
        return;
    const bool needsCode =
        pending->kind == Question::Kind::EnterPasskey || pending->kind == Question::Kind::EnterPinCode;
    if (accepted && needsCode)
        return;
    const Pending question = *pending;
    m_questions.erase(pending);
    if (accepted && !stillThere(question))
        return;
    if (!accepted) {
        m_bus.send(question.message.createErrorReply(Bluez::RejectedError, QStringLiteral("Pairing refused by the user")));
        return;
    }
    m_accepted.insert(question.device);
    m_awaitingPaired.insert(question.device);
    m_bus.send(question.message.createReply());
    if (checkedProperty<bool>(m_objects->properties(question.device, Bluez::DeviceInterface), QStringLiteral("Paired"), "b"))
        devicePaired(question.device);
}

void BluezPhonePairing::answerWithCode(quint64 questionId, const QString &code)
{
    const auto pending = m_questions.constFind(questionId);
    if (pending == m_questions.cend())
        return;
    QVariant value;
    if (pending->kind == Question::Kind::EnterPasskey && isPasskey(code))
        value = QVariant::fromValue(code.toUInt());
    else if (pending->kind == Question::Kind::EnterPinCode && isPinCode(code))
        value = code;
    if (!value.isValid()) {
        qCWarning(lcBluez) << "Ignoring a code of the wrong form for question" << questionId;
        return;
    }
    const Pending question = *pending;
    m_questions.erase(pending);
    if (!stillThere(question))
        return;
    m_accepted.insert(question.device);
    m_awaitingPaired.insert(question.device);
    m_bus.send(question.message.createReply(value));
}

bool BluezPhonePairing::stillThere(const Pending &question)
{
    // Its removal may not have reached us yet: a yes to a phone that went never succeeds.
    if (isKnownDevice(question.device))
        return true;
    qCWarning(lcBluez) << "Not answering for" << question.device << "which is gone";
    m_bus.send(question.message.createErrorReply(Bluez::CanceledError, QStringLiteral("Pairing canceled")));
    return false;
}

bool BluezPhonePairing::isKnownDevice(const QString &device) const
{
    if (!m_objects->hasInterface(device, Bluez::DeviceInterface))
        return false;
    const QString adapter = CheckedDBus::objectPath(
        m_objects->property(device, Bluez::DeviceInterface, QStringLiteral("Adapter")));
    return Bluez::isBelow(device, adapter) && m_objects->hasInterface(adapter, Bluez::AdapterInterface);
}

bool BluezPhonePairing::fromBluez(const QDBusMessage &message, const QString &device)
{
    const QString owner = m_objects->serviceOwner();
    QString refusal;
    if (owner.isEmpty() || message.service() != owner)
        refusal = QStringLiteral("it does not come from BlueZ");
    else if (!m_started)
        refusal = QStringLiteral("no pairing is under way");
    else if (!m_registered && !m_registering)
        refusal = QStringLiteral("our agent is not registered (released)");
    else if (!device.isNull() && !isKnownDevice(device))
        refusal = QStringLiteral("%1 is no device of a known adapter").arg(device);
    if (refusal.isEmpty())
        return true;
    qCWarning(lcBluez).noquote() << "Refusing the pairing agent call" << message.member() << "from" << message.service()
                                 << "because" << refusal;
    m_bus.send(message.createErrorReply(Bluez::RejectedError, QStringLiteral("Refused")));
    return false;
}

void BluezPhonePairing::agentCalled(Call call, const QDBusMessage &message, const QString &device, uint number,
                                    const QString &text)
{
    const bool aboutDevice = call != Call::Release && call != Call::Cancel;
    if (!fromBluez(message, aboutDevice ? device : QString()))
        return;

    switch (call) {
    case Call::Release:
        // BlueZ let our agent go: the pairing ends here, and nothing is asked of us until we
        // are registered again.
        m_registered = false;
        m_registering = false;
        ++m_step;
        withdrawQuestions(Bluez::CanceledError);
        restoreAdapter();
        setState(State::Ended);
        return;
    case Call::Cancel:
        // BlueZ no longer waits for the answer; the refusal only ends the call cleanly.
        withdrawQuestions(Bluez::CanceledError);
        return;
    case Call::Confirmation:
        if (number > MaximumPasskey) {
            qCWarning(lcBluez) << "Refusing a passkey of more than six digits:" << number;
            m_bus.send(message.createErrorReply(Bluez::RejectedError, QStringLiteral("Invalid passkey")));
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
        if (passkey ? number > MaximumPasskey : !isPinCode(text)) {
            qCWarning(lcBluez) << "Refusing to show a code of the wrong form to" << device;
            m_bus.send(message.createErrorReply(Bluez::RejectedError, passkey ? QStringLiteral("Invalid passkey")
                                                                              : QStringLiteral("Invalid PIN code")));
            return;
        }
        m_bus.send(message.createReply());
        // BlueZ shows the same passkey again as each digit is typed on the phone: shown once.
        const Question::Kind kind = passkey ? Question::Kind::ShowPasskey : Question::Kind::ShowPinCode;
        for (const Pending &open : std::as_const(m_questions)) {
            if (open.device == device && open.kind == kind && open.passkey == number && open.pinCode == text)
                return;
        }
        // Typing the code on the phone is the user's yes: the phone is trusted once it pairs.
        m_accepted.insert(device);
        m_awaitingPaired.insert(device);
        ask(kind, QDBusMessage(), device, number, text);
        return;
    }
    case Call::Service: {
        const QVariantMap properties = m_objects->properties(device, Bluez::DeviceInterface);
        const bool trusted = checkedProperty<bool>(properties, QStringLiteral("Trusted"), "b");
        if (isPhoneAudioService(text) && (trusted || m_accepted.contains(device))) {
            m_bus.send(message.createReply());
        } else {
            qCWarning(lcBluez) << "Refusing service" << text << "to" << device;
            m_bus.send(message.createErrorReply(Bluez::RejectedError, QStringLiteral("Service not authorized")));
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

void BluezPhonePairing::ask(Question::Kind kind, const QDBusMessage &message, const QString &device, uint number,
                            const QString &text)
{
    // One question at a time: BlueZ asks again after the one before has its answer.
    withdrawQuestions(Bluez::CanceledError);
    const QVariantMap properties = m_objects->properties(device, Bluez::DeviceInterface);
    Question question;
    question.id = ++m_lastQuestion;
    question.kind = kind;
    question.deviceName = checkedProperty<QString>(properties, AliasProperty, "s");
    if (question.deviceName.isEmpty())
        question.deviceName = checkedProperty<QString>(properties, QStringLiteral("Address"), "s");
    question.passkey = number;
    question.pinCode = text;
    m_questions.insert(question.id, Pending{message, device, kind, number, text});
    Q_EMIT questionAsked(question);
}

void BluezPhonePairing::withdrawQuestions(const QString &error, const QString &device)
{
    QList<quint64> withdrawn;
    for (auto it = m_questions.begin(); it != m_questions.end();) {
        if (!device.isEmpty() && it->device != device) {
            ++it;
            continue;
        }
        if (it->message.type() == QDBusMessage::MethodCallMessage)
            m_bus.send(it->message.createErrorReply(error, QStringLiteral("Pairing canceled")));
        withdrawn.append(it.key());
        it = m_questions.erase(it);
    }
    for (quint64 id : std::as_const(withdrawn))
        Q_EMIT questionWithdrawn(id);
}

void BluezPhonePairing::devicePaired(const QString &device)
{
    if (!m_awaitingPaired.remove(device))
        return;
    // The code shown for it has done its work: settled with the phone, not withdrawn.
    for (auto it = m_questions.begin(); it != m_questions.end();)
        it = it->device == device && it->message.type() != QDBusMessage::MethodCallMessage ? m_questions.erase(it) : ++it;
    QDBusMessage trust = QDBusMessage::createMethodCall(Bluez::Service, device, Bluez::PropertiesInterface,
                                                        QStringLiteral("Set"));
    trust << Bluez::DeviceInterface << QStringLiteral("Trusted") << QVariant::fromValue(QDBusVariant(true));
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(trust, Bluez::ShortCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, device] {
        watcher->deleteLater();
        const QDBusMessage reply = watcher->reply();
        if (reply.type() != QDBusMessage::ReplyMessage)
            qCWarning(lcBluez).noquote() << "Trusting" << device << "failed:" << reply.errorName() << reply.errorMessage();
    });

    const QVariantMap properties = m_objects->properties(device, Bluez::DeviceInterface);
    Paired phone;
    phone.deviceId = device;
    phone.name = checkedProperty<QString>(properties, AliasProperty, "s");
    phone.address = checkedProperty<QString>(properties, QStringLiteral("Address"), "s");
    phone.deviceClass = checkedProperty<uint>(properties, QStringLiteral("Class"), "u");
    Q_EMIT paired(phone);

    // One phone per visible period: the PC hides again. The agent stays ours until stop(),
    // to let the new phone open its stream.
    if (m_started && (m_state == State::Visible || m_state == State::Starting)) {
        ++m_step;
        restoreAdapter();
        setState(State::Ended);
    }
}

void BluezPhonePairing::onPropertiesChanged(const QString &path, const QString &interface, const QVariantMap &changed,
                                            const QStringList &)
{
    if (interface == Bluez::DeviceInterface) {
        if (checkedProperty<bool>(changed, QStringLiteral("Paired"), "b"))
            devicePaired(path);
        return;
    }
    if (interface != Bluez::AdapterInterface || path != m_adapter)
        return;
    if (changed.contains(AliasProperty))
        setState(m_state, m_failure, failureText);
    if (!m_started)
        return;
    if (changed.contains(PoweredProperty)) {
        if (checkedProperty<bool>(changed, PoweredProperty, "b")) {
            if (m_state == State::AdapterOff)
                proceed();
        } else {
            ++m_step;
            restoreAdapter();
            setState(State::AdapterOff);
        }
        return;
    }
    if (changed.contains(DiscoverableProperty) && !checkedProperty<bool>(changed, DiscoverableProperty, "b")
        && m_state == State::Visible) {
        // BlueZ's timeout: the period is over until the user starts another.
        restoreAdapter();
        setState(State::Ended);
    }
}

void BluezPhonePairing::onInterfacesAdded(const QString &, const Bluez::InterfaceMap &interfaces)
{
    if (interfaces.contains(Bluez::AdapterInterface) && m_state == State::NoAdapter)
        proceed();
}

void BluezPhonePairing::onInterfacesRemoved(const QString &path, const QStringList &interfaces)
{
    if (interfaces.contains(Bluez::DeviceInterface)) {
        // The phone went (removed, or forgotten): its questions go with it, and a yes given
        // to it counts no more.
        m_accepted.remove(path);
        m_awaitingPaired.remove(path);
        withdrawQuestions(Bluez::CanceledError, path);
        return;
    }
    if (path != m_adapter || !interfaces.contains(Bluez::AdapterInterface))
        return;
    // Gone with its settings: nothing is left to restore.
    ++m_step;
    m_saved.reset();
    m_adapter.clear();
    if (m_started) {
        setState(State::NoAdapter);
        proceed();
    }
}

void BluezPhonePairing::onListingFailed(const QDBusMessage &reply)
{
    if (!m_started)
        return;
    if (m_objects->serviceOwner().isEmpty() || reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown"))
        setState(State::NoService); // listed again when it starts
    else
        fail(reply, "Listing BlueZ's objects", Failure::Adapter);
}

void BluezPhonePairing::onServiceVanished()
{
    // bluetoothd ended: its agents, questions and adapter settings went with it.
    ++m_step;
    m_registered = false;
    m_registering = false;
    m_saved.reset();
    m_adapter.clear();
    const auto questions = std::exchange(m_questions, {});
    for (auto it = questions.cbegin(); it != questions.cend(); ++it)
        Q_EMIT questionWithdrawn(it.key());
    if (m_started)
        setState(State::NoService);
}
