#pragma once

#include <QColor>
#include <QObject>
#include <QSize>

// Colour and size of an icon.
class CtrlIcon : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QSize size READ size WRITE setSize NOTIFY sizeChanged)

public:
    explicit CtrlIcon(QObject *parent = nullptr);

    QColor color() const;
    QSize size() const;

    // Setters store and always emit; pointer setters neither delete nor reparent.
    void setColor(const QColor &value);
    void setSize(const QSize &value);

signals:
    void colorChanged(const QColor &value);
    void sizeChanged(const QSize &value);

private:
    QColor m_color;
    QSize m_size;
};
