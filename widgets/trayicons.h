#pragma once

#include <QIcon>

// The tray's icon for the connection's state: the application icon, and while a phone is
// connected the same with a green dot. Its file is read when first drawn (see deferredIcon).
QIcon trayIconFor(bool phoneConnected);
