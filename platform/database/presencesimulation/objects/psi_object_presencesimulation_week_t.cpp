/*
 * Implements the record at the top of the recorded week, a map of day records reached through the
 * helpers of the base record. Its pointer type is registered with Qt's meta-type system at load
 * time.
 */
#include "psi_object_presencesimulation_week_t.h"

namespace database {
namespace presencesimulation {
namespace objects {

namespace {

void register_psi_object_presencesimulation_week_t()
{
    qRegisterMetaType<psi_object_presencesimulation_week_t *>();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(register_psi_object_presencesimulation_week_t)

psi_object_presencesimulation_week_t::psi_object_presencesimulation_week_t(QObject *parent)
    : rt_record_t(parent)
{
}

// The base gets a null parent rather than that of other, so the copy's creator has to delete it.
psi_object_presencesimulation_week_t::psi_object_presencesimulation_week_t(
    const psi_object_presencesimulation_week_t &other)
    : rt_record_t(nullptr)
{
    copyFrom(other);
}

QMap<QString, psi_object_presencesimulation_day_t *> psi_object_presencesimulation_week_t::getDays() const
{
    return get(m_days);
}

void psi_object_presencesimulation_week_t::setDays(const QMap<QString, psi_object_presencesimulation_day_t *> &value)
{
    assignMap(m_days, value, QStringLiteral(""));
}

} // namespace objects
} // namespace presencesimulation
} // namespace database
