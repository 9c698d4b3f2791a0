/*
 * Registers the record's pointer type with Qt when the library loads, and builds a copy as a
 * parentless record that copyFrom then fills.
 */
#include "persistent/dbs/ps_versions_t.h"

namespace database {
namespace persistent {
namespace dbs {

namespace {
void registerPsVersionsTypes()
{
    qRegisterMetaType<ps_versions_t *>();
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerPsVersionsTypes)

ps_versions_t::ps_versions_t(QObject *parent)
    : record_t(parent)
{
}

ps_versions_t::ps_versions_t(const ps_versions_t &other)
    : record_t(nullptr)
{
    copyFrom(other);
}

} // namespace dbs
} // namespace persistent
} // namespace database
