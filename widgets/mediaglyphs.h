#pragma once

#include "widgets/qtcompat.h"

#include <QIcon>
#include <QString>

// The media buttons' glyphs: which artwork each colour scheme draws, and the artwork decoded
// at the size it is drawn in. The artwork is 512 px and drawn at a few dozen pixels; a full-size
// pixmap costs a megabyte and its decoding a good share of start-up, so a glyph is decoded
// only when drawn and kept only at the sizes drawn.
enum class MediaGlyph { Play, Pause, Forward, Back };

// The glyph's artwork for the scheme; empty where no glyph could be sure to show (neither
// scheme), which leaves the button's face bare.
QString mediaGlyphPath(MediaGlyph glyph, QtCompat::ColorScheme scheme);

// An icon of the glyph that decodes it only at the sizes asked for, as a pixmap icon of the
// whole artwork would give them; a null icon where mediaGlyphPath() is empty.
QIcon mediaGlyphIcon(MediaGlyph glyph, QtCompat::ColorScheme scheme);
