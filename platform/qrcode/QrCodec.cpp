/*
 * Translates between Qt images and zxing-cpp in both directions. Encoding checks the input, lets
 * the writer build a matrix of black and white cells and paints that into an image. Decoding
 * shrinks the image if asked, turns it to grey, lets the reader search it and names the format and
 * character set of what was read. Exceptions of the library are caught in both calls and come back
 * as error values.
 */
#include "QrCodec.h"

#include <ZXing/BarcodeFormat.h>
#include <ZXing/BitMatrix.h>
#include <ZXing/CharacterSet.h>
#include <ZXing/DecodeHints.h>
#include <ZXing/ImageView.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>
#include <ZXing/Result.h>

#include <exception>
#include <string>

namespace {

ZXing::BarcodeFormat toZxing(QrCodec::Format format)
{
    switch (format) {
    case QrCodec::FormatQrCode:
        return ZXing::BarcodeFormat::QRCode;
    case QrCodec::FormatEan13:
        return ZXing::BarcodeFormat::EAN13;
    case QrCodec::FormatCode39:
        return ZXing::BarcodeFormat::Code39;
    case QrCodec::FormatNone:
        break;
    }
    return ZXing::BarcodeFormat::None;
}

ZXing::BarcodeFormats toZxing(QrCodec::Formats formats)
{
    // Tests the known flags one by one, so bits outside the three formats are ignored.
    ZXing::BarcodeFormats result;
    for (QrCodec::Format format : {QrCodec::FormatQrCode, QrCodec::FormatEan13, QrCodec::FormatCode39}) {
        if (formats.testFlag(format))
            result |= toZxing(format);
    }
    return result;
}

QrCodec::Format fromZxing(ZXing::BarcodeFormat format)
{
    switch (format) {
    case ZXing::BarcodeFormat::QRCode:
        return QrCodec::FormatQrCode;
    case ZXing::BarcodeFormat::EAN13:
        return QrCodec::FormatEan13;
    case ZXing::BarcodeFormat::Code39:
        return QrCodec::FormatCode39;
    default:
        // Formats without a counterpart become FormatNone, which decode reports as not found.
        return QrCodec::FormatNone;
    }
}

// The encoder's 0-8 scale: L 0-2, M 3-4, Q 5-6, H 7-8.
int eccScale(QrCodec::ErrorCorrectionLevel level)
{
    // Each number lies inside the band of its level, for example 6 in Q's 5-6. A value outside the
    // enum falls through to 4, the same as Medium.
    switch (level) {
    case QrCodec::ErrorCorrectionLow:
        return 1;
    case QrCodec::ErrorCorrectionMedium:
        return 4;
    case QrCodec::ErrorCorrectionQuartile:
        return 6;
    case QrCodec::ErrorCorrectionHigh:
        return 8;
    }
    return 4;
}

bool isAscii(const QByteArray &bytes)
{
    for (char c : bytes) {
        // The cast matters where char is signed: the byte 0xC3 would be negative there and pass as
        // less than 0x80. Empty input counts as ASCII.
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// The character set the code's bytes were read in, named only where the
// decoded text confirms it.
QString characterSetOf(const QByteArray &bytes, const QString &text)
{
    if (isAscii(bytes))
        return QStringLiteral("ASCII");
    // UTF-8 is tried before Latin-1. For the text "é", the bytes C3 A9 match here; the single byte
    // E9 is not valid UTF-8 and matches only in the Latin-1 test.
    if (QString::fromUtf8(bytes) == text)
        return QStringLiteral("UTF-8");
    if (QString::fromLatin1(bytes) == text)
        return QStringLiteral("ISO-8859-1");
    return QString();
}

} // namespace

QImage QrCodec::encode(const QString &text, const QSize &size, ErrorCorrectionLevel level,
                       bool border, Format format, Error *error)
{
    // Shared exit for all failures: sets the error if the caller wants it and gives back a null
    // image.
    auto fail = [error]() {
        if (error)
            *error = ErrorInvalidInput;
        return QImage();
    };
    if (text.isEmpty() || size.width() <= 0 || size.height() <= 0 || format == FormatNone)
        return fail();

    try {
        ZXing::MultiFormatWriter writer(toZxing(format));
        if (format == FormatQrCode) {
            // Error correction and the character set are set for QR codes only; the level has no
            // effect on the bar codes.
            writer.setEccLevel(eccScale(level));
            // Plain ASCII stays in the default character set, readable by every
            // scanner; anything else travels as UTF-8.
            bool ascii = true;
            for (QChar c : text) {
                if (c.unicode() >= 0x80) {
                    ascii = false;
                    break;
                }
            }
            if (!ascii)
                writer.setEncoding(ZXing::CharacterSet::UTF8);
        }
        if (!border)
            writer.setMargin(0);
        // The writer throws on text the format cannot hold, which ends in the catch blocks. The
        // smallest QR code has 21 modules a side: without a border, 100x100 pixels give a factor
        // of 4, so 84 pixels of code with white around it, while 20x20 yields a matrix larger than
        // asked and is refused below.
        const ZXing::BitMatrix matrix = writer.encode(text.toStdWString(), size.width(), size.height());
        if (matrix.width() <= 0 || matrix.height() <= 0)
            return fail();

        // The writer never shrinks a code below its module count: such a code
        // does not fit the asked size.
        if (matrix.width() > size.width() || matrix.height() > size.height())
            return fail();

        QImage image(matrix.width(), matrix.height(), QImage::Format_RGB32);
        const QRgb black = qRgb(0, 0, 0);
        const QRgb white = qRgb(255, 255, 255);
        for (int y = 0; y < matrix.height(); ++y) {
            // RGB32 stores one QRgb for each pixel, so a scan line can be written as an array of
            // them.
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < matrix.width(); ++x)
                line[x] = matrix.get(x, y) ? black : white;
        }
        if (error)
            *error = ErrorNone;
        return image;
    } catch (const std::exception &) {
        return fail();
    } catch (...) {
        return fail();
    }
}

QrCodec::Result QrCodec::decode(const QImage &image, Formats formats, const QSize &maxSize)
{
    Result result;
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        result.error = ErrorEmptyImage;
        return result;
    }
    // An empty format set would mean any format to the reader, so it has to be answered here.
    if (formats == FormatNone) {
        result.error = ErrorNotFound;
        return result;
    }

