#pragma once

#include "Gradient.h"

#include <QColor>
#include <QObject>

// A colour with a gradient.
class PalData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(Gradient *gradient READ gradient WRITE setGradient NOTIFY gradientChanged)

public:
    explicit PalData(QObject *parent = nullptr);

    QColor color() const;
    Gradient *gradient() const;

    // Setters store and always emit; pointer setters neither delete nor reparent.
    void setColor(const QColor &value);
    void setGradient(Gradient *value);

signals:
    void colorChanged(const QColor &value);
    void gradientChanged(Gradient *value);

private:
    QColor m_color;
    Gradient *m_gradient = nullptr;
};
