/*
 * Stores a border's width and colour, and announces each write through its signal, even when the
 * value is unchanged.
 */
#include "Border.h"

Border::Border(QObject *parent)
    : QObject(parent)
{
}

int Border::width() const
{
    return m_width;
}

QColor Border::color() const
{
    return m_color;
}

void Border::setWidth(int value)
{
    m_width = value;
    emit widthChanged(m_width);
}

void Border::setColor(const QColor &value)
{
    m_color = value;
    emit colorChanged(m_color);
}
