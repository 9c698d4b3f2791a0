/*
 * Holds the recorded hours of a day as a map of child records, read and replaced through the
 * helpers of rt_record_t. The pointer type and its map converters are registered during static
 * initialisation.
 */
#include "psi_object_presencesimulation_day_t.h"

#include "JsonSerializer.h"

namespace database {
namespace presencesimulation {
namespace objects {

namespace {

void register_psi_object_presencesimulation_day_t()
{
    qRegisterMetaType<psi_object_presencesimulation_day_t *>();
    jsonserializer::JsonSerializer::registerMapConverters<psi_object_presencesimulation_day_t *>();
}

} // namespace

// Runs at load time, before main when linked into the program, so no explicit call is needed.
Q_CONSTRUCTOR_FUNCTION(register_psi_object_presencesimulation_day_t)

psi_object_presencesimulation_day_t::psi_object_presencesimulation_day_t(QObject *parent)
    : rt_record_t(parent)
{
}

psi_object_presencesimulation_day_t::psi_object_presencesimulation_day_t(
    const psi_object_presencesimulation_day_t &other)
    : rt_record_t(nullptr)
{
    // The base was built without a parent, so the copy's owner must delete it.
    copyFrom(other);
}

QMap<QString, psi_object_presencesimulation_hour_t *> psi_object_presencesimulation_day_t::getHours() const
{
    return get(m_hours);
}

void psi_object_presencesimulation_day_t::setHours(const QMap<QString, psi_object_presencesimulation_hour_t *> &value)
{
    assignMap(m_hours, value, QStringLiteral(""));
}

} // namespace objects
} // namespace presencesimulation
} // namespace database
