#pragma once

#include "widgets/qtcompat.h"

#include <QPixmap>
#include <QPointer>
#include <QPushButton>

class QPropertyAnimation;

// The play/pause button: paints a play and a pause glyph and cross-fades between them.
class AnimatedButton final : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(double progress READ getProgress WRITE setProgress NOTIFY progressChanged)

public:
    // The glyphs of the system's colour scheme.
    explicit AnimatedButton(QWidget *parent = nullptr);
    ~AnimatedButton() override;

    // Draws the glyphs of the given scheme from now on; neither scheme leaves the face bare.
    void setColorScheme(QtCompat::ColorScheme scheme);

    double getProgress() const { return progress; }
    void setProgress(double value);
    // Cross-fades to the other glyph in 200 ms: to pause from exactly 0.0, to play otherwise.
    void toggleAnimation();
    // Cross-fades in 200 ms to the pause glyph (true) or the play glyph, from wherever the
    // fade stands; nothing when it already shows or heads for that glyph.
    void fadeTo(bool pauseGlyph);

Q_SIGNALS:
    void progressChanged(double);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The glyph decoded at the size it is drawn in, from the 512 px artwork.
    struct Glyph
    {
        QString path;
        QPixmap pixmap;
    };
    static const QPixmap &glyphAt(Glyph &glyph, const QSize &pixelSize);

    double progress = 0.0;
    bool hovered = false;
    QPointer<QPropertyAnimation> fade;
    Glyph play;
    Glyph pause;

    Q_DISABLE_COPY_MOVE(AnimatedButton)
};
