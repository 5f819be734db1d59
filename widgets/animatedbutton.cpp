#include "widgets/animatedbutton.h"

#include "widgets/bundledimage.h"
#include "widgets/mediaglyphs.h"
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
    play = {mediaGlyphPath(MediaGlyph::Play, scheme), {}};
    pause = {mediaGlyphPath(MediaGlyph::Pause, scheme), {}};
    update();
}

AnimatedButton::~AnimatedButton() = default;

const QPixmap &AnimatedButton::glyphAt(Glyph &glyph, const QSize &pixelSize)
{
    // Decoded at first paint and again only when the size changes.
    if (!glyph.path.isEmpty() && glyph.pixmap.size() != pixelSize && !pixelSize.isEmpty())
        glyph.pixmap = decodeBundledImage(glyph.path, pixelSize);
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
