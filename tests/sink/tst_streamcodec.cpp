// The stream's codec in words, from the bytes the stream was set up with.
#include "sink/streamcodec.h"

#include <QTest>

// Data-driven: describes_data supplies a codec byte, the configuration bytes and the expected text
// for each row, and describes checks streamCodecText against them.
class TestStreamCodec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void describes_data();
    void describes();
};

void TestStreamCodec::describes_data()
{
    QTest::addColumn<int>("codec");
    QTest::addColumn<QByteArray>("configuration");
    QTest::addColumn<QString>("text");

    // Builds a configuration from ints; char(value) keeps the low eight bits, so 0xFF goes in as
    // the byte 0xFF.
    const auto bytes = [](std::initializer_list<int> values) {
        QByteArray result;
        for (int value : values)
            result.append(char(value));
        return result;
    };

    // SBC: rate in the high nibble of the first byte, channel mode in the low one.
    QTest::newRow("SBC 44.1 kHz") << 0x00 << bytes({0x21, 0x15, 2, 53}) << "SBC · 44.1 kHz";
    QTest::newRow("SBC 48 kHz") << 0x00 << bytes({0x11, 0x15, 2, 53}) << "SBC · 48 kHz";
    QTest::newRow("SBC 16 kHz joint stereo") << 0x00 << bytes({0x81, 0x15, 2, 53}) << "SBC · 16 kHz";
    // 0x31 sets two rate bits in the high nibble, those of 0x21 and 0x11, so no single rate is
    // named and only the codec's name is given.
    QTest::newRow("SBC, two rates: no rate") << 0x00 << bytes({0x31, 0x15, 2, 53}) << "SBC";
    // Two bytes are too few for SBC; a configuration shorter than the codec needs gives "unknown"
    // rather than a bare name, and so does an empty one.
    QTest::newRow("SBC short") << 0x00 << bytes({0x21, 0x15}) << "unknown";
    QTest::newRow("SBC empty") << 0x00 << QByteArray() << "unknown";
    QTest::newRow("MPEG-1/2") << 0x01 << bytes({0x21, 0x02, 0x80, 0x00}) << "MPEG-1/2";
    // AAC: rate bits are byte 1 and the high nibble of byte 2.
    QTest::newRow("AAC 44.1 kHz") << 0x02 << bytes({0x80, 0x01, 0x08, 0x84, 0x00, 0x00}) << "AAC · 44.1 kHz";
    // Compare 0x00, 0x88 with 0x01, 0x08 above: the 48 kHz bit sits in the high nibble of byte 2
    // and the 44.1 kHz bit in byte 1.
    QTest::newRow("AAC 48 kHz") << 0x02 << bytes({0x80, 0x00, 0x88, 0x84, 0x00, 0x00}) << "AAC · 48 kHz";
    QTest::newRow("AAC short") << 0x02 << bytes({0x80, 0x01, 0x08}) << "unknown";
    QTest::newRow("ATRAC") << 0x04 << bytes({0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}) << "ATRAC";
    // Vendor codecs: vendor id and codec id little-endian, then the codec's own bytes.
    QTest::newRow("aptX 44.1 kHz") << 0xFF << bytes({0x4F, 0, 0, 0, 0x01, 0x00, 0x22}) << "aptX · 44.1 kHz";
    QTest::newRow("aptX 48 kHz") << 0xFF << bytes({0x4F, 0, 0, 0, 0x01, 0x00, 0x12}) << "aptX · 48 kHz";
    QTest::newRow("aptX HD 48 kHz")
        << 0xFF << bytes({0xD7, 0, 0, 0, 0x24, 0x00, 0x12, 0, 0, 0, 0}) << "aptX HD · 48 kHz";
    // Seven bytes hold the vendor header and the rate byte, but aptX HD also needs the four bytes
    // after them, so the cut configuration gives "unknown".
    QTest::newRow("aptX HD cut after the rate") << 0xFF << bytes({0xD7, 0, 0, 0, 0x24, 0x00, 0x12}) << "unknown";
    QTest::newRow("aptX-LL") << 0xFF << bytes({0x0A, 0, 0, 0, 0x02, 0x00, 0x22, 0}) << "aptX-LL · 44.1 kHz";
    // Same vendor bytes as aptX-LL above; codec id 0x0001 in place of 0x0002 selects FastStream,
    // which is named without a rate.
    QTest::newRow("FastStream") << 0xFF << bytes({0x0A, 0, 0, 0, 0x01, 0x00, 0x01, 0x22}) << "FastStream";
    QTest::newRow("LDAC 96 kHz") << 0xFF << bytes({0x2D, 0x01, 0, 0, 0xAA, 0x00, 0x04, 0x01}) << "LDAC · 96 kHz";
    QTest::newRow("LDAC 44.1 kHz") << 0xFF << bytes({0x2D, 0x01, 0, 0, 0xAA, 0x00, 0x20, 0x01}) << "LDAC · 44.1 kHz";
    // A vendor the code does not list is named by its numbers: 75 00 00 00 read little-endian
    // gives 0x00000075, and 02 01 gives 0x0102.
    QTest::newRow("unknown vendor")
        << 0xFF << bytes({0x75, 0x00, 0x00, 0x00, 0x02, 0x01, 0xFF}) << "vendor 0x00000075/0x0102";
    // Six bytes, the header alone, are enough for the numbered form; one fewer, as in the next
    // row, gives "unknown".
    QTest::newRow("vendor header only") << 0xFF << bytes({0x34, 0x12, 0, 0, 0x78, 0x56}) << "vendor 0x00001234/0x5678";
    QTest::newRow("vendor short") << 0xFF << bytes({0x4F, 0, 0, 0, 0x01}) << "unknown";
    QTest::newRow("vendor empty") << 0xFF << QByteArray() << "unknown";
    // 0x03 is a codec byte the code does not know, so SBC-shaped bytes still give "unknown": the
    // codec byte decides how the configuration is read.
    QTest::newRow("unassigned codec byte") << 0x03 << bytes({0x21, 0x15, 2, 53}) << "unknown";
    // All 0xFF sets every SBC rate bit, so, as with two rates, no rate is named; the extra length
    // does not turn the result into "unknown".
    QTest::newRow("garbage") << 0x00 << QByteArray(64, char(0xFF)) << "SBC";
}

void TestStreamCodec::describes()
{
    QFETCH(int, codec);
    QFETCH(QByteArray, configuration);
    QFETCH(QString, text);

    QCOMPARE(streamCodecText(quint8(codec), configuration), text);
}

QTEST_APPLESS_MAIN(TestStreamCodec)
#include "tst_streamcodec.moc"
