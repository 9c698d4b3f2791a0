/*
 * Registers the recipient type with Qt's meta-type system when the program or library loads, and
 * checks the form of its address.
 */
#include "persistent/objects/ps_email_notify_t.h"

#include <QRegularExpression>

namespace database {
namespace persistent {
namespace objects {

namespace {
void registerPsEmailNotifyTypes()
{
    qRegisterMetaType<ps_email_notify_t *>();
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerPsEmailNotifyTypes)

ps_email_notify_t::ps_email_notify_t(QObject *parent)
    : record_t(parent)
{
}

ps_email_notify_t::ps_email_notify_t(const ps_email_notify_t &other)
    : record_t(nullptr)
{
    copyFrom(other);
}

bool ps_email_notify_t::isValidAddress() const
{
    // Compiled once, on first use. The domain needs a dot, no empty label and at least two
    // characters at the end: "b.co" passes, "b", "b.c" and "b..co" do not.
    static const QRegularExpression form(
        QStringLiteral("^[^\\s@]+@[^\\s@.]+(\\.[^\\s@.]+)*\\.[^\\s@.]{2,}$"));
    return form.match(m_address).hasMatch();
}

} // namespace objects
} // namespace persistent
} // namespace database
