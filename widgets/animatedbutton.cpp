#include "widgets/animatedbutton.h"

#include "widgets/bundledimage.h"
#include "widgets/qtcompat.h"

#include <QPainter>
#include <QPropertyAnimation>
#include <QStyle>
#include <QStyleOptionButton>

AnimatedButton::AnimatedButton(QWidget *parent) : QPushButton(parent)
{
    // The scheme is read once: a later change of the system scheme keeps the icons chosen here.
    setColorScheme(QtCompat::colorScheme());
}

void AnimatedButton::setColorScheme(QtCompat::ColorScheme scheme)
{
    // Only the paths change: the glyphs are decoded at the next paint.
    play = {};
    pause = {};
    switch (scheme) {
    case QtCompat::ColorScheme::Light:
        play.path = QStringLiteral(":/icons/Iconparts/play-512.png");
        pause.path = QStringLiteral(":/icons/Iconparts/pause-512.png");
        break;
    case QtCompat::ColorScheme::Dark:
        play.path = QStringLiteral(":/icons/Iconparts/play-512-white.png");
        pause.path = QStringLiteral(":/icons/Iconparts/pause-512-white.png");
        break;
    case QtCompat::ColorScheme::Unknown:
        // Neither scheme: no glyph could be sure to show, so the flat face stays bare.
        break;
    }
    update();
}

AnimatedButton::~AnimatedButton() = default;

const QPixmap &AnimatedButton::glyphAt(Glyph &glyph, const QSize &pixelSize)
{
    // Decoded at first paint and again only when the size changes: a 512 px glyph costs a
    // megabyte and its decoding a good share of start-up, to be drawn at a few dozen pixels.
    if (!glyph.path.isEmpty() && glyph.pixmap.size() != pixelSize && !pixelSize.isEmpty()) {
        // Scaled as a pixmap, in premultiplied colour: the image reader's own scaling mixes the
        // artwork's transparent black into the edges, which darkens a white glyph's outline.
        glyph.pixmap = QPixmap::fromImage(bundledImageReader(glyph.path)->read())
                           .scaled(pixelSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return glyph.pixmap;
}

void AnimatedButton::setProgress(double value)
{
    progress = value;
    update();
    Q_EMIT progressChanged(value);
}

void AnimatedButton::toggleAnimation()
{
    // Starting a property animation stops any other one on the same property, so a press
    // during a fade takes over from it instead of fighting it; a destroyed button stops it too.
    auto *animation = new QPropertyAnimation(this, "progress");
    animation->setDuration(200);
    if (progress == 0.0) {
        animation->setStartValue(0.0);
        animation->setEndValue(1.0);
    } else {
        animation->setStartValue(1.0);
        animation->setEndValue(0.0);
    }
    fade = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void AnimatedButton::fadeTo(bool pauseGlyph)
{
    const double end = pauseGlyph ? 1.0 : 0.0;
    if (fade ? fade->endValue().toDouble() == end : progress == end)
        return;
    auto *animation = new QPropertyAnimation(this, "progress");
    animation->setDuration(200);
    animation->setStartValue(progress);
    animation->setEndValue(end);
    fade = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void AnimatedButton::enterEvent(QEnterEvent *event)
{
    hovered = true;
    update();
    QPushButton::enterEvent(event);
}

void AnimatedButton::leaveEvent(QEvent *event)
{
    hovered = false;
    update();
    QPushButton::leaveEvent(event);
}

void AnimatedButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);

    // The flat face shows hover feedback only if the style hears about the pointer.
    QStyleOptionButton option;
    initStyleOption(&option);
    if (hovered)
        option.state |= QStyle::State_MouseOver;
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);

    const QRect target = rect().adjusted(5, 5, -5, -5);
    const QSize pixelSize = target.size() * painter.device()->devicePixelRatio();
    // A glyph faded out completely is neither drawn nor decoded: until the first press the
    // pause glyph is not needed at all.
    if (progress < 1.0) {
        painter.setOpacity(1.0 - progress);
        painter.drawPixmap(target, glyphAt(play, pixelSize));
    }
    if (progress > 0.0) {
        painter.setOpacity(progress);
        painter.drawPixmap(target, glyphAt(pause, pixelSize));
    }
}
