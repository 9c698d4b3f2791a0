/*
 * Feeds video frames to a barcode filter and checks the text, format name and signals that come
 * back. The encoder of the same module draws the test codes, so no camera or stored picture is
 * needed. Frames enter either through run() of a runnable made by the filter or directly through
 * offerFrame(), whose return value tells whether the frame was taken for decoding. Results arrive
 * later through the event loop, so each test creates its signal spies before handing over a frame
 * and then waits on them.
 */
#include "BarcodeScanFilter.h"
#include "QrCodec.h"
#include "QueuedWork.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVideoFrame>
#include <QVideoSurfaceFormat>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// A planar YUV 4:2:0 frame whose luminance is the image's grey level.
QVideoFrame yuvFrame(const QImage &image)
{
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    // Clearing the lowest bit makes both sides even, since in 4:2:0 one chroma sample covers a
    // block of 2 by 2 pixels. An image 243 pixels wide gives a frame of 242.
    const int width = gray.width() & ~1;
    const int height = gray.height() & ~1;
    const int lumaSize = width * height;
    // The luminance plane takes one byte per pixel and the two chroma planes a quarter of that
    // each, hence the extra half. For 320 x 240 that is 76800 + 38400 = 115200 bytes, with lines
    // of exactly width bytes.
    QVideoFrame frame(lumaSize + lumaSize / 2, QSize(width, height), width, QVideoFrame::Format_YUV420P);
    if (!frame.map(QAbstractVideoBuffer::WriteOnly))
        return QVideoFrame();
    uchar *bits = frame.bits();
    // Lines are copied one at a time because QImage pads its scan lines to a multiple of four
    // bytes, while the frame's lines are packed without padding.
    for (int y = 0; y < height; ++y)
        std::memcpy(bits + y * width, gray.constScanLine(y), size_t(width));
    // 128 is the neutral chroma value, so both colour planes together describe a pure grey
    // picture.
    std::memset(bits + lumaSize, 128, size_t(lumaSize / 2));
    frame.unmap();
    return frame;
}

QVideoSurfaceFormat surfaceFormat(const QVideoFrame &frame,
                                  QVideoSurfaceFormat::Direction direction = QVideoSurfaceFormat::TopToBottom)
{
    QVideoSurfaceFormat format(frame.size(), frame.pixelFormat());
    format.setScanLineDirection(direction);
    return format;
}

} // namespace

class TestBarcodeScanFilter : public QObject
{
    Q_OBJECT

private slots:
    void reportsCodeOfFrame_data();
    void reportsCodeOfFrame();
    void frameWithoutCode();
    void captureRect_data();
    void captureRect();
    void busyFilterPassesFramesThrough();
    void inactiveFilterReadsNothing();
};

void TestBarcodeScanFilter::reportsCodeOfFrame_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("codeFormat");
    // "file" and "yuv" pick their own branch in the test function; any other value, here
    // "flipped", ends in the bottom-to-top branch.
    QTest::addColumn<QString>("frameKind");
    QTest::addColumn<QString>("formatName");

    const QString pairing = QStringLiteral(R"({"token":"5FJ3-QQ8L"})");
    QTest::newRow("QR image file as RGB frame") << pairing << int(QrCodec::FormatQrCode) << "file" << "QR_CODE";
    QTest::newRow("QR in a YUV frame") << pairing << int(QrCodec::FormatQrCode) << "yuv" << "QR_CODE";
    QTest::newRow("QR in a frame stored bottom to top") << pairing << int(QrCodec::FormatQrCode) << "flipped"
                                                        << "QR_CODE";
    // An EAN-13 ends in a check digit, so the text can't be changed freely. Here the first twelve
    // digits, weighted 1 and 3 in turn, add up to 20 + 3 * 23 = 89, and the last digit 1 fills
    // this up to 90.
    QTest::newRow("EAN-13 in a YUV frame") << "4006381333931" << int(QrCodec::FormatEan13) << "yuv" << "EAN_13";
    QTest::newRow("Code 39 as RGB frame") << "QV-7" << int(QrCodec::FormatCode39) << "file" << "CODE_39";
}

