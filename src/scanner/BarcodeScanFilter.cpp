/*
 * Feeds camera frames to the code decoder one at a time without holding up the video.
 * BarcodeScanRunnable sees each frame on the render thread and passes it to offerFrame(), which
 * claims m_busy, makes a grey copy and hands that to a single worker thread. The result is queued
 * back to the filter's thread, where finishDecode() releases m_busy and sends the signals. The
 * mutex guards the two settings that cross threads, while m_decoding is written on the filter's
 * thread.
 */
#include "BarcodeScanFilter.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QRunnable>

namespace {

class BarcodeScanRunnable : public QVideoFilterRunnable
{
public:
    explicit BarcodeScanRunnable(BarcodeScanFilter *filter)
        : m_filter(filter)
    {
    }

    QVideoFrame run(QVideoFrame *input, const QVideoSurfaceFormat &surfaceFormat, RunFlags flags) override
    {
        Q_UNUSED(flags)
        if (input && input->isValid() && m_filter->isActive())
            m_filter->offerFrame(*input, surfaceFormat);
        // The picture goes on unchanged, so scanning does not alter what is shown.
        return input ? *input : QVideoFrame();
    }

private:
    // Not owned; the filter must outlive the runnable.
    BarcodeScanFilter *m_filter;
};

// Formats whose first plane holds the luminance of every pixel, one byte each.
bool hasLumaPlane(QVideoFrame::PixelFormat format)
{
    switch (format) {
    case QVideoFrame::Format_YUV420P:
    case QVideoFrame::Format_YUV422P:
    case QVideoFrame::Format_YV12:
    case QVideoFrame::Format_NV12:
    case QVideoFrame::Format_NV21:
    case QVideoFrame::Format_IMC1:
    case QVideoFrame::Format_IMC2:
    case QVideoFrame::Format_IMC3:
    case QVideoFrame::Format_IMC4:
    case QVideoFrame::Format_Y8:
        return true;
    default:
        return false;
    }
}

} // namespace

BarcodeScanFilter::BarcodeScanFilter(QObject *parent)
    : QAbstractVideoFilter(parent)
{
    // One thread matches the one decode that m_busy admits; after five idle seconds the thread
    // ends.
    m_pool.setMaxThreadCount(1);
    m_pool.setExpiryTimeout(5000);
}

BarcodeScanFilter::~BarcodeScanFilter()
{
    // A decode still running posts its result to this object: let it end first.
    m_pool.waitForDone();
}

QVideoFilterRunnable *BarcodeScanFilter::createFilterRunnable()
{
    return new BarcodeScanRunnable(this);
}

int BarcodeScanFilter::formats() const
{
    QMutexLocker lock(&m_mutex);
    return m_formats;
}

void BarcodeScanFilter::setFormats(int formats)
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_formats == formats)
            return;
        m_formats = formats;
    }
    // Sent after the lock is released: a slot that reads formats() would otherwise block on the
    // same non-recursive mutex.
    emit formatsChanged();
}

QRectF BarcodeScanFilter::captureRect() const
{
    QMutexLocker lock(&m_mutex);
    return m_captureRect;
}

void BarcodeScanFilter::setCaptureRect(const QRectF &rect)
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_captureRect == rect)
            return;
        m_captureRect = rect;
    }
    emit captureRectChanged();
}

bool BarcodeScanFilter::isDecoding() const
{
    return m_decoding;
}

QImage BarcodeScanFilter::frameToImage(const QVideoFrame &frame, const QVideoSurfaceFormat &surfaceFormat,
                                       const QRectF &captureRect)
{
    if (!frame.isValid())
        return QImage();

    QImage image;
    if (hasLumaPlane(frame.pixelFormat())) {
        QVideoFrame mapped(frame);
        // Pixels are reachable only while the frame is mapped.
        if (!mapped.map(QAbstractVideoBuffer::ReadOnly))
            return QImage();
        const QImage luma(mapped.bits(0), mapped.width(), mapped.height(), mapped.bytesPerLine(0),
                          QImage::Format_Grayscale8);
        // The wrapping image merely points into the mapped memory, so the deep copy must come
        // before unmap().
        image = luma.copy();
        mapped.unmap();
    } else {
        image = frame.image().convertToFormat(QImage::Format_Grayscale8);
    }
    if (image.isNull())
        return image;

    // Flipped before the crop, because captureRect counts from the top of the upright picture.
    if (surfaceFormat.scanLineDirection() == QVideoSurfaceFormat::BottomToTop)
        image = image.mirrored(false, true);

    if (!captureRect.isEmpty()) {
        // Rounds outwards, then clips: (600, 400, 100, 100) on a 640x480 frame leaves 40x80
        // pixels.
        const QRect region = captureRect.toAlignedRect().intersected(image.rect());
        if (region.isEmpty())
            return QImage();
        if (region != image.rect())
            image = image.copy(region);
    }
    return image;
}

bool BarcodeScanFilter::offerFrame(const QVideoFrame &frame, const QVideoSurfaceFormat &surfaceFormat)
{
    bool expected = false;
    // Test and claim are one atomic step. From here, each way out must clear m_busy or hand that
    // duty to finishDecode().
    if (!m_busy.compare_exchange_strong(expected, true))
        return false;

    int formats;
    QRectF rect;
    {
        QMutexLocker lock(&m_mutex);
        formats = m_formats;
        rect = m_captureRect;
    }
    const QImage image = frameToImage(frame, surfaceFormat, rect);
    if (image.isNull()) {
        m_busy = false;
        return false;
    }

    // Posted before the worker starts, so that decodingStarted() arrives ahead of the finish
    // posted by the worker.
    QMetaObject::invokeMethod(this, [this]() {
        m_decoding = true;
        emit decodingStarted();
        emit decodingChanged();
    }, Qt::QueuedConnection);

    m_pool.start(QRunnable::create([this, image, formats]() {
        const QrCodec::Result result = QrCodec::decode(image, QrCodec::Formats(formats));
        QMetaObject::invokeMethod(this, [this, result]() { finishDecode(result); }, Qt::QueuedConnection);
    }));
    return true;
}

void BarcodeScanFilter::finishDecode(const QrCodec::Result &result)
{
    // The next frame may be taken while the slots below run; its start is queued and so comes
    // later.
    m_busy = false;
    m_decoding = false;
    emit decodingFinished(result.isValid());
    emit decodingChanged();
    if (result.isValid())
        emit tagFound(result.text, result.format, result.characterSet);
}
