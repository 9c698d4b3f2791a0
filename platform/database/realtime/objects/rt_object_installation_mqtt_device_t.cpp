/*
 * Stores one MQTT user as a record that can live in a map of records. Incoming data arrives
 * through the setters, while the two request methods send a wished change outwards and leave the
 * stored fields alone.
 */
#include "rt_object_installation_mqtt_device_t.h"

#include "JsonSerializer.h"

namespace database {
namespace realtime {
namespace objects {

namespace {

void register_rt_object_installation_mqtt_device_t()
{
    qRegisterMetaType<rt_object_installation_mqtt_device_t *>();
    // rt_record_t rewrites a map property from a QVariantMap after adding or removing an entry,
    // and QVariant needs a registered converter to reach the typed map.
    jsonserializer::JsonSerializer::registerMapConverters<rt_object_installation_mqtt_device_t *>();
}

} // namespace

// Runs the registration during static initialization, so the type is known before records are
// read.
Q_CONSTRUCTOR_FUNCTION(register_rt_object_installation_mqtt_device_t)

rt_object_installation_mqtt_device_t::rt_object_installation_mqtt_device_t(QObject *parent)
    : rt_record_t(parent)
{
}

rt_object_installation_mqtt_device_t::rt_object_installation_mqtt_device_t(
    const rt_object_installation_mqtt_device_t &other)
    : rt_record_t(nullptr)
{
    copyFrom(other);
}

QString rt_object_installation_mqtt_device_t::getUsername() const
{
    return get(m_username);
}

void rt_object_installation_mqtt_device_t::setUsername(const QString &value)
{
    set(m_username, value);
}

QString rt_object_installation_mqtt_device_t::getDescription() const
{
    return get(m_description);
}

void rt_object_installation_mqtt_device_t::setDescription(const QString &value)
{
    set(m_description, value);
}

bool rt_object_installation_mqtt_device_t::getEnabled() const
{
    return get(m_enabled);
}

void rt_object_installation_mqtt_device_t::setEnabled(bool value)
{
    set(m_enabled, value);
}

QString rt_object_installation_mqtt_device_t::getSerial() const
{
    return get(m_serial);
}

void rt_object_installation_mqtt_device_t::setSerial(const QString &value)
{
    set(m_serial, value);
}

void rt_object_installation_mqtt_device_t::requestSetEnabled(bool enabled)
{
    // The path equals the property name, so an answer applied on the same path lands in m_enabled.
    request(QStringLiteral("enabled"), enabled);
}

void rt_object_installation_mqtt_device_t::requestSetDescription(const QString &description)
{
    request(QStringLiteral("description"), description);
}

} // namespace objects
} // namespace realtime
} // namespace database
