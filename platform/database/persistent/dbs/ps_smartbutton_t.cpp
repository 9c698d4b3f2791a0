/*
 * Implements a settings record whose update methods store a value and tell whether it differed.
 * The three text fields share updateText, and a real change emits updated with the field name
 * unless silent is set. The inline setters in the header give no signal.
 */
#include "persistent/dbs/ps_smartbutton_t.h"

namespace database {
namespace persistent {
namespace dbs {

namespace {
void registerPsSmartbuttonTypes()
{
    qRegisterMetaType<ps_smartbutton_t *>();
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerPsSmartbuttonTypes)

ps_smartbutton_t::ps_smartbutton_t(QObject *parent)
    : record_t(parent)
{
}

ps_smartbutton_t::ps_smartbutton_t(const ps_smartbutton_t &other)
    : record_t(nullptr)
{
    copyFrom(other);
}

// The field is a reference to the member itself, so it is compared before being overwritten. The
// name is read as Latin-1 and must match the property name listeners expect.
bool ps_smartbutton_t::updateText(QString &field, const QString &value, const char *name,
                                  bool silent)
{
    const bool changed = field != value;
    field = value;
    if (changed && !silent)
        emit updated(QString::fromLatin1(name));
    return changed;
}

bool ps_smartbutton_t::update_enabled(bool enabled, bool silent)
{
    const bool changed = m_enabled != enabled;
    m_enabled = enabled;
    if (changed && !silent)
        emit updated(QStringLiteral("enabled"));
    return changed;
}

bool ps_smartbutton_t::update_id_item_listen_index(const QString &itemKey, bool silent)
{
    return updateText(m_id_item_listen_index, itemKey, "id_item_listen_index", silent);
}

bool ps_smartbutton_t::update_id_item_rgb(const QString &itemKey, bool silent)
{
    return updateText(m_id_item_rgb, itemKey, "id_item_rgb", silent);
}

bool ps_smartbutton_t::update_value_rgb(const QString &value, bool silent)
{
    // Emits the property name value_item_rgb, which differs from the method's name.
    return updateText(m_value_item_rgb, value, "value_item_rgb", silent);
}

} // namespace dbs
} // namespace persistent
} // namespace database
