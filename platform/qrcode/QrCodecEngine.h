#pragma once

#include "QrCodec.h"

// QrCodec's work on zxing-cpp. Built as a module of its own that QrCodec
// loads on first use, so that a start of the program does not load zxing;
// the module offers the two calls as trelmark_qrcodec_encode and
// trelmark_qrcodec_decode.
class QrCodecEngine
{
public:
    static QImage encode(const QString &text, const QSize &size, QrCodec::ErrorCorrectionLevel level, bool border,
                         QrCodec::Format format, QrCodec::Error *error);
    static QrCodec::Result decode(const QImage &image, QrCodec::Formats formats, const QSize &maxSize);
};
