/*
 * Turns pairing states into their text and back; parsing compares against ToString, so both
 * directions share the texts stored in the header's constants.
 */
#include "definition/cmd_status_pairing_t.h"

#include "classlogs.h"

namespace database {
namespace definition {

QString cmd_status_pairing_t::ToString() const
{
    return QString::fromLatin1(m_text);
}

cmd_status_pairing_t cmd_status_pairing_t::getFromString(const QString &text)
{
    const QString trimmed = text.trimmed();
    // A state added to the header must be listed here too, or its own text would come back as
    // init.
    static const cmd_status_pairing_t values[] = {
        cmd_status_pairing_t::start,
        cmd_status_pairing_t::timeout,
        cmd_status_pairing_t::fail,
        cmd_status_pairing_t::success,
        cmd_status_pairing_t::init,
        cmd_status_pairing_t::stop
    };
    for (const cmd_status_pairing_t &value : values) {
        // Case counts: " start " matches after trimming, "Start" ends as init.
        if (trimmed == value.ToString())
            return value;
    }
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
               QStringLiteral("Not found type ") + text + QStringLiteral(" set default ")
                   + cmd_status_pairing_t::init.ToString());
    return cmd_status_pairing_t::init;
}

} // namespace definition
} // namespace database
