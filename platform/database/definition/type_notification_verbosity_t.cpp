/*
 * Translates notification verbosity to text and back through one table of constants.
 */
#include "definition/type_notification_verbosity_t.h"

#include "classlogs.h"

namespace database {
namespace definition {

QString type_notification_verbosity_t::ToString() const
{
    return QString::fromLatin1(m_text);
}

type_notification_verbosity_t type_notification_verbosity_t::getFromString(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Built once and kept between calls; a level missing from it would be written by ToString but
    // read back as info.
    static const type_notification_verbosity_t values[] = {
        type_notification_verbosity_t::info,
        type_notification_verbosity_t::warning,
        type_notification_verbosity_t::alarm
    };
    // "alarm" is reached third and returns code 2; "Alarm" matches nothing and drops to info with
    // a warning.
    for (const type_notification_verbosity_t &value : values) {
        if (trimmed == value.ToString())
            return value;
    }
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
               QStringLiteral("Not found type ") + text + QStringLiteral(" set default ")
                   + type_notification_verbosity_t::info.ToString());
    return type_notification_verbosity_t::info;
}

} // namespace definition
} // namespace database
