#include "widgets/bundledimage.h"

#include <QFileInfo>

std::unique_ptr<QImageReader> bundledImageReader(const QString &path)
{
    auto reader = std::make_unique<QImageReader>(path, QFileInfo(path).suffix().toLower().toLatin1());
    reader->setAutoDetectImageFormat(false);
    return reader;
}
