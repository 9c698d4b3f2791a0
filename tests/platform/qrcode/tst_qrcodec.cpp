/*
 * Checks the image codec in both directions: text is encoded to an image and decoded again, with
 * and without a detour through an image file. Most tests are table driven, where a _data slot
 * fills the rows and the slot of the same name runs once per row. Enum values travel through the
 * tables as int and are cast back before the call. Failures are checked by their error code as
 * well as by the empty result, so a change that merely swaps one error for another shows up too.
 */
#include "QrCodec.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

class TestQrCodec : public QObject
{
    Q_OBJECT

private slots:
    void roundTripThroughFile_data();
    void roundTripThroughFile();
    void encodeRefuses_data();
    void encodeRefuses();
    void encodeOptions();
    void decodeFails_data();
    void decodeFails();
    void decodeScalesDownToMaximum();
    void decodeAnyImageFormat_data();
    void decodeAnyImageFormat();
};

void TestQrCodec::roundTripThroughFile_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("border");
    QTest::addColumn<QString>("fileType");
    QTest::addColumn<QString>("characterSet");

    const QString pairing = QStringLiteral(
        R"({"token":"7Hq2-kP9x","instalaltion_id":"a1b2c3","instalaltion_description":"Home","serial_server":"QV-000123"})");
    // JPEG is lossy, so this row also checks that the code survives compression noise around its
    // edges.
    QTest::newRow("pairing offer, 240 px, level M, JPEG")
        << pairing << int(QrCodec::FormatQrCode) << QSize(240, 240) << int(QrCodec::ErrorCorrectionMedium) << true
        << "jpg" << "ASCII";
    QTest::newRow("pairing offer, level H, PNG")
        << pairing << int(QrCodec::FormatQrCode) << QSize(240, 240) << int(QrCodec::ErrorCorrectionHigh) << true
        << "png" << "ASCII";
    QTest::newRow("level L without border, BMP")
        << "hello" << int(QrCodec::FormatQrCode) << QSize(100, 100) << int(QrCodec::ErrorCorrectionLow) << false
        << "bmp" << "ASCII";
    // A QR code is square, so in a 300 x 200 image it has at most 200 pixels a side to fill. The
    // image must still come back in the full size asked for.
    QTest::newRow("level Q, not square")
        << "https://example.org/a?b=c" << int(QrCodec::FormatQrCode) << QSize(300, 200)
        << int(QrCodec::ErrorCorrectionQuartile) << true << "png" << "ASCII";
    // The dash and the euro sign don't exist in ISO 8859-1, so the text needs a wider encoding,
    // and the decoder has to report that one as the character set.
    QTest::newRow("non-ASCII text travels as UTF-8")
        << QStringLiteral("Grüße aus Köln – 20 €") << int(QrCodec::FormatQrCode) << QSize(240, 240)
        << int(QrCodec::ErrorCorrectionMedium) << true << "png" << "UTF-8";
    QTest::newRow("long text")
        << QString(400, QLatin1Char('x')) << int(QrCodec::FormatQrCode) << QSize(400, 400)
        << int(QrCodec::ErrorCorrectionMedium) << true << "png" << "ASCII";
    QTest::newRow("EAN-13")
        << "4006381333931" << int(QrCodec::FormatEan13) << QSize(300, 120) << int(QrCodec::ErrorCorrectionMedium)
        << true << "png" << "ASCII";
    QTest::newRow("Code 39")
        << "QUILVO-42" << int(QrCodec::FormatCode39) << QSize(400, 120) << int(QrCodec::ErrorCorrectionMedium)
        << true << "png" << "ASCII";
}

// A code written to an image file and read back from that file.
void TestQrCodec::roundTripThroughFile()
{
    QFETCH(QString, text);
    QFETCH(int, format);
    QFETCH(QSize, size);
    QFETCH(int, level);
    QFETCH(bool, border);
    QFETCH(QString, fileType);
    QFETCH(QString, characterSet);

    // Starts with a value other than the expected one, so the check for ErrorNone passes only if
    // encode() really writes to the pointer.
    QrCodec::Error error = QrCodec::ErrorNotFound;
    const QImage image = QrCodec::encode(text, size, QrCodec::ErrorCorrectionLevel(level), border,
                                         QrCodec::Format(format), &error);
    QCOMPARE(error, QrCodec::ErrorNone);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), size);
    QVERIFY(!image.hasAlphaChannel());

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("code.") + fileType);
    QVERIFY(image.save(path));
    const QImage loaded = QImageReader(path).read();
    QVERIFY(!loaded.isNull());

    // All three formats are allowed in every row, so the decoder has to recognise the kind of code
    // by itself, and the format name below checks its choice.
    const QrCodec::Result result = QrCodec::decode(
        loaded, QrCodec::FormatQrCode | QrCodec::FormatEan13 | QrCodec::FormatCode39);
    QCOMPARE(result.error, QrCodec::ErrorNone);
    QVERIFY(result.isValid());
    QCOMPARE(result.text, text);
    QCOMPARE(result.format, QrCodec::formatName(QrCodec::Format(format)));
    QCOMPARE(result.characterSet, characterSet);
}

