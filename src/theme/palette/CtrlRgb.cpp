/*
 * Pairs a slider style of its own with a width factor. This slider is a different object from the
 * one Controls::ctrlSlider returns by default, so changing that one has no effect here.
 */
#include "CtrlRgb.h"

CtrlRgb::CtrlRgb(QObject *parent)
    : QObject(parent)
{
    m_slider = new CtrlSlider(this);
}

CtrlSlider *CtrlRgb::slider() const
{
    return m_slider;
}

double CtrlRgb::sliderWidthFactor() const
{
    return m_sliderWidthFactor;
}

void CtrlRgb::setSlider(CtrlSlider *value)
{
    m_slider = value;
    emit sliderChanged(m_slider);
}

void CtrlRgb::setSliderWidthFactor(double value)
{
    // Stored as given, with no range check; the factor is 0.0 until set.
    m_sliderWidthFactor = value;
    emit sliderWidthFactorChanged(m_sliderWidthFactor);
}
