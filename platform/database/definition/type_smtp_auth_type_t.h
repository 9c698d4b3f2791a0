#pragma once

#include <QMetaType>
#include <QString>

namespace database {
namespace definition {

// Authentication of the SMTP account.
class type_smtp_auth_type_t
{
public:
    static const type_smtp_auth_type_t PLAIN;
    static const type_smtp_auth_type_t LOGIN;

    constexpr type_smtp_auth_type_t() = default;

    QString ToString() const;
    constexpr int getCode() const { return m_code; }

    // Trims the text and matches the value texts exactly; any other text
    // gives `PLAIN` and a warning.
    static type_smtp_auth_type_t getFromString(const QString &text);

    constexpr bool operator==(const type_smtp_auth_type_t &other) const { return m_code == other.m_code; }
    constexpr bool operator!=(const type_smtp_auth_type_t &other) const { return m_code != other.m_code; }

private:
    constexpr type_smtp_auth_type_t(int code, const char *text) : m_code(code), m_text(text) {}

    int m_code = 0;
    const char *m_text = "PLAIN";
};

inline constexpr type_smtp_auth_type_t type_smtp_auth_type_t::PLAIN{0, "PLAIN"};
inline constexpr type_smtp_auth_type_t type_smtp_auth_type_t::LOGIN{1, "LOGIN"};

} // namespace definition
} // namespace database

Q_DECLARE_METATYPE(database::definition::type_smtp_auth_type_t)