void TestQrCodec::encodeRefuses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("format");
    QTest::addColumn<QSize>("size");

    // Every row must end in ErrorInvalidInput, whether the text, the size or the format is at
    // fault.
    QTest::newRow("empty text") << QString() << int(QrCodec::FormatQrCode) << QSize(240, 240);
    QTest::newRow("empty size") << "abc" << int(QrCodec::FormatQrCode) << QSize(0, 0);
    QTest::newRow("negative size") << "abc" << int(QrCodec::FormatQrCode) << QSize(-5, 240);
    QTest::newRow("no format") << "abc" << int(QrCodec::FormatNone) << QSize(240, 240);
    QTest::newRow("letters as EAN-13") << "ABCDEFGHIJKLM" << int(QrCodec::FormatEan13) << QSize(300, 120);
    QTest::newRow("EAN-13 of wrong length") << "123" << int(QrCodec::FormatEan13) << QSize(300, 120);
    QTest::newRow("non-ASCII in Code 39") << QStringLiteral("Grüße") << int(QrCodec::FormatCode39) << QSize(400, 120);
    // Lower-case letters need a full byte each, and even the largest QR code holds fewer than 3000
    // bytes.
    QTest::newRow("too long for a QR code") << QString(8000, QLatin1Char('z')) << int(QrCodec::FormatQrCode)
                                            << QSize(240, 240);
    // The text itself would fit a QR code, but at level M its 300 bytes need at least 69 modules a
    // side, more than the 40 pixels available for them.
    QTest::newRow("code larger than the image") << QString(300, QLatin1Char('z')) << int(QrCodec::FormatQrCode)
                                                << QSize(40, 40);
}

void TestQrCodec::encodeRefuses()
{
    QFETCH(QString, text);
    QFETCH(int, format);
    QFETCH(QSize, size);

    // Starts as ErrorNone, the opposite of what is expected, so a refusal that leaves the error
    // unset fails the test.
    QrCodec::Error error = QrCodec::ErrorNone;
    const QImage image = QrCodec::encode(text, size, QrCodec::ErrorCorrectionMedium, true,
                                         QrCodec::Format(format), &error);
    QVERIFY(image.isNull());
    QCOMPARE(error, QrCodec::ErrorInvalidInput);
}

// Each level gives its own code of the same text; the border is white space
// round the code.
void TestQrCodec::encodeOptions()
{
    const QString text = QStringLiteral("error correction check");
    // Returns the first and last dark column of the image's middle line, or -1 for both when that
    // line has no dark pixel.
    auto darkColumns = [](const QImage &image) {
        int first = -1;
        int last = -1;
        const int y = image.height() / 2;
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        return qMakePair(first, last);
    };
    const QImage low = QrCodec::encode(text, QSize(200, 200), QrCodec::ErrorCorrectionLow, false);
    const QImage high = QrCodec::encode(text, QSize(200, 200), QrCodec::ErrorCorrectionHigh, false);
    QVERIFY(!low.isNull());
    QVERIFY(!high.isNull());
    // Both images have the same text, size and border setting, so a difference can only come from
    // the level.
    QVERIFY(low != high);
    QCOMPARE(QrCodec::decode(low).text, text);
    QCOMPARE(QrCodec::decode(high).text, text);

    // Uses the same text and level as the plain image, so the border is the one thing that
    // differs. It has to push the dark area inwards from both sides, as the image size stays 200 x
    // 200.
    const QImage bordered = QrCodec::encode(text, QSize(200, 200), QrCodec::ErrorCorrectionLow, true);
    const auto plain = darkColumns(low);
    const auto framed = darkColumns(bordered);
    QVERIFY(plain.first >= 0);
    QVERIFY(framed.first > plain.first);
    QVERIFY(framed.second < plain.second);
}

