/*
 * Registers the user record and its map with Qt's meta-type system, copies users and tests their
 * permission bits.
 */
#include "persistent/objects/ps_object_user_t.h"

#include "JsonSerializer.h"

namespace database {
namespace persistent {
namespace objects {

namespace {
void registerPsObjectUserTypes()
{
    qRegisterMetaType<ps_object_user_t *>();
    // Registered under the short and the qualified name, so that a lookup by either spelling finds
    // the type.
    qRegisterMetaType<ps_users_map>("ps_users_map");
    qRegisterMetaType<ps_users_map>("database::persistent::objects::ps_users_map");
    jsonserializer::JsonSerializer::registerMapConverters<ps_object_user_t *>();
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerPsObjectUserTypes)

ps_object_user_t::ps_object_user_t(QObject *parent)
    : record_t(parent)
{
}

ps_object_user_t::ps_object_user_t(const ps_object_user_t &other)
    : record_t(nullptr)
{
    copyFrom(other);
}

bool ps_object_user_t::hasPermission(int permission) const
{
    // With perm 5, asking for 6 leaves 4, not 6, so false.
    return (m_perm & permission) == permission;
}

} // namespace objects
} // namespace persistent
} // namespace database
