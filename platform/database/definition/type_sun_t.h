#pragma once

#include <QMetaType>
#include <QString>

namespace database {
namespace definition {

// Sun event of an astronomical scheduler task.
class type_sun_t
{
public:
    static const type_sun_t sunrise;
    static const type_sun_t sunset;

    constexpr type_sun_t() = default;

    QString ToString() const;
    constexpr int getCode() const { return m_code; }

    // Trims the text and matches the value texts exactly; any other text
    // gives `sunrise` and a warning.
    static type_sun_t getFromString(const QString &text);

    constexpr bool operator==(const type_sun_t &other) const { return m_code == other.m_code; }
    constexpr bool operator!=(const type_sun_t &other) const { return m_code != other.m_code; }

private:
    constexpr type_sun_t(int code, const char *text) : m_code(code), m_text(text) {}

    int m_code = 0;
    const char *m_text = "sunrise";
};

inline constexpr type_sun_t type_sun_t::sunrise{0, "sunrise"};
inline constexpr type_sun_t type_sun_t::sunset{1, "sunset"};

} // namespace definition
} // namespace database

Q_DECLARE_METATYPE(database::definition::type_sun_t)
