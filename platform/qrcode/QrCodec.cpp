#include "QrCodec.h"

#include "LibraryFunctions.h"
#include "classlogs.h"

namespace {

using EncodeFunction = QImage (*)(const QString &, const QSize &, QrCodec::ErrorCorrectionLevel, bool,
                                  QrCodec::Format, QrCodec::Error *);
using DecodeFunction = QrCodec::Result (*)(const QImage &, QrCodec::Formats, const QSize &);

struct Engine
{
    EncodeFunction encode = nullptr;
    DecodeFunction decode = nullptr;
    QString error;
};

// The codec's module (QrCodecEngine), loaded once by the first call and
// never unloaded. It lies beside the program's own libraries, which the
// log library is one of.
const Engine &engine()
{
    static const Engine loaded = [] {
        Engine e;
        LibraryFunctions library(
            LibraryFunctions::besideLibraryOf(
                reinterpret_cast<const void *>(&::utility::logs::classlogs::getInstance),
                QStringLiteral("libtrelmark_qrcodec.so")),
            QStringLiteral("The QR code module"));
        if (library.loaded()) {
            library.resolve(e.encode, "trelmark_qrcodec_encode");
            library.resolve(e.decode, "trelmark_qrcodec_decode");
        }
        e.error = library.error();
        if (!e.error.isEmpty())
            qWarning("%s", qPrintable(e.error));
        return e;
    }();
    return loaded;
}

} // namespace

QImage QrCodec::encode(const QString &text, const QSize &size, ErrorCorrectionLevel level, bool border, Format format,
                       Error *error)
{
    const Engine &codec = engine();
    if (!codec.encode) {
        if (error)
            *error = ErrorUnavailable;
        return QImage();
    }
    return codec.encode(text, size, level, border, format, error);
}

QrCodec::Result QrCodec::decode(const QImage &image, Formats formats, const QSize &maxSize)
{
    const Engine &codec = engine();
    if (!codec.decode) {
        Result result;
        result.error = ErrorUnavailable;
        return result;
    }
    return codec.decode(image, formats, maxSize);
}
