/*
 * Creates a separate PalData object for each category and hands them out as raw pointers. A setter
 * swaps the pointer first and emits the matching signal afterwards, so a handler that calls the
 * getter already sees the new object.
 */
#include "Categories.h"

Categories::Categories(QObject *parent)
    : QObject(parent)
{
    // Passing this object as parent ties the defaults to its lifetime, so a default that a setter
    // has replaced is still kept until the parent goes. No signal is emitted for these first
    // values.
    m_generic = new PalData(this);
    m_electric = new PalData(this);
    m_shading = new PalData(this);
    m_access = new PalData(this);
    m_alarm = new PalData(this);
    m_heating = new PalData(this);
    m_cooling = new PalData(this);
    m_irrigation = new PalData(this);
    m_multimedia = new PalData(this);
    m_scenary = new PalData(this);
}

PalData *Categories::generic() const
{
    return m_generic;
}

PalData *Categories::electric() const
{
    return m_electric;
}

PalData *Categories::shading() const
{
    return m_shading;
}

PalData *Categories::access() const
{
    return m_access;
}

PalData *Categories::alarm() const
{
    return m_alarm;
}

PalData *Categories::heating() const
{
    return m_heating;
}

PalData *Categories::cooling() const
{
    return m_cooling;
}

PalData *Categories::irrigation() const
{
    return m_irrigation;
}

PalData *Categories::multimedia() const
{
    return m_multimedia;
}

PalData *Categories::scenary() const
{
    return m_scenary;
}

// Null is stored and announced like any other pointer, and the getter then returns it. There is no
// comparison with the old value, so setting the same object again still notifies listeners.
void Categories::setGeneric(PalData *value)
{
    m_generic = value;
    emit genericChanged(m_generic);
}

void Categories::setElectric(PalData *value)
{
    m_electric = value;
    emit electricChanged(m_electric);
}

void Categories::setShading(PalData *value)
{
    m_shading = value;
    emit shadingChanged(m_shading);
}

void Categories::setAccess(PalData *value)
{
    m_access = value;
    emit accessChanged(m_access);
}

void Categories::setAlarm(PalData *value)
{
    m_alarm = value;
    emit alarmChanged(m_alarm);
}

void Categories::setHeating(PalData *value)
{
    m_heating = value;
    emit heatingChanged(m_heating);
}

void Categories::setCooling(PalData *value)
{
    m_cooling = value;
    emit coolingChanged(m_cooling);
}

void Categories::setIrrigation(PalData *value)
{
    m_irrigation = value;
    emit irrigationChanged(m_irrigation);
}

void Categories::setMultimedia(PalData *value)
{
    m_multimedia = value;
    emit multimediaChanged(m_multimedia);
}

void Categories::setScenary(PalData *value)
{
    m_scenary = value;
    emit scenaryChanged(m_scenary);
}
