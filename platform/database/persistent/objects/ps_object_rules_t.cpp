/*
 * Makes rule record pointers usable in QVariant and by-name lookups as soon as the library loads,
 * and builds copies that start without a parent.
 */
#include "persistent/objects/ps_object_rules_t.h"

namespace database {
namespace persistent {
namespace objects {

namespace {
void registerPsObjectRulesTypes()
{
    qRegisterMetaType<ps_object_rules_t *>();
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerPsObjectRulesTypes)

ps_object_rules_t::ps_object_rules_t(QObject *parent)
    : record_t(parent)
{
}

ps_object_rules_t::ps_object_rules_t(const ps_object_rules_t &other)
    : record_t(nullptr)
{
    copyFrom(other);
}

} // namespace objects
} // namespace persistent
} // namespace database
