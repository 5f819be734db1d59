#pragma once

// Stands in for the desktop's media controls: records what is shown, and asks as the desktop would.
//
//   services.makeDesktopMediaControls = [&](QObject *parent) { return controls = new FakeDesktopMediaControls(parent); };
//   QVERIFY(controls->isShown());
//   QCOMPARE(controls->player().title, QStringLiteral("Song"));
//   Q_EMIT controls->commandRequested(MediaCommand::Next);

#include "app/desktopmediacontrols.h"

#include <optional>

class FakeDesktopMediaControls final : public DesktopMediaControls
{
public:
    using DesktopMediaControls::DesktopMediaControls;

    void show(const MediaPlayerInfo &player) override { shown = player; }
    void withdraw() override { shown.reset(); }

    bool isShown() const { return shown.has_value(); }
    // What is shown now; a default player while nothing is.
    MediaPlayerInfo player() const { return shown.value_or(MediaPlayerInfo()); }

private:
    std::optional<MediaPlayerInfo> shown;
};
