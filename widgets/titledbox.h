#pragma once

#include <QMessageBox>
#include <QString>

class QFont;
class QWidget;

// Message boxes that show their whole title. Qt sizes a box by its text and leaves the title
// only its width in the application's font plus a little: a short text under a longer title
// leaves the window manager, with its own (often larger, bold) font and its buttons, too little
// room, and the title is cut ("Pr… on").
namespace TitledBox {

// The width a window's frame needs to show the title uncut, for the application font given:
// the title in a bold font two points larger than it, and room for the frame's icon and buttons.
int frameWidth(const QString &title, const QFont &font);

// Makes the box at least frameWidth() of its title wide; once, before it is shown.
void fitTitle(QMessageBox &box);

// QMessageBox::information, with the box wide enough for its title.
QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text);

} // namespace TitledBox
