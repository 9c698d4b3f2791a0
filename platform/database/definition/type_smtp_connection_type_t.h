#pragma once

#include <QMetaType>
#include <QString>

namespace database {
namespace definition {

// Connection security of the SMTP account (plain TCP, SSL/TLS, STARTTLS).
class type_smtp_connection_type_t
{
public:
    static const type_smtp_connection_type_t TCP;
    static const type_smtp_connection_type_t SSL;
    static const type_smtp_connection_type_t TLS;

    constexpr type_smtp_connection_type_t() = default;

    QString ToString() const;
    constexpr int getCode() const { return m_code; }

    // Trims the text and matches the value texts exactly; any other text
    // gives `TCP` and a warning.
    static type_smtp_connection_type_t getFromString(const QString &text);

    constexpr bool operator==(const type_smtp_connection_type_t &other) const { return m_code == other.m_code; }
    constexpr bool operator!=(const type_smtp_connection_type_t &other) const { return m_code != other.m_code; }

private:
    constexpr type_smtp_connection_type_t(int code, const char *text) : m_code(code), m_text(text) {}

    int m_code = 0;
    const char *m_text = "TCP";
};

inline constexpr type_smtp_connection_type_t type_smtp_connection_type_t::TCP{0, "TCP"};
inline constexpr type_smtp_connection_type_t type_smtp_connection_type_t::SSL{1, "SSL"};
inline constexpr type_smtp_connection_type_t type_smtp_connection_type_t::TLS{2, "TLS"};

} // namespace definition
} // namespace database

Q_DECLARE_METATYPE(database::definition::type_smtp_connection_type_t)
