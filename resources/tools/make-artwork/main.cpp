// Draws Calyra's icons: the application icon (Windows .ico, hicolor PNGs and SVG), its look in
// the tray while a phone is connected (.ico), and the media glyphs, black and white, at 512 x 512.
//
// Usage: make-artwork <resources/icons directory>
//
// Every shape is a filled path, so the same layers render to pixels and to SVG alike.

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QSet>
#include <QTextStream>
#include <QTransform>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// One filled shape: a solid colour or, when gradientStops is not empty, a linear gradient
// from gradientStart to gradientEnd (coordinates of the design grid). A layer that clears
// makes what lies below transparent (pixel images only).
struct Layer
{
    QPainterPath path;
    QColor color;
    QPointF gradientStart;
    QPointF gradientEnd;
    QGradientStops gradientStops;
    bool clears = false;
};

using Drawing = std::vector<Layer>;

QPainterPath strokeOf(const QPainterPath &centreLine, qreal width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(centreLine);
}

// A polygon with corners rounded by radius: the given inner polygon grown by a round-joined
// stroke, so the shape reaches radius beyond it on every side.
QPainterPath roundedPolygon(const QPolygonF &inner, qreal radius)
{
    QPainterPath outline;
    outline.addPolygon(inner);
    outline.closeSubpath();
    QPainterPath filled = outline;
    filled.setFillRule(Qt::WindingFill);
    return filled.united(strokeOf(outline, 2 * radius)).simplified();
}

QPainterPath roundedRect(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// ---- Media glyphs, on a 512 grid --------------------------------------------------------

constexpr qreal GlyphGrid = 512;
// The buttons draw these at some 16 to 21 pixels, so the glyphs fill most of the canvas.
// Play and pause share their height so that the cross-fade swaps like for like.
constexpr qreal GlyphTop = 64;
constexpr qreal GlyphBottom = 448;
constexpr qreal GlyphCorner = 36;

QPainterPath playGlyph()
{
    // The centroid of the triangle sits on the centre line, which is where the eye puts it.
    const qreal r = GlyphCorner;
    const QPolygonF inner{QPointF(150 + r, GlyphTop + r), QPointF(150 + r, GlyphBottom - r), QPointF(468 - r, 256)};
    return roundedPolygon(inner, r);
}

QPainterPath pauseGlyph()
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const qreal barWidth = 118;
    const qreal gap = 80;
    const qreal left = (GlyphGrid - 2 * barWidth - gap) / 2;
    path.addPath(roundedRect(QRectF(left, GlyphTop, barWidth, GlyphBottom - GlyphTop), GlyphCorner));
    path.addPath(roundedRect(QRectF(left + barWidth + gap, GlyphTop, barWidth, GlyphBottom - GlyphTop),
                             GlyphCorner));
    return path;
}

// Next track: a triangle running into a bar. Previous track is its mirror image.
QPainterPath forwardGlyph()
{
    const qreal r = 30;
    const qreal top = 88;
    const qreal bottom = 424;
    const qreal triangleLeft = 62;
    const qreal triangleRight = 356;
    const qreal barLeft = 372;
    const qreal barWidth = 78;
    const QPolygonF inner{QPointF(triangleLeft + r, top + r), QPointF(triangleLeft + r, bottom - r),
                          QPointF(triangleRight - r, 256)};
    QPainterPath path = roundedPolygon(inner, r);
    path.setFillRule(Qt::WindingFill);
    path.addPath(roundedRect(QRectF(barLeft, top, barWidth, bottom - top), r));
    return path;
}

QPainterPath backGlyph()
{
    return QTransform(-1, 0, 0, 1, GlyphGrid, 0).map(forwardGlyph());
}

// Stand-ins for the two theme icons the window uses, for desktops whose icon theme lacks them:
// an "i" in a ring, and two arrows chasing each other round a circle.
QPainterPath informationGlyph()
{
    QPainterPath ring;
    ring.addEllipse(QPointF(256, 256), 200, 200);
    QPainterPath path = strokeOf(ring, 56);
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(QPointF(256, 160), 36, 36);
    path.addPath(roundedRect(QRectF(226, 224, 60, 160), 24));
    return path;
}

