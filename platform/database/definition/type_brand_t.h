#pragma once

#include <QMetaType>
#include <QString>

namespace database {
namespace definition {

// Brand of the panel; decides the KNX modes the panel offers.
class type_brand_t
{
public:
    static const type_brand_t MORIX;
    static const type_brand_t KAVORI;

    constexpr type_brand_t() = default;

    QString ToString() const;
    constexpr int getCode() const { return m_code; }

    // The brand of a name, trimmed and case-insensitive; an unknown name gives
    // MORIX and a warning.
    static type_brand_t getType(const QString &name);

    constexpr bool operator==(const type_brand_t &other) const { return m_code == other.m_code; }
    constexpr bool operator!=(const type_brand_t &other) const { return m_code != other.m_code; }

private:
    constexpr type_brand_t(int code, const char *text) : m_code(code), m_text(text) {}

    int m_code = 0;
    const char *m_text = "MORIX";
};

inline constexpr type_brand_t type_brand_t::MORIX{0, "MORIX"};
inline constexpr type_brand_t type_brand_t::KAVORI{1, "KAVORI"};

} // namespace definition
} // namespace database

Q_DECLARE_METATYPE(database::definition::type_brand_t)
