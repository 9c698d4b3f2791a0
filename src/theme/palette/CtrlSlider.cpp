/*
 * Builds a slider style from two backgrounds and a separate fill gradient, all children of the
 * slider. Each background creates a gradient too, so a default slider holds three: fillNormal, and
 * one each inside bkgNormal and handleNormal. They are independent objects.
 */
#include "CtrlSlider.h"

CtrlSlider::CtrlSlider(QObject *parent)
    : QObject(parent)
{
    m_bkgNormal = new CtrlBackground(this);
    m_fillNormal = new Gradient(this);
    m_handleNormal = new CtrlBackground(this);
}

CtrlBackground *CtrlSlider::bkgNormal() const
{
    return m_bkgNormal;
}

Gradient *CtrlSlider::fillNormal() const
{
    return m_fillNormal;
}

CtrlBackground *CtrlSlider::handleNormal() const
{
    return m_handleNormal;
}

void CtrlSlider::setBkgNormal(CtrlBackground *value)
{
    m_bkgNormal = value;
    emit bkgNormalChanged(m_bkgNormal);
}

void CtrlSlider::setFillNormal(Gradient *value)
{
    m_fillNormal = value;
    emit fillNormalChanged(m_fillNormal);
}

void CtrlSlider::setHandleNormal(CtrlBackground *value)
{
    m_handleNormal = value;
    emit handleNormalChanged(m_handleNormal);
}
