#pragma once

class QObject;

// Does what a user does to the control of that object name under root: clicks the button with
// the mouse, or triggers the menu entry. A disabled control does not react to a user, so
// pressing one fails the running test rather than passing without a word.
void press(QObject *root, const char *objectName);
