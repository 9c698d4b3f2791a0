/*
 * Models a fixed set of five parameter names as small constant objects, each pairing a number with
 * a text. The constructor that sets both is private, so outside code gets its values from the
 * constants, the default constructor or getFromString. Copies point to the same string literal, so
 * there is no text to own or free.
 */
#pragma once

#include <QMetaType>
#include <QString>

namespace database {
namespace definition {

// Parameter names of a thermostat's item map.
class type_thermostat_thermo_params_t
{
public:
    static const type_thermostat_thermo_params_t idactual;
    static const type_thermostat_thermo_params_t idoutput;
    static const type_thermostat_thermo_params_t idhvac;
    static const type_thermostat_thermo_params_t idsetpoint;
    static const type_thermostat_thermo_params_t idseason;

    constexpr type_thermostat_thermo_params_t() = default;

    QString ToString() const;
    constexpr int getCode() const { return m_code; }

    // Trims the text and matches the value texts exactly; any other text
    // gives `idactual` and a warning.
    static type_thermostat_thermo_params_t getFromString(const QString &text);

    // The code alone decides equality, so each constant needs a number of its own.
    constexpr bool operator==(const type_thermostat_thermo_params_t &other) const { return m_code == other.m_code; }
    constexpr bool operator!=(const type_thermostat_thermo_params_t &other) const { return m_code != other.m_code; }

private:
    constexpr type_thermostat_thermo_params_t(int code, const char *text) : m_code(code), m_text(text) {}

    // These two defaults must stay in step with `idactual`, which a default-constructed value
    // equals.
    int m_code = 0;
    const char *m_text = "idactual";
};

// Defined after the class because a constexpr object needs its complete type.
inline constexpr type_thermostat_thermo_params_t type_thermostat_thermo_params_t::idactual{0, "idactual"};
inline constexpr type_thermostat_thermo_params_t type_thermostat_thermo_params_t::idoutput{1, "idoutput"};
inline constexpr type_thermostat_thermo_params_t type_thermostat_thermo_params_t::idhvac{2, "idhvac"};
inline constexpr type_thermostat_thermo_params_t type_thermostat_thermo_params_t::idsetpoint{3, "idsetpoint"};
inline constexpr type_thermostat_thermo_params_t type_thermostat_thermo_params_t::idseason{4, "idseason"};

} // namespace definition
} // namespace database

Q_DECLARE_METATYPE(database::definition::type_thermostat_thermo_params_t)
