#pragma once

#include <QString>

// A name another device chose, made safe to show: its control characters (tab, line breaks)
// become spaces, so it stays on one line and never opens a menu's shortcut column; its
// direction controls are dropped, so it cannot reorder itself or the text around it, and a
// name written right to left is isolated from that text; beyond 64 characters it is cut
// short with an ellipsis, so popups and tooltips keep a sane width.
QString shownDeviceName(const QString &name);

// A field of the phone's track (title, artist), made safe as a name is, its runs of white
// space folded into one.
QString shownTrackField(const QString &field);

// The label of a phone's stream in the sound server's mixer, with its name made safe.
QString audioSessionLabel(const QString &deviceName);
