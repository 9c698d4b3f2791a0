/*
 * Combines a background with an icon style, both created as children. The icon's size and colour
 * live in CtrlIcon, so setting them there emits its signals and not iconChanged.
 */
#include "CtrlToolButton.h"

CtrlToolButton::CtrlToolButton(QObject *parent)
    : QObject(parent)
{
    m_bkgNormal = new CtrlBackground(this);
    m_icon = new CtrlIcon(this);
}

CtrlBackground *CtrlToolButton::bkgNormal() const
{
    return m_bkgNormal;
}

CtrlIcon *CtrlToolButton::icon() const
{
    return m_icon;
}

void CtrlToolButton::setBkgNormal(CtrlBackground *value)
{
    m_bkgNormal = value;
    emit bkgNormalChanged(m_bkgNormal);
}

void CtrlToolButton::setIcon(CtrlIcon *value)
{
    m_icon = value;
    emit iconChanged(m_icon);
}
