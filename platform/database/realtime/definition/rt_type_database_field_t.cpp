/*
 * Turns the section values of the realtime data into text and back. getFromString() compares the
 * trimmed input with ToString() of the values in a fixed table, so both directions share the same
 * texts. Input that fits no entry still yields a valid section.
 */
#include "realtime/definition/rt_type_database_field_t.h"

#include "classlogs.h"

namespace database {
namespace realtime {
namespace definition {

QString rt_type_database_field_t::ToString() const
{
    return QString::fromLatin1(m_text);
}

rt_type_database_field_t rt_type_database_field_t::getFromString(const QString &text)
{
    const QString trimmed = text.trimmed();
    // A new section must be added here too, or its own text would fall through to items.
    static const rt_type_database_field_t values[] = {
        rt_type_database_field_t::items,
        rt_type_database_field_t::installation,
        rt_type_database_field_t::notify,
        rt_type_database_field_t::scenary,
        rt_type_database_field_t::smartbutton,
        rt_type_database_field_t::thermo,
        rt_type_database_field_t::system,
        rt_type_database_field_t::astronomical,
        rt_type_database_field_t::drivers,
        rt_type_database_field_t::presencesimulation,
        rt_type_database_field_t::schedulers,
        rt_type_database_field_t::rules,
        rt_type_database_field_t::storage
    };
    // " rules " is trimmed to "rules" and returns the value with code 11, while "Rules" matches no
    // entry because the comparison is case-sensitive.
    for (const rt_type_database_field_t &value : values) {
        if (trimmed == value.ToString())
            return value;
    }
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
               QStringLiteral("Not found type ") + text + QStringLiteral(" set default ")
                   + rt_type_database_field_t::items.ToString());
    // The result alone cannot tell an unknown text from a real "items"; only the warning, which
    // shows the untrimmed text, marks it.
    return rt_type_database_field_t::items;
}

} // namespace definition
} // namespace realtime
} // namespace database
