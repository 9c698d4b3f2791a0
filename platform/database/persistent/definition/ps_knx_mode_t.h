#pragma once

#include <QMetaType>
#include <QString>

namespace database {
namespace definition {
}
namespace persistent {
namespace definition {

// Code inside database::persistent names the library-wide value types as
// "definition::…"; they stay visible through this namespace.
using namespace database::definition;

// How the panel's KNX side is programmed: without ETS (kdrive), via ETS
// (baos), or chosen by the panel (automatic).
class ps_knx_mode_t
{
public:
    static const ps_knx_mode_t kdrive;
    static const ps_knx_mode_t baos;
    static const ps_knx_mode_t automatic;

    constexpr ps_knx_mode_t() = default;

    QString ToString() const;
    constexpr int getCode() const { return m_code; }

    // Trims the text and matches the value texts exactly; any other text
    // gives `automatic` and a warning.
    static ps_knx_mode_t getFromString(const QString &text);

    constexpr bool operator==(const ps_knx_mode_t &other) const { return m_code == other.m_code; }
    constexpr bool operator!=(const ps_knx_mode_t &other) const { return m_code != other.m_code; }

private:
    constexpr ps_knx_mode_t(int code, const char *text) : m_code(code), m_text(text) {}

    int m_code = 2;
    const char *m_text = "automatic";
};

inline constexpr ps_knx_mode_t ps_knx_mode_t::kdrive{0, "kdrive"};
inline constexpr ps_knx_mode_t ps_knx_mode_t::baos{1, "baos"};
inline constexpr ps_knx_mode_t ps_knx_mode_t::automatic{2, "automatic"};

} // namespace definition
} // namespace persistent
} // namespace database

Q_DECLARE_METATYPE(database::persistent::definition::ps_knx_mode_t)
