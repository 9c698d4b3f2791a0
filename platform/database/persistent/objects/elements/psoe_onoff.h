/*
 * Declares a switch element, its display types and its flag bits. The display type is a number
 * held in this class, while the flags are only named here.
 */
#pragma once

#include "persistent/objects/ps_object_element_t.h"

namespace database {
namespace persistent {
namespace objects {

// On/off switch (type 0). `element_type` is the display type, one of
// ELEMENT_ONOFF_TYPE; negative until chosen.
class psoe_onoff : public ps_object_element_t
{
    Q_OBJECT
    Q_PROPERTY(int element_type READ getElement_type WRITE setElement_type NOTIFY elementChanged)

public:
    // Display types of switches.
    enum ELEMENT_ONOFF_TYPE {
        // The numbers run from 0 to 19 without a gap. psoe_3state uses them as well, so
        // renumbering affects both classes.
        ELEMENT_ONOFF_TYPE_GENERIC = 0,
        ELEMENT_ONOFF_TYPE_LIGHT = 1,
        ELEMENT_ONOFF_TYPE_PRESENCE = 2,
        ELEMENT_ONOFF_TYPE_DOOR = 3,
        ELEMENT_ONOFF_TYPE_LOCK = 4,
        ELEMENT_ONOFF_TYPE_ALARM = 5,
        ELEMENT_ONOFF_TYPE_WINDOW = 6,
        ELEMENT_ONOFF_TYPE_DOORLOCK = 7,
        ELEMENT_ONOFF_TYPE_GARAGE = 8,
        ELEMENT_ONOFF_TYPE_VENTILATION = 9,
        ELEMENT_ONOFF_TYPE_SPRINKLER = 10,
        ELEMENT_ONOFF_TYPE_LOAD = 11,
        ELEMENT_ONOFF_TYPE_HEATING = 12,
        ELEMENT_ONOFF_TYPE_SOCKET = 13,
        ELEMENT_ONOFF_TYPE_COOLING = 14,
        ELEMENT_ONOFF_TYPE_WINDOW_ROOF = 15,
        ELEMENT_ONOFF_TYPE_DAY_NIGHT = 16,
        ELEMENT_ONOFF_TYPE_SHUTTER_UP_DOWN = 17,
        ELEMENT_ONOFF_TYPE_RAINING = 18,
        ELEMENT_ONOFF_TYPE_WIND = 19
    };
    Q_ENUM(ELEMENT_ONOFF_TYPE)

    enum ONOFF_FLAG {
        // The cast keeps bit 31 within int, where it is the sign bit: a masked result is negative,
        // so compare it with 0 by !=.
        ONOFF_FLAG_INVERT = static_cast<int>(0x80000000u),
        ONOFF_FLAG_INVERT_COLORIZATION = 0x40000000
    };
    // Q_ENUM has to follow the enum it registers.
    Q_ENUM(ONOFF_FLAG)

    Q_INVOKABLE explicit psoe_onoff(QObject *parent = nullptr);
    psoe_onoff(const psoe_onoff &other);
    ~psoe_onoff() override;

    int getTypeIndex() const override;
    psoe_onoff *clone() const override;

    Q_INVOKABLE int getElement_type() const;
    void setElement_type(int element_type);

private:
    // -1 lies outside the enum, which keeps "not chosen" apart from GENERIC, whose value is 0.
    // psoe_3state starts at 0 instead.
    int m_element_type = -1;
};

} // namespace objects
} // namespace persistent
} // namespace database
