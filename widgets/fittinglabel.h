#pragma once

#include <QLabel>

class QFont;

// A label of fixed size whose text is never clipped nor elided: where the text does not fit at
// the label's font (a long translation, a large desktop font), the label draws it in the
// largest smaller size that fits its rectangle. Text, accessible text, colours and style sheet
// stay the label's own; only the drawing is smaller.
class FittingLabel final : public QLabel
{
    Q_OBJECT

public:
    explicit FittingLabel(QWidget *parent = nullptr);

    // The font the text is drawn in: the label's own where the text fits in it, otherwise the
    // largest smaller size of it that fits. Follows the text, the font and the size as they are.
    QFont fittedFont() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool fitsAsLabel() const;
    bool fitsAt(const QFont &font) const;
    QRect textArea() const;
    int textFlags() const;
    QString shownText() const;

    Q_DISABLE_COPY_MOVE(FittingLabel)
};
