#pragma once

#include <QMetaType>
#include <QString>

namespace database {
namespace definition {

// Interface keyword of a BAOS bus.
class type_interfaces_baos_t
{
public:
    static const type_interfaces_baos_t USB;

    constexpr type_interfaces_baos_t() = default;

    QString ToString() const;
    constexpr int getCode() const { return m_code; }

    // Trims the text and matches the value texts exactly; any other text
    // gives `USB` and a warning.
    static type_interfaces_baos_t getFromString(const QString &text);

    constexpr bool operator==(const type_interfaces_baos_t &other) const { return m_code == other.m_code; }
    constexpr bool operator!=(const type_interfaces_baos_t &other) const { return m_code != other.m_code; }

private:
    constexpr type_interfaces_baos_t(int code, const char *text) : m_code(code), m_text(text) {}

    int m_code = 0;
    const char *m_text = "USB";
};

inline constexpr type_interfaces_baos_t type_interfaces_baos_t::USB{0, "USB"};

} // namespace definition
} // namespace database

Q_DECLARE_METATYPE(database::definition::type_interfaces_baos_t)
