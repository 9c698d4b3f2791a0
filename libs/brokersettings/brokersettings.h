#pragma once

#include "brokersettings_global.h"
#include "config_mqtt.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

namespace jsonserializer {
class JsonSerializer;
}

namespace comunication::config {

// The settings of one MQTT connection and their JSON form: one object with
// "connect", "global" and "security". Logs through the framework's logger only;
// print() masks the credentials.
class BROKERSETTINGS_EXPORT brokersettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(comunication::config::config_mqtt *mqtt READ mqttTree WRITE setMqttTree)

public:
    Q_INVOKABLE brokersettings();
    ~brokersettings() override;

    QPointer<config_mqtt> getMqtt() const { return m_mqtt; }
    // Replaces the pointer only; the displaced tree is not deleted.
    void setMqtt(QPointer<config_mqtt> const &mqtt);

    QJsonObject serialize();
    // Builds a new tree from the object; on failure the current one stays.
    // Trees displaced by it stay valid until this object is destroyed.
    void deserialize(QJsonObject const &settings);

    QJsonObject readFromFile(QString const &path);
    QJsonObject readFromString(QString const &text);

    void print();
    void print(QJsonObject const &settings);

    // The object with non-empty "connect" user name and password replaced by a mask.
    static QJsonObject masked(QJsonObject const &settings);

private:
    config_mqtt *mqttTree() const { return m_mqtt.data(); }
    void setMqttTree(config_mqtt *mqtt) { m_mqtt = mqtt; }

    QPointer<config_mqtt> m_mqtt;
    QPointer<jsonserializer::JsonSerializer> m_serializer;
    // Trees made by deserialize, released with this object.
    QList<QPointer<config_mqtt>> m_made;
};

} // namespace comunication::config
