/*
 * A small value type that acts as an enum with text: the private constructor ties a code to a
 * word, and the named constants are the instances meant for use. Copies carry both fields,
 * comparison looks at the code, and getFromString leads from a word back to a constant.
 */
#pragma once

#include <QMetaType>
#include <QString>

namespace database {
namespace definition {

// Pairing states reported by the panel's server.
class cmd_status_pairing_t
{
public:
    static const cmd_status_pairing_t start;
    static const cmd_status_pairing_t timeout;
    static const cmd_status_pairing_t fail;
    static const cmd_status_pairing_t success;
    static const cmd_status_pairing_t init;
    static const cmd_status_pairing_t stop;

    // Equals init, since the member initialisers below repeat its code 4 and text; change them
    // together.
    constexpr cmd_status_pairing_t() = default;

    QString ToString() const;
    constexpr int getCode() const { return m_code; }

    // Trims the text and matches the value texts exactly; any other text
    // gives `init` and a warning.
    static cmd_status_pairing_t getFromString(const QString &text);

    // Compares the code alone, so two constants must not share a number.
    constexpr bool operator==(const cmd_status_pairing_t &other) const { return m_code == other.m_code; }
    constexpr bool operator!=(const cmd_status_pairing_t &other) const { return m_code != other.m_code; }

private:
    constexpr cmd_status_pairing_t(int code, const char *text) : m_code(code), m_text(text) {}

    int m_code = 4;
    const char *m_text = "init";
};

// Defined after the class because a constexpr object needs its complete type.
inline constexpr cmd_status_pairing_t cmd_status_pairing_t::start{0, "start"};
inline constexpr cmd_status_pairing_t cmd_status_pairing_t::timeout{1, "timeout"};
inline constexpr cmd_status_pairing_t cmd_status_pairing_t::fail{2, "fail"};
inline constexpr cmd_status_pairing_t cmd_status_pairing_t::success{3, "success"};
inline constexpr cmd_status_pairing_t cmd_status_pairing_t::init{4, "init"};
inline constexpr cmd_status_pairing_t cmd_status_pairing_t::stop{5, "stop"};

} // namespace definition
} // namespace database

Q_DECLARE_METATYPE(database::definition::cmd_status_pairing_t)
