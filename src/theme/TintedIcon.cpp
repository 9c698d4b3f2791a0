/*
 * Turns an image file into a tinted QImage and paints it in a Qt Quick item. The setters for
 * source, colour and size only store the value and request a polish; updatePolish then calls
 * reload, which takes the tinted image from the shared cache or reads and tints the file, and asks
 * for a repaint. The paint step only places the finished m_image, so a new fill mode needs a
 * repaint but no reload.
 */
#include "TintedIcon.h"

#include <QCache>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

// Tinted images by file, size and colour, shared by every icon (GUI thread).
QCache<QString, QImage> &tintCache()
{
    // Insert costs must be in kilobytes too; past 16 MiB in total QCache drops the least recently
    // used entries.
    static QCache<QString, QImage> cache(16 * 1024); // kilobytes
    return cache;
}

double hueToIntensity(double v1, double v2, double h)
{
    // Callers shift the hue by a third, so it is wrapped into one turn first: -0.25 becomes 0.75.
    h -= std::floor(h);
    if (h < 1.0 / 6.0)
        return v1 + (v2 - v1) * 6.0 * h;
    if (h < 1.0 / 2.0)
        return v2;
    if (h < 2.0 / 3.0)
        return v1 + (v2 - v1) * 6.0 * (2.0 / 3.0 - h);
    return v1;
}

void hslToRgb(double h, double s, double l, double rgb[3])
{
    if (s < 1.0 / 256.0) {
        rgb[0] = rgb[1] = rgb[2] = l;
        return;
    }
    // For h 0, s 1, l 0.5 this gives v2 = 1 and v1 = 0, and the three shifted hues then yield pure
    // red.
    const double v2 = l < 0.5 ? l * (1.0 + s) : (l + s) - s * l;
    const double v1 = 2.0 * l - v2;
    rgb[0] = hueToIntensity(v1, v2, h + 1.0 / 3.0);
    rgb[1] = hueToIntensity(v1, v2, h);
    rgb[2] = hueToIntensity(v1, v2, h - 1.0 / 3.0);
}

} // namespace

TintedIcon::TintedIcon(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void TintedIcon::setSource(const QUrl &value)
{
    if (m_source == value)
        return;
    m_source = value;
    emit sourceChanged();
    // Polish requests are merged, so several property changes before the next frame cost one
    // reload.
    polish();
}

void TintedIcon::setColor(const QColor &value)
{
    if (m_color == value)
        return;
    m_color = value;
    emit colorChanged();
    polish();
}

void TintedIcon::setSourceSize(const QSize &value)
{
    if (m_sourceSize == value)
        return;
    m_sourceSize = value;
    emit sourceSizeChanged();
    polish();
}

void TintedIcon::setFillMode(int value)
{
    if (m_fillMode == value)
        return;
    m_fillMode = value;
    emit fillModeChanged();
    update();
}

QString TintedIcon::fileOf(const QUrl &source)
{
    QString path;
    if (source.scheme() == QLatin1String("qrc"))
        path = QLatin1Char(':') + source.path();
    else if (source.isLocalFile())
        path = source.toLocalFile();
    else if (source.isRelative())
        path = source.path();
    else
        return QString();
    const QFileInfo info(path);
    // Any suffix ends the search: icon.v2 counts as having the suffix v2 and is returned as it
    // stands.
    if (!info.suffix().isEmpty() || info.exists())
        return path;
    // If several candidates exist, the order of Qt's format list decides which one wins.
    for (const QByteArray &suffix : QImageReader::supportedImageFormats()) {
        const QString candidate = path + QLatin1Char('.') + QString::fromLatin1(suffix);
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return path;
}

QImage TintedIcon::tint(const QImage &image, const QColor &color)
{
    // Qt reports a hue of -1 for colours without one, such as greys, so negative values are raised
    // to 0.
    const double hue = std::max(0.0, color.hslHueF());
    const double saturation = std::max(0.0, color.hslSaturationF());
    const double lightness = std::max(0.0, color.lightnessF());
    // This format is not premultiplied, so the channels can be read and written without regard to
    // alpha, and each pixel is one QRgb.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb pixel = line[x];
            const int alpha = qAlpha(pixel);
            if (alpha == 0)
                continue;
            const int lo = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
            const int hi = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
            const double own = (lo + hi) / 510.0;
            double rgb[3];
            // A pixel of lightness 0.2 under a tint of lightness 0.5 becomes 0.2 + 0.8 * 0.5 =
            // 0.6; white stays white, and black takes the tint's lightness.
            hslToRgb(hue, saturation, own + (1.0 - own) * lightness, rgb);
            line[x] = qRgba(qRound(rgb[0] * 255), qRound(rgb[1] * 255), qRound(rgb[2] * 255), alpha);
        }
    }
    return out;
}

