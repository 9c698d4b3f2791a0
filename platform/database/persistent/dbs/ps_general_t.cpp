/*
 * Registers the pointer type with Qt and copies settings between records, reporting an update only
 * when something differed.
 */
#include "persistent/dbs/ps_general_t.h"

namespace database {
namespace persistent {
namespace dbs {

namespace {
void registerPsGeneralTypes()
{
    qRegisterMetaType<ps_general_t *>();
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerPsGeneralTypes)

ps_general_t::ps_general_t(QObject *parent)
    : record_t(parent)
{
}

ps_general_t::ps_general_t(const ps_general_t &other)
    : record_t(nullptr)
{
    copyFrom(other);
}

bool ps_general_t::update(ps_general_t *source, bool silent)
{
    // compare() tells whether the records are equal, so a call without differences emits nothing
    // and returns false.
    if (!source || source == this || compare(source))
        return false;
    copyFrom(*source);
    if (!silent)
        emit updated(QString());
    return true;
}

} // namespace dbs
} // namespace persistent
} // namespace database
