/*
 * Builds a full set of control styles and hands them out by pointer. The constructor creates one
 * default object for each of the six kinds, so the getters return usable objects before anything
 * is assigned. A setter swaps the pointer first and then emits, so a directly connected slot that
 * calls the getter already sees the new object.
 */
#include "Controls.h"

Controls::Controls(QObject *parent)
    : QObject(parent)
{
    // Passing this as parent ties the default's lifetime to Controls; it stays a child even after
    // a setter has put another object in its place.
    m_ctrlSwitch = new CtrlSwitch(this);
    m_ctrlButton = new CtrlButton(this);
    m_ctrlSlider = new CtrlSlider(this);
    m_ctrlColorPresets = new CtrlColorPresets(this);
    m_ctrlToolButton = new CtrlToolButton(this);
    m_ctrlRgb = new CtrlRgb(this);
}

CtrlSwitch *Controls::ctrlSwitch() const
{
    return m_ctrlSwitch;
}

CtrlButton *Controls::ctrlButton() const
{
    return m_ctrlButton;
}

CtrlSlider *Controls::ctrlSlider() const
{
    return m_ctrlSlider;
}

CtrlColorPresets *Controls::ctrlColorPresets() const
{
    return m_ctrlColorPresets;
}

CtrlToolButton *Controls::ctrlToolButton() const
{
    return m_ctrlToolButton;
}

CtrlRgb *Controls::ctrlRgb() const
{
    return m_ctrlRgb;
}

void Controls::setCtrlSwitch(CtrlSwitch *value)
{
    m_ctrlSwitch = value;
    emit ctrlSwitchChanged(m_ctrlSwitch);
}

void Controls::setCtrlButton(CtrlButton *value)
{
    m_ctrlButton = value;
    emit ctrlButtonChanged(m_ctrlButton);
}

void Controls::setCtrlSlider(CtrlSlider *value)
{
    m_ctrlSlider = value;
    emit ctrlSliderChanged(m_ctrlSlider);
}

void Controls::setCtrlColorPresets(CtrlColorPresets *value)
{
    m_ctrlColorPresets = value;
    emit ctrlColorPresetsChanged(m_ctrlColorPresets);
}

void Controls::setCtrlToolButton(CtrlToolButton *value)
{
    m_ctrlToolButton = value;
    emit ctrlToolButtonChanged(m_ctrlToolButton);
}

void Controls::setCtrlRgb(CtrlRgb *value)
{
    m_ctrlRgb = value;
    emit ctrlRgbChanged(m_ctrlRgb);
}
