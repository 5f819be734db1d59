/*
 * Turns an A2DP stream's codec byte and configuration bytes into a display string. streamCodecText
 * switches on the codec byte and first checks that the configuration is long enough for that
 * codec. For SBC, AAC and the listed vendor codecs it then reads the sample-rate bit field.
 * singleRate turns that field into a rate only when exactly one bit is set, and withRate appends
 * it to the name. Vendor codecs are matched on their little-endian vendor and codec ids; ids not
 * in the table are printed in hex. Nothing is kept between calls.
 */
#include "sink/streamcodec.h"

#include <initializer_list>
#include <utility>

namespace {

// Codec bytes of A2DP and the configuration lengths they are set up with.
constexpr quint8 CodecSbc = 0x00;
constexpr quint8 CodecMpeg12 = 0x01;
constexpr quint8 CodecAac = 0x02;
constexpr quint8 CodecAtrac = 0x04;
constexpr quint8 CodecVendor = 0xFF;

constexpr int SbcLength = 4;
constexpr int MpegLength = 4;
constexpr int AacLength = 6;
constexpr int AtracLength = 7;
// Vendor codecs start with a 32-bit vendor id and a 16-bit codec id, little-endian.
constexpr int VendorHeaderLength = 6;

// length is the whole configuration a match must have before its rate byte, at offset 6, is read;
// rate says how to read that byte.
struct VendorCodec
{
    quint32 vendorId;
    quint16 codecId;
    const char *name;
    int length;
    // Sample-rate bits in the byte after the header: aptX and its kin use the high nibble.
    enum RateBits { None, AptX, Ldac } rate;
};

// Searched in order on both ids, so entries sharing a vendor id are told apart by the codec id
// alone.
constexpr VendorCodec VendorCodecs[] = {
    {0x0000004F, 0x0001, "aptX", 7, VendorCodec::AptX},
    {0x000000D7, 0x0024, "aptX HD", 11, VendorCodec::AptX},
    {0x0000000A, 0x0002, "aptX-LL", 7, VendorCodec::AptX},
    {0x0000000A, 0x0001, "FastStream", 8, VendorCodec::None},
    {0x0000012D, 0x00AA, "LDAC", 8, VendorCodec::Ldac},
};

// The one rate whose bit is set, or 0 when none or several are.
int singleRate(unsigned bits, std::initializer_list<std::pair<unsigned, int>> rates)
{
    // With the SBC list, bits 0x2 gives 44100; bits 0x3 first finds 44100 at 0x2, then meets 0x1
    // and returns 0.
    int found = 0;
    for (const auto &[bit, hz] : rates) {
        if (bits & bit) {
            if (found)
                return 0;
            found = hz;
        }
    }
    return found;
}

QString withRate(const QString &name, int hz)
{
    // singleRate's 0, for no bit or for several, leaves the bare name, so a configuration still
    // offering more than one rate shows none.
    if (hz <= 0)
        return name;
    // "44.1", "48", "22.05": the shortest exact form, the same in every locale.
    return name + QStringLiteral(" · ") + QString::number(hz / 1000.0, 'g', 6) + QStringLiteral(" kHz");
}

// Builds the value from the highest byte down, so bytes 01 02 00 00 at offset give 0x0201; callers
// check the length before reading.
quint32 littleEndian(const QByteArray &bytes, int offset, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | quint8(bytes.at(offset + i));
    return value;
}

QString vendorCodecText(const QByteArray &configuration)
{
    // The caller has already required six bytes, so both id reads stay in range.
    const quint32 vendorId = littleEndian(configuration, 0, 4);
    const auto codecId = quint16(littleEndian(configuration, 4, 2));
    for (const VendorCodec &codec : VendorCodecs) {
        if (codec.vendorId != vendorId || codec.codecId != codecId)
            continue;
        // Every table length exceeds 6, so this check also guarantees the rate byte exists.
        if (configuration.size() < codec.length)
            return QStringLiteral("unknown");
        const unsigned bits = quint8(configuration.at(VendorHeaderLength));
        const QString name = QLatin1String(codec.name);
        switch (codec.rate) {
        case VendorCodec::AptX:
            // The high nibble carries the rate: a byte of 0x20 gives bits 0x2, so "aptX · 44.1
            // kHz".
            return withRate(name, singleRate(bits >> 4, {{0x8, 16000}, {0x4, 32000}, {0x2, 44100}, {0x1, 48000}}));
        case VendorCodec::Ldac:
            // The whole byte is the field: 0x10 gives 48000.
            return withRate(name, singleRate(bits, {{0x20, 44100}, {0x10, 48000}, {0x08, 88200}, {0x04, 96000},
                                                    {0x02, 176400}, {0x01, 192000}}));
        case VendorCodec::None:
            return name;
        }
    }
    // Vendor 0xabcd with codec 1 prints as "vendor 0x0000abcd/0x0001", in lowercase hex padded to
    // the ids' full widths.
    return QStringLiteral("vendor 0x%1/0x%2")
        .arg(vendorId, 8, 16, QLatin1Char('0'))
        .arg(codecId, 4, 16, QLatin1Char('0'));
}

} // namespace

QString streamCodecText(quint8 codec, const QByteArray &configuration)
{
    const QString unknown = QStringLiteral("unknown");
    switch (codec) {
    case CodecSbc: {
        if (configuration.size() < SbcLength)
            return unknown;
        // The rate is the first byte's high nibble: 0x21 gives bits 0x2, so "SBC · 44.1 kHz".
        const unsigned bits = quint8(configuration.at(0)) >> 4;
        return withRate(QStringLiteral("SBC"), singleRate(bits, {{0x8, 16000}, {0x4, 32000}, {0x2, 44100}, {0x1, 48000}}));
    }
    case CodecMpeg12:
        // MPEG and ATRAC are named without a rate even when their bytes are long enough.
        return configuration.size() < MpegLength ? unknown : QStringLiteral("MPEG-1/2");
    case CodecAac: {
        if (configuration.size() < AacLength)
            return unknown;
        // The twelve rate bits span byte 1 and the high nibble of byte 2: bytes 0x01, 0x00 give
        // 0x010, 44.1 kHz; bytes 0x00, 0x80 give 0x008, 48 kHz.
        const unsigned bits = unsigned(quint8(configuration.at(1))) << 4 | quint8(configuration.at(2)) >> 4;
        return withRate(QStringLiteral("AAC"),
                        singleRate(bits, {{0x800, 8000}, {0x400, 11025}, {0x200, 12000}, {0x100, 16000},
                                          {0x080, 22050}, {0x040, 24000}, {0x020, 32000}, {0x010, 44100},
                                          {0x008, 48000}, {0x004, 64000}, {0x002, 88200}, {0x001, 96000}}));
    }
    case CodecAtrac:
        return configuration.size() < AtracLength ? unknown : QStringLiteral("ATRAC");
    case CodecVendor:
        return configuration.size() < VendorHeaderLength ? unknown : vendorCodecText(configuration);
    default:
        return unknown;
    }
}
