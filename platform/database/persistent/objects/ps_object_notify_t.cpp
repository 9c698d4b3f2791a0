/*
 * Registers the notification pointer type with Qt's meta-type system during static initialisation,
 * and makes copies by running copyFrom on a fresh record that has no parent.
 */
#include "persistent/objects/ps_object_notify_t.h"

namespace database {
namespace persistent {
namespace objects {

namespace {
void registerPsObjectNotifyTypes()
{
    qRegisterMetaType<ps_object_notify_t *>();
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerPsObjectNotifyTypes)

ps_object_notify_t::ps_object_notify_t(QObject *parent)
    : record_t(parent)
{
}

ps_object_notify_t::ps_object_notify_t(const ps_object_notify_t &other)
    : record_t(nullptr)
{
    copyFrom(other);
}

} // namespace objects
} // namespace persistent
} // namespace database
