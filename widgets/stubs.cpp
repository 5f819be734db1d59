// Placeholder bodies: the widgets are written in their own change.
#include "widgets/animatedbutton.h"
#include "widgets/startuphelp.h"

AnimatedButton::AnimatedButton(QWidget *parent) : QPushButton(parent) {}
AnimatedButton::~AnimatedButton() = default;
// Stores the value, schedules a repaint through update() and emits progressChanged on every call,
// even when the value is unchanged.
void AnimatedButton::setProgress(double value) { progress = value; update(); Q_EMIT progressChanged(value); }
void AnimatedButton::toggleAnimation() {}
// The enter, leave and paint handlers only pass events on to QPushButton, so the button looks and
// behaves like a plain push button.
void AnimatedButton::enterEvent(QEnterEvent *event) { QPushButton::enterEvent(event); }
void AnimatedButton::leaveEvent(QEvent *event) { QPushButton::leaveEvent(event); }
void AnimatedButton::paintEvent(QPaintEvent *event) { QPushButton::paintEvent(event); }

StartupHelp::StartupHelp(QWidget *parent) : QDialog(parent) {}
StartupHelp::~StartupHelp() = default;