QPainterPath refreshGlyph()
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const QRectF circle(96, 96, 320, 320);
    for (int half = 0; half < 2; ++half) {
        const qreal start = 200 + 180 * half;
        QPainterPath arc;
        arc.arcMoveTo(circle, start);
        arc.arcTo(circle, start, 130);
        path.addPath(strokeOf(arc, 56));
        // Arrow head at the end of the arc, pointing along it.
        const qreal end = qDegreesToRadians(start + 130);
        const QPointF tip(256 + 160 * std::cos(end), 256 - 160 * std::sin(end));
        const QPointF along(-std::sin(end), -std::cos(end)); // direction of travel (counter-clockwise)
        const QPointF across(std::cos(end), -std::sin(end));
        const QPolygonF head{tip + along * 70, tip + across * 70 - along * 10, tip - across * 70 - along * 10};
        path.addPath(roundedPolygon(head, 8));
    }
    return path;
}

// ---- Application icon, on a 256 grid ----------------------------------------------------

constexpr qreal IconGrid = 256;

// A rounded tile in a teal-to-blue gradient with a phone sending sound waves to the right.
// Small sizes get fewer, thicker waves and a plainer phone, so that 16 pixels still read.
Drawing appIcon(int pixels)
{
    const bool small = pixels <= 24;
    // At 16 pixels every edge sits on a pixel boundary: one pixel is Px16 units of the grid.
    const bool tiny = pixels <= 16;
    constexpr qreal Px16 = IconGrid / 16;
    const bool medium = !small && pixels <= 48;
    Drawing drawing;

    const qreal margin = small ? 0 : 8;
    const QRectF tile(margin, margin, IconGrid - 2 * margin, IconGrid - 2 * margin);
    Layer background;
    background.path = roundedRect(tile, small ? 48 : 56);
    background.gradientStart = tile.topLeft();
    background.gradientEnd = tile.bottomRight();
    background.gradientStops = {{0.0, QColor(0x22, 0xc1, 0xc3)}, {1.0, QColor(0x2d, 0x4f, 0xd8)}};
    drawing.push_back(background);

    // A faint sheen on the upper half gives the flat tile some depth at large sizes.
    if (!small && !medium) {
        Layer sheen;
        QPainterPath top = roundedRect(tile, 56);
        QPainterPath cut;
        cut.addEllipse(QRectF(-120, 96, 496, 400));
        sheen.path = top.subtracted(cut);
        sheen.color = QColor(255, 255, 255, 28);
        drawing.push_back(sheen);
    }

    const QColor white(255, 255, 255);
    const QColor phoneColor(255, 255, 255);

    // The phone: a body with the screen cut out, so the tile shows through.
    const QRectF body = tiny ? QRectF(2 * Px16, 2 * Px16, 5 * Px16, 12 * Px16)
        : small              ? QRectF(40, 48, 84, 160)
                             : QRectF(48, 50, 78, 156);
    const qreal bodyRadius = tiny ? Px16 : (small ? 18 : 16);
    Layer phone;
    phone.color = phoneColor;
    QPainterPath bodyPath = roundedRect(body, bodyRadius);
    if (tiny) {
        QPainterPath screen;
        screen.addRect(body.adjusted(Px16, Px16, -Px16, -2 * Px16));
        bodyPath = bodyPath.subtracted(screen);
    } else if (small) {
        // One clear screen window; details would blur into the frame.
        const QRectF screen = body.adjusted(20, 24, -20, -36);
        bodyPath = bodyPath.subtracted(roundedRect(screen, 4));
    } else {
        const QRectF screen = body.adjusted(10, 22, -10, -30);
        bodyPath = bodyPath.subtracted(roundedRect(screen, 6));
        // Earpiece slot above the screen, home button below it.
        bodyPath = bodyPath.subtracted(roundedRect(
            QRectF(body.center().x() - 12, body.top() + 9, 24, 5), 2.5));
        QPainterPath home;
        home.addEllipse(QPointF(body.center().x(), body.bottom() - 15), 7, 7);
        bodyPath = bodyPath.subtracted(home);
    }
    phone.path = bodyPath;
    drawing.push_back(phone);

    // A note on the screen, for the sizes that have room for it.
    if (!small && !medium) {
        Layer note;
        note.color = white;
        QPainterPath notePath;
        notePath.setFillRule(Qt::WindingFill);
        const QPointF head(body.center().x() - 5, body.center().y() + 16);
        QPainterPath headPath;
        headPath.addEllipse(head, 11, 8.5);
        notePath.addPath(QTransform().translate(head.x(), head.y()).rotate(-20).translate(-head.x(), -head.y())
                             .map(headPath));
        notePath.addRect(QRectF(head.x() + 6, head.y() - 42, 5, 42));
        QPainterPath flag;
        flag.moveTo(head.x() + 6, head.y() - 42);
        flag.cubicTo(head.x() + 14, head.y() - 32, head.x() + 26, head.y() - 30, head.x() + 22, head.y() - 14);
        flag.cubicTo(head.x() + 20, head.y() - 24, head.x() + 14, head.y() - 27, head.x() + 11, head.y() - 28);
        flag.lineTo(head.x() + 11, head.y() - 42);
        flag.closeSubpath();
        notePath.addPath(flag);
        note.path = notePath.simplified();
        drawing.push_back(note);
    }

    // Sound waves from the phone's right edge.
    const QPointF source(body.right() + (tiny ? 0 : small ? 2 : 4), tiny ? 8 * Px16 : body.center().y());
    struct Wave
    {
        qreal radius;
        int alpha;
    };
    // The tiny waves cover whole pixel columns: 9 and 10, 12 and 13.
    const std::vector<Wave> waves = tiny ? std::vector<Wave>{{3 * Px16, 255}, {6 * Px16, 255}}
        : small                          ? std::vector<Wave>{{40, 255}, {82, 255}}
                                         : std::vector<Wave>{{34, 255}, {66, 230}, {98, 200}};
    const qreal waveWidth = tiny ? 2 * Px16 : (small ? 24 : (medium ? 18 : 15));
    const qreal sweep = tiny ? 80 : (small ? 90 : 84);
    for (const Wave &wave : waves) {
        QPainterPath arc;
        const QRectF box(source.x() - wave.radius, source.y() - wave.radius, 2 * wave.radius, 2 * wave.radius);
        arc.arcMoveTo(box, sweep / 2);
        arc.arcTo(box, sweep / 2, -sweep);
        Layer layer;
        layer.path = strokeOf(arc, waveWidth);
        layer.color = QColor(255, 255, 255, wave.alpha);
        drawing.push_back(layer);
    }
    return drawing;
}

