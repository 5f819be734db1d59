#pragma once

#include <QImageReader>
#include <QString>

#include <memory>

// A reader for one of the application's own images (PNG artwork, the ICO application icon),
// decoded as its file name says. A reader left to detect the format loads every installed
// image-format plugin first, to ask each whether it wants the file; ours never need them
// (an ICO needs its own plugin only).
std::unique_ptr<QImageReader> bundledImageReader(const QString &path);
