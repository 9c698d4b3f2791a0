/*
 * Converts a thermostat parameter name to its text and back by comparing trimmed input with each
 * value's own text.
 */
#include "definition/type_thermostat_thermo_params_t.h"

#include "classlogs.h"

namespace database {
namespace definition {

QString type_thermostat_thermo_params_t::ToString() const
{
    return QString::fromLatin1(m_text);
}

type_thermostat_thermo_params_t type_thermostat_thermo_params_t::getFromString(const QString &text)
{
    const QString trimmed = text.trimmed();
    static const type_thermostat_thermo_params_t values[] = {
        type_thermostat_thermo_params_t::idactual,
        type_thermostat_thermo_params_t::idoutput,
        type_thermostat_thermo_params_t::idhvac,
        type_thermostat_thermo_params_t::idsetpoint,
        type_thermostat_thermo_params_t::idseason
    };
    // The comparison is case-sensitive: " idhvac " gives `idhvac`, while "IDHVAC" matches nothing
    // and ends as `idactual`.
    for (const type_thermostat_thermo_params_t &value : values) {
        if (trimmed == value.ToString())
            return value;
    }
    // The log shows the text as it came, spaces included, not the trimmed copy.
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
               QStringLiteral("Not found type ") + text + QStringLiteral(" set default ")
                   + type_thermostat_thermo_params_t::idactual.ToString());
    return type_thermostat_thermo_params_t::idactual;
}

} // namespace definition
} // namespace database
