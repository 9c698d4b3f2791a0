/*
 * Builds scenario records, keeps their steps through record_owner_t with the scenario as owner,
 * and turns a start or stop request into a signal.
 */
#include "persistent/objects/ps_object_scenary_t.h"

#include "utility/record_owner_t.h"

namespace database {
namespace persistent {
namespace objects {

namespace {
void registerPsObjectScenaryTypes()
{
    qRegisterMetaType<ps_object_scenary_t *>();
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerPsObjectScenaryTypes)

ps_object_scenary_t::ps_object_scenary_t(QObject *parent)
    : record_t(parent)
{
}

ps_object_scenary_t::ps_object_scenary_t(bool enabled, const ps_objects_map &steps, int type,
                                         const QString &smvalue, QObject *parent)
    : record_t(parent)
    , m_enabled(enabled)
    , m_smvalue(smvalue)
    , m_type(type)
{
    // The change result is ignored because nothing can be connected to a record still under
    // construction.
    utility::record_owner_t::assignMap(m_objects, steps, this);
}

ps_object_scenary_t::ps_object_scenary_t(const ps_object_scenary_t &other)
    : record_t(nullptr)
{
    copyFrom(other);
}

void ps_object_scenary_t::setObjects_list(const ps_objects_map &steps)
{
    // The signal carries m_objects, the map as it stands after the assignment, not the caller's
    // `steps`.
    if (utility::record_owner_t::assignMap(m_objects, steps, this))
        emit objects_listChanged(m_objects);
}

void ps_object_scenary_t::requestSetExecution(bool run)
{
    // No member changes here; `run` travels as a JSON boolean.
    emit onRecordRequest(QStringLiteral("execution"), QJsonValue(run));
}

} // namespace objects
} // namespace persistent
} // namespace database
