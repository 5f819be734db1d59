#pragma once

#include <QtGlobal>

#include <memory>

// The media keys, as Windows virtual-key codes; a backend maps them to its own key codes.
namespace VirtualKey {
constexpr quint16 MediaNextTrack = 0xB0;
constexpr quint16 MediaPrevTrack = 0xB1;
constexpr quint16 MediaPlayPause = 0xB3;
}

// Injects system media keys given as VirtualKey codes.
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
