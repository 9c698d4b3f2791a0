#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QSize>
#include <QUrl>

// An icon drawn in a tint colour with a painter, the way the colourise
// effect tints it: each pixel keeps its alpha and takes the tint's hue and
// saturation, its lightness moved from its own towards white by the tint's
// lightness. Shown where the scene graph draws no shader effects (the
// software renderer). The source may name its file without extension, as
// the Image element's does.
class TintedIcon : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // The size the file is read at (a vector file rendered, a bitmap scaled,
    // keeping the aspect ratio); an empty size reads the file's own size.
    Q_PROPERTY(QSize sourceSize READ sourceSize WRITE setSourceSize NOTIFY sourceSizeChanged)
    // An Image fill mode (Image.Stretch ... Image.Pad), centred as an Image.
    Q_PROPERTY(int fillMode READ fillMode WRITE setFillMode NOTIFY fillModeChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

public:
    // The values of Image.FillMode.
    enum FillMode { Stretch, PreserveAspectFit, PreserveAspectCrop, Tile, TileVertically, TileHorizontally, Pad };

    explicit TintedIcon(QQuickItem *parent = nullptr);

    QUrl source() const { return m_source; }
    QColor color() const { return m_color; }
    QSize sourceSize() const { return m_sourceSize; }
    int fillMode() const { return m_fillMode; }
    bool ready() const { return !m_image.isNull(); }

    void setSource(const QUrl &value);
    void setColor(const QColor &value);
    void setSourceSize(const QSize &value);
    void setFillMode(int value);

    // The file a source names: a local path, with the first supported image
    // suffix appended when the path has none and does not exist as given.
    static QString fileOf(const QUrl &source);
    // The image tinted by `color`.
    static QImage tint(const QImage &image, const QColor &color);

    void paint(QPainter *painter) override;

signals:
    void sourceChanged();
    void colorChanged();
    void sourceSizeChanged();
    void fillModeChanged();
    void readyChanged();

protected:
    void updatePolish() override;

private:
    void reload();

    QUrl m_source;
    QColor m_color = Qt::transparent;
    QSize m_sourceSize;
    int m_fillMode = PreserveAspectFit;
    QImage m_image;
};
