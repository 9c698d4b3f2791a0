/*
 * Implements the installation record: plain fields, one fixed cloud record and a map of MQTT
 * devices. Setters change the local record through the base helpers, whereas the request methods
 * pass a path and a value to request() and do not assign the fields themselves. To change a
 * setting on the panel, use a request method and not the setter.
 */
#include "rt_installation_t.h"

namespace database {
namespace realtime {
namespace dbs {

namespace {

void register_rt_installation_t()
{
    qRegisterMetaType<rt_installation_t *>();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(register_rt_installation_t)

rt_installation_t::rt_installation_t(QObject *parent)
    : rt_record_t(parent)
{
    forward(m_cloud, QStringLiteral("cloud"));
}

rt_installation_t::rt_installation_t(const rt_installation_t &other)
    : rt_record_t(nullptr)
{
    // Repeated from the other constructor because this one does not delegate to it; without it a
    // copied record would lack the forwarding for cloud.
    forward(m_cloud, QStringLiteral("cloud"));
    copyFrom(other);
}

QString rt_installation_t::getInstallationid() const
{
    return get(m_installation_id);
}

void rt_installation_t::setInstallation_id(const QString &value)
{
    set(m_installation_id, value);
}

QString rt_installation_t::getDescription() const
{
    return get(m_description);
}

void rt_installation_t::setDescription(const QString &value)
{
    set(m_description, value);
}

QString rt_installation_t::getMaster() const
{
    return get(m_master);
}

void rt_installation_t::setMaster(const QString &value)
{
    set(m_master, value);
}

bool rt_installation_t::getCloud_enabled() const
{
    return get(m_cloud_enabled);
}

void rt_installation_t::setCloud_enabled(bool value)
{
    set(m_cloud_enabled, value);
}

objects::rt_object_installation_cloud_t *rt_installation_t::getCloud() const
{
    // Returned without get(), since the pointer is const and keeps its value from construction on.
    return m_cloud;
}

void rt_installation_t::setCloud(objects::rt_object_installation_cloud_t *value)
{
    assignRecord(m_cloud, value);
}

QMap<QString, objects::rt_object_installation_mqtt_device_t *> rt_installation_t::getMqttDevices() const
{
    return get(m_mqtt_devices);
}

void rt_installation_t::setMqtt_devices(const QMap<QString, objects::rt_object_installation_mqtt_device_t *> &value)
{
    assignMap(m_mqtt_devices, value, QStringLiteral("mqtt_devices/"));
}

QMap<QString, objects::rt_object_installation_mqtt_device_t *> rt_installation_t::getObjects() const
{
    return getMqttDevices();
}

objects::rt_object_installation_mqtt_device_t *rt_installation_t::list(const QString &key) const
{
    // Looks up one key without handing the whole map to the caller.
    return find(m_mqtt_devices, key);
}

void rt_installation_t::requestSetDescription(const QString &description)
{
    request(QStringLiteral("description"), description);
}

void rt_installation_t::requestSetCloudEnabled(bool enabled)
{
    request(QStringLiteral("cloud_enabled"), enabled);
}

void rt_installation_t::requestSetDeleteMqttDevice(const QString &key)
{
    // A JSON null asks for removal, so key "u1" sends null to "mqtt_devices/u1". The key is
    // appended unchanged.
    request(QStringLiteral("mqtt_devices/") + key, QJsonValue(QJsonValue::Null));
}

} // namespace dbs
} // namespace realtime
} // namespace database
