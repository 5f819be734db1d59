#pragma once

#include <QImageReader>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <memory>

// A reader for one of the application's own images (PNG artwork, the ICO application icon),
// decoded as its file name says. A reader left to detect the format loads every installed
// image-format plugin first, to ask each whether it wants the file; PNG needs none of them.
// (An ICO needs its own plugin, and that plugin reads the PNG images inside one the detecting
// way, which a caller cannot change.)
std::unique_ptr<QImageReader> bundledImageReader(const QString &path);

// The image at path decoded and scaled to pixelSize, smoothly and in premultiplied colour; null
// if it cannot be read. A palette image is scaled down straight from its palette, without the
// full-size 32-bit copy (a megabyte for 512 px artwork) that converting it first would make.
QPixmap decodeBundledImage(const QString &path, const QSize &pixelSize);
