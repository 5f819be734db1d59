#pragma once

#include <QString>

class QFontMetrics;

// The text made to fit the width by shortening only its part (a device's name) with an
// ellipsis, so what surrounds the part (a kind suffix such as "[Phone Device]") stays whole.
// A text without that part, or with no room for any of it, is shortened at its end.
QString elideKeeping(const QString &text, const QString &part, const QFontMetrics &metrics, int width);
