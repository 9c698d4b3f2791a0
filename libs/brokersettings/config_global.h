/*
 * Holds where the broker is and how the client behaves. Property access by name and the accessors
 * share the same members, and neither checks ranges or signals a change, so whoever uses port or
 * interval gets exactly what was stored.
 */
#pragma once

#include "brokersettings_global.h"

#include <QObject>
#include <QString>

namespace comunication::config {

// Broker address and client options of one MQTT connection.
class BROKERSETTINGS_EXPORT config_global : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool autoconnect MEMBER m_autoconnect)
    Q_PROPERTY(bool logging MEMBER m_logging)
    Q_PROPERTY(int interval MEMBER m_interval)
    Q_PROPERTY(int port MEMBER m_port)
    Q_PROPERTY(QString host MEMBER m_host)
    Q_PROPERTY(QString installation_id MEMBER m_installation_id)

public:
    // Q_INVOKABLE lets the meta-object create an instance at run time.
    Q_INVOKABLE explicit config_global(QObject *parent = nullptr);

    bool getAutoconnect() const { return m_autoconnect; }
    bool getLogging() const { return m_logging; }
    int getInterval() const { return m_interval; }
    int getPort() const { return m_port; }
    QString getHost() const { return m_host; }
    QString getInstallation_id() const { return m_installation_id; }

    void setAutoconnect(bool value) { m_autoconnect = value; }
    void setLogging(bool value) { m_logging = value; }
    void setInterval(int value) { m_interval = value; }
    void setPort(int value) { m_port = value; }
    void setHost(QString const &value) { m_host = value; }
    void setInstallation_id(QString const &value) { m_installation_id = value; }

private:
    bool m_autoconnect = true;
    bool m_logging = false;
    int m_interval = 3;
    // 1883 is the registered MQTT port without TLS; turning on tls_enable in config_security does
    // not change it.
    int m_port = 1883;
    QString m_host = QStringLiteral("127.0.0.1");
    QString m_installation_id = QLatin1String("");
};

} // namespace comunication::config