// The tray's look while a phone is connected: the application icon with a green dot in its
// lower right corner, set off from the tile by a transparent ring so that it reads on light and
// dark panels alike.
Drawing connectedIcon(int pixels)
{
    const bool small = pixels <= 24;
    const bool tiny = pixels <= 16;
    constexpr qreal Px16 = IconGrid / 16;
    // At 16 pixels the dot covers the six pixels 10 to 15 each way, the ring the one before them.
    const QPointF centre = small ? QPointF(IconGrid - 3 * Px16, IconGrid - 3 * Px16) : QPointF(198, 198);
    const qreal radius = small ? 3 * Px16 : 46;
    const qreal ring = tiny ? Px16 : (small ? 14 : 12);
    // Cleared rather than cut out of each shape: the rest stays the application icon to the pixel.
    Drawing drawing = appIcon(pixels);
    Layer cut;
    cut.path.addEllipse(centre, radius + ring, radius + ring);
    cut.clears = true;
    drawing.push_back(cut);

    Layer dot;
    dot.path.addEllipse(centre, radius, radius);
    dot.gradientStart = centre - QPointF(radius, radius);
    dot.gradientEnd = centre + QPointF(radius, radius);
    dot.gradientStops = {{0.0, QColor(0x4c, 0xe0, 0x6c)}, {1.0, QColor(0x17, 0x9c, 0x3f)}};
    drawing.push_back(dot);
    return drawing;
}

// ---- Output -----------------------------------------------------------------------------

QImage render(const Drawing &drawing, qreal grid, int pixels)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixels / grid, pixels / grid);
    painter.setPen(Qt::NoPen);
    for (const Layer &layer : drawing) {
        painter.setCompositionMode(layer.clears ? QPainter::CompositionMode_DestinationOut
                                                : QPainter::CompositionMode_SourceOver);
        if (layer.clears) {
            painter.setBrush(Qt::black);
        } else if (layer.gradientStops.isEmpty()) {
            painter.setBrush(layer.color);
        } else {
            QLinearGradient gradient(layer.gradientStart, layer.gradientEnd);
            gradient.setStops(layer.gradientStops);
            painter.setBrush(gradient);
        }
        painter.drawPath(layer.path);
    }
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

