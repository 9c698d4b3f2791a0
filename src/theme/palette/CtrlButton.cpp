/*
 * Gives a button style two separate backgrounds and a text style, all created as children in the
 * constructor. The two backgrounds share nothing, so a colour set on one does not reach the other
 * until both properties are pointed at the same object.
 */
#include "CtrlButton.h"

CtrlButton::CtrlButton(QObject *parent)
    : QObject(parent)
{
    m_bkgNormal = new CtrlBackground(this);
    m_bkgInnerNormal = new CtrlBackground(this);
    m_label = new CtrlText(this);
}

CtrlBackground *CtrlButton::bkgNormal() const
{
    return m_bkgNormal;
}

CtrlBackground *CtrlButton::bkgInnerNormal() const
{
    return m_bkgInnerNormal;
}

CtrlText *CtrlButton::label() const
{
    return m_label;
}

void CtrlButton::setBkgNormal(CtrlBackground *value)
{
    m_bkgNormal = value;
    emit bkgNormalChanged(m_bkgNormal);
}

void CtrlButton::setBkgInnerNormal(CtrlBackground *value)
{
    m_bkgInnerNormal = value;
    emit bkgInnerNormalChanged(m_bkgInnerNormal);
}

void CtrlButton::setLabel(CtrlText *value)
{
    m_label = value;
    emit labelChanged(m_label);
}
