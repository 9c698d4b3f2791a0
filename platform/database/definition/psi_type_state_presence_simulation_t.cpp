/*
 * Maps presence simulation states to text and back, with stop as the answer for unrecognised
 * words.
 */
#include "definition/psi_type_state_presence_simulation_t.h"

#include "classlogs.h"

namespace database {
namespace definition {

QString psi_type_state_presence_simulation_t::ToString() const
{
    return QString::fromLatin1(m_text);
}

psi_type_state_presence_simulation_t psi_type_state_presence_simulation_t::getFromString(const QString &text)
{
    // Outer whitespace is dropped before comparing, so "play\n" gives play, whereas "Play" gives
    // stop because case still counts.
    const QString trimmed = text.trimmed();
    static const psi_type_state_presence_simulation_t values[] = {
        psi_type_state_presence_simulation_t::rec,
        psi_type_state_presence_simulation_t::play,
        psi_type_state_presence_simulation_t::stop
    };
    for (const psi_type_state_presence_simulation_t &value : values) {
        if (trimmed == value.ToString())
            return value;
    }
    // Logs the text as it was received, not the trimmed copy, so stray spaces stay visible in the
    // message.
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
               QStringLiteral("Not found type ") + text + QStringLiteral(" set default ")
                   + psi_type_state_presence_simulation_t::stop.ToString());
    return psi_type_state_presence_simulation_t::stop;
}

} // namespace definition
} // namespace database
