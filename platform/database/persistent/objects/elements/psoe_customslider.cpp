/*
 * Implements an element that stores the range, steps, labels, unit and icon of a slider. Getters
 * return the stored values unchanged, and each setter passes its member and the new value to the
 * inherited setField. No method here moves the slider, rounds a value or sends it; these are
 * settings for other code to apply.
 */
#include "persistent/objects/elements/psoe_customslider.h"

namespace database {
namespace persistent {
namespace objects {

psoe_customslider::psoe_customslider(QObject *parent)
    : ps_object_element_t(parent)
{
}

psoe_customslider::psoe_customslider(const psoe_customslider &other)
    : ps_object_element_t(nullptr)
{
    // Runs after the members have received their defaults from the class declaration, so copied
    // values replace those. The copy has no parent, whatever the parent of other is.
    copyFrom(other);
}

psoe_customslider::~psoe_customslider() = default;

int psoe_customslider::getTypeIndex() const
{
    return ELEMENT_TYPE_CUSTOM_SLIDER;
}

psoe_customslider *psoe_customslider::clone() const
{
    // The result has no parent, so the caller must delete it or hand it to an owner.
    return new psoe_customslider(*this);
}

int psoe_customslider::getControls() const
{
    return m_controls;
}

QString psoe_customslider::getMeasureUnit() const
{
    return m_measure_unit;
}

int psoe_customslider::getDecimals() const
{
    return m_decimals;
}

int psoe_customslider::getIconId() const
{
    return m_icon_id;
}

QString psoe_customslider::getLabel_min() const
{
    return m_label_min;
}

QString psoe_customslider::getLabel_max() const
{
    return m_label_max;
}

double psoe_customslider::getMinValue() const
{
    return m_slider_minvalue;
}

double psoe_customslider::getMaxValue() const
{
    return m_slider_maxvalue;
}

double psoe_customslider::getSliderTickStep() const
{
    return m_slider_tickstep;
}

double psoe_customslider::getSliderValueStep() const
{
    return m_slider_valuestep;
}

void psoe_customslider::setControls(int controls)
{
    // Passed on as a plain int; the names for its values are in CUSTOM_SLIDER_CONTROLS.
    setField(m_controls, controls);
}

void psoe_customslider::setMeasure_unit(const QString &measure_unit)
{
    setField(m_measure_unit, measure_unit);
}

void psoe_customslider::setDecimals(int decimals)
{
    setField(m_decimals, decimals);
}

void psoe_customslider::setIcon_id(int icon_id)
{
    setField(m_icon_id, icon_id);
}

void psoe_customslider::setLabel_min(const QString &label_min)
{
    setField(m_label_min, label_min);
}

void psoe_customslider::setLabel_max(const QString &label_max)
{
    setField(m_label_max, label_max);
}

void psoe_customslider::setSlider_minvalue(double slider_minvalue)
{
    // The lower limit is not compared with the upper one here, so the two can be set in either
    // order.
    setField(m_slider_minvalue, slider_minvalue);
}

void psoe_customslider::setSlider_maxvalue(double slider_maxvalue)
{
    setField(m_slider_maxvalue, slider_maxvalue);
}

void psoe_customslider::setSlider_tickstep(double slider_tickstep)
{
    // Independent of the value step: changing one does not adjust the other.
    setField(m_slider_tickstep, slider_tickstep);
}

void psoe_customslider::setSlider_valuestep(double slider_valuestep)
{
    setField(m_slider_valuestep, slider_valuestep);
}

} // namespace objects
} // namespace persistent
} // namespace database
