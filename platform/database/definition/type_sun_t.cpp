/*
 * Converts a sun event to its text and back; both directions use the text held by the value
 * itself, so the spellings cannot drift apart.
 */
#include "definition/type_sun_t.h"

#include "classlogs.h"

namespace database {
namespace definition {

QString type_sun_t::ToString() const
{
    return QString::fromLatin1(m_text);
}

type_sun_t type_sun_t::getFromString(const QString &text)
{
    const QString trimmed = text.trimmed();
    // A value left out of this array would be read as `sunrise` with a warning.
    static const type_sun_t values[] = {
        type_sun_t::sunrise,
        type_sun_t::sunset
    };
    for (const type_sun_t &value : values) {
        if (trimmed == value.ToString())
            return value;
    }
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
               QStringLiteral("Not found type ") + text + QStringLiteral(" set default ")
                   + type_sun_t::sunrise.ToString());
    return type_sun_t::sunrise;
}

} // namespace definition
} // namespace database
