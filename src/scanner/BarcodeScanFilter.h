#ifndef BARCODESCANFILTER_H
#define BARCODESCANFILTER_H

#include "QrCodec.h"

#include <QAbstractVideoFilter>
#include <QImage>
#include <QMutex>
#include <QRectF>
#include <QThreadPool>
#include <QVideoFrame>
#include <QVideoSurfaceFormat>

#include <atomic>

// Camera frame filter of the code scanner: reads QR, EAN-13 and Code 39 codes
// from the frames a VideoOutput shows. A frame is copied as grey levels on
// the render thread and decoded on a worker thread of the filter's own;
// frames arriving while one is decoded pass through untouched. Results come
// back on the filter's thread as tagFound().
class BarcodeScanFilter : public QAbstractVideoFilter
{
    Q_OBJECT
    Q_PROPERTY(int formats READ formats WRITE setFormats NOTIFY formatsChanged)
    Q_PROPERTY(QRectF captureRect READ captureRect WRITE setCaptureRect NOTIFY captureRectChanged)
    Q_PROPERTY(bool decoding READ isDecoding NOTIFY decodingChanged)

public:
    enum FormatEnum {
        FORMAT_QR_CODE = QrCodec::FormatQrCode,
        FORMAT_EAN_13 = QrCodec::FormatEan13,
        FORMAT_CODE_39 = QrCodec::FormatCode39
    };
    Q_ENUM(FormatEnum)

    explicit BarcodeScanFilter(QObject *parent = nullptr);
    ~BarcodeScanFilter() override;

    QVideoFilterRunnable *createFilterRunnable() override;

    int formats() const;
    void setFormats(int formats);
    // Region of the frame to read, in frame pixels; empty means the whole frame.
    QRectF captureRect() const;
    void setCaptureRect(const QRectF &rect);
    bool isDecoding() const;

    // Copies the part of `frame` to read as a grey-level image, upright.
    static QImage frameToImage(const QVideoFrame &frame, const QVideoSurfaceFormat &surfaceFormat,
                               const QRectF &captureRect);

    // Called by the runnable: starts decoding `frame` unless a decode runs.
    // Returns whether the frame was taken.
    bool offerFrame(const QVideoFrame &frame, const QVideoSurfaceFormat &surfaceFormat);

signals:
    void formatsChanged();
    void captureRectChanged();
    void decodingChanged();
    void decodingStarted();
    void decodingFinished(bool succeeded);
    void tagFound(const QString &tag, const QString &format, const QString &charSet);

private:
    void finishDecode(const QrCodec::Result &result);

    mutable QMutex m_mutex;  // guards m_formats and m_captureRect, read on the render thread
    int m_formats = FORMAT_QR_CODE | FORMAT_EAN_13 | FORMAT_CODE_39;
    QRectF m_captureRect;
    std::atomic_bool m_busy{false};
    bool m_decoding = false;
    QThreadPool m_pool;
};

#endif // BARCODESCANFILTER_H
