/*
 * Implements a settings record that reports its own changes. The update methods compare first,
 * store, then emit updated, while the inline setters in the header store without a signal.
 */
#include "persistent/dbs/ps_presencesimulation_t.h"

namespace database {
namespace persistent {
namespace dbs {

namespace {
void registerPsPresencesimulationTypes()
{
    qRegisterMetaType<ps_presencesimulation_t *>();
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerPsPresencesimulationTypes)

ps_presencesimulation_t::ps_presencesimulation_t(QObject *parent)
    : record_t(parent)
{
}

// The copy gets no parent, so whoever makes it must delete it.
ps_presencesimulation_t::ps_presencesimulation_t(const ps_presencesimulation_t &other)
    : record_t(nullptr)
{
    copyFrom(other);
}

bool ps_presencesimulation_t::update_id_item(const QString &itemKey, bool silent)
{
    const bool changed = m_idItem != itemKey;
    m_idItem = itemKey;
    if (changed && !silent)
        emit updated(QStringLiteral("idItem"));
    return changed;
}

bool ps_presencesimulation_t::update(ps_presencesimulation_t *source, bool silent)
{
    // An equal source counts as no change, so nothing is emitted. Otherwise the signal carries an
    // empty field name, as several fields may differ.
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
