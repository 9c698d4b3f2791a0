/*
 * Keeps a scheduler's cron and astronomical tasks in two separate maps, with the scheduler passed
 * as owner to every record_owner_t call. Replacing a whole map goes through assignMap, while
 * changing one key goes through putCopy. Only the single-key path reports changes, by its return
 * value and the updated signal.
 */
#include "persistent/objects/ps_object_scheduler_t.h"

#include "classlogs.h"
#include "utility/record_owner_t.h"

namespace database {
namespace persistent {
namespace objects {

namespace {
void registerPsObjectSchedulerTypes()
{
    qRegisterMetaType<ps_object_scheduler_t *>();
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerPsObjectSchedulerTypes)

ps_object_scheduler_t::ps_object_scheduler_t(QObject *parent)
    : record_t(parent)
{
}

ps_object_scheduler_t::ps_object_scheduler_t(const ps_object_scheduler_t &other)
    : record_t(nullptr)
{
    copyFrom(other);
}

// Emits nothing, even when the tasks differ afterwards; code that relies on updated must use
// update_cron.
void ps_object_scheduler_t::setCrons(const ps_crons_map &crons)
{
    utility::record_owner_t::assignMap(m_crons, crons, this);
}

void ps_object_scheduler_t::setAstros(const ps_astros_map &astros)
{
    utility::record_owner_t::assignMap(m_astros, astros, this);
}

bool ps_object_scheduler_t::update_cron(const QString &key, ps_object_cron_t *task, bool silent)
{
    // Refused before the map is touched, so an empty key neither stores nor removes a task.
    if (key.isEmpty()) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING, QStringLiteral("Empty task key refused"));
        return false;
    }
    const bool changed = utility::record_owner_t::putCopy(m_crons, key, task, this);
    if (changed && !silent)
        emit updated(QStringLiteral("crons"));
    return changed;
}

bool ps_object_scheduler_t::update_astro(const QString &key, ps_object_astro_t *task, bool silent)
{
    if (key.isEmpty()) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING, QStringLiteral("Empty task key refused"));
        return false;
    }
    // The same key may also exist in m_crons; that task is left alone.
    const bool changed = utility::record_owner_t::putCopy(m_astros, key, task, this);
    if (changed && !silent)
        emit updated(QStringLiteral("astros"));
    return changed;
}

} // namespace objects
} // namespace persistent
} // namespace database
