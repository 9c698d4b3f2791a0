/*
 * Holds the innermost level of the recorded presence data: a map from string to string in place of
 * further child records. It shares the load-time registration and the rt_record_t access of the
 * levels above.
 */
#include "psi_object_presencesimulation_minute_t.h"

#include "JsonSerializer.h"

namespace database {
namespace presencesimulation {
namespace objects {

namespace {

void register_psi_object_presencesimulation_minute_t()
{
    qRegisterMetaType<psi_object_presencesimulation_minute_t *>();
    jsonserializer::JsonSerializer::registerMapConverters<psi_object_presencesimulation_minute_t *>();
    // The actions map has plain strings as values, so it needs converters besides those for the
    // record type.
    jsonserializer::JsonSerializer::registerMapConverters<QString>();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(register_psi_object_presencesimulation_minute_t)

psi_object_presencesimulation_minute_t::psi_object_presencesimulation_minute_t(QObject *parent)
    : rt_record_t(parent)
{
}

psi_object_presencesimulation_minute_t::psi_object_presencesimulation_minute_t(
    const psi_object_presencesimulation_minute_t &other)
    : rt_record_t(nullptr)
{
    // Fills the parentless copy from the other record.
    copyFrom(other);
}

QMap<QString, QString> psi_object_presencesimulation_minute_t::getActions() const
{
    return get(m_actions);
}

void psi_object_presencesimulation_minute_t::setActions(const QMap<QString, QString> &value)
{
    set(m_actions, value);
}

} // namespace objects
} // namespace presencesimulation
} // namespace database
