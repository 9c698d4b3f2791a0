/*
 * Keeps text colour and font as plain values; the colour starts invalid and the font starts as the
 * application's default font.
 */
#include "CtrlText.h"

CtrlText::CtrlText(QObject *parent)
    : QObject(parent)
{
}

QColor CtrlText::color() const
{
    return m_color;
}

QFont CtrlText::font() const
{
    return m_font;
}

void CtrlText::setColor(const QColor &value)
{
    m_color = value;
    emit colorChanged(m_color);
}

void CtrlText::setFont(const QFont &value)
{
    m_font = value;
    emit fontChanged(m_font);
}
