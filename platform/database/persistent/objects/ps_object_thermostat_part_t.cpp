/*
 * Maps thermostat parameters to item keys. The actual temperature's key has its own member, while
 * the other parameters share the m_items map, so every access first compares the name with
 * actualParam. Overloads taking the enumerated parameter convert it to text and use the string
 * versions. Changes are stored before updated is emitted, so listeners read the new state.
 */
#include "persistent/objects/ps_object_thermostat_part_t.h"

#include "classlogs.h"

namespace database {
namespace persistent {
namespace objects {

namespace {
const QString &actualParam()
{
    // Converted once and kept for the program's lifetime, which makes returning a reference valid.
    static const QString name = definition::type_thermostat_thermo_params_t::idactual.ToString();
    return name;
}
} // namespace

ps_object_thermostat_part_t::ps_object_thermostat_part_t(QObject *parent)
    : record_t(parent)
{
}

QString ps_object_thermostat_part_t::getId(const QString &param) const
{
    if (param == actualParam())
        return m_idactual;
    // An unknown parameter gives an empty string, the same as one that was reset.
    return m_items.value(param).toString();
}

QString ps_object_thermostat_part_t::getId(
    const definition::type_thermostat_thermo_params_t &param) const
{
    return getId(param.ToString());
}

bool ps_object_thermostat_part_t::update_id(const QString &param, const QString &itemKey,
                                        bool silent)
{
    if (param.isEmpty()) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
                   QStringLiteral("Empty thermostat parameter refused"));
        return false;
    }
    bool changed = false;
    QString field;
    if (param == actualParam()) {
        changed = m_idactual != itemKey;
        m_idactual = itemKey;
        field = QStringLiteral("idactual");
    } else {
        // The contains test matters for an empty `itemKey`: on a missing parameter it counts as a
        // change because a key is added, while repeating the call returns false.
        changed = !m_items.contains(param) || m_items.value(param).toString() != itemKey;
        m_items.insert(param, itemKey);
        field = QStringLiteral("items");
    }
    if (changed && !silent)
        emit updated(field);
    return changed;
}

bool ps_object_thermostat_part_t::update_id(const definition::type_thermostat_thermo_params_t &param,
                                        const QString &itemKey, bool silent)
{
    return update_id(param.ToString(), itemKey, silent);
}

bool ps_object_thermostat_part_t::update_reset_id(const QString &paramOrItemKey, bool silent)
{
    if (paramOrItemKey.isEmpty())
        return false;
    bool actualChanged = false;
    bool itemsChanged = false;
    // The argument may be a parameter name or an item key. An already empty assignment is not
    // counted as a change.
    if ((paramOrItemKey == actualParam() || m_idactual == paramOrItemKey)
        && !m_idactual.isEmpty()) {
        m_idactual.clear();
        actualChanged = true;
    }
    // Runs through the whole map because one item can serve several parameters: if "idoutput" and
    // "idhvac" both hold "12", resetting "12" clears both.
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        const QString value = it.value().toString();
        if ((it.key() == paramOrItemKey || value == paramOrItemKey) && !value.isEmpty()) {
            // Clears the value but keeps the key, so the map is not restructured while it is being
            // iterated.
            it.value() = QString();
            itemsChanged = true;
        }
    }
    // Emitted after both places are cleared, at most once per field however many entries matched.
    if (!silent && actualChanged)
        emit updated(QStringLiteral("idactual"));
    if (!silent && itemsChanged)
        emit updated(QStringLiteral("items"));
    return actualChanged || itemsChanged;
}

} // namespace objects
} // namespace persistent
} // namespace database
