/*
 * Converts the second word of a thermostat argument to and from text, using hvac when nothing
 * matches.
 */
#include "definition/type_object_thermostat_thermo_type_arg.h"

#include "classlogs.h"

namespace database {
namespace definition {

QString type_object_thermostat_thermo_type_arg::ToString() const
{
    return QString::fromLatin1(m_text);
}

type_object_thermostat_thermo_type_arg type_object_thermostat_thermo_type_arg::getFromString(const QString &text)
{
    // Trimming does not split the argument, so the caller must pass the part after the dot:
    // "season" gives season, but the whole "thermo.season" matches no entry and gives hvac.
    const QString trimmed = text.trimmed();
    static const type_object_thermostat_thermo_type_arg values[] = {
        type_object_thermostat_thermo_type_arg::hvac,
        type_object_thermostat_thermo_type_arg::setpoint,
        type_object_thermostat_thermo_type_arg::season
    };
    for (const type_object_thermostat_thermo_type_arg &value : values) {
        if (trimmed == value.ToString())
            return value;
    }
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
               QStringLiteral("Not found type ") + text + QStringLiteral(" set default ")
                   + type_object_thermostat_thermo_type_arg::hvac.ToString());
    return type_object_thermostat_thermo_type_arg::hvac;
}

} // namespace definition
} // namespace database
