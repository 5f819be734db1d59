#pragma once

#include <QtGlobal>

#include <memory>

// Injects system media keys. Codes are Windows virtual-key codes (0xB3 play/pause,
// 0xB0 next track, 0xB1 previous track); a backend maps them to its own key codes.
class MediaKeyInjector
{
public:
    virtual ~MediaKeyInjector() = default;
    // Injects a key-down and key-up pair together; returns how many of the two records went in.
    virtual int injectKeyStroke(quint16 virtualKey) = 0;
    // Error number of the last refused injection.
    virtual quint32 lastError() const = 0;
};

std::unique_ptr<MediaKeyInjector> createDefaultMediaKeyInjector();
