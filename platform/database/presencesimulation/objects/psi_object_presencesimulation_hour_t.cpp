/*
 * Holds the recorded minutes of an hour as a map of child records, between the day above and the
 * actions below. Access goes through rt_record_t, and the type registers itself during static
 * initialisation.
 */
#include "psi_object_presencesimulation_hour_t.h"

#include "JsonSerializer.h"

namespace database {
namespace presencesimulation {
namespace objects {

namespace {

void register_psi_object_presencesimulation_hour_t()
{
    // Makes the pointer type known to Qt's meta-type system, so that it can be carried in a
    // QVariant.
    qRegisterMetaType<psi_object_presencesimulation_hour_t *>();
    jsonserializer::JsonSerializer::registerMapConverters<psi_object_presencesimulation_hour_t *>();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(register_psi_object_presencesimulation_hour_t)

psi_object_presencesimulation_hour_t::psi_object_presencesimulation_hour_t(QObject *parent)
    : rt_record_t(parent)
{
}

psi_object_presencesimulation_hour_t::psi_object_presencesimulation_hour_t(
    const psi_object_presencesimulation_hour_t &other)
    : rt_record_t(nullptr)
{
    // Content only: the parent of the other record is not taken over.
    copyFrom(other);
}

QMap<QString, psi_object_presencesimulation_minute_t *> psi_object_presencesimulation_hour_t::getMinutes() const
{
    return get(m_minutes);
}

void psi_object_presencesimulation_hour_t::setMinutes(const QMap<QString, psi_object_presencesimulation_minute_t *> &value)
{
    assignMap(m_minutes, value, QStringLiteral(""));
}

} // namespace objects
} // namespace presencesimulation
} // namespace database
