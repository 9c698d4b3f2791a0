#pragma once

#include <QMetaType>
#include <QString>

namespace database {
namespace definition {

// First word of a thermostat action argument ("thermo.hvac").
class type_object_thermostat_type_arg
{
public:
    static const type_object_thermostat_type_arg thermo;

    constexpr type_object_thermostat_type_arg() = default;

    QString ToString() const;
    constexpr int getCode() const { return m_code; }

    // Trims the text and matches the value texts exactly; any other text
    // gives `thermo` and a warning.
    static type_object_thermostat_type_arg getFromString(const QString &text);

    constexpr bool operator==(const type_object_thermostat_type_arg &other) const { return m_code == other.m_code; }
    constexpr bool operator!=(const type_object_thermostat_type_arg &other) const { return m_code != other.m_code; }

private:
    constexpr type_object_thermostat_type_arg(int code, const char *text) : m_code(code), m_text(text) {}

    int m_code = 0;
    const char *m_text = "thermo";
};

inline constexpr type_object_thermostat_type_arg type_object_thermostat_type_arg::thermo{0, "thermo"};

} // namespace definition
} // namespace database

Q_DECLARE_METATYPE(database::definition::type_object_thermostat_type_arg)
