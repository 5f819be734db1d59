#pragma once

#include "audio/audiooutputs.h"
#include "sink/phoneplayer.h"

#include <QBluetoothAddress>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>

class PhoneOutputRouter;
class QActionGroup;
class QJsonObject;
class QJsonValue;
class QMenu;
class QTimer;
class QWidget;

// Where the connected phone's sound plays, for the window and the tray: the "Play Through"
// menus (radio entries for the desktop's default and each output, kept current as outputs come
// and go) and why the phone may be silent, in words. It reads what the router last reported and
// what the window last heard from the phone; nothing here waits on the sound server.
class PlayThrough final : public QObject
{
    Q_OBJECT

public:
    // Why the phone's sound is not heard, as far as can be seen from here.
    enum class Silence {
        None,
        // No sound server answers.
        Unreachable,
        // The phone streams and nothing of the sound server takes the audio.
        NotTaken,
        // The stream plays into a muted output / its own volume is muted.
        OutputMuted,
        StreamMuted,
    };
    Q_ENUM(Silence)

    // Takes the router. untakenDelay: how long the phone may stream with no taker before it is said.
    PlayThrough(PhoneOutputRouter *router, std::chrono::milliseconds untakenDelay, QObject *parent = nullptr);
    ~PlayThrough() override;

    PhoneOutputRouter *router() const { return outputs; }

    // The connected phone (null: none) and what its player and stream last reported. The sound
    // server is first followed once a phone connects or a menu opens.
    void setPhone(const QBluetoothAddress &address, const PhonePlayerState &player);

    // A "Play Through" menu for parent that stays current while it lives.
    QMenu *makeMenu(QWidget *parent);
    // Fills menu with the entries and keeps them current while it lives.
    void keepCurrent(QMenu *menu);

    Silence silence() const { return cause; }
    // The silence in the user's words; empty without one.
    QString silenceText() const;

    // The choices of every phone as the settings file keeps them: {address: output name}.
    QJsonObject choicesRecord() const;
    // Takes the choices from the settings file; anything that is not a choice is left out.
    void readChoicesRecord(const QJsonValue &record);

Q_SIGNALS:
    void silenceChanged();
    // The user chose an output for the phone: the settings are worth saving.
    void choiceMade();

private:
    struct Entry
    {
        // The output's name; empty for the desktop's default.
        QString output;
        QString text;
        bool enabled = true;
        bool checked = false;

        friend bool operator==(const Entry &a, const Entry &b)
        {
            return a.output == b.output && a.text == b.text && a.enabled == b.enabled && a.checked == b.checked;
        }
    };
    struct KeptMenu
    {
        QPointer<QMenu> menu;
        QPointer<QActionGroup> group;
        QList<Entry> shown;
        // An informative line without a choice, e.g. that no sound server answers.
        QString note;
    };

    void onRouterChanged();
    QList<Entry> entries() const;
    QString noteText() const;
    void refreshMenus();
    void refreshMenu(KeptMenu &kept);
    void review();
    QString outputText(const QString &outputName) const;

    PhoneOutputRouter *outputs = nullptr;
    QBluetoothAddress phoneAddress;
    PhonePlayerState phone;
    QList<KeptMenu> menus;
    // Runs while the phone streams and nothing takes its audio.
    QTimer *untakenTimer = nullptr;
    bool untakenTooLong = false;
    Silence cause = Silence::None;
    // The output the silence names.
    QString causeOutput;
    // Every output's description seen in this run: a chosen output that is away is named by it.
    QHash<QString, QString> seenDescriptions;

    Q_DISABLE_COPY_MOVE(PlayThrough)
};
