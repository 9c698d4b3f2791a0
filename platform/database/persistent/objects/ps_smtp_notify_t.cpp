/*
 * Registers the mail server record's pointer type with Qt when the program loads, and constructs
 * the record empty or as a copy.
 */
#include "persistent/objects/ps_smtp_notify_t.h"

namespace database {
namespace persistent {
namespace objects {

namespace {
void registerPsSmtpNotifyTypes()
{
    qRegisterMetaType<ps_smtp_notify_t *>();
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerPsSmtpNotifyTypes)

ps_smtp_notify_t::ps_smtp_notify_t(QObject *parent)
    : record_t(parent)
{
}

ps_smtp_notify_t::ps_smtp_notify_t(const ps_smtp_notify_t &other)
    : record_t(nullptr)
{
    // The copy starts without a parent, whatever the source's parent.
    copyFrom(other);
}

} // namespace objects
} // namespace persistent
} // namespace database