void TintedIcon::reload()
{
    // Must be read before m_image is cleared, or the comparison at the end would miss a loss of
    // readiness.
    const bool wasReady = ready();
    m_image = QImage();
    const QString file = m_source.isEmpty() ? QString() : fileOf(m_source);
    if (!file.isEmpty()) {
        // Holds everything the result depends on; anything new that affects the pixels must be
        // added here, or stale images would be served.
        const QString key = QStringLiteral("%1|%2x%3|%4")
                                .arg(file)
                                .arg(m_sourceSize.width())
                                .arg(m_sourceSize.height())
                                .arg(m_color.rgba(), 8, 16, QLatin1Char('0'));
        if (const QImage *cached = tintCache().object(key)) {
            m_image = *cached;
        } else {
            QImageReader reader(file);
            const QSize natural = reader.size();
            // The scaled size must be set before reading. A 48x24 file with a source size of 24x24
            // is read at 24x12.
            if (m_sourceSize.width() > 0 && m_sourceSize.height() > 0 && natural.isValid())
                reader.setScaledSize(natural.scaled(m_sourceSize, Qt::KeepAspectRatio));
            const QImage read = reader.read();
            if (read.isNull()) {
                qWarning("TintedIcon: cannot read %s: %s", qPrintable(m_source.toString()),
                         qPrintable(reader.errorString()));
            } else {
                m_image = tint(read, m_color);
                // The cache owns its own QImage object, which shares pixels with m_image, so
                // eviction leaves this icon intact. A 64x64 image costs 16; tiny ones cost at
                // least 1.
                tintCache().insert(key, new QImage(m_image), std::max(1, int(m_image.sizeInBytes() / 1024)));
            }
        }
    }
    if (wasReady != ready())
        emit readyChanged();
}

void TintedIcon::updatePolish()
{
    reload();
    update();
}

void TintedIcon::paint(QPainter *painter)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return;
    const QRectF bounds(0, 0, width(), height());
    const QSizeF own = m_image.size();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    QSizeF size = own;
    switch (m_fillMode) {
    case Stretch:
        painter->drawImage(bounds, m_image);
        return;
    case Tile:
    case TileVertically:
    case TileHorizontally:
        painter->drawTiledPixmap(bounds, QPixmap::fromImage(m_image));
        return;
    case PreserveAspectFit:
        size = own.scaled(bounds.size(), Qt::KeepAspectRatio);
        break;
    case PreserveAspectCrop:
        // The scaled image covers the bounds and may overhang them, so the clip cuts off the
        // excess.
        size = own.scaled(bounds.size(), Qt::KeepAspectRatioByExpanding);
        painter->setClipRect(bounds);
        break;
    default: // Pad
        break;
    }
    // Offsets turn negative when the image is larger: a 20x10 image cropped into 40x40 grows to
    // 80x40 and starts at x = -20.
    const QRectF target((bounds.width() - size.width()) / 2, (bounds.height() - size.height()) / 2, size.width(),
                        size.height());
    painter->drawImage(target, m_image);
}
