#pragma once

#include <QString>

class QColor;
class QImage;

// The half-covered edge pixels of a glyph drawn at a few dozen pixels: each must be the ink at
// part coverage, not the ink mixed with the artwork's transparent black.
struct InkEdges
{
    int count = 0;
    // The first edge pixel off the ink, as "#aarrggbb at x,y"; empty when there is none.
    QString offInk;
};

InkEdges inkEdges(const QImage &image, const QColor &ink);
