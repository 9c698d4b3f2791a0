/*
 * Stores three colour strings exactly as given. Nothing here parses them, so malformed text is
 * kept and signalled like a proper colour; all three are empty until set.
 */
#include "Gradient.h"

Gradient::Gradient(QObject *parent)
    : QObject(parent)
{
}

QString Gradient::top() const
{
    return m_top;
}

QString Gradient::middle() const
{
    return m_middle;
}

QString Gradient::bottom() const
{
    return m_bottom;
}

void Gradient::setTop(const QString &value)
{
    m_top = value;
    emit topChanged(m_top);
}

void Gradient::setMiddle(const QString &value)
{
    m_middle = value;
    emit middleChanged(m_middle);
}

void Gradient::setBottom(const QString &value)
{
    m_bottom = value;
    emit bottomChanged(m_bottom);
}
