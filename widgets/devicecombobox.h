#pragma once

#include <QComboBox>

// The device list: a long name is shortened with an ellipsis instead of being cut mid-letter,
// and an entry's kind suffix stays whole. The entry's text, its tooltip and what assistive
// technology reads stay the whole text.
class DeviceComboBox final : public QComboBox
{
    Q_OBJECT

public:
    // The item data role that holds the part of an entry's text that may be shortened (the name).
    static constexpr int NamePartRole = Qt::UserRole + 1;

    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent *event) override;
};
