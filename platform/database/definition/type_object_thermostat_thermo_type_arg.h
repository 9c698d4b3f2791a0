/*
 * Models the part of a thermostat argument after the dot as a code with its word. The constants
 * supply the valid pairs, ToString yields the word for building an argument, and getFromString
 * turns a separated word back into a constant. Equality is decided by the code.
 */
#pragma once

#include <QMetaType>
#include <QString>

namespace database {
namespace definition {

// Second word of a thermostat action argument ("thermo.hvac").
class type_object_thermostat_thermo_type_arg
{
public:
    static const type_object_thermostat_thermo_type_arg hvac;
    static const type_object_thermostat_thermo_type_arg setpoint;
    static const type_object_thermostat_thermo_type_arg season;

    // Yields hvac, the same value that unknown text is parsed to.
    constexpr type_object_thermostat_thermo_type_arg() = default;

    QString ToString() const;
    constexpr int getCode() const { return m_code; }

    // Trims the text and matches the value texts exactly; any other text
    // gives `hvac` and a warning.
    static type_object_thermostat_thermo_type_arg getFromString(const QString &text);

    constexpr bool operator==(const type_object_thermostat_thermo_type_arg &other) const { return m_code == other.m_code; }
    constexpr bool operator!=(const type_object_thermostat_thermo_type_arg &other) const { return m_code != other.m_code; }

private:
    // Private, so outside code cannot pair a code with a foreign word; text must outlive the
    // object, as the literals below do.
    constexpr type_object_thermostat_thermo_type_arg(int code, const char *text) : m_code(code), m_text(text) {}

    int m_code = 0;
    const char *m_text = "hvac";
};

inline constexpr type_object_thermostat_thermo_type_arg type_object_thermostat_thermo_type_arg::hvac{0, "hvac"};
inline constexpr type_object_thermostat_thermo_type_arg type_object_thermostat_thermo_type_arg::setpoint{1, "setpoint"};
inline constexpr type_object_thermostat_thermo_type_arg type_object_thermostat_thermo_type_arg::season{2, "season"};

} // namespace definition
} // namespace database

// Makes the type usable in QVariant and must stay at global scope.
Q_DECLARE_METATYPE(database::definition::type_object_thermostat_thermo_type_arg)
