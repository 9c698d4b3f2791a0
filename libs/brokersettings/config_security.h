/*
 * Holds the TLS switches and file paths of a connection, reachable as Qt properties by name and
 * through plain accessors on the same members. The values are independent of each other: storing
 * one never alters another, and the paths are kept as text without opening the files.
 */
#pragma once

#include "brokersettings_global.h"

#include <QObject>
#include <QString>

namespace comunication::config {

// TLS options of one MQTT connection.
class BROKERSETTINGS_EXPORT config_security : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool tls_enable MEMBER m_tls_enable)
    Q_PROPERTY(bool tls_insecure MEMBER m_tls_insecure)
    Q_PROPERTY(QString ca_file MEMBER m_ca_file)
    Q_PROPERTY(QString client_key_file MEMBER m_client_key_file)
    Q_PROPERTY(QString client_cert_file MEMBER m_client_cert_file)

public:
    // Q_INVOKABLE lets the meta-object create an instance at run time.
    Q_INVOKABLE explicit config_security(QObject *parent = nullptr);

    bool getTls_enable() const { return m_tls_enable; }
    bool getTls_insecure() const { return m_tls_insecure; }
    QString getCa_file() const { return m_ca_file; }
    QString getClient_key_file() const { return m_client_key_file; }
    QString getClient_cert_file() const { return m_client_cert_file; }

    void setTls_enable(bool value) { m_tls_enable = value; }
    void setTls_insecure(bool value) { m_tls_insecure = value; }
    void setCa_file(QString const &value) { m_ca_file = value; }
    void setClient_key_file(QString const &value) { m_client_key_file = value; }
    void setClient_cert_file(QString const &value) { m_client_cert_file = value; }

private:
    // TLS stays off until this is set; giving a CA, key or certificate file does not switch it on.
    bool m_tls_enable = false;
    bool m_tls_insecure = false;
    QString m_ca_file = QLatin1String("");
    QString m_client_key_file = QLatin1String("");
    QString m_client_cert_file = QLatin1String("");
};

} // namespace comunication::config
