/*
 * Represents a notification level as a copyable pair of code and word. The constants are the
 * intended instances, text input passes through getFromString, and comparison uses the code
 * without touching the word. No ordering operator is defined, so code that ranks levels has to
 * compare getCode values.
 */
#pragma once

#include <QMetaType>
#include <QString>

namespace database {
namespace definition {

// Verbosity of a notification.
class type_notification_verbosity_t
{
public:
    static const type_notification_verbosity_t info;
    static const type_notification_verbosity_t warning;
    static const type_notification_verbosity_t alarm;

    // Starts as info, because the initialisers below hold the same code 0 and text as that
    // constant.
    constexpr type_notification_verbosity_t() = default;

    QString ToString() const;
    constexpr int getCode() const { return m_code; }

    // Trims the text and matches the value texts exactly; any other text
    // gives `info` and a warning.
    static type_notification_verbosity_t getFromString(const QString &text);

    constexpr bool operator==(const type_notification_verbosity_t &other) const { return m_code == other.m_code; }
    constexpr bool operator!=(const type_notification_verbosity_t &other) const { return m_code != other.m_code; }

private:
    constexpr type_notification_verbosity_t(int code, const char *text) : m_code(code), m_text(text) {}

    int m_code = 0;
    const char *m_text = "info";
};

// Inline lets several source files include this header without duplicate definitions.
inline constexpr type_notification_verbosity_t type_notification_verbosity_t::info{0, "info"};
inline constexpr type_notification_verbosity_t type_notification_verbosity_t::warning{1, "warning"};
inline constexpr type_notification_verbosity_t type_notification_verbosity_t::alarm{2, "alarm"};

} // namespace definition
} // namespace database

Q_DECLARE_METATYPE(database::definition::type_notification_verbosity_t)
