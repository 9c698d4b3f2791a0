/*
 * Holds the session flag, credentials and keepalive of a connection. The same members are reached
 * by name as Qt properties and by the getters and setters; both routes store the value as given,
 * without a change signal.
 */
#pragma once

#include "brokersettings_global.h"

#include <QObject>
#include <QString>

namespace comunication::config {

// Session options and credentials of one MQTT connection.
class BROKERSETTINGS_EXPORT config_connect : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool cleansession MEMBER m_cleansession)
    Q_PROPERTY(QString username MEMBER m_username)
    Q_PROPERTY(QString password MEMBER m_password)
    Q_PROPERTY(int keepalive MEMBER m_keepalive)

public:
    // Q_INVOKABLE lets the meta-object create an instance at run time.
    Q_INVOKABLE explicit config_connect(QObject *parent = nullptr);

    bool getCleansession() const { return m_cleansession; }
    QString getUsername() const { return m_username; }
    QString getPassword() const { return m_password; }
    int getKeepalive() const { return m_keepalive; }

    void setCleansession(bool value) { m_cleansession = value; }
    void setUsername(QString const &value) { m_username = value; }
    void setPassword(QString const &value) { m_password = value; }
    void setKeepalive(int value) { m_keepalive = value; }

private:
    bool m_cleansession = true;
    QString m_username;
    QString m_password;
    // MQTT counts the keepalive in seconds.
    int m_keepalive = 10;
};

} // namespace comunication::config
