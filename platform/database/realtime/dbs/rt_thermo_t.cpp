/*
 * Holds the thermostats as one map by key, which is set through assignMap() and read either whole
 * or one entry at a time.
 */
#include "rt_thermo_t.h"

namespace database {
namespace realtime {
namespace dbs {

namespace {

void register_rt_thermo_t()
{
    qRegisterMetaType<rt_thermo_t *>();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(register_rt_thermo_t)

rt_thermo_t::rt_thermo_t(QObject *parent)
    : rt_record_t(parent)
{
}

rt_thermo_t::rt_thermo_t(const rt_thermo_t &other)
    : rt_record_t(nullptr)
{
    copyFrom(other);
}

QMap<QString, objects::rt_object_thermostat_t *> rt_thermo_t::getObjects() const
{
    return get(m_objects_list);
}

void rt_thermo_t::setObjects_list(const QMap<QString, objects::rt_object_thermostat_t *> &value)
{
    assignMap(m_objects_list, value, QStringLiteral(""));
}

// Despite its name, this returns one thermostat, not a collection; getObjects() gives the whole
// map.
objects::rt_object_thermostat_t *rt_thermo_t::list(const QString &key) const
{
    return find(m_objects_list, key);
}

} // namespace dbs
} // namespace realtime
} // namespace database
