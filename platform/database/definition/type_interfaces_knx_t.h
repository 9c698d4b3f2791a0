#pragma once

#include <QMetaType>
#include <QString>

namespace database {
namespace definition {

// Interface keyword of a KNX bus.
class type_interfaces_knx_t
{
public:
    static const type_interfaces_knx_t USB;
    static const type_interfaces_knx_t TUNNELING;
    static const type_interfaces_knx_t ROUTER;

    constexpr type_interfaces_knx_t() = default;

    QString ToString() const;
    constexpr int getCode() const { return m_code; }

    // Trims the text and matches the value texts exactly; any other text
    // gives `TUNNELING` and a warning.
    static type_interfaces_knx_t getFromString(const QString &text);

    constexpr bool operator==(const type_interfaces_knx_t &other) const { return m_code == other.m_code; }
    constexpr bool operator!=(const type_interfaces_knx_t &other) const { return m_code != other.m_code; }

private:
    constexpr type_interfaces_knx_t(int code, const char *text) : m_code(code), m_text(text) {}

    int m_code = 1;
    const char *m_text = "TUNNELING";
};

inline constexpr type_interfaces_knx_t type_interfaces_knx_t::USB{0, "USB"};
inline constexpr type_interfaces_knx_t type_interfaces_knx_t::TUNNELING{1, "TUNNELING"};
inline constexpr type_interfaces_knx_t type_interfaces_knx_t::ROUTER{2, "ROUTER"};

} // namespace definition
} // namespace database

Q_DECLARE_METATYPE(database::definition::type_interfaces_knx_t)
