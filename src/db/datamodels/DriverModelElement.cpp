/*
 * Generates the property setters of a driver row from one macro, so that they share one rule:
 * compare, store, then signal.
 */
#include "DriverModelElement.h"

DriverModelElement::DriverModelElement(QObject *parent)
    : QObject(parent)
{
}

// The signal name is pasted from the field name, driver_type giving driver_typeChanged, so the two
// must be renamed together. The value is stored before the emit so that a slot calling the getter
// reads the new one. On a fresh element, whose driver_type is -1, setDriver_type(3) emits once and
// a second setDriver_type(3) returns early.
#define DRIVER_ELEMENT_SETTER(Name, member, Type)                                                  \
    void DriverModelElement::Name(Type value)                                                      \
    {                                                                                              \
        if (member == value)                                                                       \
            return;                                                                                \
        member = value;                                                                            \
        emit member##Changed(member);                                                              \
    }

DRIVER_ELEMENT_SETTER(setDriver_name, driver_name, const QString &)
DRIVER_ELEMENT_SETTER(setDriver_key, driver_key, const QString &)
DRIVER_ELEMENT_SETTER(setDriver_type, driver_type, int)
DRIVER_ELEMENT_SETTER(setDriver_interface, driver_interface, int)
DRIVER_ELEMENT_SETTER(setDriver_description, driver_description, const QString &)
DRIVER_ELEMENT_SETTER(setDriver_enabled, driver_enabled, bool)
DRIVER_ELEMENT_SETTER(setDriver_info, driver_info, const QVariantMap &)

#undef DRIVER_ELEMENT_SETTER
