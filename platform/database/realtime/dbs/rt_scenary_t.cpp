/*
 * Gives access to the scenary records as one map by key, which is set as a whole and read either
 * whole or one entry at a time.
 */
#include "rt_scenary_t.h"

namespace database {
namespace realtime {
namespace dbs {

namespace {

void register_rt_scenary_t()
{
    qRegisterMetaType<rt_scenary_t *>();
}

} // namespace

// Runs the registration during static initialisation, normally before main(), so it must not rely
// on other static objects being ready.
Q_CONSTRUCTOR_FUNCTION(register_rt_scenary_t)

rt_scenary_t::rt_scenary_t(QObject *parent)
    : rt_record_t(parent)
{
}

rt_scenary_t::rt_scenary_t(const rt_scenary_t &other)
    : rt_record_t(nullptr)
{
    copyFrom(other);
}

QMap<QString, objects::rt_object_scenary_t *> rt_scenary_t::getObjects() const
{
    return get(m_objects_list);
}

void rt_scenary_t::setObjects_list(const QMap<QString, objects::rt_object_scenary_t *> &value)
{
    assignMap(m_objects_list, value, QStringLiteral(""));
}

objects::rt_object_scenary_t *rt_scenary_t::list(const QString &key) const
{
    return find(m_objects_list, key);
}

} // namespace dbs
} // namespace realtime
} // namespace database
