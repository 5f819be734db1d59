#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The codec of an A2DP stream in words, from its codec byte and configuration bytes as the
// stream was set up with: "SBC · 44.1 kHz", "AAC · 48 kHz", "LDAC", "vendor 0x0000abcd/0x0001".
// The rate is left out where the configuration does not give one; bytes too short for the
// codec (or an unknown codec byte) give "unknown".
QString streamCodecText(quint8 codec, const QByteArray &configuration);
