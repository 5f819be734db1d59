#include "widgets/devicecombobox.h"

#include "widgets/elidedtext.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

void DeviceComboBox::paintEvent(QPaintEvent *)
{
    // As QComboBox paints itself, with the label's text made to fit its field.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    QString part = currentData(NamePartRole).toString();
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
        option.currentText = placeholderText();
        part.clear();
    }
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The label is drawn one pixel in from each side of its field.
    option.currentText = elideKeeping(option.currentText, part, fontMetrics(), field.width() - 2);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
