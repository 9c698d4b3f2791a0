/*
 * Creates its own icon style, separate from the one in CtrlToolButton.
 */
#include "PrefTableCell.h"

PrefTableCell::PrefTableCell(QObject *parent)
    : QObject(parent)
{
    m_icon = new CtrlIcon(this);
}

CtrlIcon *PrefTableCell::icon() const
{
    return m_icon;
}

void PrefTableCell::setIcon(CtrlIcon *value)
{
    m_icon = value;
    emit iconChanged(m_icon);
}
