/*
 * Converts a mode to its text and a text back to a mode. Reading compares against ToString, so
 * both directions use the same spellings.
 */
#include "persistent/definition/ps_knx_mode_t.h"

#include "classlogs.h"

namespace database {
namespace persistent {
namespace definition {

QString ps_knx_mode_t::ToString() const
{
    return QString::fromLatin1(m_text);
}

ps_knx_mode_t ps_knx_mode_t::getFromString(const QString &text)
{
    const QString trimmed = text.trimmed();
    // A mode missing from this table would read back as automatic.
    static const ps_knx_mode_t values[] = {
        ps_knx_mode_t::kdrive,
        ps_knx_mode_t::baos,
        ps_knx_mode_t::automatic
    };
    // Matching is case-sensitive: " baos " gives baos, but "BAOS" ends in the warning.
    for (const ps_knx_mode_t &value : values) {
        if (trimmed == value.ToString())
            return value;
    }
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
               QStringLiteral("Not found type ") + text + QStringLiteral(" set default ")
                   + ps_knx_mode_t::automatic.ToString());
    return ps_knx_mode_t::automatic;
}

} // namespace definition
} // namespace persistent
} // namespace database