    QImage source = image;
    // The default maxSize is invalid and leaves the image as it is. With a limit of 1000x1000, an
    // image of 4000x3000 becomes 1000x750.
    if (maxSize.isValid() && !maxSize.isEmpty()
        && (source.width() > maxSize.width() || source.height() > maxSize.height()))
        source = source.scaled(maxSize, Qt::KeepAspectRatio, Qt::FastTransformation);
    const QImage gray = source.convertToFormat(QImage::Format_Grayscale8);
    if (gray.isNull()) {
        result.error = ErrorEmptyImage;
        return result;
    }

    try {
        // The view only points into the pixels, so gray has to outlive the read. The line length
        // is passed because QImage pads its lines to four bytes: a width of 101 takes 104.
        const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                    gray.bytesPerLine());
        ZXing::DecodeHints hints;
        hints.setFormats(toZxing(formats));
        hints.setTryHarder(true);
        hints.setTryRotate(true);
        const ZXing::Result read = ZXing::ReadBarcode(view, hints);
        if (!read.isValid()) {
            // A failed read that still carries a format or an error came from a code that was
            // located; with neither, nothing was found.
            result.error = read.format() != ZXing::BarcodeFormat::None || read.error() ? ErrorUnreadable
                                                                                       : ErrorNotFound;
            return result;
        }
        const Format format = fromZxing(read.format());
        if (format == FormatNone || !formats.testFlag(format)) {
            result.error = ErrorNotFound;
            return result;
        }
        result.text = QString::fromStdString(read.text());
        result.format = formatName(format);
        // The raw bytes are compared with the decoded text to name the character set.
        const ZXing::ByteArray &bytes = read.bytes();
        result.characterSet = characterSetOf(
            QByteArray(reinterpret_cast<const char *>(bytes.data()), static_cast<int>(bytes.size())),
            result.text);
        result.error = ErrorNone;
    } catch (...) {
        // Starts afresh, so that no text or format set before the exception is returned with the
        // error.
        result = Result();
        result.error = ErrorUnreadable;
    }
    return result;
}

QString QrCodec::formatName(Format format)
{
    switch (format) {
    case FormatQrCode:
        return QStringLiteral("QR_CODE");
    case FormatEan13:
        return QStringLiteral("EAN_13");
    case FormatCode39:
        return QStringLiteral("CODE_39");
    case FormatNone:
        break;
    }
    return QString();
}
