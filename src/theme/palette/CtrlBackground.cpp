/*
 * Creates a gradient and a border as children, while the colour is a plain value that starts out
 * as an invalid QColor until it is set. Replacing the gradient or border changes only the stored
 * pointer, then signals it.
 */
#include "CtrlBackground.h"

CtrlBackground::CtrlBackground(QObject *parent)
    : QObject(parent)
{
    m_gradient = new Gradient(this);
    m_border = new Border(this);
}

QColor CtrlBackground::color() const
{
    return m_color;
}

Gradient *CtrlBackground::gradient() const
{
    return m_gradient;
}

Border *CtrlBackground::border() const
{
    return m_border;
}

void CtrlBackground::setColor(const QColor &value)
{
    m_color = value;
    emit colorChanged(m_color);
}

void CtrlBackground::setGradient(Gradient *value)
{
    m_gradient = value;
    emit gradientChanged(m_gradient);
}

void CtrlBackground::setBorder(Border *value)
{
    m_border = value;
    emit borderChanged(m_border);
}
