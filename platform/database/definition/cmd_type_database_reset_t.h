#pragma once

#include <QMetaType>
#include <QString>

namespace database {
namespace definition {

// What a database reset command clears.
class cmd_type_database_reset_t
{
public:
    static const cmd_type_database_reset_t all;
    static const cmd_type_database_reset_t persistent;
    static const cmd_type_database_reset_t realtime;

    constexpr cmd_type_database_reset_t() = default;

    QString ToString() const;
    constexpr int getCode() const { return m_code; }

    // Trims the text and matches the value texts exactly; any other text
    // gives `all` and a warning.
    static cmd_type_database_reset_t getFromString(const QString &text);

    constexpr bool operator==(const cmd_type_database_reset_t &other) const { return m_code == other.m_code; }
    constexpr bool operator!=(const cmd_type_database_reset_t &other) const { return m_code != other.m_code; }

private:
    constexpr cmd_type_database_reset_t(int code, const char *text) : m_code(code), m_text(text) {}

    int m_code = 0;
    const char *m_text = "all";
};

inline constexpr cmd_type_database_reset_t cmd_type_database_reset_t::all{0, "all"};
inline constexpr cmd_type_database_reset_t cmd_type_database_reset_t::persistent{1, "persistent"};
inline constexpr cmd_type_database_reset_t cmd_type_database_reset_t::realtime{2, "realtime"};

} // namespace definition
} // namespace database

Q_DECLARE_METATYPE(database::definition::cmd_type_database_reset_t)
