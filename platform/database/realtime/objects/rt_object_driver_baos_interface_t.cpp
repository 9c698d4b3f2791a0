/*
 * Stores the type, address and id of a BAOS interface and turns three user actions into requests.
 * Each request names one field and gives one value; neither the id nor the address is part of what
 * is passed. The requested fields are not among the properties, so their outcome cannot be read
 * back from this record.
 */
#include "rt_object_driver_baos_interface_t.h"

#include "JsonSerializer.h"

namespace database {
namespace realtime {
namespace objects {

namespace {

void register_rt_object_driver_baos_interface_t()
{
    qRegisterMetaType<rt_object_driver_baos_interface_t *>();
    // The list form is registered here, not the map form used for records that are reached by
    // name.
    jsonserializer::JsonSerializer::registerListConverters<rt_object_driver_baos_interface_t *>();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(register_rt_object_driver_baos_interface_t)

rt_object_driver_baos_interface_t::rt_object_driver_baos_interface_t(QObject *parent)
    : rt_record_t(parent)
{
}

rt_object_driver_baos_interface_t::rt_object_driver_baos_interface_t(
    const rt_object_driver_baos_interface_t &other)
    : rt_record_t(nullptr)
{
    copyFrom(other);
}

QString rt_object_driver_baos_interface_t::getType() const
{
    return get(m_type);
}

void rt_object_driver_baos_interface_t::setType(const QString &value)
{
    set(m_type, value);
}

QString rt_object_driver_baos_interface_t::getAddress() const
{
    return get(m_address);
}

void rt_object_driver_baos_interface_t::setAddress(const QString &value)
{
    set(m_address, value);
}

int rt_object_driver_baos_interface_t::getId() const
{
    return get(m_id);
}

void rt_object_driver_baos_interface_t::setId(int value)
{
    set(m_id, value);
}

// The mode is sent as an integer, so the numeric values of BAOS_PROGRAMING_MODE are part of the
// message.
void rt_object_driver_baos_interface_t::requestSetProgrammingMode(database::definition::BAOS_PROGRAMING_MODE mode)
{
    request(QStringLiteral("programming_mode"), int(mode));
}

// true acts as a trigger; no method here sends false to take it back.
void rt_object_driver_baos_interface_t::requestSetWriteOnDevice()
{
    request(QStringLiteral("write_on_device"), true);
}

void rt_object_driver_baos_interface_t::requestSetResetUserConfig()
{
    request(QStringLiteral("reset_user_config"), true);
}

} // namespace objects
} // namespace realtime
} // namespace database
