#ifndef QRCODEC_H
#define QRCODEC_H

#include <QFlags>
#include <QImage>
#include <QMetaType>
#include <QObject>
#include <QSize>
#include <QString>

// Encodes a text as a QR (or bar) code image and reads codes from images.
// Stateless and thread-safe: every call works on its own data, so decoding
// may run on any thread.
class QrCodec
{
    Q_GADGET

public:
    // Error-correction levels of a QR code, numbered L, M, Q, H.
    enum ErrorCorrectionLevel {
        ErrorCorrectionLow = 0,
        ErrorCorrectionMedium = 1,
        ErrorCorrectionQuartile = 2,
        ErrorCorrectionHigh = 3
    };
    Q_ENUM(ErrorCorrectionLevel)

    enum Format {
        FormatNone = 0x0,
        FormatQrCode = 0x1,
        FormatEan13 = 0x2,
        FormatCode39 = 0x4
    };
    Q_DECLARE_FLAGS(Formats, Format)
    Q_FLAG(Formats)

    enum Error {
        ErrorNone = 0,
        ErrorEmptyImage = 1,    // null or zero-sized image given to decode
        ErrorNotFound = 2,      // no code of the asked formats in the image
        ErrorUnreadable = 3,    // a code was found but failed its checks
        ErrorInvalidInput = 4,  // encode: text, size or format not encodable
    };
    Q_ENUM(Error)

    struct Result
    {
        QString text;
        QString format;        // "QR_CODE", "EAN_13", "CODE_39"; empty when nothing was read
        QString characterSet;  // "ASCII", "UTF-8" or "ISO-8859-1"; empty when unknown
        Error error = ErrorNotFound;

        bool isValid() const { return error == ErrorNone; }
    };

    // Draws `text` as a code of `format` into an opaque black-on-white image
    // of `size` pixels (the code is scaled by a whole factor and centred).
    // `border` keeps the quiet zone round the code. Returns a null image and
    // sets `error` when the text cannot be encoded in that format or size.
    static QImage encode(const QString &text, const QSize &size,
                         ErrorCorrectionLevel level = ErrorCorrectionMedium, bool border = true,
                         Format format = FormatQrCode, Error *error = nullptr);

    // Reads the first code of one of `formats` from `image`. An image larger
    // than a valid `maxSize` is scaled down to fit first (without smoothing).
    static Result decode(const QImage &image, Formats formats = FormatQrCode,
                         const QSize &maxSize = QSize());

    static QString formatName(Format format);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(QrCodec::Formats)
Q_DECLARE_METATYPE(QrCodec::Result)

#endif // QRCODEC_H
