#pragma once

#include "Border.h"
#include "Gradient.h"

#include <QColor>
#include <QObject>

// A control background: a colour, a gradient and a border.
class CtrlBackground : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(Gradient *gradient READ gradient WRITE setGradient NOTIFY gradientChanged)
    Q_PROPERTY(Border *border READ border WRITE setBorder NOTIFY borderChanged)

public:
    explicit CtrlBackground(QObject *parent = nullptr);

    QColor color() const;
    Gradient *gradient() const;
    Border *border() const;

    // Setters store and always emit; pointer setters neither delete nor reparent.
    void setColor(const QColor &value);
    void setGradient(Gradient *value);
    void setBorder(Border *value);

signals:
    void colorChanged(const QColor &value);
    void gradientChanged(Gradient *value);
    void borderChanged(Border *value);

private:
    QColor m_color;
    Gradient *m_gradient = nullptr;
    Border *m_border = nullptr;
};
