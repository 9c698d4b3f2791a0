/*
 * Registers the step record and its map type with Qt and the JSON serializer at load time, and
 * builds steps from values or from another step.
 */
#include "persistent/objects/ps_object_t.h"

#include "JsonSerializer.h"

namespace database {
namespace persistent {
namespace objects {

namespace {
void registerPsObjectTypes()
{
    qRegisterMetaType<ps_object_t *>();
    // Qt looks types up by their literal name, so the map is registered under the short spelling
    // and the qualified one that properties and signals use.
    qRegisterMetaType<ps_objects_map>("ps_objects_map");
    qRegisterMetaType<ps_objects_map>("database::persistent::objects::ps_objects_map");
    jsonserializer::JsonSerializer::registerMapConverters<ps_object_t *>();
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerPsObjectTypes)

ps_object_t::ps_object_t(QObject *parent)
    : record_t(parent)
{
}

// The target kind is kept as its text, so a step built here reads the same through getType as one
// filled by setType.
ps_object_t::ps_object_t(bool enabled, int order, int delay,
                         const definition::type_object_t &type, const QString &id,
                         const QString &value, const QString &args, QObject *parent)
    : record_t(parent)
    , m_enabled(enabled)
    , m_order(order)
    , m_delay(delay)
    , m_type(type.ToString())
    , m_id(id)
    , m_value(value)
    , m_args(args)
{
}

ps_object_t::ps_object_t(const ps_object_t &other)
    : record_t(nullptr)
{
    copyFrom(other);
}

} // namespace objects
} // namespace persistent
} // namespace database
