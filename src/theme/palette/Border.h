#pragma once

#include <QColor>
#include <QObject>

// A border colour and width.
class Border : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit Border(QObject *parent = nullptr);

    int width() const;
    QColor color() const;

    // Setters store and always emit; pointer setters neither delete nor reparent.
    void setWidth(int value);
    void setColor(const QColor &value);

signals:
    void widthChanged(int value);
    void colorChanged(const QColor &value);

private:
    int m_width = 0;
    QColor m_color;
};