Drawing glyph(const QPainterPath &path, const QColor &color)
{
    Layer layer;
    layer.path = path;
    layer.color = color;
    return {layer};
}

bool savePng(const QImage &image, const QString &fileName)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    // Quality 0 asks for the strongest compression; the pixels are the same either way.
    if (!image.save(fileName, "PNG", 0)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(fileName));
        return false;
    }
    return true;
}

// A one-colour glyph has only its ink and the alphas of its edge, so it fits a palette of
// exactly those colours: the same pixels, decoded several times faster at start-up than
// RGBA (libpng transforms every RGBA pixel; palette rows are copied as they are).
QImage withExactPalette(const QImage &image)
{
    QList<QRgb> colours;
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = image.pixel(x, y);
            if (!seen.contains(colour)) {
                if (colours.size() == 256)
                    return image;
                seen.insert(colour);
                colours.append(colour);
            }
        }
    }
    return image.convertToFormat(QImage::Format_Indexed8, colours, Qt::ThresholdDither | Qt::AvoidDither);
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", 0);
    return bytes;
}

void appendLe16(QByteArray &out, quint16 value)
{
    const quint16 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&le), 2);
}

void appendLe32(QByteArray &out, quint32 value)
{
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&le), 4);
}

// A 32-bit bottom-up DIB with its AND mask, the form every Windows version reads.
QByteArray dibBytes(const QImage &argb)
{
    const int size = argb.width();
    QByteArray out;
    appendLe32(out, 40);
    appendLe32(out, quint32(size));
    appendLe32(out, quint32(2 * size)); // colour rows followed by mask rows
    appendLe16(out, 1);
    appendLe16(out, 32);
    appendLe32(out, 0);
    const int maskStride = ((size + 31) / 32) * 4;
    appendLe32(out, quint32(size * size * 4 + maskStride * size));
    appendLe32(out, 0);
    appendLe32(out, 0);
    appendLe32(out, 0);
    appendLe32(out, 0);
    for (int y = size - 1; y >= 0; --y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < size; ++x)
            appendLe32(out, line[x]); // 0xAARRGGBB little endian is B, G, R, A
    }
    for (int y = size - 1; y >= 0; --y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < size; ++x) {
            if (qAlpha(line[x]) == 0)
                row[x / 8] = char(uchar(row[x / 8]) | (0x80 >> (x % 8)));
        }
        out.append(row);
    }
    return out;
}

// Windows icon: DIBs for the small images, PNG for 256, which only PNG keeps small.
bool saveIco(const std::vector<QImage> &images, const QString &fileName)
{
    QByteArray header;
    appendLe16(header, 0);
    appendLe16(header, 1);
    appendLe16(header, quint16(images.size()));
    std::vector<QByteArray> payloads;
    for (const QImage &image : images)
        payloads.push_back(image.width() >= 256 ? pngBytes(image) : dibBytes(image));
    quint32 offset = quint32(6 + 16 * images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        const int size = images[i].width();
        header.append(char(size >= 256 ? 0 : size));
        header.append(char(size >= 256 ? 0 : size));
        header.append(char(0)); // no palette
        header.append(char(0));
        appendLe16(header, 1);
        appendLe16(header, 32);
        appendLe32(header, quint32(payloads[i].size()));
        appendLe32(header, offset);
        offset += quint32(payloads[i].size());
    }
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(fileName));
        return false;
    }
    file.write(header);
    for (const QByteArray &payload : payloads)
        file.write(payload);
    return true;
}

QString svgNumber(qreal value)
{
    return QString::number(std::round(value * 100) / 100, 'g', 8);
}

QString svgPathData(const QPainterPath &path)
{
    QString data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            data += QLatin1Char('M');
            break;
        case QPainterPath::LineToElement:
            data += QLatin1Char('L');
            break;
        case QPainterPath::CurveToElement:
            data += QLatin1Char('C');
            break;
        case QPainterPath::CurveToDataElement:
            data += QLatin1Char(' ');
            break;
        }
        data += svgNumber(e.x) + QLatin1Char(',') + svgNumber(e.y);
    }
    return data;
}

