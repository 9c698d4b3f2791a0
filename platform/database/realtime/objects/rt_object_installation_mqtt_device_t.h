/*
 * Declares the record for one broker client, with four stored fields and requests for two of them.
 * Username and serial can be set by incoming data but have no request.
 */
#pragma once

#include "realtime/objects/rt_record_t.h"

#include <QString>

namespace database {
namespace realtime {
namespace objects {

// A client allowed on the panel's broker (an MQTT user).
class rt_object_installation_mqtt_device_t : public rt_record_t
{
    Q_OBJECT
    Q_PROPERTY(QString username READ getUsername WRITE setUsername)
    Q_PROPERTY(QString description READ getDescription WRITE setDescription)
    Q_PROPERTY(bool enabled READ getEnabled WRITE setEnabled)
    Q_PROPERTY(QString serial READ getSerial WRITE setSerial)

public:
    // Lets QMetaObject::newInstance build an entry from its class alone, which takes a constructor
    // with exactly a QObject pointer.
    Q_INVOKABLE explicit rt_object_installation_mqtt_device_t(QObject *parent = nullptr);
    rt_object_installation_mqtt_device_t(const rt_object_installation_mqtt_device_t &other);

    Q_INVOKABLE QString getUsername() const;
    void setUsername(const QString &value);
    Q_INVOKABLE QString getDescription() const;
    void setDescription(const QString &value);
    Q_INVOKABLE bool getEnabled() const;
    void setEnabled(bool value);
    Q_INVOKABLE QString getSerial() const;
    void setSerial(const QString &value);

    Q_INVOKABLE void requestSetEnabled(bool enabled);
    Q_INVOKABLE void requestSetDescription(const QString &description);

private:
    QString m_username;
    QString m_description;
    // A record just created counts as disabled until data says otherwise.
    bool m_enabled = false;
    QString m_serial;
};

} // namespace objects
} // namespace realtime
} // namespace database
