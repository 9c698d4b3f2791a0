/*
 * Creates two backgrounds and two standalone borders as children of the style. Since each
 * CtrlBackground brings a border of its own, a default object holds four borders: selected,
 * dimming, and one inside each of bkgNormal and white. Changing one of them leaves the other three
 * as they were.
 */
#include "CtrlColorPresets.h"

CtrlColorPresets::CtrlColorPresets(QObject *parent)
    : QObject(parent)
{
    m_bkgNormal = new CtrlBackground(this);
    m_selected = new Border(this);
    m_dimming = new Border(this);
    m_white = new CtrlBackground(this);
}

CtrlBackground *CtrlColorPresets::bkgNormal() const
{
    return m_bkgNormal;
}

Border *CtrlColorPresets::selected() const
{
    return m_selected;
}

Border *CtrlColorPresets::dimming() const
{
    return m_dimming;
}

CtrlBackground *CtrlColorPresets::white() const
{
    return m_white;
}

void CtrlColorPresets::setBkgNormal(CtrlBackground *value)
{
    m_bkgNormal = value;
    emit bkgNormalChanged(m_bkgNormal);
}

void CtrlColorPresets::setSelected(Border *value)
{
    m_selected = value;
    emit selectedChanged(m_selected);
}

void CtrlColorPresets::setDimming(Border *value)
{
    m_dimming = value;
    emit dimmingChanged(m_dimming);
}

void CtrlColorPresets::setWhite(CtrlBackground *value)
{
    m_white = value;
    emit whiteChanged(m_white);
}