void TestBarcodeScanFilter::reportsCodeOfFrame()
{
    QFETCH(QString, text);
    QFETCH(int, codeFormat);
    QFETCH(QString, frameKind);
    QFETCH(QString, formatName);

    // The linear codes get a wide, low image, because their bars spread over the width alone.
    const QSize size = codeFormat == QrCodec::FormatQrCode ? QSize(320, 240) : QSize(400, 160);
    QImage image = QrCodec::encode(text, size, QrCodec::ErrorCorrectionMedium, true, QrCodec::Format(codeFormat));
    QVERIFY(!image.isNull());

    QVideoFrame frame;
    QVideoSurfaceFormat::Direction direction = QVideoSurfaceFormat::TopToBottom;
    if (frameKind == QLatin1String("file")) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("code.png"));
        QVERIFY(image.save(path));
        // The pixels are read into memory here, so the frame outlives the temporary directory,
        // which is deleted at the end of this block.
        frame = QVideoFrame(QImage(path).convertToFormat(QImage::Format_RGB32));
    } else if (frameKind == QLatin1String("yuv")) {
        frame = yuvFrame(image);
    } else {
        // The image is turned upside down in memory and the surface format says so. The two cancel
        // out only if the filter respects the scan line direction.
        frame = QVideoFrame(image.mirrored(false, true).convertToFormat(QImage::Format_ARGB32));
        direction = QVideoSurfaceFormat::BottomToTop;
    }
    QVERIFY(frame.isValid());

    BarcodeScanFilter filter;
    QSignalSpy found(&filter, &BarcodeScanFilter::tagFound);
    QSignalSpy started(&filter, &BarcodeScanFilter::decodingStarted);
    QSignalSpy finished(&filter, &BarcodeScanFilter::decodingFinished);
    std::unique_ptr<QVideoFilterRunnable> runnable(filter.createFilterRunnable());

    const QVideoFrame out = runnable->run(&frame, surfaceFormat(frame, direction), {});
    QCOMPARE(out.size(), frame.size());
    // No further wait precedes the checks below, so decodingFinished must have been emitted and
    // isDecoding() must be false again by the time this wait returns.
    QVERIFY(found.wait(TestTime::scaled(10000)));
    QCOMPARE(found.count(), 1);
    QCOMPARE(found.at(0).at(0).toString(), text);
    QCOMPARE(found.at(0).at(1).toString(), formatName);
    QCOMPARE(found.at(0).at(2).toString(), QStringLiteral("ASCII"));
    QCOMPARE(started.count(), 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QVERIFY(!filter.isDecoding());
}

void TestBarcodeScanFilter::frameWithoutCode()
{
    QImage blank(320, 240, QImage::Format_RGB32);
    blank.fill(Qt::gray);
    QVideoFrame frame(blank);

    BarcodeScanFilter filter;
    QSignalSpy found(&filter, &BarcodeScanFilter::tagFound);
    QSignalSpy finished(&filter, &BarcodeScanFilter::decodingFinished);
    std::unique_ptr<QVideoFilterRunnable> runnable(filter.createFilterRunnable());
    runnable->run(&frame, surfaceFormat(frame), {});
    // Waits for the end of decoding instead of a tag, as an evenly grey frame has nothing to
    // report. The signal's argument tells whether a code was found.
    QVERIFY(finished.wait(TestTime::scaled(10000)));
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QCOMPARE(found.count(), 0);

    // An invalid frame is passed on and never decoded.
    QVideoFrame invalid;
    QVERIFY(!filter.offerFrame(invalid, QVideoSurfaceFormat()));
}

void TestBarcodeScanFilter::captureRect_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<bool>("decoded");
    QTest::addColumn<bool>("found");
    QTest::newRow("whole frame") << QRectF() << true << true;
    QTest::newRow("the half with the code") << QRectF(320, 0, 320, 240) << true << true;
    // This region covers real pixels, so the frame is taken and decoding ends with false. The row
    // below differs: there offerFrame() itself refuses and no signal is waited for.
    QTest::newRow("the empty half") << QRectF(0, 0, 320, 240) << true << false;
    QTest::newRow("outside the frame") << QRectF(1000, 1000, 50, 50) << false << false;
}

