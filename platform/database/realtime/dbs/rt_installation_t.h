/*
 * Declares the installation record with its properties, its direct accessors and the requests that
 * ask for a change. The cloud record lives as long as the installation record, while the MQTT
 * devices are held in a map that can be replaced as a whole.
 */
#pragma once

#include "realtime/objects/rt_object_installation_cloud_t.h"
#include "realtime/objects/rt_object_installation_mqtt_device_t.h"
#include "realtime/objects/rt_record_t.h"

#include <QMap>
#include <QString>

namespace database {
namespace realtime {
namespace dbs {

// The installation record of the panel: id, description, master, cloud
// settings and the MQTT users by key.
class rt_installation_t : public objects::rt_record_t
{
    Q_OBJECT
    Q_PROPERTY(QString installation_id READ getInstallationid WRITE setInstallation_id)
    Q_PROPERTY(QString description READ getDescription WRITE setDescription)
    Q_PROPERTY(QString master READ getMaster WRITE setMaster)
    Q_PROPERTY(bool cloud_enabled READ getCloud_enabled WRITE setCloud_enabled)
    Q_PROPERTY(database::realtime::objects::rt_object_installation_cloud_t* cloud
                   READ getCloud WRITE setCloud)
    Q_PROPERTY(QMap<QString, database::realtime::objects::rt_object_installation_mqtt_device_t *> mqtt_devices
                   READ getMqttDevices WRITE setMqtt_devices)

public:
    Q_INVOKABLE explicit rt_installation_t(QObject *parent = nullptr);
    rt_installation_t(const rt_installation_t &other);

    Q_INVOKABLE QString getInstallationid() const;
    // Getter and setter differ in their use of the underscore; the Q_PROPERTY line ties them
    // together, so rename them there as well.
    void setInstallation_id(const QString &value);
    Q_INVOKABLE QString getDescription() const;
    void setDescription(const QString &value);
    Q_INVOKABLE QString getMaster() const;
    void setMaster(const QString &value);
    Q_INVOKABLE bool getCloud_enabled() const;
    void setCloud_enabled(bool value);
    Q_INVOKABLE objects::rt_object_installation_cloud_t *getCloud() const;
    void setCloud(objects::rt_object_installation_cloud_t *value);
    // The map comes back by value, so inserting into it or removing from it does not alter the
    // record. Its entries are plain pointers, and holding one does not keep the device alive.
    Q_INVOKABLE QMap<QString, objects::rt_object_installation_mqtt_device_t *> getMqttDevices() const;
    void setMqtt_devices(const QMap<QString, objects::rt_object_installation_mqtt_device_t *> &value);

    // Same as getMqttDevices().
    Q_INVOKABLE QMap<QString, objects::rt_object_installation_mqtt_device_t *> getObjects() const;
    // The MQTT user of a key, or null.
    Q_INVOKABLE objects::rt_object_installation_mqtt_device_t *list(const QString &key) const;

    Q_INVOKABLE void requestSetDescription(const QString &description);
    Q_INVOKABLE void requestSetCloudEnabled(bool enabled);
    // Expects the bare key of the device, without the "mqtt_devices/" prefix, which the method
    // adds itself.
    Q_INVOKABLE void requestSetDeleteMqttDevice(const QString &key);

private:
    QString m_installation_id;
    QString m_description;
    QString m_master;
    // Reads as disabled until a value has been set.
    bool m_cloud_enabled = false;
    // Having this record as parent, it is deleted by Qt together with it. The initialiser runs in
    // both constructors before their bodies use the pointer, and const fixes the pointer but not
    // the content.
    objects::rt_object_installation_cloud_t *const m_cloud = new objects::rt_object_installation_cloud_t(this);
    QMap<QString, objects::rt_object_installation_mqtt_device_t *> m_mqtt_devices;
};

} // namespace dbs
} // namespace realtime
} // namespace database
