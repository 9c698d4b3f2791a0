/*
 * Converts the scope of a database reset to and from text by a linear search over the constants'
 * own words.
 */
#include "definition/cmd_type_database_reset_t.h"

#include "classlogs.h"

namespace database {
namespace definition {

QString cmd_type_database_reset_t::ToString() const
{
    return QString::fromLatin1(m_text);
}

cmd_type_database_reset_t cmd_type_database_reset_t::getFromString(const QString &text)
{
    const QString trimmed = text.trimmed();
    static const cmd_type_database_reset_t values[] = {
        cmd_type_database_reset_t::all,
        cmd_type_database_reset_t::persistent,
        cmd_type_database_reset_t::realtime
    };
    // Stops at the first equal text; "realtime" is found on the third comparison, giving code 2.
    for (const cmd_type_database_reset_t &value : values) {
        if (trimmed == value.ToString())
            return value;
    }
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
               QStringLiteral("Not found type ") + text + QStringLiteral(" set default ")
                   + cmd_type_database_reset_t::all.ToString());
    // Empty or misspelt text ends here as well, so the result alone does not tell it from a real
    // "all".
    return cmd_type_database_reset_t::all;
}

} // namespace definition
} // namespace database
