/*
 * Keeps a colour by value and a gradient by pointer. The colour starts invalid, while the gradient
 * exists from construction with its three stops empty.
 */
#include "PalData.h"

PalData::PalData(QObject *parent)
    : QObject(parent)
{
    m_gradient = new Gradient(this);
}

QColor PalData::color() const
{
    return m_color;
}

Gradient *PalData::gradient() const
{
    return m_gradient;
}

void PalData::setColor(const QColor &value)
{
    m_color = value;
    emit colorChanged(m_color);
}

void PalData::setGradient(Gradient *value)
{
    m_gradient = value;
    emit gradientChanged(m_gradient);
}
