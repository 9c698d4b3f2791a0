#pragma once

#include <QMetaType>
#include <QString>

namespace database {
namespace definition {

// Role of a database instance: a client of a panel, offline work on a local
// project, or the panel itself answering requests.
class service_t
{
public:
    static const service_t client;
    static const service_t offline;
    static const service_t server;

    constexpr service_t() = default;

    QString ToString() const;
    constexpr int getCode() const { return m_code; }

    // Trims the text and matches the value texts exactly; any other text
    // gives `offline` and a warning.
    static service_t getFromString(const QString &text);

    constexpr bool operator==(const service_t &other) const { return m_code == other.m_code; }
    constexpr bool operator!=(const service_t &other) const { return m_code != other.m_code; }

private:
    constexpr service_t(int code, const char *text) : m_code(code), m_text(text) {}

    int m_code = 1;
    const char *m_text = "offline";
};

inline constexpr service_t service_t::client{0, "client"};
inline constexpr service_t service_t::offline{1, "offline"};
inline constexpr service_t service_t::server{2, "server"};

} // namespace definition
} // namespace database

Q_DECLARE_METATYPE(database::definition::service_t)
