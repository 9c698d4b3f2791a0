/*
 * Gives the cron task its constructors and registers it with Qt's meta-type system at load time;
 * pattern, actions and parent all pass straight on to ps_object_task_t.
 */
#include "persistent/objects/ps_object_cron_t.h"

#include "JsonSerializer.h"

namespace database {
namespace persistent {
namespace objects {

namespace {
void registerPsObjectCronTypes()
{
    qRegisterMetaType<ps_object_cron_t *>();
    // Qt finds a type by the text of its name, so the map is registered under both spellings,
    // short and qualified.
    qRegisterMetaType<ps_crons_map>("ps_crons_map");
    qRegisterMetaType<ps_crons_map>("database::persistent::objects::ps_crons_map");
    jsonserializer::JsonSerializer::registerMapConverters<ps_object_cron_t *>();
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerPsObjectCronTypes)

ps_object_cron_t::ps_object_cron_t(QObject *parent)
    : ps_object_task_t(parent)
{
}

ps_object_cron_t::ps_object_cron_t(const QString &minute, const QString &hour,
                                   const QString &day, const QString &month,
                                   const QString &weekday, const QString &year,
                                   const QString &from, const QString &to,
                                   ps_objects_map *actions, QObject *parent)
    : ps_object_task_t(minute, hour, day, month, weekday, year, from, to, actions, parent)
{
}

ps_object_cron_t::ps_object_cron_t(const ps_object_cron_t &other)
    : ps_object_task_t(nullptr)
{
    // The base starts without parent or values, so the copy's content comes from this call alone.
    copyFrom(other);
}

} // namespace objects
} // namespace persistent
} // namespace database
