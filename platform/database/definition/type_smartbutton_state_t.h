#pragma once

#include <QMetaType>
#include <QString>

namespace database {
namespace definition {

// State of the smart button; a default value is `stop`.
class type_smartbutton_state_t
{
public:
    static const type_smartbutton_state_t recindex;
    static const type_smartbutton_state_t stop;

    constexpr type_smartbutton_state_t() = default;

    QString ToString() const;
    constexpr int getCode() const { return m_code; }

    // Trims the text and matches the value texts exactly; any other text
    // gives `stop` and a warning.
    static type_smartbutton_state_t getFromString(const QString &text);

    constexpr bool operator==(const type_smartbutton_state_t &other) const { return m_code == other.m_code; }
    constexpr bool operator!=(const type_smartbutton_state_t &other) const { return m_code != other.m_code; }

private:
    constexpr type_smartbutton_state_t(int code, const char *text) : m_code(code), m_text(text) {}

    int m_code = 1;
    const char *m_text = "stop";
};

inline constexpr type_smartbutton_state_t type_smartbutton_state_t::recindex{0, "recindex"};
inline constexpr type_smartbutton_state_t type_smartbutton_state_t::stop{1, "stop"};

} // namespace definition
} // namespace database

Q_DECLARE_METATYPE(database::definition::type_smartbutton_state_t)