void TestQrCodec::decodeFails_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("formats");
    QTest::addColumn<int>("error");

    QTest::newRow("null image") << QImage() << int(QrCodec::FormatQrCode) << int(QrCodec::ErrorEmptyImage);
    // QImage turns a size of zero into a null image, so this row has to end like the one above.
    QTest::newRow("zero-sized image") << QImage(0, 0, QImage::Format_RGB32) << int(QrCodec::FormatQrCode)
                                      << int(QrCodec::ErrorEmptyImage);

    QImage white(240, 240, QImage::Format_RGB32);
    white.fill(Qt::white);
    QTest::newRow("blank image") << white << int(QrCodec::FormatQrCode) << int(QrCodec::ErrorNotFound);

    QImage noise(240, 240, QImage::Format_RGB32);
    // The fixed seed gives the same pattern in every run, so the row can't fail by chance on some
    // runs.
    QRandomGenerator random(15);
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, random.bounded(2) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
    QTest::newRow("noise") << noise
                           << int(QrCodec::FormatQrCode | QrCodec::FormatEan13 | QrCodec::FormatCode39)
                           << int(QrCodec::ErrorNotFound);

    // Half of the code painted over: too much for any error correction.
    QImage damaged = QrCodec::encode(QStringLiteral("damaged code"), QSize(240, 240));
    {
        QPainter painter(&damaged);
        painter.fillRect(QRect(0, 0, 240, 120), Qt::black);
    }
    QTest::newRow("damaged code") << damaged << int(QrCodec::FormatQrCode) << int(QrCodec::ErrorNotFound);

    // A sound EAN-13 image, so the two rows below fail because of the formats asked for and not
    // because of the picture.
    const QImage ean = QrCodec::encode(QStringLiteral("4006381333931"), QSize(300, 120),
                                       QrCodec::ErrorCorrectionMedium, true, QrCodec::FormatEan13);
    QTest::newRow("format not asked for") << ean << int(QrCodec::FormatQrCode) << int(QrCodec::ErrorNotFound);
    QTest::newRow("no format asked for") << ean << int(QrCodec::FormatNone) << int(QrCodec::ErrorNotFound);
}

void TestQrCodec::decodeFails()
{
    QFETCH(QImage, image);
    QFETCH(int, formats);
    QFETCH(int, error);

    const QrCodec::Result result = QrCodec::decode(image, QrCodec::Formats(formats));
    QVERIFY(!result.isValid());
    QCOMPARE(int(result.error), error);
    // Text and format must stay empty on failure, so a caller that forgets to look at the error
    // doesn't get half a result.
    QVERIFY(result.text.isEmpty());
    QVERIFY(result.format.isEmpty());
}

void TestQrCodec::decodeScalesDownToMaximum()
{
    const QString text = QStringLiteral("scaled down");
    // Ten times the maximum passed below in each direction. The test proves that the code is still
    // readable with that limit, not which size the decoder works on.
    const QImage large = QrCodec::encode(text, QSize(2400, 2400));
    QVERIFY(!large.isNull());
    const QrCodec::Result result = QrCodec::decode(large, QrCodec::FormatQrCode, QSize(240, 240));
    QCOMPARE(result.error, QrCodec::ErrorNone);
    QCOMPARE(result.text, text);
}

void TestQrCodec::decodeAnyImageFormat_data()
{
    QTest::addColumn<int>("imageFormat");
    // With 243 pixels a line, the formats differ in padding: ARGB32 fills 972 bytes and needs
    // none, RGB888 pads 729 to 732, Grayscale8 and Indexed8 pad 243 to 244, and Mono packs the
    // line into 31 bytes padded to 32. A decoder that took the width for the line length would
    // read skewed lines.
    QTest::newRow("ARGB32") << int(QImage::Format_ARGB32);
    QTest::newRow("RGB888") << int(QImage::Format_RGB888);
    QTest::newRow("Grayscale8") << int(QImage::Format_Grayscale8);
    QTest::newRow("Mono") << int(QImage::Format_Mono);
    QTest::newRow("Indexed8") << int(QImage::Format_Indexed8);
}

void TestQrCodec::decodeAnyImageFormat()
{
    QFETCH(int, imageFormat);
    // Each row encodes its own text, so a result can't be mistaken for that of another format.
    const QString text = QStringLiteral("format %1").arg(imageFormat);
    // An odd width, so that image lines carry padding.
    const QImage image = QrCodec::encode(text, QSize(243, 243)).convertToFormat(QImage::Format(imageFormat));
    QVERIFY(!image.isNull());
    QCOMPARE(QrCodec::decode(image).text, text);
}

QTEST_GUILESS_MAIN(TestQrCodec)
#include "tst_qrcodec.moc"
