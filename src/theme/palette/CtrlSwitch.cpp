/*
 * Creates the switch's two backgrounds and its text style as children, so they live as long as the
 * switch style does. The object only stores both backgrounds; choosing between them is left to
 * whoever reads the properties.
 */
#include "CtrlSwitch.h"

CtrlSwitch::CtrlSwitch(QObject *parent)
    : QObject(parent)
{
    m_bkgNormal = new CtrlBackground(this);
    m_bkgTextMode = new CtrlBackground(this);
    m_text = new CtrlText(this);
}

CtrlBackground *CtrlSwitch::bkgNormal() const
{
    return m_bkgNormal;
}

CtrlBackground *CtrlSwitch::bkgTextMode() const
{
    return m_bkgTextMode;
}

CtrlText *CtrlSwitch::text() const
{
    return m_text;
}

void CtrlSwitch::setBkgNormal(CtrlBackground *value)
{
    m_bkgNormal = value;
    emit bkgNormalChanged(m_bkgNormal);
}

void CtrlSwitch::setBkgTextMode(CtrlBackground *value)
{
    m_bkgTextMode = value;
    emit bkgTextModeChanged(m_bkgTextMode);
}

void CtrlSwitch::setText(CtrlText *value)
{
    m_text = value;
    emit textChanged(m_text);
}
