/*
 * Implements the clock record's update operations, which compare, store and then announce a change
 * through updated(), whereas the plain setters only store. The three item updates share
 * updateText, and update_enabled follows the same steps for its flag. The pointer type is
 * registered with Qt at load time.
 */
#include "persistent/objects/drivers/ps_drivers_clock_t.h"

#include <QtGlobal>

namespace database {
namespace persistent {
namespace objects {
namespace drivers {

namespace {
void registerPsDriversClockTypes()
{
    qRegisterMetaType<ps_drivers_clock_t *>();
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerPsDriversClockTypes)

ps_drivers_clock_t::ps_drivers_clock_t(QObject *parent)
    : record_t(parent)
{
}

ps_drivers_clock_t::ps_drivers_clock_t(const ps_drivers_clock_t &other)
    : record_t(nullptr)
{
    copyFrom(other);
}

bool ps_drivers_clock_t::updateText(QString &field, const QString &value, const char *name,
                                    bool silent)
{
    // Must be compared before the assignment, which makes both sides equal.
    const bool changed = field != value;
    field = value;
    // Emitted after the store, so a directly connected slot already reads the new value. Silent
    // suppresses only the signal, not the result.
    if (changed && !silent)
        emit updated(QString::fromLatin1(name));
    return changed;
}

bool ps_drivers_clock_t::update_enabled(bool enabled, bool silent)
{
    const bool changed = m_enabled != enabled;
    m_enabled = enabled;
    if (changed && !silent)
        emit updated(QStringLiteral("enabled"));
    return changed;
}

bool ps_drivers_clock_t::update_item_time(const QString &itemKey, bool silent)
{
    // The signal carries the property name, id_item_time, rather than the shorter name used by the
    // method.
    return updateText(m_id_item_time, itemKey, "id_item_time", silent);
}

bool ps_drivers_clock_t::update_item_date(const QString &itemKey, bool silent)
{
    return updateText(m_id_item_date, itemKey, "id_item_date", silent);
}

bool ps_drivers_clock_t::update_item_datetime(const QString &itemKey, bool silent)
{
    return updateText(m_id_item_datetime, itemKey, "id_item_datetime", silent);
}

} // namespace drivers
} // namespace objects
} // namespace persistent
} // namespace database
