#include "app/playthrough.h"

#include "app/applog.h"
#include "app/shownname.h"
#include "audio/phoneoutputrouter.h"

#include <QAction>
#include <QActionGroup>
#include <QDebug>
#include <QJsonObject>
#include <QJsonValue>
#include <QMenu>
#include <QTimer>

namespace {

// What each sound server needs installed to take a phone's audio.
struct BluetoothSupport
{
    const char *server;
    const char *package;
};

BluetoothSupport bluetoothSupport(SoundServerKind kind)
{
    switch (kind) {
    case SoundServerKind::PulseAudio:
        return {"PulseAudio", "pulseaudio-module-bluetooth"};
    case SoundServerKind::PipeWire:
        return {"PipeWire", "libspa-0.2-bluetooth"};
    case SoundServerKind::Unknown:
        break;
    }
    return {nullptr, nullptr};
}

// A name the sound server was told, on one line and with '&' showing as itself.
QString menuText(const QString &name)
{
    return shownDeviceName(name).replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

PlayThrough::PlayThrough(PhoneOutputRouter *router, std::chrono::milliseconds untakenDelay, QObject *parent)
    : QObject(parent), outputs(router)
{
    outputs->setParent(this);
    connect(outputs, &PhoneOutputRouter::changed, this, &PlayThrough::onRouterChanged);
    connect(outputs, &PhoneOutputRouter::choiceMade, this, &PlayThrough::choiceMade);
    untakenTimer = new QTimer(this);
    untakenTimer->setSingleShot(true);
    untakenTimer->setInterval(untakenDelay);
    connect(untakenTimer, &QTimer::timeout, this, [this] {
        untakenTooLong = true;
        review();
    });
}

PlayThrough::~PlayThrough() = default;

void PlayThrough::setPhone(const QBluetoothAddress &address, const PhonePlayerState &player)
{
    phone = player;
    if (address != phoneAddress) {
        phoneAddress = address;
        if (!address.isNull())
            outputs->start();
        outputs->setPhone(address.isNull() ? QString() : address.toString());
        refreshMenus();
    }
    review();
}

void PlayThrough::onRouterChanged()
{
    for (const AudioOutput &output : outputs->state().outputs)
        seenDescriptions.insert(output.name, output.description);
    refreshMenus();
    review();
}

QMenu *PlayThrough::makeMenu(QWidget *parent)
{
    auto *menu = new QMenu(tr("Play Through"), parent);
    keepCurrent(menu);
    return menu;
}

void PlayThrough::keepCurrent(QMenu *menu)
{
    // What is shown while the server is first asked, or while it does not answer, is what was last known.
    connect(menu, &QMenu::aboutToShow, outputs, &PhoneOutputRouter::start);
    menus.append(KeptMenu{menu, nullptr, {}, {}});
    refreshMenu(menus.last());
}

QString PlayThrough::outputText(const QString &outputName) const
{
    const QString description = seenDescriptions.value(outputName);
    return menuText(description.isEmpty() ? outputName : description);
}

QList<PlayThrough::Entry> PlayThrough::entries() const
{
    const AudioOutputsState &state = outputs->state();
    const QString chosen = outputs->chosenOutput();
    const bool chosenPresent = !chosen.isEmpty() && outputs->output(chosen);
    const std::optional<PhoneAudioStream> stream = outputs->phoneStream();

    // Where the sound goes: where the stream plays while there is one, else where it will.
    QString checked;
    if (stream && !stream->output.isEmpty()) {
        const bool followsDefault = chosen.isEmpty() || !chosenPresent;
        checked = stream->output == state.defaultOutput && followsDefault && stream->output != chosen
            ? QString()
            : stream->output;
    } else {
        checked = chosen;
    }

    const bool choosable = !phoneAddress.isNull();
    QList<Entry> list;
    const QString defaultText = state.defaultOutput.isEmpty() || !outputs->output(state.defaultOutput)
        ? tr("Default Output")
        //: %1 is the sound output (e.g. speakers) the sound server now uses by default.
        : tr("Default Output (%1)").arg(outputText(state.defaultOutput));
    list.append({QString(), defaultText, choosable, checked.isEmpty()});
    for (const AudioOutput &output : state.outputs)
        list.append({output.name, outputText(output.name), choosable, checked == output.name});
    // A chosen output that is away stays in sight, unavailable, until it comes back.
    if (!chosen.isEmpty() && !chosenPresent)
        //: %1 is a sound output chosen before that is not there now (e.g. headphones unplugged).
        list.append({chosen, tr("%1 (not available)").arg(outputText(chosen)), false, checked == chosen});
    return list;
}

QString PlayThrough::noteText() const
{
    if (outputs->isKnown() && !outputs->state().reachable)
        return tr("No sound server can be reached");
    return {};
}

void PlayThrough::refreshMenus()
{
    menus.erase(std::remove_if(menus.begin(), menus.end(), [](const KeptMenu &kept) { return kept.menu.isNull(); }),
                menus.end());
    for (KeptMenu &kept : menus)
        refreshMenu(kept);
}

void PlayThrough::refreshMenu(KeptMenu &kept)
{
    const QList<Entry> list = entries();
    const QString note = noteText();
    QMenu *menu = kept.menu;

    // Entries that only change their check are changed in place, so an open menu keeps its
    // place; the checks are set again each time, as a click checks its entry before the stream
    // has moved.
    bool sameEntries = kept.group && note == kept.note && list.size() == kept.shown.size();
    for (qsizetype i = 0; sameEntries && i < list.size(); ++i) {
        sameEntries = list.at(i).output == kept.shown.at(i).output && list.at(i).text == kept.shown.at(i).text
            && list.at(i).enabled == kept.shown.at(i).enabled;
    }
    if (sameEntries) {
        const QList<QAction *> actions = kept.group->actions();
        for (qsizetype i = 0; i < list.size() && i < actions.size(); ++i)
            actions.at(i)->setChecked(list.at(i).checked);
        kept.shown = list;
        return;
    }

    // Taken out now and deleted once control is back in the event loop: the menu may be in the
    // middle of delivering a click to one of them.
    for (QAction *action : menu->actions()) {
        menu->removeAction(action);
        action->deleteLater();
    }
    if (kept.group)
        kept.group->deleteLater();
    auto *group = new QActionGroup(menu);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (qsizetype i = 0; i < list.size(); ++i) {
        const Entry &entry = list.at(i);
        auto *action = new QAction(entry.text, menu);
        action->setCheckable(true);
        action->setChecked(entry.checked);
        action->setEnabled(entry.enabled);
        action->setActionGroup(group);
        // Acts once the menu is done with the click.
        connect(action, &QAction::triggered, outputs, [router = outputs, output = entry.output] { router->choose(output); },
                Qt::QueuedConnection);
        menu->addAction(action);
        // The default apart from the outputs it stands for.
        if (i == 0 && list.size() > 1)
            menu->addSeparator();
    }
    if (!note.isEmpty()) {
        menu->addSeparator();
        menu->addAction(note)->setEnabled(false);
    }
    kept.group = group;
    kept.shown = list;
    kept.note = note;
}

void PlayThrough::review()
{
    const bool connected = !phoneAddress.isNull();
    const bool serverAnswers = outputs->isKnown() && outputs->state().reachable;
    const std::optional<PhoneAudioStream> stream = outputs->phoneStream();

    // The phone streams and no part of the sound server takes it: the transport waits for a
    // taker, or the player plays and the server has no stream of the phone.
    const bool untaken = connected
        && ((phone.hasStream && phone.streamState == StreamState::Pending)
            || (serverAnswers && phone.hasPlayer && phone.status == PhoneStatus::Playing && !stream));
    if (!untaken) {
        untakenTimer->stop();
        untakenTooLong = false;
    } else if (!untakenTooLong && !untakenTimer->isActive()) {
        untakenTimer->start();
    }

    Silence next = Silence::None;
    QString nextOutput;
    if (connected) {
        if (outputs->isKnown() && !outputs->state().reachable) {
            next = Silence::Unreachable;
        } else if (untakenTooLong) {
            next = Silence::NotTaken;
        } else if (stream) {
            const std::optional<AudioOutput> output = outputs->output(stream->output);
            if (output && output->muted)
                next = Silence::OutputMuted;
            else if (stream->muted)
                next = Silence::StreamMuted;
            if (output)
                nextOutput = output->description.isEmpty() ? output->name : output->description;
        }
    }
    if (next == Silence::None)
        nextOutput.clear();
    if (next == cause && nextOutput == causeOutput)
        return;
    cause = next;
    causeOutput = nextOutput;
    // Each cause is told once, when it comes.
    switch (cause) {
    case Silence::None:
        break;
    case Silence::Unreachable:
        qCWarning(lcApp) << "The phone is silent: no sound server can be reached";
        break;
    case Silence::NotTaken:
        qCWarning(lcApp) << "The phone is silent: the sound server is not taking the phone's audio";
        break;
    case Silence::OutputMuted:
        qCInfo(lcApp) << "The phone is silent: the output it plays through is muted:" << causeOutput;
        break;
    case Silence::StreamMuted:
        qCInfo(lcApp) << "The phone is silent: its stream is muted on" << causeOutput;
        break;
    }
    Q_EMIT silenceChanged();
}

QString PlayThrough::silenceText() const
{
    switch (cause) {
    case Silence::None:
        break;
    case Silence::Unreachable:
        return tr("No sound: no sound server can be reached.");
    case Silence::NotTaken: {
        const BluetoothSupport support = bluetoothSupport(outputs->state().kind);
        if (!support.server)
            return tr("No sound: the sound server is not taking the phone's audio. Install its Bluetooth support.");
        //: %1 is the sound server's name (PipeWire or PulseAudio), %2 the name of the package to install.
        return tr("No sound: the sound server is not taking the phone's audio. %1 needs its Bluetooth support: "
                  "install %2.")
            .arg(QLatin1String(support.server), QLatin1String(support.package));
    }
    case Silence::OutputMuted:
        //: %1 is a sound output, e.g. the PC's speakers.
        return tr("No sound: %1 is muted.").arg(shownDeviceName(causeOutput));
    case Silence::StreamMuted:
        //: %1 is a sound output, e.g. the PC's speakers.
        return tr("No sound: the phone's stream on %1 is muted.").arg(shownDeviceName(causeOutput));
    }
    return {};
}

QJsonObject PlayThrough::choicesRecord() const
{
    QJsonObject record;
    const QHash<QString, QString> choices = outputs->allChoices();
    for (auto it = choices.cbegin(); it != choices.cend(); ++it)
        record.insert(it.key(), it.value());
    return record;
}

void PlayThrough::readChoicesRecord(const QJsonValue &record)
{
    QHash<QString, QString> choices;
    const QJsonObject object = record.toObject();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QBluetoothAddress address(it.key());
        if (address.isNull() || !it.value().isString() || it.value().toString().isEmpty()) {
            qCWarning(lcApp) << "Settings: left out a play-through choice that is not one:" << it.key();
            continue;
        }
        choices.insert(address.toString(), it.value().toString());
    }
    outputs->setChoices(choices);
}