void TestBarcodeScanFilter::captureRect()
{
    QFETCH(QRectF, rect);
    QFETCH(bool, decoded);
    QFETCH(bool, found);

    QImage frameImage(640, 240, QImage::Format_RGB32);
    frameImage.fill(Qt::white);
    {
        QPainter painter(&frameImage);
        // The code covers x from 360 to 599, which leaves 40 white pixels on either side within
        // the right half (320 to 639) and nothing but white in the left half.
        painter.drawImage(QPoint(360, 0), QrCodec::encode(QStringLiteral("right half"), QSize(240, 240)));
    }
    QVideoFrame frame(frameImage);

    BarcodeScanFilter filter;
    QSignalSpy captureChanged(&filter, &BarcodeScanFilter::captureRectChanged);
    filter.setCaptureRect(rect);
    QCOMPARE(filter.captureRect(), rect);
    // The null rectangle equals the value a new filter starts with, so setting it is no change and
    // must emit nothing.
    QCOMPARE(captureChanged.count(), rect.isNull() ? 0 : 1);
    QSignalSpy tags(&filter, &BarcodeScanFilter::tagFound);
    QSignalSpy finished(&filter, &BarcodeScanFilter::decodingFinished);
    // A region outside the frame leaves nothing to decode.
    QCOMPARE(filter.offerFrame(frame, surfaceFormat(frame)), decoded);
    if (decoded) {
        QVERIFY(finished.wait(TestTime::scaled(10000)));
        QCOMPARE(finished.at(0).at(0).toBool(), found);
    }
    QCOMPARE(tags.count(), found ? 1 : 0);
    if (found)
        QCOMPARE(tags.at(0).at(0).toString(), QStringLiteral("right half"));
}

// While one frame is decoded, further frames pass through undecoded.
void TestBarcodeScanFilter::busyFilterPassesFramesThrough()
{
    QVideoFrame frame(QrCodec::encode(QStringLiteral("one at a time"), QSize(240, 240)));
    BarcodeScanFilter filter;
    QSignalSpy tags(&filter, &BarcodeScanFilter::tagFound);
    QVERIFY(filter.offerFrame(frame, surfaceFormat(frame)));
    // No event loop runs between these offers, so a result that arrives through it can't free the
    // filter in between, however fast the decoding is.
    QVERIFY(!filter.offerFrame(frame, surfaceFormat(frame)));
    QVERIFY(!filter.offerFrame(frame, surfaceFormat(frame)));
    QVERIFY(tags.wait(TestTime::scaled(10000)));
    QCOMPARE(tags.count(), 1);
    // Polls rather than checks once, because tagFound may reach the spy before the filter has left
    // its decoding state.
    QTRY_VERIFY(!filter.isDecoding());
    // Free again once the result is in.
    QVERIFY(filter.offerFrame(frame, surfaceFormat(frame)));
    QVERIFY(tags.wait(TestTime::scaled(10000)));
    QCOMPARE(tags.count(), 2);
}

void TestBarcodeScanFilter::inactiveFilterReadsNothing()
{
    QVideoFrame frame(QrCodec::encode(QStringLiteral("inactive"), QSize(240, 240)));
    BarcodeScanFilter filter;
    filter.setActive(false);
    QSignalSpy started(&filter, &BarcodeScanFilter::decodingStarted);
    std::unique_ptr<QVideoFilterRunnable> runnable(filter.createFilterRunnable());
    const QVideoFrame out = runnable->run(&frame, surfaceFormat(frame), {});
    QVERIFY(out.isValid());
    // A frame taken announces its decoding queued to the filter's thread.
    QVERIFY(QueuedWork::deliver());
    QCOMPARE(started.count(), 0);
}

QTEST_MAIN(TestBarcodeScanFilter)
#include "tst_barcodescanfilter.moc"
