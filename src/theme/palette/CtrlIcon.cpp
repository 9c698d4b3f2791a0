/*
 * Keeps an icon's colour and size as plain values; both start invalid, as default QColor and QSize
 * objects are, until set.
 */
#include "CtrlIcon.h"

CtrlIcon::CtrlIcon(QObject *parent)
    : QObject(parent)
{
}

QColor CtrlIcon::color() const
{
    return m_color;
}

QSize CtrlIcon::size() const
{
    return m_size;
}

void CtrlIcon::setColor(const QColor &value)
{
    m_color = value;
    emit colorChanged(m_color);
}

void CtrlIcon::setSize(const QSize &value)
{
    m_size = value;
    emit sizeChanged(m_size);
}
