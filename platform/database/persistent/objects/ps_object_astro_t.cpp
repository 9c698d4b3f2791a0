/*
 * Implements the construction of a task tied to a sun event with an offset, on top of the schedule
 * fields of ps_object_task_t. At load time it also registers the type and its map with Qt and with
 * the JSON serializer.
 */
#include "persistent/objects/ps_object_astro_t.h"

#include "JsonSerializer.h"

namespace database {
namespace persistent {
namespace objects {

namespace {
void registerPsObjectAstroTypes()
{
    qRegisterMetaType<ps_object_astro_t *>();
    // Qt finds a type by the exact text of its name, so the map is registered under both its short
    // and its qualified name.
    qRegisterMetaType<ps_astros_map>("ps_astros_map");
    qRegisterMetaType<ps_astros_map>("database::persistent::objects::ps_astros_map");
    jsonserializer::JsonSerializer::registerMapConverters<ps_object_astro_t *>();
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerPsObjectAstroTypes)

ps_object_astro_t::ps_object_astro_t(QObject *parent)
    : ps_object_task_t(parent)
{
}

// Schedule fields and actions go unchanged to the base; only the sun event, kept as its text form,
// and the offset are stored here.
ps_object_astro_t::ps_object_astro_t(const definition::type_sun_t &sun, int offset,
                                     const QString &minute, const QString &hour,
                                     const QString &day, const QString &month,
                                     const QString &weekday, const QString &year,
                                     const QString &from, const QString &to,
                                     ps_objects_map *actions, QObject *parent)
    : ps_object_task_t(minute, hour, day, month, weekday, year, from, to, actions, parent)
    , m_type(sun.ToString())
    , m_offset(offset)
{
}

ps_object_astro_t::ps_object_astro_t(const ps_object_astro_t &other)
    : ps_object_task_t(nullptr)
{
    copyFrom(other);
}

} // namespace objects
} // namespace persistent
} // namespace database