bool saveSvg(const Drawing &drawing, qreal grid, const QString &fileName)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(fileName));
        return false;
    }
    QTextStream out(&file);
    const QString size = svgNumber(grid);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << size << "\" height=\"" << size
        << "\" viewBox=\"0 0 " << size << ' ' << size << "\">\n";
    int gradients = 0;
    for (const Layer &layer : drawing) {
        if (layer.clears) {
            std::fprintf(stderr, "%s: a layer that clears has no SVG form\n", qPrintable(fileName));
            return false;
        }
        const QString rule = layer.path.fillRule() == Qt::OddEvenFill ? QStringLiteral("evenodd")
                                                                      : QStringLiteral("nonzero");
        QString fill;
        if (!layer.gradientStops.isEmpty()) {
            const QString id = QStringLiteral("g%1").arg(++gradients);
            out << "  <defs><linearGradient id=\"" << id << "\" gradientUnits=\"userSpaceOnUse\" x1=\""
                << svgNumber(layer.gradientStart.x()) << "\" y1=\"" << svgNumber(layer.gradientStart.y())
                << "\" x2=\"" << svgNumber(layer.gradientEnd.x()) << "\" y2=\"" << svgNumber(layer.gradientEnd.y())
                << "\">";
            for (const QGradientStop &stop : layer.gradientStops)
                out << "<stop offset=\"" << svgNumber(stop.first) << "\" stop-color=\"" << stop.second.name()
                    << "\"/>";
            out << "</linearGradient></defs>\n";
            fill = QStringLiteral("url(#%1)").arg(id);
        } else {
            fill = layer.color.name(QColor::HexRgb);
        }
        out << "  <path fill=\"" << fill << "\" fill-rule=\"" << rule << '"';
        if (layer.gradientStops.isEmpty() && layer.color.alpha() != 255)
            out << " fill-opacity=\"" << svgNumber(layer.color.alphaF()) << '"';
        out << " d=\"" << svgPathData(layer.path) << "\"/>\n";
    }
    out << "</svg>\n";
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources/icons directory>\n", argv[0]);
        return 2;
    }
    const QDir icons(QString::fromLocal8Bit(argv[1]));
    bool ok = true;

    struct Glyph
    {
        const char *name;
        QPainterPath path;
    };
    const Glyph glyphs[] = {{"play", playGlyph()}, {"pause", pauseGlyph()}, {"forward", forwardGlyph()},
                            {"back", backGlyph()}};
    for (const Glyph &g : glyphs) {
        const QString base = icons.filePath(QStringLiteral("Iconparts/%1-512").arg(QLatin1String(g.name)));
        ok &= savePng(withExactPalette(render(glyph(g.path, Qt::black), GlyphGrid, 512)), base + QStringLiteral(".png"));
        ok &= savePng(withExactPalette(render(glyph(g.path, Qt::white), GlyphGrid, 512)),
                      base + QStringLiteral("-white.png"));
    }

    const QColor neutral(0x6b, 0x6b, 0x6b); // reads on light and dark backgrounds alike
    ok &= savePng(render(glyph(informationGlyph(), neutral), GlyphGrid, 64),
                  icons.filePath(QStringLiteral("fallback/dialog-information.png")));
    ok &= savePng(render(glyph(refreshGlyph(), neutral), GlyphGrid, 64),
                  icons.filePath(QStringLiteral("fallback/sync-synchronizing.png")));

    // The application icon, and the tray's look while a phone is connected, at the same sizes.
    const struct
    {
        const char *fileName;
        Drawing (*draw)(int pixels);
    } icos[] = {{"icon.ico", appIcon}, {"icon-connected.ico", connectedIcon}};
    for (const auto &ico : icos) {
        std::vector<QImage> icoImages;
        for (int size : {16, 24, 32, 48, 64, 72, 96, 128, 256})
            icoImages.push_back(render(ico.draw(size), IconGrid, size));
        ok &= saveIco(icoImages, icons.filePath(QLatin1String(ico.fileName)));
    }

    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        ok &= savePng(render(appIcon(size), IconGrid, size),
                      icons.filePath(QStringLiteral("hicolor/%1/calyra.png").arg(size)));
    }
    ok &= saveSvg(appIcon(256), IconGrid, icons.filePath(QStringLiteral("hicolor/scalable/calyra.svg")));
    return ok ? 0 : 1;
}
